// The single-step and small group builders of the battle action queue. Each captures what its step
// needs when it is built; the step does the work, and shows it, when the queue reaches it.
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/ActionQueue.h"
#include "battle/AnimationComponent.h"
#include "battle/BattleHud.h"
#include "battle/GameLayer.h"
#include "battle/SkillComponet.h"
#include "battle/Unit.h"
#include "battle/rules/ApplyUnitAction.h"
#include "battle/rules/DamageNumbers.h"
#include "battle/rules/UnitAction.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "foundation/data/Bag.h"
#include "foundation/data/CodeTables.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/DramaRecords.h"
#include "foundation/data/EquipmentData.h"
#include "foundation/data/TeamData.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UITools.h"

namespace {

using RecordPtr = std::shared_ptr<UnitAction>;
// Set by a level-up or item step when it took effect; the steps that show it read it.
using AppliedFlag = std::shared_ptr<bool>;

constexpr float kDisplayHalfSeconds = 0.5f;
constexpr float kMagicNameMessageSeconds = 1.0f;
constexpr float kMessageSeconds = 2.0f;
constexpr float kWeakShare = 0.2f;
constexpr int kSundryBean = 0;  // the consumable the automatic healing item gives
constexpr int kTextMaxLevel = 83;
constexpr int kTextFanOrDSword = 36;
constexpr int kTextAttack = 37;
constexpr int kTextUnitLevelUp = 172;
constexpr int kTextLearned = 173;
constexpr int kTextArmorLevelUp = 174;
constexpr int kTextWeaponLevelUp = 176;
constexpr int kTextTeamLevelUp = 177;

int MaxLevel() { return DataCache::GetInstance().maxLevel; }

float Share(int value, int maximum) {
  if (maximum <= 0) return 0.0f;
  return std::clamp(static_cast<float>(value) / static_cast<float>(maximum), 0.0f, 1.0f);
}

// What a unit's hit points would be after delta, within [0, maximum].
int HpAfter(const InfoComponent& info, int delta) {
  return std::clamp(info.currentHP() + delta, 0, std::max(info.maxHP, 0));
}

bool IsWeakAfter(const InfoComponent& info, int hpDelta) {
  return Share(info.currentHP() + hpDelta, info.maxHP) <= kWeakShare;
}

void AppendInstant(ActionQueue& queue, const std::string& dspt, std::function<void()> action) {
  auto step = std::make_shared<ActionUnion>();
  step->dspt = dspt;
  step->action = std::move(action);
  queue.actions.push_back(std::move(step));
}

// A waiting step; start gets the step's own handle, so a late completion finishes only that record.
ActionUnionPtr AppendWaiting(ActionQueue& queue, const std::string& dspt, engine::Object* target,
                             std::function<void(const ActionUnionPtr&)> start) {
  auto step = std::make_shared<ActionUnion>();
  step->isDone = false;
  step->dspt = dspt;
  step->target = target;
  std::weak_ptr<ActionUnion> weakStep = step;
  step->action = [weakStep, start = std::move(start)] {
    if (ActionUnionPtr self = weakStep.lock()) start(self);
  };
  queue.actions.push_back(step);
  return step;
}

// Plays a unit's sequence; atEnd runs after it, then the step finishes. A sequence whose owner is
// gone never ends: the queue then sees the step's target gone and moves on.
void PlayThenFinish(const std::shared_ptr<engine::Sequence>& sequence, const ActionUnionPtr& self,
                    std::function<void()> atEnd = {}) {
  if (!sequence) {
    self->isDone = true;
    return;
  }
  sequence->AppendCallback([self, atEnd = std::move(atEnd)] {
    if (atEnd) atEnd();
    self->isDone = true;
  });
}

void CenterOn(const Unit& unit) {
  if (GameLayer* map = Unit::gameLayer()) map->CenterAt(unit.MyTileCoord(), true);
}

void ShowNumber(Unit& unit, const DamageNumber& number) {
  UnitHpBar* bar = unit.infoItemUI.get();
  if (!bar) return;
  bar->SetDamageShown(true);
  bar->SetDamageText(std::to_string(number.value));
  bar->SetDamageColor(number.colour);
}

void HideNumber(Unit& unit) {
  if (UnitHpBar* bar = unit.infoItemUI.get()) bar->SetDamageShown(false);
}

void RefreshPanel(Unit& unit) {
  BattleHud& hud = BattleHud::Current();
  if (hud.IsOpen()) hud.DisplayInfoMenuWithUnit(unit);
}

// The effect sprite a strategy step concerns; the animator when the unit has none.
engine::Object* SkillSprite(const Unit& unit) {
  if (!unit.mySprite) return nullptr;
  if (unit.mySprite->skillAnimSprite) return unit.mySprite->skillAnimSprite;
  return unit.mySprite;
}

void SetStatic(Unit& unit) {
  if (unit.mySprite) unit.mySprite->SetStaticAnimation();
}

bool CanLevelUp(const EquipmentUnitPtr& item) { return item && item->exp >= 100 && !item->IsMaxLevel(); }

std::string Name(int textKey) { return UITools::GetText(textKey); }
std::string HeroName(const InfoComponent& info) { return Name(info.hero.name); }

std::vector<std::string> LearnedMessages(const InfoComponent& info, const std::vector<const MagicData*>& learned) {
  std::vector<std::string> messages;
  for (const MagicData* magic : learned)
    if (magic) messages.push_back(UITools::GetText(kTextLearned, {HeroName(info), Name(magic->name)}));
  return messages;
}

// The sequence of a state display: apply, hold half a second (or a whole one), hide the number.
struct StateDisplay {
  engine::Ref<Unit> unit;
  RecordPtr record;  // its state changes are read when the display plays
  ShownChanges changes;
  int showDamage = 0;

