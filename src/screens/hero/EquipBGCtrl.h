// One of the six wear slots of the character screen: the slot's empty picture, the cell of the worn
// piece, the marker inviting a tap to wear, and the take-off flight. The slot number is the last digit
// of its object's name. It never changes the save: the screen wears and takes off in the bag.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/ButtonCtrl.h"

class EquipBGCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UIPanel/CharUI/EquipBG";
  // The empty slot's picture in the character-screen atlas; "" for a number outside 0 to 5.
  static std::string SlotPicture(int32_t slot);

  void Init(LocalSave::EquipOne* equip);
  // The wear marker: "tap to change" over a filled slot, "tap to wear" over an empty one.
  void ShowAdd(bool value);
  void DoWear();
  void WearOver() {}
  void MissAdd() { ShowAdd(false); }
  // Flies the worn piece's cell to the world position over 0.3 s, fading after 0.1 s; then runs onFinish
  // with the entry it showed and becomes empty. Nothing on an empty slot.
  void Unwear(float x, float y, float z, std::function<void(LocalSave::EquipOne*)> onFinish);
  bool GetIsWear() const { return equipdata_ != nullptr; }
  void SetButtonEnable(bool value);
  void UpdateButtonEnable() { SetButtonEnable(GetIsWear()); }
  void SetEquipData(LocalSave::EquipOne* equip) {
    equipdata_ = equip;
    UpdateButtonEnable();
  }
  void SetClick(std::function<void(int32_t)> click) { mClick = std::move(click); }
  void UpdateBGShow() {}
  void StopRotate() {}

  LocalSave::EquipOne* equipdata() const { return equipdata_; }
  int32_t index() const { return index_; }
  EquipOneCtrl* ctrl() const { return ctrl_.get(); }
  bool AddShown() const { return addparent && addparent->activeSelf(); }

 protected:
  void Awake() override;

 private:
  void SetUp();

  LocalSave::EquipOne* equipdata_ = nullptr;  // not owned
  int32_t index_ = -1;
  engine::Ref<engine::GameObject> addparent;
  engine::Ref<engine::Animation> addani;
  engine::Ref<engine::Text> Text_Add;
  engine::Ref<engine::Image> Image_BG;
  engine::Ref<engine::GameObject> equipparent;
  engine::Ref<EquipOneCtrl> ctrl_;
  engine::Ref<engine::GameObject> buttonObj;
  engine::Ref<ButtonCtrl> button;
  engine::Ref<engine::Text> buttonText;
  std::function<void(int32_t)> mClick;
  bool bInit = false;
};
