// The story HUD.
#include "screens/story/DramaLayerUI.h"

#include "engine/Log.h"
#include "engine/Tween.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/story/StoryHudRules.h"

namespace {

// Shows the event name, place name and loyalty bar during the story, and the group of menu
// buttons. Refresh pulls the texts and the bar's value from DataCache and Bag; nothing is cached
// in the panel. The button group is switched separately: it starts hidden, DisplayUI shows it, and
// HideUI or hiding the panel takes it away again.
constexpr const char* kLoadUIPath = "Prefab/UI/LoadUI";
constexpr const char* kSaveUIPath = "Prefab/UI/SaveUI";
constexpr const char* kFightReadyUIPath = "Prefab/UI/FightReadyUI";
constexpr const char* kFightUIPath = "Prefab/UI/FightUI";

void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void DramaLayerUI::AutoGetComponents() {
  eventName = AcquireComponent<engine::Text>("title/eventName_txt");
  placeName = AcquireComponent<engine::Text>("title/placeName_txt");
  loyal = AcquireComponent<engine::Slider>("tr/loyal_Slider");
  ui = AcquireGameObject("ui_obj");
  load = AcquireComponent<engine::Button>("ui_obj/load_btn");
  loadTxt = AcquireComponent<engine::Text>("ui_obj/load_btn/loadTxt_txt");
  save = AcquireComponent<engine::Button>("ui_obj/save_btn");
  saveTxt = AcquireComponent<engine::Text>("ui_obj/save_btn/saveTxt_txt");
  ready = AcquireComponent<engine::Button>("ui_obj/ready_btn");
  readyTxt = AcquireComponent<engine::Text>("ui_obj/ready_btn/readyTxt_txt");
  fight = AcquireComponent<engine::Button>("ui_obj/fight_btn");
  fightTxt = AcquireComponent<engine::Text>("ui_obj/fight_btn/fightTxt_txt");
}

void DramaLayerUI::Events() {
  ButtonOnClickEvent(load.Get(), [this] { LoadOnClick(); });
  ButtonOnClickEvent(save.Get(), [this] { SaveOnClick(); });
  ButtonOnClickEvent(ready.Get(), [this] { ReadyOnClick(); });
  ButtonOnClickEvent(fight.Get(), [this] { FightOnClick(); });
}

void DramaLayerUI::OnInit() {
  SetLabel(saveTxt.Get(), UITools::GetText(143));
  SetLabel(loadTxt.Get(), UITools::GetText(144));
  SetLabel(readyTxt.Get(), UITools::GetText(300));
  SetLabel(fightTxt.Get(), UITools::GetText(301));
  // The buttons stay hidden until someone calls DisplayUI.
  HideUI();
}

void DramaLayerUI::Refresh() {
  const DataCache& data = DataCache::GetInstance();
  SetLabel(eventName.Get(), data.eventName);
  // An empty place name falls back to text 230, so the label is not left blank.
  SetLabel(placeName.Get(), data.placeName.empty() ? UITools::GetText(230) : data.placeName);
  if (engine::Slider* bar = loyal.Get()) bar->SetValue(LoyalBarValue(Bag::GetInstance().ambition));
}

// Whoever closes a panel over the HUD shows the buttons again itself.
void DramaLayerUI::OnBack() { engine::Log::Info("DramaLayerUI OnBackOnBackOnBackOnBack"); }

// The group is switched off along with the panel, so a HUD that comes back has no buttons until
// DisplayUI is called, as FightUI::CloseUI does.
void DramaLayerUI::OnHide() { HideUI(); }

void DramaLayerUI::DisplayUI() {
  if (engine::GameObject* group = ui.Get()) group->SetActive(true);
}

// Affects the four buttons under ui_obj; the names and the bar lie outside that group and stay.
void DramaLayerUI::HideUI() {
  if (engine::GameObject* group = ui.Get()) group->SetActive(false);
}

// The value is the new level, not a difference: the bar runs from where it stands now to
// LoyalBarValue(value) within half a second.
void DramaLayerUI::DisplayLoyalBarDeltaAnimWith(int value) {
  engine::Slider* bar = loyal.Get();
  if (!bar) return;
  // Owned by the bar: the tween ends with the HUD.
  engine::Ref<engine::Slider> target(bar);
  engine::TweenFloat(
      bar->gameObject(), [target] { return target ? target->value() : 0.0f; },
      [target](float v) {
        // The lambda holds a Ref and asks it again on each step, so a bar that is gone is skipped.
        if (engine::Slider* live = target.Get()) live->SetValue(v);
      },
      LoyalBarValue(value), kLoyalBarSeconds);
}

// Uses the same conversion as the animated version, but the bar jumps there at once.
void DramaLayerUI::SetLoyalValueBar(int value) {
  if (engine::Slider* bar = loyal.Get()) bar->SetValue(LoyalBarValue(value));
}

// Load, save and preparation open as pop-ups, unlike the sortie screen below.
void DramaLayerUI::LoadOnClick() { UIManager::Instance().OpenPopUI(kLoadUIPath); }

void DramaLayerUI::SaveOnClick() { UIManager::Instance().OpenPopUI(kSaveUIPath); }

void DramaLayerUI::ReadyOnClick() { UIManager::Instance().OpenPopUI(kFightReadyUIPath); }

// The sortie screen is a normal panel: it hides this HUD, and the buttons with it.
void DramaLayerUI::FightOnClick() { UIManager::Instance().OpenUI(kFightUIPath); }