  void Apply() const {
    Unit* shown = unit.Get();
    if (!shown || !shown->info) return;
    InfoComponent& info = *shown->info;
    BattleHud& hud = BattleHud::Current();
    const bool open = hud.IsOpen();

    CenterOn(*shown);
    if (open) hud.DisplayInfoMenuWithUnit(*shown);
    const float hpShare = Share(info.currentHP() + changes.hpDelta, info.maxHP);
    if (open) hud.SetHpValue(hpShare);
    if (shown->infoItemUI) shown->infoItemUI->SetHpValue(hpShare, true);
    if (open) hud.SetHpNum(HpAfter(info, changes.hpDelta));
    if (info.level < MaxLevel()) {
      if (open) {
        hud.SetExpValue(Share(info.currentExp + changes.expDelta, info.maxExp));
        hud.SetExpNum(info.currentExp + changes.expDelta);
      }
    } else {
      if (open) {
        hud.SetExp(1.0f);
        hud.SetExpTxt(UITools::GetText(kTextMaxLevel));
        hud.SetExpMaxTxt("");
      }
      info.currentExp = 0;
    }
    if (open) {
      hud.SetMpValue(Share(info.currentMP + changes.mpDelta, info.maxMP));
      hud.SetMpNum(std::clamp(info.currentMP + changes.mpDelta, 0, std::max(info.maxMP, 0)));
    }

    UnitAction applied;
    applied.hpDelta = changes.hpDelta;
    applied.mpDelta = changes.mpDelta;
    applied.expDelta = changes.expDelta;
    applied.weaponExpDelta = changes.weaponExpDelta;
    applied.armorExpDelta = changes.armorExpDelta;
    if (record) applied.stateChange = record->stateChange;
    ApplyUnitAction(applied, info, MaxLevel());
    shown->SetHp(true);

    if (std::optional<DamageNumber> number = DamageNumbers::ForStateDisplay(showDamage, changes))
      ShowNumber(*shown, *number);
    SetStatic(*shown);
  }
};

}  // namespace

// ---- Single steps -------------------------------------------------------------------------------

void ActionQueue::AddBattleSwerveWithUnit(Unit& u1, Unit* u2, SDramaObjectDirectionTag dir) {
  SDramaObjectDirectionTag facing = dir;
  if (u2 && u1.mySprite) facing = u1.mySprite->DirectionTagFrom(u1.MyTileCoord(), u2->MyTileCoord());
  engine::Ref<Unit> turning(&u1);
  auto step = std::make_shared<ActionUnion>();
  step->dspt = "AQ Swerve";
  step->target = u1.mySprite;
  step->actionDirTag = facing;
  step->action = [turning, facing] {
    Unit* unit = turning.Get();
    if (!unit) return;
    CenterOn(*unit);
    if (AnimationComponent* sprite = unit->mySprite) sprite->Play(sprite->AnimOfSwerveWithTag(facing), true);
  };
  actions.push_back(std::move(step));
}

