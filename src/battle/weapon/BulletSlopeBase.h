// A bullet that flies straight to a fixed point (BulletManager::CreateSlopeBullet or SetEndPos) and ends
// there; its range never ends it.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class BulletSlopeBase : public BulletBase {
 public:
  engine::Vector3 endpos;
  engine::Vector3 dir;

  virtual void SetEndPos(engine::Vector3 end) { endpos = end; }

 protected:
  void OnInit() override {}
  void OnUpdate() override;
  // One step toward endpos of the frame distance times factor, never past it; true once within 0.1.
  bool StepToEnd(float factor = 1.0f);
};
