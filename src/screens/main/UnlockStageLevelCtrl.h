// The chapter picture of the chapter-unlocked window.
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "src/screens/main/MainUILevelItem.h"

#define UnlockStageLevelCtrl_FIELDS(F) \
  F(engine::Ref<engine::Transform>, stageparent)

class UnlockStageLevelCtrl : public engine::Behaviour {
 public:
  // Can be called again for another chapter: the former picture is destroyed before stageitem is
  // overwritten, since losing the reference first would leave the old picture showing under
  // stageparent.
  void Init(int32_t stage) {
    if (stageitem) engine::Object::Destroy(stageitem.get());
    stageitem = MainUILevelItem::CreateStage(stage, stageparent.get(), "UnlockStageLevelCtrl");
  }

  PREFAB_FIELDS(UnlockStageLevelCtrl, UnlockStageLevelCtrl_FIELDS)
  engine::Ref<engine::GameObject> stageitem;
};
