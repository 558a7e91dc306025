// The battle-script unit instructions on a recording map, with a sortie of five (heroes 0-4): the
// sortie rule, the two selectors, what each builder chooses at load and what its steps do.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "drama/instructions/BattleUnitInstructions.h"
#include "drama/script/InstructType.h"
#include "engine/Log.h"
#include "foundation/data/InfoComponent.h"
#include "foundation/ui/UITools.h"
#include "tests/drama/FakeBattleMap.h"
#include "tests/drama/instructions/InstructionFixture.h"

namespace {

// Runs records against a fake map that writes down each command as text, so a test can compare
// what a step did and in which order. Map unit ids in those texts are the hero number plus one:
// hero 9 appears as 10. Tests that need several fresh starts call SetUp again inside a loop.
class BattleUnitInstructions : public InstructionFixture {
 protected:
  void SetUp() override {
    InstructionFixture::SetUp();
    dmc->dramaType = kDramaTypeS;
    Data().battlePlayerUnits.clear();
    // Sortie position and hero number are the same from 0 to 4, so position 3 means hero 3, and 5
    // is the first position past the end.
    for (int hero = 0; hero < 5; ++hero) Data().battlePlayerUnits.push_back(Data().UnitInfoWithNum(hero));
    // The old registration ends before the map it refers to is replaced, and the fresh map is
    // registered afterwards. Since SetUp is also called in the middle of tests, this order matters
    // on each repeat, not just the first time.
    scoped.reset();
    map = FakeBattleMap{};
    scoped = std::make_unique<ScopedFakeBattleMap>(map);
  }
  void TearDown() override {
    // The map is withdrawn before the base fixture takes down the rest.
    scoped.reset();
    InstructionFixture::TearDown();
  }

