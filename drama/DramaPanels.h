// The panels the drama opens, by path, and what it asks of them. The screens implement these
// interfaces on their panels; the drama checks the opened panel with a dynamic_cast, so a step
// whose panel is missing or of the wrong kind can log it and finish instead of waiting for ever.
#pragma once
#include <functional>
#include <string>

#include "foundation/ui/UIArg.h"

class UIBase;

inline constexpr const char* kDialogUIPath = "Prefab/UI/DialogUI";
inline constexpr const char* kInteractionUIPath = "Prefab/UI/InteractionUI";
inline constexpr const char* kHeroLvUpMessageUIPath = "Prefab/UI/HeroLvUpMessageUI";
inline constexpr const char* kDramaLayerUIPath = "Prefab/UI/DramaLayerUI";
inline constexpr const char* kLoadingUIPath = "Prefab/UI/LoadingUI";

// The story HUD: its menu and the loyalty bar.
class StoryHud {
 public:
  virtual ~StoryHud() = default;
  // Shows the story menu.
  virtual void DisplayUI() = 0;
  virtual void HideUI() = 0;
  // Moves the loyalty bar to ambition / 100 over 0.5 s.
  virtual void DisplayLoyalBarDeltaAnimWith(int ambition) = 0;
};

// The dialogue box, opened with [unitID, text, low]; its close action finishes the step.
class DialogBox {
 public:
  virtual ~DialogBox() = default;
};

// The choice box, opened with [word1, word2, word3]; the drama binds its buttons at
// "select/select1_btn" and its siblings.
class ChoiceBox {
 public:
  virtual ~ChoiceBox() = default;
};

// The message box, opened with [text, kind, close time]; its close action finishes the step.
class MessageBox {
 public:
  virtual ~MessageBox() = default;
};

// ---- Story-scene panels ----
inline constexpr const char* kChapterUIPath = "Prefab/UI/ChapterUI";
inline constexpr const char* kBattleEndUIPath = "Prefab/UI/BattleEndUI";

// The chapter card, opened with [chapter number, chapter name]; its close action finishes the step.
class ChapterCard {
 public:
  virtual ~ChapterCard() = default;
};

// Opens the panel at `path` (a pop-up or a normal panel) and checks it has the interface T; null,
// with an error naming the path, when it cannot open or is of another kind.
UIBase* OpenDramaPanel(const std::string& path, const UIArgs& args, bool popUp, bool (*isKind)(UIBase&));
template <class T>
T* OpenDramaPanelAs(const std::string& path, const UIArgs& args, bool popUp, UIBase** opened = nullptr) {
  UIBase* panel = OpenDramaPanel(path, args, popUp, [](UIBase& p) { return dynamic_cast<T*>(&p) != nullptr; });
  if (opened) *opened = panel;
  return panel ? dynamic_cast<T*>(panel) : nullptr;
}
// Adds `action` to the panel's close action, after whatever is there already: a panel shared by
// two steps (the top panel is only refreshed when opened again) finishes both.
void AddCloseAction(UIBase& panel, std::function<void()> action);
