// The demo campaign played through the real program from the title, headless on a fixed seed, in
// two runs on one data folder. The first (campaign.input) plays a new game through the first story,
// the preparation menu and the sortie into the first battle's first turn: the conditions, a walk and an attack that
// starts the camp duel, a potion, the information menu finding a rebel, the turn ended, the
// friends' and the enemy's turns. The second (campaign-victory.input) loads the second turn's
// autosave from the title; the test has first thinned the rebels in that save to one, at 1 HP
// beside hero 2: the two rebels left hold some 900 HP against blows of about 30, a fight of many
// turns that belongs to the battle tests. A strategy wins the battle, the rewards and the closing words lead to
// the second story, which is saved to slot 10 and loaded back. The checks find their moments by
// the panels and texts of the dumps, not by the dumps' times, so steps put in between keep them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "foundation/shell/DataKey.h"
#include "foundation/shell/SaveCodec.h"
#include "tests/e2e/CampaignPreparation.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/SourceRoot.h"
#include "tests/fixtures/TempFolder.h"

using namespace e2e;

namespace {

const std::string kUnitPanel = kBattleHud + "gameHudPosUp_obj/GameHudItemUI/";

// The top panels of the run's dumps, in order, a panel staying on top counted once.
std::vector<std::string> TopPanels(const ProgramRun& run) {
  std::vector<std::string> tops;
  for (const engine::Json& dump : run.dumps)
    if (std::string top = Top(dump); tops.empty() || tops.back() != top) tops.push_back(top);
  return tops;
}

// True when `wanted` appears in `all` in its order, other entries allowed in between.
bool InOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
  auto at = all.begin();
  for (const std::string& entry : wanted) {
    at = std::find(at, all.end(), entry);
    if (at == all.end()) return false;
    ++at;
  }
  return true;
}

// The first dump from `from` on that passes the test; null when none does.
const engine::Json* Find(const ProgramRun& run, const std::function<bool(const engine::Json&)>& test,
                         const engine::Json* from = nullptr) {
  bool started = from == nullptr;
  for (const engine::Json& dump : run.dumps) {
    if (&dump == from) started = true;
    if (started && test(dump)) return &dump;
  }
  return nullptr;
}
auto TopIs(const std::string& panel) {
  return [panel](const engine::Json& dump) { return Top(dump) == "Prefab/UI/" + panel; };
}
auto Shows(const std::string& path, const std::string& text) {
  return [path, text](const engine::Json& dump) { return TextAt(dump, path) == text; };
}

// The unit panel's HP texts while it shows that general, in order, repeats dropped.
std::vector<std::string> HpShownFor(const ProgramRun& run, const std::string& name) {
  std::vector<std::string> seen;
  for (const engine::Json& dump : run.dumps)
    if (TextAt(dump, kUnitPanel + "heroName_txt") == name)
      if (auto hp = TextAt(dump, kUnitPanel + "hp_Slider/hpTxt_txt"); hp && (seen.empty() || seen.back() != *hp))
        seen.push_back(*hp);
  return seen;
}

// The names on the information menu's unit rows, in order.
std::vector<std::string> MenuRowNames(const engine::Json& dump) {
  std::vector<std::string> names;
  for (int row = 0;; ++row) {
    char number[8];
    std::snprintf(number, sizeof number, "%04d", row);
    auto name =
        TextAt(dump, kInfoMenu + "InfoViewUI/infoView_sr/Viewport/info_obj/HeroInfoItemUI" + number + "/heroName_txt");
    if (!name) return names;
    names.push_back(*name);
  }
}

// A battle logs the tutorial guide's camera move as an error by design; nothing else may appear.
void ExpectOnlyTheGuidesLine(const ProgramRun& run) {
  for (const std::string& line : run.ErrorLines())
    EXPECT_NE(line.find("setGuildingWithRect"), std::string::npos) << line;
}

// Hero 2 stands at (2,9) in the second turn; the last rebel is set beside him.
constexpr int kLastRebel = 20;

