// The UI framework's manager.
#include "foundation/ui/UIManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/RectLayout.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIMessageBoxManager.h"
#include "foundation/ui/UITools.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vec2;

// Builds the canvas roots and runs the panels on them. uiDict caches loaded panels by path, and
// uiHistory keeps the order of opening with the top panel last; one panel may stand in the history
// several times. Open takes a panel from the cache or loads it, then appends it; a closing panel
// comes back through ShowPreviousUI, which removes the top and wakes the one before. Both lists
// hold references that read null once a panel is destroyed, so they are pruned or tested before
// use.
CanvasFit FitCanvas(Vec2 reference, Vec2 screen, engine::Rect safeArea) {
  CanvasFit fit;
  // Without a usable size the default fit is returned, which also keeps zero out of the divisions
  // below.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return fit;
  float aspect = screen.x / screen.y;
  // A screen narrower than the reference fits the width, any other the height. For a 1200 x 750
  // reference, a 1000 x 1000 screen gives a 1200 x 1200 canvas, and a 2000 x 1000 screen gives
  // 1500 x 750.
  fit.match = aspect < reference.x / reference.y ? 0.0f : 1.0f;
  fit.canvasSize = fit.match == 0 ? Vec2{reference.x, screen.y * reference.x / screen.x}
                                  : Vec2{screen.x * reference.y / screen.y, reference.y};
  // The lost width is split evenly, whichever side it is lost on. A safe width of 1800 on a 2000
  // pixel screen gives c = 0.05, so a 1500 unit canvas is inset by 75 on each side.
  if (safeArea.width != screen.x) {
    float c = (1 - safeArea.width / screen.x) * 0.5f;
    fit.inset = true;
    fit.insetLeft = c * fit.canvasSize.x;
    fit.insetRight = c * fit.canvasSize.x;
  }
  return fit;
}

// The canvas follows the screen, so the whole reference box stays visible: its automatic match is
// this same rule and changes with the screen at once (a fixed one would be stale for whatever
// reads the scale between a resize and the next layout); a resized window or a changed safe area
// refits the display area's horizontal insets here.
void FitCanvasToScreen(engine::Canvas& canvas, Transform* displayArea) {
  if (!displayArea) return;
  const engine::Screen& screen = engine::Engine::Get().screen();
  Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  CanvasFit fit = FitCanvas(canvas.referenceResolution, pixels, screen.safeArea);
  engine::SetOffsetMin(displayArea->rect, {fit.insetLeft, 0});
  // Negative, since the right edge has to move left to go inwards.
  engine::SetOffsetMax(displayArea->rect, {-fit.insetRight, 0});
}

namespace {

// Panels fill their roots and the roots the display area; a plain object would give everything
// below it an empty rectangle, so it is made a stretched rect.
void EnsureStretchedRect(Transform& transform) {
  if (transform.isRect) return;
  engine::Log::Error("UIManager: \"" + transform.gameObject()->name() +
                     "\" is no rect, which would size every panel below it 0 x 0; it is stretched over its parent");
  transform.isRect = true;
  engine::StretchToParent(transform.rect);
}

}  // namespace

// The roots come first because the message manager is attached to the Message root.
UIManager::UIManager() {
  InitRoot();
  InitMessageManager();
}

// Works under displayArea, which must be set before the first call. A root already in the scene
// keeps its own layout if it is a rect.
GameObject* UIManager::FindOrCreateRoot(const std::string& name) {
  Transform& area = displayArea->transform();
  if (Transform* found = area.Find(name)) {
    EnsureStretchedRect(*found);
    return found->gameObject();
  }
  GameObject* created = engine::CreateGameObject(name, &area);
  created->transform().isRect = true;
  engine::StretchToParent(created->transform().rect);
  created->transform().SetLocalPosition({0, 0, 0});
  created->transform().SetLocalScale({1, 1, 1});
  return created;
}

