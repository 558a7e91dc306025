// Battle-script outcome instructions: the victory conditions, the defeat and the victory with its rewards.
#include "drama/instructions/BattleOutcomeInstructions.h"

#include <memory>
#include <optional>

#include "drama/DramaPanelInterfaces.h"
#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/BattleMap.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/rules/RewardRules.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/StatRules.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"

namespace {

// Turns three kinds of battle record into drama steps: showing the conditions, losing, and winning
// with rewards. The loader picks a builder by code, and the builder only queues a step; the bag,
// the panels and the map's state are touched when the step's action runs. The condition and win
// steps end when their pop-up closes, or at once if it cannot be used, so a missing panel does not
// stall the script. Each of those two looks the map up again when it runs.
constexpr int kVictoryBonus = 1000;

void Built(const char* builder) { engine::Log::Warning(std::string("loadS ") + builder); }

std::string Text(int id) { return DataCache::GetInstance().GetDramaLanguage(id); }

bool HasBattleMap(const char* instruction) {
  if (DramaBattleMap::Current()) return true;
  engine::Log::Error(std::string(instruction) + " needs a battle map; the record builds no step");
  return false;
}

// Empty sortie slots are skipped, so the list may be shorter than the sortie, or empty.
std::vector<int> SortieLevels() {
  std::vector<int> levels;
  for (const auto& info : DataCache::GetInstance().battlePlayerUnits)
    if (info) levels.push_back(info->level);
  return levels;
}

// Puts one reward entry in the bag; what the rewards list shows of it, or none for an entry that is
// no reward.
std::optional<WinRewardData> GrantReward(const ItemDicData& entry, int referenceLevel) {
  const DataCache& data = DataCache::GetInstance();
  const EquipmentData* item = nullptr;
  if (entry.type == "Weapon")
    item = data.WeaponWithNum(entry.num);
  else if (entry.type == "Armor")
    item = data.ArmorWithNum(entry.num);
  else if (entry.type == "Assist")
    item = data.AssistWithNum(entry.num);
  else if (entry.type == "Sundry")
    item = data.SundryWithNum(entry.num);
  else
    return std::nullopt;
  // Rejected before the bag is touched; the caller goes on with the remaining entries.
  if (!item) {
    engine::Log::Error("victory reward \"" + entry.name + "\": no " + entry.type + " " + std::to_string(entry.num) +
                       " in its table; it is skipped");
    return std::nullopt;
  }
  Bag& bag = Bag::GetInstance();
  WinRewardData reward;
  reward.num = item->num;
  reward.itemType = item->itemType;
  // A sundry goes in as its table entry with a count of 1. It gets no EquipmentUnit and so has no
  // level to show, hence 0.
  if (entry.type == "Sundry") {
    bag.AddSundry(item, 1);
    reward.level = 0;
    return reward;
  }
  auto piece = std::make_shared<EquipmentUnit>(item);
  // An assist starts at level 1 whatever the sortie; weapons and armour take their level from
  // referenceLevel.
  if (entry.type == "Assist")
    piece->level = 1;
  else
    piece->InitLevelWithUnitLevel(referenceLevel, false);
  // Read back after initialisation, so the list shows the level of the very piece that goes in the
  // bag.
  reward.level = piece->level;
  if (entry.type == "Weapon") bag.AddWeapon(piece);
  if (entry.type == "Armor") bag.AddArmor(piece);
  if (entry.type == "Assist") bag.AddAssist(piece);
  return reward;
}

// The outermost drama of a chain of branches.
DramaMessageControl& RootDrama(DramaMessageControl& dmc) {
  // Climbs the parent links until a controller has none; a drama without a parent is its own root.
  DramaMessageControl* root = &dmc;
  while (DramaMessageControl* parent = root->Parent()) root = parent;
  return *root;
}

}  // namespace