// The second turn's autosave with one rebel left on the field, at 1 HP beside hero 2, written back
// as the game writes saves: a fresh digest, enciphered.
void ThinTheRebels(const std::filesystem::path& file) {
  auto text = SaveCodec::Decode(ReadWhole(file), DataKey());
  ASSERT_TRUE(text.has_value()) << file << " does not decipher";
  auto save = engine::ParseJson(*text);
  ASSERT_TRUE(save && save->is_object());
  engine::Json kept = engine::Json::array();
  for (engine::Json unit : (*save)["GameLayerDic"]["BattleUnits"]) {
    if (unit["Owner"] == 2 && unit["IsHidden"] != true) {
      if (unit["UnitID"] != kLastRebel) continue;
      unit["CoordX"] = 3;
      unit["CoordY"] = 9;
      unit["CurrentHP"] = 1;
    }
    kept.push_back(unit);
  }
  (*save)["GameLayerDic"]["BattleUnits"] = kept;
  auto cipher = SaveCodec::Encode(SaveCodec::SealedText(*save), DataKey());
  ASSERT_TRUE(cipher.has_value());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << *cipher;
  ASSERT_TRUE(out.good());
}

class CampaignRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new TempFolder;
    ProgramOptions options;
    options.dataDir = data_->Path();
    options.seed = 7;
    options.timeoutSeconds = 300;
    firstTurn_ = new ProgramRun(RunProgram(ReadWhole(SourceRoot() / "tests/e2e/campaign.input"), options));
    storySave_ = new engine::Json(Decipher(data_->Path() / "SaveData1"));
    turnSave_ = new engine::Json(Decipher(data_->Path() / "SaveData2"));
    if (firstTurn_->exitCode == 0 && turnSave_->is_object()) ThinTheRebels(data_->Path() / "SaveData2");
    victory_ = new ProgramRun(RunProgram(ReadWhole(SourceRoot() / "tests/e2e/campaign-victory.input"), options));
    nextStorySave_ = new engine::Json(Decipher(data_->Path() / "SaveData10"));
  }
  static void TearDownTestSuite() {
    delete nextStorySave_;
    delete victory_;
    delete turnSave_;
    delete storySave_;
    delete firstTurn_;
    delete data_;
  }
  void SetUp() override {
    ASSERT_EQ(firstTurn_->exitCode, 0) << firstTurn_->errors;
    ASSERT_EQ(victory_->exitCode, 0) << victory_->errors;
  }

  static TempFolder* data_;
  static ProgramRun *firstTurn_, *victory_;
  static engine::Json *storySave_, *turnSave_, *nextStorySave_;
};
TempFolder* CampaignRun::data_ = nullptr;
ProgramRun* CampaignRun::firstTurn_ = nullptr;
ProgramRun* CampaignRun::victory_ = nullptr;
engine::Json* CampaignRun::storySave_ = nullptr;
engine::Json* CampaignRun::turnSave_ = nullptr;
engine::Json* CampaignRun::nextStorySave_ = nullptr;

TEST_F(CampaignRun, TheRunsStayClean) {
  ExpectOnlyTheGuidesLine(*firstTurn_);
  ExpectOnlyTheGuidesLine(*victory_);
}

