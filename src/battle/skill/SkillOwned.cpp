#include "src/battle/skill/SkillOwned.h"

#include "src/core/ActionBasic.h"
#include "src/core/SequencePool.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"

SkillOwned::SkillOwned() = default;
SkillOwned::~SkillOwned() { Release(); }

int64_t SkillOwned::Clock(const std::string& name, float delta, std::function<void()> action) {
  const int64_t id = TimeClock::Register(name, delta, std::move(action));
  Own([id] { TimeClock::Unregister(id); });
  return id;
}

TimeRepeat* SkillOwned::Repeat(const std::string& name, float updatetime, std::function<void()> callback,
                               bool firstdo, float delaytime) {
  mRepeats.push_back(std::make_unique<TimeRepeat>(name, updatetime, std::move(callback), firstdo, delaytime));
  TimeRepeat* repeat = mRepeats.back().get();
  Own([repeat] { repeat->UnRegister(); });
  return repeat;
}

void SkillOwned::Update(const std::string& name, const UpdateCallback& callback, bool IgnoreTimeScale) {
  Updater::AddUpdate(name, callback, IgnoreTimeScale);
  Own([name, callback] { Updater::RemoveUpdate(name, callback); });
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
  while (!mReleases.empty()) {
    std::function<void()> release = std::move(mReleases.back());
    mReleases.pop_back();
    if (release) release();
  }
  mRepeats.clear();
}
