// The settings view.
#include "screens/system/SetViewUI.h"

#include "battle/GameLayer.h"
#include "battle/GameScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/shell/GameLanch.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/system/SettingsRules.h"

namespace {

// Binds the settings widgets to the stored integer settings. OnDisplay carries the stored values
// to the widgets; a player's change runs a handler that stores the new value and applies it to the
// running game through AudioEngine, GameLanch, the map or the time scale. The keys and the numbers
// for on and off are shared by OnDisplay and the handlers, so both sides must change together.
constexpr const char* kFeedbackScreenPath = "Prefab/UI/FeedbackUI";

engine::Settings& StoredSettings() { return engine::Engine::Get().settings(); }

// Every change reaches the file at once; a failed write keeps the change for this run.
void StoreSwitch(const char* key, int value) {
  engine::Settings& settings = StoredSettings();
  settings.SetInt(key, value);
  if (!settings.Save()) engine::Log::Warning(std::string("settings: \"") + key + "\" could not be saved");
}

// A label missing from the prefab is skipped, so the other labels are still set.
void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

// Setting the toggle with notification would run its handler, so merely opening the view would
// write the settings file and resume or stop the music.
void ShowOn(const engine::Ref<engine::Toggle>& toggle, bool isOn) {
  if (engine::Toggle* shown = toggle.Get()) shown->SetIsOnWithoutNotify(isOn);
}

}  // namespace

// Child paths repeat the parent's name, as in "hp_btn/hpTxt_txt". The endings mix "_Toggle" and
// "_toggle", so take each path from the prefab, not from its neighbours.
void SetViewUI::AutoGetComponents() {
  setTitle = AcquireComponent<engine::Text>("setTitle_txt");
  music = AcquireComponent<engine::Toggle>("music_Toggle");
  musicTxt = AcquireComponent<engine::Text>("music_Toggle/musicTxt_txt");
  sfx = AcquireComponent<engine::Toggle>("sfx_Toggle");
  sfxTxt = AcquireComponent<engine::Text>("sfx_Toggle/sfxTxt_txt");
  hp = AcquireComponent<engine::Button>("hp_btn");
  hpTxt = AcquireComponent<engine::Text>("hp_btn/hpTxt_txt");
  hpDirTxt = AcquireComponent<engine::Text>("hp_btn/hpDirTxt_txt");
  cam = AcquireComponent<engine::Toggle>("cam_toggle");
  camTxt = AcquireComponent<engine::Text>("cam_toggle/camTxt_txt");
  dialog = AcquireComponent<engine::Toggle>("dialog_toggle");
  dialogTxt = AcquireComponent<engine::Text>("dialog_toggle/dialogTxt_txt");
  tileNum = AcquireComponent<engine::Toggle>("tileNum_toggle");
  tileNumTxt = AcquireComponent<engine::Text>("tileNum_toggle/tileNumTxt_txt");
  speed = AcquireComponent<engine::Toggle>("speed_toggle");
  speedTxt = AcquireComponent<engine::Text>("speed_toggle/speedTxt_txt");
  feedback = AcquireComponent<engine::Button>("Feedback_btn");
  feedbackTxt = AcquireComponent<engine::Text>("Feedback_btn/FeedbackTxt_txt");
}

void SetViewUI::Init() {
  SetLabel(setTitle, UITools::GetText(215));
  SetLabel(musicTxt, UITools::GetText(216));
  SetLabel(sfxTxt, UITools::GetText(217));
  SetLabel(hpTxt, UITools::GetText(218));
  SetLabel(camTxt, UITools::GetText(219));
  SetLabel(dialogTxt, UITools::GetText(222));
  SetLabel(tileNumTxt, UITools::GetText(223));
  SetLabel(speedTxt, UITools::GetText(226));
  SetLabel(feedbackTxt, UITools::GetText(310));
}

