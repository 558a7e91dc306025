// The party and reward steps.
#include "drama/instructions/RewardInstructions.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "battle/rules/BattleUnits.h"
#include "battle/rules/UnitLevelRules.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/instructions/MessageInstructions.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/StatRules.h"
#include "foundation/ui/UITools.h"

// Turns party and reward records into drama steps. The builders look up the hero or item when the
// step is built and put the change itself in the step's action, so roster, bag and worn items
// change only when that action runs. ChangeParty serves both the join or leave step and
// ReplayPartyChangesBefore, which applies earlier scripts directly with no steps, so both routes
// follow the same rules. GrantItem puts a received item in the bag whether or not a battle map
// exists. DataCache holds the shared roster records, and replay must go in story order because a
// newcomer's level depends on who is already in the party.
int JoiningHeroLevel(std::vector<int> playerLevels, int levelUp) {
  if (playerLevels.empty()) return levelUp > 0 ? levelUp : 1;
  std::sort(playerLevels.begin(), playerLevels.end(), std::greater<int>());
  // Levels 10, 9 and 8 with levelUp 2 give 27 / 3 + 2 = 11. From the sixteenth hero on, the lower
  // levels no longer pull the mean down.
  size_t taken = std::min<size_t>(playerLevels.size(), 15);
  long long sum = 0;
  for (size_t i = 0; i < taken; ++i) sum += playerLevels[i];
  // Added in long long, so a large levelUp cannot overflow before Saturate brings the result back
  // to int. A negative levelUp can take it below 1, hence the floor on the next line.
  long long level = static_cast<long long>(levelUp) + sum / static_cast<long long>(taken);
  return std::max(StatRules::Saturate(level), 1);
}

