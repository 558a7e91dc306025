// The title screen (labels, language tables, difficulty and the new game), the game-over and the
// defeat screens, on the program's start-up and the built templates.
#include <functional>
#include <string>
#include <vector>

#include "battle/GameScene.h"
#include "drama/stage/DramaScene.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "screens/story/BattleEndUI.h"
#include "screens/story/BattleLoseUI.h"
#include "screens/story/BeginGameUI.h"
#include "screens/story/DramaLayerUI.h"
#include "screens/story/LoadingUI.h"
#include "tests/fixtures/PanelErrors.h"
#include "tests/screens/story/StoryScreenFixture.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// What the game state was when the loading screen was asked for the first scene.
struct LoadingRequest {
  // The defaults differ from what the test expects in several fields, but a missing request is
  // caught by the count of requests, not by these.
  int difficultLevel = 0;
  bool difficultyFlag = false;
  bool staleFlag = false;
  int currentRDrama = 0, nextRDrama = 0;
  int money = 0, ambition = 0;
  bool battleStanding = false, stageStanding = false, titleCached = false;
  bool isDramaScene = false;
  std::string fileName;
};
inline std::vector<LoadingRequest>& LoadingRequests() {
  // The UI manager creates the recording panel itself, so the requests are kept outside it, where
  // the test can read them after the panel is gone.
  static std::vector<LoadingRequest> requests;
  return requests;
}

// The loading screen's opening, recorded instead of switching the scene.
class RecordingLoadingUI : public LoadingUI {
 public:
  void OnDisplay(const UIArgs& obj) override {
    // Everything is read at the moment of the request and copied, since the state may change once
    // the call returns.
    DataCache& data = DataCache::GetInstance();
    LoadingRequest request;
    request.difficultLevel = data.difficultLevel;
    // Flag 302 goes with the two harder levels; 700 is a story flag that the test leaves set to
    // see it cleared.
    request.difficultyFlag = data.VarValueWith(302);
    request.staleFlag = data.VarValueWith(700);
    request.currentRDrama = data.currentRDrama;
    request.nextRDrama = data.nextRDrama;
    request.money = Bag::GetInstance().money;
    request.ambition = Bag::GetInstance().ambition;
    GameScene* battle = GameScene::Current();
    // A scene object without a game layer does not count as a standing battle.
    request.battleStanding = battle && battle->gameLayer.Get();
    request.stageStanding = DramaScene::Instance().layer.Get() != nullptr;
    request.titleCached = UIManager::Instance().GetUI(BeginGameUI::kPath) != nullptr;
    request.isDramaScene = obj.size() > 0 && obj[0].Get<bool>();
    // "(none)" keeps a missing second argument apart from an empty name, which asks for a fresh
    // scene.
    request.fileName = obj.size() > 1 ? obj[1].Get<std::string>() : "(none)";
    LoadingRequests().push_back(request);
  }
};

// Runs in step with kTitleTexts below: the label at one index shows the text number at the same
// index, so an entry is added to both or to neither.
const char* const kTitleLabels[] = {"game_obj/begin_btn/beginTxt_Txt",
                                    "game_obj/load_btn/loadTxt_txt",
                                    "game_obj/set_btn/setTxt_txt",
                                    "difficulty_obj/easy_btn/easyTxt_Txt",
                                    "difficulty_obj/normal_btn/normalTxt_Txt",
                                    "difficulty_obj/hard_btn/hardTxt_Txt",
                                    "difficulty_obj/veryHard_btn/veryHardTxt_Txt"};
const int kTitleTexts[] = {73, 74, 215, 171, 198, 199, 200};

class TitleScreens : public StoryScreenFixture {
 protected:
  BeginGameUI& OpenTitle() {
    BeginGameUI* title = Open<BeginGameUI>(BeginGameUI::kPath);
    if (!title) throw std::runtime_error("the title does not open");
    return *title;
  }
  static std::vector<std::string> Labels(BeginGameUI& title) {
    std::vector<std::string> labels;
    for (const char* path : kTitleLabels) labels.push_back(TextAt(title, path));
    return labels;
  }
  // Looks the numbers up in the table loaded at the moment of the call, so it has to be called
  // after the language is set.
  static std::vector<std::string> TextsOfTable() {
    std::vector<std::string> texts;
    for (int number : kTitleTexts) texts.push_back(UITools::GetText(number));
    return texts;
  }
};

