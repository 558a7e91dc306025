// Opening the drama's panels and chaining their close actions.
#include "drama/DramaPanels.h"

#include "engine/Log.h"
#include "foundation/ui/UIManager.h"

// Opens a panel as a pop-up or normal panel and vets it with the caller's predicate, and chains
// close callbacks so several steps can wait on one panel.
UIBase* OpenDramaPanel(const std::string& path, const UIArgs& args, bool popUp, bool (*isKind)(UIBase&)) {
  UIManager& ui = UIManager::Instance();
  UIBase* panel = popUp ? ui.OpenPopUI(path, args) : ui.OpenUI(path, args);
  if (!panel) {
    engine::Log::Error("drama panel " + path + " cannot open");
    return nullptr;
  }
  if (!isKind(*panel)) {
    engine::Log::Error("drama panel " + path + " is not the panel the drama needs");
    return nullptr;
  }
  return panel;
}

void AddCloseAction(UIBase& panel, std::function<void()> action) {
  if (!panel.closeAction) {
    panel.closeAction = std::move(action);
    return;
  }
  // The old action moves into the closure before the member is overwritten, so actions run in the
  // order added.
  panel.closeAction = [earlier = std::move(panel.closeAction), action = std::move(action)] {
    earlier();
    action();
  };
}
