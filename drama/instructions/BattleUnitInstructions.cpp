// Battle-script unit instructions: armies, sortie, showing, hiding, moving, reviving and changing units.
#include "drama/instructions/BattleUnitInstructions.h"

#include <memory>
#include <string>

#include "battle/BattleEnums.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UITools.h"

// Turns one battle-script record into steps queued on the drama controller or, for the sortie
// placement, into immediate changes on the map. LoadBattleUnitInstruct picks a builder by code,
// and the selector helpers resolve sortie positions, hero numbers, group codes and rectangles to
// map units. A builder queues its step first and then assigns the action, which fetches the
// current map again because it runs later. A step created as waiting has to get isDone set on each
// path that still holds it, or the script would stay on it. Roster data comes from DataCache,
// while tiles, display and animations come from DramaBattleMap.
std::optional<int> SortieHero(const std::vector<int>& sortieHeroes, int bfIndex) {
  if (bfIndex < 0 || bfIndex >= static_cast<int>(sortieHeroes.size())) return std::nullopt;
  return sortieHeroes[static_cast<size_t>(bfIndex)];
}

// An empty slot becomes -1 instead of being skipped, so list indexes stay equal to sortie
// positions: slots {hero 3, null, hero 9} give {3, -1, 9}, and position 2 is still hero 9.
std::vector<int> SortieHeroes() {
  std::vector<int> heroes;
  for (const auto& info : DataCache::GetInstance().battlePlayerUnits) heroes.push_back(info ? info->hero.num : -1);
  return heroes;
}

// Only -1 selects `unitID`; another negative index, such as -2, goes through the range check and
// gives none.
std::optional<int> SortieNumber(const DramasData& record) {
  if (record.BFIndex == -1) return record.unitID;
  return SortieHero(SortieHeroes(), record.BFIndex);
}

// The state, exit and hide builders make one step per returned unit, in this order, so an empty
// result queues nothing. `owner` filters only the rectangle; types 0 and 1 ignore it.
std::vector<MapUnitId> UnitArrayWithDataType(const DramaBattleMap& map, int dataType, const engine::Json& dataDic,
                                             int owner) {
  std::vector<MapUnitId> units;
  // The type is tested before the object, so an unknown type returns silently while a known type
  // without data is logged.
  if (dataType < 0 || dataType > 2) return units;
  if (!dataDic.is_object()) {
    engine::Log::Error("a unit selector of data type " + std::to_string(dataType) +
                       " has no \"Data\"; it selects nothing");
    return units;
  }
  if (dataType == 0) {
    int bfIndex = engine::ReadInt(dataDic, "BFIndex");
    std::optional<int> hero = SortieHero(SortieHeroes(), bfIndex);
    if (!hero) {
      engine::Log::Error("sortie position " + std::to_string(bfIndex) + " is outside the sortie; it selects nothing");
      return units;
    }
    // Unit id 0 means no unit, so a general who is in the sortie but has no unit on the map gives
    // an empty list.
    if (MapUnitId unit = map.UnitByID(*hero, false)) units.push_back(unit);
    return units;
  }
  if (dataType == 1) {
    if (MapUnitId unit = map.UnitByID(engine::ReadInt(dataDic, "UnitID"), false)) units.push_back(unit);
    return units;
  }
  int originX = engine::ReadInt(dataDic, "OriginX"), originY = engine::ReadInt(dataDic, "OriginY");
  int dstX = engine::ReadInt(dataDic, "DstX"), dstY = engine::ReadInt(dataDic, "DstY");
  // Both ends are included: origin (2,5) and destination (3,6) visit (2,5), (2,6), (3,5), (3,6). A
  // destination below its origin on either axis visits nothing.
  for (int x = originX; x <= dstX; ++x)
    for (int y = originY; y <= dstY; ++y)
      if (MapUnitId unit = map.UnitByCoord({x, y}); unit && map.IsUnitWithOwnerType(unit, owner)) units.push_back(unit);
  return units;
}

