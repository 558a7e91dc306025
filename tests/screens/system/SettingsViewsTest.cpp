// The settings and difficulty views under a host panel built as the title screen and the menus
// build theirs: stored settings read and written, applied to the running game, and a showing that
// changes nothing.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/kit/GameHooks.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/ui/UITools.h"
#include "screens/system/SettingsRules.h"
#include "tests/battle/support/RecordingBattleHud.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/screens/TextLayoutChecks.h"
#include "tests/screens/system/SettingsHost.h"

#ifdef WARBANNER_DEMO_RESOURCES

namespace {

// Shows both views in one host and reads the results at three places: the stored settings, the
// switches of the running game and the calls recorded by the audio backend.
class SettingsViewsTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SettingsHostUI::AddTemplate(*assets);
  }

  // Opens the host (or shows it again), which shows both views.
  SettingsHostUI* ShowHost() {
    // Closing first makes each call a new showing, which runs Display and Refresh on both views
    // again. Tests keep a view reference across such calls.
    Manager().CloseAllUI();
    SettingsHostUI* host = Open<SettingsHostUI>(kSettingsHostUIPath);
    EXPECT_NE(host, nullptr);
    return host;
  }
  SetViewUI& Settings(SettingsHostUI* host) { return *host->setViewUI.Get(); }
  static engine::Settings& Stored() { return engine::Engine::Get().settings(); }
  static engine::RecordingAudioBackend& Audio() {
    // The cast to a reference throws if the engine runs with another audio backend, so a wrong
    // set-up ends the test instead of passing unnoticed.
    return dynamic_cast<engine::RecordingAudioBackend&>(engine::Engine::Get().audio());
  }
  static std::string Caption(SetViewUI& view) { return view.hpDirTxt->text; }

  // The battle's HUD with bars that note their calls; it outlives the battle, which the tear-down
  // closes.
  BattleHudJournal journal;
  // Declared after the journal it writes to: members are built in order and destroyed in reverse,
  // so the journal is there for as long as the HUD is.
  RecordingBattleHud hud{journal};
};

TEST_F(SettingsViewsTest, TheViewsComeFromTheirOwnTemplatesWithTheirLabels) {
  SettingsHostUI* host = ShowHost();
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(host->setViewUI);
  ASSERT_TRUE(host->difficultyViewUI);
  SetViewUI& view = Settings(host);
  const std::vector<std::pair<engine::Text*, int>> labels = {
      {view.setTitle.Get(), 215},   {view.musicTxt.Get(), 216}, {view.sfxTxt.Get(), 217},
      {view.hpTxt.Get(), 218},      {view.camTxt.Get(), 219},   {view.dialogTxt.Get(), 222},
      {view.tileNumTxt.Get(), 223}, {view.speedTxt.Get(), 226}, {view.feedbackTxt.Get(), 310}};
  // The key is printed with each failure, since the label pointers alone would not tell which text
  // is wrong.
  for (const auto& [label, key] : labels) {
    ASSERT_NE(label, nullptr) << key;
    EXPECT_EQ(label->text, UITools::GetText(key)) << key;
    // A missing text reads as its number: every label has words of its own in the table.
    EXPECT_NE(label->text, std::to_string(key));
  }
  DifficultyViewUI& difficulty = *host->difficultyViewUI.Get();
  EXPECT_EQ(difficulty.difficultyTitle->text, UITools::GetText(227));
  EXPECT_EQ(difficulty.veryHardTxt->text, UITools::GetText(200));
}

