// The sequences of whole battle actions, built from the single steps: a common attack with its second
// strike, a strategy with the Turtle's and the Dragon's special cases, an item use, and the closing
// battle-last step that ends or removes the action's units and gives back its touch lock.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/ActionQueue.h"
#include "battle/AnimationComponent.h"
#include "battle/GameLayer.h"
#include "battle/Unit.h"
#include "battle/rules/AttackChain.h"
#include "battle/rules/LevelUpRules.h"
#include "battle/rules/StrategyEffects.h"
#include "battle/rules/UnitAction.h"
#include "engine/Engine.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/SundryUnit.h"
#include "foundation/ui/UITools.h"

namespace {

using RecordPtr = std::shared_ptr<UnitAction>;

constexpr float kBattleLastWait = 0.1f;

int MaxLevel() { return DataCache::GetInstance().maxLevel; }

void StopAnimations(Unit* unit) {
  if (unit && unit->mySprite) unit->mySprite->StopAllAction();
}

AttackFighter FighterNow(const Unit& unit) {
  engine::Vec2 coord = unit.MyTileCoord();
  return AttackChain::AttackFighterFrom(*unit.info, static_cast<int>(coord.x), static_cast<int>(coord.y),
                                        unit.TerrainBonus());
}

// The second strike worked out from the first strike's records, written into those same records:
// the steps already built keep the numbers they copied, the second strike's steps take the new ones.
void ReworkForSecondStrike(UnitAction& attacker, const std::vector<RecordPtr>& targets) {
  AttackRecords first;
  first.attacker = attacker;
  std::vector<AttackFighter> fighters;
  for (const RecordPtr& record : targets) {
    first.targets.push_back(*record);
    fighters.push_back(FighterNow(*record->unit));
  }
  AttackRecords second =
      AttackChain::SecondStrikeRecords(FighterNow(*attacker.unit), fighters, first, engine::Engine::Get().random());
  attacker.isCrit = second.attacker.isCrit;
  attacker.expDelta = second.attacker.expDelta;
  for (size_t i = 0; i < targets.size() && i < second.targets.size(); ++i) {
    targets[i]->hpDelta = second.targets[i].hpDelta;
    targets[i]->mpDelta = second.targets[i].mpDelta;
    targets[i]->isBlock = second.targets[i].isBlock;
  }
}

// The closing of an action when its battle-last step starts: the item used up, then an exit or end
// step for each listed unit, the touch release and a short wait.
void RunBattleLast(ActionQueue& queue, const std::vector<engine::Ref<Unit>>& units, int checkIndex) {
  GameLayer* map = Unit::gameLayer();
  if (!map) return;
  if (Unit* acting = map->unitATK.Get()) {
    // The item is used up only now that its use has been shown.
    if (SundryUnit* stack = acting->subActionItem.sundry; stack && stack->sundry)
      Bag::GetInstance().UseSundry(stack->sundry->num);
    acting->ClearSubAction();
  }
  for (const engine::Ref<Unit>& listed : units) {
    Unit* unit = listed.Get();
    if (!unit || !unit->gameObject()->activeSelf()) continue;
    if (unit->info->currentHP() <= 0)
      queue.AddExitUnitWithUnit(*unit, false, checkIndex);  // parks the queue when its exit starts a drama
    else
      queue.AddUnitEndTurnWithUnit(*unit, checkIndex);
  }
  if (queue.aqState != kAQStateWaitLastProc) queue.aqState = kAQStateExcute;
  engine::Ref<GameLayer> self(map);
  if (checkIndex != 0) {
    // After the exits have played, so the scan sees the fallen gone.
    queue.AddFunction(
        [self] {
          if (GameLayer* live = self.Get()) live->TestCondition(TestType::BattleLast, 0);
        },
        "TestCondition BattleLast", map);
  }
  queue.AddFunction(
      [self] {
        if (GameLayer* live = self.Get()) live->FreeAllGameTouch();
      },
      "FreeAllGameTouch", map);
  queue.AddWaitTime(kBattleLastWait);
}

}  // namespace

