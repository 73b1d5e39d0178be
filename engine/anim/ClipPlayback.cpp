#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/base/ShortText.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

void RaiseEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                 const std::function<void(const AnimationEvent&)>& onEvent) {
  const auto& events = clip.events();
  if (events.empty()) return;
  double len = clip.length();
  bool loops = clip.wrapMode() == WrapMode::Loop && len > 0.0;
  constexpr double eps = 1e-6;
  auto inRange = [&](double t) {
    if (to >= from) return (t > from + eps || (includeStart && t >= from - eps)) && t <= to + eps;
    return (t < from - eps || (includeStart && t <= from + eps)) && t >= to - eps;
  };
  if (!loops) {
    if (to >= from) {
      for (const AnimationEvent& e : events) {
        if (inRange(e.time)) onEvent(e);
      }
    } else {
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (inRange(it->time)) onEvent(*it);
      }
    }
    return;
  }
  // Looping: the events of every loop the stretch touches, in play order.
  long first = static_cast<long>(std::floor(std::min(from, to) / len));
  long last = static_cast<long>(std::floor(std::max(from, to) / len));
  if (to >= from) {
    for (long k = first; k <= last; ++k) {
      for (const AnimationEvent& e : events) {
        if (inRange(k * len + e.time)) onEvent(e);
      }
    }
  } else {
    for (long k = last; k >= first; --k) {
      for (auto it = events.rbegin(); it != events.rend(); ++it) {
        if (inRange(k * len + it->time)) onEvent(*it);
      }
    }
  }
}

void SendToHandlers(GameObject* object, const AnimationEvent& e) {
  if (object == nullptr) return;
  std::vector<Component*> components = object->components();  // a handler may add or remove some
  for (Component* c : components) {
    auto* handler = dynamic_cast<IAnimationEventHandler*>(c);
    auto* b = AsBehaviour(c);
    if (handler == nullptr || (b && !b->isActiveAndEnabled())) continue;
    GuardedCall(c, "OnAnimationEvent", [&] { handler->OnAnimationEvent(e); });
  }
}

namespace {
void Bind(const AnimationClipPtr& clip, CurveSetters& setters) {
  setters.clip = clip;
  setters.registrations = AnimationBindings::registrations();
  setters.curves.clear();
  setters.curves.reserve(clip->curves().size());
  setters.movesOnly = true;
  setters.axesOnly = true;
  setters.rootOnly = true;
  setters.sampled = false;
  setters.held = false;
  setters.targets.clear();
  const std::string* previous = nullptr;
  for (const ClipCurve& c : clip->curves()) {
    const bool asBefore = previous != nullptr && *previous == c.path;
    previous = &c.path;
    CurveSetters::Curve& bound = setters.curves.emplace_back(CurveSetters::Curve{
        AnimationBindings::Lookup(c.property), c.property.starts_with("local"), asBefore,
        AnimationBindings::AxisOf(c.property), {}, {}, false});
    // Split as Find splits: a name per slash; an empty name leads nowhere.
    std::string_view rest = c.path;
    while (!rest.empty()) {
      const size_t slash = rest.find('/');
      const std::string_view step = rest.substr(0, slash);
      rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
      if (step.empty()) bound.unreachable = true;
      bound.steps.push_back(step);
    }
    if (!c.path.empty()) setters.rootOnly = false;
    if (!bound.movesOnly || bound.setter == nullptr) setters.movesOnly = false;
    if (bound.axis.channel == AnimationBindings::Channel::None) setters.axesOnly = false;
  }
}

// What Find(path) gives under root. The objects the path led to last time are taken again while each is
// still the first child of its name under the one before it (Find takes the first child of the name),
// which holds however the tree was changed in between; else the path is looked up again.
Transform* Target(Transform* under, CurveSetters::Curve& bound) {
  if (bound.unreachable) return nullptr;
  const size_t levels = bound.steps.size();
  if (bound.chain.size() == levels) {
    const Transform* at = under;
    size_t level = 0;
    for (; level < levels; ++level) {
      Transform* const was = bound.chain[level];
      const std::string_view step = bound.steps[level];
      bool first = false;
      // Only children of an object known to be alive are read: a bound object that is gone is not
      // among them and is never touched.
      for (Transform* child : at->children()) {
        if (child == was) {
          first = SameShortText(child->gameObject()->name(), step);
          break;
        }
        if (SameShortText(child->gameObject()->name(), step)) break;
      }
      if (!first) break;
      at = was;
    }
    if (level == levels) return bound.chain.back();
  }
  bound.chain.clear();
  const Transform* at = under;
  for (const std::string_view step : bound.steps) {
    const Transform* next = nullptr;
    for (Transform* child : at->children()) {
      if (SameShortText(child->gameObject()->name(), step)) {
        next = child;
        bound.chain.push_back(child);
        break;
      }
    }
    if (next == nullptr) {
      bound.chain.clear();
      return nullptr;
    }
    at = next;
  }
  return bound.chain.back();
}

}  // namespace

