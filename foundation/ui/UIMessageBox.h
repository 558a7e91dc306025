// One toast of the message queue: a text that plays its clip once and then hides itself, going
// back to the pool.
#pragma once
#include <string>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "foundation/ui/UIExtension.h"

class UIMessageBox : public UIExtension {
 public:
  static constexpr const char* kClip = "ui_message_box";

  // `name` is the child path of the text widget.
  void Init(const std::string& name);
  void Show(const std::string& text);
  bool IsInUse() const { return gameObject()->activeSelf(); }
  void Update() override;

  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Text> info;
};