TEST_F(CampaignRun, TheFirstRunGoesFromTheStoryThroughTheSortieIntoTheBattleAndItsDuel) {
  EXPECT_TRUE(InOrder(TopPanels(*firstTurn_),
                      {"Prefab/UI/ChapterUI",        "Prefab/UI/DialogUI",          "Prefab/UI/InteractionUI",
                       "Prefab/UI/DialogUI",         "Prefab/UI/HeroLvUpMessageUI", "Prefab/UI/DramaLayerUI",
                       "Prefab/UI/FightReadyUI",     "Prefab/UI/ChangeEquipUI",     "Prefab/UI/FightReadyUI",
                       "Prefab/UI/UseGuoUI",         "Prefab/UI/FightReadyUI",      "Prefab/UI/DramaLayerUI",
                       "Prefab/UI/FightUI",          "Prefab/UI/DialogUI",          "Prefab/UI/BattleStartUI",
                       "Prefab/UI/WinMessageUI",     "Prefab/UI/DialogUI",          "Prefab/UI/GameLayerUI",
                       "Prefab/UI/DialogUI",         "Prefab/UI/GameArenaLayerUI",  "Prefab/UI/GameLayerUI",
                       "Prefab/UI/BattleInfoMenuUI", "Prefab/UI/GameLayerUI",       "Prefab/UI/AskBoxUI",
                       "Prefab/UI/GameLayerUI"}))
      << ::testing::PrintToString(TopPanels(*firstTurn_));

  // The story: the chapter card, the choice of three, the story menu.
  const engine::Json* card = Find(*firstTurn_, TopIs("ChapterUI"));
  ASSERT_TRUE(card);
  EXPECT_EQ(TextAt(*card, kNormal + "ChapterUI/info_txt"), SceneText("RL0", 3));
  const engine::Json* choice = Find(*firstTurn_, TopIs("InteractionUI"));
  ASSERT_TRUE(choice);
  EXPECT_EQ(TextAt(*choice, kPop + "InteractionUI/select/select3_btn/select3Txt_txt"), SceneText("RL0", 19));
  const engine::Json* menu = Find(*firstTurn_, TopIs("DramaLayerUI"));
  ASSERT_TRUE(menu);
  EXPECT_EQ(TextAt(*menu, kStoryHud + "title/eventName_txt"), SceneText("RL0", 2));

  // The sortie's autosave, after the preparation: the fruits the story gave but the force fruit fed
  // to the lord, and the treasure, are in the bag.
  ASSERT_TRUE(storySave_->is_object()) << "SaveData1 does not decipher";
  const engine::Json& store = (*storySave_)["Store"];
  for (int fruit = 11; fruit <= 15; ++fruit)
    EXPECT_EQ(store["Sundry"].value(std::to_string(fruit), 0), fruit == preparation::kForceFruit ? 0 : 1)
        << "fruit " << fruit;
  bool treasure = false;
  for (auto& [key, piece] : store["Armor"].items()) treasure |= piece["NumEquipment"] == 6;
  EXPECT_TRUE(treasure) << store["Armor"];

  // The sortie, its map preview, then the march-out line.
  const engine::Json* sortie = Find(*firstTurn_, TopIs("FightUI"));
  ASSERT_TRUE(sortie);
  EXPECT_EQ(TextAt(*sortie, kNormal + "FightUI/placeName_txt"), SceneText("RL0", 2));
  EXPECT_TRUE(Find(*firstTurn_, [](const engine::Json& dump) {
    return TextAt(dump,
                  kNormal + "FightUI/FightMapViewUI/ScrollView_sr/Viewport/Content_rts/FightMapItemUI0000/num_txt")
        .has_value();
  })) << "the map preview";
  EXPECT_TRUE(Find(*firstTurn_, Shows(kPop + "DialogUI/back_obj/info_txt", SceneText("RL0", 18) + "\n"), sortie));

  // The battle's conditions pop-up.
  const engine::Json* conditions = Find(*firstTurn_, TopIs("WinMessageUI"));
  ASSERT_TRUE(conditions);
  EXPECT_EQ(TextAt(*conditions, kPop + "WinMessageUI/win_txt"), SceneText("SL0", 10));
  EXPECT_EQ(TextAt(*conditions, kPop + "WinMessageUI/lose_txt"), SceneText("SL0", 11));
}

// Between the story and the sortie: a potion bought, the lord's weapon changed, his old sword sold,
// a force fruit fed, the encyclopedia, a setting.
TEST_F(CampaignRun, ThePreparationBuysChangesSellsFeedsAndSwitchesASetting) {
  ExpectPreparationSteps(*firstTurn_, 18.5);
}

