// Battle-script staging instructions: weather, turn limit, gestures, map objects, highlights, camera and effects.
#include "drama/instructions/BattleStagingInstructions.h"

#include <memory>
#include <optional>
#include <string>

#include "drama/instructions/BattleUnitInstructions.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/rules/ValueRules.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "foundation/kit/AudioEngine.h"

namespace {

// Builds the battle script's staging steps: weather, turn limit, turns and gestures, map objects,
// highlights, camera, magic and moves. LoadBattleStagingInstruct accepts a record by its code,
// checks for a battle map and calls one builder, which queues a step for the drama to run later.
// Steps built with true end themselves through isDone or FinishStepAction, mostly as the last
// callback of a tween sequence; those built with false do neither. Units are resolved while
// building, but the actions fetch the current map again, because it may be gone when they run.
constexpr float kGestureDelay = 0.7f;
const engine::Color kHighlightRed{1, 0, 0, 1};

// Serves the step's label only; an unlisted number is still passed on to the map.
const char* WeatherName(int weather) {
  switch (weather) {
    case -1: return "WeatherTypeNone";
    case 0: return "WeatherTypeSun";
    case 1: return "WeatherTypeCloud";
    case 2: return "WeatherTypeRain";
    case 3: return "WeatherTypeRainstorm";
    case 4: return "WeatherTypeSnow";
    default: return "WeatherTypeUnknown";
  }
}

std::string ActionTagName(int tag) {
  // Indexed by tag, so the order matters; null marks a tag without a name.
  static const char* const names[] = {nullptr,
                                      "SDramaActionTagNormal",
                                      "SDramaActionTagHandWeapon",
                                      nullptr,
                                      "SDramaActionTagDefend",
                                      "SDramaActionTagBeAttacked",
                                      "SDramaActionTagWeakness",
                                      "SDramaActionTagReadyAttack",
                                      "SDramaActionTagAttack",
                                      "SDramaActionTagTwiceAttack",
                                      "SDramaActionTagRoundSlow",
                                      "SDramaActionTagBreathe",
                                      "SDramaActionTagAswoon",
                                      "SDramaActionTagRoundQuick",
                                      "SDramaActionTagRoundMiddle"};
  // Tag 8 gives "SDramaActionTagAttack"; 3 falls on a null entry and 15 is past the end, so they
  // give "3" and "15".
  if (tag >= 0 && tag < static_cast<int>(std::size(names)) && names[tag]) return names[tag];
  return std::to_string(tag);
}

// A waiting step's hold on itself and on the controller that owns its tweens; both read as gone
// once the drama is.
struct StepContext {
  engine::Ref<DramaMessageControl> dmc;
  std::weak_ptr<ActionUnion> step;

  // The controller is tested first, so a non-null result means both it and the step still exist,
  // and the sequence can be tied to the controller.
  ActionUnionPtr Held() const { return dmc ? step.lock() : nullptr; }
};

StepContext ContextOf(DramaMessageControl& dmc, const ActionUnionPtr& au) { return {engine::Ref(&dmc), au}; }

// The highlights' blinking: the marks' object shown at 0.5 and 1.5 s, hidden at 1.0 and 2.0 s, and at
// 2.5 s shown again with every mark removed and the step finished.
void AppendBlinkAndEnd(engine::Sequence& sequence, const ActionUnionPtr& au) {
  for (float at : {0.5f, 1.5f})
    sequence.InsertCallback(at, [] {
      if (DramaBattleMap* map = DramaBattleMap::Current()) map->SetMarksShown(true);
    });
  for (float at : {1.0f, 2.0f})
    sequence.InsertCallback(at, [] {
      if (DramaBattleMap* map = DramaBattleMap::Current()) map->SetMarksShown(false);
    });
  std::function<void()> finish = FinishStepAction(au);
  // The marks' object is shown again before the marks go, since a hidden object would also hide
  // the next highlight's marks. Finishing stands outside the map test, so the step ends even when
  // the map has gone.
  sequence.InsertCallback(2.5f, [finish] {
    if (DramaBattleMap* map = DramaBattleMap::Current()) {
      map->SetMarksShown(true);
      map->UnPaintTiles();
    }
    finish();
  });
}

}  // namespace

void AddSetWeatherWithType(DramaMessageControl& dmc, int weatherType) {
  ActionUnionPtr au = NewDramaStep(dmc, std::string("AddSetWeatherWithType ") + WeatherName(weatherType), false);
  au->action = [weatherType] {
    if (DramaBattleMap* map = DramaBattleMap::Current()) map->SetWeather(weatherType);
  };
}

