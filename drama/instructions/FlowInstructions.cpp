// The flow instructions' steps.
#include "drama/instructions/FlowInstructions.h"

#include <sstream>
#include <string>

#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "drama/rules/ValueRules.h"
#include "drama/stage/DramaLayer.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"

namespace {

// Builds the steps that steer a script: waits, begin and over, jumps to another scene, guiding,
// and changes to money and ambition. Most actions hold the controller by reference and do nothing
// once it is gone. The jumping steps first write the drama indices into DataCache and then call
// JumpToScene, which tears the scene down, so that call has to be the last thing they do.
std::string SecondsText(float seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

// A jump ends the scene: the bound layer's story drama stops, both scenes close and the loading
// screen builds the new one. The controller may be destroyed by the tear-down, so nothing of it is
// touched after ClearScene. A plain jump also stops the stage's queue; the computed jump leaves it.
void JumpToScene(DramaMessageControl& dmc, bool isRDrama, bool stopsStageQueue) {
  // The bound layer may be a battle layer or a stage; each cast that does not fit gives null and
  // is skipped. With neither, only the teardown and the loading screen remain.
  if (auto* battleLayer = dynamic_cast<GameDramaLayer*>(dmc.layerBinding.Get()))
    if (DramaMessageControl* story = battleLayer->dmcStory.Get()) story->StopDrama();
  if (auto* stage = dynamic_cast<DramaLayer*>(dmc.layerBinding.Get())) {
    if (DramaMessageControl* story = stage->dmcStory.Get()) story->StopDrama();
    if (stopsStageQueue) stage->isUpdate = false;
  }
  DramaMessageControl::ClearScene();
  // Uses only the isRDrama parameter, a copy that outlives the controller.
  UIManager::Instance().OpenUI(kLoadingUIPath, {UIArg(isRDrama), UIArg("")});
}

}  // namespace

void AddWaitTime(DramaMessageControl& dmc, float waitTime) {
  // The stream writes the shortest usual form, so 1.5 reads "AddWaitTime 1.5" and 2.0 reads
  // "AddWaitTime 2".
  ActionUnionPtr au = NewDramaStep(dmc, "AddWaitTime " + SecondsText(waitTime), true);
  engine::Ref<DramaMessageControl> self(&dmc);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [self, step, waitTime] {
    ActionUnionPtr held = step.lock();
    if (!held || !self) return;
    // Scaled time, so the speed setting applies once more while it runs.
    engine::TweenTimer(self.Get(), waitTime)->OnComplete(FinishStepAction(held));
  };
}

void AddDramaBegin(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "Drama Begin", false);
  engine::Ref<DramaMessageControl> self(&dmc);
  au->action = [self] {
    if (!self) return;
    // Set for every drama type; only the battle map's own begin below is limited to kDramaTypeS.
    self->dmcState = kDMCStateExcute;
    if (self->dramaType != kDramaTypeS) return;
    if (DramaBattleMap* map = DramaBattleMap::Current()) {
      map->DramaBegin();
      // Set only when a map was there and its DramaBegin was called, so the flag stays unchanged
      // without one.
      self->ranDramaBegin = true;
    }
  };
}

void AddDramaOver(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "Drama Over", false);
  engine::Ref<DramaMessageControl> self(&dmc);
  au->action = [self] {
    if (self) self->EndWithDramaOver();
  };
}

void AddSetDramaJumpWithIndex(DramaMessageControl& dmc, int index, bool isRDramaIndex) {
  ActionUnionPtr au = NewDramaStep(
      dmc, "Set DramaJump index " + std::to_string(index) + " isRDramaIndex " + FlagText(isRDramaIndex), false);
  engine::Ref<DramaMessageControl> self(&dmc);
  au->action = [self, index, isRDramaIndex] {
    if (!self) return;
    DataCache& data = DataCache::GetInstance();
    int next = ValueComputerToInt(index, kLogicalSymbolTypePlus, 1);
    // With index 4 and isRDramaIndex true, currentRDrama and nextSDrama become 4 and nextRDrama 5.
    // With it false, currentSDrama becomes 4 and both next values 5.
    if (isRDramaIndex) {
      data.nextRDrama = next;
      data.currentRDrama = index;
      data.nextSDrama = index;
    } else {
      data.nextSDrama = next;
      data.currentSDrama = index;
      data.nextRDrama = next;
    }
    // Must follow the index writes, because the jump opens the loading screen for the new scene.
    JumpToScene(*self, isRDramaIndex, true);
  };
}

void AddSetMoneyDramaAmbitionWithType(DramaMessageControl& dmc, int type, int value, kLogicalSymbolType symbol) {
  ActionUnionPtr au = NewDramaStep(dmc, "Set Money Drama Ambition", false);
  DataCache& data = DataCache::GetInstance();
  Bag& bag = Bag::GetInstance();
  // Type 3 reads no current value, so its symbol is applied to 0: Plus with value 6 gives 6.
  int current = 0;
  if (type == 0) current = bag.money;
  if (type == 1) current = DramaBattleMap::Current() ? data.currentSDrama : data.currentRDrama;
  if (type == 2) current = bag.ambition;
  // Taken now, when the record is reached, not when the step starts.
  int result = ValueComputerToInt(current, symbol, value);
  engine::Ref<DramaMessageControl> self(&dmc);
  au->action = [self, type, result] {
    if (!self) return;
    if (type == 0) Bag::GetInstance().SetMoney(result);
    if (type == 2) {
      Bag::GetInstance().SetAmbition(result);
      // The ambition is stored whether or not the story panel is open; the bar moves only if it
      // is.
      if (auto* hud = dynamic_cast<StoryHud*>(UIManager::Instance().GetUI(kDramaLayerUIPath)))
        hud->DisplayLoyalBarDeltaAnimWith(result);
    }
    if (type == 3) {
      DataCache& data = DataCache::GetInstance();
      int next = ValueComputerToInt(result, kLogicalSymbolTypePlus, 1);
      // The parity of the result picks the kind of scene. Result 6 is a story: currentRDrama and
      // nextSDrama become 6, nextRDrama 7. Result 7 is a battle: currentSDrama becomes 7 and both
      // next values 8.
      bool isStory = (result & 1) == 0;
      if (isStory) {
        data.nextRDrama = next;
        data.currentRDrama = result;
        data.nextSDrama = result;
      } else {
        data.nextSDrama = next;
        data.currentSDrama = result;
        data.nextRDrama = next;
      }
      JumpToScene(*self, isStory, false);
    }
  };
}

void AddStartGuiding(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "AddStartGuiding", false);
  au->action = [] {
    // The map is looked up when the step runs; without one the step does nothing.
    if (DramaBattleMap* map = DramaBattleMap::Current()) map->SetStartGuiding();
  };
}