namespace {

// Called only for a hero who is not yet a player. The party's levels are gathered while his
// isPlayer is still false, and only then is he marked as a member.
void JoinParty(InfoComponent& info, int levelUp) {
  DataCache& data = DataCache::GetInstance();
  std::vector<int> levels;
  for (const auto& player : data.AllPlayerUnits()) levels.push_back(player->level);
  info.isPlayer = true;
  info.LevelUpToLevel(JoiningHeroLevel(levels, levelUp));
  // TroopLevel reads info.level, so this has to follow the hero's own level-up.
  info.TeamLevelTo(TroopLevel(info.level, data.teamLev1, data.teamLev2, std::numeric_limits<int>::max()));
  // A treasure (or an item without a price) is kept and recorded; a shop item gives way to the
  // hero's default one.
  if (info.weapon && info.weapon->equipment && info.weapon->equipment->price < 1)
    data.SaveGem(*info.weapon->equipment);
  else
    info.InitDefaultEquipment(1);
  // The same rule as for the weapon: price 0 is kept and recorded, price 500 is replaced. An empty
  // slot fails the test too and so receives the default.
  if (info.armor && info.armor->equipment && info.armor->equipment->price < 1)
    data.SaveGem(*info.armor->equipment);
  else
    info.InitDefaultEquipment(2);
  // The assist item is recorded whatever its price, and an empty assist slot stays empty.
  if (info.assist && info.assist->equipment) data.SaveGem(*info.assist->equipment);
  // Runs last, once the level, troop level and all three slots have settled.
  info.RefreshAbility();
}

// Empties each filled slot through the WithBag calls and skips the empty ones. The level is left
// as it is; a later return goes through JoinParty again.
void LeaveParty(InfoComponent& info) {
  info.isPlayer = false;
  if (info.weapon) info.EquipWeaponWithBag(nullptr);
  if (info.armor) info.EquipArmorWithBag(nullptr);
  if (info.assist) info.EquipAssistWithBag(nullptr);
}

// The script's type picks the table. An unknown type gives nullptr, so the caller must test the
// result before using it.
const EquipmentData* ItemOfType(int type, int itemID) {
  const DataCache& data = DataCache::GetInstance();
  switch (type) {
    case 0: return data.SundryWithNum(itemID);
    case 1: return data.WeaponWithNum(itemID);
    case 2: return data.ArmorWithNum(itemID);
    case 3: return data.AssistWithNum(itemID);
    default: return nullptr;
  }
}

// Puts the item in the bag; the level it was given (0 for a consumable).
int GrantItem(const EquipmentData& item, int type) {
  Bag& bag = Bag::GetInstance();
  // The item's own itemType decides whether it is a consumable; the script's type only chooses the
  // level rule and the bag list further down.
  if (item.itemType == 0) {
    bag.AddSundry(&item, 1);
    return 0;
  }
  auto piece = std::make_shared<EquipmentUnit>(&item);
  if (type == 1 || type == 2) {
    // Hero 0 leads the party; without his record the item starts at level 1.
    auto leader = DataCache::GetInstance().UnitInfoWithNum(0);
    // The false asks for no general's bonus, even when the leader is a general; PieceForHero is
    // where that bonus can apply.
    piece->InitLevelWithUnitLevel(leader ? leader->level : 1, false);
  } else {
    piece->level = 1;
  }
  int level = piece->level;
  if (type == 1) bag.AddWeapon(piece);
  if (type == 2) bag.AddArmor(piece);
  if (type == 3) bag.AddAssist(piece);
  return level;
}

// The units a selector names on the map, in order: 513 every displayed unit, 514 the player's and
// the friends', 515 the enemies, 516 the acting unit, 517 none, any other the unit of that hero.
std::vector<MapUnitId> UnitsByUnitID(const DramaBattleMap& map, int unitID) {
  std::vector<MapUnitId> units;
  if (unitID == kTestUnitIDTypeNone) return units;
  if (unitID == kTestUnitIDTypeUnitATK) {
    if (MapUnitId acting = map.UnitATK()) units.push_back(acting);
    return units;
  }
  // 516 and 517 have already returned, so only 513 to 515 pass this test. A number such as 12 lies
  // below 513 and is taken as a hero number.
  if (unitID < kTestUnitIDTypeAny || unitID > kTestUnitIDTypeNone) {
    if (MapUnitId unit = map.UnitByID(unitID, false)) units.push_back(unit);
    return units;
  }
  // `sides` holds pointers into this local view, so the view must live until the loop below is
  // done.
  ConditionMap view = map.ConditionView();
  std::vector<const std::vector<ConditionUnit>*> sides;
  if (unitID == kTestUnitIDTypeAny) sides = {&view.playerUnits, &view.enemyUnits, &view.friendUnits};
  if (unitID == kTestUnitIDTypeFriendSelf) sides = {&view.playerUnits, &view.friendUnits};
  if (unitID == kTestUnitIDTypeEnemy) sides = {&view.enemyUnits};
  // The view knows units by hero number, so each is looked up again for its map id; those the map
  // does not find are left out.
  for (const auto* side : sides)
    for (const ConditionUnit& unit : *side)
      if (MapUnitId id = map.UnitByID(unit.heroNum, false)) units.push_back(id);
  return units;
}

// The unit over which a battle reward shows, or 0 for none.
MapUnitId RewardShownOver(const DramaBattleMap& map, int unitID) {
  std::vector<MapUnitId> selected = UnitsByUnitID(map, unitID);
  if (selected.empty()) return 0;
  // For 514 the acting unit is preferred over the first in the list, provided it is itself among
  // the player's units and friends.
  MapUnitId acting = map.UnitATK();
  if (unitID == kTestUnitIDTypeFriendSelf && acting &&
      std::find(selected.begin(), selected.end(), acting) != selected.end())
    return acting;
  // Only the first selected unit is judged. If it is an enemy, the reward shows over the unit
  // UnitBeChosed gives, which may be none.
  if (map.UnitOwner(selected.front()) == OwnerEnemy) return map.UnitBeChosed();
  return selected.front();
}

// A new piece for a slot: at `level` when above 0, else at the level the hero's own level gives it
// (a general takes one more).
EquipmentUnitPtr PieceForHero(const EquipmentData& item, int level, const InfoComponent& info) {
  auto piece = std::make_shared<EquipmentUnit>(&item);
  if (level > 0)
    piece->level = level;
  else
    piece->InitLevelWithUnitLevel(info.level, info.hero.general == 1);
  return piece;
}

// Handles the three slots independently: an id of -2 asks for the default item, a known id for a
// new piece, and an unknown id is logged and leaves that slot as it was.
void EquipHeroWith(const DataDicData& entry) {
  DataCache& data = DataCache::GetInstance();
  int heroNum = 0;
  // The whole text must be a number: "12" names hero 12, while "12a" stops before the end and an
  // empty text fails to parse, and both count as no record.
  auto [end, fault] = std::from_chars(entry.unit.data(), entry.unit.data() + entry.unit.size(), heroNum);
  std::shared_ptr<InfoComponent> info =
      fault == std::errc() && end == entry.unit.data() + entry.unit.size() ? data.UnitInfoWithNum(heroNum) : nullptr;
  if (!info) {
    engine::Log::Error("SetEquipment: no roster record for hero \"" + entry.unit + "\"");
    return;
  }
  auto missing = [&](const char* slot, int id) {
    engine::Log::Error(std::string("SetEquipment: no ") + slot + " " + std::to_string(id) + " for hero " + entry.unit);
  };
  if (entry.weaponID == -2) {
    info->InitDefaultEquipment(1);
    // The default keeps the level it came with unless the script gives one above 0.
    if (entry.weaponLv > 0 && info->weapon) info->weapon->level = entry.weaponLv;
  } else if (const EquipmentData* weapon = data.WeaponWithNum(entry.weaponID)) {
    info->EquipWeapon(PieceForHero(*weapon, entry.weaponLv, *info));
  } else {
    missing("weapon", entry.weaponID);
  }
  if (entry.armorID == -2) {
    info->InitDefaultEquipment(2);
    if (entry.armorLv > 0 && info->armor) info->armor->level = entry.armorLv;
  } else if (const EquipmentData* armor = data.ArmorWithNum(entry.armorID)) {
    info->EquipArmor(PieceForHero(*armor, entry.armorLv, *info));
  } else {
    missing("armour", entry.armorID);
  }
  // The entry's assist item carries no level, so none is set here, for the default or for a new
  // piece.
  if (entry.assistID == -2) {
    info->InitDefaultEquipment(3);
  } else if (const EquipmentData* assist = data.AssistWithNum(entry.assistID)) {
    info->EquipAssist(std::make_shared<EquipmentUnit>(assist));
  } else {
    missing("assist item", entry.assistID);
  }
  // The refresh comes before the refill, so that HP and MP are filled to the maximums read after
  // the new equipment is on.
  info->RefreshAbility();
  info->currentHP(info->maxHP);
  info->currentMP = info->maxMP;
}

// Leaving is carried out even for a hero who is not a member, while joining twice has no further
// effect: the second call changes neither level nor items.
void ChangeParty(InfoComponent& info, bool isExit, int levelUp) {
  if (isExit)
    LeaveParty(info);
  else if (!info.isPlayer)  // a member already keeps his level and his items
    JoinParty(info, levelUp);
}

void ReplayPartyChanges(const std::vector<StoryData>& scenes) {
  DataCache& data = DataCache::GetInstance();
  for (const StoryData& scene : scenes)
    for (const DramasData& record : scene.dramas) {
      // Every other instruction is skipped, so a replay brings back party membership but not items
      // or equipment given by their own steps.
      if (record.instructType != kInstructTypeAddHero) continue;
      if (std::shared_ptr<InfoComponent> info = data.UnitInfoWithNum(record.unitID))
        ChangeParty(*info, record.isExit, record.levelUp);
      else
        engine::Log::Error("AddHero: no roster record for hero " + std::to_string(record.unitID));
    }
}

}  // namespace