// ---- Common attack -------------------------------------------------------------------------------

void ActionQueue::AddCommonAttackWithATL(std::shared_ptr<UnitAction> atkRecord,
                                         std::vector<std::shared_ptr<UnitAction>> defRecords) {
  if (!atkRecord || !atkRecord->unit) return;
  unitATKDic = std::move(atkRecord);
  unitDEFsDic = std::move(defRecords);
  StopAnimations(unitATKDic->unit);
  for (const RecordPtr& record : unitDEFsDic) StopAnimations(record->unit);
  AddCommonAttackSubProcessWithParray(unitATKDic->isParry);
}

void ActionQueue::AddCommonAttackSubProcessWithParray(bool isParry) {
  if (!unitATKDic || !unitATKDic->unit) return;
  Unit& attacker = *unitATKDic->unit;
  const int targets = static_cast<int>(unitDEFsDic.size());

  auto strike = [this, targets](int armorExpFactor) {
    AddAttackAnim();
    AddDefendAnim();
    AddSynchronizationActionWithNums(targets + 1);
    AddStandAnim();
    for (const RecordPtr& record : unitDEFsDic) {
      AddStateDisplayAnimWithUnitDic(record, 0);
      if (LevelUpRules::IsArmorLevelUpDue(*record->unit->info, armorExpFactor * record->armorExpDelta))
        AddArmorLevelUpWithUnitDic(record);
      AddAutoEatBeanStateProcessWithUnitDic(record);
    }
  };
  strike(1);

  // Only the acting unit's own attack strikes twice, never a counterattack.
  GameLayer* map = Unit::gameLayer();
  if (isParry && map && map->unitATK.Get() == &attacker) {
    ReworkForSecondStrike(*unitATKDic, unitDEFsDic);
    strike(2);
  }

  if (attacker.owner != OwnerPlayer) return;
  AddStateDisplayAnimWithUnitDic(unitATKDic, 0);
  if (LevelUpRules::IsWeaponLevelUpDue(*attacker.info, unitATKDic->weaponExpDelta))
    AddWeaponLevelUpWithUnitDic(unitATKDic);
  int levels = LevelUpRules::UnitLevelUpsDue(*attacker.info, unitATKDic->expDelta, MaxLevel());
  if (levels > 0) AddUnitLevelUpWithUnitDic(unitATKDic, levels);
}

// ---- Strategy ------------------------------------------------------------------------------------

