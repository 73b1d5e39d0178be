/*
 * Runs a tower's repeated waves of summoned units. OnInit loops SummonWave, which gives each unit
 * a tween sequence that calls ShowPreview and, after a pause, CallUnit. ShowPreview adds the
 * unit's cell to poslist and CallUnit reads it there by unit number, so cells must be added in
 * unit order. prevs and unitPrevs_ track the same markers, and both drop a marker once its unit is
 * called or the wave is cut short.
 */
#include "src/battle/ai/AITowerCallBase.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AIRoomSpots.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"

namespace {

#define TowerData_FIELDS(F, O)                                                                                   \
  F(int32_t, calldelay) F(AIRange, firstWave) F(float, delay) F(float, prev_scale) F(float, summonAfter) \
  F(float, nearest) F(int32_t, redraws) F(std::string, preview)
struct TowerData {
  AI_RECORD(TowerData_FIELDS)
};
const TowerData& Tower() {
  static const AIDataFile file("settings/ai/AITowerCallBase.json");
  return file.Get<TowerData>("");
}

}  // namespace

AITowerCallBase::AITowerCallBase() {
  const TowerData& d = Tower();
  calldelay = d.calldelay;
  delay = d.delay;
  prev_scale = d.prev_scale;
}

AITowerCallBase::~AITowerCallBase() {
  // The queued callbacks hold this, so they must go before the object does.
  mSeqPool.Clear();
  ReturnPreviews();
}

void AITowerCallBase::OnInitOnce() {
  AIBase::OnInitOnce();
  if (callid == 0) SdkManager::Bugly_Report("AITowerCallBase", ClassName() + ".callid == 0");
  if (callcount == 0) SdkManager::Bugly_Report("AITowerCallBase", ClassName() + ".callcount == 0");
}

void AITowerCallBase::OnInit() {
  const TowerData& d = Tower();
  const int32_t r = GameLogic::Random(d.firstWave.min, d.firstWave.max);
  AITree t(*this);
  // The two waits add up to calldelay: with calldelay 5000 and r = 1200, waves come at about 1200,
  // 6200 and 11200 ms. r must not exceed calldelay.
  t.Loop({t.Wait(r), t.Do([this] { SummonWave(); }), t.Wait(calldelay - r)});
}

void AITowerCallBase::OnAIDeInit() {
  mSeqPool.Clear();
  ReturnPreviews();
  AIBase::OnAIDeInit();
}

void AITowerCallBase::SummonWave() {
  // Kills callbacks still due, which would otherwise work on the new wave's poslist.
  mSeqPool.Clear();
  // A wave cut short by the next one would leave its previews out of the pool for good.
  ReturnPreviews();
  poslist.clear();
  const float after = Tower().summonAfter;
  for (int32_t i = 0; i < callcount; ++i) {
    engine::Sequence seq = mSeqPool.Get();
    // With delay 0.5 and after 1, unit 2 is shown at 1 s and called at 2 s.
    if (i > 0) seq.AppendInterval(delay * static_cast<float>(i));
    seq.AppendCallback([this, i] { ShowPreview(i); });
    seq.AppendInterval(after);
    seq.AppendCallback([this, i] { CallUnit(i); });
  }
}

void AITowerCallBase::ShowPreview(int32_t i) {
  if (m_Entity == nullptr) return;
  const TowerData& d = Tower();
  const engine::Vector3 from = m_Entity->position();
  // Stored even if no effect comes, so that later units keep their index. Quarters repeat by four:
  // units 0 and 4 share quarter 0.
  poslist.push_back(ai::SpotInQuarter(i % 4, from, d.nearest, d.redraws));
  engine::GameObject* o = BattleLogic::EffectGet(d.preview);
  if (o == nullptr) return;
  o->transform()->SetPosition(from);
  o->transform()->SetLocalScale({prev_scale, prev_scale, prev_scale});
  prevs.push_back(o);
  unitPrevs_[i] = o;
  engine::TransformTweens::Move(o->transform(), poslist.back(), delay);
}

void AITowerCallBase::CallUnit(int32_t i) {
  // The unit's preview has shown its cell: back to the pool as the unit comes.
  if (engine::GameObject* o = unitPrevs_[i].get()) {
    // Taken out of prevs first, so ReturnPreviews cannot pool it a second time.
    std::erase_if(prevs, [o](const engine::Ref<engine::GameObject>& p) { return p.get() == o; });
    ai::ReturnMarker(o);
  }
  unitPrevs_.erase(i);
  // No cell was stored if the entity was missing at preview time.
  if (i < 0 || static_cast<size_t>(i) >= poslist.size()) return;
  CallOneInternal(CallIdAt(i), poslist[static_cast<size_t>(i)], true);
}

void AITowerCallBase::ReturnPreviews() {
  for (engine::Ref<engine::GameObject>& p : prevs) ai::ReturnMarker(p.get());
  prevs.clear();
  unitPrevs_.clear();
}