void UIManager::InitRoot() {
  engine::Engine& engine = engine::Engine::Get();
  GameObject* canvasObject = engine.scene().Find("Canvas");
  if (!canvasObject) {
    // The scene should hold the canvas; without one the panels still get somewhere to live.
    engine::Log::Error("UIManager: the scene has no \"Canvas\"; an empty one is made");
    canvasObject = engine::CreateGameObject("Canvas");
  }
  engine::Canvas* scaler = canvasObject->GetComponent<engine::Canvas>();
  if (!scaler) scaler = canvasObject->AddComponent<engine::Canvas>();
  canvas = scaler;
  Vec2 reference = scaler->referenceResolution;

  // These sizes share the height DH and differ in width: a 2:1 reference gives a width of twice
  // DH. ScreenSize takes its ratio from the real pixels instead, or the width DW when the screen
  // has no height.
  WinSize = {reference.x * DH / reference.y, DH};
  HalfWinSize = {WinSize.x * 0.5f, HalfDH};
  deviveScaleX = WinSize.x / DW;
  deviveScaleY = WinSize.y / DH;
  const engine::Screen& screen = engine.screen();
  Vec2 pixels{static_cast<float>(screen.width), static_cast<float>(screen.height)};
  ScreenSize = {pixels.y > 0 ? pixels.x * DH / pixels.y : DW, DH};

  Transform* area = canvasObject->transform().Find("DisplayArea");
  if (!area) {
    GameObject* made = engine::CreateGameObject("DisplayArea", &canvasObject->transform());
    made->transform().isRect = true;
    engine::StretchToParent(made->transform().rect);
    area = &made->transform();
  }
  EnsureStretchedRect(*area);
  displayArea = area->gameObject();

  // Fitted now, so sizes read right at once, and again at every layout that sees a new screen.
  FitCanvasToScreen(*scaler, area);
  // Captures a reference, not a pointer, so a resize after the display area is destroyed passes
  // null and does nothing.
  scaler->onScreenChanged = [area = Ref<GameObject>(area->gameObject())](engine::Canvas& fitted) {
    FitCanvasToScreen(fitted, area ? &area->transform() : nullptr);
  };

  root = FindOrCreateRoot("Normal");
  pop = FindOrCreateRoot("Pop");
  message = FindOrCreateRoot("Message");

  if (GameObject* camera = engine.scene().Find("UICamera")) uiCamera = camera->GetComponent<engine::Camera>();
  // The touch locks cover the normal panels (the HUD) and, through the UI, the map; pop-ups and
  // messages lie above them, since a dialogue, choice or message of a battle drama must be answered
  // while the map is locked. The loading overlay covers everything. Roots made just now are placed
  // the same way.
  auto overlay = [&](const char* name) -> GameObject* {
    Transform* found = area->Find(name);
    if (!found) return nullptr;
    found->SetAsLastSibling();
    found->gameObject()->SetActive(false);
    return found->gameObject();
  };
  // The order of these calls is the stacking order, since each one moves its object to the end:
  // LockTouch, LockTouch2, Pop, Message, Loading. An overlay that the scene lacks stays null.
  lockTouch = overlay("LockTouch");
  lockTouch2 = overlay("LockTouch2");
  pop->transform().SetAsLastSibling();
  message->transform().SetAsLastSibling();
  loading = overlay("Loading");
}

void UIManager::InitMessageManager() {
  if (uiMessageBoxManager) return;
  uiMessageBoxManager = ILRBehaviourManager::Instance().AddComponent<UIMessageBoxManager>(message.Get());
}

Transform* UIManager::RootOf(UIType uiType) const {
  GameObject* object = uiType == UIType::PopUp ? pop.Get() : root.Get();
  return object ? &object->transform() : nullptr;
}

// Must run before code that reads uiHistory.back() or counts entries directly, as ShowPreviousUI
// does.
void UIManager::Prune() {
  std::erase_if(uiHistory, [](const Ref<UIBase>& panel) { return !panel; });
  std::erase_if(uiDict, [](const auto& entry) { return !entry.second; });
}

// Skips dead entries without removing them, so the const queries built on it need no Prune first.
std::vector<UIBase*> UIManager::History() const {
  std::vector<UIBase*> live;
  for (auto& panel : uiHistory)
    if (UIBase* p = panel.Get()) live.push_back(p);
  return live;
}

