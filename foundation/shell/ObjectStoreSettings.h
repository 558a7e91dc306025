// Where the object store lives and how to reach it. Everything comes from settings: a JSON config
// file in the persistent folder, overridden by WARBANNER_OSS_* environment variables; no
// endpoint or credential is written in code.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/shell/ObjectStore.h"

struct ObjectStoreSettings {
  // "local": the embedded folder store (the default); "http://…" or "https://…": an HTTP store;
  // anything else ("off", empty): disabled.
  std::string endpoint = "local";
  std::string bucketName = "support";
  std::string folderName = "qox/";  // prefix of every object key
  std::string accessKeyId;
  std::string accessKeySecret;
  std::string authHeader = "Authorization";  // carries "Basic base64(id:secret)"
  int connectTimeoutMs = 3000;
  int totalTimeoutMs = 6000;

  static constexpr const char* kConfigFileName = "objectstore.json";

  // Defaults, then the keys "endpoint", "bucket", "folder", "access_key_id", "access_key_secret",
  // "auth_header", "connect_timeout_ms" and "timeout_ms" of the config file (when it exists),
  // then the non-empty variables WARBANNER_OSS_ENDPOINT, _BUCKET, _FOLDER, _KEY_ID, _KEY_SECRET
  // and _AUTH_HEADER.
  static ObjectStoreSettings Load(const std::filesystem::path& configFile);
};

// The backend the settings describe; a store that cannot be used safely (an HTTP endpoint
// without credentials, plain http to another host, a bad bucket name) is disabled, with a log
// line that never holds a credential.
std::unique_ptr<ObjectStore> MakeObjectStore(const ObjectStoreSettings& settings,
                                             const std::filesystem::path& persistentFolder);
