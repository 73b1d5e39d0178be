// The entity root: build, frame work, commands, weapon, show counters and teardown. Hits, HP, death
// and splitting are in EntityBase_Hits.cpp.
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"

#include <cstring>

#include "engine/base/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHitCtrl.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/entity/EntityStandIns.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillBase.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/LayerManager.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"

// Builds a fighting entity from its character row, runs its per-frame work and takes it apart
// again. Init makes the owned parts first, then the model and HP bar, calling the kinds' virtual
// slots between steps; DeInit tears down logic, then mesh, then calls the kind's last slot.
// Commands go from ExcuteCommend to the handlers in ctrlsList, and removed handlers wait in
// ctrlsRemoved until the next Update, since one may still be running. The show methods work on
// shared counters, so a hide needs its matching show.
const char* EntityTypeName(EntityType type) {
  switch (type) {
    case EntityType::Invalid: return "Invalid";
    case EntityType::Hero: return "Hero";
    case EntityType::Soldier: return "Soldier";
    case EntityType::Boss: return "Boss";
    case EntityType::Baby: return "Baby";
    case EntityType::Tower: return "Tower";
    default: break;  // the kinds without a name of their own here
  }
  return "Invalid";
}

// --- Build ---

void EntityBase::Init(int32_t id) {
  Debugger::Log("@LOG EntityBase.Init id:" + std::to_string(id));
  ClassID = id;
  // The row may be missing: the build goes on without one, so later uses of m_Data test it for
  // null.
  m_Data = LocalModelManager::Instance().CharacterStatModel().GetBeanById(id);
  UpdateName();
  if (m_Data != nullptr && m_Data->Speed == 0) {
    if (engine::Rigidbody* body = rigid()) body->SetFrozen(true);
  }
  // A type set before Init wins over the row's TypeID. The name contains the type, so it is built
  // again once the row has supplied one.
  if (m_Type == EntityType::Invalid && m_Data != nullptr) {
    m_Type = static_cast<EntityType>(m_Data->TypeID);
    UpdateName();
  }
  OnInitBefore();
  m_HitEdit = GetComponent<HitEdit>();
  if (m_HitEdit == nullptr) SdkManager::Bugly_Report(ClassName, " dont have HitEdit!!!");
  // These parts must exist before InitCharacter, CreateModel and OnInit, which use them without a
  // null test.
  m_EntityData = std::make_unique<EntityData>();
  m_AniCtrl = std::make_unique<AnimatorBase>();
  mHitCtrl = std::make_unique<EntityHitCtrl>();
  mHitCtrl->Init(this);
  AddController<EntityLifeCtrl>();
  AddController<BuffCtrl>();
  mAction = std::make_unique<ActionBattle>();
  mAction->Init(this);
  InitCharacter();
  CreateModel();
  OnInit();
  OnInitAfter();
  // Comes last because it lowers the show counter of a bar that OnInitAfter has just bound to this
  // entity.
  MissBossHP();
}

void EntityBase::InitCharacter() { m_EntityData->Init(this, ClassID); }

// Joins type, CharID and a random number, for example "Entity_Soldier_3001_4821". Without a row
// the object's present name takes the place of the CharID. _namep is refreshed here too, so
// _name() keeps matching the object.
void EntityBase::UpdateName() {
  const std::string id = m_Data != nullptr ? std::to_string(m_Data->CharID) : gameObject()->name();
  const std::string name =
      std::string("Entity_") + EntityTypeName(m_Type) + "_" + id + "_" + std::to_string(GameLogic::Random(1000, 9999));
  gameObject()->SetName(name);
  _namep = name;
}

// Without a row there is neither model nor HP bar, and OnCreateModel is not called. If only the
// model cannot be had, child and m_Body stay null and the remaining steps still run.
void EntityBase::CreateModel() {
  if (m_Data == nullptr) return;
  engine::GameObject* model = BattleLogic::EntityGet("Game/Models/" + m_Data->ModelID);
  if (model != nullptr) {
    model->transform()->SetParent(transform(), false);
    model->transform()->SetLocalPosition(engine::Vector3());
    model->transform()->SetLocalRotation(engine::Quaternion::identity());
    model->transform()->SetLocalScale(engine::Vector3::one());
    child = model;
    m_Body = model->GetComponent<BodyMask>();
  }
  CreateHP();
  // Runs after child and m_Body are set, so the animation front can find the model through the
  // entity.
  m_AniCtrl->Init(this);
  OnCreateModel();
}

