// General's record: the stat rule on a whole record, difficulty, equipment, HP and MP, default
// equipment, strategies and the saved roster record.
#include "foundation/data/InfoComponent.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/foundation/data/RecordFixture.h"

using namespace items;

using InfoComponentTest = RecordTest;

// Every expected value follows from hero 0 and class kFoot1 of the fixture: force 75, command 60,
// intelligence 40, agile 90, with growths of 2 for attack and 1 for defend and willpower. Changing
// those rows means recounting the numbers here.
TEST_F(InfoComponentTest, StatRuleOnAWholeRecord) {
  auto info = Record(0);
  info->level = 10;
  info->RefreshAbility();
  EXPECT_EQ(info->ability.attack, 55);     // growth 2 × 9 + 75 / 2
  EXPECT_EQ(info->ability.defend, 39);     // growth 1 × 9 + 60 / 2
  EXPECT_EQ(info->ability.willpower, 29);  // growth 1 × 9 + 40 / 2
  EXPECT_EQ(info->ability.erupt, 72);      // grade 4 ≥ 2 + 2: growth 3 × 9 + 45
  EXPECT_EQ(info->ability.move, 4);
  EXPECT_EQ(info->maxHP, 190);  // 100 + 10 × (10 + 2 − 3)
  // The same factor as for HP, k = level + 2 × class level − 3 = 9, times mpDelta 2 on top of the
  // hero's 20.
  EXPECT_EQ(info->maxMP, 38);

  info->hero.force = -5;
  info->level = 1;
  info->RefreshAbility();
  // At level 1 the growth part is 0, leaving −5 / 2. The division cuts toward zero and gives −2,
  // where rounding down would give −3, and negative stats are not raised to 0.
  EXPECT_EQ(info->ability.attack, -2);
  EXPECT_EQ(info->maxHP, 100);  // k = 0 at level 1 in a class of level 1
  info->addMaxHp = 5;
  info->RefreshAbility();
  // addMaxHp is a flat amount on top of the rule: 100 + 10 × 0 + 5.
  EXPECT_EQ(info->maxHP, 105);

  // kFoot2 has class level 2, so k rises from 9 to 10 + 2 × 2 − 3 = 11 at the same general level.
  info->TeamChangeTo(classes::kFoot2);
  info->level = 10;
  info->addMaxHp = 0;
  info->RefreshAbility();
  EXPECT_EQ(info->maxHP, 100 + 10 * 11);
}

// Two records of the same hero differ in isPlayer alone, so a gap between them can come from
// nothing but the difficulty.
TEST_F(InfoComponentTest, DifficultyScalesComputerGeneralsBeforeEquipment) {
  auto player = Record(0, true);
  auto computer = Record(0, false);
  for (auto& info : {player, computer}) {
    info->level = 10;
    // The slot is assigned directly, which leaves the stats as they were; the RefreshAbility calls
    // below bring the sword in.
    info->weapon = Unit(hub().WeaponWithNum(kSword));
  }
  struct Case {
    int difficulty, attack, maxHP;
  };
  // The bare values at level 10 are attack 55 and HP 190. Difficulty −1 keeps 80 percent (44 and
  // 152), 0 and 1 keep 90 percent (49.5 cut to 49, and 171), 2 keeps all. The sword's 10 is added
  // afterwards: scaling the armed 65 by 90 percent would give 58, not 59.
  const Case cases[] = {{-1, 44 + 10, 152}, {0, 49 + 10, 171}, {1, 49 + 10, 171}, {2, 55 + 10, 190}};
  for (const Case& c : cases) {
    // The difficulty is read while the stats are computed, so it has to be set before both
    // refreshes.
    hub().difficultLevel = c.difficulty;
    player->RefreshAbility();
    computer->RefreshAbility();
    EXPECT_EQ(computer->ability.attack, c.attack) << c.difficulty;
    EXPECT_EQ(computer->maxHP, c.maxHP) << c.difficulty;
    // Move is left out of the scaling; 80 percent of 4 would cut it to 3.
    EXPECT_EQ(computer->ability.move, 4) << c.difficulty;
    EXPECT_EQ(player->ability.attack, 65) << c.difficulty;
    EXPECT_EQ(player->maxHP, 190) << c.difficulty;
  }
}

