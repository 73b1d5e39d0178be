// The base of the summoning towers: every calldelay ms a wave of callcount units of callid, each first
// shown by a preview that flies from the tower to the unit's cell of its own room quarter, the unit
// called there a second later. Subclasses set callid and callcount before this OnInitOnce runs.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIData.h"
#include "src/core/SequencePool.h"

namespace engine {
class GameObject;
}

class AITowerCallBase : public AIBase {
 public:
  AITowerCallBase();
  ~AITowerCallBase() override;

  int32_t callid = 0;       // the summoned entity id
  int32_t callcount = 0;    // units per wave
  int32_t calldelay = 0;    // ms, the wave period
  float prev_scale = 1.0f;  // the previews' scale
  SequencePool mSeqPool;    // the wave's tween sequences
  float delay = 0.0f;       // s between two units of a wave, and each preview's flight
  std::vector<engine::Vector3> poslist;              // the current wave's cells
  std::vector<engine::Ref<engine::GameObject>> prevs;  // the current wave's previews still out

 protected:
  void OnInitOnce() override;
  void OnInit() override;
  void OnAIDeInit() override;

  // Kills the last wave's sequences and starts the next one.
  void SummonWave();
  // The entity unit i of a wave is: callid, unless a subclass calls a mixed wave.
  virtual int32_t CallIdAt(int32_t /*i*/) const { return callid; }

 private:
  void ShowPreview(int32_t i);
  void CallUnit(int32_t i);
  // Every preview still out goes back to the effect pool.
  void ReturnPreviews();

  std::map<int32_t, engine::Ref<engine::GameObject>> unitPrevs_;  // the preview of each unit of the wave
};

// A tower's one kind: its unit and the units of a wave, as the tower's family record names them.
#define TowerKindData_FIELDS(F, O) F(int32_t, callid) F(int32_t, callcount)
struct TowerKindData {
  AI_RECORD(TowerKindData_FIELDS)
};

// A tower calling one kind, read from its record in the family file File() gives.
template <const AIDataFile& (*File)()>
class AITowerOfKind : public AITowerCallBase {
 protected:
  void OnInitOnce() override {
    const TowerKindData& d = File().template Get<TowerKindData>(ClassName());
    callid = d.callid;
    callcount = d.callcount;
    AITowerCallBase::OnInitOnce();
  }
};
