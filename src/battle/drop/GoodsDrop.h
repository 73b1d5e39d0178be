// The hop of a pick-up from a dead monster to its landing point: along the ground in a straight line over
// the jump time while the first child's jump animation gives the height, the pick-up's trigger off in
// the air and switched on once it has landed and the pick-up delay has passed. Added once to every
// pooled pick-up; each reuse starts a new jump. EquipDrop is the slower equipment hop.
#pragma once
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "src/core/PauseObject.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

class GoodsDrop : public PauseObject {
 public:
  // Starts a jump from start to end (only x and z are used; the pick-up stays on the ground).
  void DropInitLast(engine::Vector3 start, engine::Vector3 end);
  // Called once, when the jump is near its end (the pick-up's landing reaction).
  void SetDropEnd(std::function<void()> action) { mDropEndAction = std::move(action); }
  // Called at landing.
  void SetCallBack(std::function<void()> function) { callback = std::move(function); }
  bool Flying() const { return Drop_Update; }
  bool Waiting() const { return bDelay; }

  engine::BoxCollider* m_Box = nullptr;
  std::function<void()> callback;
  std::function<void()> mDropEndAction;
  engine::Animator* Drop_ani = nullptr;
  bool Drop_Update = false;
  float Drop_x = 0, Drop_y = 0;  // distance along world x and world z
  float Drop_StartTime = 0;
  float Drop_startx = 0, Drop_starty = 0;
  float Drop_jumpTime = 0;  // seconds
  bool bDelay = false;
  float Delay_Time = 0;
  bool bDropEndAction = false;
  float percent = 0;

 protected:
  virtual const std::string& JumpAnimation() const;
  virtual void OnInit();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateProcess() override;
};

class EquipDrop : public GoodsDrop {
 protected:
  const std::string& JumpAnimation() const override;
  void OnInit() override;
};