  // A displayed unit with an animator and an effect sprite of its own.
  MapUnitId Add(int hero, int owner, int x, int y, bool hasAI = false) {
    MapUnitId id = map.AddUnit(hero, owner, x, y);
    FakeBattleMap::FakeUnit* unit = map.Find(id);
    // The animator and the effect sprite are separate objects so that a test can tell which of the
    // two a step has as its target.
    unit->animator = engine::CreateGameObject("animator " + std::to_string(hero));
    unit->effectSprite = engine::CreateGameObject("effect " + std::to_string(hero));
    unit->hasAI = hasAI;
    return id;
  }
  static engine::Json Selector(std::initializer_list<std::pair<const char*, int>> keys) {
    // Starts as an object, so even an empty key list gives {} and not the null value that stands
    // for a record without Data.
    engine::Json data = engine::Json::object();
    for (auto [key, value] : keys) data[key] = value;
    return data;
  }
  static DramasData WithSelector(int code, int dataType, engine::Json data, int owner = OwnerTypeAll) {
    DramasData record = Record(code);
    record.dataType = dataType;
    record.data = std::move(data);
    record.owner = owner;
    return record;
  }
  // Keeps the order of the units, so comparisons with the result also check the order of
  // selection.
  static std::vector<int> Heroes(const std::vector<MapUnitId>& units) {
    std::vector<int> heroes;
    for (MapUnitId unit : units) heroes.push_back(HeroOfMapUnit(unit));
    return heroes;
  }
  static InfoComponent& Info(int hero) { return *Data().UnitInfoWithNum(hero); }
  // Starts every step in order, each after the previous one finished.
  void Play(const std::vector<ActionUnionPtr>& steps, float secondsEach = 1.0f) {
    // Gives each step a fixed time and does not look at isDone, so secondsEach has to cover the
    // longest step.
    for (const auto& step : steps) {
      Start(step);
      RunSeconds(secondsEach);
    }
  }
  // Adding a half rounds to the nearest frame. Without it a product that lands just below a whole
  // number would lose a frame; 0.55 seconds gives 33 frames.
  static void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  // Declared before the registration that refers to it: members are destroyed in reverse order, so
  // the registration goes first.
  FakeBattleMap map;
  std::unique_ptr<ScopedFakeBattleMap> scoped;
};

TEST_F(BattleUnitInstructions, TheSortieRuleNamesTheRecordsGeneralOutsideTheSortieOnlyFor54) {
  // Sortie positions of 54: inside the sortie its general, -1 and anything outside the record's own.
  const std::pair<int, int> displayCases[] = {{-1, 9}, {7, 9}, {-3, 9}, {5, 9}, {2, 2}, {0, 0}};
  for (auto [bfIndex, hero] : displayCases) {
    SetUp();
    // Heroes 0 and 2 belong to the sortie and 9 is the record's general, so a wrong choice shows
    // up as a command for another unit. All are hidden because a shown unit would get no display
    // command.
    for (int h : {0, 2, 9}) {
      Add(h, OwnerPlayer, h, 1);
      map.Find(MapUnitOfHero(h))->isHidden = true;
    }
    DramasData record = Record(kInstructTypeBattleDisplayUnit);
    record.BFIndex = bfIndex;
    record.unitID = 9;
    ActionUnionPtr step = BuildAndStart(record);
    ASSERT_NE(step, nullptr) << bfIndex;
    EXPECT_EQ(map.Count("DisplayHidddenUnit " + std::to_string(MapUnitOfHero(hero))), 1) << bfIndex;
  }
  // 66 and 75: past the sortie (either way) the record adds nothing; -1 is the record's general;
  // no key reads 0, the first of the sortie.
  const std::pair<int, int> moveCases[] = {{7, -1}, {5, -1}, {-3, -1}, {-1, 9}, {0, 0}, {4, 4}};
  for (auto [bfIndex, hero] : moveCases) {
    SetUp();
    for (int h : {0, 4, 9}) Add(h, OwnerPlayer, h, 1);
    DramasData move = Record(kInstructTypeBattleMove);
    move.BFIndex = bfIndex;
    move.unitID = 9;
    auto moves = Build(move);
    DramasData revive = Record(kInstructTypeBattleResuscitate);
    revive.BFIndex = bfIndex;
    revive.unitID = 9;
    // The revive is built only for a unit that is not standing on the map, so the units are marked
    // dead after the move has been built and before the revive is.
    for (int h : {0, 4, 9}) map.Find(MapUnitOfHero(h))->isDead = true;
    auto revives = Build(revive);
    if (hero < 0) {
      EXPECT_TRUE(moves.empty()) << bfIndex;
      EXPECT_TRUE(revives.empty()) << bfIndex;
      continue;
    }
    ASSERT_EQ(moves.size(), 1u) << bfIndex;
    ASSERT_EQ(revives.size(), 1u) << bfIndex;
    Start(moves[0]);
    Start(revives[0]);
    // The record sets neither tile nor direction, so the commands end in zeros. The move names the
    // map unit id, while the revive names the hero number.
    EXPECT_EQ(map.Count("AnimOfMoveWithCoord " + std::to_string(MapUnitOfHero(hero)) + " 0 0 0"), 1) << bfIndex;
    EXPECT_EQ(map.Count("ResucitateUnitWithID " + std::to_string(hero) + " 0 0 0"), 1) << bfIndex;
  }
}

TEST_F(BattleUnitInstructions, TheSelectorPicksBySortiePositionHeroOrRectangle) {
  Add(1, OwnerPlayer, 1, 1);
  Add(20, OwnerEnemy, 1, 3);
  Add(21, OwnerEnemy, 2, 1);
  map.Find(Add(22, OwnerEnemy, 2, 2))->unit.isEnemyHelper = true;
  Add(23, OwnerFriend, 2, 3);
  // Stands inside the rectangle but is hidden, so only the selection by hero number may find it.
  map.Find(Add(24, OwnerEnemy, 1, 2))->isHidden = true;
  Add(25, OwnerEnemy, 3, 1);  // outside the rectangle
  // Hidden as well, and selected by sortie position 3: position and number ignore visibility, the
  // rectangle does not.
  map.Find(Add(3, OwnerPlayer, 9, 9))->isHidden = true;
  struct Case {
    const char* what;
    int dataType;
    engine::Json data;
    int owner;
    std::vector<int> heroes;
  };
  // Both corners are included. The walk goes down column 1 first: hero 1 at y 1, the hidden 24
  // skipped at y 2, hero 20 at y 3. Column 2 follows with 21, 22 and 23, which gives the order in
  // the first case. With the corners reversed there is no tile to visit, so the result is empty.
  engine::Json rect = Selector({{"OriginX", 1}, {"OriginY", 1}, {"DstX", 2}, {"DstY", 3}});
  const Case cases[] = {
      {"column by column, hidden left out", 2, rect, OwnerTypeAll, {1, 20, 21, 22, 23}},
      {"enemies without helpers", 2, rect, OwnerTypeEnemy, {20, 21}},
      {"enemies with helpers", 2, rect, OwnerTypeEAndH, {20, 21, 22}},
      {"reversed x", 2, Selector({{"OriginX", 3}, {"OriginY", 1}, {"DstX", 1}, {"DstY", 3}}), OwnerTypeAll, {}},
      {"reversed y", 2, Selector({{"OriginX", 1}, {"OriginY", 3}, {"DstX", 2}, {"DstY", 1}}), OwnerTypeAll, {}},
      {"one tile", 2, Selector({{"OriginX", 2}, {"OriginY", 2}, {"DstX", 2}, {"DstY", 2}}), OwnerTypeAll, {22}},
      {"sortie position", 0, Selector({{"BFIndex", 3}}), 0, {3}},
      {"sortie position past the end", 0, Selector({{"BFIndex", 5}}), 0, {}},
      {"negative sortie position", 0, Selector({{"BFIndex", -2}}), 0, {}},
      {"hero, hidden too", 1, Selector({{"UnitID", 24}}), 0, {24}},
      {"hero without a unit", 1, Selector({{"UnitID", 40}}), 0, {}},
      {"other data type", 9, rect, OwnerTypeAll, {}},
      {"no Data", 2, engine::Json(), OwnerTypeAll, {}},
      {"no Data, type 1", 1, engine::Json(), 0, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Heroes(UnitArrayWithDataType(map, c.dataType, c.data, c.owner)), c.heroes) << c.what;
}

TEST_F(BattleUnitInstructions, UnitsByNumberResolveTheSelectorCodes) {
  Add(1, OwnerPlayer, 1, 1);
  Add(30, OwnerFriend, 2, 1);
  Add(20, OwnerEnemy, 3, 1);
  map.Find(Add(21, OwnerEnemy, 4, 1))->unit.isEnemyHelper = true;
  map.Find(Add(22, OwnerEnemy, 5, 1))->isHidden = true;
  Add(2, OwnerPlayer, 6, 1);
  // Keeps "no answer" apart from an empty list, because the selector returns an optional and the
  // tests below expect nullopt in some cases.
  auto heroes = [&](int unitID) -> std::optional<std::vector<int>> {
    auto units = GetUnitsByUnitID(map, unitID);
    if (!units) return std::nullopt;
    return Heroes(*units);
  };
  // The units were added as 1, 30, 20, 21, 22, 2, yet the result runs through players, enemies and
  // then friends. The hidden 22 is left out.
  EXPECT_EQ(heroes(kTestUnitIDTypeAny), (std::vector<int>{1, 2, 20, 21, 30}));
  EXPECT_EQ(heroes(kTestUnitIDTypeFriendSelf), (std::vector<int>{1, 2, 30}));
  EXPECT_EQ(heroes(kTestUnitIDTypeEnemy), (std::vector<int>{20, 21}));
  // Without an attacking unit the code resolves to nothing; once the map has one, the same code
  // gives just that unit.
  EXPECT_EQ(heroes(kTestUnitIDTypeUnitATK), std::nullopt);
  map.unitATK = MapUnitOfHero(20);
  EXPECT_EQ(heroes(kTestUnitIDTypeUnitATK), (std::vector<int>{20}));
  EXPECT_EQ(heroes(kTestUnitIDTypeNone), std::nullopt);
  // A plain hero number finds the unit even though it is hidden, unlike the group codes above.
  EXPECT_EQ(heroes(22), (std::vector<int>{22}));
  EXPECT_EQ(heroes(40), std::nullopt);
}

TEST_F(BattleUnitInstructions, WithoutAMapOnlyTheRosterInstructionsBuildSteps) {
  // Ending the registration is what leaves the instructions without a battle map.
  scoped.reset();
  struct Case {
    int code;
    int unitID;
    bool builds;
  };
  const Case cases[] = {
      {kInstructTypeChangeHead, 3, true},
      {kInstructTypeSetHeroAbility, 3, true},
      {kInstructTypeSetHeroAbility, 515, false},
      {kInstructTypeChangeTeam, 3, true},
      {kInstructTypeChangeAI, 3, false},
      {kInstructTypeSetFriendBattle, 0, false},
      {kInstructTypeSetEnemyBattle, 0, false},
      {kInstructTypeBattleDisplayUnit, 3, false},
      {kInstructTypeBattleSetState, 3, false},
      {kInstructTypeBattleExit, 3, false},
      {kInstructTypeBattleHideUnit, 3, false},
      {kInstructTypeBattleResuscitate, 3, false},
      {kInstructTypeSetWeather, 0, false},
      {kInstructTypeSetMaxTurns, 0, false},
      {kInstructTypeBattleSwerve, 3, false},
      {kInstructTypeBattleAction, 3, false},
      {kInstructTypeBattleAddObject, 0, false},
      {kInstructTypeBattleHighLightZone, 0, false},
      {kInstructTypeBattleHighLightUnit, 3, false},
      {kInstructTypeBattleChangeVision, 0, false},
      {kInstructTypeBattlePlayMagic, 0, false},
      {kInstructTypeBattleMove, 3, false},
  };
  for (const Case& c : cases) {
    // A new capture for each case, so a message from an earlier code cannot satisfy the check.
    engine::LogCapture log;
    // One record has to suit all the codes, so the unit is named in each place a builder may read
    // it. The two dictionaries are present as well; without them ChangeAI would give up over the
    // missing object and not over the missing map.
    DramasData record = WithSelector(c.code, 1, Selector({{"UnitID", c.unitID}}));
    record.unitID = c.unitID;
    record.unitID1 = c.unitID;
    record.BFIndex = -1;
    record.unitDic = UnitDicData{};
    record.targetDic = TargetDicData{};
    EXPECT_EQ(Build(record).size(), c.builds ? 1u : 0u) << c.code;
    if (!c.builds) EXPECT_TRUE(log.Contains("has no battle map")) << c.code;
  }
}

TEST_F(BattleUnitInstructions, KindsOfNoFamilyAddNothingAndLogNothingHere) {
  // The cast gives the list a single element type, since an enumerator beside plain integers would
  // not deduce.
  for (int code : {static_cast<int>(kInstructTypeSetGlobalVar), 78, -5}) {
    engine::LogCapture log;
    EXPECT_TRUE(Build(Record(code)).empty()) << code;
    EXPECT_FALSE(log.Contains("loadS")) << code;
  }
}

TEST_F(BattleUnitInstructions, ChangeHeadAndChangeTeamChangeTheRosterRecordOffTheMap) {
  scoped.reset();
  auto head = Build([] {
    DramasData record = Record(kInstructTypeChangeHead);
    record.unitID = 4;
    record.num = 77;
    return record;
  }());
  ASSERT_EQ(head.size(), 1u);
  // The step counts as done before it is even started, so a script never waits for it. The new
  // head is checked only after the start.
  EXPECT_TRUE(head[0]->isDone);
  Start(head[0]);
  EXPECT_EQ(Info(4).hero.numHead, 77);

  int team = Data().teamList.back().num;
  // Makes sure the general really changes team; otherwise the check after the step would pass
  // without any change.
  ASSERT_NE(Info(4).team->num, team);
  DramasData change = Record(kInstructTypeChangeTeam);
  change.unitID = 4;
  change.teamID = team;
  auto steps = Build(change);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->dspt, "ChangeUnitTeam 4 to " + std::to_string(team));
  Start(steps[0]);
  EXPECT_EQ(Info(4).team->num, team);
  EXPECT_TRUE(steps[0]->isDone) << "a story scene has no animation to wait for";
}

TEST_F(BattleUnitInstructions, ChangeTeamOnTheMapWaitsForTheClassChange) {
  Add(4, OwnerPlayer, 1, 1);
  int team = Data().teamList.back().num;
  DramasData change = Record(kInstructTypeChangeTeam);
  change.unitID = 4;
  change.teamID = team;
  ActionUnionPtr step = BuildAndStart(change);
  ASSERT_NE(step, nullptr);
  // With a unit on the map the step stays open. After 0.1 seconds the team is already changed and
  // the animation has been asked for, but the step is done only after the further half second.
  EXPECT_FALSE(step->isDone);
  RunSeconds(0.1f);
  EXPECT_EQ(Info(4).team->num, team);
  EXPECT_EQ(map.Count("AnimOfTeamLevelUp " + std::to_string(MapUnitOfHero(4))), 1);
  EXPECT_FALSE(step->isDone);
  RunSeconds(0.5f);
  EXPECT_TRUE(step->isDone);
}

TEST_F(BattleUnitInstructions, ChangeAIChangesComputerUnitsByZoneOrByNumber) {
  Add(1, OwnerPlayer, 1, 1);  // no computer player
  Add(20, OwnerEnemy, 1, 2, true);
  map.Find(Add(21, OwnerEnemy, 2, 2, true))->unit.isEnemyHelper = true;
  Add(22, OwnerEnemy, 5, 5, true);
  map.Find(Add(23, OwnerEnemy, 8, 8, true))->isHidden = true;
  // Lists the units whose AI type was set, then puts all of them back to -1, so each build below
  // is judged by itself.
  auto changed = [&] {
    std::vector<int> heroes;
    for (auto& u : map.units)
      if (u.aiType >= 0) heroes.push_back(u.unit.heroNum);
    for (auto& u : map.units) u.aiType = -1;
    return heroes;
  };
  DramasData zone = Record(kInstructTypeChangeAI);
  zone.isZone = 1;
  // Number 0, then the corners (1, 1) and (2, 2), then the owner. Heroes 1, 20 and 21 stand
  // inside; 22 at (5, 5) and 23 at (8, 8) do not.
  zone.unitDic = UnitDicData{0, 1, 1, 2, 2, OwnerTypeAll};
  zone.type = 3;
  zone.targetDic = TargetDicData{1, 0, 0};
  for (auto& step : Build(zone)) Start(step);
  EXPECT_EQ(changed(), (std::vector<int>{20, 21})) << "the player unit has no computer player";
  // Narrowing the owner to enemies drops the helper 21, which the zone for all owners had
  // included.
  zone.unitDic->owner = OwnerTypeEnemy;
  for (auto& step : Build(zone)) Start(step);
  EXPECT_EQ(changed(), (std::vector<int>{20}));
  // The zone corners are still filled in, but with 2 as the flag they are ignored and the unit
  // number decides.
  zone.isZone = 2;  // only exactly 1 is a zone
  zone.unitDic->unitID = 23;
  for (auto& step : Build(zone)) Start(step);
  EXPECT_EQ(changed(), (std::vector<int>{23})) << "by number, hidden units too";
  EXPECT_EQ(map.Find(MapUnitOfHero(23))->aiTarget.unitID, 1);
}

TEST_F(BattleUnitInstructions, ChangeAIWithoutItsUnitOrTargetObjectBuildsNothing) {
  Add(20, OwnerEnemy, 1, 2, true);
  // Each round leaves one of the two objects out, and the log has to name the missing one: UnitDic
  // when only the target is given, TargetDic when only the unit is.
  for (bool hasUnit : {false, true}) {
    engine::LogCapture log;
    DramasData record = Record(kInstructTypeChangeAI);
    if (hasUnit)
      record.unitDic = UnitDicData{20};
    else
      record.targetDic = TargetDicData{};
    EXPECT_TRUE(Build(record).empty()) << hasUnit;
    EXPECT_TRUE(log.Contains(hasUnit ? "TargetDic" : "UnitDic")) << hasUnit;
  }
}

TEST_F(BattleUnitInstructions, SetHeroAbilityReachesARosterRecordOrTheSelectedUnits) {
  scoped.reset();
  DramasData record = Record(kInstructTypeSetHeroAbility);
  record.unitID = 7;
  record.attributeType = 10;  // force
  record.symbolType = kLogicalSymbolTypePlus;
  record.value = 5;
  // Read before the step runs, because the check is on the difference of 5 and not on a fixed
  // value.
  int force = Info(7).hero.force;
  for (auto& step : Build(record)) Start(step);
  EXPECT_EQ(Info(7).hero.force, force + 5) << "a general who is not on any map";

  // The map comes back for the second half, where the same record, with its plus 5, is aimed at a
  // group of units.
  scoped = std::make_unique<ScopedFakeBattleMap>(map);
  Add(1, OwnerPlayer, 1, 1);
  Add(20, OwnerEnemy, 2, 1);
  map.Find(Add(21, OwnerEnemy, 3, 1))->unit.isEnemyHelper = true;
  std::map<int, int> before;
  // Each general starts from a different force, so the values are kept per hero and compared one
  // by one.
  for (int hero : {1, 20, 21}) before[hero] = Info(hero).hero.force;
  record.unitID = kTestUnitIDTypeEnemy;
  for (auto& step : Build(record)) Start(step);
  EXPECT_EQ(Info(1).hero.force, before[1]);
  EXPECT_EQ(Info(20).hero.force, before[20] + 5);
  EXPECT_EQ(Info(21).hero.force, before[21] + 5) << "helpers are enemies too";
}

TEST_F(BattleUnitInstructions, TheArmiesArePlacedWhenTheStepStarts) {
  DramasData record = Record(kInstructTypeSetEnemyBattle);
  // Three empty entries are enough, since the recorded command holds just their number and then
  // the owner: 2 for enemies and 1 for friends.
  record.unitDatas.resize(3);
  auto steps = Build(record);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->dspt, "添加 OwnerEnemy");
  // Building the step must not touch the map yet; the units are loaded when the step starts.
  EXPECT_TRUE(map.commands.empty());
  Start(steps[0]);
  EXPECT_EQ(map.Count("LoadAIUnitsWithUnitsDic 3 2"), 1);
  EXPECT_TRUE(steps[0]->isDone);
  record.instructType = kInstructTypeSetFriendBattle;
  for (auto& step : Build(record)) Start(step);
  EXPECT_EQ(map.Count("LoadAIUnitsWithUnitsDic 3 1"), 1);
}