void ActionQueue::AddBattleAction(SDramaActionTag actionTag, Unit& unit) {
  engine::Ref<AnimationComponent> sprite(unit.mySprite);
  ActionUnionPtr step = AppendWaiting(*this, "AQ BattleAction", unit.mySprite, [sprite, actionTag](auto& self) {
    AnimationComponent* live = sprite.Get();
    PlayThenFinish(live ? live->AnimOfActionWithTag(actionTag) : nullptr, self);
  });
  if (unit.mySprite) step->actionDirTag = unit.mySprite->currentDir;
}

void ActionQueue::AddPlayMagicPreSound() {
  AppendInstant(*this, "AQ Center Camera", [] { AudioEngine::GetInstance().PlayEffect("Se39", nullptr, 1); });
}

void ActionQueue::AddMessage(const std::string& msg, kMessageBoxType msgType) { AppendMessage(msg, msgType, nullptr); }

void ActionQueue::AppendMessage(const std::string& msg, kMessageBoxType msgType,
                                std::shared_ptr<const bool> shownWhen) {
  float seconds = msgType == kMessageBoxTypeMagicName ? kMagicNameMessageSeconds : kMessageSeconds;
  AppendWaiting(*this, "AQ Message 3 " + msg, this, [msg, msgType, seconds, shownWhen](auto& self) {
    BattleHud& hud = BattleHud::Current();
    if ((shownWhen && !*shownWhen) || !hud.IsOpen()) {
      self->isDone = true;
      return;
    }
    std::weak_ptr<ActionUnion> closing = self;
    if (!hud.ShowMessage(msg, msgType, seconds, [closing] {
          if (ActionUnionPtr step = closing.lock()) step->isDone = true;
        })) {
      engine::Log::Warning("AQ Message: the message box did not open: " + msg);
      self->isDone = true;
    }
  });
}

void ActionQueue::AddMagicAnimCallWithMagic(const MagicData& magic, Unit& unitATK, Unit* unitDEF) {
  engine::Ref<Unit> centred(unitDEF ? unitDEF : &unitATK);
  int call = magic.numAnimCall;
  AppendWaiting(*this, "Play Magic Animation", this, [centred, call](auto& self) {
    if (Unit* unit = centred.Get()) CenterOn(*unit);
    BattleHud& hud = BattleHud::Current();
    if (!hud.IsOpen()) {
      self->isDone = true;
      return;
    }
    std::shared_ptr<engine::Sequence> animation = hud.AnimOfAddMagicEffectWith(call);
    if (!animation) engine::Log::Warning("Play Magic Animation: no call animation " + std::to_string(call));
    // The animation belongs to the screen's effect image: a screen closed meanwhile takes it along,
    // and the queue then sees the step's target gone instead of waiting for ever.
    if (animation && animation->owner()) self->target = animation->owner();
    PlayThenFinish(animation, self);
  });
}

void ActionQueue::AddMagicAnimMeffWithDEF(const MagicData& magic, std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit) return;
  // Copies: the caller's strategy or item may be a temporary.
  const MagicData* effective = &magic;
  if (record->subMagicNum != -1)
    if (const MagicData* drawn = DataCache::GetInstance().MagicWithNum(record->subMagicNum)) effective = drawn;
  MagicData shownMagic = *effective;
  bool miss = std::find(record->stateChange.begin(), record->stateChange.end(), CharStateChangeMiss) !=
              record->stateChange.end();
  std::optional<DamageNumber> number = DamageNumbers::ForStrategyEffect(record->hpDelta, record->mpDelta);
  engine::Ref<Unit> target(record->unit);
  AppendWaiting(*this, "Meff Anim", SkillSprite(*record->unit), [target, shownMagic, miss, number](auto& self) {
    Unit* unit = target.Get();
    if (!unit || !unit->mySprite) {
      self->isDone = true;
      return;
    }
    std::shared_ptr<engine::Sequence> shown = engine::NewSequence(unit->gameObject());
    shown->AppendCallback([target, number] {
      if (Unit* live = target.Get(); live && number) ShowNumber(*live, *number);
    });
    shown->Append(unit->mySprite->AnimOfMagicMeffAnimWithMagic(shownMagic, miss));
    PlayThenFinish(shown, self, [target] {
      if (Unit* live = target.Get()) HideNumber(*live);
    });
  });
}

