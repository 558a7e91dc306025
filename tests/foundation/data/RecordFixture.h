// A small set of tables built in code for the record, inventory and save tests, over a fresh
// engine and data hub; the inventory starts empty and unit numbers start at 0.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/data/EquipmentUnit.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/data/RecordUnit.h"
#include "tests/foundation/data/MemoryTexts.h"

// Item numbers of the fixture tables.
namespace items {
// The numbers are unique only within one table: 0 is a sword, a chest, a charm and a bean. A
// lookup needs the table as well as the number.
constexpr int kSword = 0, kLance = 1, kFan = 2, kBow = 3, kDSword = 4, kTreasureSword = 10, kPricelessLance = 11;
constexpr int kChest = 0, kCloth = 1, kTreasureChest = 10;
constexpr int kAttackCharm = 0, kExpCharm = 1, kRangeCharm = 2, kTreasureCharm = 10, kHpCharm = 3;
constexpr int kBean = 0;
}  // namespace items

// Troop class numbers: an officer line 1 → 2 → 3, a strategist class 4, a class past endTeamID 39.
namespace classes {
constexpr int kFoot1 = 1, kFoot2 = 2, kFoot3 = 3, kMage = 4, kPastEnd = 39;
}

// Heroes: 0 officer with default candidates and sprites [200, 201, 202]; 1 strategist with fixed
// default items and no sprite list; 2 officer with a single sprite.
class RecordTest : public DataHubTest {
 protected:
  // For use once SetUp has run. The first access has to go through Hub(), which builds the hub
  // over the in-memory texts.
  DataCache& hub() { return DataCache::GetInstance(); }
  // An owned item of a table row at a level.
  EquipmentUnitPtr Unit(const EquipmentData* row, int level = 1) {
    // The unit refers to the table row, so the row must stay in place for as long as the unit is
    // used.
    auto eu = std::make_shared<EquipmentUnit>(row);
    eu->level = level;
    return eu;
  }
  void SetUp() override {
    DataHubTest::SetUp();
    DataCache& hub = Hub();
    // Replaces the real write with a counter that reports success, so tests can check how often
    // settings are flushed.
    hub.flushSettings = [this] {
      ++flushes;
      return true;
    };
    FillTables(hub);
  }

  // With the defaults an item gives 10 + 3 × (level − 1): 10 at level 1 and 13 at level 2.
  static EquipmentData Item(int num, int itemType, int type, int price, int value = 10, int grow = 3, int effect = 0,
                            int effectValue = 0) {
    EquipmentData e;
    e.num = num;
    e.itemType = itemType;
    e.type = type;
    e.price = price;
    e.valueAbility = value;
    e.grow = grow;
    e.numEffect = effect;
    e.valueEffect = effectValue;
    return e;
  }

  // All classes share the same growths, so a change of class shows up only through its level.
  // Attack at level 10 for force 75 is 2 × 9 + 37 = 55, and many expected numbers in the tests
  // rest on these values.
  static TeamData Class(int num, int type, int level, int sprite) {
    TeamData t;
    t.num = num;
    t.type = type;
    t.level = level;
    t.numSAnim = sprite;
    t.attack = 2;
    t.defend = 1;
    t.willpower = 1;
    t.erupt = 2;
    t.morale = 1;
    t.move = 4;
    t.hpDelta = 10;
    t.mpDelta = 2;
    t.numAttackRange = 1;
    return t;
  }

