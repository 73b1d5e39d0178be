// A dark layer over its whole rectangle with a rectangular hole over a target (the control the tutorial
// wants pressed): touches inside the target's rectangle pass through, every other touch is caught.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class RectTransform;
}  // namespace engine

class HighLightMask : public engine::Graphic, public engine::RaycastFilter {
 public:
  void SetTarget(engine::RectTransform* target);
  bool IsRaycastLocationValid(engine::Vector2 worldPoint) const override;
  void Draw(engine::UIDrawContext& context) override;
  // Whether the last SetTarget changed the hole (the mask redraws).
  bool dirty() const { return _dirty; }

  engine::Ref<engine::RectTransform> _target;
  engine::Vector3 _targetMin;
  engine::Vector3 _targetMax;
  bool _canRefresh = false;
  engine::RectTransform* _cacheTrans = nullptr;

 protected:
  void Awake() override;

 private:
  void Refresh();
  bool _dirty = false;
};
