// The queue of short messages: one shown every 0.8 s of real time at most, each in a pooled box
// on the "Message" root, the newest on top.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "foundation/kit/ILRBehaviour.h"
#include "foundation/ui/UIMessageBox.h"

class UIMessageBoxManager : public ILRBehaviour {
 public:
  std::string modleName = "Prefab/UI/UIMessageBox";
  std::string infoCName = "MainView/Info";
  std::deque<std::string> infos;
  std::vector<engine::Ref<UIMessageBox>> uiMessageBoxes;
  static constexpr float MAX_TIME = 0.8f;
  float nextTime = 0;

  void ShowMessage(const std::string& info) { infos.push_back(info); }
  void Show(const std::string& info);
  // A new box; shown with `info` when `show`, else hidden (the pool made up front).
  UIMessageBox* AddMessageBox(const std::string& info, bool show);

  void Awake() override;
  void Update() override;
};
