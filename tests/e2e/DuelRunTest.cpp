// The duel as a player meets it in the real program, headless: the first battle's opening tapped
// through, hero 0 walked beside the rebel leader and kept there; the camp duel opens its overlay
// with the versus card, the two generals speak the script's lines in their boxes, the overlay
// closes and the battle goes on with the leader gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/SourceRoot.h"
#include "tests/fixtures/TempFolder.h"

using namespace e2e;

namespace {

const std::string kOverlayPanel = "Prefab/UI/GameArenaLayerUI";
const std::string kUpperLine = kArena + "DramaDialogItemUI/back/dialog_txt";
const std::string kLowerLine = kArena + "DramaDialogDownItemUI/back/dialog_txt";

// A fresh data folder holds no language choice: the program speaks the traditional tables.
std::string BattleText(int number) { return SceneText("SL0", number, "zhtw"); }

TEST(DuelRun, TheCampDuelOpensItsOverlaySpeaksTheScriptsLinesClosesAndTheBattleGoesOn) {
  TempFolder data;
  ProgramOptions options;
  options.dataDir = data.Path();
  options.seed = 7;
  options.args = {"--battle", "0", "--sortie", "0,1,2", "--save-slot", "10"};
  ProgramRun run = RunProgram(ReadWhole(SourceRoot() / "tests/e2e/duel.input"), options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  // The tutorial guide's camera move is the one line a battle logs as an error by design.
  for (const std::string& line : run.ErrorLines())
    EXPECT_NE(line.find("setGuildingWithRect"), std::string::npos) << line;

  // The versus card first: both generals named, the overlay on top of the battle HUD.
  auto versus = std::find_if(run.dumps.begin(), run.dumps.end(), [](const engine::Json& dump) {
    return TextAt(dump, kArena + "vs_obj/vs_txt").has_value();
  });
  ASSERT_NE(versus, run.dumps.end()) << "no versus card";
  EXPECT_EQ(Panels(*versus), (std::vector<std::string>{"Prefab/UI/GameLayerUI", kOverlayPanel}));
  EXPECT_EQ(TextAt(*versus, kArena + "phead_img/pname_txt"), HeroName(0, "zhtw"));
  EXPECT_EQ(TextAt(*versus, kArena + "ehead_img/ename_txt"), HeroName(14, "zhtw"));
  EXPECT_FALSE(TextAt(*versus, kUpperLine)) << "the boxes wait behind the card";

  // The leader speaks in the upper box, hero 0 in the lower, the script's lines in its order.
  EXPECT_EQ(Shown(run, kUpperLine), (std::vector<std::string>{BattleText(16), BattleText(18)}));
  EXPECT_EQ(Shown(run, kLowerLine), (std::vector<std::string>{BattleText(17), BattleText(19)}));

  // The overlay closes; the duel's aftermath speaks in the battle's dialogue box.
  auto lastOpen = std::find_if(run.dumps.rbegin(), run.dumps.rend(),
                               [](const engine::Json& dump) { return IsOpen(dump, kOverlayPanel); });
  ASSERT_NE(lastOpen, run.dumps.rend());
  ASSERT_NE(lastOpen, run.dumps.rbegin()) << "the overlay never closed";
  EXPECT_EQ(TextAt(*lastOpen, kLowerLine), BattleText(19));
  std::vector<std::string> lines = Shown(run, "Canvas/DisplayArea/Pop/DialogUI/back_obj/info_txt");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), BattleText(20) + "\n");
  EXPECT_EQ(Panels(run.LastDump()), std::vector<std::string>{"Prefab/UI/GameLayerUI"}) << "the map is the player's";

  // The battle goes on in the first turn: the leader has left the field, hero 0 stands where he walked.
  auto text = SaveCodec::Decode(ReadWhole(data / "SaveData10"), DataKey());
  ASSERT_TRUE(text.has_value()) << "SaveData10 is missing or does not decipher";
  auto save = engine::ParseJson(*text);
  ASSERT_TRUE(save && save->is_object());
  const engine::Json& dic = (*save)["GameLayerDic"];
  EXPECT_EQ(dic["Turns"], 1);
  EXPECT_EQ(dic["PlayerTurn"], 0);
  bool leaderOnTheField = false;
  for (const engine::Json& unit : dic["BattleUnits"]) {
    if (unit["UnitID"] == 14) leaderOnTheField = true;
    if (unit["UnitID"] == 0) {
      EXPECT_EQ(unit["CoordX"], 6);
      EXPECT_EQ(unit["CoordY"], 10);
    }
  }
  EXPECT_FALSE(leaderOnTheField);
}

}  // namespace