TEST_F(TitleScreens, OpensOnTheMainGroupWithItsLabelsAndTheTitleMusic) {
  engine::LogCapture log;
  Data().SetLanguage(DataCache::zh);
  BeginGameUI& title = OpenTitle();
  // Checks that each label took its own table entry; the literal below also pins the wording,
  // which a comparison with the table alone would not.
  EXPECT_EQ(Labels(title), TextsOfTable());
  EXPECT_EQ(TextAt(title, "game_obj/begin_btn/beginTxt_Txt"), "开始征程");
  EXPECT_EQ(TextAt(title, "ver_txt"), "ver.1.12");
  EXPECT_TRUE(Shown(title, "game_obj"));
  EXPECT_FALSE(Shown(title, "difficulty_obj"));
  EXPECT_FALSE(Shown(title, "setobj_obj"));
  EXPECT_TRUE(Widget<engine::Toggle>(title, "zh_tog").isOn());
  EXPECT_FALSE(Widget<engine::Toggle>(title, "zhtw_tog").isOn());
  EXPECT_EQ(Audio().music, MusicClip("title"));
  // Counts all errors of the opening, without the filter for expected ones used when a whole scene
  // is built.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.All();
  // The settings view is set up with the title, in the framework's order, and refreshed with it.
  EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"SetViewUI AutoGetComponents", "SetViewUI Events",
                                                      "SetViewUI Init", "SetViewUI Refresh"}));
}

TEST_F(TitleScreens, TheLanguageTogglesRelabelTheTitleAndTheSettingsView) {
  Data().SetLanguage(DataCache::zh);
  BeginGameUI& title = OpenTitle();
  // Kept for the way back: after both switches the labels must be exactly these again.
  std::vector<std::string> simplified = Labels(title);
  // Forgets the calls of the opening, so what follows comes from the switches alone.
  StandInCalls().clear();

  // Setting the toggle runs its listener as a press does: it loads the table, stores the language
  // and relabels the title.
  Widget<engine::Toggle>(title, "zhtw_tog").SetIsOn(true);
  EXPECT_EQ(Data().nowLanguage, DataCache::zhtw);
  EXPECT_EQ(engine::Engine::Get().settings().GetInt("language", 0), 2);
  EXPECT_FALSE(Widget<engine::Toggle>(title, "zh_tog").isOn()) << "the two toggles share a group";
  std::vector<std::string> traditional = Labels(title);
  EXPECT_EQ(traditional, TextsOfTable());
  EXPECT_EQ(TextAt(title, "game_obj/begin_btn/beginTxt_Txt"), "開始征程");
  EXPECT_NE(traditional, simplified);
  // A switch of language only runs the view's Init again; finding its components and hooking up
  // its events are not repeated.
  EXPECT_EQ(StandInCalls(), std::vector<std::string>{"SetViewUI Init"});

  Widget<engine::Toggle>(title, "zh_tog").SetIsOn(true);
  EXPECT_EQ(Data().nowLanguage, DataCache::zh);
  EXPECT_EQ(engine::Engine::Get().settings().GetInt("language", 0), 1);
  EXPECT_EQ(Labels(title), simplified);
  // One switch changes both toggles, one on and one off. If the one going off acted too, there
  // would be more than one Init for each switch.
  EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"SetViewUI Init", "SetViewUI Init"}))
      << "switching a toggle off does nothing";
}

TEST_F(TitleScreens, AnyLanguageButSimplifiedShowsTheTraditionalToggleAndSelectsIt) {
  struct Case {
    DataCache::Language stored;
    bool zhOn;
    DataCache::Language shown;
  };
  // The four cases are the stored language, whether the simplified toggle is on, and the language
  // after opening. Korean and Japanese end as traditional.
  for (Case c : {Case{DataCache::zh, true, DataCache::zh}, Case{DataCache::zhtw, false, DataCache::zhtw},
                 Case{DataCache::kr, false, DataCache::zhtw}, Case{DataCache::jp, false, DataCache::zhtw}}) {
    SCOPED_TRACE(static_cast<int>(c.stored));
    // The toggles are set as the title opens, so the cached title of the previous case has to go
    // first.
    Manager().Release();
    if (c.stored == DataCache::zh || c.stored == DataCache::zhtw) {
      Data().SetLanguage(c.stored);
    } else {
      // Korean and Japanese have no table in the demo; the code alone is what the title reads.
      Data().SetLanguage(DataCache::zh);
      // Written past SetLanguage, which would load a table; the simplified one stays loaded, so
      // the traditional label below proves that the title changed it.
      Data().nowLanguage = c.stored;
    }
    BeginGameUI& title = OpenTitle();
    EXPECT_EQ(Widget<engine::Toggle>(title, "zh_tog").isOn(), c.zhOn);
    EXPECT_EQ(Widget<engine::Toggle>(title, "zhtw_tog").isOn(), !c.zhOn);
    EXPECT_EQ(Data().nowLanguage, c.shown);
    // Opening the title also stores the language, so a stored Korean or Japanese is replaced by
    // the traditional code, 2.
    EXPECT_EQ(engine::Engine::Get().settings().GetInt("language", 0), static_cast<int>(c.shown));
    EXPECT_EQ(TextAt(title, "game_obj/begin_btn/beginTxt_Txt"), c.zhOn ? "开始征程" : "開始征程");
  }
}

