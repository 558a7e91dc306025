// The drama side of a battle, on the object "gameDramaLayer": the opening script, the trigger
// tester and the closing drama, and the move to the next story scene once the closing drama ends.
#pragma once
#include "battle/Layer.h"
#include "engine/Object.h"
#include "foundation/data/DramaRecords.h"

class DramaLogicalTest;
class DramaMessageControl;

class GameDramaLayer : public Layer {
 public:
  engine::Ref<DramaMessageControl> dmcStory;
  engine::Ref<DramaMessageControl> dmcLastSetting;
  engine::Ref<DramaLogicalTest> logicalTest;

  // Creation: loads the current battle script and builds the three parts.
  void Awake() override;
  void Update() override;
  void ExcuteDrama();
  void StopDrama();
  void ExcuteLastSetting();
  // kDMCStateEnd once the opening script is gone.
  kDMCState DmcStoryState() const;
  void TouchEnd(float x, float y);
};
