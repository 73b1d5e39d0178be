// One drawn segment of a warning line ("Game/Bullet/Bullet1007_RedLine", "Game/Bullet/Bullet1066_RedLine"):
// two stretchable sprites, the end piece (line1) shown when the segment is the last of its line, else the
// middle piece (line2). A segment reaches from its object along its heading. BulletRedLineCtrls shows a
// fixed fan of such lines around an entity, growing to the walls in 0.5 s.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/world/SpriteRenderer.h"

namespace engine {
class GameObject;
}  // namespace engine
class EntityBase;
class UpdaterRegistration;

#define BulletRedLineCtrl_FIELDS(F) \
  F(engine::Ref<engine::SpriteRenderer>, line1) /* set in the template */ \
  F(engine::Ref<engine::SpriteRenderer>, line2) /* set in the template */

class BulletRedLineCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(BulletRedLineCtrl, BulletRedLineCtrl_FIELDS)
  float line1height = 0.0f;  // the sprites' own widths across the line, read when the object is made
  float line2height = 0.0f;

  void SetLine(bool islast, float length);
  // Measures the free length ahead (two side rays width apart; outer walls only when throughinsidewall)
  // and shows it as a last segment.
  void UpdateLine(bool throughinsidewall, float width);
  // The free length ahead, as UpdateLine measures it.
  float FreeLength(bool throughinsidewall, float width) const;
  void PlayLineWidth(float start, float end, float time);
  void PlayLineWidth() { PlayLineWidth(0.0f, 1.0f, 0.3f); }

 protected:
  void Awake() override;
};

class BulletRedLineCtrls {
 public:
  BulletRedLineCtrls();
  ~BulletRedLineCtrls();
  BulletRedLineCtrls(const BulletRedLineCtrls&) = delete;
  BulletRedLineCtrls& operator=(const BulletRedLineCtrls&) = delete;

  void Init(EntityBase* entity, int32_t count, const std::vector<float>& angles);
  void Deinit();
  void OnUpdate(float delta);

  float time = 0.0f;
  float alltime = 0.5f;  // seconds for the lines to grow
  std::vector<engine::Ref<BulletRedLineCtrl>> list;
  std::vector<float> mindiss;

 private:
  std::unique_ptr<UpdaterRegistration> mUpdate;
};