void ActionQueue::AddGiveSundryWithUnit(Unit& unit, const EquipmentData& item) {
  engine::Ref<AnimationComponent> sprite(unit.mySprite);
  EquipmentData given = item;
  ActionUnionPtr step = AppendWaiting(*this, "AQ Give Sundry", unit.mySprite, [sprite, given](auto& self) {
    AnimationComponent* live = sprite.Get();
    PlayThenFinish(live ? live->AnimOfGiveSundryWith(given) : nullptr, self);
  });
  if (unit.mySprite) step->actionDirTag = unit.mySprite->currentDir;
}

void ActionQueue::AddUsedSundryWithUnit(Unit& unit, const EquipmentData& item) {
  engine::Ref<AnimationComponent> sprite(unit.mySprite);
  EquipmentData used = item;
  ActionUnionPtr step = AppendWaiting(*this, "AQ Used Sundry", unit.mySprite, [sprite, used](auto& self) {
    AnimationComponent* live = sprite.Get();
    PlayThenFinish(live ? live->AnimOfUseSundryWith(used) : nullptr, self);
  });
  if (unit.mySprite) step->actionDirTag = unit.mySprite->currentDir;
}

void ActionQueue::AddSelfUseSundryWithUnitDic(std::shared_ptr<UnitAction> record, const EquipmentData& item) {
  AppendSelfUse(std::move(record), item, nullptr);
}

void ActionQueue::AppendSelfUse(std::shared_ptr<UnitAction> record, const EquipmentData& item,
                                std::shared_ptr<bool> used) {
  if (!record || !record->unit) return;
  Unit& unit = *record->unit;
  engine::Ref<Unit> user(&unit);
  EquipmentData taken = item;
  AppendWaiting(*this, "AQ Self Use Sundry", unit.mySprite, [user, taken, used](auto& self) {
    Unit* live = user.Get();
    if (!live || !live->mySprite) {
      self->isDone = true;
      return;
    }
    if (used) {
      // The hit may have felled the unit meanwhile, or the bag run dry: then no item is eaten.
      bool eaten = live->info && live->info->currentHP() > 0 &&
                   (live->owner != OwnerPlayer || Bag::GetInstance().UseSundry(taken.num));
      *used = eaten;
      if (!eaten) {
        self->isDone = true;
        return;
      }
    }
    std::shared_ptr<engine::Sequence> both = engine::NewSequence(live->gameObject());
    both->Append(live->mySprite->AnimOfGiveSundryWith(taken));
    both->Append(live->mySprite->AnimOfUseSundryWith(taken));
    PlayThenFinish(both, self);
  });
}

void ActionQueue::AddSynchronizationActionWithNums(int nums) {
  auto step = std::make_shared<ActionUnion>();
  step->dspt = "AQ Synchronization";
  step->target = this;
  step->synchronizationNums = nums;
  actions.push_back(std::move(step));
}

void ActionQueue::AddExitUnitWithUnit(Unit& unit, bool isDead, int checkIndex) {
  GameLayer* map = Unit::gameLayer();
  if (map && map->TestCondition(TestType::UnitExit, checkIndex)) {
    // A trigger drama has started; it resumes the queue when it is over.
    SetAqState(kAQStateWaitLastProc);
    return;
  }
  engine::Ref<Unit> leaving(&unit);
  ActionUnionPtr step = AppendWaiting(*this, "AQ Unit Exit", unit.mySprite, [leaving, isDead, checkIndex](auto& self) {
    Unit* live = leaving.Get();
    if (!live || !live->mySprite) {
      self->isDone = true;
      return;
    }
    PlayThenFinish(live->mySprite->AnimOfExit(isDead), self, [leaving, checkIndex] {
      if (GameLayer* map = Unit::gameLayer()) map->SetAllUnitNormalAnim();
      if (Unit* gone = leaving.Get()) gone->ToEnd(checkIndex);
    });
  });
  if (unit.mySprite) step->actionDirTag = unit.mySprite->currentDir;
}

