/*
 * Runs an equipment pick-up from its landing jump to its arrival at the hero. Awake ties the
 * object to its table row and its GoodsDrop, and SetEndPosition starts the jump, whose end calls
 * OnDropEnd. A matching trigger contact then starts the absorb, and UpdateProcess moves the piece
 * until it is close enough to be applied and cached. bStartAbsorb is the state they share:
 * BeAbsorb sets it, and arrival or the loss of the hero clears it.
 */
#include "src/battle/drop/EquipBase.h"

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/drop/DropAbsorb.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/drop/DropSettings.h"
#include "src/battle/drop/GoodsDrop.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapModels.h"

namespace {

const DropSettings& S() { return DropSettings::Get(); }

// An equipment pick-up's id is the last seven characters of its name ("Equip1000001").
constexpr std::size_t kEquipIdDigits = 7;

}  // namespace

EquipBase::EquipBase(std::string className) : RegisteredName(std::move(className), kEquipIdDigits) {}

void EquipBase::Awake() {
  m_Data = LocalModelManager::Instance().MapDropModel().GetBeanById(ClassID());
  m_Box = GetComponent<engine::BoxCollider>();
  m_GoodsDrop = GetComponent<GoodsDrop>();
  if (m_GoodsDrop == nullptr) m_GoodsDrop = gameObject()->AddComponent<GoodsDrop>();
  m_GoodsDrop->SetDropEnd([this] { OnDropEnd(); });
  if (engine::Transform* rotate = transform()->Find("child/rotate")) Ani_Rotate = rotate->gameObject()->GetComponent<engine::Animator>();
  AwakeInit();
}

// Needs Awake to have run, since m_GoodsDrop is used unchecked.
void EquipBase::SetEndPosition(engine::Vector3 start, engine::Vector3 end) {
  EndPosition = end;
  m_GoodsDrop->DropInitLast(start, end);
}

// Without a row or a taker the table effect is skipped, but OnGetGoods still runs and may receive
// null.
void EquipBase::GetGoods(EntityBase* entity) {
  if (m_Data != nullptr && entity != nullptr) m_Data->GetGoods(*entity);
  OnGetGoods(entity);
}

int32_t EquipBase::GetSound() const { return m_Data != nullptr ? m_Data->GetSound : 0; }

void EquipBase::BeAbsorb(EntityHero* hero) {
  if (bStartAbsorb || hero == nullptr || hero->GetIsDead()) return;
  AbsorbEntity = hero;
  mAbsorbObject = hero->gameObject();
  bStartAbsorb = true;
  mAbsorbTime = Updater::AliveTime();
}

void EquipBase::OnTriggerEnter(engine::Collider* other) {
  const int32_t layer = other->gameObject()->layer();
  // bAbsorbImme picks which of the two hero layers counts. OnAbsorb runs on each matching contact,
  // even when BeAbsorb then refuses because a flight is under way.
  if ((layer == LayerManager::PlayerAbsorb && !bAbsorbImme) || (layer == LayerManager::PlayerAbsorbImme && bAbsorbImme)) {
    OnAbsorb();
    BeAbsorb(BattleLogic::Self());
  }
  ChildTriggerEnter(other);
}

void EquipBase::UpdateProcess() {
  if (!bStartAbsorb) return;
  EntityHero* hero = mAbsorbObject ? AbsorbEntity : nullptr;
  // Losing the hero cancels the flight where it stands. With the flag cleared, a later contact can
  // start a new one with a fresh start time.
  if (hero == nullptr || hero->GetIsDead()) {
    bStartAbsorb = false;
    return;
  }
  const float t = Updater::AliveTime() - mAbsorbTime;
  engine::Vector3 pos = transform()->position();
  if (t < S().baseRiseTime) pos.y += S().baseRiseSpeed * Updater::delta();
  if (t > S().baseFlyDelay) {
    const engine::Vector3 to = hero->transform()->position() - pos;
    const float length = to.magnitude();
    // A piece already on the hero gets a zero direction instead of a division by zero.
    const engine::Vector3 dir = length < 0.00001f ? engine::Vector3() : to * (1.0f / length);
    // The step is a distance per update that grows with time. With a delay of 0.5, an acceleration
    // of 2 and t = 0.75 it is 0.25 * 2 = 0.5 units, cut to baseMaxStep if that is smaller.
    engine::Vector3 step = dir * ((t - S().baseFlyDelay) * S().baseAcceleration);
    if (step.magnitude() > S().baseMaxStep) step = dir * S().baseMaxStep;
    pos = pos + step;
  }
  transform()->SetPosition(pos);
  // Checked in the rise and the wait too, so a piece that starts within the arrive distance is
  // taken without flying.
  if ((hero->transform()->position() - pos).magnitude() <= S().baseArriveDistance) {
    transform()->SetPosition(hero->transform()->position());
    AbsorbEquipAtHero(*hero, *this);
    bStartAbsorb = false;
    BattleLogic::EffectCache(gameObject());
  }
}

namespace {

// An equipment pick-up that shows off when it lands.
class Equip1000001 : public EquipBase {
 public:
  Equip1000001() : EquipBase("Equip1000001") {}

 protected:
  void AwakeInit() override {
    if (engine::Transform* t = transform()->Find("Equip_EffectShow")) effect = t->gameObject()->GetComponent<engine::Animator>();
  }
  // Runs on each enable, so a reused piece hides its effect again until OnDropEnd shows it.
  void Init() override {
    if (effect != nullptr) effect->gameObject()->SetActive(false);
  }
  void OnDropEnd() override {
    if (effect != nullptr) {
      effect->gameObject()->SetActive(true);
      effect->Play("Equip_Show");
    }
    GameNode::CameraShake(CameraShakeType::EquipDrop);
  }

 private:
  engine::Animator* effect = nullptr;
};

}  // namespace

void RegisterEquipBase() { RegisterDropKind<Equip1000001>("Equip1000001"); }
