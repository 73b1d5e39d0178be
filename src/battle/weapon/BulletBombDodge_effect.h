// The fire-line look of the dodge bomb's beams: SetScale stretches its particle emission with the beam's
// length (bursts of effect01, rates of effect02 and effect04) and sorts its renderers by depth.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
class WorldRenderer;
}  // namespace engine

class BulletBombDodge_effect : public engine::Behaviour {
 public:
  // The particle systems of the children "effect01" to "effect04", found when the object is made.
  engine::ParticleSystem* effect01 = nullptr;
  engine::ParticleSystem* effect02 = nullptr;
  engine::ParticleSystem* effect03 = nullptr;
  engine::ParticleSystem* effect04 = nullptr;
  std::vector<engine::WorldRenderer*> renderers;
  std::vector<int16_t> counts01;
  float curve02_init = 0.0f, curve02 = 0.0f;
  float curve04_init = 0.0f, curve04 = 0.0f;

  void SetScale(float value);

 protected:
  void Awake() override;
};