// A group code returns a list even when nobody matches, while a single unit that can't be found
// returns nullopt, so callers must test the optional before looping.
std::optional<std::vector<MapUnitId>> GetUnitsByUnitID(const DramaBattleMap& map, int unitID) {
  // One filtering pass, so the units keep the order in which AllDisplayUnits lists them.
  auto ofOwnerType = [&map](int ownerType) {
    std::vector<MapUnitId> units;
    for (MapUnitId unit : map.AllDisplayUnits())
      if (map.IsUnitWithOwnerType(unit, ownerType)) units.push_back(unit);
    return units;
  };
  switch (unitID) {
    case kTestUnitIDTypeAny: return map.AllDisplayUnits();
    case kTestUnitIDTypeFriendSelf: return ofOwnerType(OwnerTypePAndF);
    case kTestUnitIDTypeEnemy: return ofOwnerType(OwnerTypeEAndH);
    case kTestUnitIDTypeNone: return std::nullopt;
    case kTestUnitIDTypeUnitATK: {
      MapUnitId acting = map.UnitATK();
      if (!acting) return std::nullopt;
      return std::vector<MapUnitId>{acting};
    }
    default: {
      MapUnitId unit = map.UnitByID(unitID, false);
      if (!unit) return std::nullopt;
      return std::vector<MapUnitId>{unit};
    }
  }
}

namespace {

// Can return null for an unknown hero number, so callers test the result before using it.
std::shared_ptr<InfoComponent> Record(int heroNum) { return DataCache::GetInstance().UnitInfoWithNum(heroNum); }

// Falls back to the number as text, so a step description can be built for a hero without a
// record.
std::string HeroName(int heroNum) {
  auto info = Record(heroNum);
  return info ? UITools::GetText(info->hero.name) : std::to_string(heroNum);
}

// What a waiting step's action needs: the step (weakly, so a late call after the drama is gone does
// nothing) and its controller, which owns the step's tweens.
struct StepContext {
  engine::Ref<DramaMessageControl> dmc;
  std::weak_ptr<ActionUnion> step;

  // Null when either the controller or the step is gone. Actions test this before dereferencing
  // `dmc`, and the strong pointer it returns keeps the step alive while they run. Capturing a
  // strong pointer in the action instead would make the step own itself.
  ActionUnionPtr Held() const { return dmc ? step.lock() : nullptr; }
};

StepContext ContextOf(DramaMessageControl& dmc, const ActionUnionPtr& au) { return {engine::Ref(&dmc), au}; }

// Finishes the step after the unit's 0.5 s pause, as the reveals do.
void FinishAfterHalfSecond(DramaMessageControl& dmc, const ActionUnionPtr& au) {
  // The callback holds the step strongly until the timer fires, and the timer is tied to the
  // controller.
  engine::TweenTimer(&dmc, 0.5f)->OnComplete(FinishStepAction(au));
}

}  // namespace

// Edits the roster record alone, so it works without a battle map. The step doesn't wait: its
// isDone is already true when it is queued.
void AddSetHeadWithUnit(DramaMessageControl& dmc, int unitID, int num) {
  ActionUnionPtr au = NewDramaStep(dmc, "AddSetHeadWithUnit", false);
  au->action = [unitID, num] {
    if (auto info = Record(unitID))
      info->hero.numHead = num;
    else
      engine::Log::Error("ChangeHead: no roster record for hero " + std::to_string(unitID));
  };
}

void AddChangeAIWithIsZone(DramaMessageControl& dmc, bool isZone, const UnitDicData& unitDic, int type,
                           const TargetDicData& targetDic) {
  ActionUnionPtr au = NewDramaStep(dmc, "AddChangeAIWithIsZone", false);
  // The dictionaries are captured by value because the action can run after the record they came
  // from has gone.
  au->action = [isZone, unitDic, type, targetDic] {
    DramaBattleMap* map = DramaBattleMap::Current();
    if (!map) return;
    // Both the single-unit and the zone path go through this filter, which drops id 0 and units
    // without an AI.
    auto change = [&](MapUnitId unit) {
      if (unit && map->UnitHasAI(unit)) map->ChangeAIToType(unit, type, targetDic);
    };
    if (!isZone) {
      change(map->UnitByID(unitDic.unitID, false));
      return;
    }
    // The zone is read when the action runs, so it catches the units standing there at that
    // moment. Both corners are included, and `owner` limits whose units change.
    for (int x = unitDic.originX; x <= unitDic.dstX; ++x)
      for (int y = unitDic.originY; y <= unitDic.dstY; ++y)
        if (MapUnitId unit = map->UnitByCoord({x, y}); unit && map->IsUnitWithOwnerType(unit, unitDic.owner))
          change(unit);
  };
}

