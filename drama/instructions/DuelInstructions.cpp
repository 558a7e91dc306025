// Duel instructions: the duel overlay, its fighters, their speech and their blows.
#include "drama/instructions/DuelInstructions.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/Unit.h"
#include "battle/rules/BattleUnits.h"
#include "drama/DramaPanelInterfaces.h"
#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"

namespace {

// Turns duel records into steps on the controller, in two phases. While a record loads,
// LoadDuelInstruct picks a builder, which checks what the duel needs and appends steps; fighters
// and speech boxes are touched later, when a step's action runs. A record of one side therefore
// needs the overlay open and that side bound at load time, and a start binds its generals only
// when its step runs. Actions look the overlay up again through the reference they hold, since it
// may have closed in between. Waiting steps finish from an animation or timer callback, or at once
// when nothing can play.
void Built(const std::string& builder) { engine::Log::Warning("loadS " + builder); }

// Looked up while the record loads, so a step captures the finished string and not the id.
std::string Text(int id) { return DataCache::GetInstance().GetDramaLanguage(id); }

// A null pointer passes through the cast as null, so one test by the caller covers both a missing
// panel and a panel of another type.
DuelOverlay* OverlayOf(const engine::Ref<UIBase>& panel) { return dynamic_cast<DuelOverlay*>(panel.Get()); }
// May return null even on an open overlay, so callers test the result before using it.
ArenaFighter* FighterOf(const DuelOverlay& overlay, bool isEnemy) {
  return isEnemy ? overlay.enemyUnit : overlay.playerUnit;
}
// Must choose sides the same way as FighterOf: the "Up" box goes with the enemy's fighter, the
// "Down" box with the player's.
ArenaSpeechBox* BoxOf(const DuelOverlay& overlay, bool isEnemy) {
  return isEnemy ? overlay.dramaDialogUpItemUI : overlay.dramaDialogDownItemUI;
}
const char* SideName(bool isEnemy) { return isEnemy ? "enemy" : "player's"; }

// The overlay a side's record acts on, checked when the record loads: without it, or with the side
// bound by no start, the steps would animate nothing and wait for ever.
std::optional<engine::Ref<UIBase>> DuelForSide(const std::string& record, bool isEnemy, bool bothSides) {
  // Reads the panel as it stands at load time. The bothSides flag is for records that animate the
  // two fighters, where an unbound opponent is as bad as an unbound striker.
  UIBase* panel = UIManager::Instance().GetUI(kGameArenaLayerUIPath);
  auto* overlay = dynamic_cast<DuelOverlay*>(panel);
  if (!overlay) {
    engine::Log::Error(record + ": no duel overlay; the record builds no step");
    return std::nullopt;
  }
  // Visits the named side first, then the other one. With isEnemy true and bothSides true it
  // checks enemy, then player; with bothSides false the second pass is skipped.
  for (bool side : {isEnemy, !isEnemy}) {
    if (side != isEnemy && !bothSides) continue;
    ArenaFighter* fighter = FighterOf(*overlay, side);
    // The speech box is required too, even for records that only move the fighter, so one check
    // serves the whole family.
    if (!fighter || !fighter->BoundUnit() || !BoxOf(*overlay, side)) {
      engine::Log::Error(record + ": no general is bound to the " + SideName(side) +
                         " side of the duel; the record builds no step");
      return std::nullopt;
    }
  }
  // Handed back as a reference because the steps run later and must test the panel again.
  return engine::Ref<UIBase>(panel);
}

// Ends the waiting step with the sequence, or at once when there is none to wait for.
void PlayThenFinish(const engine::SequencePtr& sequence, const ActionUnionPtr& step) {
  // Without a sequence no callback would ever come, so the step is marked done here and the script
  // goes on.
  if (!sequence) {
    engine::Log::Error(step->dspt + ": the duel panel gave no animation");
    step->isDone = true;
    return;
  }
  // Appended at the tail, so the step finishes only after everything the panel put into the
  // sequence has played.
  sequence->AppendCallback(FinishStepAction(step));
}

// A waiting step aimed at the side's fighter that plays what `play` builds on it and ends with it.
void AddFighterStep(DramaMessageControl& dmc, const std::string& dspt, const engine::Ref<UIBase>& panel, bool isEnemy,
                    std::function<engine::SequencePtr(ArenaFighter&)> play) {
  ActionUnionPtr au = NewDramaStep(dmc, dspt, true);
  // The target is set once, while the step is built, and stays unset if the fighter is not an
  // engine object. The action does not rely on it and finds the fighter itself.
  if (DuelOverlay* overlay = OverlayOf(panel))
    if (auto* object = dynamic_cast<engine::Object*>(FighterOf(*overlay, isEnemy))) au->target = object;
  // The step owns its action, so capturing the step strongly would make a cycle that never frees
  // either. A weak pointer also lets a late call see that the step is gone.
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, panel, isEnemy, play = std::move(play)] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DuelOverlay* overlay = OverlayOf(panel);
    ArenaFighter* fighter = overlay ? FighterOf(*overlay, isEnemy) : nullptr;
    // The overlay can close between load and run. Marking the step done keeps the script from
    // waiting on an animation that cannot start.
    if (!fighter) {
      engine::Log::Error(held->dspt + ": the duel overlay is gone");
      held->isDone = true;
      return;
    }
    // The animation is built only now, from the fighter's state at this moment, and its end
    // finishes the step.
    PlayThenFinish(play(*fighter), held);
  };
}

