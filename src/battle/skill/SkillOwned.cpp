/*
 * Pairs each thing taken with a closure that gives it back, all kept on one stack that Release
 * unwinds. Callbacks also share the mAlive flag, so a late call finds it false and does nothing.
 * After Release the object can be used again, with a new flag.
 */
#include "src/battle/skill/SkillOwned.h"

#include "src/core/ActionBasic.h"
#include "src/core/SequencePool.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"

SkillOwned::SkillOwned() = default;
SkillOwned::~SkillOwned() { Release(); }

std::function<void()> SkillOwned::Guard(std::function<void()> action) const {
  if (!action) return action;
  // The closure holds the flag itself, not this object, so it can still be read after the
  // SkillOwned is destroyed.
  return [alive = std::shared_ptr<const bool>(mAlive), action = std::move(action)] {
    if (*alive) action();
  };
}

int64_t SkillOwned::Clock(const std::string& name, float delta, std::function<void()> action) {
  const int64_t id = TimeClock::Register(name, delta, Guard(std::move(action)));
  Own([id] { TimeClock::Unregister(id); });
  return id;
}

TimeRepeat* SkillOwned::Repeat(const std::string& name, float updatetime, std::function<void()> callback,
                               bool firstdo, float delaytime) {
  mRepeats.push_back(std::make_unique<TimeRepeat>(name, updatetime, Guard(std::move(callback)), firstdo, delaytime));
  // The raw pointer stays valid when mRepeats grows, because the vector moves only the unique_ptr.
  TimeRepeat* repeat = mRepeats.back().get();
  Own([repeat] { repeat->UnRegister(); });
  return repeat;
}

void SkillOwned::Update(const std::string& name, const UpdateCallback& callback, bool IgnoreTimeScale) {
  const UpdateCallback guarded = callback.WhileAlive(mAlive);
  Updater::AddUpdate(name, guarded, IgnoreTimeScale);
  // Removal gets the same guarded callback that was added, not the caller's unguarded one.
  Own([name, guarded] { Updater::RemoveUpdate(name, guarded); });
}

void SkillOwned::Actions(ActionBasic* queue, bool IgnoreTimeScale) {
  if (queue == nullptr) return;
  queue->Init(IgnoreTimeScale);
  Own([queue] { queue->DeInit(); });
}

void SkillOwned::Tween(const engine::Tween& tween) {
  engine::Tween held = tween;
  Own([held]() mutable {
    if (held.IsActive()) held.Kill(false);
  });
}

engine::Sequence SkillOwned::Sequence(SequencePool& pool) {
  engine::Sequence seq = pool.Get();
  Own([seq]() mutable {
    if (seq.IsActive()) seq.Kill(false);
  });
  return seq;
}

void SkillOwned::Release() {
  *mAlive = false;
  while (!mReleases.empty()) {
    // Moved out and popped before the call, since a release may itself call Own and reallocate the
    // vector.
    std::function<void()> release = std::move(mReleases.back());
    mReleases.pop_back();
    if (release) release();
  }
  // Cleared only now, because the releases above call UnRegister on these objects.
  mRepeats.clear();
  mAlive = std::make_shared<bool>(true);
}
