// The story HUD (names, loyalty bar, the menu's buttons) and the loading screen's scene switch, on
// the program's start-up and the built templates.
#include <string>
#include <vector>

#include "battle/BattleSaver.h"
#include "battle/GameScene.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "drama/stage/DramaScene.h"
#include "engine/Log.h"
#include "engine/ui/Slider.h"
#include "foundation/data/Bag.h"
#include "foundation/kit/GameHooks.h"
#include "screens/story/DramaLayerUI.h"
#include "screens/story/LoadingUI.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/screens/story/StoryScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// The touch overlays as the story HUD saw them when the new scene opened it.
struct OverlaysAtBuild {
  // Both start as true, so a HUD that was never opened cannot pass for one that saw the overlays
  // down.
  bool lockTouch = true, lockTouch2 = true;
  int openings = 0;
};
inline OverlaysAtBuild& SeenAtBuild() {
  // A function's static lets the panel, which the UI manager creates itself, and the test reach
  // the same record.
  static OverlaysAtBuild seen;
  return seen;
}
class WatchingStoryHud : public DramaLayerUI {
 public:
  // The overlays are read before the base class refreshes, so the record shows them as they were
  // when the HUD opened.
  void Refresh() override {
    UIManager& manager = UIManager::Instance();
    SeenAtBuild().lockTouch = manager.IsLockTouch();
    SeenAtBuild().lockTouch2 = manager.lockTouch2.Get() && manager.lockTouch2->activeSelf();
    ++SeenAtBuild().openings;
    DramaLayerUI::Refresh();
  }
};

class StoryHudScreen : public StoryScreenFixture {
 protected:
  DramaLayerUI& OpenHud() {
    DramaLayerUI* hud = Open<DramaLayerUI>(DramaLayerUI::kPath);
    // The helper returns a reference, so a failed open throws here instead of leaving a null for
    // the caller.
    if (!hud) throw std::runtime_error("the story HUD does not open");
    return *hud;
  }
  static bool ButtonsShown(DramaLayerUI& hud) { return Shown(hud, "ui_obj"); }
  static float Bar(DramaLayerUI& hud) { return Widget<engine::Slider>(hud, "tr/loyal_Slider").value(); }
  static LoadingUI* Load(const UIArgs& args) { return Open<LoadingUI>(LoadingUI::kPath, args); }
  static void RaiseOverlays() {
    Manager().LockAllTouch(true);
    // The second overlay is an object of its own, apart from the lock above, so both have to be
    // raised.
    Manager().lockTouch2->SetActive(true);
  }
};

TEST_F(StoryHudScreen, ShowsTheNamesTheLoyaltyAndLabelledButtonsThatStartHidden) {
  Data().SetLanguage(DataCache::zh);
  Data().eventName = "夜渡";
  // With no place name the HUD falls back to text 230, while an empty event name is shown empty,
  // as the second half checks.
  Data().placeName = "";
  Bag::GetInstance().ambition = 50;
  DramaLayerUI& hud = OpenHud();
  EXPECT_EQ(TextAt(hud, "title/eventName_txt"), "夜渡");
  EXPECT_EQ(TextAt(hud, "title/placeName_txt"), UITools::GetText(230));
  // The bar runs from 0 to 1 for an ambition of 0 to 100, so 50 stands at 0.5.
  EXPECT_FLOAT_EQ(Bar(hud), 0.5f);
  EXPECT_FALSE(ButtonsShown(hud));
  EXPECT_EQ(TextAt(hud, "ui_obj/save_btn/saveTxt_txt"), UITools::GetText(143));
  EXPECT_EQ(TextAt(hud, "ui_obj/load_btn/loadTxt_txt"), UITools::GetText(144));
  EXPECT_EQ(TextAt(hud, "ui_obj/ready_btn/readyTxt_txt"), UITools::GetText(300));
  EXPECT_EQ(TextAt(hud, "ui_obj/fight_btn/fightTxt_txt"), UITools::GetText(301));

  // A refresh of the shown panels takes the new names and ambition.
  Data().eventName = "";
  Data().placeName = "渡口";
  Bag::GetInstance().ambition = 20;
  // The HUD does not follow the data by itself; this refresh carries the new values into the open
  // panel.
  Manager().RefreshActiveUI();
  EXPECT_EQ(TextAt(hud, "title/eventName_txt"), "");
  EXPECT_EQ(TextAt(hud, "title/placeName_txt"), "渡口");
  EXPECT_FLOAT_EQ(Bar(hud), 0.2f);
}