void EntityBase::CreateHP() {
  engine::GameObject* o = BattleLogic::EffectGet("Game/UI/" + HPSliderName);
  if (o == nullptr) return;
  m_HPSlider = o->GetComponent<HpSlider>();
  if (m_HPSlider == nullptr) {
    BattleLogic::EffectCache(o);  // a template without its bar component shows nothing
    return;
  }
  GameTools::SetParentNormal(o->transform(), GameNode::m_HP());
}

void EntityBase::OnInitAfter() {
  if (m_HitEdit != nullptr) m_HitEdit->Init(this);
  if (m_HPSlider != nullptr) m_HPSlider->Init(this);
  // The row's own skills
  if (m_Data != nullptr)
    for (int32_t skill : m_Data->Skills) AddSkillAuto(skill);
  // The entity's clock starts at the Updater's time and then advances by itself in UpdateProcess.
  // Starting at 12 s, after 3 s of play with 1 s of it dizzy, it reads 14.
  AliveTime = Updater::AliveTime();
  InitBossHP();
  if (m_Body != nullptr) m_Body->SetEntity(this);
  m_EntityData->InitAfter();
  StartInit();
}

// Hides the overhead bar of a boss that takes no part in splitting: its row has Divide 0, it has
// no divide id and bDivide is off. With the counter at its initial 1, this request brings it to 0.
void EntityBase::MissBossHP() {
  if (m_Type == EntityType::Boss && m_Data != nullptr && m_Data->Divide == 0 && mDivideID.empty() && !bDivide)
    ShowHP(false);
}

EntityType EntityBase::Type() const {
  if (m_Type == EntityType::Invalid)
    SdkManager::Bugly_Report("EntityBase", "EntityType Invalid " + (gameObject() ? gameObject()->name() : std::string()));
  return m_Type;
}

void EntityBase::SetEntityType(EntityType type) {
  m_Type = type;
  UpdateName();
}

bool EntityBase::IsSelf() const {
  // Asked many times a frame: the registry is looked up once (it is made on first use, never null).
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr && static_cast<const EntityBase*>(release->Entity()->GetSelf()) == this;
}

engine::Rigidbody* EntityBase::rigid() {
  if (!_rigid) _rigid = GetComponent<engine::Rigidbody>();
  return _rigid.get();
}

const std::string& EntityBase::_name() {
  if (_namep.empty()) _namep = gameObject()->name();
  return _namep;
}

engine::Vector3 EntityBase::position() const { return transform()->position(); }

void EntityBase::SetFacing(const engine::Quaternion& facing) {
  // The same facing to the bit keeps its angles, worked out or still due.
  if (facingHeld_ && std::memcmp(&facing, &facing_, sizeof facing) == 0) return;
  // Only stores the rotation; eulerAngles() converts it on the next read and clears facingDue_.
  // SetEulerAngles drops facingHeld_, so the same rotation handed in afterwards is taken as new.
  facing_ = facing;
  facingHeld_ = true;
  facingDue_ = true;
}

engine::Vector3 EntityBase::eulerAngles() const {
  if (facingDue_) {
    _eulerAngles = facing_.eulerAngles();
    facingDue_ = false;
  }
  return _eulerAngles;
}

bool EntityBase::GetIsInCamera() const { return m_Body != nullptr && m_Body->bVisible; }

EntityBase* EntityBase::m_HatredTarget() {
  EntityBase* t = static_cast<EntityBase*>(m_HatredTargetP.get());
  // The hero stays a valid target even when dead; any other dead target is dropped and searched
  // for again.
  if (t != nullptr && (t->IsSelf() || !t->GetIsDead())) return t;
  t = BattleLogic::FindTarget(this);
  m_HatredTargetP = t;
  return t;
}

void EntityBase::m_HatredTarget(EntityBase* target) {
  // The hero accepts any target, null included, which clears the present one. For other entities a
  // null or dead target is ignored and the old one stays.
  if (IsSelf() || (target != nullptr && !target->GetIsDead())) m_HatredTargetP = target;
}

// --- Frame work ---

void EntityBase::Update() {
  // Done before the pause test, so removed handlers are freed while paused too.
  ctrlsRemoved.clear();
  if (!GameLogic::Paused()) {
    UpdateProcess(Updater::delta());
    // The developer's attack key works only while the game runs.
    if (bDebugSpaceAttack && engine::Input::GetKey(engine::KeyCode::Space)) PlayAttack();
  }
}

void EntityBase::FixedUpdate() {
  if (!GameLogic::Paused()) UpdateFixed();
}