// Looks up by full template path, not by class name. An entry whose panel was destroyed gives
// null, just like no entry.
UIBase* UIManager::GetUI(const std::string& name) const {
  for (auto& [path, panel] : uiDict)
    if (path == name) return panel.Get();
  return nullptr;
}

UIBase* UIManager::GetCurrentUIBase() const {
  auto live = History();
  return live.empty() ? nullptr : live.back();
}

UIBase* UIManager::GetPreviousUIBase() const {
  auto live = History();
  return live.size() < 2 ? nullptr : live[live.size() - 2];
}

// Leaves out the last entry, so it tells whether a panel also stands below the top. With A, B, A
// it is true for A; with A, B it is false for B.
bool UIManager::CheckInUiHistory(const std::string& selfType) const {
  auto live = History();
  for (size_t i = 0; i + 1 < live.size(); ++i)
    if (live[i]->selfType == selfType) return true;
  return false;
}

UIBase* UIManager::BindComponent(GameObject* gameObject, const std::string& type) {
  engine::Component* added = ILRBehaviourManager::Instance().AddComponent(gameObject, type);
  auto* panel = dynamic_cast<UIBase*>(added);
  if (!panel) {
    if (added) engine::Destroy(added);
    return nullptr;
  }
  panel->Init();
  // Init runs the panel's own code, which may destroy the panel; the caller then gets null.
  return panel->IsAlive() ? panel : nullptr;
}

UIBase* UIManager::LoadUI(const std::string& uiPath, Transform* parent, UIType uiType) {
  std::string className = UITools::CutUIType(uiPath);
  std::string qualified = GameNameSpace + className;
  auto made = engine::Engine::Get().templates().TryInstantiate(uiPath, parent);
  if (!made.root) {
    engine::Log::Error("load ui fail " + uiPath + (made.error.empty() ? "" : ": " + made.error));
    return nullptr;
  }
  GameObject* object = made.root;
  engine::Log::Info("path ::: " + uiPath + " obj " + object->name());
  Transform& transform = object->transform();
  transform.SetLocalPosition({0, 0, 0});
  transform.isRect = true;
  engine::SetOffsetMin(transform.rect, {0, 0});
  engine::SetOffsetMax(transform.rect, {0, 0});
  transform.SetLocalScale({1, 1, 1});
  // Tested before binding so that an unregistered class and a class that is no panel give
  // different log lines.
  if (!engine::ComponentRegistry::Instance().Has(qualified)) {
    engine::Log::Error("load ui fail " + uiPath + ": no panel class " + qualified);
    engine::Destroy(object);
    return nullptr;
  }
  UIBase* panel = BindComponent(object, qualified);
  if (!panel) {
    engine::Log::Error("load ui fail " + uiPath + ": " + qualified + " is not a panel");
    // The object may already be gone if the panel destroyed it during Init.
    if (object->IsAlive()) engine::Destroy(object);
    return nullptr;
  }
  // Set after Init, so code run from there cannot rely on uiType or path yet. selfType changes
  // here from the object's name to the class name.
  panel->uiType = uiType;
  panel->selfType = className;
  panel->path = uiPath;
  return panel;
}

UIBase* UIManager::Acquire(const std::string& path, Transform* rootTrans, UIType uiType) {
  // A cached panel keeps the root and type of its first load; the ones passed now are ignored.
  if (UIBase* cached = GetUI(path)) return cached;
  UIBase* loaded = LoadUI(path, rootTrans, uiType);
  if (!loaded) return nullptr;
  // GetUI also misses when the entry exists but its panel is dead. That entry must go, or later
  // lookups would stop at it and never reach the new one.
  std::erase_if(uiDict, [&](const auto& entry) { return entry.first == path; });
  uiDict.emplace_back(path, loaded);
  return loaded;
}