namespace {

static_assert(sizeof(CurveSetters::Pose) == sizeof(Transform*) + 8 * sizeof(float), "a pose compares as bytes");

bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// What a curve's axis reads and writes on its transform, as it stands: the one component a position or
// scale curve sets (its setter writes the others back as they are), or the Euler angles an Euler curve
// reads and the rotation it writes.
CurveSetters::Pose PoseOf(Transform* t, AnimationBindings::TransformAxis a) {
  CurveSetters::Pose p{t, {}};
  if (t == nullptr) return p;
  switch (a.channel) {
    case AnimationBindings::Channel::Position:
      p.values[0] = t->localPosition()[a.axis];
      break;
    case AnimationBindings::Channel::Scale:
      p.values[0] = t->localScale()[a.axis];
      break;
    case AnimationBindings::Channel::Euler: {
      const Vector3 v = t->localEulerAngles();
      const Quaternion q = t->localRotation();
      p.values[0] = v.x;
      p.values[1] = v.y;
      p.values[2] = v.z;
      p.values[3] = q.x;
      p.values[4] = q.y;
      p.values[5] = q.z;
      p.values[6] = q.w;
      break;
    }
    case AnimationBindings::Channel::None:
      break;
  }
  return p;
}

bool SamePose(const CurveSetters::Pose& a, const CurveSetters::Pose& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void Capture(const CurveSetters& setters, std::vector<CurveSetters::Pose>& out) {
  out.resize(setters.targets.size());
  for (size_t i = 0; i < out.size(); ++i) out[i] = PoseOf(setters.targets[i], setters.curves[i].axis);
}

// Every curve's transform still holds what the last sample left there. Inlined: for a held layer it is
// nearly all of a frame.
[[gnu::always_inline]] inline bool StillPosed(const CurveSetters& setters) {
  for (size_t i = 0; i < setters.pose.size(); ++i) {
    const CurveSetters::Pose& was = setters.pose[i];
    Transform* const t = setters.targets[i];
    if (t != was.target) return false;
    if (t == nullptr) continue;
    const AnimationBindings::TransformAxis a = setters.curves[i].axis;
    switch (a.channel) {
      case AnimationBindings::Channel::Position:
        if (!SameBits(t->localPosition()[a.axis], was.values[0])) return false;
        break;
      case AnimationBindings::Channel::Scale:
        if (!SameBits(t->localScale()[a.axis], was.values[0])) return false;
        break;
      default:
        if (!SamePose(PoseOf(t, a), was)) return false;
        break;
    }
  }
  return true;
}

// What the built-in setter of the axis does.
void SetAxis(Transform* t, AnimationBindings::TransformAxis a, float value) {
  switch (a.channel) {
    case AnimationBindings::Channel::Position: {
      Vector3 v = t->localPosition();
      v[a.axis] = value;
      t->SetLocalPosition(v);
      break;
    }
    case AnimationBindings::Channel::Scale: {
      Vector3 v = t->localScale();
      v[a.axis] = value;
      t->SetLocalScale(v);
      break;
    }
    case AnimationBindings::Channel::Euler: {
      Vector3 v = t->localEulerAngles();
      v[a.axis] = value;
      t->SetLocalEulerAngles(v);
      break;
    }
    case AnimationBindings::Channel::None:
      break;
  }
}

// Each curve's transform as the paths under root lead now, into setters.targets.
void FindTargets(const std::vector<ClipCurve>& curves, GameObject* root, CurveSetters& setters) {
  const size_t n = curves.size();
  Transform* const top = root->transform();
  // Filled since the clip was bound, with the root that every curve sets.
  if (setters.rootOnly && n != 0 && setters.targets.size() == n && setters.targets.front() == top) return;
  setters.targets.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const ClipCurve& c = curves[i];
    Transform*& target = setters.targets[i];
    if (c.path.empty()) target = top;
    else if (setters.curves[i].pathAsBefore) target = setters.targets[i - 1];
    else target = Target(top, setters.curves[i]);
  }
}

// A clip that only sets transform axes: it runs no game code, so every target is found before anything
// is set, and a sample that would set what is already there is left out.
void ApplyAxes(const AnimationClip& clip, GameObject* root, float localTime, CurveSetters& setters) {
  const std::vector<ClipCurve>& curves = clip.curves();
  const size_t n = curves.size();
  if (n == 0) return;
  FindTargets(curves, root, setters);
  // Sampled at the same time as the last sample: the same values.
  const bool again = setters.sampled && SameBits(setters.sampledAt, localTime);
  if (again && setters.held && StillPosed(setters)) return;
  if (again) Capture(setters, setters.before);
  for (size_t i = 0; i < n; ++i) {
    if (Transform* t = setters.targets[i]) SetAxis(t, setters.curves[i].axis, curves[i].curve.Evaluate(localTime));
  }
  setters.held = false;
  if (again) {
    Capture(setters, setters.pose);
    setters.held = std::memcmp(setters.before.data(), setters.pose.data(), n * sizeof setters.pose[0]) == 0;
  }
  setters.sampled = true;
  setters.sampledAt = localTime;
}

}  // namespace

