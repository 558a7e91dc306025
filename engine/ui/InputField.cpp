// Input fields.
#include "engine/ui/InputField.h"

#include "engine/Engine.h"
#include "engine/Utf8.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace engine {

// Passes each change of the text through Apply, which filters it, stores it, and updates the shown
// text and the placeholder before any listener runs. Focus follows the selection: being selected
// opens the text input, and losing the selection or pressing Return ends the edit. Typed text and
// keys count only while the field is focused.
void InputField::Awake() {
  Selectable::Awake();
  Apply(text_, false);
}

std::string InputField::Validated(const std::string& text) const {
  std::u32string kept;
  for (char32_t c : DecodeUtf8(text)) {
    if (c == U'\r') continue;
    if (c == U'\n' && !multiLine()) continue;
    // A minus is kept only as the first kept character, so "-1a-2" becomes "-12".
    if (contentType == ContentType::IntegerNumber && !(c >= U'0' && c <= U'9') && !(c == U'-' && kept.empty()))
      continue;
    kept.push_back(c);
  }
  // The limit applies after filtering and counts code points, not bytes, so dropped characters use
  // up none of it.
  if (characterLimit > 0 && kept.size() > static_cast<size_t>(characterLimit))
    kept.resize(static_cast<size_t>(characterLimit));
  return EncodeUtf8(kept);
}

void InputField::Apply(const std::string& text, bool notify) {
  std::string next = Validated(text);
  bool changed = next != text_;
  text_ = std::move(next);
  if (Text* shown = textComponent.Get()) shown->text = text_;
  if (Graphic* hint = placeholder.Get()) hint->SetEnabled(text_.empty());
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(const std::string& text) { Apply(text, true); }
void InputField::SetTextWithoutNotify(const std::string& text) { Apply(text, false); }

void InputField::SetFocused(bool focused) {
  focused_ = focused;
  Engine::Get().input().textInputWanted = focused;
}

void InputField::OnSelect() {
  if (IsInteractable()) SetFocused(true);
}

void InputField::OnDeselect() { EndEdit(); }

// A field that hides lets go of the keyboard quietly: nobody ended the edit.
void InputField::OnDisable() {
  if (focused_) SetFocused(false);
}

void InputField::EndEdit() {
  // Return gets here first directly and then again through OnDeselect once the selection is
  // cleared; this test keeps onEndEdit to one call per edit.
  if (!focused_) return;
  SetFocused(false);
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& typed, const std::vector<std::string>& keys) {
  if (!focused_ || !IsInteractable()) return;
  // Listeners of the value and end-edit events may destroy this field, so the reference is tested
  // before members are used again.
  Ref<InputField> self(this);
  for (const std::string& key : keys) {
    if (key == "Backspace") {
      std::string shorter = text_;
      RemoveLastCodePoint(shorter);
      Apply(shorter, true);
    } else if (key == "Return") {
      if (lineType == LineType::MultiLineNewline) {
        Apply(text_ + "\n", true);
      } else {
        // Enter ends the edit; the field lets go of the selection.
        EndEdit();
        if (self && Engine::Get().events().selected() == gameObject()) Engine::Get().events().SetSelected(nullptr);
        return;
      }
    }
    if (!self) return;
  }
  // Keys are applied before the typed text: Backspace and "x" in one frame turn "ab" into "ax".
  if (!typed.empty()) Apply(text_ + typed, true);
}

}  // namespace engine
