// The story side as a player meets it, headless on the demo content: a new game from the title
// through the first scene (chapter card, dialogue pages, the three-answer choice, messages) to its
// story menu and the story save it leaves; its figures on the stage's background in screenshots;
// the sortie opened from that menu (counter, a refused pick, the map preview) and the press that
// starts the first battle, whose opening dialogue takes taps while the battle has the map locked;
// the second scene's sortie, which leaves out its barred hero and keeps the story's fixed ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/RunHelpers.h"
#include "tests/fixtures/DemoContent.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/fixtures/SourceRoot.h"
#include "tests/fixtures/TempFolder.h"
#include "tools/artgen/ContactSheet.h"

using namespace e2e;

namespace {

const std::string kDialog = kPop + "DialogUI/back_obj/";
const std::string kChoice = kPop + "InteractionUI/select/";
const std::string kMessage = kPop + "HeroLvUpMessageUI/";
const std::string kSortie = kNormal + "FightUI/";
const std::string kRows = kSortie + "heroSR_sr/Viewport/hero_obj/";

std::string OpeningScript() { return ReadWhole(SourceRoot() / "tests/e2e/opening-story.input"); }

// A last dialogue page as the box shows it: its lines, each ended by a break (a full page of three
// has no break after its last line).
std::string Page(const std::vector<std::string>& lines) {
  std::string page;
  for (const std::string& line : lines) page += line + "\n";
  return page;
}
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(StoryRun, ANewGameRunsTheOpeningSceneToItsStoryMenuAndSavesTheStage) {
  TempFolder data;
  ProgramOptions options;
  options.dataDir = data.Path();
  options.seed = 7;
  ProgramRun run = RunProgram(OpeningScript(), options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");

  // The chapter card first, over the story HUD.
  const engine::Json& card = DumpAt(run, 2.5);
  EXPECT_EQ(Top(card), "Prefab/UI/ChapterUI");
  EXPECT_TRUE(IsOpen(card, "Prefab/UI/DramaLayerUI"));
  EXPECT_EQ(TextAt(card, kNormal + "ChapterUI/info_txt"), SceneText("RL0", 3));
  EXPECT_FALSE(IsOpen(card, "Prefab/UI/BeginGameUI")) << "the title went with the old scene";

  // A dialogue page: the speaker's name and the line; the HUD names the scene's event and place.
  const engine::Json& first = DumpAt(run, 3.5);
  EXPECT_EQ(Top(first), "Prefab/UI/DialogUI");
  EXPECT_EQ(TextAt(first, kStoryHud + "title/eventName_txt"), SceneText("RL0", 2));
  EXPECT_EQ(TextAt(first, kStoryHud + "title/placeName_txt"), SceneText("RL0", 1));
  EXPECT_EQ(TextAt(first, kDialog + "nameTxt_txt"), HeroName(2));
  EXPECT_EQ(TextAt(first, kDialog + "info_txt"), Page({SceneText("RL0", 4)}));
  EXPECT_EQ(TextAt(DumpAt(run, 5), kDialog + "info_txt"), Page({SceneText("RL0", 6)}));

  // The choice with its three answers; the third is taken.
  const engine::Json& choice = DumpAt(run, 5.5);
  EXPECT_EQ(Top(choice), "Prefab/UI/InteractionUI");
  EXPECT_EQ(TextAt(choice, kChoice + "select1_btn/select1Txt_txt"), SceneText("RL0", 7));
  EXPECT_EQ(TextAt(choice, kChoice + "select2_btn/select2Txt_txt"), SceneText("RL0", 9));
  EXPECT_EQ(TextAt(choice, kChoice + "select3_btn/select3Txt_txt"), SceneText("RL0", 19));

  // Its branch answers: the leading hero's reply of four lines, in two pages of three and one.
  std::vector<std::string> reply = Lines(SceneText("RL0", 20));
  ASSERT_EQ(reply.size(), 4u);
  const engine::Json& answered = DumpAt(run, 6.5);
  EXPECT_FALSE(IsOpen(answered, "Prefab/UI/InteractionUI"));
  EXPECT_EQ(TextAt(answered, kDialog + "nameTxt_txt"), HeroName(0));
  EXPECT_EQ(TextAt(answered, kDialog + "info_txt"), reply[0] + "\n" + reply[1] + "\n" + reply[2]);
  EXPECT_EQ(TextAt(DumpAt(run, 7), kDialog + "info_txt"), Page({reply[3]}));

  // The messages: a hero joins, then the narration.
  const engine::Json& joined = DumpAt(run, 7.5);
  EXPECT_EQ(Top(joined), "Prefab/UI/HeroLvUpMessageUI");
  EXPECT_NE(TextAt(joined, kMessage + "back_obj/info_txt").value_or("").find(HeroName(0)), std::string::npos);
  EXPECT_EQ(TextAt(DumpAt(run, 9), kMessage + "dramaback_obj/dramainfo_txt"), SceneText("RL0", 11));

  // The world map's line, then the story menu.
  EXPECT_EQ(TextAt(DumpAt(run, 15.5), kDialog + "info_txt"), Page({SceneText("RL0", 12)}));
  const engine::Json& menu = DumpAt(run, 18);
  EXPECT_EQ(Panels(menu), std::vector<std::string>{"Prefab/UI/DramaLayerUI"});
  for (const char* button : {"load_btn", "save_btn", "ready_btn", "fight_btn"})
    EXPECT_EQ(ButtonInteractable(menu, kStoryHud + "ui_obj/" + button), true) << button;
  EXPECT_EQ(TextAt(menu, kStoryHud + "ui_obj/fight_btn/fightTxt_txt").value_or("").empty(), false);

  // The story save holds the stage as it stands and the answer taken.
  engine::Json save = Decipher(data / "SaveData1");
  ASSERT_TRUE(save.is_object()) << "SaveData1 does not decipher";
  EXPECT_EQ(engine::ReadText(save, "SaveType"), "R");
  const engine::Json& stage = engine::Member(save, "DramaLayerData");
  EXPECT_EQ(engine::ReadText(stage, "BackgroundFileName"), "Camp");
  std::vector<int> figures;
  for (const engine::Json& figure : engine::Member(stage, "DramaObjects"))
    figures.push_back(figure.value("UnitID", -1));
  EXPECT_EQ(figures, (std::vector<int>{0, 2, 3}));
  const engine::Json& flags = engine::Member(save, "VarData");
  ASSERT_TRUE(flags.is_array() && flags.size() > 258) << flags.size();
  EXPECT_EQ(flags[256], false);
  EXPECT_EQ(flags[257], false);
  EXPECT_EQ(flags[258], true) << "the third answer's flag";
}

// The opening, then the sortie from the story menu and on into the first battle.
std::string SortieScript() {
  return OpeningScript() + "18.5 tap " + kStoryHud +
         "ui_obj/fight_btn\n19 dump\n"
         "19.25 tap " +
         kRows +
         "FightHeroItemUI0000/select_btn\n19.5 dump\n"
         "20 tap " +
         kSortie +
         "map_btn\n20.5 dump\n"
         "21 tap " +
         kSortie +
         "FightMapViewUI/Close_btn\n21.5 dump\n"
         "22 tap " +
         kSortie +
         "fight_btn\n22.5 dump\n"
         "23 tap " +
         kPop +
         "DialogUI/close_btn\n24 dump\n"
         "24.5 tap " +
         kPop +
         "WinMessageUI/Close2_btn\n"
         "30.25 dump\n30.5 tap " +
         kPop +
         "DialogUI/close_btn\n30.75 dump\n"
         "31 tap " +
         kPop +
         "DialogUI/close_btn\n31.25 dump\n"
         "31.5 tap " +
         kMessage + "close_btn\n32.25 dump\n";
}

TEST(StoryRun, TheSortieFromTheStoryMenuRefusesAFixedHeroShowsTheMapAndStartsTheFirstBattle) {
  TempFolder data;
  ProgramOptions options;
  options.dataDir = data.Path();
  options.seed = 7;
  options.args = {"--save-slot", "10"};  // the battle standing at the end, saved to read its sortie back
  ProgramRun run = RunProgram(SortieScript(), options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_TRUE(UnexpectedErrors(run.ErrorLines()).empty()) << run.errors;

  // The three heroes of the party, all fixed by the scene: numbered, counted, enough to fight.
  const engine::Json& sortie = DumpAt(run, 19);
  EXPECT_EQ(Top(sortie), "Prefab/UI/FightUI");
  EXPECT_EQ(TextAt(sortie, kSortie + "placeName_txt"), SceneText("RL0", 2));
  const std::string counter = Filled(GameText(127), {"<color=#00FF00>3</color>", "4"});
  EXPECT_EQ(TextAt(sortie, kSortie + "xianzhi_txt"), counter);
  std::set<std::string> names, numbers;
  for (int row = 0; row < 3; ++row) {
    std::string path = kRows + "FightHeroItemUI000" + std::to_string(row) + "/";
    names.insert(TextAt(sortie, path + "heroName_txt").value_or(""));
    numbers.insert(TextAt(sortie, path + "heroNo_txt").value_or(""));
  }
  EXPECT_EQ(names, (std::set<std::string>{HeroName(0), HeroName(2), HeroName(3)}));
  EXPECT_EQ(numbers, (std::set<std::string>{"1", "2", "3"}));
  EXPECT_FALSE(TextAt(sortie, kRows + "FightHeroItemUI0003/heroName_txt"));

  // A fixed hero cannot be taken out: the tap shows him, the sortie stays as it was.
  const engine::Json& refused = DumpAt(run, 19.5);
  std::string tapped = TextAt(sortie, kRows + "FightHeroItemUI0000/heroName_txt").value_or("?");
  EXPECT_EQ(TextAt(refused, kSortie + "heroName_txt").value_or("").rfind(tapped, 0), 0u) << "details of the tapped";
  EXPECT_EQ(TextAt(refused, kSortie + "xianzhi_txt"), counter);
  EXPECT_EQ(TextAt(refused, kRows + "FightHeroItemUI0000/heroNo_txt"),
            TextAt(sortie, kRows + "FightHeroItemUI0000/heroNo_txt"));

  // The map preview: a numbered marker for each of the four set-ups.
  const engine::Json& map = DumpAt(run, 20.5);
  for (int marker = 0; marker < 4; ++marker)
    EXPECT_EQ(TextAt(map, kSortie + "FightMapViewUI/ScrollView_sr/Viewport/Content_rts/FightMapItemUI000" +
                              std::to_string(marker) + "/num_txt"),
              std::to_string(marker + 1));
  EXPECT_FALSE(TextAt(map, kSortie + "FightMapViewUI/ScrollView_sr/Viewport/Content_rts/FightMapItemUI0004/num_txt"));
  EXPECT_FALSE(ButtonInteractable(DumpAt(run, 21.5), kSortie + "FightMapViewUI/Close_btn")) << "the preview closed";

  // Fight: the sortie closes and the march-out line plays, then the battle loads.
  const engine::Json& marching = DumpAt(run, 22.5);
  EXPECT_FALSE(IsOpen(marching, "Prefab/UI/FightUI"));
  EXPECT_EQ(TextAt(marching, kDialog + "info_txt"), Page({SceneText("RL0", 18)}));

  // The battle's opening: the story HUD is gone; the conditions pop-up is closed; its dialogue pages turn with taps on
  // the box, though the battle locks the map while its drama runs; then its conditions message.
  const engine::Json& opening = DumpAt(run, 30.25);
  EXPECT_FALSE(IsOpen(opening, "Prefab/UI/DramaLayerUI"));
  EXPECT_EQ(Top(opening), "Prefab/UI/DialogUI");
  EXPECT_EQ(TextAt(opening, kDialog + "info_txt"), Page({SceneText("SL0", 12)}));
  EXPECT_EQ(TextAt(DumpAt(run, 30.75), kDialog + "info_txt"), Page({SceneText("SL0", 13)}));
  EXPECT_EQ(TextAt(DumpAt(run, 30.75), kDialog + "nameTxt_txt"), HeroName(0));
  EXPECT_EQ(TextAt(DumpAt(run, 31.25), kMessage + "mapback_obj/mapinfo_txt"), SceneText("SL0", 22));
  EXPECT_EQ(Panels(DumpAt(run, 32.25)), std::vector<std::string>{"Prefab/UI/GameLayerUI"})
      << "the map is the player's, under the battle HUD";

  // The battle fought is the scene's next, with the heroes of the sortie on the player's side.
  engine::Json save = Decipher(data / "SaveData10");
  ASSERT_TRUE(save.is_object()) << "SaveData10 does not decipher";
  EXPECT_EQ(engine::ReadText(save, "SaveType"), "S");
  EXPECT_EQ(save.value("CurrentSDrama", -1), 0);
  std::set<int> fighting;
  for (const engine::Json& unit : engine::Member(engine::Member(save, "GameLayerDic"), "BattleUnits"))
    if (unit.value("Owner", -1) == 0) fighting.insert(unit.value("UnitID", -1));
  EXPECT_EQ(fighting, (std::set<int>{0, 2, 3}));
}

}  // namespace

namespace {

// The second scene's sortie, begun at that story: the barred hero is not offered, the story's two
// fixed heroes (the lead among them) are chosen already and stay chosen when tapped, a third pick
// fills the party and fight begins the battle.
TEST(StoryRun, TheSecondSortieLeavesOutTheBarredHeroAndKeepsTheFixedOnes) {
  const std::string dialog = "tap " + kPop + "DialogUI/close_btn\n", message = "tap " + kMessage + "close_btn\n";
  // A fresh data folder: the traditional table, the program's first language.
  std::string script = "1.25 tap " + kNormal + "ChapterUI/close_btn\n1.75 " + dialog + "2.25 " + dialog + "2.75 " +
                       message + "3.75 " + dialog + "4.25 " + message + "4.75 " + message + "5.25 " + dialog + "5.75 " +
                       dialog + "7 tap " + kStoryHud + "ui_obj/fight_btn\n7.5 dump\n" + "7.75 tap " + kRows +
                       "FightHeroItemUI0000/select_btn\n8 dump\n8.25 tap " + kRows +
                       "FightHeroItemUI0002/select_btn\n8.5 dump\n8.75 tap " + kSortie + "fight_btn\n9.5 dump\n";
  ProgramOptions options;
  options.seed = 7;
  options.args = {"--story", "1"};
  ProgramRun run = RunProgram(script, options);
  ASSERT_EQ(run.exitCode, 0) << run.errors;
  EXPECT_EQ(run.errors, "");

  const engine::Json& sortie = DumpAt(run, 7.5);
  EXPECT_EQ(Top(sortie), "Prefab/UI/FightUI");
  std::vector<std::string> listed;
  for (const engine::Json& text : engine::Member(sortie, "texts")) {
    std::string path = engine::ReadText(text, "path");
    if (path.rfind(kRows, 0) == 0 && path.size() > 12 && path.substr(path.size() - 12) == "heroName_txt")
      listed.push_back(engine::ReadText(text, "text"));
  }
  EXPECT_EQ(std::count(listed.begin(), listed.end(), HeroName(3, "zhtw")), 0) << "the barred hero is not offered";
  EXPECT_EQ(std::count(listed.begin(), listed.end(), HeroName(0, "zhtw")), 1) << "the lead is in the party";
  const std::string two = Filled(GameText(127, "zhtw"), {"<color=#00FF00>2</color>", "3"});
  EXPECT_EQ(TextAt(sortie, kSortie + "xianzhi_txt"), two);

  EXPECT_EQ(TextAt(DumpAt(run, 8), kSortie + "xianzhi_txt"), two) << "a fixed hero stays chosen";
  EXPECT_EQ(TextAt(DumpAt(run, 8.5), kSortie + "xianzhi_txt"),
            Filled(GameText(127, "zhtw"), {"<color=#00FF00>3</color>", "3"}));
  EXPECT_NE(Top(DumpAt(run, 9.5)), "Prefab/UI/FightUI") << "the battle begins";
}

}  // namespace

namespace {

// The opening drawn with the window's font at the first dialogue page and, a second and a half later,
// after one figure has walked and another turned: between the HUD and the dialogue box the two
// pictures differ only in a few figure-sized patches, so the figures stand on a background that stays.
TEST(StoryRun, TheOpeningsFiguresStandOnItsBackground) {
  TempFolder pictures;
  auto shoot = [&](double seconds, const std::string& name) {
    ProgramOptions options;
    options.seed = 7;
    options.args = {"--frames", std::to_string(static_cast<int>(seconds * 60)), "--screenshot",
                    (pictures / name).string()};
    ProgramRun run = RunProgram(OpeningScript(), options);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.errors, "");
    return artgen::LoadPng(pictures / name);
  };
  auto before = shoot(3.5, "before.png"), after = shoot(5, "after.png");
  ASSERT_TRUE(before && after);
  ASSERT_EQ(before->Width(), after->Width());
  ASSERT_EQ(before->Height(), after->Height());
  // The stage between the HUD's top bar and the dialogue box, in the 1200 × 750 canvas: y 140 to 500 from the top.
  const int top = before->Height() * 140 / 750, bottom = before->Height() * 500 / 750;
  int differing = 0, total = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < before->Width(); ++x, ++total) {
      artgen::Rgba a = before->At(x, y), b = after->At(x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60) ++differing;
    }
  EXPECT_GT(differing, 1000) << "a figure moved on the stage: " << differing << " of " << total;
  EXPECT_LT(differing, total / 10) << "the background stayed: " << differing << " of " << total;
}

}  // namespace