bool StillHeld(const AnimationClip& clip, GameObject* root, CurveSetters& setters) {
  if (clip.curves().empty()) return true;
  // Held, so the targets were found for this clip; a clip that sets only the root always finds the same.
  if (!setters.rootOnly) FindTargets(clip.curves(), root, setters);
  return StillPosed(setters);
}

void ApplyCurves(const AnimationClipPtr& playing, GameObject* root, float localTime, CurveSetters& setters) {
  if (root == nullptr || !playing) return;
  if (setters.clip != playing || setters.registrations != AnimationBindings::registrations()) Bind(playing, setters);
  if (setters.axesOnly) {
    ApplyAxes(*playing, root, localTime, setters);
    return;
  }
  // The player may drop its clip while game code runs in a setter: then the clip is held here too. A clip
  // that only moves, turns and scales runs no game code, and setters holds it for as long as this runs.
  const AnimationClipPtr held = setters.movesOnly ? nullptr : playing;
  const AnimationClip* const clip = playing.get();
  const std::vector<ClipCurve>& curves = clip->curves();
  // Curves of one path come one after another: the path is looked up once for them, as long as what
  // was set in between only moved, turned or scaled the object (a setter that could run game code, such
  // as "active", may change the tree under root).
  bool lastMovesOnly = false;
  GameObject* lastTarget = nullptr;
  for (size_t i = 0; i < curves.size(); ++i) {
    const ClipCurve& c = curves[i];
    // Copied: game code run by a setter may bind the setters again.
    const AnimationBindings::Setter* const boundSetter = setters.curves[i].setter;
    const bool movesOnly = setters.curves[i].movesOnly;
    GameObject* target = root;
    if (!c.path.empty()) {
      if (lastMovesOnly && setters.curves[i].pathAsBefore) {
        target = lastTarget;
      } else {
        Transform* t = Target(root->transform(), setters.curves[i]);
        target = t != nullptr ? t->gameObject() : nullptr;
      }
    }
    lastMovesOnly = movesOnly;
    lastTarget = target;
    if (target == nullptr) continue;
    // A property unknown when the clip was bound may have been registered since.
    const AnimationBindings::Setter* setter = boundSetter ? boundSetter : AnimationBindings::Lookup(c.property);
    if (setter != nullptr) (*setter)(target, c.curve.Evaluate(localTime));
    // Game code run by the setter may have sampled another clip on this player.
    if (!movesOnly && setters.clip.get() != clip) Bind(held, setters);
  }
}

