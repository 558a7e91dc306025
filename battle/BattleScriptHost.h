// What the battle asks of its script host on the object "gameDramaLayer": the opening drama, the
// map taps a drama waits for, and the trigger scans. The drama engine puts its host in GameHooks;
// without one the battle runs the opening story's set-up records itself and has no triggers.
#pragma once
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Json.h"
#include "foundation/data/DramaRecords.h"

class BattleScriptHost {
 public:
  virtual ~BattleScriptHost() = default;
  // Builds the host of the current battle script on its scene object.
  virtual void CreateOn(engine::GameObject& object) = 0;
  virtual void ExcuteDrama() = 0;
  virtual void StopDrama() = 0;
  // kDMCStateEnd once the opening drama has ended.
  virtual kDMCState DmcStoryState() const = 0;
  virtual void TouchEnd(float x, float y) = 0;
  // Scans the triggers from checkIndex; true when a trigger's drama was started.
  virtual bool BeginTestCondition(TestType testType, int checkIndex) = 0;

  // The host of the running game: the drama engine's, else the default.
  static BattleScriptHost& Current();
};

// Runs the opening story's top-level drama-begin (7), unit set-up (47 friends, 48 enemies) and
// drama-over (8) records at once, skipping other kinds; has no triggers, so a scan ends at once.
class DefaultBattleScriptHost : public BattleScriptHost {
 public:
  void CreateOn(engine::GameObject& object) override;
  void ExcuteDrama() override;
  void StopDrama() override;
  // Waiting while no battle's host object stands (none built yet, or closed).
  kDMCState DmcStoryState() const override { return object_ ? state_ : kDMCStateWait; }
  void TouchEnd(float, float) override {}
  bool BeginTestCondition(TestType testType, int checkIndex) override;

 private:
  std::vector<DramasData> story_;  // the script's "Story" records, flattened in order
  kDMCState state_ = kDMCStateWait;
  engine::Ref<engine::GameObject> object_;  // the running battle's object "gameDramaLayer"
};
