// The arrow: at a wall or on a body it plays the clip named after its class followed by "_Wall", at the
// end of its range the clip named after its class, and shows its ground mark "dilie"; its "wave" child
// (when the template has one) is on while its colliders are. Several ids share it (their class name
// picks their clips).
#pragma once
#include "engine/math/Quaternion.h"
#include "src/battle/weapon/BulletBase.h"

namespace engine {
class Animation;
}

class Bullet1001 : public BulletBase {
 public:
  engine::Animation* ani = nullptr;
  engine::Ref<engine::Transform> wave;
  engine::Ref<engine::GameObject> dilie;
  engine::Vector3 startPos;
  engine::Quaternion startrota;

 protected:
  void AwakeInit() override;
  void OnInit() override;
  void OnDeInit() override;
  void OnHitWall() override;
  void OnHitHero(EntityBase* entity) override;
  void OnOverDistance() override;
  void BoxEnable(bool enable) override;
  void OnThroughTrailShow(bool) override {}

 private:
  // The children come with the template or with the model the first flight hangs on it.
  void FindParts();
  engine::Ref<engine::GameObject> mPartsModel;  // the model the parts were looked for under
  bool mPartsSearched = false;
  void Play(const std::string& clip);
};