TEST_F(BattleUnitInstructions, SetPlayerBattlePlacesAtLoadAndStopsAtTheFirstPositionPastTheSortie) {
  Add(0, OwnerPlayer, 0, 0);
  map.Find(Add(1, OwnerPlayer, 0, 1))->isHidden = true;
  Add(3, OwnerPlayer, 0, 3);
  Add(4, OwnerPlayer, 0, 4);
  // All units face north beforehand, so facing east afterwards shows that the placement turned
  // them.
  for (auto& u : map.units) u.facing = SDramaObjectDirectionTagNorth;
  auto entry = [](int bfIndex, int x, int y, bool hidden) {
    DataDicData placed;
    placed.bfIndex = bfIndex;
    placed.coordX = x;
    placed.coordY = y;
    placed.isHidden = hidden;
    return placed;
  };
  DramasData record = Record(kInstructTypeSetPlayerBattle);
  // Position 2 has no unit and is passed over, and placing goes on with position 3. Position -1
  // ends the whole list, so the entry for position 4 is never reached and hero 4 stays at x 0.
  record.dataDics = {entry(0, 5, 5, true),  entry(1, 6, 6, false),  entry(2, 7, 7, false),  // hero 2 has no unit
                     entry(3, 8, 8, false), entry(-1, 9, 9, false), entry(4, 9, 9, false)};
  EXPECT_TRUE(Build(record).empty());
  auto at = [&](int hero) { return map.Find(MapUnitOfHero(hero))->unit.tile; };
  EXPECT_EQ(at(0).x, 5);
  EXPECT_TRUE(map.Find(MapUnitOfHero(0))->isHidden);
  EXPECT_EQ(at(1).x, 6);
  EXPECT_FALSE(map.Find(MapUnitOfHero(1))->isHidden);
  EXPECT_EQ(at(3).x, 8);
  EXPECT_EQ(at(4).x, 0) << "placement ended at the negative position";
  for (int hero : {0, 1, 3}) EXPECT_EQ(map.Find(MapUnitOfHero(hero))->facing, SDramaObjectDirectionTagEast) << hero;
  // Visibility commands are sent just where the state changes: hero 0 was shown and is to be
  // hidden, hero 1 was hidden and is to be shown. Hero 3 is shown and stays so, which needs no
  // command.
  EXPECT_EQ(map.Count("HideHiddenUnit 1"), 1);
  EXPECT_EQ(map.Count("DisplayHidddenUnit 2"), 1);
  EXPECT_EQ(map.Count("HideHiddenUnit 4") + map.Count("DisplayHidddenUnit 4"), 0) << "hero 3 keeps his visibility";
}

