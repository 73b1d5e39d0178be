// Timer services: one scene object per service type holds a queue of timers, each with a due time, an
// interval, a repeat count, a callback and an optional cancel callback, addressed by a text key or by a
// number. Timer runs only while a battle is in progress and sits under the battle root; TimerUI runs in
// and out of battle. Both read Updater::AliveTime, so neither advances while paused. A repeating timer
// keeps a fixed schedule: after a long frame it is called as often as its due times have passed.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/Event.h"
#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Ref.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/KeyedPriorityQueue.h"
#include "src/core/Singleton.h"
#include "src/core/Updater.h"
#include "src/core/SdkManager.h"

template <typename T>
class TimerBase : public engine::Behaviour {
 public:
  struct TimerData {
    int64_t id = 0;
    std::optional<std::string> key;
    float interval = 0.0f;
    std::function<void(float)> onTimer1;  // called with the lateness: now - due time, seconds
    std::function<void()> onTimer2;       // called after onTimer1
    std::function<void()> onCanceled;     // called when a registration with the same key replaces it
    int32_t times = 1;                    // 1: last call; above 1: calls left; 0 or below: for ever
  };
  using Callback = std::function<void()>;

  // Registration: "delay, interval" or one "timeout" used as both; a callback with or without the
  // lateness; an optional cancel callback; times (1 when not given). The unkeyed forms return the timer's
  // number (0 when refused). A repeating timer needs an interval above 0: one without is refused with a
  // report.
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static uint64_t Register(float delay, float interval, F onTimer, int32_t times = 1) {
    return Unkeyed(delay, interval, std::move(onTimer), nullptr, times);
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static uint64_t Register(float delay, float interval, F onTimer, Callback onCanceled, int32_t times = 1) {
    return Unkeyed(delay, interval, std::move(onTimer), std::move(onCanceled), times);
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static uint64_t Register(float timeout, F onTimer, int32_t times = 1) {
    return Unkeyed(timeout, timeout, std::move(onTimer), nullptr, times);
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static uint64_t Register(float timeout, F onTimer, Callback onCanceled, int32_t times = 1) {
    return Unkeyed(timeout, timeout, std::move(onTimer), std::move(onCanceled), times);
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static void Register(const std::string& key, float delay, float interval, F onTimer, int32_t times = 1) {
    Keyed(key, delay, interval, std::move(onTimer), nullptr, times);
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static void Register(const std::string& key, float delay, float interval, F onTimer, Callback onCanceled,
                       int32_t times = 1) {
    Keyed(key, delay, interval, std::move(onTimer), std::move(onCanceled), times);
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static void Register(const std::string& key, float timeout, F onTimer, int32_t times = 1) {
    Keyed(key, timeout, timeout, std::move(onTimer), nullptr, times);
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F> || std::is_invocable_v<F, float>>>
  static void Register(const std::string& key, float timeout, F onTimer, Callback onCanceled, int32_t times = 1) {
    Keyed(key, timeout, timeout, std::move(onTimer), std::move(onCanceled), times);
  }

  // Removes the timer of that key (onCanceled is not called); true when one was queued.
  static bool Unregister(const std::string& key) {
    T* service = s_instance().get();
    if (service == nullptr) return false;
    auto it = service->mKeyIds.find(key);
    return it != service->mKeyIds.end() && service->RemoveId(it->second);
  }
  static bool Unregister(uint64_t id) {
    T* service = s_instance().get();
    return service != nullptr && service->RemoveId(static_cast<int64_t>(id));
  }
  // Destroys the service's object; queued timers die with it, their onCanceled not called.
  static void Unregister() {
    if (T* service = s_instance().get()) engine::Object::Destroy(service->gameObject());
    s_instance().Reset();
  }

  static T* GetInstance() {
    engine::Ref<T>& instance = s_instance();
    if (!instance) {
      engine::GameObject* object = engine::GameObject::Create(detail_singleton::ShortTypeName(typeid(T)));
      T* service = object->template AddComponent<T>();
      service->SetEnabled(false);
      if (service->InGameUpdate()) object->transform()->SetParent(GameNode::m_Battle(), false);
      instance = service;
    }
    return instance.get();
  }

  int32_t GetTimers() const { return static_cast<int32_t>(mQueue.Count()); }
  // The number of keys that have a timer queued.
  int32_t GetKeys() const { return static_cast<int32_t>(mKeyIds.size()); }
  double GetCurrentTime() const { return static_cast<double>(Updater::AliveTime()); }

  // Queues a timer; see the registration forms. Returns the id when it is not negative, else 0.
  int64_t RegisterInternal(const std::optional<std::string>& key, float delay, float interval,
                           std::function<void(float)> onTimer1, Callback onTimer2, Callback onCanceled,
                           int32_t times) {
    if (times != 1 && !(interval > 0.0f)) {
      // A repeat with no interval would be due again at once and hold the frame for ever.
      SdkManager::Bugly_Report(detail_singleton::ShortTypeName(typeid(T)),
                               "a repeating timer needs an interval above 0; refused");
      return 0;
    }
    int64_t id;
    if (key) {
      id = KeyId(*key);
      TimerData old;
      if (mQueue.TryGetItem(id, old)) {
        mQueue.RemoveFromQueue(id);
        if (old.onCanceled) {
          try {
            old.onCanceled();
          } catch (const std::exception& e) {
            engine::Log::Error(std::string("timer cancel callback failed: ") + e.what());
          } catch (...) {
            engine::Log::Error("timer cancel callback failed");
          }
          // A cancel callback that registered the same key again is replaced in turn by this
          // registration, which comes last.
          mQueue.RemoveFromQueue(id);
        }
      }
    } else {
      id = ++mIdGen;
    }
    TimerData data;
    data.id = id;
    data.key = key;
    data.interval = interval;
    data.onTimer1 = std::move(onTimer1);
    data.onTimer2 = std::move(onTimer2);
    data.onCanceled = std::move(onCanceled);
    data.times = times;
    mQueue.Enqueue(id, data, GetCurrentTime() + static_cast<double>(delay));
    if (!enabled()) SetEnabled(true);
    Changed();
    return id >= 0 ? id : 0;
  }

  engine::Event<> onTimerChanged;

  // Whether the service runs only while a battle is in progress.
  virtual bool InGameUpdate() const { return true; }

 protected:
  virtual void OnChanged() {}
  virtual void OnUpdate() {}

  void Update() override {
    if (InGameUpdate() && !GameLogic::InGame()) return;
    OnUpdate();
    const double now = GetCurrentTime();
    while (mQueue.Count() > 0) {
      int64_t id;
      double due;
      mQueue.Peek(id, due);
      if (due > now) break;
      TimerData data = mQueue.Dequeue(id, due);
      if (data.times != 1) {
        // Queued before the callbacks run: a callback that unregisters its own timer removes the next call.
        TimerData next = data;
        if (next.times > 0) next.times -= 1;
        mQueue.Enqueue(id, next, due + static_cast<double>(data.interval));
      }
      try {
        if (data.onTimer1) data.onTimer1(static_cast<float>(now - due));
        if (data.onTimer2) data.onTimer2();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("timer callback failed: ") + e.what());
      } catch (...) {
        engine::Log::Error("timer callback failed");
      }
      ForgetKey(data.key, id);
      if (mQueue.Count() == 0) SetEnabled(false);
      Changed();
    }
  }

 private:
  static engine::Ref<T>& s_instance() {
    static engine::Ref<T> instance;
    return instance;
  }

  template <typename F>
  static void Split(F&& onTimer, std::function<void(float)>& onTimer1, Callback& onTimer2) {
    if constexpr (std::is_invocable_v<F, float>)
      onTimer1 = std::forward<F>(onTimer);
    else
      onTimer2 = std::forward<F>(onTimer);
  }
  template <typename F>
  static uint64_t Unkeyed(float delay, float interval, F onTimer, Callback onCanceled, int32_t times) {
    T* service = GetInstance();
    if (service == nullptr) return 0;
    std::function<void(float)> onTimer1;
    Callback onTimer2;
    Split(std::move(onTimer), onTimer1, onTimer2);
    return static_cast<uint64_t>(service->RegisterInternal(std::nullopt, delay, interval, std::move(onTimer1),
                                                           std::move(onTimer2), std::move(onCanceled), times));
  }
  template <typename F>
  static void Keyed(const std::string& key, float delay, float interval, F onTimer, Callback onCanceled,
                    int32_t times) {
    T* service = GetInstance();
    if (service == nullptr) return;
    std::function<void(float)> onTimer1;
    Callback onTimer2;
    Split(std::move(onTimer), onTimer1, onTimer2);
    service->RegisterInternal(key, delay, interval, std::move(onTimer1), std::move(onTimer2), std::move(onCanceled),
                              times);
  }

  // Keyed timers are addressed by the key itself: each distinct key gets its own id, never above 0, so
  // two keys never share a timer and never meet the numbers of unkeyed timers.
  int64_t KeyId(const std::string& key) {
    auto it = mKeyIds.find(key);
    if (it != mKeyIds.end()) return it->second;
    int64_t id = mNextKeyId--;
    mKeyIds.emplace(key, id);
    return id;
  }

  // A key leaves the key map with its timer, so the map holds only keys that have a timer queued.
  void ForgetKey(const std::optional<std::string>& key, int64_t id) {
    if (!key || mQueue.Contains(id)) return;
    auto it = mKeyIds.find(*key);
    if (it != mKeyIds.end() && it->second == id) mKeyIds.erase(it);
  }

  bool RemoveId(int64_t id) {
    TimerData removed;
    if (!mQueue.TryGetItem(id, removed)) return false;
    mQueue.RemoveFromQueue(id);
    ForgetKey(removed.key, id);
    if (mQueue.Count() == 0) SetEnabled(false);
    Changed();
    return true;
  }

  void Changed() {
    OnChanged();
    onTimerChanged.Invoke();
  }

  int64_t mIdGen = 0;
  int64_t mNextKeyId = 0;
  std::map<std::string, int64_t> mKeyIds;
  KeyedPriorityQueue<int64_t, TimerData, double> mQueue;
};

// Game timers: they run only while a battle is in progress; the object sits under the battle root.
class Timer : public TimerBase<Timer> {};

// Timers that run in and out of battle.
class TimerUI : public TimerBase<TimerUI> {
 public:
  bool InGameUpdate() const override { return false; }
};
