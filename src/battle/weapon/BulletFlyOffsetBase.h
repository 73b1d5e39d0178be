// A bullet that drifts offsetposx units sideways (to the left of its heading when positive, to the right
// when negative) at speed units per second while it flies.
#pragma once
#include "src/battle/weapon/BulletBase.h"

#define BulletFlyOffsetBase_FIELDS(F) F(float, offsetposx, 0.0f) F(float, speed, 0.0f)

class BulletFlyOffsetBase : public BulletBase {
 public:
  PREFAB_FIELDS(BulletFlyOffsetBase, BulletFlyOffsetBase_FIELDS, BulletBase::ReadFields)
  float symbol = 1.0f;
  float offsetcurrent = 0.0f;

  // This flight's drift: offsetposx and speed become their sizes, the side goes to symbol.
  void SetOffset(float x, float speed);

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  // The template's signed values, kept at the first flight: every flight starts from them, not from the
  // sizes the last one left.
  bool mRecorded = false;
  float mTemplateOffset = 0.0f;
  float mTemplateSpeed = 0.0f;
};
