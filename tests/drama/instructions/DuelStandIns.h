// A stand-in duel overlay for the drama's tests, registered under the overlay's path: its fighters
// and speech boxes record each call with the frame it came in, and its sequences last a set time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/Unit.h"
#include "drama/DramaPanelInterfaces.h"
#include "drama/instructions/DramaSteps.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIBase.h"

// Records what the duel steps ask of the overlay and gives them sequences of known length to wait
// on. The overlay creates two fighters, owns two speech boxes and hands them over through the
// interface fields; the calls that drive them go through Note into one shared list of text and
// frame. Tests read that list with FrameOf and CountOf, and look at the fields of the fighters and
// boxes for the state left behind. The list has to be emptied between tests.
struct DuelCall {
  std::string what;  // "enemy AnimOfDead", "up SetTalk text", "overlay open", ...
  std::int64_t frame;
};
inline std::vector<DuelCall>& DuelCalls() {
  static std::vector<DuelCall> calls;
  return calls;
}
inline void Note(const std::string& what) { DuelCalls().push_back({what, engine::Engine::Get().time().frameCount}); }
// The frame of the first call that starts with `what`; -1 without one.
inline std::int64_t FrameOf(const std::string& what) {
  // Matches by prefix, so a name without its tag finds a call with any tag, and one ending in 1
  // would also match 10. Two missing calls both give -1 and compare equal, so check that one was
  // found before comparing.
  for (const DuelCall& call : DuelCalls())
    if (call.what.rfind(what, 0) == 0) return call.frame;
  return -1;
}
inline int CountOf(const std::string& what) {
  int count = 0;
  for (const DuelCall& call : DuelCalls())
    if (call.what.rfind(what, 0) == 0) ++count;
  return count;
}

// The sequence is nothing but an interval: steps can wait for it as for a real animation, but
// nothing moves.
inline engine::SequencePtr Lasting(engine::Object* owner, float seconds) {
  engine::SequencePtr sequence = engine::NewSequence(owner);
  sequence->AppendInterval(seconds);
  return sequence;
}

class StandInFighter : public engine::Component, public ArenaFighter {
 public:
  std::string side;
  Unit* unit = nullptr;
  float seconds = 0.5f;  // how long each of its sequences lasts (a display adds its 1 s fade)

  void SetArenaUnitWith(Unit* tUnit) override {
    unit = tUnit;
    // Logs -1 for a null unit or one without info.
    Note(side + " SetArenaUnitWith " + std::to_string(tUnit && tUnit->info ? tUnit->info->hero.num : -1));
  }
  Unit* BoundUnit() const override { return unit; }
  engine::SequencePtr AnimOfDisplayWith(bool isEnemy, int tag) override {
    Note(side + " AnimOfDisplayWith " + FlagText(isEnemy) + " " + std::to_string(tag));
    // With the default half second this comes to 1.5 s, or 90 frames at 60 to the second.
    return Lasting(this, 1.0f + seconds);
  }
  engine::SequencePtr AnimOfActionWithTag(int actionTag) override {
    Note(side + " AnimOfActionWithTag " + std::to_string(actionTag));
    return Lasting(this, seconds);
  }
  engine::SequencePtr AnimOfDead() override {
    Note(side + " AnimOfDead");
    return Lasting(this, seconds);
  }
  engine::SequencePtr AnimOfAttackAction1WithTag(int tag, bool isAttack, bool isCrit) override {
    Note(side + " AnimOfAttackAction1WithTag " + std::to_string(tag) + " " + FlagText(isAttack) + " " +
         FlagText(isCrit));
    return Lasting(this, seconds);
  }
  engine::SequencePtr AnimOfAttackAction2WithTag(int tag, bool isAttack, bool isBlock) override {
    Note(side + " AnimOfAttackAction2WithTag " + std::to_string(tag) + " " + FlagText(isAttack) + " " +
         FlagText(isBlock));
    return Lasting(this, seconds);
  }
};

class StandInSpeechBox : public ArenaSpeechBox {
 public:
  std::string side;
  bool shown = false;
  bool grey = false;
  std::string talk;

  engine::SequencePtr DialogAnimWithHero(const HeroInfoData& hero, const std::string& msg, bool) override {
    Note(side + " DialogAnimWithHero " + std::to_string(hero.num) + " " + msg);
    shown = true;
    grey = false;
    talk = msg;
    // Zero length, so the box adds no waiting time and a display is timed by its fighter alone.
    return Lasting(nullptr, 0);
  }
  void FaceDeadAnim() override {
    Note(side + " FaceDeadAnim");
    grey = true;
  }
  void SetTalk(const std::string& msg) override {
    Note(side + " SetTalk " + msg);
    // Leaves shown as it is, so text set on a hidden box stays hidden.
    talk = msg;
  }
};

class StandInOverlay : public UIBase, public DuelOverlay {
 public:
  StandInSpeechBox up, down;
  StandInFighter* player = nullptr;
  StandInFighter* enemy = nullptr;

  void Events() override {}
  void Refresh() override {}
  void OnInit() override {
    player = engine::CreateGameObject("player_obj", &transform())->AddComponent<StandInFighter>();
    enemy = engine::CreateGameObject("enemy_obj", &transform())->AddComponent<StandInFighter>();
    player->side = "player";
    enemy->side = "enemy";
    up.side = "up";
    down.side = "down";
    // The steps reach the fighters and boxes through these interface pointers. The boxes are
    // members, so their pointers hold as long as the overlay does.
    playerUnit = player;
    enemyUnit = enemy;
    dramaDialogUpItemUI = &up;
    dramaDialogDownItemUI = &down;
  }
  void OnDisplay(const UIArgs& obj) override {
    Note("overlay open");
    // Reopening hides both boxes but keeps the bound units, the text and the grey flag.
    up.shown = down.shown = false;
  }
  engine::SequencePtr AnimOfDisplayArenaStartWithEnemyID() override {
    Note("overlay versus");
    return Lasting(this, 1.0f);
  }
};
