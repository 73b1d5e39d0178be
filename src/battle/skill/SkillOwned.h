// What an effect takes while it is installed and must give back at its uninstall: event subscriptions,
// clocks, repeats, updater callbacks, action queues, pooled and plain tweens. Each take records its own
// release; Release runs them newest first, exactly once. Events taken here must outlive the effect (the
// owner's own events and static ones): the owner uninstalls its skills before it goes. Every handler,
// clock action and step taken here does nothing from the moment Release begins, so one that some list
// still holds (a walk of the updater that is under way when the owner dies) cannot reach the freed effect.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/tween/Tween.h"
#include "src/core/FrameCallback.h"

class ActionBasic;
class SequencePool;
class TimeRepeat;

class SkillOwned {
 public:
  SkillOwned();
  SkillOwned(const SkillOwned&) = delete;
  SkillOwned& operator=(const SkillOwned&) = delete;
  ~SkillOwned();

  // Any release of one's own.
  void Own(std::function<void()> release) { mReleases.push_back(std::move(release)); }

  template <typename F, typename... A>
  typename engine::Event<A...>::Token Subscribe(engine::Event<A...>& event, F handler) {
    std::shared_ptr<const bool> alive = mAlive;
    auto token = event.Add(typename engine::Event<A...>::Handler([alive, handler = std::move(handler)](A... args) mutable {
      if (*alive) handler(args...);
    }));
    engine::Event<A...>* e = &event;
    Own([e, token] { e->Remove(token); });
    return token;
  }
  // TimeClock.Register: one call after delta seconds (scaled); the clock id.
  int64_t Clock(const std::string& name, float delta, std::function<void()> action);
  // A TimeRepeat every updatetime seconds, kept here.
  TimeRepeat* Repeat(const std::string& name, float updatetime, std::function<void()> callback, bool firstdo,
                     float delaytime);
  // An updater callback on the scaled (or unscaled) list.
  void Update(const std::string& name, const UpdateCallback& callback, bool IgnoreTimeScale);
  // An action queue started here and de-initialised at the release.
  void Actions(ActionBasic* queue, bool IgnoreTimeScale);
  // A tween killed at the release (without completing).
  void Tween(const engine::Tween& tween);
  // A sequence from the pool (which kills what it holds at the battle's end), killed at the release.
  engine::Sequence Sequence(SequencePool& pool);

  // Newest first; later takes during the release are released too.
  void Release();
  size_t Count() const { return mReleases.size(); }

 private:
  // The callback of what is taken now runs only while this is true; Release turns it off for good and
  // takes a fresh one for what a later install takes.
  std::function<void()> Guard(std::function<void()> action) const;

  std::vector<std::function<void()>> mReleases;
  std::vector<std::unique_ptr<TimeRepeat>> mRepeats;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
