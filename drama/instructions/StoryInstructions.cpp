// Story-scene instructions: the stage's figures, heads, backgrounds, sortie limits and menus.
#include "drama/instructions/StoryInstructions.h"

#include <algorithm>
#include <memory>
#include <string>

#include "battle/GameScene.h"
#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/interpreter/GameDramaLayer.h"
#include "drama/script/InstructType.h"
#include "drama/stage/DramaHead.h"
#include "drama/stage/DramaLayer.h"
#include "drama/stage/DramaObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/StatRules.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"

// Builds the steps of a story scene: LoadStoryInstruct picks a builder by instruction code, the
// builder creates a step, and the step's action does the work when it runs. Codes for figures,
// heads and backgrounds go through LoadStageInstruct and need a DramaLayer bound to the control;
// the rest act on the DataCache, a panel or the battle's drama layer. Stage objects are kept as
// engine::Ref and fetched again at run time, because they may be destroyed in between. A step
// built with true holds the drama until isDone is set, so its action must end in FinishStepAction
// or set the flag itself.
int HeadNumberWithType(int numHead, int type) {
  // From head 5, type 2 gives 6; from head 1 it gives 2. Types 0 to 3 therefore keep the hero in
  // the group he is in, up to 3 or above it, however often the state changes.
  return numHead > 3 ? StatRules::Saturate(static_cast<long long>(type) + 4) : type;
}

// Index 3 gives animation number 6. The product is taken in long long so that a large index cannot
// overflow before Saturate.
int RAnimNumberWithIndex(int index) { return StatRules::Saturate(static_cast<long long>(index) * 2); }

namespace {

// Gives an empty pointer for an unknown hero after logging which instruction asked, so callers
// only need an if around their change.
std::shared_ptr<InfoComponent> RosterEntry(int heroNum, const char* instruction) {
  auto info = DataCache::GetInstance().UnitInfoWithNum(heroNum);
  if (!info)
    engine::Log::Error(std::string(instruction) + ": hero " + std::to_string(heroNum) +
                       " has no roster record; nothing changes");
  return info;
}

// The battle's drama layer, or none outside a battle.
GameDramaLayer* BattleDramaLayer() {
  // Each link may be absent: no scene, a layer object already destroyed, or an object without the
  // component. All of them come out as nullptr.
  GameScene* scene = GameScene::Current();
  engine::GameObject* object = scene ? scene->gameDramaLayerObject.Get() : nullptr;
  return object ? object->GetComponent<GameDramaLayer>() : nullptr;
}

// Directions and poses in a script are the enum values themselves, so renumbering either enum
// would change what existing scripts show.
RDramaObjectDirectionTag Facing(int direction) { return static_cast<RDramaObjectDirectionTag>(direction); }
RDramaActionTag Pose(int rActionType) { return static_cast<RDramaActionTag>(rActionType); }
engine::Vec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// A step aimed at a figure or head of the stage, so the log and a destroyed target show which.
ActionUnionPtr NewStageStep(DramaMessageControl& dmc, engine::Object& target, const std::string& dspt, bool waits) {
  ActionUnionPtr au = NewDramaStep(dmc, dspt, waits);
  au->target = &target;
  return au;
}

}  // namespace

void AddDisplayActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int direction, int coordX, int coordY,
                                int rActionType) {
  // Set now, so a walk built before this step starts already sets out from here.
  figure.currentCoord = Point(coordX, coordY);
  ActionUnionPtr au = NewStageStep(dmc, figure, "ObjectDisplay", false);
  // A Ref gives null once the figure is destroyed, where a plain pointer kept until the step runs
  // would dangle.
  engine::Ref<DramaObject> target(&figure);
  au->action = [target, direction, coordX, coordY, rActionType] {
    if (DramaObject* shown = target.Get())
      shown->DisplayAnimationWithCoord(Point(coordX, coordY), Facing(direction), Pose(rActionType));
  };
}

void AddMoveActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int dstCoordX, int dstCoordY,
                             int direction) {
  ActionUnionPtr au = NewStageStep(dmc, figure, "ObjectMove", true);
  engine::Ref<DramaObject> target(&figure);
  // Held weakly because the action belongs to the step; a strong capture would keep the step alive
  // through itself. The other waiting steps in this file do the same.
  std::weak_ptr<ActionUnion> step = au;
  au->action = [target, step, dstCoordX, dstCoordY, direction] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DramaObject* walker = target.Get();
    // With the figure gone no walk will ever call back, so the step is ended here or the drama
    // would stop at it.
    if (!walker) {
      held->isDone = true;
      return;
    }
    // The walk's own end finishes the step, so the next instruction waits until the figure has
    // arrived.
    walker->MoveToCoord(Point(dstCoordX, dstCoordY), Facing(direction))->AppendCallback(FinishStepAction(held));
  };
}

void AddActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int rActionType) {
  ActionUnionPtr au = NewStageStep(dmc, figure, "ObjectAction", false);
  engine::Ref<DramaObject> target(&figure);
  au->action = [target, rActionType] {
    DramaObject* posing = target.Get();
    if (!posing) return;
    // The direction is read when the step runs, so the pose keeps whatever way earlier steps left
    // the figure facing. The step does not wait for the animation, and a pose without an animator
    // changes nothing.
    if (FrameAnimator* animator = posing->AnimationOfAction(Pose(rActionType), posing->currentDir)) animator->Play(0);
  };
}

// Plays a pose in a new direction and waits for one pass of it. The step ends at once if the
// figure is gone, has no such animation or is hidden.
void AddDramaObjectSwerveActionWithObject(DramaMessageControl& dmc, DramaObject& figure, int direction,
                                          int rActionType) {
  ActionUnionPtr au = NewStageStep(dmc, figure, "ObjectSwerve", true);
  engine::Ref<DramaObject> target(&figure);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [target, step, direction, rActionType] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DramaObject* turning = target.Get();
    // A turn of the same figure started with this one in a group is cut short, not left waiting.
    if (turning) turning->EndAction();
    FrameAnimator* animator = turning ? turning->AnimationOfAction(Pose(rActionType), Facing(direction)) : nullptr;
    if (!animator) {
      held->isDone = true;
      return;
    }
    // A hidden figure's animator does not run, so its pass would never end: it turns, and the
    // drama goes on.
    if (!turning->gameObject()->activeInHierarchy()) {
      animator->Play(0);
      held->isDone = true;
      return;
    }
    // Once only: left on the animator it would finish this step again at every later pause or pose.
    turning->OnActionFinishedOnce(FinishStepAction(held));
    // Started only after the callback is registered, so the end of even a very short pass is
    // caught.
    animator->Play(0);
  };
}

void AddDramaObjectHideActionWithObject(DramaMessageControl& dmc, DramaObject& figure) {
  ActionUnionPtr au = NewStageStep(dmc, figure, "ObjectHide", true);
  engine::Ref<DramaObject> target(&figure);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [target, step] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DramaObject* hiding = target.Get();
    if (!hiding) {
      held->isDone = true;
      return;
    }
    // The figure counts as hidden only when its animation has run, so an instruction that follows
    // does not overlap with it.
    hiding->HideAnimation()->AppendCallback(FinishStepAction(held));
  };
}

void AddMapDisplayHeadWithUnitID(DramaMessageControl& dmc, DramaHead& head, int coordX, int coordY) {
  // Waits until the head has appeared. The unit number is put in the description now, while the
  // head is known to exist.
  ActionUnionPtr au = NewStageStep(dmc, head, "MapDisplayHead " + std::to_string(head.unitID), true);
  engine::Ref<DramaHead> target(&head);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [target, step, coordX, coordY] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DramaHead* shown = target.Get();
    if (!shown) {
      held->isDone = true;
      return;
    }
    shown->AnimOfDisplayWith(Point(coordX, coordY))->AppendCallback(FinishStepAction(held));
  };
}

