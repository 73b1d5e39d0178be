// Routines: work spread over several frames (a volley fired shot by shot, a window's show delay, a
// count-up). A routine is a C++20 coroutine returning engine::Routine, started on a behaviour with
// StartCoroutine and stopped with it. It runs at once up to its first co_await, then resumes after
// Update (end-of-frame waits after LateUpdate) each frame its wait is over:
//
//   engine::Routine Fire() {
//     for (int i = 0; i < 3; ++i) { Shoot(); co_await engine::WaitForSeconds{0.1f}; }
//     co_await Reload();            // another routine, run nested
//   }
//   StartCoroutine(Fire());
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineTask;
enum class WaitKind : uint8_t { NextFrame, Seconds, Realtime, EndOfFrame, Until, While };
struct Wait {
  WaitKind kind = WaitKind::NextFrame;
  float seconds = 0.0f;
};
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() noexcept { exception = std::current_exception(); }

    detail::RoutineTask* task = nullptr;  // the started routine this one runs in
    Handle parent;                        // the routine that co_awaits this one
    std::exception_ptr exception;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }

  // co_await of a routine runs it nested; an exception it lets escape comes out of the co_await.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume();

 private:
  friend class Behaviour;
  friend struct detail::RoutineTask;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle Release() { return std::exchange(handle_, {}); }

  Handle handle_;
};

namespace detail {
// Records what the suspended routine waits for.
void Suspend(Routine::promise_type& promise, const Wait& wait);
using Condition = std::function<bool()>;
// Takes ownership of the condition. false when the routine goes on at once (Until: it holds already;
// While: it is false already); else the routine suspends and its task keeps the condition.
bool SuspendOn(Routine::promise_type& promise, WaitKind kind, Condition* condition);
}  // namespace detail

// Resumes in the next frame (like yielding nothing).
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { detail::Suspend(h.promise(), {}); }
  void await_resume() const noexcept {}
};

// Resumes in the first frame at which `seconds` of scaled time have passed (never in the same frame).
struct WaitForSeconds {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::Suspend(h.promise(), {detail::WaitKind::Seconds, seconds});
  }
  void await_resume() const noexcept {}
};

// As WaitForSeconds on unscaled time: runs on while the time scale is 0.
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::Suspend(h.promise(), {detail::WaitKind::Realtime, seconds});
  }
  void await_resume() const noexcept {}
};

// Resumes after LateUpdate of this frame, before drawing (or of the next frame when already past it).
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    detail::Suspend(h.promise(), {detail::WaitKind::EndOfFrame});
  }
  void await_resume() const noexcept {}
};

namespace detail {
// GCC 12 destroys a lambda temporary twice when it stands inside a co_await expression; for a lambda
// that owns its captures (a shared_ptr, a string) that frees them twice. Such a predicate must be a
// named local: `auto ready = [count] { return *count > 2; }; co_await engine::WaitUntil{ready};`.
template <typename P>
constexpr bool kSafePredicate = std::is_lvalue_reference_v<P> || std::is_trivially_destructible_v<std::remove_cvref_t<P>>;
}  // namespace detail

// Goes on at once when the predicate already holds, else in the first frame in which it holds.
// The awaitable itself holds only a pointer to its copy of the predicate, so that it has nothing to
// free however often the compiler destroys it.
struct WaitUntil {
  template <typename P>
  explicit WaitUntil(P&& predicate) : condition(new detail::Condition(std::forward<P>(predicate))) {
    static_assert(detail::kSafePredicate<P>, "name a predicate that owns captures before co_await on it");
  }
  detail::Condition* condition;  // handed to the routine's task when awaited
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::SuspendOn(h.promise(), detail::WaitKind::Until, condition); }
  void await_resume() const noexcept {}
};

// Goes on at once when the predicate is already false, else in the first frame in which it is false.
struct WaitWhile {
  template <typename P>
  explicit WaitWhile(P&& predicate) : condition(new detail::Condition(std::forward<P>(predicate))) {
    static_assert(detail::kSafePredicate<P>, "name a predicate that owns captures before co_await on it");
  }
  detail::Condition* condition;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h) { return detail::SuspendOn(h.promise(), detail::WaitKind::While, condition); }
  void await_resume() const noexcept {}
};

// A started routine, as StartCoroutine returns it; empty when nothing was started. Safe to keep after
// the routine ended (it then reads as not running).
class Coroutine {
 public:
  Coroutine() = default;
  bool running() const;
  explicit operator bool() const { return running(); }

 private:
  friend class Behaviour;
  friend struct detail::RoutineTask;
  Coroutine(detail::RoutineTask* task, uint64_t serial) : task_(task), serial_(serial) {}
  detail::RoutineTask* task_ = nullptr;
  uint64_t serial_ = 0;
};

}  // namespace engine
