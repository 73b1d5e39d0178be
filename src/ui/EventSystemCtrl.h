// The drag threshold of the input event system, scaled to the screen at start; the tutorial turns
// dragging off (no drag can start) while a guide step shows. The last started instance is Instance.
#pragma once
#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace engine {
class EventSystem;
}

class EventSystemCtrl : public engine::Behaviour {
 public:
  static inline EventSystemCtrl* Instance = nullptr;
  void Start() override;
  void OnDestroy() override;
  void SetDragEnable(bool value);

  engine::EventSystem* mEventSystem = nullptr;
  int32_t defaultDragThreshold = 0;  // pixels
  bool bEnable = true;
};
