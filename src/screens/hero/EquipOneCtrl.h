// The equipment cell of every equipment list: one bag entry (or a preview entry) drawn as its icon on
// the quality frame, with the slot and class badges, its level or amount, a badge, the "equipped"
// marker and the level-up arrow. It shows the entry as it was at the last Init and owns none of it.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipWearCtrl.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"

#define EquipOneCtrl_FIELDS(F)                                                      \
  /* Set in the template: the first object for a piece, the second for an item. */ \
  F(std::vector<engine::Ref<engine::GameObject>>, typeparent)                       \
  F(engine::Ref<engine::Text>, Text_Count)                                          \
  F(engine::Ref<ButtonCtrl>, mButton)                                               \
  F(engine::Ref<engine::Text>, mButtonText)                                         \
  F(engine::Ref<engine::Image>, Image_BG)                                           \
  F(engine::Ref<engine::Image>, Image_Icon)                                         \
  F(engine::Ref<engine::Image>, Image_Type)                                         \
  F(engine::Ref<engine::Image>, Image_Class)                                        \
  F(engine::Ref<engine::GameObject>, levelparent)                                   \
  F(engine::Ref<engine::Text>, Text_Level)                                          \
  F(engine::Ref<engine::Text>, Text_ID)                                             \
  F(engine::Ref<engine::CanvasGroup>, mCanvasGroup)                                 \
  F(engine::Ref<RedNodeCtrl>, mRedCtrl)                                             \
  F(engine::Ref<engine::GameObject>, child)                                         \
  F(engine::Ref<engine::GameObject>, wearparent)                                    \
  F(engine::Ref<engine::GameObject>, upparent)                                      \
  F(std::vector<engine::Ref<engine::Image>>, mGrays)

class EquipOneCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UIPanel/CharUI/EquipOne";

  void Init(LocalSave::EquipOne* equip);
  // Redraws the entry last given.
  void Init();
  void SetCountShow(bool value);
  void ShowLevel(bool value);
  void SetButtonEnable(bool value);
  void ShowAniEnable(bool) {}
  // The "equipped" marker, shown on a worn entry.
  void UpdateWear();
  // The badge: wear (a free slot that fits), else new, else none; a wear or new badge clears bNew.
  void UpdateRedShow();
  // The level-up arrow on a worn piece that can level up now.
  void UpdateUpShow();
  // The warning badge with value 1 (the fuse screen's mark of a fusible piece).
  void SetRedNodeType(int32_t type);
  engine::CanvasGroup* GetCanvasGroup() const { return mCanvasGroup.get(); }
  LocalSave::EquipOne* equipdata() const { return equipdata_; }

  std::function<void(EquipOneCtrl*)> OnClickEvent;
  int32_t mIndex = 0;  // the owner's own number for this cell
  bool bGray = false;
  // The icon's scale for items (pieces draw at 1).
  engine::Vector3 materialScaleSize{0.8f, 0.8f, 1.0f};

  PREFAB_FIELDS(EquipOneCtrl, EquipOneCtrl_FIELDS)

 protected:
  void Awake() override { WireButton(); }

 private:
  void WireButton();

  LocalSave::EquipOne* equipdata_ = nullptr;  // not owned
  engine::Ref<EquipWearCtrl> mWearCtrl;
  int32_t bgquality = -1;  // the quality and icon last drawn: sprites are set only when they change
  int32_t iconid = -1;
  bool bInit = false;
};
