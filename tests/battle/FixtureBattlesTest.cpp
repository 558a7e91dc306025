// The six named battles start through the program with every unit where its script puts it: the
// sides' counts, distinct heroes, the weather, no error line; the fixture's bigger battles hold the
// decision types, troop classes and item effects the rules are tried on, and pass the content lint.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "battle/rules/ItemEffects.h"
#include "engine/Log.h"
#include "foundation/data/CodeTables.h"
#include "tests/battle/FixtureBattles.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/PanelErrors.h"
#include "tools/warbanner-data/ContentChecks.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The rows of kBattles fill these fields by position. Five neighbouring counts share one type, so
// a swapped pair still compiles and shows up only as a failed count.
struct BattleCase {
  const char* name;
  size_t players, enemies, enemyHelpers, friends, hidden;
  int mapIndex;
  int weatherTag;
};
void PrintTo(const BattleCase& c, std::ostream* out) { *out << c.name; }

const BattleCase kBattles[] = {
    {"SDrama0", 4, 3, 1, 1, 1, 1, WeatherConfigTagCommon},  {"SDrama1", 3, 5, 0, 1, 0, 2, WeatherConfigTagRain},
    {"SDrama2", 3, 6, 0, 0, 0, 3, WeatherConfigTagBigSnow}, {"Map1", 6, 8, 0, 2, 0, 1, WeatherConfigTagCommon},
    {"Map2", 12, 14, 2, 0, 0, 2, WeatherConfigTagSun},      {"Map3", 22, 24, 2, 4, 0, 3, WeatherConfigTagRain},
};

// The fixture already derives from testing::Test, so only the parameter interface is added here;
// TestWithParam would bring in a second Test base.
class FixtureBattleStartTest : public FixtureBattleTest, public ::testing::WithParamInterface<BattleCase> {};

TEST_P(FixtureBattleStartTest, PlacesEveryUnitWithNoErrorLine) {
  const BattleCase& expected = GetParam();
  // The capture has to be open before the battle starts, since the lines to be judged are written
  // during the start.
  engine::LogCapture log;
  GameLayer* map = StartFixture(expected.name, 1);
  ASSERT_NE(map, nullptr) << log.All();
  EXPECT_TRUE(UnexpectedErrors(log).empty()) << log.All();

  EXPECT_EQ(map->playerUnits.size(), expected.players);
  EXPECT_EQ(map->enemyUnits.size(), expected.enemies);
  EXPECT_EQ(map->UnitsWithOwnerType(OwnerTypeEnemyHelper).size(), expected.enemyHelpers);
  EXPECT_EQ(map->friendUnits.size(), expected.friends);
  EXPECT_EQ(map->hiddenUnits.size(), expected.hidden);
  EXPECT_EQ(map->mapIndex, expected.mapIndex);
  ASSERT_NE(map->weather, nullptr);
  EXPECT_EQ(map->weather->weatherTag, expected.weatherTag);
  // A rain configuration never leaves the sun out: the opening weather is cloud or worse.
  if (expected.weatherTag == WeatherConfigTagRain) {
    EXPECT_NE(map->weather->CurrentWeather(), WeatherTypeSun);
  }

  std::set<int> heroes;
  for (Unit* unit : map->AllUnits()) {
    ASSERT_NE(unit->info, nullptr);
    // insert() reports false in its second member when the number is already in the set, so the
    // failure names the hero at its second appearance.
    EXPECT_TRUE(heroes.insert(unit->info->hero.num).second) << "hero " << unit->info->hero.num << " stands twice";
  }
  // A unit on terrain its troop cannot enter could never move off it.
  for (Unit* unit : map->AllDisplayUnits()) {
    const TileData* tile = map->GetTileData(unit->MyTileCoord());
    // The terrain check below dereferences the tile, so a unit standing off the map ends the test
    // here.
    ASSERT_NE(tile, nullptr) << unit->UnitName();
    EXPECT_TRUE(unit->CanWalkOverTile(*tile)) << unit->UnitName() << " on tile type " << tile->tileType;
  }
}

INSTANTIATE_TEST_SUITE_P(SixBattles, FixtureBattleStartTest, ::testing::ValuesIn(kBattles),
                         [](const auto& info) { return std::string(info.param.name); });

// What each fixture battle holds at least, so that the rules meet it on a real field.
struct MixCase {
  const char* name;
  // Both sets are minimums: a troop type or effect on the field that is not listed here does not
  // fail the test.
  std::set<int> troopTypes;
  std::set<int> itemEffects;
};
void PrintTo(const MixCase& c, std::ostream* out) { *out << c.name; }

// kMixes copies this set and the next one while the file's constants are being initialised, which
// happens in order of definition, so both must stay above it.
const std::set<int> kEveryTroop = {TCFootman, TCArcher, TCKnight, TCSiegeWorks, TCMage,    TCPriest,
                                   TCWarlock, TCDancer, TCTiger,  TCBear,       TCWoodman, TCSoidman};
