// The support channel.
#include "foundation/shell/FeedbackService.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/shell/AliyunOss.h"
#include "foundation/shell/ResManager.h"

namespace {

// Sends a player's message with a bundle of the save files to the object store, and brings back a
// support reply or a save bundle filed under the device id. A sent upload sets the flag that lets
// CheckFeedBack(true) fetch; a reply the tip box accepts clears that flag and becomes the stored
// text, which the next Upload deletes. One UTF-8 scanner serves both the minimum-length test and
// the display filter, so both split text at the same places.
constexpr const char* kHasFeedback = "has_feedback";
constexpr const char* kSupportInfo = "sinfo";
constexpr const char* kFeedbackTime = "feedback_time";

// Length of the well-formed UTF-8 sequence at `at`, or 0. The second byte's range rules out
// overlong forms, surrogates and code points past U+10FFFF.
size_t Utf8SequenceLength(std::string_view text, size_t at) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  // The check above guarantees this byte exists. E0 80 80 fails here because E0 raises the low
  // bound to A0.
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
  return length;
}

// A character beyond the basic plane takes two UTF-16 units; a broken byte reads as one
// replacement character.
size_t CountUtf16Units(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size();) {
    size_t length = Utf8SequenceLength(text, at);
    // A broken byte advances by one, so the loop always ends and resumes at the next byte. Three
    // four-byte emoji count as 6 units, enough for a minimum of 5.
    at += length ? length : 1;
    count += length == 4 ? 2 : 1;
  }
  return count;
}

std::optional<std::int64_t> StoredSeconds(const std::string& text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12x" stops early and an empty text reports an error.
  // Both give no value, which Upload treats as no earlier upload.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

FeedbackService::FeedbackService(engine::Settings& settings, std::string deviceId, engine::WallClock& clock,
                                 TipsBoxOpener* tips, BackupBundle::SaveReader readSave,
                                 BackupBundle::SaveWriter writeSave)
    : settings_(settings),
      deviceId_(std::move(deviceId)),
      clock_(clock),
      tips_(tips),
      readSave_(std::move(readSave)),
      writeSave_(std::move(writeSave)) {}

FeedbackService FeedbackService::ForRunningGame(TipsBoxOpener* tips) {
  engine::Engine& running = engine::Engine::Get();
  // The two lambdas keep their own copies of this path, since they outlive the function.
  std::string folder = running.folders().persistent.string();
  return FeedbackService(
      running.settings(), running.deviceId, running.wallClock(), tips,
      [folder](const std::string& name) { return ResManager::Instance()->LoadFile(folder, name); },
      [folder](const std::string& name, const std::string& json) {
        return ResManager::Instance()->SaveFile(folder, name, json);
      });
}

std::optional<std::string> FeedbackService::CheckFeedBack(bool needCheck) {
  if (needCheck && !settings_.HasKey(kHasFeedback)) return std::nullopt;
  if (!tips_) {
    engine::Log::Info("support reply not fetched: no tip box to show it yet");
    return std::nullopt;
  }
  std::optional<std::string> shown;
  AliyunOss::GetObj(deviceId_, [&](const std::string& text) {
    if (text.empty()) return false;
    // Only the part before the first underscore is the reply; without one, find returns npos and
    // substr keeps the whole text.
    std::string reply = ReplyForDisplay(text.substr(0, text.find('_')));
    if (!tips_->OpenTipsBox(reply)) return false;
    shown = std::move(reply);
    return true;
  });
  if (!shown) return std::nullopt;
  settings_.DeleteKey(kHasFeedback);
  settings_.SetString(kSupportInfo, *shown);
  settings_.Save();
  return shown;
}

int FeedbackService::LoadFeedSave() {
  std::string text = AliyunOss::GetObj(deviceId_ + "_save");
  if (text.empty()) return 0;
  auto bundle = BackupBundle::Decode(text);
  if (!bundle) {
    engine::Log::Error("support save restore: the bundle cannot be read; nothing was written");
    return 0;
  }
  return BackupBundle::RestoreSaves(bundle->data, writeSave_);
}

FeedbackService::UploadResult FeedbackService::Upload(const std::string& message) {
  // Runs before any check, so the stored reply goes even when the upload is then refused.
  settings_.DeleteKey(kSupportInfo);
  settings_.Save();
  if (CountUtf16Units(message) < static_cast<size_t>(kMinMessageChars)) return UploadResult::TooShort;
  std::int64_t now = clock_.UnixSeconds();
  if (auto last = StoredSeconds(settings_.GetString(kFeedbackTime))) {
    std::int64_t elapsed = now - *last;
    // At 2999 seconds the upload is refused, at 3000 it goes through. A negative difference, from
    // a clock set back, does not block; otherwise the player would wait until the clock caught up.
    if (elapsed >= 0 && elapsed < kUploadInterval) return UploadResult::TooSoon;
  }
  auto bundle = BackupBundle::Encode(BackupBundle::GatherSaves(readSave_), clock_.LocalTime());
  if (!bundle) return UploadResult::Failed;
  engine::Json feedback = {{"msg", message}, {"ver", kVersionText}, {"save", *bundle}};
  if (!AliyunOss::Put(deviceId_ + "_" + std::to_string(now), engine::Dump(feedback))) return UploadResult::Failed;
  // Written only after the put succeeded, so a failed upload can be repeated without waiting out
  // the interval.
  settings_.SetInt(kHasFeedback, 1);
  settings_.SetString(kFeedbackTime, std::to_string(now));
  settings_.Save();
  return UploadResult::Sent;
}

std::string FeedbackService::ReplyForDisplay(std::string_view reply, size_t maxChars) {
  std::string shown;
  size_t chars = 0;
  // The loop step also runs on continue, so a replacement character uses up one of maxChars. Whole
  // sequences are counted, so the cut cannot split one.
  for (size_t at = 0; at < reply.size() && chars < maxChars; ++chars) {
    size_t length = Utf8SequenceLength(reply, at);
    if (length == 0) {
      shown += "\xEF\xBF\xBD";  // U+FFFD
      at += 1;
      continue;
    }
    char c = reply[at];
    if (c == '<')
      shown += "\xEF\xBC\x9C";  // U+FF1C
    else if (c == '>')
      shown += "\xEF\xBC\x9E";  // U+FF1E
    else
      shown.append(reply.substr(at, length));
    at += length;
  }
  return shown;
}
