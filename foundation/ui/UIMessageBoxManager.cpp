// The message-box queue.
#include "foundation/ui/UIMessageBoxManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/ui/RectLayout.h"

// Feeds queued texts one at a time into a pool of reusable boxes. Update counts down and, once the
// pause is over, hands the oldest text to Show, which reuses a hidden box or grows the pool when
// all are busy. Awake fills the pool with five hidden boxes, unless it already holds some.
void UIMessageBoxManager::Awake() {
  if (!uiMessageBoxes.empty()) return;
  for (int i = 0; i < 5; ++i) AddMessageBox("", false);
}

UIMessageBox* UIMessageBoxManager::AddMessageBox(const std::string& info, bool show) {
  auto made = engine::Engine::Get().templates().TryInstantiate(modleName, &transform());
  if (!made.root) {
    engine::Log::Error("message box template " + modleName + " failed: " + made.error);
    return nullptr;
  }
  engine::Transform& box = made.root->transform();
  box.SetLocalPosition({0, 0, 0});
  box.isRect = true;
  engine::SetOffsetMin(box.rect, {0, 0});
  engine::SetOffsetMax(box.rect, {0, 0});
  box.SetLocalScale({1, 1, 1});
  auto* messageBox = ILRBehaviourManager::Instance().AddComponent<UIMessageBox>(made.root);
  messageBox->Init(infoCName);
  if (show)
    messageBox->Show(info);
  else
    made.root->SetActive(false);
  uiMessageBoxes.emplace_back(messageBox);
  return messageBox;
}

void UIMessageBoxManager::Show(const std::string& info) {
  // References to destroyed boxes must go first, because the loop below dereferences each one
  // without a null check.
  std::erase_if(uiMessageBoxes, [](const engine::Ref<UIMessageBox>& box) { return !box; });
  for (auto& ref : uiMessageBoxes)
    if (UIMessageBox* box = ref.Get(); !box->IsInUse()) {
      box->Show(info);
      return;
    }
  AddMessageBox(info, true);
}

void UIMessageBoxManager::Update() {
  nextTime -= engine::GetTime().unscaledDeltaTime;
  // The countdown keeps falling while the queue is empty, so a text arriving after a quiet spell
  // is shown on the next Update.
  if (nextTime < 0 && !infos.empty()) {
    nextTime = MAX_TIME;
    std::string next = std::move(infos.front());
    infos.pop_front();
    Show(next);
  }
}