// The given story itself is excluded: 3 replays 0, 1 and 2, and 0 replays nothing.
void ReplayPartyChangesBefore(int story) {
  const DataCache& data = DataCache::GetInstance();
  for (int index = 0; index < story; ++index) {
    std::string error;
    std::shared_ptr<RDramaData> script = data.ReadRDramaData(index, &error);
    if (!script) {
      engine::Log::Error("story " + std::to_string(index) + " gives no party changes: " + error);
      // A script that cannot be read is logged and passed over; the later ones still apply.
      continue;
    }
    // The special scenes play after the sortie, before the battle.
    ReplayPartyChanges(script->story);
    ReplayPartyChanges(script->specialStory);
  }
}

void AddHeroToPlayerWithID(DramaMessageControl& dmc, int ID, bool isExit, int levelUp) {
  std::shared_ptr<InfoComponent> info = DataCache::GetInstance().UnitInfoWithNum(ID);
  if (!info) {
    engine::Log::Error("AddHero: no roster record for hero " + std::to_string(ID));
    return;
  }
  std::string name = UITools::GetText(info->hero.name);
  std::string text =
      isExit ? UITools::SetRed(name) + UITools::GetText(166) : UITools::SetGreen(name) + UITools::GetText(167);
  text += UITools::GetText(168);
  // The change is queued ahead of its message, so the party is already updated when the box
  // appears.
  ActionUnionPtr au = NewDramaStep(dmc, text, false);
  // The lambda shares ownership of the record. ChangeParty tests isPlayer when the step runs, not
  // when it was built.
  au->action = [info, isExit, levelUp] { ChangeParty(*info, isExit, levelUp); };
  AddMessage(dmc, text, kMessageBoxTypeHeroLvUp, false, false, true);
}