void EntityBase::OnDestroy() {
  if (mDeadSeq.IsActive()) mDeadSeq.Kill();
  RemoveDivideUpdate();
  if (m_EntityData != nullptr) m_EntityData->DeInit();
}

void EntityBase::UpdateProcess(float delta) {
  if (m_EntityData == nullptr) return;
  // A dizzy entity's clock stands still, but the hiding check and UpdateDead below still run.
  if (!m_EntityData->IsDizzy()) AliveTime += delta;
  const BattleModuleData& run = *BattleLogic::RunData();
  EntityHero* hero = BattleLogic::Self();
  if (hero != nullptr && static_cast<EntityBase*>(hero) != this && run.Challenge_MonsterHide()) {
    const bool visible = (position() - hero->position()).magnitude() <= run.Challenge_MonsterHideRange();
    // Acts only when the entity crosses the range. Calling ShowEntity every frame would push the
    // counters further each time, and a single opposite request could no longer turn them back.
    if (visible != showchallenge) {
      showchallenge = visible;
      ShowEntity(visible);
    }
  }
  UpdateDead();
}

// --- Show counters ---

void EntityBase::ShowHP(bool show) {
  // Counted even without a bar. Two hides from 1 give -1, so two shows are needed before the bar
  // is visible again.
  showhpcount += show ? 1 : -1;
  if (m_HPSlider != nullptr) m_HPSlider->ShowHP(showhpcount > 0);
}

void EntityBase::ShowMP(bool show) {
  if (m_HPSlider != nullptr) m_HPSlider->ShowMP(show);
}

void EntityBase::ShowMesh(bool show) {
  // Without a body the request is not counted, unlike in ShowHP.
  if (m_Body == nullptr) return;
  showmeshcount += show ? 1 : -1;
  const int32_t layer = showmeshcount >= 1 ? LayerManager::Player : LayerManager::Hide;
  // Walks the whole tree under the body with an explicit stack, because the layer is set per
  // object and does not pass down to children.
  std::vector<engine::Transform*> stack{m_Body->transform()};
  while (!stack.empty()) {
    engine::Transform* t = stack.back();
    stack.pop_back();
    t->gameObject()->SetLayer(layer);
    for (int32_t i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i));
  }
}

void EntityBase::ShowEntity(bool show) {
  ShowHP(show);
  ShowMesh(show);
  ColliderRequest(show);
}

void EntityBase::ShowChallengeEntity(bool show) {
  // Shares showchallenge with the range check in UpdateProcess, so repeating a request leaves the
  // counters alone.
  if (show == showchallenge) return;
  showchallenge = show;
  ShowEntity(show);
}

void EntityBase::ShowBodyModel(bool show) {
  if (m_Body != nullptr) m_Body->gameObject()->SetActive(show);
}

void EntityBase::ColliderRequest(bool enable) { SetCollider(enable); }

// --- Commands and handlers ---

void EntityBase::ExcuteCommend(EBattleAction action, const CommandData& data) {
  // The count is taken first, so a handler added during the walk does not get this command: with 3
  // at the start, a fourth waits for the next one. The size is tested again each step because a
  // handler may remove others, or all of them.
  const size_t count = ctrlsList.size();
  for (size_t i = 0; i < count; ++i) {
    if (i >= ctrlsList.size()) break;
    ctrlsList[i]->ExcuteCommend(action, data);
  }
}

namespace {
std::string ControllerUpdateName(const EntityBase* entity, const EntityCtrlBase* ctrl) {
  const int32_t charID = entity->m_EntityData != nullptr ? entity->m_EntityData->CharID : 0;
  return std::to_string(charID) + ".AddController<" + ctrl->Name() + ">";
}
}  // namespace

void EntityBase::RegisterController(EntityCtrlBase* ctrl) {
  Updater::AddUpdate(ControllerUpdateName(this, ctrl), UpdateCallback::Of<&EntityCtrlBase::OnUpdate>(ctrl), false);
}

void EntityBase::UnregisterController(EntityCtrlBase* ctrl) {
  Updater::RemoveUpdate(ControllerUpdateName(this, ctrl), UpdateCallback::Of<&EntityCtrlBase::OnUpdate>(ctrl));
}

void EntityBase::RemoveControllers() {
  for (size_t i = ctrlsList.size(); i-- > 0;) {
    if (ctrlsList[i]->UseUpdate()) UnregisterController(ctrlsList[i].get());
    ctrlsList[i]->OnRemove();
  }
  // Ownership moves instead of ending here, because this can be reached from inside a handler's
  // own ExcuteCommend.
  for (auto& ctrl : ctrlsList) ctrlsRemoved.push_back(std::move(ctrl));
  ctrlsList.clear();
}

