// A message box.
#include "foundation/ui/UIMessageBox.h"

void UIMessageBox::Init(const std::string& name) {
  anim = GetComponent<engine::Animator>();
  info = AcquireComponent<engine::Text>(name);
}

void UIMessageBox::Show(const std::string& text) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  if (engine::Text* label = info.Get()) label->text = text;
  // Play restarts the clip at once, so a reused box is never taken for finished.
  if (engine::Animator* animator = anim.Get()) animator->Play(kClip);
  transform().SetAsLastSibling();
}

void UIMessageBox::Update() {
  engine::Animator* animator = anim.Get();
  if (!animator) return;
  if (animator->normalizedTime() >= 1 && !animator->IsInTransition()) gameObject()->SetActive(false);
}
