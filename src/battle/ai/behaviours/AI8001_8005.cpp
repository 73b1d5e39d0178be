// The rooms' mechanisms: a turret that sprays rings of bullets in waves it is told of through the
// notification "UpdateWave", and wall guns that fire a short burst in their own direction whenever the
// hero steps on the room's floor button.
#include <memory>
#include <string>
#include <vector>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/AIData.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/AIFamily.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/ActionBasic.h"
#include "src/core/GameLogic.h"
#include "src/ui/Facade.h"

namespace {

AI_FAMILY_FILE("settings/mechanisms.json")

// The mechanisms' one record: the turret's bullet, ring sizes by wave, start-angle range (degrees) and
// wait before each ring; the guns' bullet, burst and angle (the key "gunAngle" + the gun's id).
struct MechanismData {
  static constexpr bool kWholeFile = true;
  int32_t turretBullet = 0, turretWaitMs = 0, gunBullet = 0, gunBurstCount = 0;
  std::vector<int32_t> turretRing;
  std::vector<float> turretStartAngle;
  float gunBurstWait = 0.0f;  // seconds
  float gunAngle = 0.0f;      // degrees, of the gun the record was read for
  void Read(const AIDataRecord& r, const std::string& name) {
    r.Read("turretBullet", turretBullet);
    r.Read("turretRing", turretRing);
    r.Read("turretStartAngle", turretStartAngle);
    r.Read("turretWaitMs", turretWaitMs);
    r.Read("gunBullet", gunBullet);
    r.Read("gunBurstCount", gunBurstCount);
    r.Read("gunBurstWait", gunBurstWait);
    const std::string angle = "gunAngle" + name.substr(std::string("AI").size());
    if (r.Has(angle.c_str())) r.Read(angle, gunAngle);
  }
};
const MechanismData& S(const AIBase& ai) { return Family().Get<MechanismData>(ai.ClassName()); }

// The wave turret: idle at wave 0; at wave n a ring every half second with a fresh start angle.
class AI8001 : public AIBase {
 public:
  ~AI8001() override { *mAlive = nullptr; }

  void OnWaveUpdate(int32_t wave) {
    waveid = wave;
    RecallOnInit();
  }
  int32_t waveid = 0;
  // Given away with "UpdateWave": it outlives nothing, answering nothing once this AI is gone.
  std::function<void(int32_t)> onWaveUpdate;

 protected:
  void OnInitOnce() override {
    std::weak_ptr<AI8001*> alive = mAlive;
    onWaveUpdate = [alive](int32_t wave) {
      if (auto self = alive.lock(); self && *self) (*self)->OnWaveUpdate(wave);
    };
    Facade::Instance().SendNotification("UpdateWave", onWaveUpdate);
  }
  void OnInit() override {
    if (waveid == 0) return;
    const std::vector<int32_t>& rings = S(*this).turretRing;
    if (waveid >= 1 && waveid <= static_cast<int32_t>(rings.size())) {
      const int32_t count = rings[static_cast<size_t>(waveid - 1)];
      AddAction(GetActionWaitDelegate(S(*this).turretWaitMs, [this, count] { Volley(count); }));
    }
    bLoopOnInit = true;
  }

 private:
  void Volley(int32_t count) {
    const std::vector<float>& start = S(*this).turretStartAngle;
    const float angle = start.size() == 2 ? GameLogic::Random(start[0], start[1]) : 0.0f;
    ai::FireRing(m_Entity, S(*this).turretBullet, count, angle);
  }
  std::shared_ptr<AI8001*> mAlive = std::make_shared<AI8001*>(this);
};

// A wall gun: a burst of bullets at its angle on every press of the floor button; a press during a
// burst fires one at once and queues the rest behind it. The guns differ only in their angle.
class AIWallGun : public AIBase {
 public:
  void OnAttack() {
    CreateBullet();
    const MechanismData& d = S(*this);
    for (int32_t i = 1; i < d.gunBurstCount; ++i) action.AddActionWaitDelegate(d.gunBurstWait, [this] { CreateBullet(); });
  }
  void CreateBullet() { ai::FireRing(m_Entity, S(*this).gunBullet, 1, S(*this).gunAngle); }

 protected:
  void OnInit() override {
    if (mButton != nullptr) return;  // a rebuilt list keeps its one subscription
    action.Init(false);
    mButton = MapCreator::Current();
    if (mButton != nullptr) mToken = mButton->Event_Button1101.Add([this] { OnAttack(); });
  }
  void OnAIDeInit() override {
    action.DeInit();
    if (mButton != nullptr) mButton->Event_Button1101.Remove(mToken);
    mButton = nullptr;
  }

 private:
  ActionBasic action;
  MapCreator* mButton = nullptr;
  engine::Event<>::Token mToken = 0;
};

}  // namespace

void RegisterAI8001_8005(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI8001>(registry, "AI8001");
  AIBase::RegisterClass<AIWallGun>(registry, "AI8002");
  AIBase::RegisterClass<AIWallGun>(registry, "AI8003");
  AIBase::RegisterClass<AIWallGun>(registry, "AI8004");
  AIBase::RegisterClass<AIWallGun>(registry, "AI8005");
}
