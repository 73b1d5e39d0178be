// The link line between two consecutive bullets of one owner (the effect "Effect/Attributes/BulletLine"):
// while both fly, a scrolling line runs from the newer bullet to the previous one, with a particle end at
// each. It ends, and goes back to the effect pool, the frame after either bullet ends. It runs on the
// engine frame, not paused with the game; its texture stands still while the time scale is 0.
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/battle/weapon/BulletBase.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine

class BulletLineCtrl : public engine::Behaviour {
 public:
  static constexpr float textureLengthScale = 3.0f;  // units of line per texture repeat
  static constexpr float textureScrollSpeed = 8.0f;  // texture offset per second
  static constexpr float kMaxDistance = 1000.0f;

  void Init(BulletBase* bullet, BulletBase* lastbullet);
  // Ends the line once: raises mOverDistanceEvent and gives the effect back.
  void Cache();
  bool IsOverDistance() const { return bOverDistance; }
  void ParticleClear();

  engine::Ref<engine::GameObject> mBulletLineStart;
  engine::LineRenderer* mBulletLining = nullptr;  // found again on every copy at its creation
  engine::Ref<engine::GameObject> mBulletLineEnd;
  std::vector<engine::ParticleSystem*> mStartP, mEndP;
  engine::Ref<BulletBase> mBullet, mLastBullet;
  bool bStart = false;
  bool bOverDistance = false;
  std::function<void()> mOverDistanceEvent;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool CheckOverDistance();
};