// Numbers up to 512 are heroes and are changed in the roster; higher ones are group codes resolved
// on the map. NeedsMap splits at the same 512, so the two tests have to change together.
void AddSetAbilityWithID(DramaMessageControl& dmc, int unitID, int attribute, int symbol, int value) {
  ActionUnionPtr au = NewDramaStep(dmc, "", false);
  au->action = [unitID, attribute, symbol, value] {
    if (unitID <= 512) {
      // Stops at the first record with this number. An unknown hero changes nothing and logs
      // nothing.
      for (const auto& info : DataCache::GetInstance().unitInfos)
        if (info && info->hero.num == unitID) {
          info->SetAttribute(attribute, symbol, value);
          return;
        }
      return;
    }
    DramaBattleMap* map = DramaBattleMap::Current();
    // The group is resolved when the step runs, so units that joined or left since the script
    // loaded are taken into account.
    std::optional<std::vector<MapUnitId>> units = map ? GetUnitsByUnitID(*map, unitID) : std::nullopt;
    if (!units) return;
    for (MapUnitId unit : *units)
      if (auto info = Record(HeroOfMapUnit(unit))) info->SetAttribute(attribute, symbol, value);
  };
}

// Created as waiting although it finishes within its own action: isDone turns true only once the
// units have been loaded.
void AddLoadAIUnitsWithUnitsDic(DramaMessageControl& dmc, const std::vector<UnitData>& unitDatas, int owner) {
  ActionUnionPtr au = NewDramaStep(dmc, std::string("添加 ") + OwnerName(owner), true);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, unitDatas, owner] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    if (DramaBattleMap* map = DramaBattleMap::Current()) map->LoadAIUnitsWithUnitsDic(unitDatas, owner);
    // Set even without a map, so that a vanished battle can't hold up the script.
    held->isDone = true;
  };
}

void SetPlayerUnitsWithUnitsDic(DramaMessageControl& dmc, const std::vector<DataDicData>& unitdics) {
  (void)dmc;
  DramaBattleMap* map = DramaBattleMap::Current();
  if (!map) return;
  std::vector<int> sortie = SortieHeroes();
  for (const DataDicData& entry : unitdics) {
    // A position outside the sortie ends the whole placement, unlike a missing unit below, which
    // skips one entry. With three generals, entries for positions 0, 3, 1 place only the first.
    std::optional<int> hero = SortieHero(sortie, entry.bfIndex);
    if (!hero) {
      engine::Log::Warning("SetPlayerBattle: sortie position " + std::to_string(entry.bfIndex) +
                           " is past the sortie; the placement ends here");
      return;
    }
    MapUnitId unit = map->UnitByID(*hero, false);
    if (!unit) {
      engine::Log::Error("SetPlayerBattle: hero " + std::to_string(*hero) + " has no unit on the map");
      continue;
    }
    // The current state is compared first, so a unit is shown or hidden only when that changes
    // something.
    if (!entry.isHidden && map->UnitIsHidden(unit))
      map->DisplayHidddenUnit(unit);
    else if (entry.isHidden && !map->UnitIsHidden(unit))
      map->HideHiddenUnit(unit);
    // Hidden units get their tile and facing too; AddDisplayUnitWithID later starts its search for
    // a free tile from this one.
    map->SetUnitTile(unit, {entry.coordX, entry.coordY});
    map->SetUnitFacing(unit, entry.direction);
  }
}

// The unit is looked up while the record loads; if the hero has none, an error is logged and no
// step is queued.
void AddDisplayUnitWithID(DramaMessageControl& dmc, int unitID) {
  DramaBattleMap* map = DramaBattleMap::Current();
  MapUnitId unit = map ? map->UnitByID(unitID, false) : 0;
  if (!unit) {
    engine::Log::Error("BattleDisplayUnit: hero " + std::to_string(unitID) + " has no unit on the map");
    return;
  }
  ActionUnionPtr au = NewDramaStep(dmc, "隐藏武将显示", true);
  StepContext context = ContextOf(dmc, au);
  au->action = [context, unit] {
    ActionUnionPtr held = context.Held();
    if (!held) return;
    DramaBattleMap* current = DramaBattleMap::Current();
    if (!current) {
      held->isDone = true;
      return;
    }
    ConditionTile tile = current->UnitTile(unit);
    if (current->UnitIsHidden(unit)) {
      // The unit's stored tile may have been taken while it was hidden, so a free one is asked
      // for. A negative coordinate means none was found; the unit then stays hidden, but the
      // camera still moves and the step still ends.
      ConditionTile free = current->GetFreeCoordFor(unit, tile);
      if (free.x < 0 || free.y < 0) {
        engine::Log::Error("BattleDisplayUnit: no free tile near " + std::to_string(tile.x) + "," +
                           std::to_string(tile.y) + "; hero " + std::to_string(HeroOfMapUnit(unit)) + " stays hidden");
        current->CenterAt(tile, true);
      } else {
        // The tile is set before the unit is displayed, so it appears in its final place.
        current->SetUnitTile(unit, free);
        current->CenterAt(free, true);
        current->DisplayHidddenUnit(unit);
        current->SetNormalAnimation(unit);
      }
    } else {
      current->CenterAt(tile, true);
    }
    FinishAfterHalfSecond(*context.dmc, held);
  };
}

