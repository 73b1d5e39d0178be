/*
 * Builds tweens that read and write a transform through a getter and a setter holding a Ref. Each
 * shortcut gives Bound a lambda that makes the tween, and Bound then sets its target and links it
 * to the transform. Shortcuts that replace a whole value also record which one, so that a sequence
 * can leave out a write which a later child replaces. Single-axis tweens, punches and shakes
 * record nothing.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

// Which value of its transform a shortcut's setter sets wholly (its x, y and z at once).
enum Writes : int {
  // Shares the core's "unknown" value, with which SequenceCore::Overwritten never finds a match.
  // The entries after it count up from there, so none of them equals it. World and local values
  // are separate entries, so a Move never counts as replacing a LocalMove.
  kSomePart = detail::TweenCore::kWritesUnknown,
  kPosition,
  kLocalPosition,
  kLocalScale,
  kRotation,
  kLocalRotation,
};

// A tween that reads and writes through a transform that may be destroyed: the Ref check kills the
// tween before it would touch a dead object, and a null transform makes an empty tween.
template <typename Make>
Tween Bound(Transform* t, Make make, Writes writes = kSomePart) {
  // A Tween without a core accepts every setter and does nothing, so callers can chain on the
  // result without a check.
  if (t == nullptr) return Tween();
  Ref<Transform> ref(t);
  // make runs at once, so the shortcuts may capture their arguments by reference. The getter and
  // setter live on inside the tween and must capture the Ref by value.
  Tween tween = make(ref);
  // The target is only a stored address to find the tween by; LinkTo is what ties its life to the
  // object.
  tween.SetTarget(t);
  if (tween.core()) tween.core()->LinkTo(t);
  // The object and the kind of value belong together: Overwritten compares both, and a kind
  // without its object would match nothing useful.
  if (writes != kSomePart && tween.core()) {
    tween.core()->writes = t;
    tween.core()->writesWhat = writes;
    tween.core()->Changed();
  }
  return tween;
}

}  // namespace

// Records no written value, because what the tween's own setter touches is not known here; a
// sequence therefore keeps all its writes. A null object leaves the tween as it was.
Tween& TransformTweens::Bind(Tween& tween, const Object* object) {
  if (object == nullptr) return tween;
  tween.SetTarget(object);
  if (tween.core()) tween.core()->LinkTo(const_cast<Object*>(object));
  return tween;
}

// Writes all three axes at each step, so whatever else moves the object meanwhile is overridden.
// Use MoveX or MoveY to leave the other axes free.
Tween TransformTweens::Move(Transform* t, Vector3 to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->position(); }, [r](Vector3 v) { r->SetPosition(v); }, to, duration);
  }, kPosition);
}
// The setter reads the current position and replaces x alone, so a MoveY can run on the same
// object at the same time. It must stay kSomePart: it carries over the y and z that an earlier
// child wrote, so that child's write is still needed.
Tween TransformTweens::MoveX(Transform* t, float to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->position().x; },
                      [r](float v) { Vector3 p = r->position(); p.x = v; r->SetPosition(p); }, to, duration);
  });
}
Tween TransformTweens::MoveY(Transform* t, float to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->position().y; },
                      [r](float v) { Vector3 p = r->position(); p.y = v; r->SetPosition(p); }, to, duration);
  });
}
Tween TransformTweens::LocalMove(Transform* t, Vector3 to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->localPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); }, to, duration);
  }, kLocalPosition);
}
// As MoveX, but relative to the parent, so a moving parent carries the object along.
Tween TransformTweens::LocalMoveX(Transform* t, float to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->localPosition().x; },
                      [r](float v) { Vector3 p = r->localPosition(); p.x = v; r->SetLocalPosition(p); }, to, duration);
  });
}
Tween TransformTweens::LocalMoveY(Transform* t, float to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->localPosition().y; },
                      [r](float v) { Vector3 p = r->localPosition(); p.y = v; r->SetLocalPosition(p); }, to, duration);
  });
}
Tween TransformTweens::Scale(Transform* t, Vector3 to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->localScale(); }, [r](Vector3 v) { r->SetLocalScale(v); }, to, duration);
  }, kLocalScale);
}
// Goes through the vector version, so it is also recorded as a whole local scale.
Tween TransformTweens::Scale(Transform* t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }
// Keeps the current y and z at each step, so it can run beside a ScaleY; the two together are
// still not recorded as a whole scale.
Tween TransformTweens::ScaleX(Transform* t, float to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->localScale().x; },
                      [r](float v) { Vector3 s = r->localScale(); s.x = v; r->SetLocalScale(s); }, to, duration);
  });
}
Tween TransformTweens::ScaleY(Transform* t, float to, float duration) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::To([r] { return r->localScale().y; },
                      [r](float v) { Vector3 s = r->localScale(); s.y = v; r->SetLocalScale(s); }, to, duration);
  });
}
// The three angles are set as one value, hence kRotation. A LocalRotate later in the same sequence
// has another kind and does not replace this write.
Tween TransformTweens::Rotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::ToAngles([r] { return r->eulerAngles(); }, [r](Vector3 v) { r->SetEulerAngles(v); }, to, duration,
                            mode);
  }, kRotation);
}
Tween TransformTweens::LocalRotate(Transform* t, Vector3 to, float duration, RotateMode mode) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::ToAngles([r] { return r->localEulerAngles(); }, [r](Vector3 v) { r->SetLocalEulerAngles(v); }, to,
                            duration, mode);
  }, kLocalRotation);
}
// Works on the local position, so the punch travels with a moving parent. No Writes value is
// passed, so a sequence neither drops its writes nor takes them as replacing an earlier child's.
Tween TransformTweens::PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::Punch([r] { return r->localPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); }, punch,
                         duration, vibrato, elasticity);
  });
}
Tween TransformTweens::PunchScale(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::Punch([r] { return r->localScale(); }, [r](Vector3 v) { r->SetLocalScale(v); }, punch, duration,
                         vibrato, elasticity);
  });
}
// Uses the plain vector punch on the local Euler angles, so unlike LocalRotate it takes no
// RotateMode.
Tween TransformTweens::PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato, float elasticity) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::Punch([r] { return r->localEulerAngles(); }, [r](Vector3 v) { r->SetLocalEulerAngles(v); }, punch,
                         duration, vibrato, elasticity);
  });
}
// The duration comes before the strength here, while the punches take their vector first.
Tween TransformTweens::ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::Shake([r] { return r->localPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); }, duration,
                         strength, vibrato, randomness, fadeOut);
  });
}
Tween TransformTweens::ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::Shake([r] { return r->localScale(); }, [r](Vector3 v) { r->SetLocalScale(v); }, duration, strength,
                         vibrato, randomness, fadeOut);
  });
}
// Shakes the local Euler angles, so strength is in degrees for each axis.
Tween TransformTweens::ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato, float randomness,
                                     bool fadeOut) {
  return Bound(t, [&](Ref<Transform> r) {
    return Tweens::Shake([r] { return r->localEulerAngles(); }, [r](Vector3 v) { r->SetLocalEulerAngles(v); },
                         duration, strength, vibrato, randomness, fadeOut);
  });
}

}  // namespace engine
