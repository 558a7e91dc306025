// Object-store settings and the choice of backend.
#include "foundation/shell/ObjectStoreSettings.h"

#include <cstdlib>

#include "engine/FileIO.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "foundation/shell/CurlSession.h"
#include "foundation/shell/HttpObjectStore.h"
#include "foundation/shell/LocalFolderStore.h"

namespace {

void OverrideText(std::string& field, const engine::Json& config, const char* key, const char* variable) {
  if (const auto& value = engine::Member(config, key); value.is_string()) field = value.get<std::string>();
  const char* fromEnvironment = std::getenv(variable);
  if (fromEnvironment && *fromEnvironment) field = fromEnvironment;
}

void OverrideTimeout(int& field, const engine::Json& config, const char* key) {
  if (const auto& value = engine::Member(config, key); value.is_number()) {
    int milliseconds = engine::ToInt(value);
    // A time-out is always bounded, whatever the file says.
    if (milliseconds > 0) field = std::min(milliseconds, 30000);
  }
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

ObjectStoreSettings ObjectStoreSettings::Load(const std::filesystem::path& configFile) {
  ObjectStoreSettings settings;
  engine::Json config = engine::Json::object();
  std::error_code error;
  if (std::filesystem::is_regular_file(configFile, error)) {
    auto bytes = engine::ReadFile(configFile);
    auto parsed = bytes ? engine::ParseJson(*bytes) : std::nullopt;
    if (parsed && parsed->is_object())
      config = std::move(*parsed);
    else
      engine::Log::Error("object store config " + configFile.string() + " is not a JSON object; it is ignored");
  }
  OverrideText(settings.endpoint, config, "endpoint", "WARBANNER_OSS_ENDPOINT");
  OverrideText(settings.bucketName, config, "bucket", "WARBANNER_OSS_BUCKET");
  OverrideText(settings.folderName, config, "folder", "WARBANNER_OSS_FOLDER");
  OverrideText(settings.accessKeyId, config, "access_key_id", "WARBANNER_OSS_KEY_ID");
  OverrideText(settings.accessKeySecret, config, "access_key_secret", "WARBANNER_OSS_KEY_SECRET");
  OverrideText(settings.authHeader, config, "auth_header", "WARBANNER_OSS_AUTH_HEADER");
  OverrideTimeout(settings.connectTimeoutMs, config, "connect_timeout_ms");
  OverrideTimeout(settings.totalTimeoutMs, config, "timeout_ms");
  return settings;
}

std::unique_ptr<ObjectStore> MakeObjectStore(const ObjectStoreSettings& settings,
                                             const std::filesystem::path& persistentFolder) {
  auto disabled = [](const std::string& why) -> std::unique_ptr<ObjectStore> {
    engine::Log::Warning("object store disabled: " + why);
    return std::make_unique<DisabledObjectStore>();
  };
  if (!IsSafeBucketName(settings.bucketName)) return disabled("the bucket name is not usable");
  if (!settings.folderName.empty() && !IsSafeObjectKey(settings.folderName + "x"))
    return disabled("the folder name is not usable");
  if (settings.endpoint == "local") return std::make_unique<LocalFolderStore>(persistentFolder / "objectstore");
  bool https = StartsWith(settings.endpoint, "https://");
  bool http = StartsWith(settings.endpoint, "http://");
  if (!https && !http) return disabled("no endpoint");
  if (settings.accessKeyId.empty() || settings.accessKeySecret.empty()) return disabled("no credentials");
  // Credentials travel in clear over plain http, so it is only for a store on this machine.
  if (http && !IsLoopbackHost(UrlHost(settings.endpoint)))
    return disabled("plain http is only allowed to this machine; use https");
  if (settings.authHeader.empty() || settings.authHeader.find_first_of(":\r\n") != std::string::npos)
    return disabled("the credential header name is not usable");
  return std::make_unique<HttpObjectStore>(settings);
}