TEST_F(CampaignRun, TheFirstTurnsAttackDuelPotionAndTurnBanners) {
  // Hero 0's blow: the leader's HP text drops below his full HP.
  std::vector<std::string> leaderHp = HpShownFor(*firstTurn_, HeroName(14));
  ASSERT_GE(leaderHp.size(), 2u) << ::testing::PrintToString(leaderHp);
  EXPECT_LT(std::stoi(leaderHp[1]), std::stoi(leaderHp[0]));

  // The duel his action's end starts: the leader's challenge, the overlay with the script's lines,
  // then the line after it.
  const engine::Json* challenge =
      Find(*firstTurn_, Shows(kPop + "DialogUI/back_obj/info_txt", SceneText("SL0", 15) + "\n"));
  ASSERT_TRUE(challenge);
  EXPECT_TRUE(Find(*firstTurn_, TopIs("GameArenaLayerUI"), challenge));
  EXPECT_EQ(Shown(*firstTurn_, kArena + "DramaDialogItemUI/back/dialog_txt"),
            (std::vector<std::string>{SceneText("SL0", 16), SceneText("SL0", 18)}));
  EXPECT_EQ(Shown(*firstTurn_, kArena + "DramaDialogDownItemUI/back/dialog_txt"),
            (std::vector<std::string>{SceneText("SL0", 17), SceneText("SL0", 19)}));
  const engine::Json* after =
      Find(*firstTurn_, Shows(kPop + "DialogUI/back_obj/info_txt", SceneText("SL0", 20) + "\n"), challenge);
  ASSERT_TRUE(after) << "the battle went on after the duel";
  EXPECT_EQ(Panels(*after), (std::vector<std::string>{"Prefab/UI/GameLayerUI", "Prefab/UI/DialogUI"}));

  // Hero 3's potion: hero 0's HP text, lowered by the leader's counter, back to full.
  std::vector<std::string> heroHp = HpShownFor(*firstTurn_, HeroName(0));
  ASSERT_GE(heroHp.size(), 3u) << ::testing::PrintToString(heroHp);
  EXPECT_LT(std::stoi(heroHp[1]), std::stoi(heroHp[0])) << "the counter";
  EXPECT_EQ(heroHp.back(), heroHp[0]) << "healed";

  // Ending the turn with a unit still to act asks first; then the friends', the enemy's and the second turn.
  EXPECT_TRUE(Find(*firstTurn_, Shows(kPop + "AskBoxUI/info_txt", GameText(141))));
  auto banner = [](int side, int turn) { return Filled(GameText(139), {GameText(side), std::to_string(turn)}); };
  EXPECT_EQ(Shown(*firstTurn_, kBattleHud + "showTurnBtn_btn/showTurn_txt"),
            (std::vector<std::string>{banner(137, 1), banner(138, 1), banner(136, 1), banner(137, 2)}));

  // The second turn's autosave: turn 2, the leader gone.
  ASSERT_TRUE(turnSave_->is_object()) << "SaveData2 does not decipher";
  EXPECT_EQ((*turnSave_)["SaveType"], "S");
  EXPECT_EQ((*turnSave_)["GameLayerDic"]["Turns"], 2);
  std::vector<int> units;
  for (const engine::Json& unit : (*turnSave_)["GameLayerDic"]["BattleUnits"])
    units.push_back(unit.value("UnitID", -1));
  EXPECT_NE(std::find(units.begin(), units.end(), 0), units.end()) << "hero 0 is saved";
  EXPECT_EQ(std::find(units.begin(), units.end(), 14), units.end()) << "the leader is not";
}