void ActionQueue::AddUnitEndTurnWithUnit(Unit& unit, int checkIndex) {
  engine::Ref<Unit> ending(&unit);
  auto step = std::make_shared<ActionUnion>();
  step->dspt = "AddUnitEndTurnWithUnit";
  step->target = &unit;
  step->action = [ending, checkIndex] {
    if (Unit* live = ending.Get()) live->ToEnd(checkIndex);
  };
  actions.push_back(std::move(step));
}

void ActionQueue::AddCenterCameraWithCoord(engine::Vec2 coord, bool isBlink) {
  AppendInstant(*this, "AQ Center Camera", [coord, isBlink] {
    if (GameLayer* map = Unit::gameLayer()) map->CenterAt(coord, isBlink);
  });
  actions.back()->target = this;
}

void ActionQueue::AddStateChangeWithUnit(Unit& unit, CharStateChange csc) {
  engine::Ref<AnimationComponent> sprite(unit.mySprite);
  AppendWaiting(*this, "AQ State Change", this, [sprite, csc](auto& self) {
    AnimationComponent* live = sprite.Get();
    PlayThenFinish(live ? live->AnimOfMagicSeffAnimWithStateChange(csc) : nullptr, self);
  });
}

void ActionQueue::AddWeatherTypeSetWithType(int weatherType) {
  if (weatherType == WeatherTypeNone) return;
  AppendInstant(*this, "AQ Center Camera", [weatherType] {
    GameLayer* map = Unit::gameLayer();
    if (map && map->weather) map->weather->SetCurrentWeather(weatherType);
  });
  actions.back()->target = this;
}

void ActionQueue::AddAttackAnim() {
  if (!unitATKDic || !unitATKDic->unit || !unitATKDic->unit->mySprite) return;
  Unit& attacker = *unitATKDic->unit;
  bool crit = unitATKDic->isCrit;
  std::string direction = AnimationComponent::DirectionWith(attacker.mySprite->currentDir);
  if (!unitDEFsDic.empty() && unitDEFsDic.front() && unitDEFsDic.front()->unit)
    direction = attacker.mySprite->DirectionFrom(attacker.MyTileCoord(), unitDEFsDic.front()->unit->MyTileCoord());
  engine::Ref<AnimationComponent> sprite(attacker.mySprite);
  AppendWaiting(*this, "AQ AttackAction", attacker.mySprite, [sprite, crit, direction](auto& self) {
    AnimationComponent* live = sprite.Get();
    PlayThenFinish(live ? live->AnimOfAttackWithIsCrit(crit, direction) : nullptr, self);
  });
}

void ActionQueue::AddDefendAnim() {
  engine::Ref<Unit> attacker(unitATKDic ? unitATKDic->unit : nullptr);
  bool crit = unitATKDic && unitATKDic->isCrit;
  for (const RecordPtr& record : unitDEFsDic) {
    if (!record || !record->unit) continue;
    engine::Ref<Unit> defender(record->unit);
    bool isBlock = record->isBlock;
    DamageNumber number = DamageNumbers::ForDefence(record->hpDelta, record->mpDelta);
    AppendWaiting(*this, "AQ DefendAction", record->unit->mySprite,
                  [defender, attacker, isBlock, crit, number](auto& self) {
                    Unit* unit = defender.Get();
                    if (!unit || !unit->mySprite) {
                      self->isDone = true;
                      return;
                    }
                    ShowNumber(*unit, number);
                    CenterOn(*unit);
                    // The facing toward the attacker is taken now, where both stand at the blow.
                    std::string direction = AnimationComponent::DirectionWith(unit->mySprite->currentDir);
                    if (Unit* striking = attacker.Get())
                      direction = unit->mySprite->DirectionFrom(unit->MyTileCoord(), striking->MyTileCoord());
                    PlayThenFinish(unit->mySprite->AnimOfDefendWithIsBlock(isBlock, crit, direction), self, [defender] {
                      if (Unit* live = defender.Get()) HideNumber(*live);
                    });
                  });
  }
}