// Unlike a figure's walk this step does not wait: the head glides while the following instructions
// already run, and a destroyed head is simply skipped.
void AddMapMoveHeadWithUnitID(DramaMessageControl& dmc, DramaHead& head, int coordX, int coordY) {
  ActionUnionPtr au = NewStageStep(dmc, head, "MapMoveHead " + std::to_string(head.unitID), false);
  engine::Ref<DramaHead> target(&head);
  au->action = [target, coordX, coordY] {
    if (DramaHead* gliding = target.Get()) gliding->AnimofMoveTo(Point(coordX, coordY));
  };
}

void AddMapHideHeadWithUnitID(DramaMessageControl& dmc, DramaHead& head) {
  ActionUnionPtr au = NewStageStep(dmc, head, "MapHideHead " + std::to_string(head.unitID), true);
  engine::Ref<DramaHead> target(&head);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [target, step] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DramaHead* fading = target.Get();
    // Without a sprite renderer there is nothing to fade, so that case ends the step just like a
    // destroyed head.
    if (!fading || !fading->spriteRenderer) {
      held->isDone = true;
      return;
    }
    fading->AnimOfHide()->OnComplete(FinishStepAction(held));
  };
}

void AddChangeBackgroundWithFile(DramaMessageControl& dmc, DramaLayer& stage, const std::string& fileName) {
  ActionUnionPtr au = NewDramaStep(dmc, "ChangeBg " + fileName, false);
  engine::Ref<DramaLayer> on(&stage);
  au->action = [on, fileName] {
    // A stage destroyed in the meantime makes the action do nothing. The step does not wait, so
    // there is no flag to set; the same goes for the three stage steps below.
    if (!on) return;
    // Cleared first; in the other order the clearing would act on a stage that already carries the
    // new background.
    on->ClearMap();
    on->SetBackGround(fileName);
  };
}

void AddRSceneInitialize(DramaMessageControl& dmc, DramaLayer& stage) {
  ActionUnionPtr au = NewDramaStep(dmc, "RSceneInitialize", false);
  engine::Ref<DramaLayer> on(&stage);
  au->action = [on] {
    if (on) on->ClearScene();
  };
}

void AddRMapClear(DramaMessageControl& dmc, DramaLayer& stage) {
  ActionUnionPtr au = NewDramaStep(dmc, "RMapClear", false);
  engine::Ref<DramaLayer> on(&stage);
  au->action = [on] {
    if (on) on->ClearMap();
  };
}

void AddDisplayRDramaUI(DramaMessageControl& dmc, DramaLayer& stage) {
  ActionUnionPtr au = NewDramaStep(dmc, "DisplayUI", false);
  engine::Ref<DramaLayer> on(&stage);
  au->action = [on] {
    if (on) on->DisplayUI();
  };
}

void AddSetHeadStateWithType(DramaMessageControl& dmc, int type) {
  ActionUnionPtr au = NewDramaStep(dmc, "SetHeadState " + std::to_string(type), false);
  au->action = [type] {
    // Only the leading hero's portrait changes with the story.
    if (auto leader = RosterEntry(0, "SetHeadState"))
      leader->hero.numHead = HeadNumberWithType(leader->hero.numHead, type);
  };
}

void AddLevelUpHeroWithUnit(DramaMessageControl& dmc, int unitID, int level) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "LevelUpHero " + std::to_string(unitID) + " by " + std::to_string(level), false);
  au->action = [unitID, level] {
    // Here the level is an amount added to the hero's own, while the troop step below passes a
    // level to reach.
    if (auto info = RosterEntry(unitID, "LevelUpHero")) info->LevelUpBy(level);
  };
}

void AddLevelUpTeamWithUnit(DramaMessageControl& dmc, int unitID, int teamLevel) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "LevelUpTeam " + std::to_string(unitID) + " to " + std::to_string(teamLevel), false);
  au->action = [unitID, teamLevel] {
    if (auto info = RosterEntry(unitID, "LevelUpTeam")) info->TeamLevelTo(teamLevel);
  };
}

