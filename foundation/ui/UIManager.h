// Opens panels by template path, caches them by that path, keeps the history for the back step,
// orders pop-ups, refreshes and releases panels, and owns the overlays and the message queue.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "foundation/kit/Singleton.h"
#include "foundation/shell/LaunchServices.h"
#include "foundation/ui/UIArg.h"
#include "foundation/ui/UIBase.h"

class UIMessageBoxManager;

// How the canvas fits a screen: the reference box is always wholly on screen, and only the
// safe area's horizontal margins are applied, in the canvas's own units.
struct CanvasFit {
  float match = 0;          // 0 matches the screen's width, 1 its height
  engine::Vec2 canvasSize;  // canvas units covering the screen
  bool inset = false;       // the safe area is narrower than the screen
  float insetLeft = 0;      // display area offsets, left and (negated) right
  float insetRight = 0;
};
CanvasFit FitCanvas(engine::Vec2 referenceResolution, engine::Vec2 screenPixels, engine::Rect safeArea);
// Applies the fit for the engine's current screen: the display area's horizontal offsets (0
// without an inset); the canvas keeps its automatic match, which follows the same rule.
void FitCanvasToScreen(engine::Canvas& canvas, engine::Transform* displayArea);

class UIManager : public Singleton<UIManager> {
 public:
  static constexpr const char* GameNameSpace = "HotFix_Project.";
  static constexpr float DW = 640, DH = 400, HalfDW = 320, HalfDH = 200;
  static constexpr float Scale = 1.875f, ScaleToPhone = 0.5333f;
  static constexpr const char* commonPath = "";

  // Panel and row classes are found by the last segment of their template path.
  template <class T>
  static void RegisterUIClass(const std::string& className) {
    engine::ComponentRegistry::Instance().Register<T>(GameNameSpace + className);
  }

  UIManager();

  UIBase* OpenUI(const std::string& path, const UIArgs& obj = {}) {
    return OpenUIByType<UIBase>(UIType::Normal, path, obj);
  }
  template <class T>
  T* OpenUI(const std::string& path, const UIArgs& obj = {}) {
    return OpenUIByType<T>(UIType::Normal, path, obj);
  }
  UIBase* OpenPopUI(const std::string& path, const UIArgs& obj = {}) {
    return OpenUIByType<UIBase>(UIType::PopUp, path, obj);
  }
  template <class T>
  T* OpenPopUI(const std::string& path, const UIArgs& obj = {}) {
    return OpenUIByType<T>(UIType::PopUp, path, obj);
  }
  template <class T>
  T* OpenUIByType(UIType uiType, const std::string& path, const UIArgs& obj) {
    return dynamic_cast<T*>(Open(uiType, path, obj));
  }
  template <class T>
  T* JudgeUIType(const std::string& path, UIType uiType) {
    return dynamic_cast<T*>(ChooseUI(path, RootOf(uiType), uiType));
  }
  UIBase* ChooseUI(const std::string& path, engine::Transform* rootTrans, UIType uiType);
  UIBase* LoadUI(const std::string& uiPath, engine::Transform* parent, UIType uiType);
  UIBase* BindComponent(engine::GameObject* gameObject, const std::string& type);

  UIBase* GetUI(const std::string& name) const;
  UIBase* GetCurrentUIBase() const;
  UIBase* GetPreviousUIBase() const;
  bool CheckInUiHistory(const std::string& selfType) const;
  void ShowPreviousUI(const std::string& nowPath);

  void SortPopUpUI();
  void RefreshActiveUI();
  void CloseAllUI();
  void CloseAllPopUpUI();
  void Release();
  void ReleaseUI(const std::string& uiName);

  void HideAllUI();
  void ShowAllUI();
  void LockAllTouch(bool isLock);
  bool IsLockTouch() const;

  // Either callback may be empty; an empty one is passed as a null argument.
  void ShowAskBoxUI(const std::string& info, std::function<void()> confirm, std::function<void()> cancel);
  void ShowMessage(const std::string& info);
  engine::Vec3 GetRandomPosInScreen() const;
  void ShowHistoryLog(const std::string&) {}

  // The live history, oldest first (destroyed panels are dropped).
  std::vector<UIBase*> History() const;

  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::GameObject> displayArea;
  engine::Ref<engine::GameObject> root;
  engine::Transform* rootRect() const { return root ? &root->transform() : nullptr; }
  engine::Ref<engine::GameObject> pop;
  engine::Ref<engine::GameObject> message;
  engine::Ref<engine::Camera> uiCamera;
  engine::Vec2 ScreenSize, WinSize, HalfWinSize;
  float deviveScaleX = 1, deviveScaleY = 1;
  engine::Ref<UIMessageBoxManager> uiMessageBoxManager;
  engine::Ref<engine::GameObject> lockTouch, lockTouch2, loading;

 private:
  void InitRoot();
  void InitMessageManager();
  UIBase* Open(UIType uiType, const std::string& path, const UIArgs& obj);
  // The cached panel for `path`, or a newly loaded one now in the cache; null when it cannot load.
  UIBase* Acquire(const std::string& path, engine::Transform* rootTrans, UIType uiType);
  engine::Transform* RootOf(UIType uiType) const;
  engine::GameObject* FindOrCreateRoot(const std::string& name);
  void Prune();

  std::vector<engine::Ref<UIBase>> uiHistory;
  std::vector<std::pair<std::string, engine::Ref<UIBase>>> uiDict;  // in the order first cached
};

// The launcher's view of the framework: it opens the first panel.
class UIManagerPanels : public PanelOpener {
 public:
  void OpenUI(const std::string& path) override { UIManager::Instance().OpenUI(path); }
  void ShowMessage(const std::string& text) override { UIManager::Instance().ShowMessage(text); }
};
