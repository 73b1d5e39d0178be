// The layer-chest button of the battle page: the stage count of the next chest, a badge with the chests
// ready to open and a chest that bobs, and rotates while one is ready.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/anim/Animation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/RedNodeCtrl.h"


#define MainUIBattleLayerCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Stage) \
  F(engine::Ref<engine::Text>, Text_StageCount) \
  F(engine::Ref<ButtonCtrl>, Button_Layer) \
  F(engine::Ref<RedNodeCtrl>, mRedCtrl) \
  F(engine::Ref<engine::RectTransform>, BoxTran) \
  F(engine::Ref<engine::Animation>, BoxAni)

class MainUIBattleLayerCtrl : public engine::Behaviour {
 public:
  static constexpr int32_t kNoFurtherChest = 1000000;  // a next-chest total from here on means none

  void SetLayer(int32_t current, int32_t max);
  void UpdateStageCount();
  void OnLanguageChange();
  void UpdateNet() {}

  PREFAB_FIELDS(MainUIBattleLayerCtrl, MainUIBattleLayerCtrl_FIELDS)
  std::function<void()> OnLayerClick;
  bool bEnable = false;
  int32_t mMax = 0;

 protected:
  void Awake() override;
};
