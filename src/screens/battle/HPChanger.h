// The floating number over an entity for every hit, heal, block, miss and change of maximum HP: a pooled
// view ("Game/UI/HPChanger") placed over the entity, driven for a fixed time by the height, scale and
// opacity curves of its hit type, drifted sideways over its first frames, then handed back to the pool.
// Game time drives its life, so numbers stand still while the game is paused.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/EntityBase.h"
#include <array>
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/HitStruct.h"

namespace engine {
class AnimationCurve;
class RectTransform;
}


#define HPChanger_FIELDS(F) \
  F(float, CritFontScale, 1.5f) \
  F(float, HeadShotFontScale, 1.5f)

class HPChanger : public engine::Behaviour {
 public:
  static constexpr int32_t MoveCount = 14;
  // Life time in seconds by hit type, Normal to HPMaxChange.
  static constexpr std::array<float, 8> mTimes = {0.6f, 0.83f, 1.33f, 0.6f, 0.6f, 0.6f, 0.6f, 1.33f};
  static float LifeTime(HitType type);

  void Init(EntityBase* entity, const HitStruct& hit);
  void Despawn();

  engine::Ref<engine::CanvasGroup> mCanvasGroup;
  engine::Ref<engine::Text> text;
  int32_t FontSize = 0;
  PREFAB_FIELDS(HPChanger, HPChanger_FIELDS)
  engine::Ref<EntityBase> m_Entity;
  engine::Vector3 entitypos;
  engine::Vector3 entitybodypos;
  HitType mHitType = HitType::Normal;
  float starttime = 0.0f;
  float percent = 0.0f;
  const engine::AnimationCurve* curve_pos = nullptr;
  const engine::AnimationCurve* curve_scale = nullptr;
  const engine::AnimationCurve* curve_alpha = nullptr;
  float OffsetX = 0.0f;
  float OffsetY = 0.0f;
  engine::Vector3 MovePer;
  engine::Vector3 MoveAll;
  int32_t CurrentMoveCount = 0;
  engine::Vector3 screens;
  // Whether the number is in flight (between Init and its despawn).
  bool Flying() const { return mFlying; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  void Wake();
  // The number's transform (now) as a rectangle, asked again only when it is another transform.
  engine::RectTransform* Rect(engine::Transform* now);
  const engine::Transform* mRectFor = nullptr;
  engine::RectTransform* mRect = nullptr;
  bool mAwake = false;
  bool mFlying = false;
};
