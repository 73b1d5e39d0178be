// The sliding trap: the start object of every trap run slides between its start and the run's end at
// 3 units a second, turning its blade at each end; it hurts the hero on the ground that it touches.
#pragma once
#include "src/battle/goods/GoodsBase.h"

namespace engine {
class Transform;
}

class Goods2001 : public GoodsBase {
 public:
  Goods2001() : GoodsBase("Goods2001") {}
  // The run's end in the trap's parent space; called once by the room builder.
  void SetEndPosition(const engine::Vector3& end);
  void ChildTriggerEnter(engine::GameObject* other) override;

  engine::Vector3 startpos;
  engine::Vector3 endpos;
  engine::Vector3 dir;
  float dis = 0;
  int32_t state = 0;  // 0 outward, 1 back
  float speed = 3.0f;
  engine::Transform* child = nullptr;

 protected:
  void Init() override;
  void UpdateProcess() override;
};
