// The desktop game service.
#include "foundation/shell/DesktopGameService.h"

#include "engine/Engine.h"
#include "engine/FileIO.h"
#include "engine/Log.h"

// Plays the part of an online game service with a local file. Call picks the action by method
// name, and each login, save or load request ends in exactly one message to the scene object
// "CallBack", whose method name tells the outcome. Failure messages go through an optional text
// lookup and fall back to English.
void DesktopGameService::Answer(const std::string& method, const std::string& text) {
  engine::Engine::Get().scene().PostMessage("CallBack", method, text);
}

std::string DesktopGameService::Failure(int key, const char* english) const {
  std::string text = textOf_ ? textOf_(key) : std::string();
  return text.empty() ? english : text;
}

void DesktopGameService::Call(const std::string& method, const std::vector<BridgeArg>& args) {
  // These two get no answer, so nothing may wait for one.
  if (method == "Init" || method == "Logout") return;
  if (method == "Login") {
    Answer("AndroidGoogleLoginCallBack", "0");
    return;
  }
  if (method == "Save") {
    // Exactly one argument holding bytes is accepted; another count or type leaves the pointer
    // null.
    const BridgeBytes* data = args.size() == 1 ? std::get_if<BridgeBytes>(&args[0]) : nullptr;
    if (!data) {
      Answer("AndroidGamePlaySaveFail", Failure(kBadSaveRequestText, "bad save request"));
    } else if (data->bytes.size() > kMaxBlobBytes || !engine::WriteFileAtomic(blobFile_, data->bytes)) {
      Answer("AndroidGamePlaySaveFail", Failure(kCloudNotWrittenText, "the cloud save could not be written"));
    } else {
      Answer("AndroidGamePlaySaveSuccess", "saved");
    }
    return;
  }
  if (method == "Load") {
    std::error_code error;
    if (!std::filesystem::is_regular_file(blobFile_, error)) {
      Answer("AndroidGamePlayLoadFail", Failure(kNoCloudSaveText, "no cloud save"));
      return;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory. A
    // failed size query ends in the same answer as a failed read.
    auto size = std::filesystem::file_size(blobFile_, error);
    auto bytes = !error && size <= kMaxBlobBytes ? engine::ReadFile(blobFile_) : std::nullopt;
    if (bytes)
      Answer("AndroidGamePlayLoadSuccess", *bytes);
    else
      Answer("AndroidGamePlayLoadFail", Failure(kCloudNotReadText, "the cloud save could not be read"));
    return;
  }
  engine::Log::Warning("game service: unknown call " + method);
}