TEST_F(BattleUnitInstructions, DisplayUnitRevealsAHiddenUnitOnAFreeTileAndWaitsHalfASecond) {
  Add(1, OwnerPlayer, 4, 4);  // stands on the hidden unit's tile
  MapUnitId hidden = Add(9, OwnerEnemy, 4, 4);
  map.Find(hidden)->isHidden = true;
  DramasData record = Record(kInstructTypeBattleDisplayUnit);
  record.BFIndex = -1;
  record.unitID = 9;
  ActionUnionPtr step = BuildAndStart(record);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->dspt, "隐藏武将显示");
  // Tile (4, 4) is taken, so the unit moves to (4, 5) first. The camera then looks at the new tile
  // and not at the old one, and only after that is the unit revealed and its normal animation set.
  EXPECT_EQ(map.commands, (std::vector<std::string>{"SetUnitTile 10 4 5", "CenterAt 4 5 blink", "DisplayHidddenUnit 10",
                                                    "SetNormalAnimation 10"}));
  // The two waits add up to 0.55 seconds, or 33 frames, so the end of the step is bracketed
  // between 24 and 33 frames.
  RunSeconds(0.4f);
  EXPECT_FALSE(step->isDone);
  RunSeconds(0.15f);
  EXPECT_TRUE(step->isDone);
}

