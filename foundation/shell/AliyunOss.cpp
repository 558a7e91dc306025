// The game's object-store access.
#include "foundation/shell/AliyunOss.h"

#include "foundation/shell/ObjectStoreSettings.h"
#include "foundation/shell/OssPc.h"

// Holds the object-store settings in static fields and passes every put and get on to OssPc. Init
// loads the settings, copies them into the fields and gives OssPc the store made from them; Put
// and GetObj then add the bucket and the folder prefix. Reset returns the fields to their defaults
// and resets OssPc.
std::string AliyunOss::accessKeyId;
std::string AliyunOss::accessKeySecret;
std::string AliyunOss::endpoint;
std::string AliyunOss::bucketName = ObjectStoreSettings{}.bucketName;
std::string AliyunOss::folderName = ObjectStoreSettings{}.folderName;

void AliyunOss::Init(const std::filesystem::path& persistentFolder) {
  ObjectStoreSettings settings = ObjectStoreSettings::Load(persistentFolder / ObjectStoreSettings::kConfigFileName);
  accessKeyId = settings.accessKeyId;
  accessKeySecret = settings.accessKeySecret;
  endpoint = settings.endpoint;
  bucketName = settings.bucketName;
  folderName = settings.folderName;
  // The store is made from the local settings, while bucketName and folderName are read again on
  // each call.
  OssPc::Init(MakeObjectStore(settings, persistentFolder));
}

void AliyunOss::Reset() {
  ObjectStoreSettings defaults;
  accessKeyId.clear();
  accessKeySecret.clear();
  endpoint.clear();
  bucketName = defaults.bucketName;
  folderName = defaults.folderName;
  OssPc::Reset();
}

bool AliyunOss::Put(const std::string& name, const std::string& info) {
  // The prefix is joined without a separator: "a/" and "b" give "a/b", but "a" and "b" give "ab".
  return OssPc::PutObj(bucketName, folderName + name, info);
}

std::string AliyunOss::GetObj(const std::string& name) { return OssPc::GetObj(bucketName, folderName + name); }

std::string AliyunOss::GetObj(const std::string& name, const std::function<bool(const std::string&)>& take) {
  return OssPc::GetObj(bucketName, folderName + name, take);
}
