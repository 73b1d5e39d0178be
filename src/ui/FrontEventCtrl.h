// The animated frame around a pop-up window's view: plays "FrontEvent_Show" or "FrontEvent_Hide" on its
// animator (unscaled time) and holds the frame's canvas group, which takes no taps while the frame hides.
// Lives on the frame object.
#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class FrontEventCtrl : public engine::Behaviour {
 public:
  void Init();
  void Play(bool show);
  // The state last asked for ("" before any).
  const std::string& LastState() const { return mLastState; }

  bool bInit = false;
  engine::CanvasGroup* mCanvasGroup = nullptr;
  engine::Animator* ani = nullptr;

 private:
  std::string mLastState;
};
