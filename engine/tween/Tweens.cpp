#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Random.h"
#include "engine/math/Mathf.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {

struct Manager {
  std::vector<std::shared_ptr<detail::TweenCore>> tweens;
};

Manager& TheManager() {
  static Manager manager;
  return manager;
}

template <typename T>
Tween MakeValue(Tweens::Getter<T> getter, Tweens::Setter<T> setter, T endValue, float duration,
                typename detail::ValueTweenCore<T>::Mix mix) {
  auto core = std::make_shared<detail::ValueTweenCore<T>>(std::move(getter), std::move(setter), endValue, mix);
  core->duration = std::max(0.0f, duration);
  Tweens::Register(core);
  return Tween(core);
}

// Offsets of a punch or shake at the ends of its swings; the last is always zero (back on start).
struct Swings {
  Vector3 start;
  std::vector<Vector3> keys;
  Vector3 At(float progress) const {
    if (keys.empty()) return start;
    float s = progress * static_cast<float>(keys.size());
    int k = std::min(static_cast<int>(s), static_cast<int>(keys.size()) - 1);
    float frac = std::min(1.0f, s - static_cast<float>(k));
    Vector3 from = k == 0 ? Vector3::zero() : keys[k - 1];
    if (progress >= 1.0f) return start + keys.back();
    return start + Vector3::LerpUnclamped(from, keys[k], frac);
  }
};

int SwingCount(int vibrato, float duration) { return std::max(2, static_cast<int>(vibrato * duration)); }

// A linear tween through the swings (built at start by makeKeys) ending back on the start value.
Tween SwingTween(std::shared_ptr<Swings> swings, std::function<void()> makeKeys, Tweens::Setter<Vector3> setter,
                 float duration) {
  auto core = std::make_shared<detail::FunctionTweenCore>(
      std::move(makeKeys), [swings, setter](float p) { if (setter) setter(swings->At(p)); });
  core->duration = std::max(0.0f, duration);
  core->ease = Ease::Linear;
  Tweens::Register(core);
  return Tween(core);
}

// One frame of a top-level tween. Here beside the manager's walk, its only caller, so that it is
// taken into the walk rather than called for every running tween every frame.
void Advance(detail::TweenCore& c, float deltaTime, float unscaledDeltaTime) {
  using detail::TweenCore;
  if (c.killed || !c.playing || c.complete) return;
  if (!c.LinkAlive()) {
    c.Kill(false);
    return;
  }
  double d = static_cast<double>(c.unscaled ? unscaledDeltaTime : deltaTime) * c.timeScale;
  // A frame without time (game paused) starts nothing: a sequence on scaled time stands still.
  if (d <= 0.0 && (!c.started || !c.delayDone)) return;
  if (!c.delayDone) {
    c.delayElapsed += d;
    if (c.delayElapsed + TweenCore::kEpsilon < c.delay) return;
    d = std::max(0.0, c.delayElapsed - c.delay);
    c.delayDone = true;
  }
  const double seconds = c.FullPosition() + d;
  if (c.sleepy && c.CanSleep()) {
    // GotoFull's clock for an endless tween, without the applying.
    const double at = std::max(0.0, seconds);
    const int loop = TweenCore::LoopAt(at, c.duration);
    c.completedLoops = loop;
    c.position = std::max(0.0, at - static_cast<double>(loop) * c.duration);
    c.complete = false;
    c.stale = true;
    return;
  }
  if (c.movesClockOnly && c.MoveClockOnly(seconds)) return;
  c.GotoFull(seconds);
}

}  // namespace