// Rebuilds the sortie from the leader and the forced heroes, then takes the barred ones out. With
// forced 3, 5, 3 and barred 5, all of them members, the sortie becomes 0, 3, 5 and then 0, 3, and
// hero 5 goes on the barred list.
void AddLimitPlayerBattleWithUnitsForced(DramaMessageControl& dmc, const std::vector<int>& unitsIDLimited,
                                         const std::vector<int>& unitsIDUnBattle, int maxNum) {
  ActionUnionPtr au = NewDramaStep(dmc, "LimitPlayerBattle max " + std::to_string(maxNum), false);
  au->action = [unitsIDLimited, unitsIDUnBattle, maxNum] {
    DataCache& data = DataCache::GetInstance();
    // References to the lists in the DataCache, so the clearing below drops whatever an earlier
    // limit or choice had put there.
    auto& sortie = data.battlePlayerUnits;
    auto& barred = data.unitsForceUnbattle;
    // Only recorded here; the lists built below are not cut to this number.
    data.maxBattlePlayerNum = maxNum;
    sortie.clear();
    if (auto leader = RosterEntry(0, "LimitPlayerBattle")) sortie.push_back(leader);
    barred.clear();
    for (int num : unitsIDLimited) {
      auto info = RosterEntry(num, "LimitPlayerBattle");
      // One record on the map twice would be two units sharing one general.
      if (!info || !info->isPlayer || std::find(sortie.begin(), sortie.end(), info) != sortie.end()) continue;
      sortie.push_back(info);
    }
    // Runs after the forced heroes, so a hero named in both lists stays out. Naming hero 0 here
    // removes the leader as well.
    for (int num : unitsIDUnBattle) {
      auto info = RosterEntry(num, "LimitPlayerBattle");
      if (!info) continue;
      if (auto found = std::find(sortie.begin(), sortie.end(), info); found != sortie.end()) sortie.erase(found);
      barred.push_back(info);
    }
  };
}

void AddSetEventNameWithString(DramaMessageControl& dmc, const std::string& eventName) {
  ActionUnionPtr au = NewDramaStep(dmc, "SetEventName " + eventName, false);
  au->action = [eventName] {
    // The name is stored before the refresh, so that open panels redraw with the new one.
    DataCache::GetInstance().eventName = eventName;
    UIManager::Instance().RefreshActiveUI();
  };
}

void AddSetChapterNameWithNum(DramaMessageControl& dmc, int chapterNum, const std::string& chapterName) {
  ActionUnionPtr au = NewDramaStep(dmc, "SetChapterName " + std::to_string(chapterNum) + " " + chapterName, true);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, chapterNum, chapterName] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    UIBase* card = nullptr;
    // If the card does not open, nobody can close it, so the step is ended here and the story goes
    // on.
    if (!OpenDramaPanelAs<ChapterCard>(kChapterUIPath, {UIArg(chapterNum), UIArg(chapterName)}, false, &card)) {
      held->isDone = true;
      return;
    }
    // The step lasts as long as the card: closing it is what finishes the wait.
    AddCloseAction(*card, FinishStepAction(held));
  };
}

void AddSetUnitRAnimWithUnit(DramaMessageControl& dmc, int unitID, int index) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "SetRAnim " + std::to_string(unitID) + " index " + std::to_string(index), false);
  au->action = [unitID, index] {
    // The script's index is stored doubled, as RAnimNumberWithIndex gives it: index 4 becomes 8.
    if (auto info = RosterEntry(unitID, "SetRAnim")) info->hero.numRAnim = RAnimNumberWithIndex(index);
  };
}

void AddGameOver(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "GameOver", false);
  // Captures nothing, so no reference into the drama is left to use once the scene is cleared.
  au->action = [] {
    // The tear-down destroys this drama; nothing of it is touched after.
    DramaMessageControl::ClearScene();
    UIManager::Instance().OpenUI(kBattleEndUIPath);
  };
}

