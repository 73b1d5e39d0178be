// The hero's fall into the first room at the start of every battle: a short hold high above the room, a
// fall along a curve, the landing effects, then control handed to the player (joystick, running room,
// camera) and the start-of-run set-up (drop limits, a first skill choice, the tower's starting skills).
// Made by the mode driver's last start step; lives until the hand-over.
#pragma once
#include <cstdint>
#include <memory>

class ActionBasic;
class UpdaterRegistration;
namespace engine {
class AnimationCurve;
}

class HeroDropCtrl {
 public:
  HeroDropCtrl();
  ~HeroDropCtrl();

  void Init();
  void StartDrop();
  void StartDrop1();
  void OnUpdate(float delta);
  void DeInit();
  void InitStartGame();
  void CreateSmoke();
  // The fall has been handled and control handed over.
  bool Done() const { return mDone; }

  bool bDropStart = false;
  float mDropStartTime = 0;
  float mDropTime = 0;
  int32_t frameCount = 0;
  float starty = 0;

 private:
  void HeroDroping();
  void Landed();
  float CurveAt(float t) const;

  std::unique_ptr<ActionBasic> action;
  std::unique_ptr<UpdaterRegistration> mUpdate;
  const engine::AnimationCurve* curve = nullptr;
  bool mDone = false;
};