void AddGetItemWithType(DramaMessageControl& dmc, int type, int itemID, int unitID) {
  engine::Log::Info("AddGetItemWithType " + std::to_string(itemID));
  const EquipmentData* item = ItemOfType(type, itemID);
  if (!item) {
    engine::Log::Error("Item can't be nil when Get Item");
    return;
  }
  DramaBattleMap* map = DramaBattleMap::Current();
  // Without a battle map the reward is announced in a message box that waits for a tap, and unitID
  // plays no part.
  if (!map) {
    std::string text = UITools::GetText(106, {UITools::GetText(item->name)});
    ActionUnionPtr au = NewDramaStep(dmc, text, false);
    au->action = [item, type] { GrantItem(*item, type); };
    AddMessage(dmc, text, kMessageBoxTypeHeroLvUp, false, false, true);
    return;
  }
  WinRewardData reward;
  reward.num = item->num;
  reward.itemType = item->itemType;
  // The reward is listed on the map as soon as the step is built, before the item is granted. Its
  // position is kept so that the grant can fill in the level later.
  int position = map->AddGetItem(reward);
  auto grant = [item, type, position] {
    int level = GrantItem(*item, type);
    // The map is asked for again because the battle may have ended between building the step and
    // running it.
    if (DramaBattleMap* current = DramaBattleMap::Current()) current->SetGetItemLevel(position, level);
  };
  MapUnitId unit = RewardShownOver(*map, unitID);
  engine::Object* animator = unit ? map->UnitAnimator(unit) : nullptr;
  // With no unit to show the reward over, or no animator on it, the item is still granted, in a
  // step that does not wait.
  if (!animator) {
    ActionUnionPtr au = NewDramaStep(dmc, "Get Item without anim", false);
    au->action = grant;
    return;
  }
  ActionUnionPtr au = NewDramaStep(dmc, "Get Item with anim", true);
  au->target = animator;
  // The action is stored inside the step, so a strong pointer captured in it would make the step
  // own itself and stay alive for good.
  std::weak_ptr<ActionUnion> step = au;
  int icon = item->numIcon;
  au->action = [step, grant, unit, icon] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    // Granted before the map is checked, so the item is received even when the animation can no
    // longer play.
    grant();
    DramaBattleMap* current = DramaBattleMap::Current();
    if (!current) {
      held->isDone = true;
      return;
    }
    // The step waits until the animation calls this finish action.
    current->AnimOfGetItemWithIcon(unit, icon, FinishStepAction(held));
  };
}

void AddSetEquipmentWithDic(DramaMessageControl& dmc, const std::vector<DataDicData>& dic) {
  ActionUnionPtr au = NewDramaStep(dmc, "AddSetEquipmentWithDic ", false);
  // The entries are copied into the action, since the caller's list may be gone by the time it
  // runs.
  au->action = [dic] {
    for (const DataDicData& entry : dic) EquipHeroWith(entry);
  };
}
