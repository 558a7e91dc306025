// The object-store client calls.
#include "foundation/shell/OssPc.h"

#include <iterator>

#include "engine/Log.h"

std::unique_ptr<ObjectStore> OssPc::client;

namespace {

ObjectStore& Client() {
  static DisabledObjectStore none;
  return OssPc::client ? *OssPc::client : none;
}

}  // namespace

bool OssPc::PutObj(const std::string& bucket, const std::string& key, const std::string& text) {
  engine::Log::Info("name : " + key);
  StoreStatus status = Client().Put(bucket, key, text);
  switch (status.kind) {
    case StoreStatus::Kind::Ok: engine::Log::Info("成功!"); return true;
    case StoreStatus::Kind::ServiceError:
      engine::Log::Error("Failed with error code: " + status.code + "; Error info: " + status.message +
                         ". \nRequestID:" + status.requestId + "\tHostID:" + status.hostId);
      return false;
    case StoreStatus::Kind::OtherError: break;
  }
  engine::Log::Error("Failed with error info: " + status.message);
  return false;
}

bool OssPc::PutObj(const std::string& bucket, const std::string& key, std::istream& stream) {
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  return PutObj(bucket, key, text);
}

std::string OssPc::GetObj(const std::string& bucket, const std::string& key) {
  StoreFetch fetch = Client().Get(bucket, key);
  if (!fetch.status.ok()) {
    engine::Log::Error("Failed with error info: " + fetch.status.message);
    return "";
  }
  if (!fetch.found) {
    engine::Log::Info("文件不存在");
    return "";
  }
  // Emptied at once; a failure to empty is logged by PutObj and the content still counts as read.
  PutObj(bucket, key, std::string());
  engine::Log::Info("Get成功!");
  return fetch.content;
}