// A step that does its work on the side's speech box at once.
void AddSpeechBoxStep(DramaMessageControl& dmc, const std::string& dspt, const engine::Ref<UIBase>& panel, bool isEnemy,
                      std::function<void(ArenaSpeechBox&, const Unit&)> work) {
  // Does not wait, so there is no completion to give: the failure path below only logs and
  // returns.
  ActionUnionPtr au = NewDramaStep(dmc, dspt, false);
  au->action = [dspt, panel, isEnemy, work = std::move(work)] {
    DuelOverlay* overlay = OverlayOf(panel);
    ArenaSpeechBox* box = overlay ? BoxOf(*overlay, isEnemy) : nullptr;
    ArenaFighter* fighter = overlay ? FighterOf(*overlay, isEnemy) : nullptr;
    // Read when the step runs, not when it is built, because a start that ran in between may have
    // bound another general.
    Unit* unit = fighter ? fighter->BoundUnit() : nullptr;
    if (!box || !unit) {
      engine::Log::Error(dspt + ": the duel overlay is gone or its side unbound");
      return;
    }
    // Both references are valid only during this call; work must not keep them.
    work(*box, *unit);
  };
}

// Returns the first match in list order, so a value listed twice would show its earlier name.
std::string NameOr(int tag, const std::vector<std::pair<int, const char*>>& names) {
  for (const auto& [value, name] : names)
    if (value == tag) return name;
  return std::to_string(tag);
}

}  // namespace

std::string ArenaActionTagName(int tag) {
  // The list is kept by hand: a tag added to the enum but not here is logged as a bare number.
  return NameOr(tag, {{kArenaActionNormal, "kArenaActionNormal"},
                      {kArenaActionHandWeapon, "kArenaActionHandWeapon"},
                      {kArenaActionDefend, "kArenaActionDefend"},
                      {kArenaActionBeAttacked, "kArenaActionBeAttacked"},
                      {kArenaActionReadyAttack, "kArenaActionReadyAttack"},
                      {kArenaActionAttack, "kArenaActionAttack"},
                      {kArenaActionTwiceAttack, "kArenaActionTwiceAttack"},
                      {kArenaActionBreathe, "kArenaActionBreathe"},
                      {kArenaActionAswoon, "kArenaActionAswoon"},
                      {kArenaActionTurnBack, "kArenaActionTurnBack"},
                      {kArenaActionMoveForward, "kArenaActionMoveForward"},
                      {kArenaActionMoveForwardLittle, "kArenaActionMoveForwardLittle"},
                      {kArenaActionMoveBackLittle, "kArenaActionMoveBackLittle"},
                      {kArenaActionRetreating, "kArenaActionRetreating"}});
}

