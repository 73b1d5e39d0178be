/*
 * Runs a drop-down from child objects found by name. Bind looks up the list and its template item
 * and hooks the button; SetOptions clones the template once per option, and a click on a clone
 * goes through SetValue, which updates the caption, closes the list and notifies. The list
 * object's active flag is the only record of being open.
 */
#include "src/tools/ToolDropdown.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

void SetLabel(engine::GameObject* at, const std::string& text) {
  // "Label" is preferred and "Text" is the fallback; with neither, or without a Text component,
  // nothing is written.
  engine::Transform* label = at != nullptr ? at->transform()->Find("Label") : nullptr;
  if (label == nullptr) label = at != nullptr ? at->transform()->Find("Text") : nullptr;
  if (auto* t = label != nullptr ? label->gameObject()->GetComponent<engine::Text>() : nullptr) t->SetText(text);
}

}  // namespace

void ToolDropdown::Awake() { Bind(); }

void ToolDropdown::Bind() {
  // Once, at the first of Awake and SetOptions: a panel may fill a drop-down that is not awake yet.
  if (bound_) return;
  // Without this flag a second pass would add another click handler, and one click would open the
  // list and close it again at once.
  bound_ = true;
  if (engine::Transform* list = transform()->Find("List")) {
    list_ = engine::Ref<engine::GameObject>(list->gameObject());
    if (engine::Transform* item = list->Find("Item")) {
      item_ = engine::Ref<engine::GameObject>(item->gameObject());
      // The template stays inactive and is only copied; SetOptions activates each copy itself.
      item->gameObject()->SetActive(false);
    }
    list->gameObject()->SetActive(false);
  }
  const engine::Ref<ToolDropdown> self(this);
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick.Add([self] {
      if (self) self->Show(!self->isOpen());
    });
  }
}

void ToolDropdown::SetOptions(std::vector<std::string> options) {
  Bind();
  options_ = std::move(options);
  value_ = options_.empty() ? -1 : 0;
  if (list_ && item_) {
    engine::Transform* list = list_->transform();
    // Runs backwards because DestroyImmediate takes the child out at once, which would shift the
    // indexes still to be visited. The template is spared, as the new rows are cloned from it.
    for (int32_t i = list->childCount() - 1; i >= 0; --i) {
      engine::GameObject* child = list->GetChild(i)->gameObject();
      if (child != item_.get()) engine::Object::DestroyImmediate(child);
    }
    const engine::Ref<ToolDropdown> self(this);
    for (size_t i = 0; i < options_.size(); ++i) {
      engine::GameObject* row = engine::Object::Instantiate(item_.get(), list);
      row->SetName("Item " + std::to_string(i));
      row->SetActive(true);
      SetLabel(row, options_[i]);
      if (auto* button = row->GetComponent<engine::Button>()) {
        // The index is captured by value, so each row keeps its own number after the loop has
        // moved on.
        button->onClick.Add([self, i] {
          if (self) self->SetValue(static_cast<int32_t>(i));
        });
      }
    }
  }
  ShowCaption();
}

std::string ToolDropdown::captionText() const {
  return value_ >= 0 && value_ < static_cast<int32_t>(options_.size()) ? options_[static_cast<size_t>(value_)] : "";
}

void ToolDropdown::SetValue(int32_t value) {
  if (value < 0 || value >= static_cast<int32_t>(options_.size())) return;
  value_ = value;
  ShowCaption();
  Show(false);
  // Told last, so the handler already sees the new value, the new caption and a closed list.
  // Choosing the current option again notifies as well.
  if (onValueChanged) onValueChanged(value_);
}

void ToolDropdown::Show(bool open) {
  if (list_) list_->SetActive(open);
}

bool ToolDropdown::isOpen() const { return list_ && list_->activeSelf(); }

void ToolDropdown::ShowCaption() { SetLabel(gameObject(), captionText()); }
