// The panels the drama opens, by path, and what it asks of them. The screens implement these
// interfaces on their panels; the drama checks the opened panel with a dynamic_cast, so a step
// whose panel is missing or of the wrong kind can log it and finish instead of waiting for ever.
#pragma once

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
