// The support channel over the object store: the feedback upload, the per-device support reply
// and the per-device save restore. DataCache forwards its CheckFeedBack and LoadFeedSave here.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Platform.h"
#include "engine/Settings.h"
#include "foundation/shell/BackupBundle.h"
#include "foundation/shell/VersionText.h"

// Opens the tip box with a text (the UI framework's "Prefab/UI/TipsBoxUI").
class TipsBoxOpener {
 public:
  virtual ~TipsBoxOpener() = default;
  // True when the tip box took the text; a support reply is consumed only then.
  virtual bool OpenTipsBox(const std::string& text) = 0;
};

class FeedbackService {
 public:
  static constexpr const char* kVersionText = kGameVersionText;
  static constexpr int kMinMessageChars = 5;             // UTF-16 units, as the player's text field counts
  static constexpr std::int64_t kUploadInterval = 3000;  // seconds between two uploads
  static constexpr size_t kMaxReplyChars = 500;

  enum class UploadResult { Sent, TooShort, TooSoon, Failed };

  // `tips` may be null: no tip box is there yet.
  FeedbackService(engine::Settings& settings, std::string deviceId, engine::WallClock& clock, TipsBoxOpener* tips,
                  BackupBundle::SaveReader readSave, BackupBundle::SaveWriter writeSave);
  // Over the running engine's settings, device id and wall clock, with the save files of the
  // persistent folder read and written through the resource service.
  static FeedbackService ForRunningGame(TipsBoxOpener* tips);

  // Fetches this device's support reply when one may wait (always when `needCheck` is false)
  // and offers it to the tip box. Only when the tip box takes it is the reply consumed: the
  // object emptied, "has_feedback" deleted, the reply stored as "sinfo" and returned for
  // DataCache's `sinfo`. Without a tip box nothing is fetched and the reply waits.
  std::optional<std::string> CheckFeedBack(bool needCheck);
  // Restores the slots of this device's support save bundle; the number of slots written.
  int LoadFeedSave();
  // The feedback screen's upload: {"msg", "ver", "save"} under device id + "_" + seconds. Clears
  // the stored "sinfo" first (the caller empties DataCache's `sinfo`).
  UploadResult Upload(const std::string& message);

  // A fetched reply as plain text: markup characters replaced by their full-width forms, broken
  // UTF-8 replaced, cut to `maxChars` characters.
  static std::string ReplyForDisplay(std::string_view reply, size_t maxChars = kMaxReplyChars);

 private:
  engine::Settings& settings_;
  std::string deviceId_;
  engine::WallClock& clock_;
  TipsBoxOpener* tips_;
  BackupBundle::SaveReader readSave_;
  BackupBundle::SaveWriter writeSave_;
};