std::string ArenaAttack1ActionTagName(int tag) {
  return NameOr(tag, {{kArenaAttack1ActionHit, "kArenaAttack1ActionHit"},
                      {kArenaAttack1ActionBlock, "kArenaAttack1ActionBlock"},
                      {kArenaAttack1ActionBlockBacklash, "kArenaAttack1ActionBlockBacklash"},
                      {kArenaAttack1ActionBacklash, "kArenaAttack1ActionBacklash"},
                      {kArenaAttack1ActionTumble, "kArenaAttack1ActionTumble"}});
}

std::string ArenaAttack2ActionTagName(int tag) {
  return NameOr(tag, {{kArenaAttack2ActionHit, "kArenaAttack2ActionHit"},
                      {kArenaAttack2ActionMoveHit, "kArenaAttack2ActionMoveHit"},
                      {kArenaAttack2ActionChargeHit, "kArenaAttack2ActionChargeHit"}});
}

// True means the code belongs to this family, not that a step was built: a builder may refuse the
// record, log why and return, and the answer is still true. The "loadS" log line is written in
// that case as well.
bool LoadDuelInstruct(DramaMessageControl& dmc, const DramasData& d) {
  switch (d.instructType) {
    case kInstructTypeArenaStart:
      // The ids are passed enemy first, but the builder decides the sides by each unit's owner,
      // not by this order.
      AddArenaStartWithUnitID(dmc, d.unitIDEnemy, d.unitIDPlayer);
      Built("addArenaStartWithUnitID1");
      return true;
    case kInstructTypeArenaOver:
      AddArenaOver(dmc);
      Built("addArenaOver");
      return true;
    case kInstructTypeArenaDisplay:
      AddArenaDisplayUnitWith(dmc, d.isEnemy, Text(d.message), d.arenaActionTag);
      Built("addArenaDisplayUnitWith");
      return true;
    case kInstructTypeArenaDead:
      AddArenaDeadUnitWith(dmc, d.isEnemy);
      Built("addArenaDeadUnitWith");
      return true;
    case kInstructTypeArenaDialog:
      AddArenaDialogWith(dmc, d.isEnemy, Text(d.message));
      Built("addArenaDialogWith");
      return true;
    case kInstructTypeArenaAction:
      AddArenaActionWith(dmc, d.isEnemy, d.arenaActionTag);
      // Spells out side and tag, since the step itself is described only as "Arena Action".
      Built(std::string("addArenaActionWith isEnemy ") + FlagText(d.isEnemy) + " kArenaActionTag " +
            ArenaActionTagName(d.arenaActionTag));
      return true;
    case kInstructTypeArenaAttackAction1:
      AddArenaAttack1ActionWith(dmc, d.isEnemy, d.arenaAttack1ActionTag, d.isCrit);
      Built("addArenaAttack1ActionWith");
      return true;
    case kInstructTypeArenaAttackAction2:
      AddArenaAttack2ActionWith(dmc, d.isEnemy, d.arenaAttack2ActionTag, d.isBlock);
      Built("addArenaAttack2ActionWith");
      return true;
    // No log here: records of other families pass through this switch as a matter of course.
    default: return false;
  }
}