// Units are chosen when the record loads, and each gets its own waiting step. Their states and
// points change only when that step plays.
void AddStateChangeWithDataType(DramaMessageControl& dmc, int dataType, const engine::Json& dataDic, int owner,
                                const std::vector<int>& stateArray, int hpDelta, int mpDelta) {
  DramaBattleMap* map = DramaBattleMap::Current();
  if (!map) return;
  for (MapUnitId unit : UnitArrayWithDataType(*map, dataType, dataDic, owner)) {
    int hero = HeroOfMapUnit(unit);
    ActionUnionPtr au = NewDramaStep(dmc, "Set:" + HeroName(hero) + " State " + std::to_string(hero), true);
    au->target = map->UnitEffectSprite(unit);
    StepContext context = ContextOf(dmc, au);
    au->action = [context, unit, hero, stateArray, hpDelta, mpDelta] {
      ActionUnionPtr held = context.Held();
      if (!held) return;
      DramaBattleMap* current = DramaBattleMap::Current();
      engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
      // The record is changed at the start of the sequence, before the state animation plays. HP
      // and MP take signed changes, not new totals.
      sequence->AppendCallback([unit, hero, stateArray, hpDelta, mpDelta] {
        if (auto info = Record(hero)) {
          info->AddCurrentHP(hpDelta, true);
          info->AddCurrentMP(mpDelta);
          for (int state : stateArray) info->ChangeCharStateWith(state);
        }
        if (DramaBattleMap* now = DramaBattleMap::Current()) now->SetStand(unit);
      });
      // Without a map or an animation the sequence holds just the callbacks, so the step still
      // finishes.
      if (current)
        if (engine::SequencePtr states = current->AnimOfStateWith(unit, stateArray)) sequence->Append(states);
      sequence->AppendCallback(FinishStepAction(held));
    };
  }
}

// Queues one waiting step per selected unit. `isDead` only selects the animation: HP drops to 0
// and the hero joins the exit list either way.
void AddExitUnitWithDataType(DramaMessageControl& dmc, int dataType, const engine::Json& dataDic, int owner,
                             bool isDead) {
  DramaBattleMap* map = DramaBattleMap::Current();
  if (!map) return;
  for (MapUnitId unit : UnitArrayWithDataType(*map, dataType, dataDic, owner)) {
    ActionUnionPtr au = NewDramaStep(dmc, "Unit Exit", true);
    au->target = map->UnitAnimator(unit);
    StepContext context = ContextOf(dmc, au);
    au->action = [context, unit, isDead] {
      ActionUnionPtr held = context.Held();
      if (!held) return;
      DramaBattleMap* current = DramaBattleMap::Current();
      engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
      if (current)
        if (engine::SequencePtr exit = current->AnimOfExit(unit, isDead)) sequence->Append(exit);
      // Runs after the exit animation, which needs the unit still on the map.
      sequence->AppendCallback([unit] {
        int hero = HeroOfMapUnit(unit);
        if (auto info = Record(hero)) info->currentHP(0);
        // The battle's exit list: everyone who left it, by script or by combat.
        DataCache::GetInstance().unitsExit.push_back(hero);
        if (DramaBattleMap* now = DramaBattleMap::Current()) now->UnitToEnd(unit, 0);
      });
      sequence->AppendCallback(FinishStepAction(held));
    };
  }
}

