// The turning bullet: it turns toward its end point by a step one degree larger each frame, within a
// turn budget of 60 degrees more than its start offset, and stops turning once it meets that heading.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class Bullet3006 : public BulletBase {
 public:
  float perangle = -1.0f;
  float currentrotateangle = 0.0f;
  float maxangle = 0.0f;
  engine::Vector3 endpos;

  void SetEndPos(engine::Vector3 position, float offsetangle);

 protected:
  void OnInit() override;
  void OnUpdate() override;
};