void AddArenaStartWithUnitID(DramaMessageControl& dmc, int unitIDEnemy, int unitIDPlayer) {
  // Used only to check the record while it loads; the action fetches the current map again.
  DramaBattleMap* map = DramaBattleMap::Current();
  if (!map) {
    engine::Log::Error("Arena Start needs a battle map; the record builds no step");
    return;
  }
  MapUnitId unit1 = map->UnitByID(unitIDEnemy, false);
  MapUnitId unit2 = map->UnitByID(unitIDPlayer, false);
  // Both units must be found before their owners can be compared.
  if (!unit1 || !unit2) {
    engine::Log::Error("unit1 or unit2 is null");
    return;
  }
  bool enemy1 = map->UnitOwner(unit1) == OwnerEnemy;
  bool enemy2 = map->UnitOwner(unit2) == OwnerEnemy;
  // Catches two units of one owner, such as two of OwnerEnemy. Two different owners that are both
  // not OwnerEnemy get past this test and are stopped by the next one.
  if (map->UnitOwner(unit1) == map->UnitOwner(unit2)) {
    engine::Log::Error("unit1 owner = unit2");
    return;
  }
  // A player's general against a friend would bind both to the player's fighter and leave the
  // enemy's unbound or holding an earlier duel's general.
  if (enemy1 == enemy2) {
    engine::Log::Error("unit1 and unit2 are not an enemy and a general of the player's side; no duel");
    return;
  }
  // Appended only after all the checks, so a refused record leaves the controller's steps as they
  // were.
  ActionUnionPtr au = NewDramaStep(dmc, "Arena Start", true);
  std::weak_ptr<ActionUnion> step = au;
  // Captures map ids, not Unit pointers; the units are looked up when the step runs.
  au->action = [step, unit1, enemy1, unit2, enemy2] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    // Opened here, not when the record loads: a record built ahead must not show the overlay early.
    auto* overlay = OpenDramaPanelAs<DuelOverlay>(kGameArenaLayerUIPath, {}, true);
    DramaBattleMap* current = DramaBattleMap::Current();
    // Covers everything the lines below dereference. On failure the step is finished at once so
    // that the script does not hang.
    if (!overlay || !current || !overlay->playerUnit || !overlay->enemyUnit) {
      engine::Log::Error("Arena Start: no duel overlay with two fighters, or no battle map");
      held->isDone = true;
      return;
    }
    // Each general goes to the fighter of its owner's side. If unitIDEnemy names a player's
    // general and unitIDPlayer an enemy, enemy1 is false and enemy2 true, so the first is still
    // bound to playerUnit and the second to enemyUnit.
    for (auto [unit, isEnemy] : {std::pair{unit1, enemy1}, std::pair{unit2, enemy2}})
      FighterOf(*overlay, isEnemy)->SetArenaUnitWith(current->MapUnit(unit));
    // Comes after the binding, so both fighters already have their generals when the card's
    // animation is built.
    PlayThenFinish(overlay->AnimOfDisplayArenaStartWithEnemyID(), held);
  };
}

void AddArenaOver(DramaMessageControl& dmc) {
  // Any panel at this path will do: closing needs neither the DuelOverlay type nor bound fighters.
  UIBase* panel = UIManager::Instance().GetUI(kGameArenaLayerUIPath);
  if (!panel) {
    engine::Log::Error("Arena Over: no duel overlay; the record builds no step");
    return;
  }
  ActionUnionPtr au = NewDramaStep(dmc, "Arena Over", false);
  engine::Ref<UIBase> overlay(panel);
  // Tests the panel again, as it may have gone since the record loaded; then there is nothing left
  // to close.
  au->action = [overlay] {
    if (UIBase* open = overlay.Get()) open->Close();
  };
}

void AddArenaDisplayUnitWith(DramaMessageControl& dmc, bool isEnemy, const std::string& msg, int arenaActionTag) {
  // Only the named side has to be bound; the other fighter takes no part in this record.
  auto panel = DuelForSide("Arena DisplayUnit", isEnemy, false);
  if (!panel) return;
  // The speech step comes first and does not wait, while the fighter's step after it holds the
  // script until its animation ends.
  AddSpeechBoxStep(dmc, "Arena DisplayUnit-Dialog", *panel, isEnemy,
                   [msg, isEnemy](ArenaSpeechBox& box, const Unit& unit) {
                     // A unit without info shows no line, but the fighter's step still plays.
                     if (unit.info) box.DialogAnimWithHero(unit.info->hero, msg, isEnemy);
                   });
  AddFighterStep(dmc, "Arena DisplayUnit-UnitDisplay", *panel, isEnemy,
                 [isEnemy, arenaActionTag](ArenaFighter& f) { return f.AnimOfDisplayWith(isEnemy, arenaActionTag); });
}

void AddArenaDeadUnitWith(DramaMessageControl& dmc, bool isEnemy) {
  auto panel = DuelForSide("Arena DeadUnit", isEnemy, false);
  if (!panel) return;
  // Same pairing as the display record: the face changes without waiting, and the fighter's fall
  // is what the script waits for.
  AddSpeechBoxStep(dmc, "Arena DeadUnit-FaceDead", *panel, isEnemy,
                   [](ArenaSpeechBox& box, const Unit&) { box.FaceDeadAnim(); });
  AddFighterStep(dmc, "Arena DeadUnit-UnitDead", *panel, isEnemy, [](ArenaFighter& f) { return f.AnimOfDead(); });
}