// The one place that reads and writes a player's slot.
struct TickerSlot {
  static size_t& Of(AnimationTicker* ticker) { return ticker->tickerSlot_; }
  static constexpr size_t kUnlisted = AnimationTicker::kUnlisted;
};

namespace {
// The players in the order they tick. A player that leaves leaves a hole (its slot cleared, never read
// again: it may be freed), and the holes are closed between passes, keeping the order; where a player
// stands is looked up only as it comes or goes, never per player per frame. An event handler may enable,
// disable or destroy players mid-pass.
struct Tickers {
  std::vector<AnimationTicker*> list;  // each listed player's slot is kept on the player
  size_t holes = 0;
  bool hooked = false;
  bool inPass = false;
  size_t passCount = 0;  // the players listed when the pass began: those added since wait for the next
  size_t cursor = 0;     // the slot ticking now
  // Players that left during the pass, with the slot they had in it; those that come back before their
  // turn tick at that turn.
  std::vector<std::pair<AnimationTicker*, size_t>> left;
  std::vector<std::pair<size_t, AnimationTicker*>> returned;
};
Tickers& TheTickers() {
  static Tickers t;
  return t;
}

void CloseHoles(Tickers& t) {
  if (t.holes == 0) return;
  size_t kept = 0;
  for (AnimationTicker* p : t.list) {
    if (p == nullptr) continue;
    TickerSlot::Of(p) = kept;
    t.list[kept++] = p;
  }
  t.list.resize(kept);
  t.holes = 0;
}

void RunPass() {
  Tickers& all = TheTickers();
  CloseHoles(all);
  all.inPass = true;
  all.passCount = all.list.size();
  struct End {
    Tickers& t;
    ~End() {
      t.inPass = false;
      t.left.clear();
      t.returned.clear();
    }
  } end{all};
  // The frame's deltas: only the frame loop sets them, between passes.
  const float deltaTime = Time::deltaTime();
  const float unscaledDeltaTime = Time::unscaledDeltaTime();
  for (all.cursor = 0; all.cursor < all.passCount; ++all.cursor) {
    AnimationTicker* p = all.list[all.cursor];
    if (p == nullptr && !all.returned.empty()) {
      for (auto it = all.returned.begin(); it != all.returned.end(); ++it) {
        if (it->first != all.cursor) continue;
        p = it->second;
        all.returned.erase(it);
        break;
      }
    }
    if (p != nullptr) p->Tick(deltaTime, unscaledDeltaTime);
  }
}
}  // namespace

void AnimationTicker::Add(AnimationTicker* ticker) {
  Tickers& t = TheTickers();
  if (!t.hooked) {
    t.hooked = true;
    FrameLoop::AddHook(FramePhase::PostUpdate, [] { RunPass(); });
  }
  size_t& slot = TickerSlot::Of(ticker);
  if (slot != TickerSlot::kUnlisted) return;
  slot = t.list.size();
  t.list.push_back(ticker);
  if (!t.inPass) return;
  for (const auto& [who, slot] : t.left) {
    if (who == ticker && slot > t.cursor) {
      t.returned.emplace_back(slot, ticker);
      break;
    }
  }
}

void AnimationTicker::Remove(AnimationTicker* ticker) {
  Tickers& t = TheTickers();
  size_t& listed = TickerSlot::Of(ticker);
  if (listed == TickerSlot::kUnlisted) return;
  const size_t slot = listed;
  listed = TickerSlot::kUnlisted;
  t.list[slot] = nullptr;
  ++t.holes;
  if (t.inPass) {
    if (slot < t.passCount) t.left.emplace_back(ticker, slot);
    std::erase_if(t.returned, [ticker](const auto& r) { return r.second == ticker; });
  } else if (t.holes > 64 && t.holes * 2 > t.list.size()) {
    CloseHoles(t);
  }
}

}  // namespace engine::detail
