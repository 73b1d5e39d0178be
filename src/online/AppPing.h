// One reachability ping at a time: CreatePing starts it on an object of its own, and the callback gets
// the answer's time in milliseconds, or -1 without a network or an answer. The ping waits ten checks a
// second for 10 x Timeout + 2 checks; after a ping ends the next one waits with a time-out of 20 s.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"

namespace engine {
class Ping;
}

class AppPing : public engine::Behaviour {
 public:
  using Callback = std::function<void(int32_t)>;
  static constexpr int32_t StartTimeout = 2;
  static constexpr int32_t LaterTimeout = 20;

  // Nothing without a callback, with an empty address or while a ping is live (the live one keeps its
  // callback).
  static void CreatePing(const std::string& ip, Callback callback);
  // Seconds; a value of 0 or less is refused.
  static int32_t Timeout() { return s_timeout; }
  static void SetTimeout(int32_t seconds) {
    if (seconds > 0) s_timeout = seconds;
  }
  static bool Live() { return s_instance != nullptr; }
  // Tests: the state of a fresh start.
  static void ResetForTest();

  ~AppPing() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine PingRoutine();
  void Finish(int32_t ms);

  std::unique_ptr<engine::Ping> ping_;
  bool finished_ = false;
  static inline std::string s_ip;
  static inline Callback s_callback;
  static inline AppPing* s_instance = nullptr;
  static inline int32_t s_timeout = StartTimeout;
};
