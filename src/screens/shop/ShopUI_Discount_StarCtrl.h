// A twinkling star on shop views: after a random wait it grows while turning half round, shrinks while
// turning the other half, rests a third of a second and starts again, for as long as it lives.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#define ShopUI_Discount_StarCtrl_FIELDS(F) \
  F(float, delaytime_min, 0.0f) \
  F(float, delaytime_max, 0.0f)

class ShopUI_Discount_StarCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(ShopUI_Discount_StarCtrl, ShopUI_Discount_StarCtrl_FIELDS)
  float delaytime = 0.0f;  // seconds still to wait before the first twinkle
  engine::Sequence seq;

 protected:
  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};
