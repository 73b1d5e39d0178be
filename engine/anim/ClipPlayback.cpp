#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimationBindings.h"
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

void ApplyCurves(const AnimationClip& clip, GameObject* root, float localTime) {
  if (root == nullptr) return;
  for (const ClipCurve& c : clip.curves()) {
    GameObject* target = root;
    if (!c.path.empty()) {
      Transform* t = root->transform()->Find(c.path);
      if (t == nullptr) continue;
      target = t->gameObject();
    }
    AnimationBindings::Apply(target, c.property, c.curve.Evaluate(localTime));
  }
}

namespace {
// The players in the order they tick, and the same set for asking "still live?" without touching a
// player that may be gone: an event handler may enable, disable or destroy players mid-pass.
struct Tickers {
  std::vector<AnimationTicker*> list;
  std::unordered_set<AnimationTicker*> live;
  std::vector<AnimationTicker*> spare;  // the pass's copy of list, kept between frames
  bool hooked = false;
};
Tickers& TheTickers() {
  static Tickers t;
  return t;
}
}  // namespace

void AnimationTicker::Add(AnimationTicker* ticker) {
  Tickers& t = TheTickers();
  if (!t.hooked) {
    t.hooked = true;
    FrameLoop::AddHook(FramePhase::PostUpdate, [] {
      Tickers& all = TheTickers();
      // The players live when the pass began tick in that order, each unless it left before its turn;
      // players added during the pass wait for the next frame.
      std::vector<AnimationTicker*> now;
      now.swap(all.spare);
      now.assign(all.list.begin(), all.list.end());
      for (AnimationTicker* p : now) {
        if (!all.live.contains(p)) continue;
        p->Tick(Time::deltaTime(), Time::unscaledDeltaTime());
      }
      if (all.spare.capacity() < now.capacity()) all.spare.swap(now);
    });
  }
  if (t.live.insert(ticker).second) t.list.push_back(ticker);
}

void AnimationTicker::Remove(AnimationTicker* ticker) {
  Tickers& t = TheTickers();
  if (t.live.erase(ticker) == 0) return;
  t.list.erase(std::find(t.list.begin(), t.list.end(), ticker));
}

}  // namespace engine::detail
