// A floor arrow on a battle map object that points the hero on: it fades out (clip "guidearrow_miss")
// once the hero comes within mindis and shows again ("guidearrow_show") when the hero is more than
// the settings' margin beyond that. Outside a battle (no hero) it keeps its state.
#pragma once
#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#define GuideArrowCtrl_FIELDS(F) \
  F(float, mindis, 5.0f) /* world units */

class GuideArrowCtrl : public engine::Behaviour {
 public:
  // One frame's test against a hero position (what Update does with the running battle's hero).
  void UpdateHero(engine::Vector3 hero);

  engine::Ref<engine::Animation> ani;  // on "arrowparent/arrow"
  engine::Vector3 pos;                 // the arrow's world position, taken at its start
  bool bShow = true;
  PREFAB_FIELDS(GuideArrowCtrl, GuideArrowCtrl_FIELDS)

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
