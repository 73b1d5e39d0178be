// The rooms' mechanisms: a turret that sprays rings of bullets in waves it is told of through the
// notification "UpdateWave", and wall guns that fire a short burst in their own direction whenever the
// hero steps on the room's floor button.
#include <memory>

#include "src/battle/ai/AIBase.h"
#include "src/battle/ai/AIBullets.h"
#include "src/battle/ai/AITree.h"
#include "src/battle/ai/behaviours/RegisterBehaviours.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/ActionBasic.h"
#include "src/core/GameLogic.h"
#include "src/tables/SettingsFile.h"
#include "src/ui/Facade.h"

namespace {

const SettingsFile& S() {
  static SettingsFile file("settings/mechanisms.json", "AIMechanisms");
  return file;
}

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
    const std::vector<float> rings = S().Floats("turretRing");
    if (waveid >= 1 && waveid <= static_cast<int32_t>(rings.size())) {
      const int32_t count = static_cast<int32_t>(rings[static_cast<size_t>(waveid - 1)]);
      AddAction(GetActionWaitDelegate(S().Int("turretWaitMs"), [this, count] { Volley(count); }));
    }
    bLoopOnInit = true;
  }

 private:
  void Volley(int32_t count) {
    const std::vector<float> start = S().Floats("turretStartAngle");
    const float angle = start.size() == 2 ? GameLogic::Random(start[0], start[1]) : 0.0f;
    ai::FireRing(m_Entity, S().Int("turretBullet"), count, angle);
  }
  std::shared_ptr<AI8001*> mAlive = std::make_shared<AI8001*>(this);
};

// A wall gun: three bullets 0.2 s apart at its angle on every press of the floor button; a press during
// a burst fires one at once and queues two more behind it.
class AI8002 : public AIBase {
 public:
  virtual float BulletAngle() const { return S().Float("gunAngle8002"); }
  void OnAttack() {
    CreateBullet();
    const float wait = S().Float("gunBurstWait");
    for (int32_t i = 1; i < S().Int("gunBurstCount"); ++i) action.AddActionWaitDelegate(wait, [this] { CreateBullet(); });
  }
  void CreateBullet() { ai::FireRing(m_Entity, S().Int("gunBullet"), 1, BulletAngle()); }

 protected:
  void OnInit() override {
    if (mButton != nullptr) return;  // a rebuilt list keeps its one subscription
    action.Init(false);
    mButton = MapCreator::GetLinks().Current();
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

class AI8003 : public AI8002 {
 public:
  float BulletAngle() const override { return S().Float("gunAngle8003"); }
};
class AI8004 : public AI8002 {
 public:
  float BulletAngle() const override { return S().Float("gunAngle8004"); }
};
class AI8005 : public AI8002 {
 public:
  float BulletAngle() const override { return S().Float("gunAngle8005"); }
};

}  // namespace

void RegisterAI8001_8005(engine::ClassRegistry<AIBase>& registry) {
  AIBase::RegisterClass<AI8001>(registry, "AI8001");
  AIBase::RegisterClass<AI8002>(registry, "AI8002");
  AIBase::RegisterClass<AI8003>(registry, "AI8003");
  AIBase::RegisterClass<AI8004>(registry, "AI8004");
  AIBase::RegisterClass<AI8005>(registry, "AI8005");
}
