// The boss pieces the later boss families take up too: a summon record, an attack bracketed by animation
// speed changes, and the striker (strikes of weighted kinds, each with its rest and walk) read from the
// family file of the class that uses it.
#pragma once
#include <cstdint>
#include <vector>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"

class AITree;
class EntityBase;

namespace boss {

// CallData(id, alive a, per p, rings r1-r2), with no limit on the total.
#define CallRecord_FIELDS(F, O) F(int32_t, CallID) F(int32_t, MaxAliveCount) F(int32_t, perCount) F(AIRange, rings)
struct CallRecord {
  AI_RECORD(CallRecord_FIELDS)
  AIBase::CallData Data() const;
};

// A split on death into DivideCount children of an entity id.
#define DivideRecord_FIELDS(F, O) F(int32_t, entity) F(int32_t, DivideCount)
struct DivideRecord {
  AI_RECORD(DivideRecord_FIELDS)
};

// One weighted branch: an attack and the wait after it.
// attack, wait, weight: WeaponStat id, ms, odds
#define StrikeRecord_FIELDS(F, O) F(int32_t, attack) F(int32_t, wait) O(int32_t, weight)
struct StrikeRecord {
  AI_RECORD(StrikeRecord_FIELDS)
};

// An attack bracketed by animation speed changes that the second change takes back.
// AttackPrev, AttackEnd: added to the states' speed factors; fixed: 1 fires straight ahead without turning
#define SpeedAttack_FIELDS(F, O) F(int32_t, attack) O(float, AttackPrev) O(float, AttackEnd) O(int32_t, fixed)
struct SpeedAttack {
  AI_RECORD(SpeedAttack_FIELDS)
};
// Do(Speed(AttackPrev +x, AttackEnd +y)) of the changes times sign; states without a change are left out.
AIBase::Node SpeedDo(AITree& t, EntityBase* e, const SpeedAttack& s, float sign);
// The change, the attack and the change taken back, appended to out; an attack without changes alone.
void AddSpeedAttack(AITree& t, EntityBase* e, const SpeedAttack& s, std::vector<AIBase::Node>& out);

// Strikes of drawn kinds after a short wait, each followed by its rest and, where the record has one,
// a walk.
// walk: the walk after each strike, when the record gives its time
#define StrikerData_FIELDS(F, O) F(AIRange, start) F(std::vector<StrikeRecord>, strikes) O(AIRange, walk)
struct StrikerData {
  AI_RECORD(StrikerData_FIELDS)
};
class AIStriker : public AIBase {
 protected:
  // The family file holding the record of the name the boss was registered under.
  virtual const AIDataFile& Family() const;
  void OnInit() override;
};

}  // namespace boss
