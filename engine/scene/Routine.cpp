/*
 * Runs coroutines as pooled tasks that wait between frames. Start takes the coroutine out of its
 * Routine, links a task into both the owner's list and the scheduler's live list, and runs it to
 * its first wait. The awaitables record that wait through Suspend or SuspendOn, and the two passes
 * resume the tasks whose wait is over. Nested routines share one task: leaf moves to the child on
 * co_await and back to the parent when the child ends, while root stays. Finish unlinks the task
 * and recycles it.
 */
#include "engine/scene/Routine.h"

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/internal/SceneInternals.h"

namespace engine {

namespace detail {

namespace {

// Tasks are pooled and never freed, so that a Coroutine handle can always read its task's serial.
struct Scheduler {
  std::vector<std::unique_ptr<RoutineTask>> pool;
  std::vector<RoutineTask*> free;
  std::vector<RoutineTask*> live;  // in start order; nullptr holes until compacted
  bool holes = false;
  uint64_t lastSerial = 0;
  uint64_t endPass = 0;
  size_t liveCount = 0;
};

Scheduler& Tasks() {
  static Scheduler* scheduler = new Scheduler();
  return *scheduler;
}

RoutineTask* Acquire() {
  Scheduler& s = Tasks();
  RoutineTask* task;
  if (s.free.empty()) {
    s.pool.push_back(std::make_unique<RoutineTask>());
    task = s.pool.back().get();
  } else {
    task = s.free.back();
    s.free.pop_back();
  }
  // Serials start at 1, so 0 can mark a finished task. If a task started as 5 is reused as 9, an
  // old handle holding 5 reads as not running.
  task->serial = ++s.lastSerial;
  task->running = false;
  task->stopRequested = false;
  task->wait = {};
  task->frame = Clock().frameCount;
  return task;
}

// Packs the live list in place and keeps start order: [A, hole, B] becomes [A, B] and B's slot
// goes from 2 to 1. It runs after a pass, since the passes walk the list by index.
void Compact() {
  Scheduler& s = Tasks();
  if (!s.holes) return;
  size_t kept = 0;
  for (RoutineTask* task : s.live) {
    if (task == nullptr) continue;
    task->slot = static_cast<int32_t>(kept);
    s.live[kept++] = task;
  }
  s.live.resize(kept);
  s.holes = false;
}

}  // namespace

// Clears owner and slot as it goes, so a second call does nothing; Finish reaches it twice for a
// routine that stops itself.
void RoutineTask::Unlink(RoutineTask* task) {
  if (Behaviour* owner = task->owner) {
    if (task->prev != nullptr) {
      task->prev->next = task->next;
    } else {
      owner->routines_ = task->next;
    }
    if (task->next != nullptr) task->next->prev = task->prev;
    task->owner = nullptr;
    task->prev = task->next = nullptr;
  }
  if (task->slot >= 0) {
    Scheduler& s = Tasks();
    s.live[task->slot] = nullptr;
    s.holes = true;
    task->slot = -1;
    --s.liveCount;
  }
}

Coroutine RoutineTask::Start(Behaviour* owner, Routine routine) {
  if (!routine.valid()) return {};
  GameObject* object = owner->gameObject();
  if (object == nullptr || !object->activeInHierarchy()) {
    Log::Error("StartCoroutine: " + owner->typeName() + " on '" + owner->name() +
               "' is not active in the hierarchy; the routine does not run");
    return {};
  }
  RoutineTask* task = Acquire();
  task->root = task->leaf = routine.Release();
  task->root.promise().task = task;
  task->owner = owner;
  task->prev = nullptr;
  task->next = owner->routines_;
  if (task->next != nullptr) task->next->prev = task;
  owner->routines_ = task;
  Scheduler& s = Tasks();
  task->slot = static_cast<int32_t>(s.live.size());
  s.live.push_back(task);
  ++s.liveCount;
  // Made before Resume, because the routine may end in its first run, which sets the task's serial
  // to 0.
  Coroutine handle(task, task->serial);
  Resume(task);
  return handle;
}

void RoutineTask::Resume(RoutineTask* task) {
  task->running = true;
  task->wait = {};
  task->predicate = nullptr;
  task->frame = Clock().frameCount;
  task->leaf.resume();
  task->running = false;
  if (task->root.done()) {
    if (std::exception_ptr error = task->root.promise().exception) {
      task->root.promise().exception = nullptr;
      LogCallbackException(task->owner, "coroutine", error);
    }
    Finish(task);
  } else if (task->stopRequested) {
    Finish(task);
  }
}

void RoutineTask::Finish(RoutineTask* task) {
  if (task->serial == 0) return;
  Unlink(task);
  if (task->running) {
    // Stopped from inside itself: it runs on to its next wait, then goes.
    task->stopRequested = true;
    return;
  }
  // Taken out first, because the task goes on the free list below and a destructor in the frame
  // may start a routine that reuses it.
  Routine::Handle root = std::exchange(task->root, {});
  task->leaf = {};
  task->predicate = nullptr;
  task->serial = 0;
  Tasks().free.push_back(task);
  // Last: destroying the frames runs the routine's destructors, which may start or stop routines.
  if (root) root.destroy();
}

void RoutineTask::Stop(RoutineTask* task) { Finish(task); }

void RoutineTask::StopAll(Behaviour* owner) {
  while (owner->routines_ != nullptr) Finish(owner->routines_);
}

void RoutineTask::RunPass() {
  Scheduler& s = Tasks();
  const ClockState& clock = Clock();
  // Routines started during the pass are appended past count and not visited until a later one;
  // indexing stays valid when the vector grows.
  const size_t count = s.live.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineTask* task = s.live[i];
    if (task == nullptr || task->running || task->wait.kind == WaitKind::EndOfFrame) continue;
    if (task->frame >= clock.frameCount) continue;  // never in the frame it waited in
    bool ready = false;
    switch (task->wait.kind) {
      case WaitKind::NextFrame:
        ready = true;
        break;
      case WaitKind::Seconds:
        // The small tolerance absorbs rounding: a wait until 1.1 is over at 1.099995.
        ready = clock.time + 1e-5 >= task->until;
        break;
      case WaitKind::Realtime:
        ready = clock.unscaledTime + 1e-5 >= task->until;
        break;
      case WaitKind::Until:
      case WaitKind::While:
        // Until is ready on true and While on false. When the guarded call fails, the routine is
        // ended.
        if (!GuardedCall(task->owner, "coroutine wait", [&] { ready = task->predicate() == (task->wait.kind == WaitKind::Until); })) {
          Finish(task);
          continue;
        }
        break;
      case WaitKind::EndOfFrame:
        break;
    }
    if (ready) Resume(task);
  }
  Compact();
}

void RoutineTask::RunEndOfFramePass() {
  Scheduler& s = Tasks();
  const uint64_t pass = ++s.endPass;
  const size_t count = s.live.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineTask* task = s.live[i];
    if (task == nullptr || task->running || task->wait.kind != WaitKind::EndOfFrame) continue;
    // A routine resumed in pass 7 that waits for the end of frame again records 7 and is left for
    // pass 8; one that began waiting before pass 7 recorded 6 at the latest and runs now.
    if (task->endPass < pass) Resume(task);
  }
  Compact();
}

