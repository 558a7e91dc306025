// A text field: UTF-8 text (typed or composed by the backend's input method), a placeholder
// shown while empty, one or many lines, an optional character limit counted in characters.
#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/ui/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public SelectHandler, public TextInputHandler {
 public:
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
  enum class ContentType { Standard, IntegerNumber };

  Ref<Text> textComponent;
  Ref<Graphic> placeholder;
  LineType lineType = LineType::SingleLine;
  ContentType contentType = ContentType::Standard;
  int characterLimit = 0;  // 0: no limit
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  // Cut to the limit and the content type; fires onValueChanged on a change.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  bool isFocused() const { return focused_; }
  bool multiLine() const { return lineType != LineType::SingleLine; }

  void Awake() override;
  void OnDisable() override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(const std::string& typed, const std::vector<std::string>& keys) override;

 private:
  std::string Validated(const std::string& text) const;
  void Apply(const std::string& text, bool notify);
  void EndEdit();
  // Tells the backend to open (or close) its text input and IME for this field.
  void SetFocused(bool focused);

  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