// Enters the panel in the history without calling its Open and without hiding the one below.
UIBase* UIManager::ChooseUI(const std::string& path, Transform* rootTrans, UIType uiType) {
  UIBase* panel = Acquire(path, rootTrans, uiType);
  if (!panel) return nullptr;
  uiHistory.emplace_back(panel);
  SortPopUpUI();
  return panel;
}

UIBase* UIManager::Open(UIType uiType, const std::string& path, const UIArgs& obj) {
  Prune();
  UIBase* top = GetCurrentUIBase();
  if (top && top->path == path) {
    // OpenAgain may destroy the panel; the reference then turns the result into null. The history
    // gets no second entry for a panel already on top.
    Ref<UIBase> again(top);
    top->OpenAgain(obj);
    return again.Get();
  }
  // Loaded before anything is hidden, so a panel that cannot load leaves the screen as it was.
  UIBase* panel = Acquire(path, RootOf(uiType), uiType);
  if (!panel) return nullptr;
  // A pop-up leaves the panel beneath it visible.
  if (top && uiType == UIType::Normal)
    if (UIBase* shown = GetUI(top->path)) shown->Hide();
  Ref<UIBase> opened(panel);
  // Entered before its Open runs, so a panel that closes itself from there finds itself on top and
  // the step back works.
  uiHistory.emplace_back(panel);
  SortPopUpUI();
  panel->Open(obj);
  return opened.Get();
}

void UIManager::ShowPreviousUI(const std::string& nowPath) {
  Prune();
  if (uiHistory.empty()) return;
  UIBase* top = uiHistory.back().Get();
  // Only the top panel can step back; a call for a covered one changes nothing.
  if (top->path != nowPath) return;
  // Held by reference because the OnHide called below may destroy panels or change the history.
  Ref<UIBase> previous = uiHistory.size() >= 2 ? uiHistory[uiHistory.size() - 2] : Ref<UIBase>();
  // A pop-up that also stands lower in the history stays visible, since the same object serves
  // both entries.
  if (top->uiType == UIType::Normal || !CheckInUiHistory(top->selfType)) top->Hide();
  // OnHide may have changed the history, so the last entry goes only if it is still this panel.
  if (!uiHistory.empty() && uiHistory.back() == top) uiHistory.pop_back();
  if (!previous) {
    engine::Log::Error("这是最后一个ui");
    return;
  }
  SortPopUpUI();
  if (UIBase* back = previous.Get()) {
    // Refresh is not called on the way back; a panel whose data may have changed meanwhile has to
    // update in OnBack.
    back->Active();
    back->OnBack();
  }
}

// Uses the position in the whole history, normal panels included: for a normal panel, P1, a normal
// panel and P2, the pop-ups ask for 1 and 3. A pop-up listed twice ends with its later position.
void UIManager::SortPopUpUI() {
  for (size_t i = 0; i < uiHistory.size(); ++i)
    if (UIBase* panel = uiHistory[i].Get(); panel && panel->uiType == UIType::PopUp)
      panel->transform().SetSiblingIndex(static_cast<int>(i));
}

void UIManager::RefreshActiveUI() {
  // A snapshot: a refresh may open or release panels.
  auto snapshot = uiDict;
  // activeInHierarchy also skips panels that are active themselves but lie under a hidden display
  // area.
  for (auto& [path, ref] : snapshot)
    if (UIBase* panel = ref.Get(); panel && panel->gameObject()->activeInHierarchy()) panel->Refresh();
}

namespace {

// Once per panel, after all are hidden and forgotten: an action may open panels anew.
void EndWaitsOf(const std::vector<Ref<UIBase>>& putAway) {
  std::vector<UIBase*> done;
  for (auto& ref : putAway) {
    UIBase* panel = ref.Get();
    // The history can name one panel several times, and an earlier action may have destroyed a
    // later panel, so both are tested at each step.
    if (!panel || std::find(done.begin(), done.end(), panel) != done.end()) continue;
    done.push_back(panel);
    panel->EndWaits();
  }
}

}  // namespace

