// The resource service.
#include "foundation/shell/ResManager.h"

#include "engine/FileIO.h"
#include "engine/Log.h"
#include "foundation/shell/CryptoHelper.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"

bool ResManager::isLoadAssetBundle = true;
std::string ResManager::mFileWriteBaseUrl;

namespace {

std::filesystem::path SavePath(const std::string& folder, const std::string& name) {
  // The doubled separator is harmless; the file system reads it as one.
  return std::filesystem::path(folder + "//" + name);
}

}  // namespace

ResManager::ResManager(const engine::Folders& folders) : builtin_(folders.builtin) {
  mFileWriteBaseUrl = folders.persistent.string() + "/AssetBundle/";
}

std::optional<std::string> ResManager::LoadText(const std::string& url, const std::string& format) {
  std::optional<std::string> cipher;
  std::string source;
  if (isLoadAssetBundle) {
    std::filesystem::path override = mFileWriteBaseUrl + url + format;
    std::error_code error;
    if (std::filesystem::is_regular_file(override, error)) {
      cipher = engine::ReadFile(override);
      source = override.string();
    }
  }
  if (!cipher) {
    cipher = builtin_.Read(url);
    source = "built-in " + url;
  }
  if (!cipher) {
    engine::Log::Error("data text " + url + " is missing");
    return std::nullopt;
  }
  auto text = CryptoHelper::AesDecrypt(*cipher, DataKey());
  if (!text) engine::Log::Error("data text " + source + " cannot be deciphered");
  return text;
}

bool ResManager::SaveFile(const std::string& folder, const std::string& name, const std::string& info) {
  auto cipher = SaveCodec::Encode(info, DataKey());
  if (!cipher) return false;
  return engine::WriteFileAtomic(SavePath(folder, name), *cipher);
}

std::optional<std::string> ResManager::LoadFile(const std::string& folder, const std::string& name) {
  std::filesystem::path path = SavePath(folder, name);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  auto bytes = engine::ReadFile(path);
  if (!bytes) {
    engine::Log::Error("cannot read " + path.string());
    return std::nullopt;
  }
  auto text = SaveCodec::Decode(*bytes, DataKey());
  if (!text) engine::Log::Error("save file " + path.string() + " cannot be read");
  return text;
}