void AddSetMaxTurnsWithValue(DramaMessageControl& dmc, int value, int symbol) {
  ActionUnionPtr au = NewDramaStep(dmc, "AddSetMaxTurnsWithValue", false);
  au->action = [value, symbol] {
    DramaBattleMap* map = DramaBattleMap::Current();
    // The limit is read when the step runs, so several such records in a row each work on the
    // result of the one before.
    if (!map) return;
    // A division by 0 leaves the limit as it was (logged by the value rule).
    map->SetMaxTurns(ValueComputerToInt(map->MaxTurns(), static_cast<kLogicalSymbolType>(symbol), value));
  };
}

void AddBattleSwerveFromUnitID(DramaMessageControl& dmc, int u1ID, int u2ID, int dir, bool isPredelay,
                               bool isLastdelay) {
  DramaBattleMap* map = DramaBattleMap::Current();
  // 0 stands for no unit. A hero not displayed while the record loads gets no step at all, so the
  // script goes straight on.
  MapUnitId first = map ? map->UnitDisplayedByID(u1ID) : 0;
  if (!first) {
    engine::Log::Warning("BattleSwerve: hero " + std::to_string(u1ID) + " is not on the map");
    return;
  }
  // When the second hero is displayed, the direction from the first to the second replaces the
  // record's; otherwise the record's direction stands. Both tiles are read now, while building,
  // not when the step runs.
  if (MapUnitId second = map->UnitDisplayedByID(u2ID))
    dir = map->DirectionTagFrom(first, map->UnitTile(first), map->UnitTile(second));
  ActionUnionPtr au = NewDramaStep(dmc, "Battle Swerve", true);
  au->target = map->UnitAnimator(first);
  StepContext context = ContextOf(dmc, au);
  au->action = [context, first, dir, isPredelay, isLastdelay] {
    ActionUnionPtr held = context.Held();
    if (!held) return;
    // Made inside the action because a sequence starts by itself at the next tween update; made
    // while building, it would play before its turn. With both delays the hero turns at 0.7 s and
    // the step ends at 1.4 s.
    engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
    if (isPredelay) sequence->AppendInterval(kGestureDelay);
    sequence->AppendCallback([first, dir] {
      AudioEngine::GetInstance().PlayEffect("Se8");
      if (DramaBattleMap* current = DramaBattleMap::Current()) current->SwerveTo(first, dir);
    });
    if (isLastdelay) sequence->AppendInterval(kGestureDelay);
    sequence->AppendCallback(FinishStepAction(held));
  };
}

void AddBattleAction(DramaMessageControl& dmc, int actionTag, int unitID, bool isPredelay, bool isLastdelay) {
  DramaBattleMap* map = DramaBattleMap::Current();
  MapUnitId unit = map ? map->UnitDisplayedByID(unitID) : 0;
  if (!unit) {
    engine::Log::Warning("BattleAction: hero " + std::to_string(unitID) + " is not on the map");
    return;
  }
  // Prepared now, from the unit's facing as it is now; held until the step starts.
  engine::SequencePtr sequence = engine::NewSequence(&dmc);
  // Without the pause the sequence would start at the next tween update, ahead of the steps queued
  // before it.
  sequence->Pause();
  if (isPredelay) sequence->AppendInterval(kGestureDelay);
  // No gesture for the tag leaves just the requested delays, and the step still ends.
  if (engine::SequencePtr gesture = map->AnimOfActionWithTag(unit, actionTag)) sequence->Append(gesture);
  if (isLastdelay) sequence->AppendInterval(kGestureDelay);
  ActionUnionPtr au =
      NewDramaStep(dmc, "Battle Action " + std::to_string(unitID) + "   " + ActionTagName(actionTag), true);
  au->target = map->UnitAnimator(unit);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, sequence] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    // Appended before Play and after the gesture and delays, so it comes last.
    sequence->AppendCallback(FinishStepAction(held));
    sequence->Play();
    // A drama torn down before this step leaves the sequence dead: nothing would finish the step.
    if (!sequence->IsActive()) held->isDone = true;
  };
}

void AddObjectWithType(DramaMessageControl& dmc, int objectType, int tileType, ConditionTile coord, int gateIndex,
                       bool isPlaySound) {
  ActionUnionPtr au = NewDramaStep(dmc, "Add Object", true);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, objectType, tileType, coord, gateIndex, isPlaySound] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DramaBattleMap* map = DramaBattleMap::Current();
    engine::SequencePtr sequence =
        map ? map->AnimOfAddObjectWithType(objectType, tileType, coord, gateIndex, isPlaySound) : nullptr;
    // Covers both a missing map and a map that returns no animation; with no sequence to carry the
    // finish, the step is ended here.
    if (!sequence) {
      held->isDone = true;
      return;
    }
    // The map's sequence has not run yet, so the finish can still be added behind its animation.
    sequence->AppendCallback(FinishStepAction(held));
  };
}

