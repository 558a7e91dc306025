// The victory rewards of the first demo battle, played headless as a player would: a battle save
// close to victory is prepared from the program's own save, loaded, and the last enemy struck down
// by taps; the rewards panel shows the victory's money and items, and closing it leads through the
// closing words into the next story.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Json.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/fixtures/TempFolder.h"

using namespace e2e;

namespace {

// A fresh data folder holds no language choice: the program speaks the traditional tables.
std::string StoryText(const std::string& table, int number) { return SceneText(table, number, "zhtw"); }
std::string Text(int number) { return GameText(number, "zhtw"); }

// The first record of that type in a list of script records; null when there is none.
engine::Json FirstOfType(const engine::Json& records, int type) {
  for (const engine::Json& record : records)
    if (record["InstructType"] == type) return record;
  return nullptr;
}

// The win reward of the first battle: the victory trigger's record (type 63).
engine::Json VictoryReward() {
  engine::Json script = ReadJsonFile(DemoContentFolder() / "dramas/SDrama0.json");
  for (const engine::Json& trigger : script["Trigger"])
    if (engine::Json reward = FirstOfType(trigger["Dramas"], 63); !reward.is_null()) return reward;
  return nullptr;
}

const std::string kRewards = kPop + "WinRewardUI/";
const std::string kMenus = kNormal + "GameLayerUI/allRoot_obj/";

// Map 1 on the 1280 × 800 screen as BattleRunTest places it: 8/7 screen pixels to a map pixel,
// row 10 at y 236 (from the bottom), the camera at x 400.
std::string At(int column, int row) {
  int x = static_cast<int>((column * 48 + 24 - 400) * 8.0 / 7.0 + 640 + 0.5);
  int y = static_cast<int>(236 + (10 - row) * 48 * 8.0 / 7.0 + 0.5);
  return std::to_string(x) + " " + std::to_string(y);
}

// Hero 0 stands at (3,10); the last enemy is set beside him.
constexpr int kHeroColumn = 3, kEnemyColumn = 4, kRow = 10;
constexpr int kLastEnemy = 20;

// The battle save the test starts from: the first battle just begun (its opening tapped through),
// saved to slot 10 by the program itself.
void SaveTheBattleAtItsStart(const std::filesystem::path& data) {
  std::string opening;
  for (double t = 0.5; t <= 7.5; t += 0.25) opening += std::to_string(t) + " click 4 796\n";
  ProgramOptions options;
  options.dataDir = data;
  options.seed = 7;
  options.args = {"--frames", "600", "--battle", "0", "--sortie", "0,1,2", "--save-slot", "10"};
  options.timeoutSeconds = 300;
  ProgramRun run = RunProgram(opening, options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
}

// The save one blow from victory: of the enemies (owner 2) only unit 20 is left, at 1 HP beside
// hero 0 (not unit 14, whose meeting with hero 0 starts a duel); the player's and the friendly
// units stay as saved. The story counters are those the campaign holds after story 0 (a battle
// started with --battle skips that story): story 0 played, story 1 next.
void BringTheBattleNearVictory(engine::Json& save) {
  engine::Json kept = engine::Json::array();
  for (engine::Json unit : save["GameLayerDic"]["BattleUnits"]) {
    if (unit["Owner"] == 2) {
      if (unit["UnitID"] != kLastEnemy) continue;
      unit["CoordX"] = kEnemyColumn;
      unit["CoordY"] = kRow;
      unit["CurrentHP"] = 1;
    }
    kept.push_back(unit);
  }
  save["GameLayerDic"]["BattleUnits"] = kept;
  save["CurrentRDrama"] = 0;
  save["NextRDrama"] = 1;
}

// Reads SaveData10, edits it and writes it back as the game writes saves: a fresh digest, enciphered.
void PrepareSave(const std::filesystem::path& data) {
  auto text = SaveCodec::Decode(ReadWhole(data / "SaveData10"), DataKey());
  ASSERT_TRUE(text.has_value()) << "SaveData10 does not decipher";
  auto save = engine::ParseJson(*text);
  ASSERT_TRUE(save && save->is_object());
  BringTheBattleNearVictory(*save);
  auto cipher = SaveCodec::Encode(SaveCodec::SealedText(*save), DataKey());
  ASSERT_TRUE(cipher.has_value());
  std::ofstream out(data / "SaveData10", std::ios::binary | std::ios::trunc);
  out << *cipher;
  ASSERT_TRUE(out.good());
}

// Hero 0 selected and kept in place (a second tap on his tile opens the action menu), "attack",
// the enemy tapped; the rewards closed, then the closing words, then the next story's chapter card.
std::string VictoryScript() {
  std::ostringstream script;
  script << "4 move " << At(kHeroColumn, kRow) << "\n4.5 click " << At(kHeroColumn, kRow) << "\n"
         << "5 move " << At(kHeroColumn, kRow) << "\n5.5 click " << At(kHeroColumn, kRow) << "\n"
         << "6.5 dump\n"
         << "7 tap " << kMenus << "actionMenu_obj/back/atk_btn\n"
         << "8 move " << At(kEnemyColumn, kRow) << "\n8.5 click " << At(kEnemyColumn, kRow) << "\n"
         << "15 dump\n"
         << "15.5 tap " << kRewards << "Close2_btn\n16 dump\n"
         << "16.5 tap " << kPop << "DialogUI/close_btn\n17 dump\n"
         << "17.5 tap " << kNormal << "ChapterUI/close_btn\n18 dump\n";
  return script.str();
}

class BattleRewardsRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new TempFolder;
    SaveTheBattleAtItsStart(data_->Path());
    PrepareSave(data_->Path());
    ProgramOptions options;
    options.dataDir = data_->Path();
    options.seed = 7;
    options.args = {"--frames", "1140", "--load-slot", "10"};
    options.timeoutSeconds = 300;
    run_ = new ProgramRun(RunProgram(VictoryScript(), options));
  }
  static void TearDownTestSuite() {
    delete run_;
    delete data_;
    run_ = nullptr;
    data_ = nullptr;
  }
  static const ProgramRun& Run() { return *run_; }

