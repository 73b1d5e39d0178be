// Tween shortcuts on transforms: moves, scales, rotations, punches and shakes of scene objects. Each
// tween targets its transform (Tweens::Kill(transform) stops them) and dies with its object.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace engine {

class Transform;
class Object;

struct TransformTweens {
  static Tween Move(Transform* t, Vector3 to, float duration);
  static Tween MoveX(Transform* t, float to, float duration);
  static Tween MoveY(Transform* t, float to, float duration);
  static Tween LocalMove(Transform* t, Vector3 to, float duration);
  static Tween LocalMoveX(Transform* t, float to, float duration);
  static Tween LocalMoveY(Transform* t, float to, float duration);
  static Tween Scale(Transform* t, Vector3 to, float duration);
  static Tween Scale(Transform* t, float to, float duration);
  static Tween ScaleX(Transform* t, float to, float duration);
  static Tween ScaleY(Transform* t, float to, float duration);
  // Euler degrees of the world rotation / of the local rotation.
  static Tween Rotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode = RotateMode::Fast);
  static Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
  static Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
  static Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                          bool fadeOut = true);
  static Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                             bool fadeOut = true);
  // Targets the tween at an object and kills it with the object (for tweens made with Tweens::To).
  static Tween& Bind(Tween& tween, const Object* object);
};

}  // namespace engine
