// The desktop game service: the cloud blob is a file of the persistent folder, and every answer
// is posted to "CallBack" so that it arrives in a later frame, as from a real service.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "foundation/shell/GameServiceBridge.h"

class DesktopGameService : public GameServiceBridge {
 public:
  static constexpr const char* kBlobFileName = "cloud_save";
  static constexpr size_t kMaxBlobBytes = size_t{64} << 20;

  // The failures are shown to the player inside the save screens' messages, so they are said in
  // the game's language: the text of a language-table number. Without a lookup (or for a number
  // the table lacks) they are said in English.
  using TextOf = std::function<std::string(int)>;
  static constexpr int kNoCloudSaveText = 324;
  static constexpr int kCloudNotWrittenText = 325;
  static constexpr int kCloudNotReadText = 326;
  static constexpr int kBadSaveRequestText = 327;

  explicit DesktopGameService(const std::filesystem::path& persistentFolder, TextOf textOf = {})
      : blobFile_(persistentFolder / kBlobFileName), textOf_(std::move(textOf)) {}

  void Call(const std::string& method, const std::vector<BridgeArg>& args) override;

 private:
  void Answer(const std::string& method, const std::string& text);
  std::string Failure(int key, const char* english) const;

  std::filesystem::path blobFile_;
  TextOf textOf_;
};