void Tweens::Register(const std::shared_ptr<detail::TweenCore>& core) {
  // The frame loop advances tweens after Update and the routines, before LateUpdate.
  static const int hook = FrameLoop::AddHook(FramePhase::PostUpdate,
                                             [] { Tweens::Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
  (void)hook;
  if (!core || core->registered) return;
  core->registered = true;
  TheManager().tweens.push_back(core);
}

Tween Tweens::To(Getter<float> getter, Setter<float> setter, float endValue, float duration) {
  return MakeValue<float>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}

Tween Tweens::To(Getter<int> getter, Setter<int> setter, int endValue, float duration) {
  // Interpolated as a float; the setter gets the value rounded half to even.
  auto state = std::make_shared<float>(0.0f);
  Getter<float> g = [getter, state] {
    *state = static_cast<float>(getter ? getter() : 0);
    return *state;
  };
  Setter<float> s = [setter](float v) {
    if (setter) setter(static_cast<int>(std::nearbyint(v)));
  };
  return MakeValue<float>(std::move(g), std::move(s), static_cast<float>(endValue), duration, nullptr);
}

Tween Tweens::To(Getter<Vector2> getter, Setter<Vector2> setter, Vector2 endValue, float duration) {
  return MakeValue<Vector2>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}

Tween Tweens::To(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endValue, float duration) {
  return MakeValue<Vector3>(std::move(getter), std::move(setter), endValue, duration, nullptr);
}

Tween Tweens::To(Getter<Color> getter, Setter<Color> setter, Color endValue, float duration) {
  return MakeValue<Color>(std::move(getter), std::move(setter), endValue, duration,
                          [](const Color& a, const Color& b, float t) { return Color::LerpUnclamped(a, b, t); });
}

Tween Tweens::ToAngles(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 endDegrees, float duration,
                       RotateMode mode) {
  if (mode == RotateMode::FastBeyond360) return To(std::move(getter), std::move(setter), endDegrees, duration);
  // Shortest way: the end is moved to within 180 degrees of the start on each axis.
  return MakeValue<Vector3>(std::move(getter), std::move(setter), endDegrees, duration,
                            [](const Vector3& a, const Vector3& b, float t) {
                              Vector3 d(Mathf::DeltaAngle(a.x, b.x), Mathf::DeltaAngle(a.y, b.y),
                                        Mathf::DeltaAngle(a.z, b.z));
                              return a + d * t;
                            });
}

Tween Tweens::Float(float from, float to, float duration, Setter<float> onValue) {
  auto value = std::make_shared<float>(from);
  return MakeValue<float>([value] { return *value; },
                          [value, onValue](float v) {
                            *value = v;
                            if (onValue) onValue(v);
                          },
                          to, duration, nullptr);
}

Tween Tweens::Punch(Getter<Vector3> getter, Setter<Vector3> setter, Vector3 punch, float duration, int vibrato,
                    float elasticity) {
  auto swings = std::make_shared<Swings>();
  elasticity = Mathf::Clamp01(elasticity);
  int count = SwingCount(vibrato, duration);
  auto start = [swings, getter, punch, elasticity, count] {
    swings->start = getter ? getter() : Vector3::zero();
    swings->keys.clear();
    for (int i = 0; i < count; ++i) {
      float strength = 1.0f - static_cast<float>(i) / static_cast<float>(count);
      if (i == count - 1) swings->keys.push_back(Vector3::zero());
      else if (i % 2 == 0) swings->keys.push_back(punch * strength);
      else swings->keys.push_back(punch * (-strength * elasticity));
    }
  };
  return SwingTween(swings, start, setter, duration);
}

Tween Tweens::Shake(Getter<Vector3> getter, Setter<Vector3> setter, float duration, Vector3 strength, int vibrato,
                    float randomness, bool fadeOut) {
  auto swings = std::make_shared<Swings>();
  int count = SwingCount(vibrato, duration);
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  auto start = [swings, getter, strength, count, randomness, fadeOut] {
    swings->start = getter ? getter() : Vector3::zero();
    swings->keys.clear();
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
      if (i == count - 1) {
        swings->keys.push_back(Vector3::zero());
        break;
      }
      float amount = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
      // Each jump heads roughly back across the start, turned by up to `randomness` degrees.
      angle = angle + 180.0f + Random::Range(-randomness, randomness);
      float r = angle * Mathf::Deg2Rad;
      Vector3 key(std::cos(r) * strength.x * amount, std::sin(r) * strength.y * amount,
                  strength.z != 0.0f ? std::sin(r * 0.5f) * strength.z * amount : 0.0f);
      swings->keys.push_back(key);
    }
  };
  return SwingTween(swings, start, setter, duration);
}

Tween Tweens::DelayedCall(float delay, Tween::Callback callback, bool unscaledTime) {
  auto core = std::make_shared<detail::FunctionTweenCore>(nullptr, nullptr);
  core->duration = std::max(0.0f, delay);
  core->ease = Ease::Linear;
  core->unscaled = unscaledTime;
  core->onComplete = std::move(callback);
  core->Changed();
  Register(core);
  return Tween(core);
}

Sequence Tweens::NewSequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  Register(core);
  return Sequence(core);
}