TEST_F(StoryHudScreen, TheLoyaltyBarMovesToTheNewAmbitionInHalfASecond) {
  Bag::GetInstance().ambition = 50;
  DramaLayerUI& hud = OpenHud();
  // The reference turns false once the HUD is destroyed, which can be asked safely after the
  // release when the plain reference cannot.
  engine::Ref<DramaLayerUI> live(&hud);
  // As the ambition instruction reaches it.
  auto* bar = dynamic_cast<StoryHud*>(Manager().GetUI(kDramaLayerUIPath));
  ASSERT_NE(bar, nullptr);
  bar->DisplayLoyalBarDeltaAnimWith(80);
  EXPECT_FLOAT_EQ(Bar(hud), 0.5f) << "the bar moves from the next frame on";
  RunFrames(15);  // a quarter of a second
  EXPECT_GT(Bar(hud), 0.5f);
  EXPECT_LT(Bar(hud), 0.8f);
  // 15 + 16 = 31 frames at 60 a second are just past the half second, so the bar has arrived and
  // stands exactly on 0.8.
  RunFrames(16);
  EXPECT_FLOAT_EQ(Bar(hud), 0.8f);
  // A HUD released while its bar moves takes the tween with it.
  bar->DisplayLoyalBarDeltaAnimWith(10);
  Manager().Release();
  // More frames than the tween lasts: a tween left behind would still be writing to the destroyed
  // bar.
  RunFrames(40);
  EXPECT_FALSE(live);
}

TEST_F(StoryHudScreen, TheButtonsOpenTheirScreensAndTheSortieHidesThemUntilShownAgain) {
  DramaLayerUI& hud = OpenHud();
  StoryHud& menu = hud;
  // The buttons start hidden, so they have to be shown before the taps can stand for a player's.
  menu.DisplayUI();
  EXPECT_TRUE(ButtonsShown(hud));
  Tap(hud, "ui_obj/load_btn");
  Tap(hud, "ui_obj/save_btn");
  Tap(hud, "ui_obj/ready_btn");
  EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"LoadUI pop-up", "SaveUI pop-up", "FightReadyUI pop-up"}));
  EXPECT_TRUE(ButtonsShown(hud)) << "the pop-ups leave the HUD as it is";
  // Clears the pop-ups away, so the sortie is opened from the HUD alone.
  Manager().CloseAllUI();
  OpenHud();
  menu.DisplayUI();

  Tap(hud, "ui_obj/fight_btn");
  // The sortie opens as a normal panel and so hides the HUD, unlike the three pop-ups before it.
  EXPECT_EQ(StandInCalls().back(), "FightUI normal");
  EXPECT_FALSE(hud.gameObject()->activeSelf());
  EXPECT_FALSE(ButtonsShown(hud)) << "hidden with the HUD";
  // The sortie's close brings the HUD back; its buttons wait for the sortie to show them.
  Manager().GetCurrentUIBase()->Close();
  EXPECT_TRUE(hud.gameObject()->activeSelf());
  EXPECT_FALSE(ButtonsShown(hud));
  menu.DisplayUI();
  EXPECT_TRUE(ButtonsShown(hud));
  // A confirmed sortie: the stage hides them.
  menu.HideUI();
  EXPECT_FALSE(ButtonsShown(hud));
}