  static void FillTables(DataCache& hub) {
    using namespace items;
    // The order of the rows matters: default equipment is picked by place among the rows a class
    // may use, so swapping sword and lance would change what a level 20 general gets.
    hub.weaponDic.Add(Item(kSword, 1, WTSword, 100));
    hub.weaponDic.Add(Item(kLance, 1, WTLance, 200));
    hub.weaponDic.Add(Item(kFan, 1, WTFan, 150));
    hub.weaponDic.Add(Item(kBow, 1, WTBow, 120));
    hub.weaponDic.Add(Item(kDSword, 1, WTDSword, 130));
    hub.weaponDic.Add(Item(kTreasureSword, 1, WTSword, -1, 30, 5));
    hub.weaponDic.Add(Item(kPricelessLance, 1, WTLance, 0));
    hub.armorDic.Add(Item(kChest, 2, ATChest, 100, 8, 2));
    hub.armorDic.Add(Item(kCloth, 2, ATCloth, 80, 6, 2));
    hub.armorDic.Add(Item(kTreasureChest, 2, ATChest, -1, 20, 4));
    hub.assistDic.Add(Item(kAttackCharm, 3, 0, 300, 0, 0, EEAssistAttack, 5));
    hub.assistDic.Add(Item(kExpCharm, 3, 0, 300, 0, 0, EEAssistExp, 0));
    hub.assistDic.Add(Item(kRangeCharm, 3, 0, 300, 0, 0, EEAssistAttackLength, 0));
    hub.assistDic.Add(Item(kHpCharm, 3, 0, 300, 0, 0, EEAssistHP, 40));
    hub.assistDic.Add(Item(kTreasureCharm, 3, 0, -1, 0, 0, EEAssistMove, 1));
    hub.sundrieDic.Add(Item(kBean, 0, 0, 10));
    for (int fruit = 11; fruit <= 16; ++fruit) hub.sundrieDic.Add(Item(fruit, 0, 0, 50));

    TeamData foot1 = Class(classes::kFoot1, TCFootman, 1, 100);
    foot1.weaponType = {WTSword, WTLance};
    foot1.armorType = {ATChest};
    // Pairs of strategy number and level needed. They are out of order on purpose of the sorting
    // check: 5 stands before 3.
    foot1.learnMagicLevel = {{5, 1}, {3, 1}, {4, 10}};
    TeamData foot2 = Class(classes::kFoot2, TCFootman, 2, 101);
    foot2.weaponType = {WTSword, WTLance};
    TeamData foot3 = Class(classes::kFoot3, TCFootman, 3, 102);
    TeamData mage = Class(classes::kMage, TCMage, 1, 110);
    mage.weaponType = {WTFan};
    mage.armorType = {ATCloth};
    // No weapon or armour types are given, so this class has no candidates and its default slots
    // end up empty.
    TeamData pastEnd = Class(classes::kPastEnd, TCKing, 1, 120);
    hub.teamList = {foot1, foot2, foot3, mage, pastEnd};

    for (int num : {3, 4, 5}) {
      MagicData m;
      m.num = num;
      hub.magicDic.Add(m);
    }

    HeroData h0;
    h0.num = 0;
    h0.numTeam = classes::kFoot1;
    h0.force = 75;
    h0.command = 60;
    h0.intelligence = 40;
    h0.agile = 90;
    h0.luck = 80;
    h0.hp = 100;
    h0.mp = 20;
    // −1 means no fixed item, which leaves the choice to the class's candidates.
    h0.weapon = h0.armor = h0.assist = -1;
    h0.numSAnim = {200, 201, 202};
    HeroData h1;
    h1.num = 1;
    h1.numTeam = classes::kMage;
    h1.force = 30;
    h1.intelligence = 95;
    h1.luck = 50;
    h1.hp = 80;
    h1.mp = 40;
    // Fixed items, all of which a strategist of class kMage can use.
    h1.weapon = items::kFan;
    h1.armor = items::kCloth;
    h1.assist = items::kAttackCharm;
    HeroData h2;
    h2.num = 2;
    h2.numTeam = classes::kFoot1;
    h2.force = 55;
    h2.hp = 90;
    h2.weapon = items::kLance;
    h2.armor = items::kChest;
    h2.assist = -1;
    h2.numSAnim = {210};
    hub.heroDic.Add(h0);
    hub.heroDic.Add(h1);
    hub.heroDic.Add(h2);
  }

  // A record of a table hero, with the chosen class and level and nothing equipped.
  std::shared_ptr<InfoComponent> Record(int heroNum, bool isPlayer = true) {
    auto info = std::make_shared<InfoComponent>(*Hub().HeroWithNum(heroNum));
    info->isPlayer = isPlayer;
    // The slots are emptied before the refresh, so the stats hold no item bonus and tests can
    // measure differences from them. isPlayer has to be set by then too, because the difficulty
    // scales only computer generals.
    info->weapon = info->armor = info->assist = nullptr;
    info->RefreshAbility();
    return info;
  }

  int flushes = 0;
};

// A recording stand-in for the battle unit.
class FakeUnit : public RecordUnit {
 public:
  // Keeps the animated flag of each call in order, so a test can check both how often the bar was
  // redrawn and in what way.
  void SetHp(bool animated) override { hpRedraws.push_back(animated); }
  std::vector<const MagicData*> LearnNewMagicWithLv(int teamNum, int level) override {
    // Notes the request and returns whatever the test put into learned beforehand, which is
    // nothing by default.
    learnCalls.push_back({teamNum, level});
    return learned;
  }
  void ClearMagics() override { ++clears; }
  void TurnBegin() override { ++turnBegins; }

  std::vector<bool> hpRedraws;
  std::vector<std::pair<int, int>> learnCalls;
  std::vector<const MagicData*> learned;
  int clears = 0;
  int turnBegins = 0;
};