// The selection is made at load, but whether the unit is still displayed is checked again when the
// callback runs, since an earlier step may have hidden it.
void AddHideUnitWithDataType(DramaMessageControl& dmc, int dataType, const engine::Json& dataDic, int owner) {
  DramaBattleMap* map = DramaBattleMap::Current();
  if (!map) return;
  for (MapUnitId unit : UnitArrayWithDataType(*map, dataType, dataDic, owner)) {
    int hero = HeroOfMapUnit(unit);
    ActionUnionPtr au = NewDramaStep(dmc, "战场武将消失 " + HeroName(hero), true);
    au->target = map->UnitAnimator(unit);
    StepContext context = ContextOf(dmc, au);
    au->action = [context, unit, hero] {
      ActionUnionPtr held = context.Held();
      if (!held) return;
      DramaBattleMap* current = DramaBattleMap::Current();
      engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
      if (current)
        if (engine::SequencePtr hide = current->AnimOfHide(unit)) sequence->Append(hide);
      sequence->AppendCallback([unit, hero] {
        DramaBattleMap* now = DramaBattleMap::Current();
        // A unit off the displayed lists is hidden already (or dead): listing it again would make it
        // act and be saved twice.
        if (now && now->UnitDisplayedByID(hero) == unit) now->HideHiddenUnit(unit);
      });
      sequence->AppendCallback(FinishStepAction(held));
    };
  }
}

// Queues nothing if the hero is already displayed when the record loads.
void AddResucitateUnitWithID(DramaMessageControl& dmc, int unitID, ConditionTile coord, int dirTag) {
  DramaBattleMap* map = DramaBattleMap::Current();
  if (!map || map->UnitDisplayedByID(unitID)) return;
  ActionUnionPtr au = NewDramaStep(dmc, "战场武将复活 " + std::to_string(unitID), true);
  StepContext context = ContextOf(dmc, au);
  au->action = [context, unitID, coord, dirTag] {
    ActionUnionPtr held = context.Held();
    if (!held) return;
    if (DramaBattleMap* current = DramaBattleMap::Current()) {
      current->ResucitateUnitWithID(unitID, coord, dirTag);
      current->CenterAt(coord, true);
    }
    // Reached without a map as well, so the step ends after the pause in either case.
    FinishAfterHalfSecond(*context.dmc, held);
  };
}

void ChangeUnitTeam(DramaMessageControl& dmc, int UnitID, int num) {
  ActionUnionPtr au =
      NewDramaStep(dmc, "ChangeUnitTeam " + std::to_string(UnitID) + " to " + std::to_string(num), true);
  StepContext context = ContextOf(dmc, au);
  au->action = [context, UnitID, num] {
    ActionUnionPtr held = context.Held();
    if (!held) return;
    // Shared by both paths below, so the roster record changes whether or not the hero has a unit
    // on the map.
    auto changeTeam = [UnitID, num] {
      if (auto info = Record(UnitID))
        info->TeamChangeTo(num);
      else
        engine::Log::Error("ChangeTeam: no roster record for hero " + std::to_string(UnitID));
    };
    DramaBattleMap* map = DramaBattleMap::Current();
    MapUnitId unit = map ? map->UnitByID(UnitID, false) : 0;
    // In a story scene, or for a hero not in this battle, there is nothing to animate and the step
    // ends at once.
    if (!unit) {
      changeTeam();
      held->isDone = true;
      return;
    }
    engine::SequencePtr sequence = engine::NewSequence(context.dmc.Get());
    // The team changes before the level-up animation plays, and the step ends after it.
    sequence->AppendCallback(changeTeam);
    if (engine::SequencePtr levelUp = map->AnimOfTeamLevelUp(unit)) sequence->Append(levelUp);
    sequence->AppendCallback(FinishStepAction(held));
  };
}

namespace {

// Logs which builder was called, not that it queued something: AddDisplayUnitWithID, for one, can
// return without a step.
void Built(const char* builder) { engine::Log::Warning(std::string("loadS ") + builder); }

// Has to list the same codes as the switch in LoadBattleUnitInstruct. A code missing here never
// reaches its case, and one listed only here would be claimed without building anything.
bool IsUnitCode(int code) {
  switch (code) {
    case kInstructTypeChangeHead:
    case kInstructTypeChangeAI:
    case kInstructTypeSetHeroAbility:
    case kInstructTypeSetFriendBattle:
    case kInstructTypeSetEnemyBattle:
    case kInstructTypeSetPlayerBattle:
    case kInstructTypeBattleDisplayUnit:
    case kInstructTypeBattleSetState:
    case kInstructTypeBattleExit:
    case kInstructTypeBattleHideUnit:
    case kInstructTypeBattleResuscitate:
    case kInstructTypeChangeTeam: return true;
    default: return false;
  }
}

// The roster instructions work in a story scene too; the others act on the battle map.
bool NeedsMap(const DramasData& d) {
  switch (d.instructType) {
    case kInstructTypeChangeHead:
    case kInstructTypeChangeTeam: return false;
    // Hero 300 is edited in the roster and needs no map; group 514 has to be resolved on one.
    case kInstructTypeSetHeroAbility: return d.unitID > 512;
    default: return true;
  }
}

}  // namespace