void Tweens::Update(float deltaTime, float unscaledDeltaTime) {
  auto& list = TheManager().tweens;
  // Nothing leaves the list but here, after the walk, and only in the outermost call (a callback that
  // updates the tweens itself leaves the sweep to the walk it runs inside): an entry read stays alive
  // through its own update without holding a count of its own.
  static int depth = 0;
  ++depth;
  const size_t count = list.size();
  bool drop = false;
  for (size_t i = 0; i < count && i < list.size(); ++i) {
    detail::TweenCore* core = list[i].get();  // a callback may kill or add tweens
    if (!core->killed && !core->nested) Advance(*core, deltaTime, unscaledDeltaTime);
    drop = drop || core->killed || core->nested;
  }
  --depth;
  if (depth > 0) return;
  for (size_t i = count; i < list.size() && !drop; ++i) drop = list[i]->killed || list[i]->nested;
  if (!drop) return;  // most frames end no tween: the list is not swept
  list.erase(std::remove_if(list.begin(), list.end(),
                            [](const std::shared_ptr<detail::TweenCore>& c) {
                              bool gone = c->killed || c->nested;
                              if (gone && !c->nested) c->registered = false;
                              return gone;
                            }),
             list.end());
}

namespace {
template <typename Match, typename Action>
int ForEach(Match match, Action action) {
  // Copy: killing runs callbacks that may start or kill other tweens.
  std::vector<std::shared_ptr<detail::TweenCore>> hits;
  for (const auto& c : TheManager().tweens) {
    if (!c->killed && !c->nested && match(*c)) hits.push_back(c);
  }
  for (const auto& c : hits) action(*c);
  return static_cast<int>(hits.size());
}
}  // namespace

int Tweens::Kill(const void* target, bool complete) {
  if (!target) return 0;
  return ForEach([target](const detail::TweenCore& c) { return c.target == target; },
                 [complete](detail::TweenCore& c) { c.Kill(complete); });
}

int Tweens::Kill(const std::string& id, bool complete) {
  if (id.empty()) return 0;
  return ForEach([&id](const detail::TweenCore& c) { return c.id == id; },
                 [complete](detail::TweenCore& c) { c.Kill(complete); });
}

int Tweens::KillAll(bool complete) {
  return ForEach([](const detail::TweenCore&) { return true; }, [complete](detail::TweenCore& c) { c.Kill(complete); });
}

int Tweens::Complete(const void* target) {
  if (!target) return 0;
  return ForEach([target](const detail::TweenCore& c) { return c.target == target; },
                 [](detail::TweenCore& c) { c.Complete(); });
}

int Tweens::Pause(const void* target) {
  return ForEach([target](const detail::TweenCore& c) { return target && c.target == target; },
                 [](detail::TweenCore& c) { Tween(c.shared_from_this()).Pause(); });
}

int Tweens::Play(const void* target) {
  return ForEach([target](const detail::TweenCore& c) { return target && c.target == target; },
                 [](detail::TweenCore& c) { Tween(c.shared_from_this()).Play(); });
}

bool Tweens::IsTweening(const void* target) {
  if (!target) return false;
  for (const auto& c : TheManager().tweens) {
    if (!c->killed && !c->nested && c->target == target && c->playing && !c->complete) return true;
  }
  return false;
}

int Tweens::ActiveCount() {
  int n = 0;
  for (const auto& c : TheManager().tweens) n += (!c->killed && !c->nested) ? 1 : 0;
  return n;
}

int Tweens::PlayingCount() {
  int n = 0;
  for (const auto& c : TheManager().tweens) n += (!c->killed && !c->nested && c->playing && !c->complete) ? 1 : 0;
  return n;
}

}  // namespace engine
