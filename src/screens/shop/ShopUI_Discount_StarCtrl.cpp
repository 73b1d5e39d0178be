#include "src/screens/shop/ShopUI_Discount_StarCtrl.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameLogic.h"

using engine::TransformTweens;

void ShopUI_Discount_StarCtrl::Start() {
  transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  if (delaytime_min < 0.0f) delaytime_min = 0.0f;
  if (delaytime_max < delaytime_min) delaytime_max = delaytime_min;
  delaytime = GameLogic::Random(delaytime_min, delaytime_max);
}

void ShopUI_Discount_StarCtrl::Update() {
  if (seq) return;
  delaytime -= engine::Time::deltaTime();
  if (delaytime > 0.0f) return;
  engine::Transform* t = transform();
  seq = engine::Tweens::NewSequence();
  seq.Append(TransformTweens::Scale(t, 1.0f, 1.0f).SetEase(engine::Ease::Linear))
      .Join(TransformTweens::Rotate(t, {0.0f, 0.0f, 180.0f}, 1.0f).SetEase(engine::Ease::Linear))
      .Append(TransformTweens::Scale(t, 0.0f, 1.0f).SetEase(engine::Ease::Linear))
      .Join(TransformTweens::Rotate(t, {0.0f, 0.0f, 360.0f}, 1.0f).SetEase(engine::Ease::Linear))
      .AppendInterval(0.33f)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1);
}

// Nothing sees a star while its view is hidden: its twinkle keeps time without turning it, and it is
// where it would have been when the view shows again.
void ShopUI_Discount_StarCtrl::OnEnable() {
  if (seq) seq.Wake();
}

void ShopUI_Discount_StarCtrl::OnDisable() {
  if (seq) seq.Sleep();
}

void ShopUI_Discount_StarCtrl::OnDestroy() {
  if (seq) seq.Kill();
}
