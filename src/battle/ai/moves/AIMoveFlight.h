// What the moves that place their entity (leaps, burrows, teleports, casts in place) share: their tuning
// read by class name from "settings/placedmoves.json", the flight that puts the entity on an arc or a
// table curve each frame and lands it, the private timed queue each run binds and every end empties, and
// the wait for the entity's skill-animation ends that every end unsubscribes.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

class ActionBattle;
class EntityBase;
class AIMoveLedger;
namespace engine {
class AnimationCurve;
class GameObject;
}  // namespace engine

namespace ai {

// The numbers, ids and texts of one move class; a missing key is reported (tag = the class) and reads 0
// or empty.
class MoveTuning {
 public:
  explicit MoveTuning(std::string className) : mClass(std::move(className)) {}
  float F(const char* key) const;
  int32_t I(const char* key) const;
  std::string S(const char* key) const;
  std::vector<float> Fs(const char* key) const;
  static void Reload();

 private:
  std::string mClass;
};

// One flight from start to end: it begins `delay` s after the run's start and lasts `time` s. The height
// follows the leap arc of apex `apex` over the start height, or `curve` (progress 0..1) times `apex`.
// A flight of no time lands at once.
struct Flight {
  engine::Vector3 start, end;
  float delay = 0, time = 0, apex = 0;
  const engine::AnimationCurve* curve = nullptr;
  bool flat = false;  // no height change: a slide along the ground at the start height

  // Progress at t s after the run's start, clamped to [0, 1].
  float Progress(float t) const;
  bool Begun(float t) const { return t >= delay; }
  bool Over(float t) const { return t >= delay + time; }
  engine::Vector3 At(float t) const;
  // Puts the entity at At(t).
  void Place(EntityBase* e, float t) const;
};

// The entity at height 0 where it stands.
void Land(EntityBase* e);
// The state event on the entity's action machine.
void SendEvent(EntityBase* e, const std::string& event, bool force = false);
// The monster-skill sound of a Sound row at the entity.
void PlaySkillSound(EntityBase* e, int32_t soundId);
// A Curve row's curve (reported and none without a row).
const engine::AnimationCurve* CurveOf(int32_t id);
// The hero of the running battle, none without one.
EntityBase* Hero();

// A private queue of waits and callbacks on the entity's own clock, bound at a run's start and emptied
// and unbound at every end. Waits add up from the moment of binding, so each step comes in the first
// frame its moment is reached, however many steps came before it.
class MoveTimeline {
 public:
  MoveTimeline();
  ~MoveTimeline();
  void Bind(EntityBase* e);
  void Clear();
  void Wait(float seconds);
  void Then(std::function<void()> step);
  void WaitThen(float seconds, std::function<void()> step);
  bool Bound() const { return mBound; }

 private:
  std::unique_ptr<ActionBattle> mQueue;
  EntityBase* mEntity = nullptr;
  float mOrigin = 0;  // the entity's clock when bound
  float mAt = 0;      // seconds after mOrigin that the steps queued so far reach
  bool mBound = false;
};

// The entity's skill-animation ends, heard while subscribed; Stop at every end.
class SkillEndWait {
 public:
  ~SkillEndWait() { Stop(); }
  void Listen(EntityBase* e, std::function<void()> onEnd);
  void Stop();
  bool Listening() const { return mEntity != nullptr; }

 private:
  EntityBase* mEntity = nullptr;
  engine::Ref<engine::Object> mAlive;  // mEntity, read as gone once its object is destroyed
  engine::Event<>::Token mToken = 0;
};

}  // namespace ai