TEST_F(StoryHudScreen, LoadingAStoryAfterABattleClosesItAndBuildsTheFirstScene) {
  engine::LogCapture log;
  // A standing battle is needed first, so that the missing map after the load proves it was
  // closed.
  ASSERT_TRUE(StartBattle(0));
  RunFrames(5);
  Data().currentRDrama = 0;
  // The first argument is true for a story scene and false for a battle; the second is the save's
  // name, empty for a fresh start. The switch is done by the time the call returns.
  LoadingUI* loading = Load({UIArg(true), UIArg("")});
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(Map(), nullptr);
  ASSERT_NE(DramaScene::Instance().layer.Get(), nullptr);
  EXPECT_NE(dynamic_cast<DramaLayerUI*>(Manager().GetCurrentUIBase()), nullptr) << "the story HUD hides the loading";
  EXPECT_FALSE(loading->gameObject()->activeSelf());
  EXPECT_EQ(TextAt(*loading, "loadTxt_txt"), UITools::GetText(149));
  RunFrames(30);
  EXPECT_TRUE(UnexpectedErrors(log).empty()) << log.All();
}

TEST_F(StoryHudScreen, TheOverlaysAreDownBeforeTheNewSceneIsBuilt) {
  // Registering under the HUD's own name makes the scene build the watching version; it has to
  // happen before the load opens the HUD.
  UIManager::RegisterUIClass<WatchingStoryHud>("DramaLayerUI");
  SeenAtBuild() = {};
  ASSERT_EQ(GameScene::Current(), nullptr) << "no battle whose close would lower them";
  RaiseOverlays();
  Load({UIArg(true), UIArg("")});
  // Without an opening the two checks below would say nothing about the order.
  ASSERT_GE(SeenAtBuild().openings, 1);
  EXPECT_FALSE(SeenAtBuild().lockTouch);
  EXPECT_FALSE(SeenAtBuild().lockTouch2);
}

TEST_F(StoryHudScreen, LoadingABattleClosesTheStageAndBuildsTheBattleOfTheIndex) {
  engine::LogCapture log;
  Data().currentRDrama = 0;
  Load({UIArg(true), UIArg("")});
  ASSERT_NE(DramaScene::Instance().layer.Get(), nullptr);
  // Sets up the battle data after the story scene is built, so the load below has a party and a
  // battle to start.
  NewGame(0, {0, 1, 2});
  // Raised again after the story load, so the battle load has something to lower.
  RaiseOverlays();
  Load({UIArg(false), UIArg("")});
  EXPECT_EQ(DramaScene::Instance().layer.Get(), nullptr);
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(GameScene::Current()->fileName, "");
  EXPECT_FALSE(Manager().IsLockTouch());
  EXPECT_FALSE(Manager().lockTouch2->activeSelf());
  EXPECT_TRUE(UnexpectedErrors(log).empty()) << log.All();
}

TEST_F(StoryHudScreen, LoadingABattleSaveRebuildsThatBattle) {
  BattleSaver saver;
  // The hook holds a plain pointer to the local saver, which has to be in place before the save is
  // written and when the battle is rebuilt.
  GameHooks::Current().gameLayerSaver = &saver;
  ASSERT_TRUE(StartBattle(0));
  RunFrames(5);
  ASSERT_TRUE(Data().SaveBattleGameDatasWithFileName("SaveData12"));
  Data().currentRDrama = 0;
  // Goes through a story scene, so the battle found at the end was rebuilt from the save and is
  // not the one still standing.
  Load({UIArg(true), UIArg("")});
  ASSERT_NE(DramaScene::Instance().layer.Get(), nullptr);

  // As a load row does: the save restored, then the loading screen.
  ASSERT_TRUE(Data().LoadSaveWithDataFile("SaveData12"));
  Load({UIArg(false), UIArg("SaveData12")});
  EXPECT_EQ(DramaScene::Instance().layer.Get(), nullptr);
  ASSERT_NE(Map(), nullptr);
  EXPECT_EQ(GameScene::Current()->fileName, "SaveData12");
}

TEST_F(StoryHudScreen, ASecondArgumentThatIsNoTextStartsTheSceneAfresh) {
  Data().currentRDrama = 0;
  // A number in place of the name counts as no save: the name stays empty and the scene is built
  // from its start.
  LoadingUI* loading = Load({UIArg(true), UIArg(5)});
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->isDramaScene);
  EXPECT_EQ(loading->fileName, "");
  EXPECT_NE(DramaScene::Instance().layer.Get(), nullptr);
}

}  // namespace

#endif