void AddHighlightZone(DramaMessageControl& dmc, int x, int y, int x2, int y2) {
  ActionUnionPtr au = NewDramaStep(dmc,
                                   "AddHighlightZone x " + std::to_string(x) + " y " + std::to_string(y) + " x2 " +
                                       std::to_string(x2) + " y2 " + std::to_string(y2),
                                   true);
  StepContext context = ContextOf(dmc, au);
  au->action = [context, x, y, x2, y2] {
    ActionUnionPtr held = context.Held();
    if (!held) return;
    engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
    sequence->InsertCallback(0, [x, y, x2, y2] {
      DramaBattleMap* map = DramaBattleMap::Current();
      if (!map) return;
      map->CenterAt({x, y}, true);
      // Both corners are included: x 2 to 4 and y 5 to 6 mark 3 × 2 = 6 tiles. If x2 is below x or
      // y2 below y no tile is marked, yet the step still takes its 2.5 s.
      for (int i = x; i <= x2; ++i)
        for (int j = y; j <= y2; ++j) {
          map->PaintTileCoord({i, j}, kHighlightRed);
          // Painting is for the blink only. The task target is not removed at its end; it stays
          // until something such as the conditions step calls ClearTaskTargets.
          map->AddTaskTargetCoord({i, j});
        }
    });
    AppendBlinkAndEnd(*sequence, held);
  };
}

void AddHighlightUnitID(DramaMessageControl& dmc, int unitID) {
  DramaBattleMap* map = DramaBattleMap::Current();
  MapUnitId unit = map ? map->UnitByID(unitID, false) : 0;
  if (!unit) {
    engine::Log::Warning("HighlightUnit: hero " + std::to_string(unitID) + " has no unit on the map");
    return;
  }
  ActionUnionPtr au = NewDramaStep(dmc, "AddHighlightUnitID " + std::to_string(unitID), true);
  StepContext context = ContextOf(dmc, au);
  au->action = [context, unit, unitID] {
    ActionUnionPtr held = context.Held();
    if (!held) return;
    engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
    sequence->InsertCallback(0, [unit, unitID] {
      DramaBattleMap* current = DramaBattleMap::Current();
      if (!current) return;
      // The target is recorded by hero number, whereas the tile lookup needs the map's own unit
      // id.
      current->AddTaskTargetUnit(unitID);
      // Read when the step runs, so the highlight lands where earlier moves have left the unit.
      ConditionTile tile = current->UnitTile(unit);
      current->CenterAt(tile, true);
      current->PaintTileCoord(tile, kHighlightRed);
      // Starts hidden, so the mark first appears at 0.5 s; the zone highlight has no such call.
      current->SetMarksShown(false);
    });
    AppendBlinkAndEnd(*sequence, held);
  };
}

void AddBattleChangeVisionTo(DramaMessageControl& dmc, ConditionTile coord) {
  ActionUnionPtr au = NewDramaStep(dmc, "Change Vision", false);
  au->action = [coord] {
    // The step does not wait for the camera; it is the plain form of the centring that the
    // highlight and magic steps do within their sequences.
    if (DramaBattleMap* map = DramaBattleMap::Current()) map->CenterAt(coord, true);
  };
}

void AddBattlePlayMagicWith(DramaMessageControl& dmc, int magicNum, ConditionTile coord) {
  ActionUnionPtr au = NewDramaStep(dmc, "Play Magic Animation " + std::to_string(magicNum), true);
  StepContext context = ContextOf(dmc, au);
  au->action = [context, magicNum, coord] {
    ActionUnionPtr held = context.Held();
    if (!held) return;
    engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
    // First in the sequence, so the view is centred before the effect plays.
    sequence->AppendCallback([coord] {
      if (DramaBattleMap* map = DramaBattleMap::Current()) map->CenterAt(coord, true);
    });
    // Numbers from 100 up are the HUD's strategy-call animations.
    if (DramaBattleMap* map = DramaBattleMap::Current()) {
      // 99 is still a map magic played at coord; 100 becomes effect 0 and 105 effect 5, which take
      // no tile.
      engine::SequencePtr effect =
          magicNum <= 99 ? map->AnimOfAddMagic(magicNum, coord) : map->AnimOfAddMagicEffectWith(magicNum - 100);
      if (effect) sequence->Append(effect);
    }
    // Appended whether or not there was an effect, so with no map or no animation the step ends
    // right after the centring callback.
    sequence->AppendCallback(FinishStepAction(held));
  };
}

