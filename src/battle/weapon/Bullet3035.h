// The beam of the dodge challenge's falling bomb: it reaches from the bomb along its heading to the first
// wall (100 units when none), its fire-line look and its box stretched to that length.
#pragma once
#include "src/battle/weapon/BulletBase.h"

class BulletBombDodge_effect;

class Bullet3035 : public BulletBase {
 public:
  static constexpr float width = 13.0f;  // the beam art's length at scale 1
  static constexpr float kLength = 100.0f;
  engine::Ref<engine::GameObject> effect;
  BulletBombDodge_effect* effectctrl = nullptr;  // on the model, which lives with the bullet
  int32_t layerMask = 0;
  float length = 0.0f;  // of this flight

 protected:
  void OnDeInit() override;
  void OnInit() override;

 private:
  float LengthCheck() const;
};