void ActionQueue::AddMagicAttackWithATL(std::shared_ptr<UnitAction> atkRecord,
                                        std::vector<std::shared_ptr<UnitAction>> defRecords) {
  if (!atkRecord || !atkRecord->unit || !atkRecord->magic) return;
  unitATKDic = std::move(atkRecord);
  unitDEFsDic = std::move(defRecords);
  Unit& caster = *unitATKDic->unit;
  const MagicData& magic = *unitATKDic->magic;
  Unit* firstTarget = unitDEFsDic.empty() ? nullptr : unitDEFsDic.front()->unit;
  StopAnimations(&caster);
  for (const RecordPtr& record : unitDEFsDic) StopAnimations(record->unit);
  if (firstTarget && caster.mySprite)
    caster.mySprite->currentDir = caster.mySprite->DirectionTagFrom(caster.MyTileCoord(), firstTarget->MyTileCoord());

  const bool turtle = magic.numEffect == METurtle;
  const bool bagua = magic.numEffect == MEBAGUA;
  AddBattleSwerveWithUnit(caster, firstTarget, SDramaObjectDirectionTagSouth);
  AddBattleAction(SDramaActionTagReadyAttack, caster);
  AddPlayMagicPreSound();
  AddMessage(UITools::GetText(magic.name), kMessageBoxTypeMagicName);
  AddBattleAction(SDramaActionTagNormal, caster);
  if (magic.numAnimCall != -1) AddMagicAnimCallWithMagic(magic, caster, turtle ? nullptr : firstTarget);
  if (magic.numAnimMeff != -1 || bagua) AddMagicAnimMeffWithMagic(magic);
  if (magic.numAnimSeff != -1 || bagua) AddMagicAnimSeffWithMagic(magic);

  if (turtle) {
    // The Turtle's states take hold while the cast is built; its targets get no display of their own.
    for (const RecordPtr& record : unitDEFsDic)
      for (CharStateChange change : record->stateChange) record->unit->info->ChangeCharStateWith(change);
  } else {
    for (const RecordPtr& record : unitDEFsDic) {
      AddStateDisplayAnimWithUnitDic(record, 0);
      if (LevelUpRules::IsArmorLevelUpDue(*record->unit->info, record->armorExpDelta))
        AddArmorLevelUpWithUnitDic(record);
      AddAutoEatBeanStateProcessWithUnitDic(record);
    }
  }

  GameLayer* map = Unit::gameLayer();
  // With nobody marked there is nobody to draw: the Dragon's extra hits need a marked unit.
  if (magic.numEffect == MEDragon && map && !map->markedUnits.empty()) {
    UnitList marked = map->markedUnits;
    for (int hit = 0; hit < StrategyEffects::kDragonExtraHits; ++hit) {
      int drawn = engine::Engine::Get().random().Range(0, static_cast<int>(marked.size()));
      Unit* unit = marked[static_cast<size_t>(drawn)];
      unit->AddDragonEffectMagicAttack(magic, caster, *unit);
    }
  }

  AddStateDisplayAnimWithUnitDic(unitATKDic, 2);
  if (caster.owner != OwnerPlayer) return;
  if (LevelUpRules::IsWeaponLevelUpDue(*caster.info, unitATKDic->weaponExpDelta))
    AddWeaponLevelUpWithUnitDic(unitATKDic);
  int levels = LevelUpRules::UnitLevelUpsDue(*caster.info, unitATKDic->expDelta, MaxLevel());
  if (levels > 0) AddUnitLevelUpWithUnitDic(unitATKDic, levels);
}

void ActionQueue::AddDragonEffectProcess(const MagicData& magic, std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit) return;
  if (magic.numAnimMeff != -1 || magic.numEffect == MEBAGUA) AddDragonAnimMeff(magic, record);
  AddStateDisplayAnimWithUnitDic(record, 0);
  if (LevelUpRules::IsArmorLevelUpDue(*record->unit->info, record->armorExpDelta)) AddArmorLevelUpWithUnitDic(record);
  AddAutoEatBeanStateProcessWithUnitDic(record);
}

// ---- Item use ------------------------------------------------------------------------------------

void ActionQueue::AddSundryFrom(Unit& giver, std::shared_ptr<UnitAction> record, const EquipmentData& sundry,
                                bool isTeamLvUp, bool isLevelUp) {
  if (!record || !record->unit) return;
  unitDEF = record;
  unitATKDic = nullptr;
  Unit& receiver = *record->unit;
  AddBattleSwerveWithUnit(giver, &receiver, SDramaObjectDirectionTagSouth);
  AddGiveSundryWithUnit(giver, sundry);
  AddUsedSundryWithUnit(receiver, sundry);
  AddStateDisplayAnimWithUnitDic(record, 0);
  if (isTeamLvUp) AddTeamLevelUpWithUnit(receiver);
  if (isLevelUp) AddUnitLevelUpWithUnitDic(record, 1);
}

// ---- Battle last ---------------------------------------------------------------------------------

void ActionQueue::AddBattleLastAnimWithUnits(std::vector<Unit*> units, int checkIndex) {
  unitsLastProc = units;
  std::vector<engine::Ref<Unit>> listed(units.begin(), units.end());
  auto step = std::make_shared<ActionUnion>();
  step->dspt = "AQ Battle Last Anim";
  step->target = this;
  step->action = [this, listed, checkIndex] { RunBattleLast(*this, listed, checkIndex); };
  actions.push_back(std::move(step));
}
