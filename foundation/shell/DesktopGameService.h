// The desktop game service: the cloud blob is a file of the persistent folder, and every answer
// is posted to "CallBack" so that it arrives in a later frame, as from a real service.
#pragma once
#include <filesystem>

#include "foundation/shell/GameServiceBridge.h"

class DesktopGameService : public GameServiceBridge {
 public:
  static constexpr const char* kBlobFileName = "cloud_save";
  static constexpr size_t kMaxBlobBytes = size_t{64} << 20;

  explicit DesktopGameService(const std::filesystem::path& persistentFolder)
      : blobFile_(persistentFolder / kBlobFileName) {}

  void Call(const std::string& method, const std::vector<BridgeArg>& args) override;

 private:
  void Answer(const std::string& method, const std::string& text);

  std::filesystem::path blobFile_;
};