TEST_F(SettingsViewsTest, TheHpButtonStepsThroughThePositionsAndMovesEveryBar) {
  // Set before the battle starts, so that the bars are made in this HUD and their calls reach the
  // journal.
  GameHooks::Current().battleHud = &hud;
  ASSERT_TRUE(StartBattle(0));
  // Without bars the comparison of counts below would hold as 0 == 0 and prove nothing.
  ASSERT_FALSE(hud.bars.empty());
  SetViewUI& view = Settings(ShowHost());
  EXPECT_EQ(Caption(view), UITools::GetText(315));

  // The view starts at position 0, so three clicks give 1, 2 and then 0 again, with captions 316,
  // 317 and 315.
  for (int expected : {1, 2, 0}) {
    // Emptied before each click, so the counts cover the calls of that click alone.
    journal.clear();
    view.hp->onClick.Invoke();
    EXPECT_EQ(Caption(view), UITools::GetText(315 + expected));
    EXPECT_EQ(Stored().GetInt("show_hp_type", -1), expected);
    long moved = std::count(journal.begin(), journal.end(), "bar 0 SetHpDir " + std::to_string(expected));
    EXPECT_EQ(moved, 1) << "the lead hero's bar, position " << expected;
    // As many SetHpDir entries as bars, whichever position they carry; the count above ties the
    // lead hero's bar to the expected one.
    long bars = std::count_if(journal.begin(), journal.end(),
                              [](const std::string& entry) { return entry.find(" SetHpDir ") != std::string::npos; });
    EXPECT_EQ(bars, static_cast<long>(hud.bars.size()));
  }
}

TEST_F(SettingsViewsTest, AStoredHpPositionOutsideTheThreeReadsAsAtTheUnit) {
  for (int stored : {0, 1, 2}) {
    Stored().SetInt("show_hp_type", stored);
    EXPECT_EQ(ShowHpType(Stored()), stored);
  }
  // 3 is the first value past the end and -1 the last before the start; 5 lies further out.
  for (int stored : {5, 3, -1}) {
    Stored().SetInt("show_hp_type", stored);
    EXPECT_EQ(ShowHpType(Stored()), 0) << stored;
    SetViewUI& view = Settings(ShowHost());
    EXPECT_EQ(Caption(view), UITools::GetText(315)) << stored;
    view.hp->onClick.Invoke();
    // The click steps on from the position as read, not as stored: 5 reads as 0, so the next one
    // is 1 and its caption 316.
    EXPECT_EQ(Stored().GetInt("show_hp_type", -1), 1) << stored;
    EXPECT_EQ(Caption(view), UITools::GetText(316)) << stored;
  }
}

TEST_F(SettingsViewsTest, ShowingTheViewSetsItsWidgetsWithoutRunningAHandler) {
  // Values that differ from a fresh install, so each widget has to take its state from the store.
  Stored().SetInt("music", 0);
  Stored().SetInt("sfx", 0);
  Stored().SetInt("cam", 0);
  Stored().SetInt("dialog", 1);
  Stored().SetInt("tile_num", 0);
  Stored().SetInt("speed", 2);
  Stored().SetInt("show_hp_type", 2);
  AudioEngine& audio = AudioEngine::GetInstance();
  audio.PlayMusic("title");
  // The running game is set against the stored values: cam is stored as 0 while camLerp is true,
  // speed as 2 while the time scale is 1. A handler that ran during the showing would change one
  // of these and be caught below.
  GameLanch::camLerp = true;
  GameLanch::fixDialog = false;
  GameLanch::tileNum = true;
  engine::Engine::Get().time().timeScale = 1;
  // Counted after the music starts, so that a single further call to the backend shows up. A run
  // of the music handler would stop the track, since music is stored as 0.
  size_t callsBefore = Audio().calls.size();

  SetViewUI& view = Settings(ShowHost());
  EXPECT_FALSE(view.music->isOn());
  EXPECT_FALSE(view.sfx->isOn());
  EXPECT_FALSE(view.cam->isOn());
  EXPECT_TRUE(view.dialog->isOn());
  EXPECT_FALSE(view.tileNum->isOn());
  EXPECT_TRUE(view.speed->isOn());
  EXPECT_EQ(Caption(view), UITools::GetText(317));
  // Nothing was applied or stored: the music plays on, the switches and the speed stay.
  EXPECT_EQ(Audio().calls.size(), callsBefore);
  EXPECT_EQ(Audio().music, "music/title");
  EXPECT_TRUE(GameLanch::camLerp);
  EXPECT_FALSE(GameLanch::fixDialog);
  EXPECT_TRUE(GameLanch::tileNum);
  EXPECT_EQ(engine::Engine::Get().time().timeScale, 1);
  EXPECT_EQ(Stored().GetInt("speed", 0), 2);

  // The defaults of a fresh install, shown again over the toggles left from before.
  for (const char* key : {"music", "sfx", "cam", "dialog", "tile_num", "speed", "show_hp_type"})
    Stored().DeleteKey(key);
  // The host is shown again and the view reference from above still stands for the same widgets,
  // now holding the opposite states. Going back to the defaults must again come from the showing
  // itself.
  ShowHost();
  EXPECT_TRUE(view.music->isOn());
  EXPECT_TRUE(view.sfx->isOn());
  EXPECT_TRUE(view.cam->isOn());
  // With nothing stored, dialog and speed are off and the other switches are on.
  EXPECT_FALSE(view.dialog->isOn());
  EXPECT_TRUE(view.tileNum->isOn());
  EXPECT_FALSE(view.speed->isOn());
  EXPECT_EQ(Caption(view), UITools::GetText(315));
}

