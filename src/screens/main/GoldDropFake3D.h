// A gold coin that hops on the ground of its local plane (z grows downwards: below 0 in the air) with
// friction and bounces, then flies to a target in world space and hides.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"


#define GoldDropFake3D_FIELDS(F) \
  F(engine::Ref<engine::Transform>, objShadow) \
  F(float, gravity, 1.0f) \
  F(float, friction, 0.3f)

class GoldDropFake3D : public engine::Behaviour {
 public:
  void SpawnGold(engine::Vector3 startPos, engine::Vector3 endPos, float delayCollect, float moveTime);
  // One physics step of the hop (public for the tests).
  void Step();

  PREFAB_FIELDS(GoldDropFake3D, GoldDropFake3D_FIELDS)
  float xspeed = 0.0f;  // units per physics step
  float yspeed = 0.0f;
  float zspeed = 0.0f;
  float z = 0.0f;

 protected:
  void FixedUpdate() override { Step(); }
};