const std::set<int> kEveryItemEffect = {
    EEAssistHitAttack,     EEAttackRetort,           EEAttackCrit, EEAttackPierce, EEAttackNORetort, EEAttackMuti,
    EEMysticalMagicEnable, EEIgnoreCritAndTwoAttack, EETwoAttack,  EEReduceHPToMP, EEAutoEatBean};

// Map1 does without dancers, woodmen and soidmen, and Map2 lacks only EEMysticalMagicEnable among
// the effects. Map3 must hold all twelve troop types and all eleven effects.
const MixCase kMixes[] = {
    {"Map1",
     {TCFootman, TCArcher, TCKnight, TCSiegeWorks, TCMage, TCPriest, TCWarlock, TCTiger, TCBear},
     {EEAssistHitAttack, EEAttackRetort, EEAttackCrit, EEAttackPierce, EEAttackMuti, EEReduceHPToMP, EEAutoEatBean}},
    {"Map2",
     kEveryTroop,
     {EEAssistHitAttack, EEAttackRetort, EEAttackCrit, EEAttackPierce, EEAttackNORetort, EEAttackMuti,
      EEIgnoreCritAndTwoAttack, EETwoAttack, EEReduceHPToMP, EEAutoEatBean}},
    {"Map3", kEveryTroop, kEveryItemEffect},
};

// Returns the wanted codes that were not found, ascending, each after a space: wanted {1, 4, 6}
// against found {4} gives " 1 6". An empty text means nothing is missing, so comparing with ""
// prints the absent codes on failure.
std::string Missing(const std::set<int>& wanted, const std::set<int>& found) {
  std::string text;
  for (int code : wanted)
    if (!found.count(code)) text += " " + std::to_string(code);
  return text;
}

class FixtureBattleMixTest : public FixtureBattleTest, public ::testing::WithParamInterface<MixCase> {};

TEST_P(FixtureBattleMixTest, HoldsEveryDecisionTypeWithItsTargetAndTheClassesAndItems) {
  const MixCase& expected = GetParam();
  GameLayer* map = StartFixture(expected.name, 1);
  ASSERT_NE(map, nullptr);

  // These gather over the whole field and are judged only after the loop, since no single unit is
  // expected to meet the list.
  std::set<int> aiTypes, troops, effects;
  bool siegeOfLevelTwo = false;
  for (Unit* unit : map->AllDisplayUnits()) {
    const InfoComponent& info = *unit->info;
    ASSERT_NE(info.team, nullptr) << unit->UnitName();
    troops.insert(info.team->type);
    siegeOfLevelTwo = siegeOfLevelTwo || (info.team->type == TCSiegeWorks && info.team->level >= 2);
    for (const ItemEffect& item : ItemEffectsOf(info)) effects.insert(item.effect);
    // Player units count towards the troops and effects gathered above, but are left out of the
    // decision checks, so the seven decision types must come from the other sides.
    if (unit->owner == OwnerPlayer) continue;
    ASSERT_NE(unit->AI, nullptr) << unit->UnitName() << " has no decision part";
    const AIComponent& ai = *unit->AI;
    aiTypes.insert(ai.aiType);
    // These two types act on another unit, so the hero number in the script must have been
    // resolved to a unit on the field, and not to the one that holds it.
    if (ai.aiType == kAITypeAttackUnit || ai.aiType == kAITypeFollowUnit) {
      EXPECT_NE(ai.targetUnit, nullptr) << unit->UnitName() << " aims at hero " << ai.targetUnitID
                                        << ", who is not on the field";
      EXPECT_NE(ai.targetUnit, unit) << unit->UnitName() << " aims at itself";
    }
    if (ai.aiType == kAITypeMoveToPos || ai.aiType == kAITypeFleeToPos) {
      EXPECT_NE(map->GetTileData(ai.targetCoord), nullptr) << unit->UnitName() << " heads off the map";
    }
  }
  // This is an exact match, unlike the two below: each type from 0 to 6 must occur, and a type
  // outside that range fails as well.
  EXPECT_EQ(aiTypes, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Missing(expected.troopTypes, troops), "") << "troop types missing";
  EXPECT_EQ(Missing(expected.itemEffects, effects), "") << "item effects missing";
  EXPECT_TRUE(siegeOfLevelTwo) << "no siege works of class level 2 or more";
}