TEST_F(TitleScreens, TheDifficultyGroupAndBackChangeNothingElse) {
  BeginGameUI& title = OpenTitle();
  // A value no button on this path sets, so any write by opening the group or going back would
  // show.
  Data().difficultLevel = 2;
  Tap(title, "game_obj/begin_btn");
  EXPECT_FALSE(Shown(title, "game_obj"));
  EXPECT_TRUE(Shown(title, "difficulty_obj"));
  Tap(title, "difficulty_obj/back_btn");
  EXPECT_TRUE(Shown(title, "game_obj"));
  EXPECT_FALSE(Shown(title, "difficulty_obj"));
  EXPECT_EQ(Data().difficultLevel, 2);
  // The two groups belong to one panel, so moving between them opens nothing.
  EXPECT_EQ(OpenPanels(), std::vector<std::string>{BeginGameUI::kPath});
}

TEST_F(TitleScreens, SettingsAndLoadOpenOverTheTitle) {
  BeginGameUI& title = OpenTitle();
  StandInCalls().clear();
  Tap(title, "game_obj/set_btn");
  EXPECT_TRUE(Shown(title, "setobj_obj"));
  // Shown asks whether the object is active in the whole hierarchy, so the view counts as shown
  // once its holder is switched on.
  EXPECT_TRUE(Shown(title, "setobj_obj/SetViewUI"));
  Tap(title, "setobj_obj/setClose_btn");
  EXPECT_FALSE(Shown(title, "setobj_obj"));
  Tap(title, "game_obj/load_btn");
  // The view was set up with the title, so opening the settings runs its OnDisplay alone, and
  // closing them adds no call.
  EXPECT_EQ(StandInCalls(), (std::vector<std::string>{"SetViewUI OnDisplay", "LoadUI pop-up"}));
  EXPECT_TRUE(title.gameObject()->activeSelf()) << "the load screen is a pop-up over the title";
}

TEST_F(TitleScreens, ANewGameSetsEverythingUpAndTheDifficultyBeforeTheFirstScene) {
  struct Case {
    const char* button;
    int level;
    bool flag;
  };
  // The level runs from -1 to 2, and flag 302 is set for 1 and 2 alone.
  const Case cases[] = {{"difficulty_obj/easy_btn", -1, false},
                        {"difficulty_obj/normal_btn", 0, false},
                        {"difficulty_obj/hard_btn", 1, true},
                        {"difficulty_obj/veryHard_btn", 2, true}};
  // The recording panel takes the place of the loading screen, so the scene is not switched and
  // the state at the request can be read. It has to be registered before a button opens it.
  UIManager::RegisterUIClass<RecordingLoadingUI>("LoadingUI");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // The list outlives the loop and the test, so it is emptied for the count of one below.
    LoadingRequests().clear();
    // A finished game's leftovers, and a battle standing.
    ASSERT_TRUE(StartBattle(0));
    // The old level always differs from the expected one: 2 for the first three buttons and -1 for
    // very hard. A button that wrote nothing would fail.
    Data().difficultLevel = c.level == 2 ? -1 : 2;
    // The opposite of what the button should leave, so both setting and clearing the flag are
    // tested.
    Data().SetVarWith(302, !c.flag);
    Data().SetVarWith(700, true);
    // Scene 3 and 7 money stand for progress; a new game has to put back scene 0 and 500.
    Data().currentRDrama = 3;
    Bag::GetInstance().money = 7;
    BeginGameUI& title = OpenTitle();
    Tap(title, "game_obj/begin_btn");
    Tap(title, c.button);
    // One press asks for one scene; the assertion also guards the access to the first request.
    ASSERT_EQ(LoadingRequests().size(), 1u);
    const LoadingRequest& r = LoadingRequests()[0];
    EXPECT_EQ(r.difficultLevel, c.level);
    EXPECT_EQ(r.difficultyFlag, c.flag);
    EXPECT_FALSE(r.staleFlag) << "every story flag cleared";
    EXPECT_EQ(r.currentRDrama, 0);
    // The next scene is already one ahead of the current one when the loading screen opens.
    EXPECT_EQ(r.nextRDrama, 1);
    EXPECT_EQ(r.money, 500);
    EXPECT_EQ(r.ambition, 50);
    // The battle started above has to be closed before the request, not by the loading screen.
    EXPECT_FALSE(r.battleStanding);
    EXPECT_FALSE(r.stageStanding);
    EXPECT_FALSE(r.titleCached) << "the scene clear released every panel first";
    EXPECT_TRUE(r.isDramaScene);
    EXPECT_EQ(r.fileName, "");
  }
}

