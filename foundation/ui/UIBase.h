// The base of every panel: the fixed order in which a screen's own code runs when it is created,
// opened, shown again, hidden, closed and released.
#pragma once
#include <functional>
#include <string>

#include "foundation/ui/UIArg.h"
#include "foundation/ui/UIExtension.h"

enum class UIType { Normal = 0, PopUp = 1 };

class UIBase : public UIExtension {
 public:
  std::string selfType;
  UIType uiType = UIType::Normal;
  std::string path;
  std::function<void()> closeAction;

  // Once, at creation: the object's name as selfType, then widgets, events and fixed labels.
  void Init() override;
  virtual void OnInit() {}
  virtual void GetComponents() {}
  virtual void AutoGetComponents() {}
  virtual void Events() = 0;
  virtual void Open(const UIArgs& obj);
  // Opened again while it is the top panel: only refreshed, unless the panel takes the arguments
  // itself (a box that shows its openings in turn).
  virtual void OpenAgain(const UIArgs& obj) { Refresh(); }
  virtual void OnDisplay(const UIArgs& obj) {}
  virtual void OnHide() {}
  virtual void OnRelease() {}
  virtual void OnBack() {}
  virtual void Refresh() = 0;
  // Runs the close callback once, then takes the back step when this panel is on top.
  virtual void Close();
  // Put away with every other panel, hidden and out of the history, so nothing can close it any
  // more: whoever waits on it hears now that it ended (the close callback runs once).
  virtual void EndWaits();

  void Active();
  void Display(const UIArgs& obj);
  void Hide();
  void Release();
  void Back();
};

// The base of a tab view inside a panel; its host drives it.
class UIViewBase : public UIExtension {
 public:
  virtual void OnDisplay(const UIArgs& obj) {}
  virtual void AutoGetComponents() {}
  virtual void GetComponents() {}
  virtual void Events() = 0;
  virtual void Refresh() = 0;
  virtual void Release() {}
  virtual void Close();

  void Display(const UIArgs& obj);
};

// The base of a list row, created in numbers by UIItemPool.
class UIBaseItem : public UIExtension {
 public:
  void Init() override;
  virtual void AutoGetComponents() {}
  virtual void GetComponents() {}
  virtual void Events() = 0;
  virtual void OnInit() {}
  virtual void Refresh() = 0;
  virtual void SetData(const UIArg& data) = 0;
};
