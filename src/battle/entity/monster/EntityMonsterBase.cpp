// The monster base: life steps, hit-back slide, contact damage, the HP-change bookkeeping and the death
// list.
#include "src/battle/entity/monster/EntityMonsterBase.h"

#include <cstdlib>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/drop/DropBase.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/LayerManager.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/MapGoods.h"

namespace {

const MonsterSettings& S() { return MonsterSettings::Get(); }

// Gives null when there is no release manager, so callers must test the result.
EntityManager* Registry() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

// The pointer is dereferenced untested: the battle data must exist whenever a monster asks for it.
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }

// Whole numbers of the text; a part that is not one gives 0.
int32_t ToInt(const std::string& text) {
  // strtol stops at the first character that does not fit, so "12abc" gives 12; end stays at the
  // start when nothing could be read.
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  return end != text.c_str() ? static_cast<int32_t>(v) : 0;
}

}  // namespace

// --- Weighted goods ---

void EntityMonsterBase::DropRandomData::InitDrop(const std::vector<std::string>& texts) {
  // Each text is "id,weight". One without a comma gets weight 0: it is listed but can never be
  // drawn. DropWeight keeps the running sum that GetRandom rolls against, so a second call extends
  // the list instead of replacing it.
  for (const std::string& text : texts) {
    const size_t comma = text.find(',');
    DropData d;
    d.GoodID = ToInt(text.substr(0, comma));
    d.Weight = comma == std::string::npos ? 0 : ToInt(text.substr(comma + 1));
    DropWeight += d.Weight;
    mDropList.push_back(d);
  }
}

// Walks the list, taking each weight off the roll until the roll falls inside one. With weights 30
// and 70, a roll of 45 is not below 30, becomes 15, and lands in the second entry. An empty list,
// a total of 0 or a negative id gives 0.
int32_t EntityMonsterBase::DropRandomData::GetRandom() const {
  if (DropWeight <= 0) return 0;
  int32_t r = GameLogic::Random(0, DropWeight);
  for (const DropData& d : mDropList) {
    if (d.Weight > r) return d.GoodID < 0 ? 0 : d.GoodID;
    r -= d.Weight;
  }
  return 0;
}

// --- Life steps ---

EntityMonsterBase::EntityMonsterBase() = default;
// Only the base part is copied; the clone's own members are initialised afresh, so it shares no
// drop rules, contact or slide with its template.
EntityMonsterBase::EntityMonsterBase(const EntityMonsterBase& other) : EntityCallBase(other) {}
EntityMonsterBase::~EntityMonsterBase() { mSequencePool.Clear(); }

std::string EntityMonsterBase::ModelPath() const { return S().modelPath; }

void EntityMonsterBase::OnInitBefore() {
  EntityCallBase::OnInitBefore();
  HPSliderName = m_bElite ? S().eliteSlider : S().monsterSlider;
}

void EntityMonsterBase::OnInit() {
  EntityCallBase::OnInit();
  m_MoveCtrl.Init(this);
  m_AttackCtrl.Init(this);
  mSoldierData = LocalModelManager::Instance().SoldierModel().GetBeanById(ClassID);
  // A missing row is reported but does not stop set-up, so mSoldierData can stay null and any use
  // of it has to test for that.
  if (mSoldierData == nullptr)
    SdkManager::Bugly_Report("EntityMonsterBase.cs", "Soldier_soldier dont have " + std::to_string(ClassID) + " monster");
  m_MoveCtrl.Start();
  m_AttackCtrl.Start();
  if (EntityManager* registry = Registry()) registry->Add(this);
  m_AttackCtrl.SetRotate(S().facing);
  // Colliders stay off until StartInit turns them on, so a monster still being set up touches
  // nothing.
  SetCollider(false);
}

void EntityMonsterBase::OnCreateModel() {
  EntityCallBase::OnCreateModel();
  ExcuteSoldierUp();
}

void EntityMonsterBase::StartInit() {
  EntityCallBase::StartInit();
  SetCollider(true);
  // Without a Soldier row the monster has no drop rules: it releases nothing.
  if (mSoldierData == nullptr) return;
  mDrop = DropBase::Create(Data().mMode);
  if (mDrop != nullptr) mDrop->Init(mSoldierData, m_EntityData != nullptr ? m_EntityData->MaxHP : 0);
}