void SetViewUI::Events() {
  ButtonOnClickEvent(feedback.Get(), [this] { Feedback(); });
  ButtonOnClickEvent(hp.Get(), [this] { SetHp(); });
  ToggleOnValueChangedEvent(music.Get(), [this](bool isOn) { MusicOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(sfx.Get(), [this](bool isOn) { SfxOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(cam.Get(), [this](bool isOn) { CamOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(dialog.Get(), [this](bool isOn) { DialogOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(tileNum.Get(), [this](bool isOn) { TileNumOnValueChanged(isOn); });
  ToggleOnValueChangedEvent(speed.Get(), [this](bool isOn) { SpeedOnValueChanged(isOn); });
}

void SetViewUI::OnDisplay(const UIArgs&) {
  const engine::Settings& settings = StoredSettings();
  // The second argument stands for a setting not yet stored: music, sound, camera and tile numbers
  // start on, the fixed dialogue off. A stored number other than the on value shows as off.
  ShowOn(music, settings.GetInt("music", 1) == 1);
  ShowOn(sfx, settings.GetInt("sfx", 1) == 1);
  ShowHpCaption(ShowHpType(settings));
  ShowOn(cam, settings.GetInt("cam", 1) == 1);
  ShowOn(dialog, settings.GetInt("dialog", 0) == 1);
  ShowOn(tileNum, settings.GetInt("tile_num", 1) == 1);
  // Speed stores the factor itself, not 0 or 1: 2 shows the toggle on, while 1, the default, shows
  // it off.
  ShowOn(speed, settings.GetInt("speed", 1) == 2);
}

void SetViewUI::MusicOnValueChanged(bool isOn) {
  AudioEngine& audio = AudioEngine::GetInstance();
  StoreSwitch("music", isOn ? 1 : 0);
  // The switch takes its new value before the music is resumed or stopped, so audio code that
  // reads it during those calls sees the new state.
  audio.MusicSwitch = isOn;
  if (isOn) {
    audio.ResumeMusic();
  } else {
    audio.StopMusic(0);
  }
}

// Unlike the music handler, this one starts and stops nothing; it only stores and flips the
// switch.
void SetViewUI::SfxOnValueChanged(bool isOn) {
  StoreSwitch("sfx", isOn ? 1 : 0);
  AudioEngine::GetInstance().SFXSwitch = isOn;
}

void SetViewUI::SetHp() {
  // The stored type is brought into range before the step, so an invalid number counts as
  // kShowHpAtUnit and the tap moves on from there; after kShowHpHidden the cycle starts again.
  int now = NextShowHpType(ShowHpType(StoredSettings()));
  StoreSwitch("show_hp_type", now);
  ShowHpCaption(now);
  // The view also opens on the title screen, where there may be no battle scene or map; then only
  // the stored type and the caption change.
  if (GameScene* scene = GameScene::Current())
    if (GameLayer* map = scene->gameLayer.Get()) map->SetShowHp(now);
}

// The flag serves the running game and the setting the next display of this view, which reads
// storage alone; the dialogue and tile number handlers work the same way.
void SetViewUI::CamOnValueChanged(bool isOn) {
  GameLanch::camLerp = isOn;
  StoreSwitch("cam", isOn ? 1 : 0);
}

void SetViewUI::DialogOnValueChanged(bool isOn) {
  GameLanch::fixDialog = isOn;
  StoreSwitch("dialog", isOn ? 1 : 0);
}

void SetViewUI::TileNumOnValueChanged(bool isOn) {
  GameLanch::tileNum = isOn;
  StoreSwitch("tile_num", isOn ? 1 : 0);
}

// On stores 2 and sets the time scale to 2.0, off stores 1 and sets 1.0; the scale belongs to the
// whole engine, not to this view.
void SetViewUI::SpeedOnValueChanged(bool isOn) {
  StoreSwitch("speed", isOn ? 2 : 1);
  engine::Engine::Get().time().timeScale = isOn ? 2.0f : 1.0f;
}

void SetViewUI::Feedback() { UIManager::Instance().OpenPopUI(kFeedbackScreenPath); }

void SetViewUI::ShowHpCaption(int showHpType) { SetLabel(hpDirTxt, UITools::GetText(ShowHpCaptionText(showHpType))); }