TEST_F(BattleUnitInstructions, DisplayUnitOnAShownUnitOnlyCentresAndWaits) {
  Add(9, OwnerEnemy, 4, 4);
  DramasData record = Record(kInstructTypeBattleDisplayUnit);
  record.BFIndex = -1;
  record.unitID = 9;
  ActionUnionPtr step = BuildAndStart(record);
  ASSERT_NE(step, nullptr);
  // The only command is the camera move: a shown unit is neither moved nor displayed again, even
  // though it occupies its own tile.
  EXPECT_EQ(map.commands, std::vector<std::string>{"CenterAt 4 4 blink"});
  RunSeconds(0.55f);
  EXPECT_TRUE(step->isDone);
}

TEST_F(BattleUnitInstructions, DisplayUnitWithoutAFreeTileLeavesTheUnitHidden) {
  // A map of one tile that is already taken leaves no free place to fall back on.
  map.width = 1;
  map.height = 1;
  Add(1, OwnerPlayer, 0, 0);
  MapUnitId hidden = Add(9, OwnerEnemy, 0, 0);
  map.Find(hidden)->isHidden = true;
  engine::LogCapture log;
  DramasData record = Record(kInstructTypeBattleDisplayUnit);
  record.BFIndex = -1;
  record.unitID = 9;
  ActionUnionPtr step = BuildAndStart(record);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(map.Count("DisplayHidddenUnit 10"), 0);
  EXPECT_TRUE(map.Find(hidden)->isHidden);
  EXPECT_TRUE(log.Contains("stays hidden"));
  RunSeconds(0.55f);
  // The step still finishes after its usual wait, so a unit that cannot appear does not hold up
  // the script.
  EXPECT_TRUE(step->isDone);
}

