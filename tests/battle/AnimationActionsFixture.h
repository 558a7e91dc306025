// Plays a unit's animated actions on the demo battle with a fine manual clock and notes what a
// player would see and hear, each with the time it came: sounds, the sprite's list, the effect
// sprite shown or hidden, the brightness reaching a whole value, the sprite set reloaded, the unit
// leaving the map, and the end of the sequence.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "tests/battle/AnimationFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

struct SeenEvent {
  float at;
  std::string what;
};

inline std::ostream& operator<<(std::ostream& out, const std::vector<SeenEvent>& events) {
  for (const SeenEvent& e : events) out << e.what << "@" << e.at << " ";
  return out;
}

class AnimationActionsFixture : public AnimationFixture {
 protected:
  static constexpr double kStep = 0.01;

  void SetUp() override {
    AnimationFixture::SetUp();
    auto* clock = dynamic_cast<engine::ManualClock*>(&engine::Engine::Get().clock());
    ASSERT_NE(clock, nullptr);
    clock->SetStep(kStep);
    for (int n = 0; n <= 60; ++n)
      for (const std::string& name : {"Se" + std::to_string(n), "Se_m_" + std::to_string(n)})
        if (std::string clip = ClipOf(name); !clip.empty()) soundOfClip[clip] = name;
  }

  // Plays the sequence to its end (or the limit), noting what changed after each frame; "end" is
  // a callback appended after the sequence, as the battle steps append theirs.
  std::vector<SeenEvent> PlayThrough(AnimationComponent& anim, const engine::SequencePtr& sequence,
                                     float limit = 5.0f) {
    std::vector<SeenEvent> seen;
    const engine::Time& time = engine::GetTime();
    double start = time.time;
    bool ended = false;
    sequence->AppendCallback([&ended] { ended = true; });
    size_t heard = recorder->calls.size();
    std::string label = anim.spriteFrame->nowAnim;
    bool effectShown = anim.skillAnimSprite->gameObject()->activeSelf();
    float lightness = anim.spriteRenderer->GetMaterialFloat("_Lightness");
    auto firstFrame = anim.animDatas[atkDown][0];
    bool onMap = anim.gameObject()->activeSelf();
    for (int frame = 0; frame < static_cast<int>(limit / kStep) && !ended; ++frame) {
      engine::Engine::Get().RunFrame();
      float at = static_cast<float>(time.time - start);
      auto note = [&](const std::string& what) { seen.push_back({at, what}); };
      for (; heard < recorder->calls.size(); ++heard) {
        const auto& call = recorder->calls[heard];
        if (call.op == "play" && soundOfClip.count(call.clip)) note(soundOfClip[call.clip]);
      }
      if (anim.spriteFrame->nowAnim != label) note(label = anim.spriteFrame->nowAnim);
      if (bool shown = anim.skillAnimSprite->gameObject()->activeSelf(); shown != effectShown)
        note((effectShown = shown) ? "fx+" : "fx-");
      float now = anim.spriteRenderer->GetMaterialFloat("_Lightness");
      if (now != lightness && now == std::round(now)) note("L" + std::to_string(static_cast<int>(now)));
      lightness = now;
      if (anim.animDatas[atkDown][0] != firstFrame) {
        firstFrame = anim.animDatas[atkDown][0];
        note("reload");
      }
      if (bool active = anim.gameObject()->activeSelf(); active != onMap) note((onMap = active) ? "back" : "gone");
      if (ended) note("end");
    }
    return seen;
  }

  // Each expected event was seen within two clock steps after its time (the sequence's first update
  // runs its time-0 callbacks).
  static void ExpectSeen(const std::vector<SeenEvent>& seen, const std::vector<SeenEvent>& expected) {
    for (const SeenEvent& e : expected) {
      bool found = false;
      for (const SeenEvent& s : seen)
        found = found || (s.what == e.what && s.at > e.at - 0.002f && s.at < e.at + 0.021f);
      EXPECT_TRUE(found) << e.what << " at " << e.at << " not seen; seen: " << seen;
    }
  }

  std::map<std::string, std::string> soundOfClip;
};

#endif