void ActionQueue::AddStandAnim() {
  if (unitATKDic && unitATKDic->unit) {
    Unit& attacker = *unitATKDic->unit;
    engine::Ref<Unit> standing(&attacker);
    AppendWaiting(*this, "AQ Attacker StandAnim", attacker.mySprite, [standing](auto& self) {
      Unit* unit = standing.Get();
      bool weak = unit && unit->info && unit->info->charState.isWeak;
      PlayThenFinish(unit && unit->mySprite ? unit->mySprite->AnimOfStandWithIsWeak(weak) : nullptr, self);
    });
  }
  for (const RecordPtr& record : unitDEFsDic) {
    if (!record || !record->unit || !record->unit->info) continue;
    Unit& defender = *record->unit;
    // Fixed before the hit is applied: what the hit will leave decides the pose.
    bool weak = IsWeakAfter(*defender.info, record->hpDelta);
    engine::Ref<AnimationComponent> sprite(defender.mySprite);
    AppendWaiting(*this, "AQ Defender StandAnim " + defender.gameObject()->name(), defender.mySprite,
                  [sprite, weak](auto& self) {
                    AnimationComponent* live = sprite.Get();
                    PlayThenFinish(live ? live->AnimOfStandWithIsWeak(weak) : nullptr, self);
                  });
  }
}

// ---- Groups ---------------------------------------------------------------------------------------

void ActionQueue::AddMagicAnimMeffWithMagic(const MagicData& magic) {
  if (magic.target != 2)
    AddCenterOnChosen(unitDEFsDic.empty() || !unitDEFsDic.front() ? nullptr : unitDEFsDic.front()->unit);
  AddSynchronizationActionWithNums(static_cast<int>(unitDEFsDic.size()));
  std::vector<RecordPtr> records = unitDEFsDic;
  for (const RecordPtr& record : records) AddMagicAnimMeffWithDEF(magic, record);
}

void ActionQueue::AddMagicAnimSeffWithMagic(const MagicData&) {
  AddSynchronizationActionWithNums(static_cast<int>(unitDEFsDic.size()));
  std::vector<RecordPtr> records = unitDEFsDic;
  for (const RecordPtr& record : records) {
    if (!record || !record->unit) continue;
    engine::Ref<AnimationComponent> sprite(record->unit->mySprite);
    for (CharStateChange change : record->stateChange)
      AppendWaiting(*this, "Seff Anim", SkillSprite(*record->unit), [sprite, change](auto& self) {
        AnimationComponent* live = sprite.Get();
        PlayThenFinish(live ? live->AnimOfMagicSeffAnimWithStateChange(change) : nullptr, self);
      });
  }
}

void ActionQueue::AddDragonAnimMeff(const MagicData& magic, std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit) return;
  if (magic.target != 2) AddCenterOnChosen(record->unit);
  AddSynchronizationActionWithNums(1);
  AddMagicAnimMeffWithDEF(magic, std::move(record));
}

void ActionQueue::AddCenterOnChosen(Unit* chosen) {
  engine::Ref<Unit> centred(chosen);
  AppendInstant(*this, "Center to Unit Chosed", [centred] {
    if (Unit* unit = centred.Get()) CenterOn(*unit);
  });
  actions.back()->target = this;
}

void ActionQueue::AddAutoEatBeanStateProcessWithUnitDic(std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit || !record->unit->info) return;
  Unit& unit = *record->unit;
  const InfoComponent& info = *unit.info;
  if (!unit.IsHasEquipmentWithEffect(EEAutoEatBean) || info.charState.chaos > 0) return;
  if (record->hpDelta >= 0 || info.currentHP() + record->hpDelta <= 0) return;
  const EquipmentData* bean = DataCache::GetInstance().SundryWithNum(kSundryBean);
  if (!bean) return;
  // The player's bean comes out of the bag when it is eaten, not before.
  if (unit.owner == OwnerPlayer && Bag::GetInstance().SundryNum(bean) <= 0) return;
  auto eaten = std::make_shared<bool>(false);
  AppendSelfUse(record, *bean, eaten);
  auto healing = std::make_shared<UnitAction>();
  healing->unit = &unit;
  healing->hpDelta = bean->valueEffect;
  AppendStateDisplay(healing, 0, eaten);
}

