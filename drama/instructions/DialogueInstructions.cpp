// The dialogue instruction's step.
#include "drama/instructions/DialogueInstructions.h"

#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/stage/DramaLayer.h"
#include "foundation/ui/UIBase.h"

bool DialogGoesLow(const DramaBattleMap* map, int unitID) {
  if (!map) return true;
  MapUnitId speaker = map->UnitByID(unitID, false);
  if (!speaker) return true;
  // Within the bottom three rows the box would cover the speaker.
  return map->Height() - map->UnitTile(speaker).y > 3;
}

void AddDialogWithUnitID(DramaMessageControl& dmc, int unitID, const std::string& message) {
  ActionUnionPtr au = NewDramaStep(dmc, "Dialog", true);
  engine::Ref<DramaMessageControl> self(&dmc);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [self, step, unitID, message] {
    ActionUnionPtr held = step.lock();
    if (!held || !self) return;
    bool low = true;
    engine::Ref<DramaObject> figure;
    if (self->dramaType == kDramaTypeR) {
      // A speaker standing high on the stage would be covered by a box at the top.
      if (auto* stage = dynamic_cast<DramaLayer*>(self->layerBinding.Get()))
        figure = stage->DramaObjectWithUnitID(unitID);
      if (DramaObject* speaker = figure.Get()) {
        speaker->DisplayTalkIcon();
        low = speaker->transform().position().y > -50;
      }
    } else {
      DramaBattleMap* map = DramaBattleMap::Current();
      low = DialogGoesLow(map, unitID);
      if (map)
        if (MapUnitId speaker = map->UnitByID(unitID, false)) map->CenterAt(map->UnitTile(speaker), true);
    }
    UIBase* box = nullptr;
    if (!OpenDramaPanelAs<DialogBox>(kDialogUIPath, {UIArg(unitID), UIArg(message), UIArg(low)}, true, &box)) {
      // No box to close, so nothing else would take the speaker's mark away.
      if (DramaObject* speaker = figure.Get()) speaker->HideTalkIcon();
      held->isDone = true;
      return;
    }
    AddCloseAction(*box, FinishStepAction(held));
    if (figure)
      AddCloseAction(*box, [figure] {
        if (DramaObject* speaker = figure.Get()) speaker->HideTalkIcon();
      });
  };
}
