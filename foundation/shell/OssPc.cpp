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

bool LogPutResult(const StoreStatus& status) {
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

}  // namespace

bool OssPc::PutObj(const std::string& bucket, const std::string& key, const std::string& text) {
  engine::Log::Info("name : " + key);
  return LogPutResult(Client().Put(bucket, key, text));
}

bool OssPc::PutObj(const std::string& bucket, const std::string& key, std::istream& stream) {
  std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  return PutObj(bucket, key, text);
}

std::string OssPc::GetObj(const std::string& bucket, const std::string& key) {
  return GetObj(bucket, key, [](const std::string&) { return true; });
}

std::string OssPc::GetObj(const std::string& bucket, const std::string& key,
                          const std::function<bool(const std::string&)>& take) {
  StoreTake result = Client().GetThenEmpty(bucket, key, take);
  const StoreFetch& fetch = result.fetch;
  if (result.emptied) {
    engine::Log::Info("name : " + key);
    // A failure to empty is logged; the content still counts as read.
    LogPutResult(result.emptyStatus);
  }
  if (fetch.tooLarge) {
    // It could never be read; emptied so that it is not fetched again at every check.
    engine::Log::Error("object " + key + " is over " + std::to_string(ObjectStore::kMaxObjectBytes) +
                       " bytes; it is emptied unread");
    return "";
  }
  if (!fetch.status.ok()) {
    engine::Log::Error("Failed with error info: " + fetch.status.message);
    return "";
  }
  if (!fetch.found) {
    engine::Log::Info("文件不存在");
    return "";
  }
  if (!result.emptied) return "";
  engine::Log::Info("Get成功!");
  return fetch.content;
}
