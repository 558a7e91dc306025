// The choice instruction's step.
#include "drama/instructions/ChoiceInstructions.h"

#include <array>

#include "drama/DramaPanels.h"
#include "drama/instructions/DramaSteps.h"
#include "drama/interpreter/DramaMessageControl.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "foundation/ui/UIBase.h"

// Queues a waiting step that opens the choice box and wires up to three answer buttons. A click
// ends the step, closes the box and then runs the chosen branch as a child drama. If the box can't
// open or lacks its first two buttons, the step ends with no branch run.
void AddInteractionWithWord1(DramaMessageControl& dmc, const std::string& word1, const std::vector<DramasData>& choice1,
                             const std::string& word2, const std::vector<DramasData>& choice2, const std::string& word3,
                             const std::vector<DramasData>& choice3) {
  // The one step with no description.
  ActionUnionPtr au = NewDramaStep(dmc, "", true);
  engine::Ref<DramaMessageControl> self(&dmc);
  std::weak_ptr<ActionUnion> step = au;
  std::array<std::string, 3> words = {word1, word2, word3};
  std::array<std::vector<DramasData>, 3> choices = {choice1, choice2, choice3};
  au->action = [self, step, words, choices] {
    ActionUnionPtr held = step.lock();
    if (!held || !self) return;
    // Filled by the panel call and used only when that call succeeds.
    UIBase* box = nullptr;
    if (!OpenDramaPanelAs<ChoiceBox>(kInteractionUIPath, {UIArg(words[0]), UIArg(words[1]), UIArg(words[2])}, true,
                                     &box)) {
      held->isDone = true;
      return;
    }
    engine::Ref<UIBase> panel(box);
    std::array<engine::Button*, 3> buttons{};
    for (int k = 0; k < 3; ++k)
      buttons[k] = box->AcquireComponent<engine::Button>("select/select" + std::to_string(k + 1) + "_btn");
    if (!buttons[0] || !buttons[1]) {
      // Without its answer buttons the box could never be answered.
      engine::Log::Error(std::string(kInteractionUIPath) + " has no answer buttons");
      held->isDone = true;
      box->Close();
      return;
    }
    // An empty word or "-1" marks a two-answer choice.
    bool hasThird = !words[2].empty() && words[2] != "-1";
    for (int k = 0; k < 3; ++k) {
      if (!buttons[k]) continue;
      // Old listeners are cleared even on an unused third button, so a handler left from an
      // earlier choice can't fire.
      buttons[k]->onClick.RemoveAllListeners();
      if (k == 2 && !hasThird) continue;
      UIExtension::ButtonOnClickEvent(buttons[k], [self, step, panel, word = words[k], choice = choices[k]] {
        ActionUnionPtr chosen = step.lock();
        // The first click wins: isDone is set before closing, so a second click can't start
        // another branch.
        if (!chosen || chosen->isDone) return;
        chosen->isDone = true;
        if (UIBase* open = panel.Get()) open->Close();
        if (self) RunDramaBranch(*self, choice, word);
      });
    }
  };
}