TEST_F(CampaignRun, TheInformationMenuFromTheHudFindsARebel) {
  // The information menu from the HUD: it opens on the sortie and the friend, the enemies' tab
  // lists the two rebels left by number, and finding the second closes the menu with the cursor
  // on his tile.
  const engine::Json* menuOpen = Find(*firstTurn_, TopIs("BattleInfoMenuUI"));
  ASSERT_TRUE(menuOpen);
  EXPECT_EQ(MenuRowNames(*menuOpen), (std::vector<std::string>{HeroName(0), HeroName(2), HeroName(3), HeroName(12)}));
  const engine::Json* enemyTab = Find(*firstTurn_, [](const engine::Json& dump) {
    return ToggleIsOn(dump, kInfoMenu + "tabs/enemyInfo_tog").value_or(false);
  });
  ASSERT_TRUE(enemyTab);
  EXPECT_EQ(MenuRowNames(*enemyTab), (std::vector<std::string>{HeroName(19), HeroName(20)}));
  const engine::Json* chosen = Find(*firstTurn_, Shows(kInfoMenu + "InfoViewUI/heroName_txt", HeroName(20)), enemyTab);
  ASSERT_TRUE(chosen) << "the tapped row is shown";
  const engine::Json* found = Find(*firstTurn_, TopIs("GameLayerUI"), chosen);
  ASSERT_TRUE(found);
  // Hero 20 stands on tile (12, 7); players count from 1.
  auto position = TextAt(*found, kBattleHud + "weatherSprite_img/posLabel_txt");
  ASSERT_TRUE(position.has_value());
  EXPECT_NE(position->find("(13,8)"), std::string::npos) << *position;
}

TEST_F(CampaignRun, TheSecondRunWinsWithAStrategyAndGoesOnToTheNextStorySavedAndLoaded) {
  EXPECT_TRUE(InOrder(TopPanels(*victory_),
                      {"Prefab/UI/LoadUI", "Prefab/UI/GameLayerUI", "Prefab/UI/HeroLvUpMessageUI",
                       "Prefab/UI/WinRewardUI", "Prefab/UI/DialogUI", "Prefab/UI/ChapterUI", "Prefab/UI/DramaLayerUI",
                       "Prefab/UI/SaveUI", "Prefab/UI/DramaLayerUI", "Prefab/UI/LoadUI", "Prefab/UI/DramaLayerUI"}))
      << ::testing::PrintToString(TopPanels(*victory_));

  // The autosave resumes the second turn; the rockfall is named, and the last rebel's HP text falls to 0.
  EXPECT_EQ(Shown(*victory_, kBattleHud + "showTurnBtn_btn/showTurn_txt"),
            (std::vector<std::string>{Filled(GameText(139), {GameText(137), "2"})}));
  EXPECT_TRUE(Find(*victory_, Shows(kPop + "HeroLvUpMessageUI/back_obj/info_txt", GameText(3003))));
  EXPECT_EQ(HpShownFor(*victory_, HeroName(kLastRebel)), (std::vector<std::string>{"1", "0"}));

  // The rewards' money is what the victory added to the bag.
  const engine::Json* rewards = Find(*victory_, TopIs("WinRewardUI"));
  ASSERT_TRUE(rewards);
  ASSERT_TRUE(nextStorySave_->is_object()) << "SaveData10 does not decipher";
  const int gained = (*nextStorySave_)["Store"]["Money"].get<int>() - (*turnSave_)["Store"]["Money"].get<int>();
  EXPECT_GT(gained, 0);
  EXPECT_EQ(TextAt(*rewards, kPop + "WinRewardUI/Image/moneyNum_txt"), std::to_string(gained));

  // The closing words, then the second story's chapter card and its menu.
  EXPECT_TRUE(Find(*victory_, Shows(kPop + "DialogUI/back_obj/info_txt", SceneText("SL0", 21) + "\n"), rewards));
  const engine::Json* card = Find(*victory_, TopIs("ChapterUI"), rewards);
  ASSERT_TRUE(card);
  EXPECT_EQ(TextAt(*card, kNormal + "ChapterUI/info_txt"), SceneText("RL1", 3));

  // Slot 10 holds the second story; loaded back, the story HUD names its event.
  EXPECT_EQ((*nextStorySave_)["SaveType"], "R");
  EXPECT_EQ((*nextStorySave_)["CurrentRDrama"], 1);
  const engine::Json* loadList = Find(*victory_, TopIs("LoadUI"), card);
  ASSERT_TRUE(loadList);
  const engine::Json* loaded = Find(*victory_, TopIs("DramaLayerUI"), loadList);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(TextAt(*loaded, kStoryHud + "title/eventName_txt"), SceneText("RL1", 2));
  EXPECT_EQ(TextAt(victory_->LastDump(), kStoryHud + "title/eventName_txt"), SceneText("RL1", 2));
}

}  // namespace