void EntityMonsterBase::OnDeInitLogic() {
  mSequencePool.Clear();
  TriggerEnd();
  EntityCallBase::OnDeInitLogic();
}

// Bosses that split override this to add the maximum HP of their children.
int64_t EntityMonsterBase::GetBossHP() { return m_EntityData != nullptr ? m_EntityData->MaxHP : 0; }

void EntityMonsterBase::WeaponHandShow(bool show) {
  if (m_Body == nullptr) return;
  for (const auto& hand : {m_Body->LeftWeapon, m_Body->RightWeapon}) {
    if (hand) hand->gameObject()->SetActive(show);
  }
}

void EntityMonsterBase::ExcuteSoldierUp() {
  GameModeBase* mode = Data().mModeData.get();
  if (mode == nullptr || m_EntityData == nullptr) return;
  for (const std::string& text : mode->GetMonsterTmxAttributes()) {
    if (text.empty()) continue;  // a room without modifiers
    // The text is parsed here, not passed on as it is, so that an elite's HP value can be changed
    // before it is applied.
    MapGoods::GoodData good = MapGoods::GetGoodData(text);
    // An elite doubles the room's modifier on top of a whole extra maximum.
    if (m_bElite && good.goodType == S().eliteHPName) good.value = S().eliteHPFactor * good.value + S().eliteHPBase;
    m_EntityData->ExcuteAttributes(good.goodType, good.value);
  }
}

void EntityMonsterBase::StartCall() {
  ShowHP(false);
  // The callback runs after a delay, when the monster may be gone, so it holds a Ref and tests it
  // instead of capturing this.
  engine::Ref<EntityMonsterBase> self = this;
  engine::Sequence seq = mSequencePool.Get();
  seq.AppendInterval(S().callShowDelay).AppendCallback([self] {
    if (self) self->ShowHP(true);
  });
}

void EntityMonsterBase::InitDivideID() {
  // An id that is already set is kept. Otherwise the next number of a counter shared by all
  // monsters is used, so two monsters numbered here never get the same one.
  if (!mDivideID.empty()) return;
  static int64_t next = 0;
  DivideID(std::to_string(++next));
}

void EntityMonsterBase::RandomDiagonal() {
  // The heading is the base plus a whole number of steps: with a base of 45 and a step of 90, a
  // roll of 2 faces 225.
  const int32_t r = GameLogic::Random(0, S().diagonalCount);
  m_AttackCtrl.SetRotate(S().diagonalBase + S().diagonalStep * static_cast<float>(r));
}

void EntityMonsterBase::FireBullets(const std::vector<std::pair<float, float>>& headings) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || m_Data == nullptr || headings.empty()) return;
  // Bullets start at the body's effect mask, or at the monster's own position when there is none.
  const engine::Vector3 from = m_Body != nullptr && m_Body->EffectMask ? m_Body->EffectMask->position() : position();
  // One bullet leaves per pair. Equal ends are a fixed heading, so (90, 90) fires at exactly 90,
  // while (0, 180) draws a heading between the two.
  for (const auto& [min, max] : headings)
    release->Bullet()->CreateBullet(this, m_Data->WeaponID, from, min == max ? min : GameLogic::Random(min, max));
}

// --- Frame work ---

bool EntityMonsterBase::RoomRunning() const {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && release->Game()->RoomState() == RoomState::Runing;
}

void EntityMonsterBase::UpdateProcess(float delta) {
  EntityCallBase::UpdateProcess(delta);
  // Outside a running room the base update still runs, but the monster neither attacks nor deals
  // contact damage.
  if (GetIsDead() || !RoomRunning()) return;
  m_AttackCtrl.UpdateProgress(delta);
  UpdateTrigger();
}

void EntityMonsterBase::UpdateFixed() {
  // This comes before the death and room checks, so a slide that has begun keeps counting down
  // even when movement is held.
  HittedUpdate();
  if (!GetIsDead() && RoomRunning()) m_MoveCtrl.UpdateProgress(engine::Time::fixedDeltaTime());
}

// --- Hit-back ---

bool EntityMonsterBase::SetHitted(const HittedData& data) {
  // A hit that the base turns down starts no slide, and the false result tells overrides that
  // nothing landed.
  if (!EntityCallBase::SetHitted(data)) return false;
  StartHittedBack(data.backtatio);
  return true;
}