 private:
  static TempFolder* data_;
  static ProgramRun* run_;
};
TempFolder* BattleRewardsRun::data_ = nullptr;
ProgramRun* BattleRewardsRun::run_ = nullptr;

std::string Row(int index) {
  char number[8];
  std::snprintf(number, sizeof number, "%04d", index);
  return kRewards + "Image/itemRoot_obj/WinRewardItemUI" + number + "/nameTxt_txt";
}

TEST_F(BattleRewardsRun, EndsCleanly) {
  EXPECT_EQ(Run().exitCode, 0) << Run().errors;
  EXPECT_TRUE(UnexpectedErrors(Run().ErrorLines()).empty()) << Run().errors;
}

TEST_F(BattleRewardsRun, TheLastBlowOpensTheRewardsWithTheVictorysMoneyAndItems) {
  const engine::Json& menu = FirstDumpFrom(Run(), 6.5);
  ASSERT_EQ(TextAt(menu, kMenus + "actionMenu_obj/back/atk_btn/atkTxt_txt"), Text(53)) << "hero 0's action menu";

  const engine::Json& rewards = FirstDumpFrom(Run(), 15);
  ASSERT_FALSE(Panels(rewards).empty());
  EXPECT_EQ(Panels(rewards).back(), "Prefab/UI/WinRewardUI");
  const engine::Json reward = VictoryReward();
  ASSERT_TRUE(reward.is_object());
  // The script's money and the victory's own 1000.
  const int money = reward["Money"].get<int>() + 1000;
  EXPECT_EQ(money, 2000);
  EXPECT_EQ(TextAt(rewards, kRewards + "Image/moneyNum_txt"), std::to_string(money));
  const int items = static_cast<int>(reward["ItemDic"].size());
  EXPECT_EQ(items, 12);
  for (int row = 0; row < items; ++row) {
    SCOPED_TRACE(row);
    auto name = TextAt(rewards, Row(row));
    ASSERT_TRUE(name.has_value());
    EXPECT_FALSE(name->empty());
  }
  EXPECT_FALSE(TextAt(rewards, Row(items)).has_value()) << "one row for each item, no more";
}

TEST_F(BattleRewardsRun, ClosingTheRewardsLeadsToTheNextStory) {
  const engine::Json& closing = FirstDumpFrom(Run(), 16);
  for (const std::string& panel : Panels(closing)) EXPECT_NE(panel, "Prefab/UI/WinRewardUI");
  EXPECT_EQ(
      TextAt(closing, kPop + "DialogUI/back_obj/info_txt"),
      StoryText("SL0", FirstOfType(ReadJsonFile(DemoContentFolder() / "dramas/SDrama0.json")["LastSetting"]["Dramas"],
                                   1)["Message"]
                           .get<int>()) +
          "\n")
      << "the battle's closing words";

  const engine::Json story = ReadJsonFile(DemoContentFolder() / "dramas/RDrama1.json");
  const engine::Json& opening = story["Story"][0]["Dramas"];
  const engine::Json chapter = FirstOfType(opening, 31);
  const engine::Json& card = FirstDumpFrom(Run(), 17);
  EXPECT_EQ(Panels(card).back(), "Prefab/UI/ChapterUI");
  EXPECT_EQ(TextAt(card, kNormal + "ChapterUI/num_txt"), Text(230 + chapter["ChapterNum"].get<int>()));
  EXPECT_EQ(TextAt(card, kNormal + "ChapterUI/info_txt"), StoryText("RL1", chapter["ChapterName"].get<int>()));

  const engine::Json& hud = FirstDumpFrom(Run(), 18);
  const std::vector<std::string> panels = Panels(hud);
  EXPECT_NE(std::find(panels.begin(), panels.end(), "Prefab/UI/DramaLayerUI"), panels.end());
  EXPECT_EQ(std::find(panels.begin(), panels.end(), "Prefab/UI/GameLayerUI"), panels.end()) << "the battle is gone";
  EXPECT_EQ(TextAt(hud, kNormal + "DramaLayerUI/title/placeName_txt"),
            StoryText("RL1", FirstOfType(opening, 6)["PlaceName"].get<int>()));
  EXPECT_EQ(TextAt(hud, kNormal + "DramaLayerUI/title/eventName_txt"),
            StoryText("RL1", FirstOfType(opening, 30)["EventName"].get<int>()));
}

}  // namespace