TEST_F(BattleUnitInstructions, DisplayUnitForAGeneralWithoutAUnitAddsNothing) {
  DramasData record = Record(kInstructTypeBattleDisplayUnit);
  record.BFIndex = -1;
  // No unit was added for this general, so the builder has nothing to show and leaves out even the
  // camera step.
  record.unitID = 40;
  EXPECT_TRUE(Build(record).empty());
}

TEST_F(BattleUnitInstructions, SetStateKeepsHpBetweenOneAndTheMaximum) {
  struct Case {
    int belowMax, hpDelta, mpDelta;
    bool atOne;
  };
  // The first case starts at full HP and takes off 9999: HP stops at 1, so a state change cannot
  // kill, while MP goes down to 0. The second starts 10 below the maximum and adds 50, so both HP
  // and MP stop at their maximum.
  const Case cases[] = {{0, -9999, -9999, true}, {10, 50, 9999, false}};
  for (const Case& c : cases) {
    SetUp();
    MapUnitId unit = Add(20, OwnerEnemy, 1, 1);
    InfoComponent& info = Info(20);
    // The second case starts at the maximum less 10, which has to be above zero for the unit to be
    // alive.
    ASSERT_GT(info.maxHP, 10);
    info.currentHP(info.maxHP - c.belowMax);
    DramasData record = WithSelector(kInstructTypeBattleSetState, 1, Selector({{"UnitID", 20}}));
    record.hpDelta = c.hpDelta;
    record.mpDelta = c.mpDelta;
    record.states = {12};
    auto steps = Build(record);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->target.Get(), map.Find(unit)->effectSprite) << "no camera move";
    EXPECT_EQ(steps[0]->dspt, "Set:" + UITools::GetText(info.hero.name) + " State 20");
    Start(steps[0]);
    // Starting does not finish the step. The new values and the animation are checked after 0.1
    // seconds, the end after 0.6.
    EXPECT_FALSE(steps[0]->isDone);
    RunSeconds(0.1f);
    EXPECT_EQ(info.currentHP(), c.atOne ? 1 : info.maxHP);
    EXPECT_EQ(info.currentMP, c.atOne ? 0 : info.maxMP);
    EXPECT_EQ(map.Count("SetStand 21"), 1);
    EXPECT_EQ(map.Count("AnimOfStateWith 21 1"), 1);
    RunSeconds(0.5f);
    EXPECT_TRUE(steps[0]->isDone);
  }
}

