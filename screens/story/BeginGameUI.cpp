// The title screen.
#include "screens/story/BeginGameUI.h"

#include <string>

#include "drama/interpreter/DramaMessageControl.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "foundation/data/Bag.h"
#include "foundation/data/DataCache.h"
#include "foundation/kit/AudioEngine.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UITools.h"
#include "screens/story/LoadingUI.h"

namespace {

// Runs the title panel: a main button group and a difficulty group, one shown at a time, plus an
// optional settings view. AutoGetComponents finds the widgets and creates the view, and OnInit,
// Events, Refresh and OnRelease each pass on to it when it exists. A difficulty button leads to
// Begin, which fills the new game's data through the shared singletons and then opens the loading
// panel. A language toggle leads to Select, which sets the text table in DataCache and runs OnInit
// again to rewrite the labels.
constexpr const char* kSetViewUIClass = "SetViewUI";
constexpr const char* kLoadUIPath = "Prefab/UI/LoadUI";

// A label the prefab lacks gives a null pointer here and is skipped, so callers need no check of
// their own.
void SetLabel(engine::Text* label, const std::string& text) {
  if (label) label->text = text;
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The paths are tied to the prefab's hierarchy: renaming or moving an object there needs the same
// change here.
void BeginGameUI::AutoGetComponents() {
  game = AcquireGameObject("game_obj");
  begin = AcquireComponent<engine::Button>("game_obj/begin_btn");
  beginTxt = AcquireComponent<engine::Text>("game_obj/begin_btn/beginTxt_Txt");
  load = AcquireComponent<engine::Button>("game_obj/load_btn");
  loadTxt = AcquireComponent<engine::Text>("game_obj/load_btn/loadTxt_txt");
  set = AcquireComponent<engine::Button>("game_obj/set_btn");
  setTxt = AcquireComponent<engine::Text>("game_obj/set_btn/setTxt_txt");
  difficulty = AcquireGameObject("difficulty_obj");
  easy = AcquireComponent<engine::Button>("difficulty_obj/easy_btn");
  easyTxt = AcquireComponent<engine::Text>("difficulty_obj/easy_btn/easyTxt_Txt");
  normal = AcquireComponent<engine::Button>("difficulty_obj/normal_btn");
  normalTxt = AcquireComponent<engine::Text>("difficulty_obj/normal_btn/normalTxt_Txt");
  hard = AcquireComponent<engine::Button>("difficulty_obj/hard_btn");
  hardTxt = AcquireComponent<engine::Text>("difficulty_obj/hard_btn/hardTxt_Txt");
  veryHard = AcquireComponent<engine::Button>("difficulty_obj/veryHard_btn");
  veryHardTxt = AcquireComponent<engine::Text>("difficulty_obj/veryHard_btn/veryHardTxt_Txt");
  back = AcquireComponent<engine::Button>("difficulty_obj/back_btn");
  zh = AcquireComponent<engine::Toggle>("zh_tog");
  zhtw = AcquireComponent<engine::Toggle>("zhtw_tog");
  setobj = AcquireGameObject("setobj_obj");
  setClose = AcquireComponent<engine::Button>("setobj_obj/setClose_btn");
  ver = AcquireComponent<engine::Text>("ver_txt");

  // The view's class is looked up by its qualified name at run time, so this screen does not
  // depend on its header. On both early returns setViewUI stays empty, and each later use tests it
  // first.
  engine::GameObject* host = AcquireGameObject("setobj_obj/SetViewUI");
  const std::string qualified = std::string(UIManager::GameNameSpace) + kSetViewUIClass;
  // The title works without the settings view; its button then shows an empty overlay.
  if (!host || !engine::ComponentRegistry::Instance().Has(qualified)) {
    engine::Log::Warning("the title has no settings view (" + qualified + ")");
    return;
  }
  auto* view = dynamic_cast<UIViewBase*>(ILRBehaviourManager::Instance().AddComponent(host, qualified));
  if (!view) {
    engine::Log::Error(qualified + " is not a view; the title goes without its settings");
    return;
  }
  setViewUI = view;
  // The view is a component added by hand, so the title finds its widgets here, before OnInit and
  // Events reach it.
  view->AutoGetComponents();
}

// Runs again on each language choice, not just at creation, so whatever is added here must bear
// repeating. That includes the settings view's Init.
void BeginGameUI::OnInit() {
  if (UIViewBase* view = setViewUI.Get()) view->Init();
  SetLabel(beginTxt.Get(), UITools::GetText(73));
  SetLabel(loadTxt.Get(), UITools::GetText(74));
  SetLabel(easyTxt.Get(), UITools::GetText(171));
  SetLabel(normalTxt.Get(), UITools::GetText(198));
  SetLabel(hardTxt.Get(), UITools::GetText(199));
  SetLabel(veryHardTxt.Get(), UITools::GetText(200));
  SetLabel(setTxt.Get(), UITools::GetText(215));
  SetLabel(ver.Get(), kVersionText);
}

// Handlers are bound here and not in OnInit, which repeats on a language change.
void BeginGameUI::Events() {
  if (UIViewBase* view = setViewUI.Get()) view->Events();
  ButtonOnClickEvent(begin.Get(), [this] { BeginOnClick(); });
  ButtonOnClickEvent(load.Get(), [this] { LoadOnClick(); });
  ButtonOnClickEvent(easy.Get(), [this] { EasyOnClick(); });
  ButtonOnClickEvent(normal.Get(), [this] { NormalOnClick(); });
  ButtonOnClickEvent(hard.Get(), [this] { HardOnClick(); });
  ButtonOnClickEvent(veryHard.Get(), [this] { VeryHardOnClick(); });
  ButtonOnClickEvent(back.Get(), [this] { BackOnClick(); });
  ButtonOnClickEvent(set.Get(), [this] { OpenSet(); });
  ButtonOnClickEvent(setClose.Get(), [this] { CloseSet(); });
  ToggleOnValueChangedEvent(zh.Get(), [this](bool isOn) { SelectZH(isOn); });
  ToggleOnValueChangedEvent(zhtw.Get(), [this](bool isOn) { SelectZHTW(isOn); });
}

void BeginGameUI::OnDisplay(const UIArgs&) {
  // Puts the main buttons back, in case the difficulty choice was left open when the title was
  // last shown.
  BackOnClick();
  // Switching the toggle on runs its handler, which selects that table when it is not the current.
  engine::Toggle* current = DataCache::GetInstance().nowLanguage == DataCache::zh ? zh.Get() : zhtw.Get();
  if (current) current->SetIsOn(true);
  AudioEngine::GetInstance().PlayMusic("title");
  DataCache::GetInstance().CheckFeedBack(true);
}

// The title's own labels are not redrawn here; OnInit does that.
void BeginGameUI::Refresh() {
  if (UIViewBase* view = setViewUI.Get()) view->Refresh();
}

void BeginGameUI::OnRelease() {
  if (UIViewBase* view = setViewUI.Get()) view->Release();
}

void BeginGameUI::BeginOnClick() {
  SetShown(game.Get(), false);
  SetShown(difficulty.Get(), true);
}

// Also serves OnDisplay as the reset to the starting state, so it must work when no difficulty
// choice is open.
void BeginGameUI::BackOnClick() {
  SetShown(game.Get(), true);
  SetShown(difficulty.Get(), false);
}

void BeginGameUI::LoadOnClick() { UIManager::Instance().OpenPopUI(kLoadUIPath); }

void BeginGameUI::OpenSet() {
  // The view's object lies under this one in the prefab, so the overlay is switched on before the
  // view is displayed.
  SetShown(setobj.Get(), true);
  if (UIViewBase* view = setViewUI.Get()) view->Display({});
}

// Hides the overlay with the view inside it; the view itself gets no call.
void BeginGameUI::CloseSet() { SetShown(setobj.Get(), false); }

void BeginGameUI::SelectZH(bool isOn) { Select(DataCache::zh, isOn); }

void BeginGameUI::SelectZHTW(bool isOn) { Select(DataCache::zhtw, isOn); }

void BeginGameUI::Select(int language, bool isOn) {
  // A toggle reports going off as well as going on. When the choice moves from one language to the
  // other, just the one switched on picks the table.
  if (!isOn) return;
  DataCache::GetInstance().SetLanguage(static_cast<DataCache::Language>(language));
  // Every label of the title and of the settings view takes the new table.
  OnInit();
}

// The difficulty buttons arrive here with their constant, for example -1 from the easy one and 2
// from the very hard one.
void BeginGameUI::Begin(int difficultLevel) {
  DataCache& data = DataCache::GetInstance();
  // The bag and the story data are set up before the loading panel opens, since that ends this
  // panel. They live in singletons, so they outlast it.
  Bag::GetInstance().InitData();
  data.AddNewGameDatas();
  data.SetNextRDrama();
  // Before the first scene is built: its drama starts during the build and reads the difficulty.
  data.SetDifficultLevel(difficultLevel);
  DramaMessageControl::ClearScene();
  // This panel is released from here on.
  UIManager::Instance().OpenUI(LoadingUI::kPath, {UIArg(true), UIArg(std::string())});
}