void ActionQueue::AddStateProcPreTurnWithUnit(Unit& unit, bool isRecoverState, const std::vector<int>& buffResult) {
  auto entry = [&buffResult](size_t i) { return i < buffResult.size() ? buffResult[i] : 0; };
  bool centre = isRecoverState;
  for (size_t i = 0; i < 6; ++i) centre = centre || entry(i) != 0;
  if (centre) AddCenterCameraWithCoord(unit.MyTileCoord(), true);
  if (isRecoverState) AddStateChangeWithUnit(unit, CharStateChangeRecover);
  for (size_t i = 0; i < 6; ++i) {
    if (entry(i) > 0) AddStateChangeWithUnit(unit, static_cast<CharStateChange>(i));
    if (entry(i) < 0) AddStateChangeWithUnit(unit, static_cast<CharStateChange>(i + 6));
  }
  // Willpower has no effect of its own and shows as the attack's.
  if (entry(6) > 0) AddStateChangeWithUnit(unit, CharStateChangeBuffAttack);
  if (entry(6) < 0) AddStateChangeWithUnit(unit, CharStateChangeUnBuffAttack);
}

// ---- The state display ----------------------------------------------------------------------------

void ActionQueue::AddStateDisplayAnimWithUnitDic(std::shared_ptr<UnitAction> record, int showDamage) {
  AppendStateDisplay(std::move(record), showDamage, nullptr);
}

void ActionQueue::AppendStateDisplay(std::shared_ptr<UnitAction> record, int showDamage,
                                     std::shared_ptr<const bool> shownWhen) {
  if (!record || !record->unit) return;
  StateDisplay display;
  display.unit = record->unit;
  display.record = record;
  display.changes = {record->hpDelta, record->mpDelta, record->expDelta, record->weaponExpDelta, record->armorExpDelta};
  display.showDamage = showDamage;
  record->unit->isAffected = true;
  const MagicData* magic = unitATKDic ? unitATKDic->magic : nullptr;
  bool shortHold = magic && magic->numEffect == METurtle;
  if (!record->stateChange.empty()) engine::Log::Info("CahrState change");
  engine::GameObject* owner = gameObject();
  AppendWaiting(*this, "AQ State Display", this, [display, shortHold, shownWhen, owner](auto& self) {
    if (shownWhen && !*shownWhen) {
      self->isDone = true;
      return;
    }
    std::shared_ptr<engine::Sequence> shown = engine::NewSequence(owner);
    shown->AppendCallback([display] { display.Apply(); });
    shown->AppendInterval(kDisplayHalfSeconds);
    if (!shortHold) shown->AppendInterval(kDisplayHalfSeconds);
    PlayThenFinish(shown, self, [unit = display.unit] {
      if (Unit* live = unit.Get()) HideNumber(*live);
    });
  });
}

// ---- Level-ups --------------------------------------------------------------------------------------

void ActionQueue::AddArmorLevelUpWithUnitDic(std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit || !record->unit->info) return;
  Unit& unit = *record->unit;
  auto applied = std::make_shared<bool>(false);
  engine::Ref<Unit> rising(&unit);
  AppendWaiting(*this, "AQ Armor Lvup", unit.mySprite, [rising, applied](auto& self) {
    Unit* live = rising.Get();
    if (!live || !live->mySprite || !live->info || !CanLevelUp(live->info->armor)) {
      self->isDone = true;
      return;
    }
    PlayThenFinish(live->mySprite->AnimOfArmorLevelUp(), self, [rising, applied] {
      Unit* done = rising.Get();
      if (!done || !CanLevelUp(done->info->armor)) return;
      done->info->ArmorLevelUp();
      *applied = true;
      SetStatic(*done);
      RefreshPanel(*done);
    });
  });
  const InfoComponent& info = *unit.info;
  if (!info.armor || !info.armor->equipment) return;
  const EquipmentUnit& armor = *info.armor;
  int value = armor.ValueAbility();
  AppendMessage(
      UITools::GetText(kTextArmorLevelUp, {HeroName(info), Name(armor.equipment->name), std::to_string(armor.level + 1),
                                           std::to_string(value), std::to_string(value + armor.equipment->grow)}),
      kMessageBoxTypeEquipLvUp, applied);
}

