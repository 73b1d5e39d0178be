/*
 * Runs a single ping as a component: CreatePing parks the address and callback in statics, Start
 * launches the wait, Finish reports once, and OnDestroy frees the slot for the next ping.
 */
#include "src/online/AppPing.h"

#include <utility>

#include "engine/net/Ping.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

void AppPing::CreatePing(const std::string& ip, Callback callback) {
  if (!callback || ip.empty() || s_instance != nullptr) return;
  s_ip = ip;
  s_callback = std::move(callback);
  s_instance = engine::GameObject::Create("AppPing")->AddComponent<AppPing>();
}

void AppPing::ResetForTest() {
  s_ip.clear();
  s_callback = nullptr;
  s_instance = nullptr;
  s_timeout = StartTimeout;
}

AppPing::~AppPing() {
  if (s_instance == this) s_instance = nullptr;
}

void AppPing::Start() {
  if (engine::Ping::NetworkReachable()) {
    StopAllCoroutines();
    StartCoroutine(PingRoutine());
  } else {
    Finish(-1);
  }
}

engine::Routine AppPing::PingRoutine() {
  ping_ = std::make_unique<engine::Ping>(s_ip);
  // A time-out of 2 gives 22 checks, about 2.2 seconds; 20 gives 202.
  const int32_t checks = 10 * s_timeout + 2;
  for (int32_t i = 0; i < checks; ++i) {
    co_await engine::WaitForSeconds{0.1f};
    if (ping_->isDone()) {
      Finish(ping_->time());
      co_return;
    }
  }
  Finish(ping_->time());
}

void AppPing::Finish(int32_t ms) {
  if (finished_) return;
  finished_ = true;
  // The callback runs while s_instance is still set, so a CreatePing made inside it is refused.
  if (Callback callback = s_callback) callback(ms);
  engine::Object::Destroy(gameObject());
}

void AppPing::OnDestroy() {
  // After ResetForTest an old object must not overwrite the fresh state.
  if (s_instance != this) return;
  s_ip.clear();
  s_callback = nullptr;
  s_instance = nullptr;
  s_timeout = LaterTimeout;
}