void UIManager::CloseAllUI() {
  auto snapshot = uiHistory;
  // Emptied before any Hide, so an OnHide that asks for the current panel finds none. The panels
  // stay cached in uiDict for the next Open.
  uiHistory.clear();
  for (auto& ref : snapshot)
    if (UIBase* panel = ref.Get(); panel && panel->gameObject()->activeSelf()) panel->Hide();
  EndWaitsOf(snapshot);
}

void UIManager::CloseAllPopUpUI() {
  std::vector<Ref<UIBase>> popUps;
  std::vector<Ref<UIBase>> kept;
  for (auto& ref : uiHistory) {
    UIBase* panel = ref.Get();
    if (!panel) continue;
    (panel->uiType == UIType::PopUp ? popUps : kept).push_back(ref);
  }
  // Normal panels keep their order, and the one now on top gets neither Active nor OnBack.
  uiHistory = std::move(kept);
  for (auto& ref : popUps)
    if (UIBase* panel = ref.Get(); panel && panel->gameObject()->activeSelf()) panel->Hide();
  EndWaitsOf(popUps);
}

void UIManager::Release() {
  // Forget first, then release a snapshot: a panel opened from an OnRelease stays cached.
  auto snapshot = uiDict;
  uiDict.clear();
  uiHistory.clear();
  for (auto& [path, ref] : snapshot)
    if (UIBase* panel = ref.Get()) panel->Release();
}

// Removes every history entry of the panel as well as its cache entry, so the next Open loads it
// anew. The object is destroyed directly, without a call to OnRelease.
void UIManager::ReleaseUI(const std::string& uiName) {
  UIBase* panel = GetUI(uiName);
  if (!panel) return;
  std::erase_if(uiHistory, [&](const Ref<UIBase>& entry) { return !entry || entry.Get() == panel; });
  std::erase_if(uiDict, [&](const auto& entry) { return entry.first == uiName; });
  engine::Destroy(panel->gameObject());
}

// Switches off the common parent, so each panel keeps its own active flag and ShowAllUI brings
// back the same picture. The history is not touched.
void UIManager::HideAllUI() {
  if (GameObject* area = displayArea.Get(); area && area->activeSelf()) area->SetActive(false);
}

void UIManager::ShowAllUI() {
  if (GameObject* area = displayArea.Get(); area && !area->activeSelf()) area->SetActive(true);
}

// Switches the first overlay only; lockTouch2 is left alone. If the scene has no such overlay,
// nothing locks and IsLockTouch stays false.
void UIManager::LockAllTouch(bool isLock) {
  if (GameObject* overlay = lockTouch.Get()) overlay->SetActive(isLock);
}

bool UIManager::IsLockTouch() const {
  GameObject* overlay = lockTouch.Get();
  return overlay && overlay->activeSelf();
}

void UIManager::ShowAskBoxUI(const std::string& info, std::function<void()> confirm, std::function<void()> cancel) {
  // A missing callback becomes a null argument instead of an empty function, so text, confirm and
  // cancel keep their places and the box can test with IsNull.
  auto callback = [](std::function<void()> fn) { return fn ? UIArg(UIArg::Callback(std::move(fn))) : UIArg(); };
  OpenPopUI("Prefab/UI/AskBoxUI", {UIArg(info), callback(std::move(confirm)), callback(std::move(cancel))});
}

void UIManager::ShowMessage(const std::string& info) {
  // Once the message manager is gone, messages are dropped.
  if (UIMessageBoxManager* queue = uiMessageBoxManager.Get()) queue->ShowMessage(info);
}

engine::Vec3 UIManager::GetRandomPosInScreen() const {
  // A place on screen is presentation: it must never shift a gameplay roll.
  engine::Random& random = engine::Engine::Get().cosmeticRandom();
  Vec2 reference = canvas ? canvas->referenceResolution : Vec2{1200, 750};
  // Covers the middle 80 percent of the reference, symmetric about zero: 1200 x 750 gives x from
  // -480 to 480 and y from -300 to 300.
  float x = random.Range(-0.4f * reference.x, 0.4f * reference.x);
  float y = random.Range(-0.4f * reference.y, 0.4f * reference.y);
  return {x, y, 0};
}