// --- Weapon ---

void EntityBase::InitWeapon(int32_t WeaponID) {
  m_Weapon = WeaponBase::InitWeapon(this, WeaponID);
}

void EntityBase::ChangeWeapon(int32_t WeaponID) {
  if (m_Weapon != nullptr) {
    // The old weapon is uninstalled and released before the new one is made, so the two are never
    // installed together. InitWeapon is virtual, so a kind's own version is used.
    m_Weapon->UnInstall();
    m_Weapon.reset();
  }
  InitWeapon(WeaponID);
}

void EntityBase::PlayAttack() {
  Debugger::Log("@LOG EntityBase.PlayAttack");
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("AttackEnd");
  if (m_Weapon != nullptr) {
    Debugger::Log("@LOG EntityBase.PlayAttack 2");
    m_Weapon->Attack();
  }
}

// --- Teardown ---

void EntityBase::DeInit() {
  DeInitLogic();
  DeInitMesh(false);
  OnDeInit();
}

void EntityBase::DeInitLogic() {
  // Raised first, while the weapon, data, body and handlers are still in place for the listeners.
  Event_DeInit();
  if (EntityManager* registry = BattleLogic::Registry()) registry->RemoveLogic(this);
  m_AttackCtrl.DeInit();
  m_MoveCtrl.DeInit();
  if (m_HitEdit != nullptr) m_HitEdit->DeInit();
  if (mAction != nullptr) mAction->DeInit();
  if (m_Body != nullptr) m_Body->DeInit();
  // The bar goes at the end of the frame; nothing may reach it through the entity after that
  if (m_HPSlider != nullptr) {
    m_HPSlider->DeInit();
    m_HPSlider = nullptr;
  }
  if (m_Weapon != nullptr) {
    // Uninstalled before m_EntityData->DeInit, so the weapon can still reach the entity's data.
    m_Weapon->UnInstall();
    m_Weapon.reset();
  }
  if (m_EntityData != nullptr) m_EntityData->DeInit();
  if (engine::Rigidbody* body = rigid()) body->SetVelocity(engine::Vector3());
  StopRotates();  // rings and follow groups stop turning
  ColliderRequest(false);
  if (mHitCtrl != nullptr) mHitCtrl->RemoveColliders();
  RemoveControllers();
  UnInstallAllSkills();  // every collection's skills uninstalled
  RemoveDivideUpdate();
  OnDeInitLogic();
}

void EntityBase::DeInitMesh(bool showeffect) {
  // The effect takes its position from the body's DeadNode, so it has to be placed before the
  // model is given back below.
  if (showeffect && m_Body != nullptr) {
    if (ReleaseManager* release = GameLogic::Release()) {
      if (engine::GameObject* fx = release->MapEffect()->Get("Effect/Battle/eff_die"))
        fx->transform()->SetPosition(m_Body->DeadNode()->position());
    }
  }
  if (m_AniCtrl != nullptr) m_AniCtrl->DeInit();
  if (mDeadSeq.IsActive()) mDeadSeq.Kill();
  mDeadSeq = engine::Sequence();
  if (m_Body != nullptr) m_Body->CacheEffect();
  if (child && m_Data != nullptr) {
    // The model goes to the cache before the root object is destroyed, since as a child it would
    // be destroyed along with it. m_Body is a component on that model, so both pointers are
    // cleared together.
    BattleLogic::EntityCache(child.get(), m_Data->Cache);
    child = nullptr;
    m_Body = nullptr;
  }
  engine::Object::Destroy(gameObject());
}

void EntityBase::OnDeadBefore() {
  // The buff handler goes at death, ahead of the full teardown; RemoveControllers later takes the
  // rest.
  RemoveController<BuffCtrl>();
  RemoveMove();
}

engine::Transform* EntityBase::GetHittedMask() {
  SdkManager::Bugly_Report("EntityBase", std::string("EntityBase ") + typeid(*this).name() +
                                             " don't achieve GetHittedTransform");
  return nullptr;
}

int64_t EntityBase::GetBossHP() {
  const int32_t charID = m_Data != nullptr ? m_Data->CharID : ClassID;
  // Throws instead of returning a number, so a kind whose boss HP is asked for must override this.
  throw std::logic_error("Entity " + std::to_string(charID) + " not achieve [GetBossHP]");
}

