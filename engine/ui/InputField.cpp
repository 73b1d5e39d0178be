/*
 * Keeps one line of text that the user types or code sets, filtered code point by code point
 * before it is stored. Typing, Backspace, SetText and a new limit all meet in Apply, which
 * filters, stores, refreshes the two visuals and then notifies. Focus goes along with the event
 * system's selection: a click selects the object, and losing the selection ends the edit with
 * onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/FieldEnums.h"

#include <cctype>
#include <vector>

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"

namespace engine {
// current is the text accepted so far, not the whole input, which is what makes the position rules
// work: '-' passes only as the first character and '.' only once.
bool InputField::Accepts(char32_t c, const std::string& current) const {
  if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a single line
  switch (contentType_) {
    case ContentType::Standard: return true;
    case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
      return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
             (c == '.' && current.find('.') == std::string::npos);
    // The range test comes first because std::isalnum is undefined for values beyond unsigned
    // char.
    case ContentType::Alphanumeric: return c < 0x80 && std::isalnum(static_cast<int>(c));
  }
  return true;
}

// Filters the whole text again, not just what was added. Refused characters use up no room: with
// IntegerNumber and a limit of 3, "1a-234" becomes "123".
void InputField::Apply(std::string text, bool notify) {
  std::vector<char32_t> in = Utf8ToCodepoints(text);
  std::vector<char32_t> kept;
  std::string soFar;
  for (char32_t c : in) {
    if (characterLimit_ > 0 && static_cast<int32_t>(kept.size()) >= characterLimit_) break;
    if (!Accepts(c, soFar)) continue;
    kept.push_back(c);
    soFar = CodepointsToUtf8(kept);
  }
  std::string result = CodepointsToUtf8(kept);
  bool changed = result != text_;
  text_ = std::move(result);
  Show();
  if (changed && notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }
void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCharacterLimit(int32_t limit) {
  characterLimit_ = limit < 0 ? 0 : limit;
  Apply(text_, true);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

void InputField::Show() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
  focused_ = true;
}

// The guard gives one onEndEdit per edit: on Return, clearing the selection may already have ended
// it through OnDeselect, and the direct call in Update then does nothing.
void InputField::DeactivateInputField() {
  if (!focused_) return;
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }
void InputField::OnSelect() { focused_ = IsInteractable(); }
void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  focused_ = false;
}

void InputField::Update() {
  if (!focused_) return;
  std::string typed = Input::inputString();
  if (!typed.empty()) Apply(text_ + typed, true);
  if (Input::GetKeyDown(KeyCode::Backspace) && !text_.empty()) {
    // Works on code points, so a character of several UTF-8 bytes goes as a whole.
    std::vector<char32_t> cps = Utf8ToCodepoints(text_);
    cps.pop_back();
    Apply(CodepointsToUtf8(cps), true);
  }
  if (Input::GetKeyDown(KeyCode::Return)) {
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject()) {
      es->SetSelectedGameObject(nullptr);  // ends the edit through OnDeselect
    }
    DeactivateInputField();
  }
}

void InputField::ReadFields(InputField& i, const FieldReader& f) {
  Selectable::ReadFields(i, f);
  // Stored as read, without Apply: no filter, no limit and no event until the text is next
  // applied.
  i.text_ = f.String("text", i.text_);
  i.characterLimit_ = f.Int("characterLimit", i.characterLimit_);
  static const std::pair<std::string_view, InputField::ContentType> kTypes[] = {
      {"Standard", InputField::ContentType::Standard},
      {"IntegerNumber", InputField::ContentType::IntegerNumber},
      {"DecimalNumber", InputField::ContentType::DecimalNumber},
      {"Alphanumeric", InputField::ContentType::Alphanumeric}};
  i.contentType_ = EnumField(f, "contentType", kTypes, i.contentType_);
  f.Ref("textComponent", i.textComponent_);
  f.Ref("placeholder", i.placeholder_);
}

}  // namespace engine
