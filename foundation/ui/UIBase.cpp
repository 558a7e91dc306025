// Panel, view and row bases.
#include "foundation/ui/UIBase.h"

#include "engine/Engine.h"
#include "foundation/ui/UIManager.h"

// Runs the hooks that panels, views and rows fill in, in a fixed order: widgets are bound before
// Events attaches handlers to them, and arguments arrive before Refresh draws them. Closing fires
// closeAction and then leaves the step back to UIManager.
void UIBase::Init() {
  selfType = gameObject()->name();
  AutoGetComponents();
  GetComponents();
  Events();
  OnInit();
}

void UIBase::Open(const UIArgs& obj) {
  Active();
  OnDisplay(obj);
  Refresh();
}

void UIBase::Close() {
  if (closeAction) {
    // Cleared before it runs: the callback may open panels or close this one again.
    auto action = std::move(closeAction);
    closeAction = nullptr;
    action();
  }
  // Takes effect only while this path is on top of the history; a covered panel has just its
  // callback run.
  UIManager::Instance().ShowPreviousUI(path);
}

void UIBase::EndWaits() {
  if (!closeAction) return;
  auto action = std::move(closeAction);
  closeAction = nullptr;
  action();
}

void UIBase::Active() {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void UIBase::Display(const UIArgs& obj) {
  Active();
  OnDisplay(obj);
}

// OnHide runs even if the object was already inactive, so overrides must bear repeated calls.
void UIBase::Hide() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
  OnHide();
}

void UIBase::Release() {
  OnRelease();
  engine::Destroy(gameObject());
}

void UIBase::Back() {
  Active();
  OnBack();
}

void UIViewBase::Close() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void UIViewBase::Display(const UIArgs& obj) {
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  OnDisplay(obj);
}

void UIBaseItem::Init() {
  AutoGetComponents();
  GetComponents();
  Events();
  OnInit();
}
