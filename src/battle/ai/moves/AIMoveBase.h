// The base of every move action AIMove<id>: one step of a behaviour tree that moves its entity by
// sending the movement controller "MoveJoy" commands as the hero's stick would, and that ends at once
// when the entity is stunned. Every change a move makes to its entity goes through its ledger, which the
// end of the run takes back. The steering kit below is what the move classes share. Owned by the AI's
// tree that built it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/RegisteredName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/ai/moves/AIMoveLedger.h"
#include "src/battle/entity/JoyData.h"
#include "src/core/ActionBasic.h"

class ConditionTime;
class EntityBase;
class FindPath;

class AIMoveBase : public ActionBasic::ActionUIBase, public engine::RegisteredName {
 public:
  AIMoveBase(EntityBase* entity, const std::string& className);
  ~AIMoveBase() override;

  // A condition that holds once time ms of game time have passed since it was made.
  static std::shared_ptr<ConditionTime> GetConditionTime(int32_t time);
  // The same with a time drawn between min and max ms (both ends possible).
  static std::shared_ptr<ConditionTime> GetConditionRandomTime(int32_t min, int32_t max);

  void OnDizzy(bool dizzy);
  AIMoveLedger& Ledger() { return mLedger; }

  JoyData m_MoveData;

 protected:
  void OnInit() final;
  void OnEnd1() override;
  virtual void OnInitBase() = 0;

  // --- Steering kit ---
  // The stick commands with a copy of m_MoveData.
  void AIMoveStart();
  void AIMoving();
  void AIMoveEnd();
  // Steers along a ground heading: angle, direction of length speed (1 = the entity's own speed), the
  // wanted facing.
  void Steer(float angle, float speed = 1.0f);
  void SteerToward(engine::Vector3 dir, float speed = 1.0f);
  // The unit ground vector toward a position; a random unit vector when standing on it.
  engine::Vector3 VectorToward(engine::Vector3 target) const;
  // Two draws in [-1, 1] normalised (a random unit vector when both are zero: drawn again once).
  static engine::Vector3 RandomVector();
  // The ground vector of a heading drawn in [0, 360].
  static engine::Vector3 RandomHeadingVector();
  // The leap arc at elapsed time t: delay d, flight time T, apex height G; progress clamped to [0, 1].
  static engine::Vector3 LeapPosition(engine::Vector3 start, engine::Vector3 end, float t, float d, float T, float G);

  // A path on the room grid, walked one cell at a time.
  class PathFollower {
   public:
    // A new path from `from` to `to`; false when it is empty.
    bool Search(FindPath* finder, engine::Vector3 from, engine::Vector3 to);
    // The current waypoint; dropped (and the next taken) once within reach (3D distance).
    bool Waypoint(engine::Vector3 at, float reach, engine::Vector3& out);
    bool Empty() const { return mNext >= mPoints.size(); }
    void Clear() {
      mPoints.clear();
      mNext = 0;
    }
    // Whether interval seconds have passed since the last search (the re-search clock).
    bool Due(float now, float interval) const { return now - mSearchTime >= interval; }

   private:
    std::vector<engine::Vector3> mPoints;
    size_t mNext = 0;
    float mSearchTime = -1e9f;
  };

 private:
  AIMoveLedger mLedger;
  engine::Ref<engine::Object> mEntityRef;  // m_Entity, read as gone once its object is destroyed
  engine::Event<bool>::Token mDizzyToken = 0;
  bool mDizzySubscribed = false;
};