void AddBattleMoveWith(DramaMessageControl& dmc, ConditionTile coord, int dirTag, int unitID) {
  DramaBattleMap* map = DramaBattleMap::Current();
  MapUnitId unit = map ? map->UnitDisplayedByID(unitID) : 0;
  if (!unit) {
    engine::Log::Warning("BattleMove: hero " + std::to_string(unitID) + " is not on the map");
    return;
  }
  ActionUnionPtr au = NewDramaStep(dmc, "Battle Move", true);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, unit, coord, dirTag] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    DramaBattleMap* current = DramaBattleMap::Current();
    if (!current) {
      held->isDone = true;
      return;
    }
    // The map receives the finish as a callback instead of returning a sequence, so the step lasts
    // until the map calls it.
    current->AnimOfMoveWithCoord(unit, coord, dirTag, FinishStepAction(held));
  };
}

namespace {

// Logged after the builder returns, so the line also appears when the builder found no unit and
// added no step.
void Built(const char* builder) { engine::Log::Warning(std::string("loadS ") + builder); }

// Must list the same codes as the switch in LoadBattleStagingInstruct. A code added only there is
// turned away before reaching it; one added only here is claimed but builds nothing.
bool IsStagingCode(int code) {
  switch (code) {
    case kInstructTypeSetWeather:
    case kInstructTypeSetMaxTurns:
    case kInstructTypeBattleSwerve:
    case kInstructTypeBattleAction:
    case kInstructTypeBattleAddObject:
    case kInstructTypeBattleHighLightZone:
    case kInstructTypeBattleHighLightUnit:
    case kInstructTypeBattleChangeVision:
    case kInstructTypeBattlePlayMagic:
    case kInstructTypeBattleMove: return true;
    default: return false;
  }
}

}  // namespace

bool LoadBattleStagingInstruct(DramaMessageControl& dmc, const DramasData& d) {
  // Tested before the map, so a record of another family is passed over without a false error
  // about a missing map.
  if (!IsStagingCode(d.instructType)) return false;
  if (!DramaBattleMap::Current()) {
    engine::Log::Error("battle instruction " + std::to_string(d.instructType) + " in " + dmc.gameObject()->name() +
                       " has no battle map; it builds nothing");
    // The code belongs to this family, so the record counts as handled although no step was built.
    return true;
  }
  // Filled for every record, but only the object, vision, magic and move cases use it.
  ConditionTile coord{d.coordX, d.coordY};
  switch (d.instructType) {
    case kInstructTypeSetWeather:
      AddSetWeatherWithType(dmc, d.weather);
      Built("addSetWeatherWithType");
      break;
    case kInstructTypeSetMaxTurns:
      AddSetMaxTurnsWithValue(dmc, d.maxTurns, d.symbolType);
      Built("addSetMaxTurnsWithValue");
      break;
    case kInstructTypeBattleSwerve:
      AddBattleSwerveFromUnitID(dmc, d.unitID1, d.unitID2, d.direction, d.isPredelay, d.isLastdelay);
      Built("addBattleSwerveFromUnitID");
      break;
    case kInstructTypeBattleAction:
      AddBattleAction(dmc, d.sActionType, d.unitID, d.isPredelay, d.isLastdelay);
      Built("addBattleAction");
      break;
    case kInstructTypeBattleAddObject:
      AddObjectWithType(dmc, d.objectType, d.tileType, coord, d.gateIndex, d.isPlaySound);
      Built("addObjectWithType");
      break;
    case kInstructTypeBattleHighLightZone:
      AddHighlightZone(dmc, d.originX, d.originY, d.dstX, d.dstY);
      Built("addHighlightZone");
      break;
    case kInstructTypeBattleHighLightUnit:
      AddHighlightUnitID(dmc, d.unitID);
      Built("addHighlightUnitID");
      break;
    case kInstructTypeBattleChangeVision:
      AddBattleChangeVisionTo(dmc, coord);
      Built("addBattleChangeVisionTo");
      break;
    case kInstructTypeBattlePlayMagic:
      AddBattlePlayMagicWith(dmc, d.magicNum, coord);
      Built("addBattlePlayMagicWith");
      break;
    case kInstructTypeBattleMove: {
      // The hero comes from SortieNumber, not straight from d.unitID as in the gesture and unit
      // highlight cases, so it may have no value.
      std::optional<int> hero = SortieNumber(d);
      if (!hero) break;  // a position past the sortie adds nothing
      AddBattleMoveWith(dmc, coord, d.direction, *hero);
      Built("addBattleMoveWith");
      break;
    }
    default: break;
  }
  return true;
}