void EntityMonsterBase::StartHittedBack(float backRatio) {
  // A hit during a slide starts no new one.
  if (backRatio <= 0.0f || m_State != EntityState::Normal) return;
  HittedBackIndex = S().hittedSteps;
  HittedReal = backRatio * S().hittedMax;
  m_State = EntityState::Hitted;
}

void EntityMonsterBase::HittedUpdate() {
  if (m_State != EntityState::Hitted) return;
  // The index goes below 0 only after a step with HittedV at 0, so the slide has already come to
  // rest when the state returns to Normal and new slides are accepted.
  if (HittedBackIndex < 0) {
    HittedV = 0.0f;
    m_MoveCtrl.ResetRigidBody();
    m_State = EntityState::Normal;
    return;
  }
  // Keeps a step setting of 0 or less from becoming the divisor below.
  const int32_t steps = S().hittedSteps > 0 ? S().hittedSteps : 1;
  // HittedV falls in a straight line: with 5 steps and HittedReal 10 it goes 10, 8, 6, 4, 2, 0,
  // and the call after that ends the slide.
  HittedV = HittedReal * static_cast<float>(HittedBackIndex) / static_cast<float>(steps);
  --HittedBackIndex;
}

// --- Contact damage ---

void EntityMonsterBase::CollisionEnterExtra(const engine::Collision& collision) { TouchBegin(collision.gameObject); }
void EntityMonsterBase::CollisionExitExtra(const engine::Collision& collision) { TouchEnd(collision.gameObject); }

void EntityMonsterBase::OnTriggerEnterExtra(engine::Collider* other) {
  // Trigger and collision callbacks both lead to TouchBegin and TouchEnd, but trigger ones count
  // only while GetColliderTrigger holds.
  if (other != nullptr && GetColliderTrigger()) TouchBegin(other->gameObject());
}

void EntityMonsterBase::OnTriggerExitExtra(engine::Collider* other) {
  if (other != nullptr && GetColliderTrigger()) TouchEnd(other->gameObject());
}

void EntityMonsterBase::TouchBegin(engine::GameObject* other) {
  if (other == nullptr) return;
  const int32_t layer = other->layer();
  if (layer != LayerManager::Player && layer != LayerManager::Fly) return;
  EntityManager* registry = Registry();
  EntityBase* entity = registry != nullptr ? registry->GetEntityByChild(other) : nullptr;
  if (entity == nullptr || BattleLogic::IsSameTeam(this, entity)) return;
  // One entity is tracked at a time: a later touch replaces the earlier one, whose exit then no
  // longer ends the contact.
  triggerentity = entity;
  TriggerStart();
}

void EntityMonsterBase::TouchEnd(engine::GameObject* other) {
  if (other != nullptr && triggerentity && triggerentity->gameObject() == other) TriggerEnd();
}

void EntityMonsterBase::UpdateTrigger() {
  if (!isinTrigger) return;
  if (GetIsDead() || (triggerentity && triggerentity->GetIsDead()) || !GetMeshShow()) {
    TriggerEnd();
    return;
  }
  // The clock is not reset when contact ends: a new touch within the interval waits for the rest.
  if (triggerentity && Updater::AliveTime() - triggertime > S().contactInterval) {
    triggertime = Updater::AliveTime();
    HitEntity(triggerentity.get());
  }
}

void EntityMonsterBase::HitEntity(EntityBase* entity) {
  if (GetIsDead() || (triggerentity && triggerentity->GetIsDead()) || !GetColliderEnable() || m_EntityData == nullptr)
    return;
  const int32_t sound = mSoldierData != nullptr ? mSoldierData->BodyHitSoundID : 0;
  // Damage travels as a negative HP change, so a body hit of 50 is sent as -50. OnHitEntity
  // follows for what a subclass adds, such as the contact buff of EntityBoss5049.
  BattleLogic::SendHit_Body(entity, this, -static_cast<int64_t>(m_EntityData->GetBodyHit()), sound);
  OnHitEntity(entity);
}

// --- HP changes and death ---

