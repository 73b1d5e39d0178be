// The guide overlay: the whole screen dimmed but for a hole over one control, which it marks with an
// arrow, a ring and an effect, and a copy of the control shown above the dim (for the eye only: the
// copy takes no touches, so a tap in the hole reaches the real control). A step guide or the
// free-chest guide owns one and points it at a control with Init.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/world/ParticleSystem.h"
#include "src/ui/HighLightMask.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace engine {
class Transform;
}  // namespace engine

#define GuideOneCtrl_FIELDS(F) \
  /* Set in the view. */ \
  F(engine::Ref<HighLightMask>, mHighLight) \
  F(engine::Ref<engine::RectTransform>, effect) \
  F(engine::Ref<engine::RectTransform>, container) \
  F(engine::Ref<engine::RectTransform>, arrow) \
  F(engine::Ref<engine::ParticleSystem>, ring) \
  F(engine::Ref<engine::RectTransform>, FakeParent)

class GuideOneCtrl : public engine::Behaviour {
 public:
  // The view "UIPanel/GuideUI/guide" made under the Front3 layer (or parent), placed at 0 with scale 1,
  // pointed at target when one is given; none (reported) without the view.
  static GuideOneCtrl* Create(engine::RectTransform* target, engine::Transform* parent = nullptr);

  // Points the overlay at a control: the hole, the arrow half the larger side above its centre, the
  // container its size, the ring scaled with that side, the effect on it and a fresh copy of it.
  void Init(engine::RectTransform* target);
  static float GetSizeMax(float x, float y) { return x > y ? x : y; }

  PREFAB_FIELDS(GuideOneCtrl, GuideOneCtrl_FIELDS)
  // The control highlighted now.
  engine::Ref<engine::RectTransform> target;
  // The ring's start size multiplier as authored, read when the view is made.
  float ringStartSize = 1.0f;

 protected:
  void Awake() override;
  void Update() override;
};

// The marker of the view "UIPanel/GuideUI/guide_nomask"; nothing in the game makes that view.
class GuideNoMaskCtrl : public engine::Behaviour {};
