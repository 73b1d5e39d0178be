// An empty base of battle-page controllers; nothing derives from it.
#pragma once
#include <functional>

#include "src/ui/MediatorCtrlBase.h"

class MainUIStageCtrlBase : public MediatorCtrlBase {
 public:
  void RegPlayButtonEvent(std::function<void()>) {}
};