void AddArenaDialogWith(DramaMessageControl& dmc, bool isEnemy, const std::string& msg) {
  auto panel = DuelForSide("Arena Dialog", isEnemy, false);
  if (!panel) return;
  // Built by hand because neither helper fits: AddFighterStep waits on a fighter's animation, and
  // AddSpeechBoxStep does not wait at all.
  ActionUnionPtr au = NewDramaStep(dmc, "Arena Dialog", true);
  std::weak_ptr<ActionUnion> step = au;
  // The timer is created on the controller, so the action keeps a reference to it.
  engine::Ref<DramaMessageControl> owner(&dmc);
  au->action = [step, owner, panel = *panel, isEnemy, msg] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DuelOverlay* overlay = OverlayOf(panel);
    if (ArenaSpeechBox* box = overlay ? BoxOf(*overlay, isEnemy) : nullptr) box->SetTalk(msg);
    // Every line holds the script for a second, shown or not.
    engine::TweenTimer(owner.Get(), 1.0f)->OnComplete(FinishStepAction(held));
  };
}

void AddArenaActionWith(DramaMessageControl& dmc, bool isEnemy, int arenaActionTag) {
  auto panel = DuelForSide("Arena Action", isEnemy, false);
  if (!panel) return;
  AddFighterStep(dmc, "Arena Action", *panel, isEnemy,
                 [arenaActionTag](ArenaFighter& f) { return f.AnimOfActionWithTag(arenaActionTag); });
}

void AddArenaAttack1ActionWith(DramaMessageControl& dmc, bool isEnemy, int arenaAttack1ActionTag, bool isCrit) {
  // Both sides are required, because the blow animates the striker and the struck fighter in two
  // steps.
  auto panel = DuelForSide("Arena Attack Action", isEnemy, true);
  if (!panel) return;
  std::string what = ArenaAttack1ActionTagName(arenaAttack1ActionTag) + " isCrit " + FlagText(isCrit);
  int tag = arenaAttack1ActionTag;
  // The second argument tells the fighter its part: true for the striker, false for the struck.
  // With isEnemy true, the enemy's fighter is called with true here and the player's with false in
  // the next step.
  AddFighterStep(dmc, "Arena Attack Action-Attack " + what, *panel, isEnemy,
                 [tag, isCrit](ArenaFighter& f) { return f.AnimOfAttackAction1WithTag(tag, true, isCrit); });
  AddFighterStep(dmc, "Arena Attack Action-Defend " + what, *panel, !isEnemy,
                 [tag, isCrit](ArenaFighter& f) { return f.AnimOfAttackAction1WithTag(tag, false, isCrit); });
}

void AddArenaAttack2ActionWith(DramaMessageControl& dmc, bool isEnemy, int arenaAttack2ActionTag, bool isBlock) {
  auto panel = DuelForSide("Arena Attack2 Action", isEnemy, true);
  if (!panel) return;
  int tag = arenaAttack2ActionTag;
  // Both fighters charge at once: the marker starts the two steps below in one update.
  if (tag == kArenaAttack2ActionChargeHit) dmc.AddSynchronizationActionWithNums(2);
  std::string what = ArenaAttack2ActionTagName(tag) + " isBlock " + FlagText(isBlock);
  // The charge and the other tags build the same two steps; only the marker differs.
  AddFighterStep(dmc, "Arena Attack2 Action-Attack " + what, *panel, isEnemy,
                 [tag, isBlock](ArenaFighter& f) { return f.AnimOfAttackAction2WithTag(tag, true, isBlock); });
  AddFighterStep(dmc, "Arena Attack2 Action-Defend " + what, *panel, !isEnemy,
                 [tag, isBlock](ArenaFighter& f) { return f.AnimOfAttackAction2WithTag(tag, false, isBlock); });
}
