// Whole battle actions played through the action queue on the demo battle's scene, with a small map,
// a recording HUD that reports open, a scripted gameplay generator and a player unit on (4, 4). The
// queue is played on the manual clock until it stops.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "battle/ActionQueue.h"
#include "engine/Random.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/kit/GameHooks.h"
#include "tests/battle/UnitMapFixture.h"
#include "tests/battle/support/RecordingBattleHud.h"

#ifdef WARBANNER_DEMO_RESOURCES

using StepList = std::vector<std::string>;

inline StepList operator+(StepList a, const StepList& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ActionSequencesTest : public UnitMapTest {
 protected:
  void SetUp() override {
    UnitMapTest::SetUp();
    // The bars of the units placed from here on report to the recording HUD.
    GameHooks::Current().battleHud = &recording;
    auto draws = std::make_unique<engine::ScriptedRandom>();
    random = draws.get();
    engine::Engine::Get().SetRandom(std::move(draws));
    player = Place(kFootHero, 4, 4, OwnerPlayer);
    hudCalls.clear();
  }

  ActionQueue& Queue() { return *map->actionQueue; }
  void Draw(std::initializer_list<int> values) {
    for (int value : values) random->PushInt(value);
  }
  // The unit's command state as the HUD leaves it before a sub-command.
  void Acting(Unit& unit) {
    map->unitATK = &unit;
    unit.logicalState = LogicalStateSubAction;
  }
  // A tap at a tile's centre as the camera hands it on: every displayed unit, then the map.
  void Tap(int x, int y) {
    for (Unit* unit : map->AllDisplayUnits()) unit->TouchEnded(Centre(x, y));
    map->TouchEnded(Centre(x, y));
  }
  void AttackWith(Unit& attacker, int x, int y) {
    Acting(attacker);
    attacker.DoSubActionAttack();
    Tap(x, y);
  }
  void Equip(Unit& unit, int weapon, int assist) {
    const DataCache& data = DataCache::GetInstance();
    if (weapon >= 0) unit.info->EquipWeapon(std::make_shared<EquipmentUnit>(data.WeaponWithNum(weapon)));
    if (assist >= 0) unit.info->EquipAssist(std::make_shared<EquipmentUnit>(data.AssistWithNum(assist)));
  }

  // Plays the queue frame by frame until it stops playing; false when it still plays after the
  // simulated seconds.
  bool PlayToEnd(float seconds = 120) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
      if (Queue().aqState != kAQStateExcute) return true;
      RunFrames(1);
    }
    return false;
  }
  StepList Steps() {
    StepList steps;
    for (const ActionUnionPtr& step : Queue().actions) steps.push_back(step->dspt);
    return steps;
  }
  int StepsNamed(const std::string& name) {
    StepList steps = Steps();
    return static_cast<int>(std::count(steps.begin(), steps.end(), name));
  }
  static std::string NameOf(const Unit* unit) { return unit->gameObject()->name(); }
  // The five steps of one strike of the queue's acting record on its targets.
  static StepList Strike(const std::vector<Unit*>& targets) {
    StepList steps{"AQ AttackAction"};
    for (size_t i = 0; i < targets.size(); ++i) steps.push_back("AQ DefendAction");
    steps.push_back("AQ Synchronization");
    steps.push_back("AQ Attacker StandAnim");
    for (const Unit* target : targets) steps.push_back("AQ Defender StandAnim " + NameOf(target));
    return steps;
  }
  static StepList Close(int units) {
    StepList steps{"AQ Battle Last Anim"};
    for (int i = 0; i < units; ++i) steps.push_back("AddUnitEndTurnWithUnit");
    return steps + StepList{"AQ Func FreeAllGameTouch", "AddWaitTime 0.1"};
  }
  // The texts the unit's bar showed as its damage number, in order.
  std::vector<std::string> NumbersShownOn(const Unit* unit) {
    std::vector<std::string> numbers;
    std::string prefix = "bar " + std::to_string(unit->info->hero.num) + " SetDamageText ";
    for (const std::string& line : hudCalls)
      if (line.rfind(prefix, 0) == 0) numbers.push_back(line.substr(prefix.size()));
    return numbers;
  }
  bool IsGone(const Unit* unit) const {
    return std::count(map->deathUnits.begin(), map->deathUnits.end(), unit) == 1 && !unit->gameObject()->activeSelf();
  }
  // Every action leaves the map as it found it: no lock held, the queue idle, nobody acting.
  void ExpectSettled() {
    EXPECT_EQ(map->touchLocks, 0);
    EXPECT_EQ(Queue().aqState, kAQStateEnd);
    EXPECT_EQ(map->unitATK.Get(), nullptr);
  }

  BattleHudJournal hudCalls;
  RecordingBattleHud recording{hudCalls};
  engine::ScriptedRandom* random = nullptr;
  Unit* player = nullptr;
};

#endif
