// The hit presentation of one entity, a component on its root object: the strength of the white hit
// flash over the time since the hit (a curve squeezed to the flash length) and the squash and jolt the
// body plays on every hit reaction, through two small state-machine animators.
#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"

class EntityBase;

#define HitEdit_FIELDS(F) \
  F(float, HittedWhiteTime, 0.3f) /* seconds */ \
  F(float, HittedWhiteMax, 1.0f) \
  F(EHittedScaleAnimation, HittedScaleAnimation, EHittedScaleAnimation::eNone) \
  F(EHittedPositionAnimation, HittedPositionAnimation, EHittedPositionAnimation::eNone)

class HitEdit : public engine::Behaviour {
 public:
  enum class EHittedScaleAnimation : int32_t {
    eNone = 0,
    jelly_likebat = 1,
    jelly_likeflower = 2,
    jelly_likestone = 3,
    jelly_likeghost = 4,
    jelly_likestonesmall1 = 5,
    jelly_likestonesmall2 = 6
  };
  enum class EHittedPositionAnimation : int32_t { eNone = 0, pos_likestone = 1 };
  static const char* Name(EHittedScaleAnimation a);
  static const char* Name(EHittedPositionAnimation a);

  HitEdit() = default;
  HitEdit(const HitEdit&) = default;
  // A component freed without its teardown (a battle's release) leaves no frame callback behind.
  ~HitEdit() override;

  void Init(EntityBase* entity);
  void DeInit();
  // The machine's hit callback: restarts or plays the squash.
  void HittedAnimationCallBack();
  void HittedPosAni();
  float GetHittedWhiteByTime(float t) const;
  bool IsHittedWhiteEnd(float t) const { return t >= HittedWhiteTime; }
  // The restart sequences, once per scaled frame.
  void OnUpdate(float delta);

  PREFAB_FIELDS(HitEdit, HitEdit_FIELDS, ReadWhiteCurve)
  engine::AnimationCurve HittedWhiteCurve;
  // HittedWhiteCurve from its keys, one text per key.
  static void ReadWhiteCurve(HitEdit& h, const engine::FieldReader& f);

  EntityBase* m_Entity = nullptr;
  engine::Ref<engine::Animator> m_AnimatorJelly;
  engine::Ref<engine::Animator> m_AnimatorPosition;
  const char* mHittedScaleAnimation = "eNone";
  const char* mHittedPositionAnimation = "eNone";
  bool bPlayJelly = false;
  int32_t mPlayJellyFrame = 0;
  bool bPlayPosition = false;
  int32_t mPlayPositionFrame = 0;

  // The curve's keys moved so that the last falls at length (value and tangents kept).
  static engine::AnimationCurve Rescale(const engine::AnimationCurve& curve, float length);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static void Restart(engine::Animator* animator, const char* state, bool& playing, int32_t& frame);
  static void Step(engine::Animator* animator, const char* state, bool& playing, int32_t& frame);
  void Unregister();
  bool registered_ = false;
  std::string registeredName_;
};