void AddEndScene(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "EndScene", false);
  // The type is copied while the step is built, so the action does not need the control. For a
  // drama of another type than S the step does nothing.
  au->action = [type = dmc.dramaType] {
    if (type != kDramaTypeS) return;
    GameDramaLayer* layer = BattleDramaLayer();
    if (!layer) {
      engine::Log::Error("EndScene: no battle is running; there is no closing drama to start");
      return;
    }
    // Hands over to the battle's layer, which starts the closing drama.
    layer->ExcuteLastSetting();
  };
}

namespace {

// Leaves a trace in the log of each builder called, so a script that stops can be followed up to
// its last loaded instruction.
void Built(const std::string& builder) { engine::Log::Warning("loadR " + builder); }

// Called while the script is loaded, so event and chapter steps carry the finished text and not
// its number.
std::string Text(int id) { return DataCache::GetInstance().GetDramaLanguage(id); }

// The codes that act on the story stage; without one bound they have nothing to act on.
bool NeedsStage(int code) {
  // Relies on the order of the enum: two unbroken ranges of codes. A code inserted inside either
  // one is treated as a stage code and needs a case in LoadStageInstruct, or it builds no step.
  return (code >= kInstructTypeObjectDisplay && code <= kInstructTypeChangeBg) ||
         (code >= kInstructTypeMapDisplayHead && code <= kInstructTypeDisplayUI);
}

// Builds a stage code's step; false when the record named a hero the stage cannot show.
bool LoadStageInstruct(DramaMessageControl& dmc, DramaLayer& stage, const DramasData& d) {
  switch (d.instructType) {
    case kInstructTypeObjectDisplay: {
      // Figures are fetched while loading, not when the step runs. A null result means no step is
      // built for this record, and the rest of the script still loads.
      DramaObject* figure = stage.DramaObjectWithUnitID(d.unitID);
      if (!figure) return false;
      AddDisplayActionWithObject(dmc, *figure, d.direction, d.coordX, d.coordY, d.rActionType);
      Built("addDisplayActionWithObject");
      return true;
    }
    case kInstructTypeObjectMove: {
      DramaObject* figure = stage.DramaObjectWithUnitID(d.unitID);
      if (!figure) return false;
      AddMoveActionWithObject(dmc, *figure, d.dstCoordX, d.dstCoordY, d.direction);
      Built("addMoveActionWithObject");
      return true;
    }
    case kInstructTypeObjectAction: {
      DramaObject* figure = stage.DramaObjectWithUnitID(d.unitID);
      if (!figure) return false;
      AddActionWithObject(dmc, *figure, d.rActionType);
      Built("addActionWithObject");
      return true;
    }
    case kInstructTypeChangeBg:
      AddChangeBackgroundWithFile(dmc, stage, d.fileName);
      Built("addChangeBackgroundWithFile");
      return true;
    case kInstructTypeMapDisplayHead: {
      // Heads come from their own lookup, apart from the figures, so one hero number can stand for
      // a figure in one record and a head in another.
      DramaHead* head = stage.HeadObjectWithUnitID(d.unitID);
      if (!head) return false;
      AddMapDisplayHeadWithUnitID(dmc, *head, d.coordX, d.coordY);
      Built("addMapDisplayHeadWithUnitID");
      return true;
    }
    case kInstructTypeMapMoveHead: {
      DramaHead* head = stage.HeadObjectWithUnitID(d.unitID);
      if (!head) return false;
      AddMapMoveHeadWithUnitID(dmc, *head, d.coordX, d.coordY);
      Built("addMapMoveHeadWithUnitID");
      return true;
    }
    case kInstructTypeMapHideHead: {
      DramaHead* head = stage.HeadObjectWithUnitID(d.unitID);
      if (!head) return false;
      AddMapHideHeadWithUnitID(dmc, *head);
      Built("addMapHideHeadWithUnitID");
      return true;
    }
    case kInstructTypeRSceneInitialize:
      AddRSceneInitialize(dmc, stage);
      Built("addRSceneInitialize");
      return true;
    case kInstructTypeObjectSwerve: {
      DramaObject* figure = stage.DramaObjectWithUnitID(d.unitID);
      if (!figure) return false;
      AddDramaObjectSwerveActionWithObject(dmc, *figure, d.direction, d.rActionType);
      // The three numbers are logged with the name because a turn depends on all of them: who,
      // which way and in which pose.
      Built("addDramaObjectSwerveActionWithObject " + std::to_string(d.unitID) + "    " + std::to_string(d.direction) +
            "    " + std::to_string(d.rActionType));
      return true;
    }
    case kInstructTypeObjectHide: {
      DramaObject* figure = stage.DramaObjectWithUnitID(d.unitID);
      if (!figure) return false;
      AddDramaObjectHideActionWithObject(dmc, *figure);
      Built("addDramaObjectHideActionWithObject");
      return true;
    }
    case kInstructTypeRMapClear:
      AddRMapClear(dmc, stage);
      Built("addRMapClear");
      return true;
    case kInstructTypeDisplayUI:
      AddDisplayRDramaUI(dmc, stage);
      Built("addDisplayRDramaUI");
      return true;
    default: return false;
  }
}

}  // namespace