TEST_F(InfoComponentTest, EquipmentBonuses) {
  auto info = Record(0);
  const Ability bare = info->ability;
  // A level 2 fan gives 10 + 3 × (2 − 1) = 13. The weapon type decides which stat gets it, here
  // willpower and not attack. The Equip methods refresh the stats themselves, so no RefreshAbility
  // follows.
  info->EquipWeapon(Unit(hub().WeaponWithNum(kFan), 2));
  EXPECT_EQ(info->ability.willpower, bare.willpower + 13);
  EXPECT_EQ(info->ability.attack, bare.attack);
  info->EquipWeapon(Unit(hub().WeaponWithNum(kDSword)));
  EXPECT_EQ(info->ability.willpower, bare.willpower + 10);
  // Swapping removes the old item's bonus completely: willpower is back at its bare value.
  info->EquipWeapon(Unit(hub().WeaponWithNum(kSword)));
  EXPECT_EQ(info->ability.attack, bare.attack + 10);
  EXPECT_EQ(info->ability.willpower, bare.willpower);
  // The chest has value 8 and growth 2, so level 3 gives 8 + 2 × 2 = 12.
  info->EquipArmor(Unit(hub().ArmorWithNum(kChest), 3));
  EXPECT_EQ(info->ability.defend, bare.defend + 12);

  // Null empties a slot. Both must be empty before the maxima are taken and the assist effects
  // measured, or the chest's 12 would show up in each difference.
  info->EquipWeapon(nullptr);
  info->EquipArmor(nullptr);
  const int maxHP = info->maxHP, maxMP = info->maxMP;
  // Returns how far each stat moved from the bare record, in a fixed order: attack, willpower,
  // defend, erupt, morale, HP, MP, move. A bonus that leaks into a second stat therefore fails the
  // comparison too.
  auto raised = [&](int effect) -> std::vector<int> {
    // Edits the hub's own row in place, so one charm can stand for every effect. The row must be
    // changed before EquipAssist, because that call computes the stats from it.
    EquipmentData& row = const_cast<EquipmentData&>(*hub().AssistWithNum(kAttackCharm));
    row.numEffect = effect;
    row.valueEffect = 5;
    info->EquipAssist(Unit(&row));
    const Ability& a = info->ability;
    return {a.attack - bare.attack, a.willpower - bare.willpower, a.defend - bare.defend, a.erupt - bare.erupt,
            a.morale - bare.morale, info->maxHP - maxHP,          info->maxMP - maxMP,    a.move - bare.move};
  };
  EXPECT_EQ(raised(EEAssistAttack), (std::vector<int>{5, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(raised(EEAssistWillpower), (std::vector<int>{0, 5, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(raised(EEAssistDefend), (std::vector<int>{0, 0, 5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(raised(EEAssistErupt), (std::vector<int>{0, 0, 0, 5, 0, 0, 0, 0}));
  EXPECT_EQ(raised(EEAssistMorale), (std::vector<int>{0, 0, 0, 0, 5, 0, 0, 0}));
  EXPECT_EQ(raised(EEAssistHP), (std::vector<int>{0, 0, 0, 0, 0, 5, 0, 0}));
  EXPECT_EQ(raised(EEAssistMP), (std::vector<int>{0, 0, 0, 0, 0, 0, 5, 0}));
  // The experience effect changes no stat, even with a value of 5.
  EXPECT_EQ(raised(EEAssistExp), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(raised(EEAssistMove), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 5}));

  // The move charm from the last call is still worn; it leaves the range at the class's own value
  // of 1.
  EXPECT_EQ(info->AttackRange(), 1);
  info->EquipAssist(Unit(hub().AssistWithNum(kRangeCharm)));
  EXPECT_EQ(info->AttackRange(), MarkTypeCommon2);
  EXPECT_EQ(info->HasEquipmentWithEffect(EEAssistAttackLength).size(), 1u);
}

TEST_F(InfoComponentTest, StatsInForceGoThroughTheBuffs) {
  auto info = Record(0);
  // Written straight into the computed stats. A RefreshAbility after this would replace both
  // numbers with those of the stat rule.
  info->ability.attack = 90;
  info->ability.move = 1;
  info->charState.buffAttack = -2;
  // A negative counter of its own is not enough: a stat drops only when its counter and buffAll
  // are both below 0.
  EXPECT_EQ(info->AbilityCurAttack(), 90);
  info->charState.buffAll = -2;
  EXPECT_EQ(info->AbilityCurAttack(), 62);
  EXPECT_EQ(info->AbilityCurDefend(), info->ability.defend);  // one lowered counter only
  info->charState.buffAttack = 1;
  // A raised counter works alone and wins over buffAll, which is still −2: 90 × 1.2 = 108.
  EXPECT_EQ(info->AbilityCurAttack(), 108);
  info->charState.buffMove = -1;
  EXPECT_EQ(info->AbilityCurMove(), 0);
}

TEST_F(InfoComponentTest, LoweringTheMaximumClampsHpWithTheAnimatedBar) {
  auto info = Record(0);
  FakeUnit unit;
  info->unit.Set(&unit);
  info->level = 10;
  info->RefreshAbility();
  info->currentHP(190);
  // Setting the HP redraws the bar as well, so the list is emptied to count only what the next
  // refresh causes.
  unit.hpRedraws.clear();
  // The maximum falls from 190 to 140, below the current 190, so the refresh pulls the current
  // value down and redraws once, animated.
  info->addMaxHp = -50;
  info->RefreshAbility();
  EXPECT_EQ(info->currentHP(), 140);
  EXPECT_EQ(unit.hpRedraws, std::vector<bool>{true});
  // Raising the maximum again gives nothing back: the current HP stays at 140 of 190.
  info->addMaxHp = 0;
  info->RefreshAbility();
  EXPECT_EQ(info->currentHP(), 140);
}

TEST_F(InfoComponentTest, WeakBelowAFifthAndNeverClearedBySetters) {
  auto info = Record(0);
  // The limits below are a fifth of 100, so the test stops here if the maximum differs. Exactly 20
  // is not weak yet, 19 is.
  ASSERT_EQ(info->maxHP, 100);
  info->SetCurrentHP(20);
  EXPECT_FALSE(info->charState.isWeak);
  info->SetCurrentHP(19);
  EXPECT_TRUE(info->charState.isWeak);
  // Healing to 80 leaves the mark set. InitData is what clears it, along with filling the HP up.
  info->currentHP(80);
  EXPECT_TRUE(info->charState.isWeak);
  info->InitData();
  EXPECT_FALSE(info->charState.isWeak);
  EXPECT_EQ(info->currentHP(), 100);
}

TEST_F(InfoComponentTest, AddingHpAndMpWithoutAUnit) {
  auto info = Record(0);
  struct Case {
    int hp, delta;
    bool noDead;
    int expect;
  };
  // In order: 10 − 15 stops at 0, noDead stops the same loss at 1, 90 + 50 stops at the maximum of
  // 100, and noDead lifts a record at 0 to 1 even when nothing is added.
  const Case cases[] = {{10, -15, false, 0}, {10, -15, true, 1}, {90, 50, false, 100}, {0, 0, true, 1}};
  for (const Case& c : cases) {
    info->SetCurrentHP(c.hp);
    info->AddCurrentHP(c.delta, c.noDead);
    EXPECT_EQ(info->currentHP(), c.expect) << c.hp << " " << c.delta;
  }
  info->currentMP = 5;
  info->AddCurrentMP(-9);
  EXPECT_EQ(info->currentMP, 0);
  info->AddCurrentMP(500);
  EXPECT_EQ(info->currentMP, info->maxMP);
}

TEST_F(InfoComponentTest, AnUnlinkedOrDestroyedUnitIsNeverReached) {
  auto info = Record(0);
  FakeUnit unit;
  // The link holds this token next to the pointer and looks at it before each call. The FakeUnit
  // itself lives on to the end of the test, so its counters can show that no call arrived once
  // alive is false.
  auto life = std::make_shared<engine::Life>();
  info->unit.Set(&unit, life);
  info->currentHP(50);
  EXPECT_EQ(unit.hpRedraws.size(), 1u);
  life->alive = false;
  info->currentHP(40);
  info->ChangeCharStateWith(CharStateChangeReAction);
  EXPECT_EQ(unit.hpRedraws.size(), 1u);
  EXPECT_EQ(unit.turnBegins, 0);
}

TEST_F(InfoComponentTest, DefaultEquipmentByTierAndRow) {
  auto info = Record(0);
  struct Case {
    int level, weapon, armor;
  };
  // Candidates for the officer class, table order: weapons 0, 1, 10, 11; armour 0, 10.
  const Case cases[] = {{19, kSword, kChest}, {20, kLance, kTreasureChest}, {40, kTreasureSword, kTreasureChest}};
  for (const Case& c : cases) {
    info->level = c.level;
    info->InitDefaultEquipment(0);
    ASSERT_NE(info->weapon, nullptr);
    ASSERT_NE(info->armor, nullptr);
    EXPECT_EQ(info->weapon->equipment->num, c.weapon) << c.level;
    EXPECT_EQ(info->armor->equipment->num, c.armor) << c.level;  // past the list: the last candidate
    // Hero 0 has −1 for all three default items. Weapon and armour are then picked from the
    // class's candidates, but the assist slot stays empty.
    EXPECT_EQ(info->assist, nullptr);
  }
  EXPECT_EQ(info->weapon->level, 9);                    // a treasure for a level-40 general
  EXPECT_TRUE(Bag::GetInstance().weaponUnits.empty());  // old items are dropped, not stored

  // Hero 1 names fixed items, which are used instead of the candidate list.
  auto mage = Record(1);
  mage->InitDefaultEquipment(0);
  EXPECT_EQ(mage->weapon->equipment->num, kFan);
  EXPECT_EQ(mage->armor->equipment->num, kCloth);
  EXPECT_EQ(mage->assist->equipment->num, kAttackCharm);
  EXPECT_EQ(mage->assist->level, 1);

  // Holding the old units keeps them alive, so a new unit cannot get the same address and the
  // pointer comparisons below are reliable.
  auto weapon = mage->weapon, armor = mage->armor;
  // The argument picks the slot: 0 fills all of them, 1 just the weapon, and 3 touches neither
  // weapon nor armour.
  mage->InitDefaultEquipment(3);
  EXPECT_EQ(mage->weapon, weapon);
  EXPECT_EQ(mage->armor, armor);
  mage->InitDefaultEquipment(1);
  EXPECT_NE(mage->weapon, weapon);
  EXPECT_EQ(mage->armor, armor);

  // A class that may carry nothing leaves the slot empty.
  info->team = hub().TeamWithNum(classes::kPastEnd);
  // The slot still holds the treasure sword from the loop, so the null shows that it is emptied
  // and not merely skipped.
  info->InitDefaultEquipment(1);
  EXPECT_EQ(info->weapon, nullptr);
}

TEST_F(InfoComponentTest, EquippingThroughTheBag) {
  Bag& bag = Bag::GetInstance();
  auto info = Record(0);
  auto lance = Unit(hub().WeaponWithNum(kLance));
  auto sword = Unit(hub().WeaponWithNum(kSword));
  auto other = Unit(hub().WeaponWithNum(kBow));
  bag.weaponUnits = {sword, other};
  // Assigned directly so that the bag is not involved yet. The swap then takes the sword out of
  // the bag and appends the lance at the end, giving bow, lance.
  info->weapon = lance;
  info->EquipWeaponWithBag(sword);
  EXPECT_EQ(info->weapon, sword);
  EXPECT_EQ(bag.weaponUnits, (std::vector<EquipmentUnitPtr>{other, lance}));
  EXPECT_EQ(info->ability.attack, Record(0)->ability.attack + 10);
  info->EquipWeaponWithBag(nullptr);
  EXPECT_EQ(info->weapon, nullptr);
  EXPECT_EQ(bag.weaponUnits, (std::vector<EquipmentUnitPtr>{other, lance, sword}));

  auto chest = Unit(hub().ArmorWithNum(kChest));
  bag.armorUnits = {chest};
  info->EquipArmorWithBag(chest);
  EXPECT_TRUE(bag.armorUnits.empty());
  // This charm was never in the bag. Equipping it works all the same, and taking it off puts it
  // there.
  auto charm = Unit(hub().AssistWithNum(kAttackCharm));
  info->EquipAssistWithBag(charm);
  info->EquipAssistWithBag(nullptr);
  EXPECT_EQ(bag.assistUnits, std::vector<EquipmentUnitPtr>{charm});
}

TEST_F(InfoComponentTest, StrategiesByLevelSortedByNumber) {
  auto info = Record(0);
  auto nums = [&] {
    std::vector<int> list;
    for (const MagicData* m : info->GetMagicDatas()) list.push_back(m->num);
    return list;
  };
  // The class lists its strategies as 5, 3 and 4, with 4 needing level 10. The result is sorted by
  // number, and reaching exactly the needed level is enough.
  EXPECT_EQ(nums(), (std::vector<int>{3, 5}));
  info->level = 10;
  EXPECT_EQ(nums(), (std::vector<int>{3, 4, 5}));
}

TEST_F(InfoComponentTest, RosterRecordRoundTrip) {
  auto info = Record(0);
  info->level = 12;
  info->currentExp = 40;
  info->fightNum = 3;
  info->exitNum = 1;
  info->addAbility.attack = 2;
  info->addMaxMp = 4;
  info->EquipWeapon(Unit(hub().WeaponWithNum(kLance), 2));
  info->EquipAssist(Unit(hub().AssistWithNum(kHpCharm)));
  // Current HP, current MP and the state counters are set to odd values because they are not
  // saved: the record read back has full HP and MP and a blank state.
  info->SetCurrentHP(7);
  info->currentMP = 1;
  info->charState.buffAttack = 2;
  info->charState.poison = 2;

  engine::Json json = info->DictionaryValue();
  // The keys are compared as a list, so their order in the saved text is fixed too. ArmorDic is
  // missing because no armour is worn.
  std::vector<std::string> keys;
  for (auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"Hero", "MaxHP", "AddMaxHP", "MaxMP", "AddMaxMP", "Ability", "AddAbility",
                                            "FightNum", "ExitNum", "Level", "CurrentExp", "IsPlayer", "WeaponDic",
                                            "AssistDic"}));
  EXPECT_EQ(engine::Dump(json["Ability"]).substr(0, 10), R"({"Attack":)");
  EXPECT_EQ(json["WeaponDic"]["Type"], "Weapon");

  auto back = InfoComponent::ReadRecord(json);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->DictionaryValue(), json);
  EXPECT_EQ(back->ability, info->ability);
  EXPECT_EQ(back->currentHP(), info->maxHP);
  EXPECT_EQ(back->currentMP, info->maxMP);
  EXPECT_EQ(back->charState, CharState{});
  EXPECT_EQ(back->weapon->level, 2);
  EXPECT_EQ(back->team, info->team);

  // Empty slots are simply absent.
  engine::Json unarmed = json;
  unarmed.erase("WeaponDic");
  unarmed.erase("AssistDic");
  auto bare = InfoComponent::ReadRecord(unarmed);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->weapon, nullptr);
  EXPECT_EQ(bare->assist, nullptr);
  // The stats are taken from the record and not computed again. MaxHP is still 100 + 10 × 11 + 40
  // = 250 although the charm worth 40 is gone; a refresh while reading would give 210 and break
  // this comparison.
  EXPECT_EQ(bare->DictionaryValue(), unarmed);
}

TEST_F(InfoComponentTest, UnusableRosterRecordsAreRefused) {
  auto info = Record(0);
  info->EquipWeapon(Unit(hub().WeaponWithNum(kLance), 2));
  info->EquipArmor(Unit(hub().ArmorWithNum(kChest)));
  const engine::Json good = info->DictionaryValue();
  // Proves that the unedited record is readable, so each refusal below is due to its one edit.
  ASSERT_NE(InfoComponent::ReadRecord(good), nullptr);
  struct Case {
    const char* fault;
    void (*edit)(engine::Json&);
  };
  // The weapon's number 1 also exists in the assist table, so the assist case finds a valid item
  // and has to be refused for being in the wrong slot.
  const Case cases[] = {
      {"no hero", [](engine::Json& r) { r.erase("Hero"); }},
      {"no stats", [](engine::Json& r) { r.erase("Ability"); }},
      {"unknown hero", [](engine::Json& r) { r["Hero"]["Num"] = 42; }},
      {"unknown troop class", [](engine::Json& r) { r["Hero"]["NumTeam"] = 77; }},
      {"unknown item type", [](engine::Json& r) { r["WeaponDic"]["Type"] = "Shield"; }},
      {"unknown armour", [](engine::Json& r) { r["ArmorDic"]["NumEquipment"] = 55; }},
      {"an assist item in the weapon slot", [](engine::Json& r) { r["WeaponDic"]["Type"] = "Assist"; }},
      {"a slot that is no object", [](engine::Json& r) { r["ArmorDic"] = 3; }},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps the faults from adding up.
    engine::Json record = good;
    c.edit(record);
    engine::LogCapture log;
    EXPECT_EQ(InfoComponent::ReadRecord(record), nullptr) << c.fault;
    EXPECT_GT(log.Count(engine::LogLevel::Error), 0) << c.fault;
  }
}

TEST_F(InfoComponentTest, CharStateRecord) {
  CharState state;
  state.stop = 2;
  state.buffAll = -1;
  state.buffMove = 2;
  state.isWeak = true;
  engine::Json json = state.DictionaryValue();
  EXPECT_EQ(engine::Dump(json),
            R"({"stop":2,"chaos":0,"poison":0,"silent":0,"buffAttack":0,"buffDefend":0,"buffWillpower":0,)"
            R"("buffErupt":0,"buffMorale":0,"buffMove":2,"buffAll":-1,"isWeak":true})");
  CharState back;
  // Set to a value the record does not have, to show that SetData overwrites old counters.
  back.chaos = 2;
  back.SetData(json);
  EXPECT_EQ(back, state);
  // Keys that are absent go back to their defaults instead of keeping the earlier values, and 1.9
  // is cut to 1.
  back.SetData(engine::Json::parse(R"({"poison":1.9})"));
  CharState expect;
  expect.poison = 1;
  EXPECT_EQ(back, expect);
  EXPECT_TRUE(back.IsHasBadState());
}