INSTANTIATE_TEST_SUITE_P(FixtureBattles, FixtureBattleMixTest, ::testing::ValuesIn(kMixes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FixtureBattleTest, Map3HasALevelThirtyStrategistWhoKnowsTheDragonAndCarriesItsKey) {
  GameLayer* map = StartFixture("Map3", 1);
  ASSERT_NE(map, nullptr);
  std::vector<std::string> casters;
  for (Unit* unit : map->AllDisplayUnits()) {
    const InfoComponent& info = *unit->info;
    std::vector<const MagicData*> magics = info.GetMagicDatas();
    bool knowsDragon =
        std::any_of(magics.begin(), magics.end(), [](const MagicData* magic) { return magic->numEffect == MEDragon; });
    // All three conditions must hold for the same unit; a caster with the spell and another with
    // the item do not add up. The level must be exactly 30, and a second such unit would fail the
    // count as much as none.
    if (knowsDragon && info.level == 30 && HasItemEffect(ItemEffectsOf(info), EEMysticalMagicEnable))
      casters.push_back(unit->UnitName());
  }
  EXPECT_EQ(casters.size(), 1u);
}

// The seed reaches the opening weather draw: the same seed starts the same weather, others may not.
TEST_F(FixtureBattleTest, TheSameSeedStartsTheSameWeather) {
  std::set<int> weathers;
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    GameLayer* first = StartFixture("Map3", seed);
    ASSERT_NE(first, nullptr);
    // The value is taken out before the battle is started again, and the first map is not read
    // after that.
    int weather = first->weather->CurrentWeather();
    GameLayer* again = StartFixture("Map3", seed);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->weather->CurrentWeather(), weather) << "seed " << seed;
    weathers.insert(weather);
  }
  // Three seeds need to give only two different weathers; the test fails when all three agree.
  EXPECT_GT(weathers.size(), 1u) << "the seed does not reach the weather draw";
}

TEST_F(FixtureBattleTest, AnUnknownBattleIsRefusedAndLogged) {
  engine::LogCapture log;
  // Refusal is a null return plus a log line naming the battle, so a caller has to check the
  // pointer before using the map.
  EXPECT_EQ(StartFixture("Map9", 1), nullptr);
  EXPECT_TRUE(log.Contains("no fixture battle Map9")) << log.All();
}

}  // namespace

#endif

namespace {

using datatool::ContentFault;
using datatool::ContentSet;

// The demo content with the fixture's files laid over it, as a content folder would hold them.
ContentSet DemoWithFixture() {
  // Faults met while reading the folder are checked here, apart from those CheckContent finds
  // later in the finished set.
  std::vector<ContentFault> faults;
  ContentSet set = datatool::ReadContentFolder(DemoContentFolder(), faults);
  EXPECT_TRUE(faults.empty());
  for (const auto& [file, document] : FixtureContentFiles()) {
    datatool::ContentSource source;
    source.file = file;
    // One call gives two results: the built path is returned and the kind is written through the
    // pointer.
    source.builtPath = datatool::BuiltPathOf(file, &source.kind);
    source.document = document;
    // Assigning by file name means a fixture file replaces a demo file of the same name, and any
    // other name is added beside the demo's.
    set.sources[file] = std::move(source);
  }
  return set;
}

// Puts one fault on each line and gives an empty text for none, so a comparison with "" shows
// every fault in the failure message.
std::string AllFaults(const std::vector<ContentFault>& faults) {
  std::string text;
  for (const ContentFault& fault : faults) text += fault.Text() + "\n";
  return text;
}

TEST(FixtureBattleContent, PassesTheContentLint) {
  ContentSet set = DemoWithFixture();
  // Without this check the test could pass on the demo content alone, with the fixture's scripts
  // never laid over it.
  for (const char* script : {"dramas/SDrama901.json", "dramas/SDrama902.json", "dramas/SDrama903.json"})
    ASSERT_NE(set.Find(script), nullptr) << script;
  EXPECT_EQ(AllFaults(datatool::CheckContent(set)), "");
}

// The lint reads the fixture's scripts as it reads the demo's: a hero placed twice is caught.
TEST(FixtureBattleContent, TheLintSeesAFixtureScriptPlacingAHeroTwice) {
  ContentSet set = DemoWithFixture();
  // This is a reference into the set, so the edit below changes the very document that
  // CheckContent reads.
  engine::Json& dramas = set.sources.at("dramas/SDrama903.json").document["Story"][0]["Dramas"];
  engine::Json& enemies = dramas[1]["UnitDataDic"];
  engine::Json twice = enemies["214"];
  twice["CoordX"] = 1;
  twice["CoordY"] = 20;
  // The second placement goes under a key of its own, so the entry "214" stays and the script
  // places that hero twice.
  enemies["again"] = twice;
  std::string faults = AllFaults(datatool::CheckContent(set));
  // The two searches ask for the script's name and the hero's number somewhere in the joined text;
  // further faults caused by the edit would not fail the test.
  EXPECT_NE(faults.find("dramas/SDrama903.json"), std::string::npos) << faults;
  EXPECT_NE(faults.find("hero 214 is already placed"), std::string::npos) << faults;
}

}  // namespace