TEST_F(BattleUnitInstructions, ExitPlaysOneStepPerUnitWithTheCameraOnEach) {
  Add(20, OwnerEnemy, 1, 1);
  Add(21, OwnerEnemy, 1, 2);
  Add(22, OwnerEnemy, 2, 1);
  Add(1, OwnerPlayer, 5, 5);
  DramasData exit = WithSelector(kInstructTypeBattleExit, 2,
                                 Selector({{"OriginX", 1}, {"OriginY", 1}, {"DstX", 2}, {"DstY", 2}}), OwnerTypeEnemy);
  exit.isDead = true;
  // The record goes through the whole control, between a begin and an over record, so the control
  // itself has to run the steps one after another.
  dmc->SetData({Record(kInstructTypeDramaBegin), exit, Record(kInstructTypeDramaOver)}, nullptr, kDramaTypeS);
  ASSERT_TRUE(dmc->Excute());
  // The loop ends with the drama and gives up after 240 frames, so a stuck step makes the checks
  // fail instead of hanging the test.
  for (int i = 0; i < 4 * 60 && dmc->dmcState != kDMCStateEnd; ++i) RunFrames(1);
  std::vector<std::string> seen;
  // Keeps the camera, exit and end commands and drops the others, so that the order of these three
  // can be compared exactly.
  for (const std::string& command : map.commands)
    if (command.rfind("CenterAt", 0) == 0 || command.rfind("AnimOfExit", 0) == 0 || command.rfind("UnitToEnd", 0) == 0)
      seen.push_back(command);
  // The units follow the rectangle column by column: (1, 1), (1, 2), (2, 1). Each one's three
  // commands are complete before the next unit's begin, which would not hold if the steps ran
  // together.
  EXPECT_EQ(seen, (std::vector<std::string>{"AnimOfExit 21 dead", "CenterAt 1 1 blink", "UnitToEnd 21 0",
                                            "AnimOfExit 22 dead", "CenterAt 1 2 blink", "UnitToEnd 22 0",
                                            "AnimOfExit 23 dead", "CenterAt 2 1 blink", "UnitToEnd 23 0"}));
  for (int hero : {20, 21, 22}) EXPECT_EQ(Info(hero).currentHP(), 0) << hero;
  EXPECT_EQ(Data().unitsExit, (std::vector<int>{20, 21, 22}));
}

