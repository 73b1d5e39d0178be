// The chapter picture of the chapter-unlocked window.
#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "src/screens/main/MainUILevelItem.h"

class UnlockStageLevelCtrl : public engine::Behaviour {
 public:
  void Init(int32_t stage) {
    if (stageitem) engine::Object::Destroy(stageitem.get());
    stageitem = MainUILevelItem::CreateStage(stage, stageparent.get(), "UnlockStageLevelCtrl");
  }

  engine::Ref<engine::Transform> stageparent;
  engine::Ref<engine::GameObject> stageitem;
};