size_t RoutineTask::LiveCount() { return Tasks().liveCount; }

bool SuspendOn(Routine::promise_type& promise, WaitKind kind, Condition* condition) {
  // Owns the condition from here, so it is freed on every way out, including a predicate that
  // throws.
  std::unique_ptr<Condition> owned(condition);
  if ((*owned)() == (kind == WaitKind::Until)) return false;
  Suspend(promise, {kind});
  if (promise.task != nullptr) promise.task->predicate = std::move(*owned);
  return true;
}

void Suspend(Routine::promise_type& promise, const Wait& wait) {
  RoutineTask* task = promise.task;
  if (task == nullptr) {
    Log::Error("A routine waited without being started by StartCoroutine; it never resumes");
    return;
  }
  const ClockState& clock = Clock();
  task->wait = wait;
  task->frame = clock.frameCount;
  switch (wait.kind) {
    case WaitKind::Seconds:
      task->until = clock.time + wait.seconds;
      break;
    case WaitKind::Realtime:
      task->until = clock.unscaledTime + wait.seconds;
      break;
    case WaitKind::EndOfFrame:
      task->endPass = Tasks().endPass;
      break;
    default:
      break;
  }
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Returning the child's handle makes it run at once in place of the awaiting routine, with task
// and parent set beforehand for its own waits and its way back.
std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.task = awaiting.promise().task;
  child.parent = awaiting;
  if (child.task != nullptr) child.task->leaf = handle_;
  return handle_;
}

void Routine::await_resume() {
  if (handle_ && handle_.promise().exception) {
    std::rethrow_exception(std::exchange(handle_.promise().exception, nullptr));
  }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
  promise_type& promise = finished.promise();
  if (promise.parent) {
    if (promise.task != nullptr) promise.task->leaf = promise.parent;
    return promise.parent;
  }
  // A root has no parent: control returns to Resume, which finds root.done() true.
  return std::noop_coroutine();
}

bool Coroutine::running() const { return task_ != nullptr && serial_ != 0 && task_->serial == serial_; }

}  // namespace engine