TEST_F(BattleUnitInstructions, HideListsAUnitAmongTheHiddenOnlyOnce) {
  MapUnitId shown = Add(20, OwnerEnemy, 1, 1);
  MapUnitId hidden = Add(21, OwnerEnemy, 2, 1);
  map.Find(hidden)->isHidden = true;
  for (MapUnitId unit : {shown, hidden}) {
    // Selected by hero number, because a rectangle would leave out the unit that is already
    // hidden.
    auto steps = Build(WithSelector(kInstructTypeBattleHideUnit, 1, Selector({{"UnitID", HeroOfMapUnit(unit)}})));
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0]->target.Get(), map.Find(unit)->animator);
    Start(steps[0]);
    // The step is still open after 27 frames and has to be done after 33.
    RunSeconds(0.45f);
    EXPECT_FALSE(steps[0]->isDone) << "the fade runs first";
    RunSeconds(0.1f);
    EXPECT_TRUE(steps[0]->isDone);
  }
  EXPECT_EQ(map.Count("HideHiddenUnit " + std::to_string(shown)), 1);
  // The hidden unit gets its fade but no second hide command, which would list it twice.
  EXPECT_EQ(map.Count("HideHiddenUnit " + std::to_string(hidden)), 0);
  EXPECT_EQ(map.Count("AnimOfHide " + std::to_string(hidden)), 1) << "it still fades";
}

TEST_F(BattleUnitInstructions, ResuscitateSkipsAShownUnitAndCentresOnTheTileAskedFor) {
  Add(20, OwnerEnemy, 1, 1);
  DramasData record = Record(kInstructTypeBattleResuscitate);
  record.BFIndex = -1;
  record.unitID = 20;
  record.coordX = 6;
  record.coordY = 7;
  record.direction = SDramaObjectDirectionTagWest;
  // The unit is alive and shown, so the revive is dropped at load. The same record gives a step as
  // soon as the unit is marked dead.
  EXPECT_TRUE(Build(record).empty());
  map.Find(MapUnitOfHero(20))->isDead = true;
  auto steps = Build(record);
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0]->dspt, "战场武将复活 20");
  Start(steps[0]);
  // The hero number comes first, then the tile and the direction. The camera is sent to (6, 7),
  // the tile in the record, after the revive has been asked for.
  EXPECT_EQ(map.commands, (std::vector<std::string>{"ResucitateUnitWithID 20 6 7 1", "CenterAt 6 7 blink"}));
  RunSeconds(0.55f);
  EXPECT_TRUE(steps[0]->isDone);
}

}  // namespace
