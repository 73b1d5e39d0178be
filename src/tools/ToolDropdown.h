// A small drop-down choice for the developer tools' panels: a button showing the chosen option's text
// that opens the list of options below it; choosing one closes the list and tells onValueChanged. Its
// children: "Label" (the chosen text), "List" (the open list) holding "Item", the template of an option.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

class ToolDropdown : public engine::Behaviour {
 public:
  // The options; the choice goes back to the first one (0; -1 with no options), without onValueChanged.
  void SetOptions(std::vector<std::string> options);
  const std::vector<std::string>& options() const { return options_; }
  int32_t value() const { return value_; }
  // The chosen option's text, "" with none.
  std::string captionText() const;
  // Chooses an option (ignored outside the list), closes the list, and tells onValueChanged.
  void SetValue(int32_t value);
  void Show(bool open);
  bool isOpen() const;

  std::function<void(int32_t)> onValueChanged;

 protected:
  void Awake() override;

 private:
  void Bind();
  void ShowCaption();

  bool bound_ = false;
  std::vector<std::string> options_;
  int32_t value_ = -1;
  engine::Ref<engine::GameObject> list_;
  engine::Ref<engine::GameObject> item_;
};