TEST_F(TitleScreens, ANewGameBuildsTheFirstStoryScene) {
  engine::LogCapture log;
  BeginGameUI& title = OpenTitle();
  // The tap on a difficulty destroys the title, so the plain reference must not be used after it;
  // this one turns false instead.
  engine::Ref<BeginGameUI> released(&title);
  Tap(title, "game_obj/begin_btn");
  // Here the real loading screen runs, so the scene is built before the tap returns.
  Tap(title, "difficulty_obj/hard_btn");
  EXPECT_FALSE(released) << "the title went with the scene clear";
  ASSERT_NE(DramaScene::Instance().layer.Get(), nullptr);
  EXPECT_EQ(Data().currentRDrama, 0);
  EXPECT_EQ(Data().difficultLevel, 1);
  EXPECT_TRUE(Data().VarValueWith(302));
  EXPECT_NE(dynamic_cast<DramaLayerUI*>(Manager().GetCurrentUIBase()), nullptr) << "the story HUD is on top";
  // Lets the new scene run for half a second, so errors from its first steps land in the log as
  // well.
  RunFrames(30);
  EXPECT_TRUE(UnexpectedErrors(log).empty()) << log.All();
}

TEST_F(TitleScreens, TheGameOverScreenShowsItsTextAndLeadsBackToAFreshTitle) {
  Data().SetLanguage(DataCache::zh);
  // A panel opened beforehand shows whether leaving the game-over screen releases all panels or
  // just its own.
  engine::Ref<UIBase> earlier(Open<DramaLayerUI>(DramaLayerUI::kPath));
  BattleEndUI* end = Open<BattleEndUI>(BattleEndUI::kPath);
  ASSERT_NE(end, nullptr);
  // The close button destroys the very panel it belongs to, so its end is read through a reference
  // and not through the pointer.
  engine::Ref<UIBase> self(end);
  EXPECT_EQ(TextAt(*end, "info_txt"), UITools::GetText(224));
  EXPECT_EQ(Audio().music, MusicClip("AudioTrack-21"));
  Tap(*end, "close_btn");
  EXPECT_FALSE(earlier);
  EXPECT_FALSE(self);
  // The history holds the title alone, so there is no way back from it to the lost game.
  EXPECT_EQ(OpenPanels(), std::vector<std::string>{BeginGameUI::kPath});
  EXPECT_EQ(Audio().music, MusicClip("title"));
}

TEST_F(TitleScreens, TheDefeatScreenSoundsOnceKeepsTheMusicAndLeadsBackToTheTitle) {
  // Starts a track for the defeat screen to leave alone; unlike the game-over screen, it brings no
  // music of its own.
  AudioEngine::GetInstance().PlayMusic("AudioTrack-3");
  engine::Ref<UIBase> earlier(Open<DramaLayerUI>(DramaLayerUI::kPath));
  BattleLoseUI* lose = Open<BattleLoseUI>(BattleLoseUI::kPath);
  ASSERT_NE(lose, nullptr);
  engine::Ref<UIBase> self(lose);
  EXPECT_EQ(TextAt(*lose, "info_txt"), UITools::GetText(211));
  // One start also means that opening and refreshing the panel do not sound it twice.
  EXPECT_EQ(EffectPlays("Se40"), 1);
  EXPECT_EQ(Audio().music, MusicClip("AudioTrack-3"));
  Tap(*lose, "close_btn");
  EXPECT_FALSE(earlier);
  EXPECT_FALSE(self);
  EXPECT_EQ(OpenPanels(), std::vector<std::string>{BeginGameUI::kPath});
  // The music changes with the title, not with the defeat.
  EXPECT_EQ(Audio().music, MusicClip("title"));
  // Counted again after the close, since leaving the screen must not repeat the effect.
  EXPECT_EQ(EffectPlays("Se40"), 1);
}

}  // namespace

#endif
