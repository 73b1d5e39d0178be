// A single-line text entry (gift codes, names, the developer panels): a click gives it the keyboard
// focus, typed text is appended (up to a character limit, filtered by the content type), Backspace
// removes the last character, Return ends the edit. Its Text child shows the value, the placeholder
// shows while it is empty.
#pragma once
#include <string>

#include "engine/base/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/Text.h"

namespace engine {

class FieldReader;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(InputField& i, const FieldReader& f);
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

  InputField() = default;
  // A copy keeps the value and settings, not the listeners or the focus.
  InputField(const InputField& o)
      : Selectable(o), text_(o.text_), characterLimit_(o.characterLimit_), contentType_(o.contentType_),
        textComponent_(o.textComponent_), placeholder_(o.placeholder_) {}

  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  // Sets the value (cut to the limit) and tells onValueChanged when it changed.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  // Characters (code points); 0 is no limit.
  int32_t characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int32_t limit);
  ContentType contentType() const { return contentType_; }
  void SetContentType(ContentType type) { contentType_ = type; }
  Text* textComponent() const { return textComponent_.get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.get(); }
  void SetPlaceholder(Graphic* placeholder);
  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Apply(std::string text, bool notify);
  bool Accepts(char32_t c, const std::string& current) const;
  void Show();

  std::string text_;
  int32_t characterLimit_ = 0;
  ContentType contentType_ = ContentType::Standard;
  Ref<Text> textComponent_;
  Ref<Graphic> placeholder_;
  bool focused_ = false;
};

}  // namespace engine