// The result tells whether the code belongs to this loader, not whether a step was built. False
// leaves the record to the caller.
bool LoadStoryInstruct(DramaMessageControl& dmc, const DramasData& d) {
  if (NeedsStage(d.instructType)) {
    // The cast gives null both when no layer is bound and when the bound one is not a story stage;
    // both cases are logged, with the drama's name.
    if (auto* stage = dynamic_cast<DramaLayer*>(dmc.layerBinding.Get())) {
      // The result is not used: a record whose hero the stage cannot show is still dealt with
      // here, and true is returned for it below.
      LoadStageInstruct(dmc, *stage, d);
    } else {
      engine::Log::Error("instruction " + std::to_string(d.instructType) + " of " + dmc.gameObject()->name() +
                         " acts on the story stage, and this drama has none; it builds no step");
    }
    return true;
  }
  switch (d.instructType) {
    case kInstructTypeSetHeadState:
      AddSetHeadStateWithType(dmc, d.type);
      Built("addSetHeadStateWithType");
      return true;
    case kInstructTypeLevelUpHero:
      AddLevelUpHeroWithUnit(dmc, d.unitID, d.level);
      Built("addLevelUpHeroWithUnit");
      return true;
    case kInstructTypeLevelUpTeam:
      // Takes teamLevel from the record, where the hero's step above takes level; the two fields
      // are not interchangeable.
      AddLevelUpTeamWithUnit(dmc, d.unitID, d.teamLevel);
      Built("addLevelUpTeamWithUnit");
      return true;
    case kInstructTypeLimitPlayerBattle:
      // The builder copies both lists into its action, so the record need not outlive the loading.
      AddLimitPlayerBattleWithUnitsForced(dmc, d.unitsIDLimited, d.unitsIDUnBattle, d.maxNum);
      Built("addLimitPlayerBattleWithUnitsForced");
      return true;
    case kInstructTypeSetEventName:
      AddSetEventNameWithString(dmc, Text(d.eventName));
      Built("addSetEventNameWithString");
      return true;
    case kInstructTypeSetChapterName:
      AddSetChapterNameWithNum(dmc, d.chapterNum, Text(d.chapterName));
      Built("addSetChapterNameWithNum");
      return true;
    case kInstructTypeSetRAnim:
      AddSetUnitRAnimWithUnit(dmc, d.unitID, d.index);
      Built("addSetUnitRAnimWithUnit");
      return true;
    case kInstructTypeGameOver:
      AddGameOver(dmc);
      Built("gameOver");
      return true;
    case kInstructTypeEndScene:
      AddEndScene(dmc);
      Built("addEndScene");
      return true;
    // Any code outside the stage ranges and the cases above is reported as not handled, with
    // nothing logged or built.
    default: return false;
  }
}
