// The program straight into each demo battle, headless: it runs clean, its battle save holds the
// battle as set up, a tap selects and walks a unit, and the battle loaded from the save saves the same.
#include <gtest/gtest.h>

#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/fixtures/TempFolder.h"
#include "tools/artgen/ContactSheet.h"

using namespace e2e;

namespace {

// The save deciphered and parsed; null when it is missing or does not decipher.
engine::Json ReadSave(const std::filesystem::path& file) {
  auto text = SaveCodec::Decode(ReadWhole(file), DataKey());
  if (!text) return nullptr;
  auto save = engine::ParseJson(*text);
  return save ? *save : engine::Json();
}

engine::Json DemoScript(int index) {
  auto text = ReadWhole(DemoContentFolder() / "dramas" / ("SDrama" + std::to_string(index) + ".json"));
  auto script = engine::ParseJson(text);
  return script ? *script : engine::Json();
}

// The pre-setting of that type in the script.
engine::Json PreSetting(const engine::Json& script, int type) {
  for (const engine::Json& record : script["PreSetting"])
    if (record["InstructType"] == type) return record;
  return nullptr;
}

std::vector<std::string> Keys(const engine::Json& object) {
  std::vector<std::string> keys;
  for (auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// The title opens cleanly; only panels of the battle that are not in the game yet may be missing.
void ExpectOnlyMissingBattlePanels(const ProgramRun& run) {
  std::vector<std::string> errors = run.ErrorLines();
  for (const std::string& line : errors) EXPECT_EQ(line.find("BeginGameUI"), std::string::npos) << line;
  EXPECT_TRUE(UnexpectedErrors(errors).empty()) << run.errors;
}

ProgramRun RunBattle(const std::filesystem::path& dataDir, std::vector<std::string> args,
                     const std::string& script = "") {
  ProgramOptions options;
  options.dataDir = dataDir;
  options.args = std::move(args);
  options.timeoutSeconds = 300;
  return RunProgram(script, options);
}

// Map 1 (20 × 15 tiles of 48) on the 1280 × 800 screen: the camera stands at x 400 (the map is
// narrower than the view) and y 350 to 370, 8/7 screen pixels to a map pixel. These points lie
// inside row 10 for either height.
constexpr int kRow10Y = 236;
int ColumnX(int column) { return static_cast<int>((column * 48 + 24 - 400) * 8.0 / 7.0 + 640 + 0.5); }
std::string At(int column) { return std::to_string(ColumnX(column)) + " " + std::to_string(kRow10Y); }
// The pointer comes to rest on each tile before its click, as a player's mouse does (a press after
// a jump of the pointer reads as a drag). The clicks come once the first turn has begun: until then
// the turn banner takes every tap.
const std::string kSelectAndWalk =
    "13.5 move " + At(3) + "\n14 click " + At(3) + "\n14.6 move " + At(5) + "\n15 click " + At(5) + "\n";

// The opening scripts' dialogues wait for a tap, as they do for a player: a click at the screen's
// corner every quarter second until each battle's opening has ended (the map is locked until then,
// so the clicks reach only the dialogue box). The times are those of the demo openings.
std::string TapThroughOpening(int battle) {
  const double openingEnds[] = {8.0, 10.0, 2.0};
  std::string script;
  for (double t = 0.5; t <= openingEnds[battle]; t += 0.25) script += std::to_string(t) + " click 4 796\n";
  return script;
}

class BattleRunTest : public ::testing::TestWithParam<int> {};

TEST_P(BattleRunTest, SavesTheBattleAsSetUp) {
  const int index = GetParam();
  TempFolder data;
  ProgramRun run = RunBattle(
      data.Path(), {"--frames", "900", "--battle", std::to_string(index), "--sortie", "0,1,2", "--save-slot", "10"},
      TapThroughOpening(index));
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ExpectOnlyMissingBattlePanels(run);

  engine::Json save = ReadSave(data / "SaveData10");
  ASSERT_TRUE(save.is_object()) << "SaveData10 is missing or does not decipher";
  EXPECT_EQ(save["SaveType"], "S");
  EXPECT_EQ(save["CurrentSDrama"], index);
  const engine::Json& dic = save["GameLayerDic"];
  EXPECT_EQ(Keys(dic), (std::vector<std::string>{"WinMessage", "LoseMessage", "TaskTargetCoords", "TaskTargetUnits",
                                                 "MaxTurns", "Turns", "WeatherType", "WeatherConfig", "PlayerTurn",
                                                 "BattleUnits", "DeathUnits", "MapObjects", "GetItems"}));
  EXPECT_EQ(dic["Turns"], 1);
  EXPECT_EQ(dic["PlayerTurn"], 0);
  const engine::Json script = DemoScript(index);
  EXPECT_EQ(dic["WeatherConfig"], PreSetting(script, 46)["Weather"]);

  // Heroes 0, 1 and 2 stand at the script's first three player slots, first in the list. The
  // opening may raise the turn limit (51), place the party anew (49) and walk a hero (66).
  int maxTurns = PreSetting(script, 46)["MaxTurns"].get<int>();
  std::vector<engine::Json> slots;
  auto takeSlots = [&slots](const engine::Json& dataDic) {
    slots.clear();
    for (auto& [key, slot] : dataDic.items()) slots.push_back(slot);
    std::sort(slots.begin(), slots.end(), [](const auto& a, const auto& b) { return a["BFIndex"] < b["BFIndex"]; });
  };
  takeSlots(PreSetting(script, 49)["DataDic"]);
  for (const engine::Json& record : script["Story"][0]["Dramas"]) {
    int type = record["InstructType"].get<int>();
    if (type == 51 && record.value("SymbolType", 0) == 0) maxTurns += record["MaxTurns"].get<int>();
    if (type == 49) takeSlots(record["DataDic"]);
    if (type == 66) {
      engine::Json& moved = slots.at(record["BFIndex"].get<size_t>());
      moved["CoordX"] = record["CoordX"];
      moved["CoordY"] = record["CoordY"];
    }
  }
  EXPECT_EQ(dic["MaxTurns"], maxTurns);
  const engine::Json& units = dic["BattleUnits"];
  ASSERT_GE(units.size(), 3u);
  for (int hero = 0; hero < 3; ++hero) {
    SCOPED_TRACE(hero);
    EXPECT_EQ(units[hero]["UnitID"], hero);
    EXPECT_EQ(units[hero]["Owner"], 0);
    EXPECT_EQ(units[hero]["CoordX"], slots.at(hero)["CoordX"]);
    EXPECT_EQ(units[hero]["CoordY"], slots.at(hero)["CoordY"]);
  }
  // Hidden units come last.
  bool hiddenSeen = false;
  for (const engine::Json& unit : units) {
    if (unit["IsHidden"] == true) hiddenSeen = true;
    EXPECT_TRUE(unit["IsHidden"] == true || !hiddenSeen) << "a shown unit after a hidden one: " << unit;
  }
  if (index == 0) EXPECT_TRUE(hiddenSeen) << "the first battle places a hidden enemy";

  // The battle loaded from the save saves the same.
  ProgramRun load = RunBattle(data.Path(), {"--frames", "120", "--load-slot", "10", "--save-slot", "11"});
  ASSERT_EQ(load.exitCode, 0) << load.errors;
  ExpectOnlyMissingBattlePanels(load);
  engine::Json again = ReadSave(data / "SaveData11");
  ASSERT_TRUE(again.is_object()) << "SaveData11 is missing or does not decipher";
  EXPECT_EQ(engine::Dump(again["GameLayerDic"]), engine::Dump(dic));
}

INSTANTIATE_TEST_SUITE_P(DemoBattles, BattleRunTest, ::testing::Values(0, 1, 2));

TEST(BattleRun, ATapSelectsTheFirstUnitAndASecondWalksIt) {
  TempFolder data;
  ProgramRun run =
      RunBattle(data.Path(), {"--frames", "1020", "--battle", "0", "--sortie", "0,1,2", "--save-slot", "10"},
                TapThroughOpening(0) + kSelectAndWalk);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  ExpectOnlyMissingBattlePanels(run);
  engine::Json save = ReadSave(data / "SaveData10");
  ASSERT_TRUE(save.is_object());
  const engine::Json& first = save["GameLayerDic"]["BattleUnits"][0];
  EXPECT_EQ(first["UnitID"], 0);
  EXPECT_EQ(first["CoordX"], 5);
  EXPECT_EQ(first["CoordY"], 10);

  // Half a second after the first tap the unit's movement range is painted blue.
  auto shoot = [&](const std::string& script, const std::string& name) {
    ProgramRun shot = RunBattle(
        data.Path(), {"--frames", "870", "--screenshot", (data / name).string(), "--battle", "0", "--sortie", "0,1,2"},
        TapThroughOpening(0) + script);
    EXPECT_EQ(shot.exitCode, 0) << shot.errors;
    return artgen::LoadPng(data / name);
  };
  auto selected = shoot(kSelectAndWalk, "selected.png");
  auto idle = shoot("", "idle.png");
  ASSERT_TRUE(selected && idle);
  // PNG rows run from the top.
  auto at = [](const artgen::Canvas& picture, int column) { return picture.At(ColumnX(column), 800 - kRow10Y); };
  const artgen::Rgba inRange = at(*selected, 5), before = at(*idle, 5);
  EXPECT_GT(inRange.b, before.b + 20) << "the tile two steps away turns blue";
  EXPECT_GT(int(inRange.b) - int(before.b), int(inRange.r) - int(before.r));
  const artgen::Rgba far = at(*selected, 18), farBefore = at(*idle, 18);
  EXPECT_EQ(far.b, farBefore.b) << "a tile out of reach stays as it was";
}

}  // namespace