bool LoadBattleOutcomeInstruct(DramaMessageControl& dmc, const DramasData& d) {
  switch (d.instructType) {
    case kInstructTypeBattleDisplayCondition:
      AddDisplayBattleConditionWithWin(dmc, Text(d.winMsg), Text(d.loseMsg));
      Built("addDisplayBattleConditionWithWin");
      return true;
    case kInstructTypeBattleDisplayLose:
      AddBattleLose(dmc);
      Built("addBattleLose");
      return true;
    case kInstructTypeBattleDisplayWin:
      AddBattleWinWithMoney(dmc, d.money, d.itemDics);
      Built("addBattleWinWithMoney");
      return true;
    default: return false;
  }
}

void AddDisplayBattleConditionWithWin(DramaMessageControl& dmc, const std::string& winMsg, const std::string& loseMsg) {
  if (!HasBattleMap("DisplayBattleCondition")) return;
  ActionUnionPtr au = NewDramaStep(dmc, "", true);
  // The step owns its action, so capturing the step strongly would make a cycle that keeps both
  // alive.
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, winMsg, loseMsg] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    // Opened here, not when the record loads: a record built ahead must not show its pop-up early.
    UIBase* opened = nullptr;
    auto* panel = OpenDramaPanelAs<BattleConditionsPanel>(kWinMessageUIPath, {}, true, &opened);
    if (panel) panel->DisplayWithWinMsg(winMsg, loseMsg);
    // Runs even when the pop-up failed: the battle still takes the new messages and drops its old
    // task targets.
    if (DramaBattleMap* map = DramaBattleMap::Current()) {
      map->SetWinLoseMessages(winMsg, loseMsg);
      map->ClearTaskTargets();
    }
    if (!panel) {
      held->isDone = true;
      return;
    }
    AddCloseAction(*opened, FinishStepAction(held));
  };
}

void AddBattleLose(DramaMessageControl& dmc) {
  ActionUnionPtr au = NewDramaStep(dmc, "AddBattleLose", false);
  // If the controller is gone by then, only the stop is skipped; the scene is still cleared and
  // the defeat screen opened.
  engine::Ref<DramaMessageControl> owner(&dmc);
  au->action = [owner] {
    // Wherever this drama's controller lives, nothing of the lost battle plays on.
    if (DramaMessageControl* self = owner.Get()) RootDrama(*self).StopDrama();
    DramaMessageControl::ClearScene();
    if (!UIManager::Instance().OpenUI(kBattleLoseUIPath))
      engine::Log::Error(std::string("drama panel ") + kBattleLoseUIPath + " cannot open");
  };
}

void AddBattleWinWithMoney(DramaMessageControl& dmc, int money, const std::vector<ItemDicData>& itemDic) {
  if (!HasBattleMap("AddBattleWinWithMoney")) return;
  ActionUnionPtr au = NewDramaStep(dmc, "AddBattleWinWithMoney", true);
  std::weak_ptr<ActionUnion> step = au;
  au->action = [step, money, itemDic] {
    ActionUnionPtr held = step.lock();
    if (!held) return;
    // Widened before the addition, so a large record value cannot overflow int. A record of 500
    // pays 1500; the bag gets the wide sum, the panel one saturated to int.
    long long paid = static_cast<long long>(money) + kVictoryBonus;
    Bag::GetInstance().AddMoney(paid);
    UIBase* opened = nullptr;
    auto* panel = OpenDramaPanelAs<BattleRewardsPanel>(kWinRewardUIPath, {}, true, &opened);
    if (panel) panel->SetMoney(StatRules::Saturate(paid));
    DramaBattleMap* map = DramaBattleMap::Current();
    // Picked-up items are in the bag already; they are only shown here.
    std::vector<WinRewardData> shown = map ? map->GetItems() : std::vector<WinRewardData>{};
    // Taken once before the loop, so all weapons and armour of this victory share one reference
    // level.
    int referenceLevel = RewardReferenceLevel(SortieLevels());
    for (const ItemDicData& entry : itemDic)
      if (std::optional<WinRewardData> reward = GrantReward(entry, referenceLevel)) shown.push_back(*reward);
    if (panel) panel->SetItemWithPlace(shown);
    // The win is set while the pop-up is still open, and also when there is no pop-up; the rewards
    // do not depend on the panel either.
    if (map) map->SetGameWin();
    if (!panel) {
      held->isDone = true;
      return;
    }
    AddCloseAction(*opened, FinishStepAction(held));
  };
}
