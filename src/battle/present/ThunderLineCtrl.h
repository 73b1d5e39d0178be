// The lightning line of a chain strike or a thunder ring: one pooled effect per target, stretched from
// the source body's death-effect anchor to the target's, following both every frame (also while
// paused) until either is gone; then it stays where it was last placed. Its lifetime and return to
// the pool are the template's.
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/world/MeshRenderer.h"
#include "src/battle/entity/EntityBase.h"

class ThunderLineCtrl : public engine::Behaviour {
 public:
  void UpdateEntity(EntityBase* from, EntityBase* to);

  engine::Ref<engine::Transform> child;  // "line"
  std::vector<engine::Ref<engine::BodyRenderer>> meshes;
  engine::Ref<EntityBase> from;
  engine::Ref<EntityBase> to;
  engine::Vector3 frompos;
  engine::Vector3 topos;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Follow();
};