// True means the code belongs to this family, even when an error or an empty selection left
// nothing built.
bool LoadBattleUnitInstruct(DramaMessageControl& dmc, const DramasData& d) {
  if (!IsUnitCode(d.instructType)) return false;
  if (NeedsMap(d) && !DramaBattleMap::Current()) {
    engine::Log::Error("battle instruction " + std::to_string(d.instructType) + " in " + dmc.gameObject()->name() +
                       " has no battle map; it builds nothing");
    return true;
  }
  switch (d.instructType) {
    case kInstructTypeChangeHead:
      AddSetHeadWithUnit(dmc, d.unitID, d.num);
      Built("addSetHeadWithUnit");
      break;
    case kInstructTypeChangeAI:
      // Both parts are dereferenced below, so the record is dropped if either is absent.
      if (!d.unitDic || !d.targetDic) {
        engine::Log::Error(std::string("ChangeAI without \"") + (d.unitDic ? "TargetDic" : "UnitDic") + "\" in " +
                           dmc.gameObject()->name() + "; it builds nothing");
        break;
      }
      AddChangeAIWithIsZone(dmc, d.isZone == 1, *d.unitDic, d.type, *d.targetDic);
      Built("addChangeAIWithIsZone");
      break;
    case kInstructTypeSetHeroAbility:
      AddSetAbilityWithID(dmc, d.unitID, d.attributeType, d.symbolType, d.value);
      Built("addSetAbilityWithID");
      break;
    case kInstructTypeSetFriendBattle:
    case kInstructTypeSetEnemyBattle:
      AddLoadAIUnitsWithUnitsDic(dmc, d.unitDatas,
                                 d.instructType == kInstructTypeSetFriendBattle ? OwnerFriend : OwnerEnemy);
      Built("AddLoadAIUnitsWithUnitsDic");
      break;
    case kInstructTypeSetPlayerBattle:
      SetPlayerUnitsWithUnitsDic(dmc, d.dataDics);
      Built("setPlayerUnitsWithUnitsDic");
      break;
    case kInstructTypeBattleDisplayUnit: {
      // A position outside the sortie falls back to the record's own general.
      std::optional<int> hero = d.BFIndex == -1 ? std::nullopt : SortieHero(SortieHeroes(), d.BFIndex);
      // With five generals in the sortie, BFIndex 7 and unitID 12 show hero 12.
      AddDisplayUnitWithID(dmc, hero.value_or(d.unitID));
      Built("addDisplayUnitWithID");
      break;
    }
    case kInstructTypeBattleSetState:
      AddStateChangeWithDataType(dmc, d.dataType, d.data, d.owner, d.states, d.hpDelta, d.mpDelta);
      Built("addStateChangeWithDataType");
      break;
    case kInstructTypeBattleExit:
      AddExitUnitWithDataType(dmc, d.dataType, d.data, d.owner, d.isDead);
      Built("addExitUnitWithDataType");
      break;
    case kInstructTypeBattleHideUnit:
      AddHideUnitWithDataType(dmc, d.dataType, d.data, d.owner);
      Built("addHideUnitWithDataType");
      break;
    case kInstructTypeBattleResuscitate: {
      // Unlike the display case, there is no fallback to `unitID` when the position is outside the
      // sortie.
      std::optional<int> hero = SortieNumber(d);
      if (!hero) break;  // a position past the sortie adds nothing
      AddResucitateUnitWithID(dmc, *hero, {d.coordX, d.coordY}, d.direction);
      Built("addResucitateUnitWithID");
      break;
    }
    case kInstructTypeChangeTeam:
      ChangeUnitTeam(dmc, d.unitID, d.teamID);
      Built("ChangeUnitTeam");
      break;
    default: break;
  }
  return true;
}
