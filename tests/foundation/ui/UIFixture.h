// Test fixture for the UI framework: the program's own first scene (canvas, display area, roots
// and overlays), panel templates in memory, and panel and row classes that record what runs.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/GameReset.h"
#include "foundation/shell/FirstScene.h"
#include "foundation/ui/UIBase.h"
#include "foundation/ui/UIManager.h"
#include "tests/foundation/MemoryAssets.h"

// The static inside an inline function gives the whole program one list, so panels and rows can
// write to it without knowing the fixture. Tests clear it midway to look only at what follows.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> lines;
  return lines;
}

// Notes its hooks as "object.hook", which lets one list show the order of events across several
// panels. The name is that of the game object, which comes from the template and can differ from
// the class name in the path.
class RecordingPanel : public UIBase {
 public:
  void AutoGetComponents() override { Note("AutoGetComponents"); }
  void GetComponents() override { Note("GetComponents"); }
  void Events() override {
    Note("Events");
    // The button is bound once, but onClick is looked up at the time of the click, so a test can
    // set or replace it after the panel has opened.
    ButtonOnClickEvent("Close", [this] {
      if (onClick) onClick(*this);
    });
  }
  void OnInit() override {
    Note("OnInit");
    // Copied here because the manager changes both fields after OnInit. The initial "unset" tells
    // an empty path during OnInit from an OnInit that never ran.
    pathDuringInit = path;
    selfTypeDuringInit = selfType;
  }
  void OnDisplay(const UIArgs& obj) override {
    Note("OnDisplay");
    // Changes only when OnDisplay runs, so old arguments left in place show that a panel was
    // merely refreshed.
    lastArgs = obj;
  }
  void OnHide() override { Note("OnHide"); }
  void OnBack() override { Note("OnBack"); }
  void OnRelease() override {
    Note("OnRelease");
    if (onRelease) onRelease(*this);
  }
  void Refresh() override {
    Note("Refresh");
    if (onRefresh) onRefresh(*this);
  }
  void Note(const std::string& what) { Journal().push_back(gameObject()->name() + "." + what); }

  std::function<void(RecordingPanel&)> onClick, onRefresh, onRelease;
  std::string pathDuringInit = "unset", selfTypeDuringInit = "unset";
  UIArgs lastArgs;
};

class RecordingRow : public UIBaseItem {
 public:
  void Events() override {}
  void Refresh() override { Journal().push_back(gameObject()->name() + ".Refresh"); }
  void SetData(const UIArg& data) override {
    // Get<int>() falls back to 0 for an argument of another kind, so "SetData 0" in the journal
    // may also mean that a wrong or null argument got through.
    Journal().push_back(gameObject()->name() + ".SetData " + std::to_string(data.Get<int>()));
  }
};

class UIFixture : public ::testing::Test {
 protected:
  // Also called by tests in the middle of a loop, to begin each case with an empty history and
  // journal. Classes, templates and screen size are set before the scene objects are built.
  void SetUp() override {
    ResetGameForTests();
    Journal().clear();
    for (const char* name : {"A", "B", "C", "P", "Q"}) UIManager::RegisterUIClass<RecordingPanel>(name);
    UIManager::RegisterUIClass<RecordingRow>("Row");
    assets = &MemoryAssets::Install();
    // "NoClass" gets a template but no registered class, for the case where a panel loads and
    // still cannot be opened.
    for (const char* name : {"A", "B", "C", "P", "Q", "NoClass"})
      assets->Add(std::string("Prefab/UI/") + name, PanelTemplate(name));
    // The object is called "X" while the class is found under "Row", so row names in the tests
    // start with X.
    assets->Add("Prefab/UI/Row", R"({"name": "X", "rect": {}})");
    assets->Add("Prefab/UI/UIMessageBox", MessageBoxTemplate(messageClipSeconds));
    SetScreen(1200, 750, 1200);
    BuildFirstSceneObjects();
  }
  void TearDown() override { ResetGameForTests(); }

  static std::string PanelTemplate(const std::string& name) {
    return R"({"name": ")" + name + R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}, "children": [
      {"name": "Close", "rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]})";
  }
  // The clip length decides how long a message box stays up.
  static std::string MessageBoxTemplate(float seconds) {
    return R"({"name": "UIMessageBox", "rect": {}, "components": [{"type": "Animator", "unscaledTime": true,
      "clips": [{"name": "ui_message_box", "length": )" +
           std::to_string(seconds) + R"(}]}],
      "children": [{"name": "MainView", "rect": {}, "children": [
        {"name": "Info", "rect": {}, "components": [{"type": "Text"}]}]}]})";
  }
  static void SetScreen(int width, int height, float safeWidth) {
    engine::Screen& screen = engine::Engine::Get().screen();
    screen.width = width;
    screen.height = height;
    // Centres the safe area: a width of 2000 with 1800 safe leaves 100 pixels on either side.
    screen.safeArea = {(static_cast<float>(width) - safeWidth) / 2, 0, safeWidth, static_cast<float>(height)};
  }
  UIManager& Manager() { return UIManager::Instance(); }
  // Null means either that the panel did not open or that it is not a RecordingPanel.
  RecordingPanel* Open(const std::string& name, const UIArgs& args = {}) {
    return dynamic_cast<RecordingPanel*>(Manager().OpenUI("Prefab/UI/" + name, args));
  }
  RecordingPanel* OpenPop(const std::string& name, const UIArgs& args = {}) {
    return dynamic_cast<RecordingPanel*>(Manager().OpenPopUI("Prefab/UI/" + name, args));
  }
  RecordingPanel* Cached(const std::string& name) {
    return dynamic_cast<RecordingPanel*>(Manager().GetUI("Prefab/UI/" + name));
  }
  // Oldest entry first, so the last name is the panel on top. A panel opened again can appear more
  // than once.
  std::string HistoryNames() {
    std::string names;
    for (UIBase* panel : Manager().History()) names += (names.empty() ? "" : ",") + panel->selfType;
    return names;
  }
  // Names come in the fixed order A, B, C, P, Q, not in opening or drawing order. Only the panel's
  // own active flag is read, so a hidden parent goes unnoticed.
  std::string VisibleNames() {
    std::vector<std::string> names;
    for (const char* name : {"A", "B", "C", "P", "Q"})
      if (RecordingPanel* panel = Cached(name); panel && panel->gameObject()->activeSelf()) names.push_back(name);
    std::string joined;
    for (auto& name : names) joined += (joined.empty() ? "" : ",") + name;
    return joined;
  }
  int JournalCount(const std::string& line) const {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), line));
  }

  MemoryAssets* assets = nullptr;
  // Read during SetUp, so changing it inside a test has no effect on the template; such tests add
  // a new template through assets instead.
  float messageClipSeconds = 2;
};