TEST_F(SettingsViewsTest, MusicOffStopsAtOnceAndOnPlaysTheLastTrackAgain) {
  AudioEngine& audio = AudioEngine::GetInstance();
  audio.PlayMusic("title");
  SetViewUI& view = Settings(ShowHost());
  ASSERT_TRUE(view.music->isOn());

  // Drops the calls made by starting the track, so that the last entry belongs to the switch.
  Audio().calls.clear();
  view.music->SetIsOn(false);
  ASSERT_FALSE(Audio().calls.empty());
  EXPECT_EQ(Audio().calls.back().op, "stop-music");
  EXPECT_EQ(Audio().calls.back().value, 0);
  // The backend holds no track now, but AudioEngine still remembers which one was asked for;
  // switching on again relies on that.
  EXPECT_EQ(Audio().music, "");
  EXPECT_FALSE(audio.MusicSwitch);
  EXPECT_EQ(Stored().GetInt("music", -1), 0);

  view.music->SetIsOn(true);
  EXPECT_EQ(Audio().music, "music/title") << "the track that was playing";
  EXPECT_EQ(Stored().GetInt("music", -1), 1);

  // A track chosen while the music is off does not play, and is the one that comes back.
  view.music->SetIsOn(false);
  // The request is kept though nothing plays. Once the music is on, the backend gets the name in
  // lower case behind "music/", so "AudioTrack-3" arrives as "music/audiotrack-3".
  audio.PlayMusic("AudioTrack-3");
  EXPECT_EQ(Audio().music, "");

  view.music->SetIsOn(true);
  EXPECT_TRUE(audio.MusicSwitch);
  EXPECT_EQ(Audio().music, "music/audiotrack-3");
  EXPECT_EQ(Stored().GetInt("music", -1), 1);
}

TEST_F(SettingsViewsTest, EachSwitchIsStoredAndAppliedAtOnce) {
  SetViewUI& view = Settings(ShowHost());
  struct Case {
    engine::Toggle* toggle;
    const char* key;
    // Most switches store 1 and 0, but speed stores the time scale itself, 2 or 1, so the values
    // are given for each case.
    int storedOn, storedOff;
    // A function rather than a value, because the state of the game has to be read anew after each
    // change.
    std::function<bool()> applied;  // whether the game runs with the switch on
  };
  const std::vector<Case> cases = {
      {view.sfx.Get(), "sfx", 1, 0, [] { return AudioEngine::GetInstance().SFXSwitch; }},
      {view.cam.Get(), "cam", 1, 0, [] { return GameLanch::camLerp; }},
      {view.dialog.Get(), "dialog", 1, 0, [] { return GameLanch::fixDialog; }},
      {view.tileNum.Get(), "tile_num", 1, 0, [] { return GameLanch::tileNum; }},
      {view.speed.Get(), "speed", 2, 1, [] { return engine::Engine::Get().time().timeScale == 2.0f; }},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.toggle, nullptr) << c.key;
    bool initial = c.toggle->isOn();
    // Starts with the opposite of the current state, so both steps are real changes, and ends
    // where the switch began.
    for (bool on : {!initial, initial}) {
      c.toggle->SetIsOn(on);
      EXPECT_EQ(Stored().GetInt(c.key, -1), on ? c.storedOn : c.storedOff) << c.key << " " << on;
      EXPECT_EQ(c.applied(), on) << c.key << " " << on;
    }
  }
  // Speed is the last case and was off at the start, so the time scale must be back at 1.
  EXPECT_EQ(engine::Engine::Get().time().timeScale, 1.0f);
}

