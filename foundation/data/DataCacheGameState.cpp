// The data hub's game state: story flags, campaign indices, the roster and its side lists, and
// the collection sets of seen equipment.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/InfoComponent.h"

// Empties the roster together with its side lists. Those lists share ownership of the roster's
// records, so clearing the roster alone would keep old records alive in them. Story indices and
// names are left as they are.
void DataCache::Clear() {
  unitInfos.clear();
  battlePlayerUnits.clear();
  unitsExit.clear();
  unitsForceUnbattle.clear();
  std::fill(std::begin(varArray), std::end(varArray), false);
}

void DataCache::AddNewGameDatas() {
  Clear();
  unitInfos.reserve(20);
  for (const HeroData& row : heroDic) unitInfos.push_back(std::make_shared<InfoComponent>(row));
  // With -1 as current and 0 as next, the first SetNextRDrama() gives current 0 and next 1.
  currentSDrama = -1;
  currentRDrama = -1;
  nextSDrama = 0;
  nextRDrama = 0;
  // A new game must not inherit the names and sortie limit of the game played before it.
  chapterIndex = 0;
  placeName.clear();
  eventName.clear();
  BGMName.clear();
  maxBattlePlayerNum = 0;
}

void DataCache::SetNextRDrama() {
  currentRDrama = nextRDrama;
  nextRDrama = nextRDrama + 1;
}

// Keeps the flag at difficultVar in step with the level: 0 lowers it, 1 or more raises it. Loading
// a save derives the flag by the same rule.
void DataCache::SetDifficultLevel(int lev) {
  difficultLevel = lev;
  SetVarWith(difficultVar, lev > 0);
}

void DataCache::InitLocalVariable() { std::fill(varArray, varArray + 256, false); }

void DataCache::SetVarWith(int index, bool value) {
  if (index < 0 || index >= VARARRAY_MAX) {
    engine::Log::Error("num beyond the range");
    return;
  }
  varArray[index] = value;
}

// An index outside 0 to VARARRAY_MAX - 1 is logged and reads false, which a caller cannot tell
// from a lowered flag.
bool DataCache::VarValueWith(int index) const {
  if (index < 0 || index >= VARARRAY_MAX) {
    engine::Log::Error("num beyond the range");
    return false;
  }
  return varArray[index];
}

// Looks the current battle index up in playerLose; without that list the answer is false.
bool DataCache::IsPlayerLose() const {
  if (!playerLose) return false;
  return std::find(playerLose->begin(), playerLose->end(), currentSDrama) != playerLose->end();
}

// Linear search where the first match wins; the result is null when the roster lacks the number,
// so callers must check it.
std::shared_ptr<InfoComponent> DataCache::UnitInfoWithNum(int num) const {
  for (const auto& info : unitInfos)
    if (info->hero.num == num) return info;
  return nullptr;
}

std::vector<std::shared_ptr<InfoComponent>> DataCache::AllPlayerUnits() const {
  std::vector<std::shared_ptr<InfoComponent>> players;
  for (const auto& info : unitInfos)
    if (info->isPlayer) players.push_back(info);
  return players;
}

void DataCache::ClearUnitInfoParent() {
  for (const auto& info : unitInfos) info->unit.Reset();
}

// The item type picks both the settings key and the id list, so the two stay paired.
void DataCache::SaveGem(const EquipmentData& eu) {
  const char* key = nullptr;
  std::vector<int>* ids = nullptr;
  switch (eu.itemType) {
    case 1: key = "weapon_gem", ids = &weaponGemIds; break;
    case 2: key = "armor_gem", ids = &armorGemIds; break;
    case 3: key = "assist_gem", ids = &assistGemIds; break;
    default: return;  // consumables are not collected
  }
  engine::Settings& settings = engine::Engine::Get().settings();
  // Each number is stored once, and the whole list is rewritten: [3,7] plus 9 is saved as
  // "[3,7,9]".
  if (std::find(ids->begin(), ids->end(), eu.num) == ids->end()) {
    ids->push_back(eu.num);
    settings.SetString(key, engine::Dump(engine::Json(*ids)));
  }
  // A set flushSettings takes the place of the direct save. This step also runs when the number
  // was already known.
  if (flushSettings)
    flushSettings();
  else
    settings.Save();
}
