// The name label of a dropped equipment item on the HP-bar canvas: "{name} x {count}" for a stack, the
// name alone for a piece, in the colour of the item's quality, on a background as wide as the text; it
// follows its item on screen after every frame. The component of the label template "Game/UI/EquipName".
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class FoodEquipBase;

class EquipNameCtrl : public engine::Behaviour {
 public:
  void Init(FoodEquipBase* equip);
  // The label text of the item ("{0} x {1}" for a stack).
  static std::string LabelText(const std::string& name, int32_t count, bool stack);

  engine::Ref<engine::GameObject> child;  // set in the template
  engine::Ref<engine::Image> Image_BG;    // set in the template
  engine::Ref<engine::Text> Text_Name;    // set in the template
  // The item the label follows; none stops it.
  void Follow(FoodEquipBase* item);

  FoodEquipBase* equipitem = nullptr;  // valid while mItemObject lives
  engine::Ref<engine::GameObject> mItemObject;

 protected:
  void LateUpdate() override;

 private:
  // Over its piece, its whole name kept on the screen.
  void Place();
};