void ActionQueue::AddWeaponLevelUpWithUnitDic(std::shared_ptr<UnitAction> record) {
  if (!record || !record->unit || !record->unit->info) return;
  Unit& unit = *record->unit;
  auto applied = std::make_shared<bool>(false);
  engine::Ref<Unit> rising(&unit);
  AppendWaiting(*this, "AQ Weapon Lvup", unit.mySprite, [rising, applied](auto& self) {
    Unit* live = rising.Get();
    if (!live || !live->mySprite) {
      self->isDone = true;
      return;
    }
    PlayThenFinish(live->mySprite->AnimOfWeaponLevelUp(), self, [rising, applied] {
      Unit* done = rising.Get();
      if (!done || !done->info || !CanLevelUp(done->info->weapon)) return;
      done->info->WeaponLevelUp();
      *applied = true;
      SetStatic(*done);
      RefreshPanel(*done);
    });
  });
  const InfoComponent& info = *unit.info;
  if (!info.weapon || !info.weapon->equipment) return;
  const EquipmentUnit& weapon = *info.weapon;
  const EquipmentData& data = *weapon.equipment;
  int value = weapon.ValueAbility();
  std::string text =
      UITools::GetText(kTextWeaponLevelUp, {HeroName(info), Name(data.name), std::to_string(weapon.level + 1)}) + "\n" +
      UITools::GetText(data.IsFan() || data.IsDSword() ? kTextFanOrDSword : kTextAttack) + " " + std::to_string(value) +
      " -> " + std::to_string(value + data.grow);
  AppendMessage(text, kMessageBoxTypeEquipLvUp, applied);
}

void ActionQueue::AddUnitLevelUpWithUnitDic(std::shared_ptr<UnitAction> record, int deltaLv) {
  if (!record || !record->unit || !record->unit->info) return;
  Unit& unit = *record->unit;
  auto applied = std::make_shared<bool>(false);
  engine::Ref<Unit> rising(&unit);
  AppendWaiting(*this, "AQ Unit Lvup", unit.mySprite, [rising, applied, deltaLv](auto& self) {
    Unit* live = rising.Get();
    if (!live || !live->mySprite) {
      self->isDone = true;
      return;
    }
    PlayThenFinish(live->mySprite->AnimOfLevelUp(), self, [rising, applied, deltaLv] {
      Unit* done = rising.Get();
      if (!done || !done->info) return;
      done->info->PlayerLevelUpBy(deltaLv);
      *applied = true;
      SetStatic(*done);
      RefreshPanel(*done);
    });
  });
  const InfoComponent& info = *unit.info;
  int newLevel = info.level + deltaLv;
  AppendMessage(UITools::GetText(kTextUnitLevelUp, {HeroName(info), std::to_string(newLevel)}), kMessageBoxTypeHeroLvUp,
                applied);
  std::vector<const MagicData*> learned;
  if (unit.skills) learned = unit.skills->LearnNewMagicWithLv(info.hero.numTeam, newLevel);
  for (const std::string& message : LearnedMessages(info, learned))
    AppendMessage(message, kMessageBoxTypeHeroLvUp, applied);
}

void ActionQueue::AddTeamLevelUpWithUnit(Unit& unit) {
  if (!unit.info) return;
  auto applied = std::make_shared<bool>(false);
  engine::Ref<Unit> promoted(&unit);
  ActionUnionPtr step = AppendWaiting(*this, "AQ Team Lvup", unit.mySprite, [promoted, applied](auto& self) {
    Unit* live = promoted.Get();
    if (!live || !live->mySprite || !live->info) {
      self->isDone = true;
      return;
    }
    std::shared_ptr<engine::Sequence> change = engine::NewSequence(live->gameObject());
    change->AppendCallback([promoted, applied] {
      Unit* unit = promoted.Get();
      if (!unit || !unit->info) return;
      const TeamData* before = unit->info->team;
      unit->info->TeamLevelUp();
      *applied = unit->info->team != before;
      SetStatic(*unit);
    });
    change->Append(live->mySprite->AnimOfTeamLevelUp());
    PlayThenFinish(change, self);
  });
  if (unit.mySprite) step->actionDirTag = unit.mySprite->currentDir;
  const InfoComponent& info = *unit.info;
  AppendMessage(UITools::GetText(kTextTeamLevelUp, {HeroName(info)}), kMessageBoxTypeHeroLvUp, applied);
  const TeamData* team = DataCache::GetInstance().TeamWithNum(info.hero.numTeam);
  const TeamData* next = team ? team->TeamLevelUpData() : nullptr;
  if (!next || !unit.skills) return;
  for (const std::string& message : LearnedMessages(info, unit.skills->LearnNewMagicWithLv(next->num, info.level)))
    AppendMessage(message, kMessageBoxTypeHeroLvUp, applied);
}
