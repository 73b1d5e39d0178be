#include "engine/anim/ClipPlayback.h"

#include <algorithm>
#include <cmath>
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
    auto* b = dynamic_cast<Behaviour*>(c);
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
struct Tickers {
  std::vector<AnimationTicker*> list;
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
      // Copy: an event handler may enable or destroy players.
      std::vector<AnimationTicker*> now = TheTickers().list;
      for (AnimationTicker* p : now) {
        auto& live = TheTickers().list;
        if (std::find(live.begin(), live.end(), p) == live.end()) continue;
        p->Tick(Time::deltaTime(), Time::unscaledDeltaTime());
      }
    });
  }
  if (std::find(t.list.begin(), t.list.end(), ticker) == t.list.end()) t.list.push_back(ticker);
}

void AnimationTicker::Remove(AnimationTicker* ticker) {
  auto& list = TheTickers().list;
  list.erase(std::remove(list.begin(), list.end(), ticker), list.end());
}

}  // namespace engine::detail