TEST_F(SettingsViewsTest, AChangeReachesTheSettingsFileAtOnce) {
  std::filesystem::path file = engine::Engine::Get().folders().persistent / "settings-test.json";
  // Ties the running settings to a file of this test, before the view is shown and a value
  // changed.
  Stored().Open(file);
  SetViewUI& view = Settings(ShowHost());
  view.speed->SetIsOn(true);
  // A second object reads the file by itself, so the 2 can only come from disk. Nothing here asks
  // for the settings to be written, so the change alone has to do it.
  engine::Settings reread;
  reread.Open(file);
  EXPECT_EQ(reread.GetInt("speed", 0), 2);
}

TEST_F(SettingsViewsTest, TheDifficultyViewMarksTheLevelAndChangesItOnlyWhenChosen) {
  // Level 1 without its flag: a call of SetDifficultLevel would raise the flag.
  Data().difficultLevel = 1;
  Data().SetVarWith(Data().difficultVar, false);
  DifficultyViewUI& view = *ShowHost()->difficultyViewUI.Get();
  EXPECT_TRUE(view.hard->isOn());
  EXPECT_FALSE(view.normal->isOn());
  // The toggle for level 1 is on, yet the flag is still down: marking the level during the showing
  // did not set it again.
  EXPECT_FALSE(Data().VarValueWith(Data().difficultVar));

  struct Case {
    engine::Toggle* toggle;
    int level;
    bool flag;
  };
  // Begins with a toggle other than hard, which is already on, and ends with hard, so each step is
  // a change. The flag is up for levels 1 and 2 and down for 0 and -1.
  for (const Case& c : std::vector<Case>{{view.veryHard.Get(), 2, true},
                                         {view.easy.Get(), -1, false},
                                         {view.normal.Get(), 0, false},
                                         {view.hard.Get(), 1, true}}) {
    c.toggle->SetIsOn(true);
    // Also shows that switching the earlier toggle off did not write a level of its own over the
    // chosen one.
    EXPECT_EQ(Data().difficultLevel, c.level);
    EXPECT_EQ(Data().VarValueWith(Data().difficultVar), c.flag) << c.level;
    // One toggle on at a time: the group switched the earlier one off, which changed nothing.
    int on = 0;
    for (engine::Toggle* t : {view.easy.Get(), view.normal.Get(), view.hard.Get(), view.veryHard.Get()})
      on += t->isOn();
    EXPECT_EQ(on, 1) << c.level;
  }

  // A level no toggle stands for leaves the toggles as they are.
  Data().difficultLevel = 7;
  ShowHost();
  // Hard is still on from the last step of the loop. The showing neither clears it nor brings
  // level 7 back to one of the known levels.
  EXPECT_TRUE(view.hard->isOn());
  EXPECT_EQ(Data().difficultLevel, 7);
}

TEST_F(SettingsViewsTest, EachViewKeepsItsTextsInsideAndApartInBothTables) {
  for (DataCache::Language language : {DataCache::zh, DataCache::zhtw}) {
    // The language changes before the panels are released, so the host opened next is built and
    // filled with the texts of that table.
    Data().SetLanguage(language);
    Manager().Release();
    SettingsHostUI* host = ShowHost();
    ASSERT_NE(host, nullptr);
    // The longest caption of the HP button.
    Stored().SetInt("show_hp_type", 1);
    // The host was shown before the setting changed, so the view is displayed once more to take up
    // the caption for position 1.
    host->setViewUI->Display({});
    for (UIViewBase* view :
         {static_cast<UIViewBase*>(host->setViewUI.Get()), static_cast<UIViewBase*>(host->difficultyViewUI.Get())}) {
      // Both views lie in the middle of the host, so with both active their texts would overlap
      // and be reported. Only the one under check stays on.
      host->setViewUI->gameObject()->SetActive(view == host->setViewUI.Get());
      host->difficultyViewUI->gameObject()->SetActive(view == host->difficultyViewUI.Get());
      // The whole host is checked, and each problem is added as a failure without stopping, so one
      // run lists them for both views and both languages.
      for (const std::string& problem : TextLayoutProblems(*host->gameObject()))
        ADD_FAILURE() << "language " << language << ": " << problem;
    }
  }
}

}  // namespace

#endif