void EntityMonsterBase::OnChangeHP(EntityBase* entity, int64_t HP) {
  EntityCallBase::OnChangeHP(entity, HP);
  // HP is the change, not what is left: negative for damage. Drops for being hit are asked for
  // before the death check, so the killing blow can release them too.
  if (mDrop != nullptr) CreateDeadGoods(mDrop->GetHittedList(HP));
  EntityHero* hero = BattleLogic::Self();
  auto heroMP = [hero](float change) {
    if (hero != nullptr) hero->ChangeMP(change);
  };
  const int64_t maxHP = m_EntityData != nullptr ? m_EntityData->MaxHP : 0;
  // The hero gains MP by the share of the maximum HP taken off: 25 of 100 with an mpHitShare of 10
  // gives 2.5. Healing gives none, and a kill adds its own amount below.
  if (HP < 0 && maxHP > 0) heroMP(static_cast<float>(-HP) / static_cast<float>(maxHP) * S().mpHitShare);
  if (!GetIsDead()) return;
  // Kills are counted under the data row's CharID, or the ClassID when there is no row.
  const int32_t charID = m_Data != nullptr ? m_Data->CharID : ClassID;
  if (m_Type == EntityType::Boss) {
    Data().AddKillBoss(charID);
    heroMP(S().mpKillBoss);
  } else {
    Data().AddKillMonsters(charID);
    heroMP(S().mpKill);
  }
  TriggerEnd();
  if (ReleaseManager* release = GameLogic::Release()) {
    if (RoomGenerateBase* generator = release->Mode()->RoomGenerate) generator->CheckOpenDoor();
  }
  if (!mDivideID.empty()) {
    if (EntityManager* registry = Registry()) registry->RemoveDivide(mDivideID);
  }
  // A splitting monster drops nothing: its children do.
  if (m_Data == nullptr || m_Data->Divide == 0) {
    OnCreateDeadGoods();
    CreateDeadGoods(OnGetGoodList());
  }
  RemoveMove();
}

std::vector<BattleDropData> EntityMonsterBase::OnGetGoodList() {
  std::vector<BattleDropData> list;
  // A monster flagged bCall, one without its rows or one that dies outside a running room adds
  // nothing to the list.
  if (!RoomRunning() || bCall || mSoldierData == nullptr || m_EntityData == nullptr) return list;
  BattleModuleData& data = Data();
  const EntityAttributeBase& a = m_EntityData->attribute;
  if (data.Challenge_DropExp()) {
    // The cast cuts toward zero: 15 Exp with a bonus of 0.25 makes 18.75 and pays 18.
    const int32_t exp = static_cast<int32_t>((1.0f + a.Monster_ExpPercent.Value) * static_cast<float>(mSoldierData->Exp));
    for (BattleDropData& orb : BattleLogic::GetExpList(exp)) list.push_back(std::move(orb));
  }
  if (mDrop != nullptr) {
    for (BattleDropData& good : mDrop->GetDropDead()) list.push_back(std::move(good));
  }
  if (data.Challenge_RecoverHP()) {
    BattleDropData orb{static_cast<FoodType>(S().hpOrbFood), S().hpOrbChild, 0};
    const float factor = 1.0f + a.Monster_HPDrop.Value;
    // Each chance is rolled on its own, so one death can leave up to three orbs. With a roll limit
    // of 100, a chance of 20 and a Monster_HPDrop of 0.5, the roll must come out below 30.
    for (int32_t chance : {mSoldierData->HPDrop1, mSoldierData->HPDrop2, mSoldierData->HPDrop3}) {
      if (GameLogic::Random(0.0f, S().hpOrbRollMax) < factor * static_cast<float>(chance)) list.push_back(orb);
    }
  }
  return list;
}

void EntityMonsterBase::CreateDeadGoods(const std::vector<BattleDropData>& list) {
  if (list.empty()) return;
  const int32_t radius = mSoldierData != nullptr ? mSoldierData->DropRadius : 0;
  // The mode driver scatters the list around the monster.
  if (ReleaseManager* release = GameLogic::Release()) release->Mode()->CreateGoods(position(), list, radius);
}

void EntityMonsterBase::CreateGoods() {
  // The same two steps as at death but without the Divide check, so a splitting monster called
  // here can drop goods.
  OnCreateDeadGoods();
  CreateDeadGoods(OnGetGoodList());
}

void EntityMonsterBase::DeadCallBack() {
  // The same Divide test as in OnChangeHP, so the monsters that skip their death drops are the
  // ones that leave at once.
  if (m_Data == nullptr || m_Data->Divide == 0) {
    EntityCallBase::DeadCallBack();
    return;
  }
  // A splitting monster leaves at once, without the delay and without the death effect.
  if (m_AniCtrl != nullptr) m_AniCtrl->DeadDown();
  DeInit();
}
