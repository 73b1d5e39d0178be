// The effects that put objects into the room: a trail of debuff patches behind the walking owner, rings
// and swords circling it, a shield at its side, clouds, blasts and puddles where a monster was killed,
// and a fire line to the nearest enemy. The objects are pooled templates carrying the skill-object
// components; a template that is missing (or whose path the store refuses) is reported and the effect
// stays installed without its object.
#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/ParticleSystem.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/LineEffects.h"
#include "src/battle/entity/monster/EntityParentBase.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillAloneBase.h"
#include "src/battle/skill/SkillAloneGoodCtrlBase.h"
#include "src/battle/skill/SkillCreateBase.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"
#include "src/battle/skill/effects/SkillRunEvents.h"
#include "src/core/ActionBasic.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/MathQor.h"
#include "src/core/ResourceManager.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/models/SkillModels.h"

namespace {

using skill_effects::OnEachRoom;

// Template paths here are this prefix plus a name, so the class registered as SkillAlone1012
// places "Game/SkillPrefab/SkillAlone1012".
constexpr const char* kPrefabs = "Game/SkillPrefab/";
constexpr int32_t kPuddleBuff = 1017;
constexpr int32_t kLineBuff = 1023;
constexpr float kLineRange = 10.0f;
// Handed to AutoDespawn when the trail effect is uninstalled, so particles already in the air can
// fade instead of vanishing with the skill.
constexpr float kVisualLinger = 5.0f;

// A pooled object of the template, parented to the pool's parent; none (reported) when the template is
// missing or its path is refused.
engine::GameObject* Place(const SkillAloneBase& alone, const std::string& path) {
  // The template is checked before the pool is asked, so a bad path gives a report and a null
  // here. The pool itself can also yield none, so callers must test the result in either case.
  if (ResourceManager::Store().LoadPrefab(path) == nullptr) {
    SdkManager::Bugly_Report(alone.ClassName(), "no template " + path + ": the effect goes on without its object");
    return nullptr;
  }
  engine::GameObject* o = BattleLogic::EffectGet(path);
  if (o != nullptr) o->transform()->SetParent(GameNode::m_PoolParent(), true);
  return o;
}

// Prefers the body's effect point and falls back to the entity's own position when there is no
// body or no such point. The fire line uses it for both of its ends.
engine::Vector3 EffectAnchor(EntityBase* e) {
  if (e->m_Body != nullptr && e->m_Body->EffectMask) return e->m_Body->EffectMask->position();
  return e->position();
}

// --- Contact components of the templates ---

class SkillAlone10000055GoodCtrl : public SkillAloneAttrGoodBase {
 protected:
  // The gold is read at the moment of contact, not at the kill that placed the object. args[0] is
  // a percentage: with 333 gold and a ratio of 10 the product is 33.3, the cast drops the
  // fraction, and the hit is sent as -33. Without args the ratio is 0 and so is the hit.
  void TriggerEnter(EntityBase* entity) override {
    const double gold = static_cast<double>(BattleLogic::RunData()->GetGold());
    const double ratio = args.empty() ? 0.0 : static_cast<double>(args[0]);
    BattleLogic::SendHit_Skill(entity, -static_cast<int64_t>(gold * ratio / 100.0));
  }
};

// Expects the two values SkillAloneOrbit passes in: args[0] is the attack ratio, args[1] the buff
// id. Contacts are ignored when either value, the owner or its data is missing.
class SkillAlone1016GoodCtrl01 : public SkillAloneAttrGoodBase {
 protected:
  void TriggerEnter(EntityBase* entity) override {
    EntityBase* owner = m_Entity.get();
    if (owner == nullptr || owner->m_EntityData == nullptr || entity == nullptr || args.size() < 2) return;
    // The cast truncates toward zero: a ratio of 1.5 on an attack of 15 gives 22.5 and is sent as
    // -22.
    BattleLogic::SendHit_Skill(entity, -static_cast<int64_t>(args[0] * static_cast<float>(owner->m_EntityData->GetAttack(0))));
    // The id travelled as a float in the args list. Floats hold whole numbers exactly up to
    // 16777216, so ids beyond that would not survive the trip.
    BattleLogic::SendBuff(entity, owner, static_cast<int32_t>(args[1]), {});
    entity->PlayHittedSound();
  }
};
// Adds no behaviour to 01. It is a type of its own so that it can be registered as a component
// under its own name; the same holds for 03.
class SkillAlone1016GoodCtrl02 : public SkillAlone1016GoodCtrl01 {};
class SkillAlone1016GoodCtrl03 : public SkillAlone1016GoodCtrl01 {};

// The buff first, carrying the ratio, then the hit on the base attack.
class SkillAlone1016GoodCtrl04 : public SkillAlone1016GoodCtrl01 {
 protected:
  // Differs from 01 in more than order: the ratio is applied to GetAttackBase() instead of
  // GetAttack(0), and no hit sound is played.
  void TriggerEnter(EntityBase* entity) override {
    EntityBase* owner = m_Entity.get();
    if (owner == nullptr || owner->m_EntityData == nullptr || entity == nullptr || args.size() < 2) return;
    BattleLogic::SendBuff(entity, owner, static_cast<int32_t>(args[1]), {args[0]});
    BattleLogic::SendHit_Skill(entity, -static_cast<int64_t>(args[0] * static_cast<float>(owner->m_EntityData->GetAttackBase())));
  }
};

class SkillAlone1023GoodCtrl : public SkillAloneAttrGoodBase {
 protected:
  void TriggerEnter(EntityBase* entity) override {
    EntityBase* owner = m_Entity.get();
    if (owner == nullptr || owner->m_EntityData == nullptr || args.empty()) return;
    const float attack = static_cast<float>(owner->m_EntityData->attribute.AttackValue.Value);
    // Rounds up before negating, unlike the truncating hits of the 1016 components: a ratio of 1.5
    // on an attack of 15 gives 22.5, which becomes 23 and is sent as -23.
    BattleLogic::SendHit_Skill(entity, -MathQor::CeilToInt(args[0] * attack));
  }
};

class SkillAlone1032GoodCtrl : public SkillAloneAttrGoodBase {
 protected:
  // Sends a buff and no hit, and needs no args, which is why SkillAlone1032 places its object with
  // an empty list.
  void TriggerEnter(EntityBase* entity) override { BattleLogic::SendBuff(entity, m_Entity.get(), kPuddleBuff, {}); }
};

// A patch of the trail: the plain timed debuff area.
class SkillAlone1014GoodCtrl : public SkillAloneGoodCtrlBase {};

// --- The trail ---

// Counts the owner's walking and places a patch at each full distance; keeps the live patches.
class SkillAlone1014Ctrl {
 public:
  // DeInit clears the token and the list, so running it from OnUninstall and again here does
  // nothing the second time. While the token is set, the entity must still be alive, since
  // m_Entity is a plain pointer.
  ~SkillAlone1014Ctrl() { DeInit(); }
  void Init(EntityBase* entity, SkillAloneBase* alone) {
    m_Entity = entity;
    mSkillAlone = alone;
    const SkillBattle* row = alone->m_SkillData();
    SkillArgReader s(row != nullptr ? &row->Args : nullptr, row != nullptr ? row->SkillID : 0, alone->ClassName());
    createdis = s.Float(0);
    mStep = entity->Event_PositionBy.Add([this](engine::Vector3 step) { OnPositionBy(step); });
  }
  // Stops counting; the patches placed live out their own time, no longer reporting here.
  void DeInit() {
    // A token of 0 stands for "not subscribed", both before Init and after DeInit.
    if (m_Entity != nullptr && mStep != 0) m_Entity->Event_PositionBy.Remove(mStep);
    mStep = 0;
    // The patches outlive this object, and their handlers hold its address. Each handler must be
    // taken off here, or a patch ending later would call into freed memory.
    for (Patch& p : mList)
      if (SkillAloneGoodCtrlBase* good = p.ctrl.get()) good->OnGoodDeInit.Remove(p.token);
    mList.clear();
  }
  // Every patch back to the pool, the last first.
  void RemoveGoods() {
    // The list is moved out first, so nothing that happens while a patch ends can change the
    // sequence being walked.
    std::vector<Patch> list = std::move(mList);
    mList.clear();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      SkillAloneGoodCtrlBase* good = it->ctrl.get();
      if (good == nullptr) continue;
      // Unhooked before DeInit so that ending the patch does not come back through OnGoodDeInit
      // for an entry already taken out of mList.
      good->OnGoodDeInit.Remove(it->token);
      good->DeInit();
    }
  }
  // The remainder carries over. With createdis 2 and 1.5 already walked, a step of 1 makes 2.5,
  // places one patch and leaves 0.5. One step places at most one patch; a longer one leaves its
  // surplus to the following steps.
  void OnPositionBy(engine::Vector3 step) {
    currentdis += step.magnitude();
    if (createdis > currentdis) return;
    currentdis -= createdis;
    CreateOne();
  }
  void CreateOne() {
    engine::GameObject* o = Place(*mSkillAlone, kPrefabs + mSkillAlone->ClassName());
    auto* ctrl = o != nullptr ? o->GetComponent<SkillAloneGoodCtrlBase>() : nullptr;
    if (ctrl == nullptr) return;
    // The patch is initialised and moved to the owner before its end is listened to, and only then
    // listed, so mList holds patches that are set up and hooked.
    ctrl->Init(m_Entity, mSkillAlone);
    o->transform()->SetPosition(m_Entity->position());
    const auto token = ctrl->OnGoodDeInit.Add([this](SkillAloneGoodCtrlBase* good) { OnGoodDeInit(good); });
    mList.push_back({engine::Ref<SkillAloneGoodCtrlBase>(ctrl), token});
    good = o;
  }
  // Called when a patch ends by itself. The entry has to go because the objects are pooled: a
  // stale one could make RemoveGoods end a component that has since been reused. An unknown patch
  // changes nothing.
  void OnGoodDeInit(SkillAloneGoodCtrlBase* ended) {
    for (auto it = mList.begin(); it != mList.end(); ++it) {
      if (it->ctrl.get() != ended) continue;
      ended->OnGoodDeInit.Remove(it->token);
      mList.erase(it);
      return;
    }
  }
  size_t Count() const { return mList.size(); }

  EntityBase* m_Entity = nullptr;
  SkillAloneBase* mSkillAlone = nullptr;
  float createdis = 0;
  float currentdis = 0;
  engine::Ref<engine::GameObject> good;

 private:
  // The reference may turn null when the component is gone, so users test it before touching the
  // patch. The token is what unhooks the handler added in CreateOne.
  struct Patch {
    engine::Ref<SkillAloneGoodCtrlBase> ctrl;
    engine::Event<SkillAloneGoodCtrlBase*>::Token token;
  };
  std::vector<Patch> mList;
  engine::Event<engine::Vector3>::Token mStep = 0;
};

// Registered under ten names: each uses the two templates of its own name.
class SkillAlone1014 : public SkillAloneBase {
 protected:
  // Sets up two separate things: a visual that follows the owner, from the "Effect" template, and
  // the controller that drops the patches. Without the visual the patches are still placed.
  void OnInstall() override {
    engine::GameObject* o = Place(*this, kPrefabs + std::string("SkillAlone") + std::to_string(ClassID()) + "Effect");
    if (o != nullptr) {
      good = o;
      if (AutoDespawn* despawn = o->GetComponent<AutoDespawn>()) {
        mAutoDespawn = despawn;
        // Switched off while the skill is installed, so the timer cannot take the visual away from
        // under the owner. OnUninstall switches it on again.
        despawn->SetEnabled(false);
      }
      std::vector<engine::ParticleSystem*> particles = o->GetComponentsInChildren<engine::ParticleSystem>(true);
      if (!particles.empty()) mParticle = particles.front();
      // Stays hidden until the owner's first step, when OnPositionBy shows it.
      o->SetActive(false);
    }
    ctrl.Init(m_Entity, this);
    OnEachRoom(Owned(), [this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
    mStep = m_Entity->Event_PositionBy.Add([this](engine::Vector3) { OnPositionBy(); });
  }
  // The patches on the ground are left to run out, while the visual gets 5 seconds to fade. A
  // template without its own AutoDespawn is given one here, so the visual ends by the same timer.
  void OnUninstall() override {
    m_Entity->Event_PositionBy.Remove(mStep);
    ctrl.DeInit();
    engine::GameObject* o = good.get();
    if (o == nullptr) return;
    AutoDespawn* despawn = mAutoDespawn ? mAutoDespawn.get() : o->AddComponent<AutoDespawn>();
    despawn->SetDespawnTime(kVisualLinger);
    despawn->SetEnabled(true);
  }

 private:
  void OnPositionBy() {
    engine::GameObject* o = good.get();
    if (o == nullptr) return;
    if (!o->activeSelf()) o->SetActive(true);
    o->transform()->SetPosition(m_Entity->position());
  }
  // Hides the visual until the owner moves again and clears its particles, so that none from the
  // old room show up in the new one. Patches are ended at once here, unlike at uninstall. The
  // distance already walked is kept and counts toward the next patch.
  void OnGotoNextRoom() {
    if (engine::GameObject* o = good.get()) {
      o->transform()->SetPosition(m_Entity->position());
      o->SetActive(false);
      if (engine::ParticleSystem* p = mParticle.get()) p->Clear();
    }
    ctrl.RemoveGoods();
  }

  engine::Ref<engine::GameObject> good;
  engine::Ref<engine::ParticleSystem> mParticle;
  SkillAlone1014Ctrl ctrl;
  engine::Ref<AutoDespawn> mAutoDespawn;
  engine::Event<engine::Vector3>::Token mStep = 0;
};

// --- Objects at kills ---

// A cloud at each kill, from the template of the class name; each ends with its time or the room.
class SkillAlone1003 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->OnMonsterDeadAction, [this](EntityBase* dead) { OnKill(dead); });
    OnEachRoom(Owned(), [this](const RoomGenerateBase::Room&) { EndClouds(); });
  }
  void OnUninstall() override { EndClouds(); }

 private:
  void OnKill(EntityBase* dead) {
    if (dead == nullptr) return;
    engine::GameObject* o = Place(*this, kPrefabs + ClassName());
    // The member is looked up by its base type, so one class serves all the registered cloud
    // names, and the template decides which kind of cloud appears.
    auto* cloud = o != nullptr ? o->GetComponent<SkillCreateBase>() : nullptr;
    if (cloud == nullptr) return;
    o->transform()->SetPosition(dead->position());
    const SkillBattle* row = m_SkillData();
    // The cloud receives the row's arguments as raw text and reads them itself; without a row it
    // gets an empty list.
    cloud->Init(m_Entity, row != nullptr ? row->Args : std::vector<std::string>{});
    cloud->SetTimeCallback([this](SkillCreateBase* over) { CloudTimeOver(over); });
    mClouds.emplace_back(cloud);
  }
  void CloudTimeOver(SkillCreateBase* cloud) {
    cloud->Deinit();
    // Drops the finished cloud together with any entry whose object no longer exists, so the list
    // does not collect dead references.
    std::erase_if(mClouds, [cloud](const engine::Ref<SkillCreateBase>& c) { return !c || c.get() == cloud; });
  }
  // Used for both a room change and uninstall. The callback is cleared before each Deinit so that
  // no ending cloud calls CloudTimeOver, and the list is emptied first so the loop works on its
  // own copy.
  void EndClouds() {
    std::vector<engine::Ref<SkillCreateBase>> clouds = std::move(mClouds);
    mClouds.clear();
    for (auto& c : clouds)
      if (SkillCreateBase* cloud = c.get()) {
        cloud->SetTimeCallback(nullptr);
        cloud->Deinit();
      }
  }
  std::vector<engine::Ref<SkillCreateBase>> mClouds;
};

// The contact object of the class name at a kill, ended by the next room.
void PlaceAtKill(SkillAloneBase& alone, EntityBase* owner, engine::Vector3 at, const std::vector<float>& args) {
  engine::GameObject* o = Place(alone, kPrefabs + alone.ClassName());
  if (o == nullptr) return;
  o->transform()->SetPosition(at);
  // The args list becomes the args of the contact component on the template, so its order and
  // length must match what that component reads. The flag ties the object to the room;
  // SkillAloneOrbit passes false to keep its object.
  SkillAloneAttrGoodBase::Add(owner, o, true, args);
}

class SkillAlone10000055 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    killCount = e.Int(0);
    hitRatio = e.Int(1);
    Owned().Subscribe(m_Entity->OnMonsterDeadAction, [this](EntityBase* dead) {
      if (dead == nullptr) return;
      // With killCount 3, the first two kills return here, and the third resets the counter and
      // places the object. A killCount of 1 or less places one at each kill.
      if (++currentKillCount < killCount) return;
      currentKillCount = 0;
      PlaceAtKill(*this, m_Entity, dead->position(), {static_cast<float>(hitRatio)});
    });
  }

 private:
  int32_t killCount = 0;
  int32_t hitRatio = 0;
  int32_t currentKillCount = 0;
};

// Kills of one moment blast one after another, 0.1 s apart.
class SkillAlone1023 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->OnMonsterDeadAction, [this](EntityBase* dead) {
      if (dead == nullptr) return;
      // The dead entity may be gone by the time the delay has run, so a checked reference and its
      // position at death are both kept. The blast uses the current position if the entity still
      // exists, and the stored one otherwise.
      engine::Ref<EntityBase> ref(dead);
      const engine::Vector3 then = dead->position();
      action.AddActionWaitDelegate(kBlastDelay, [this, ref, then] {
        EntityBase* now = ref.get();
        PlaceAtKill(*this, m_Entity, now != nullptr ? now->position() : then, {hitratio});
      });
    });
    // Reading this after subscribing is harmless, because the delayed action takes hitratio from
    // the member when the blast is placed.
    hitratio = ArgsS().Float(0);
    Owned().Actions(&action, false);
  }

 private:
  static constexpr float kBlastDelay = 0.1f;
  float hitratio = 0;
  ActionBasic action;
};

class SkillAlone1032 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->OnMonsterDeadAction, [this](EntityBase* dead) {
      if (dead != nullptr) PlaceAtKill(*this, m_Entity, dead->position(), {});
    });
  }
};

// --- Objects that stay with the owner ---

class SkillAlone1015 : public SkillAloneBase {
 protected:
  // The shield is attached to the owner and centred on it. Its parts, inactive ones included, are
  // told who the owner is before it joins the rotating shields. If no object was placed, obj stays
  // empty and OnUninstall has nothing to remove.
  void OnInstall() override {
    engine::GameObject* o = Place(*this, kPrefabs + std::string("SkillAlone1015"));
    if (o == nullptr) return;
    obj = o;
    o->transform()->SetParent(m_Entity->transform(), false);
    o->transform()->SetLocalPosition(engine::Vector3());
    for (EntityParentBase* p : o->GetComponentsInChildren<EntityParentBase>(true)) p->SetEntityParent(m_Entity);
    m_Entity->AddNewRotateShield(o);
  }
  void OnUninstall() override {
    if (engine::GameObject* o = obj.get()) m_Entity->RemoveRotateShield(o);
  }

 private:
  engine::Ref<engine::GameObject> obj;
};

// A contact ring (1016) or sword (1073) of the template "SkillAlone" + S0 circling the owner through
// every room, hitting by S1 and sending buff S2.
class SkillAloneOrbit : public SkillAloneBase {
 public:
  // The flag selects the sword or the ring list of the owner. It is fixed for the object's life,
  // so OnUninstall removes from the same list OnInstall added to.
  explicit SkillAloneOrbit(bool sword) : mSword(sword) {}

 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    const std::string suffix = s.Text(0);
    const float ratio = s.Float(1);
    const int32_t buff = s.Int(2);
    engine::GameObject* o = Place(*this, kPrefabs + std::string("SkillAlone") + suffix);
    if (o == nullptr) return;
    obj = o;
    // The order {ratio, buff} is what the 1016 contact components expect as args[0] and args[1].
    SkillAloneAttrGoodBase::Add(m_Entity, o, false, {ratio, static_cast<float>(buff)});
    if (mSword)
      m_Entity->AddNewRotateSword(o);
    else
      m_Entity->AddNewRotateAttribute(o);
  }
  void OnUninstall() override {
    engine::GameObject* o = obj.get();
    if (o == nullptr) return;
    // The contact part is taken off before the owner lets go of the object, undoing OnInstall in
    // reverse order.
    SkillAloneAttrGoodBase::Remove(o);
    if (mSword)
      m_Entity->RemoveRotateSword(o);
    else
      m_Entity->RemoveRotateAttribute(o);
  }

 private:
  bool mSword;
  engine::Ref<engine::GameObject> obj;
};

// A line from the owner to the nearest enemy within reach that burns it at each interval.
class SkillAlone1043 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    attack_delaytime = s.Float(0);
    hitratio = s.Float(1);
    s.Float(2);
    range = kLineRange;
    if (engine::GameObject* o = Place(*this, kPrefabs + std::string("SkillAlone1043_One"))) {
      line = o;
      linectrl = o->GetComponent<FireLineCtrl>();
    }
    // Only its address serves, as a key for the update callback. It is static so that the address
    // stays valid after OnInstall returns.
    static const char kKey = 0;
    Owned().Update(ClassName(), UpdateCallback::Make(this, &kKey, [this](float dt) { Step(dt); }), false);
  }
  void OnUninstall() override {
    // This object was never handed to a list of the owner, so the effect returns it to the pool
    // itself.
    if (engine::GameObject* o = line.get()) BattleLogic::EffectCache(o);
  }

 private:
  // Each frame runs in a fixed order: search for a target, hit it if due, switch the line on or
  // off, then redraw it. The target is kept between searches, so it can die or disappear in the
  // meantime, which is why it is tested again below.
  void Step(float dt) {
    find_time += dt;
    if (find_delaytime <= find_time) {
      find_time -= find_delaytime;
      ReleaseManager* release = GameLogic::Release();
      target = release != nullptr ? release->Entity()->GetNearEntity(m_Entity, range, false) : nullptr;
    }
    EntityBase* t = target.get();
    attack_time += dt;
    if (attack_delaytime <= attack_time) {
      // The interval is used up even without a target, so waiting time does not build up into a
      // burst of hits. At most one hit is sent per frame, and the remainder carries over.
      attack_time -= attack_delaytime;
      if (t != nullptr)
        BattleLogic::SendHit_Skill(t, -static_cast<int64_t>(hitratio * static_cast<float>(m_Entity->m_EntityData->GetAttack(0))));
    }
    const bool show = t != nullptr && !t->GetIsDead();
    if (show != bLineShow) {
      bLineShow = show;
      if (engine::GameObject* o = line.get()) o->SetActive(show);
      // Sent on the change from hidden to shown, not with each hit.
      if (show) BattleLogic::SendBuff(t, m_Entity, kLineBuff, {});
    }
    // Redrawn every frame while shown, since both ends may move.
    if (bLineShow && t != nullptr) {
      if (FireLineCtrl* c = linectrl.get()) c->UpdateLine(EffectAnchor(m_Entity), EffectAnchor(t));
    }
  }

  engine::Ref<engine::GameObject> line;
  engine::Ref<FireLineCtrl> linectrl;
  // Starts true so that a first frame without a target counts as a change and hides the placed
  // line.
  bool bLineShow = true;
  float attack_time = 0;
  float attack_delaytime = 0;
  // Starts far above find_delaytime so that the very first frame searches. Each search takes off
  // only 0.5, so the search repeats on roughly the first twenty frames before settling to one
  // every half second.
  float find_time = 10;
  float find_delaytime = 0.5f;
  engine::Ref<EntityBase> target;
  float hitratio = 0;
  float range = 0;
};

}  // namespace

// The strings are the names under which the templates' contact components are known, so renaming a
// class must not change its string unless the templates change too.
void RegisterSkillAlonePlacedComponents() {
  engine::ComponentTypes::Register<SkillAlone10000055GoodCtrl>("SkillAlone10000055GoodCtrl");
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl01>("SkillAlone1016GoodCtrl01");
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl02>("SkillAlone1016GoodCtrl02");
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl03>("SkillAlone1016GoodCtrl03");
  engine::ComponentTypes::Register<SkillAlone1016GoodCtrl04>("SkillAlone1016GoodCtrl04");
  engine::ComponentTypes::Register<SkillAlone1023GoodCtrl>("SkillAlone1023GoodCtrl");
  engine::ComponentTypes::Register<SkillAlone1032GoodCtrl>("SkillAlone1032GoodCtrl");
  engine::ComponentTypes::Register<SkillAlone1014GoodCtrl>("SkillAlone1014GoodCtrl");
}

// A name here does more than find the class: Place builds paths from it for the trail, cloud and
// kill effects. A further name for one of those classes therefore needs templates of that name.
void RegisterSkillAlone10000055_1080(engine::ClassRegistry<SkillAloneBase>& r) {
  r.Register<SkillAlone10000055>("SkillAlone10000055");
  // The clouds: each with the cloud member its template carries.
  for (const char* name : {"SkillAlone1003", "SkillAlone1012", "SkillAlone1022"}) r.Register<SkillAlone1003>(name);
  // The trail: each with its own templates, rows, debuffs and distances.
  for (const char* name : {"SkillAlone1013", "SkillAlone1014", "SkillAlone1045", "SkillAlone1047", "SkillAlone1048",
                           "SkillAlone1055", "SkillAlone1056", "SkillAlone1075", "SkillAlone1077", "SkillAlone1080"})
    r.Register<SkillAlone1014>(name);
  r.Register<SkillAlone1015>("SkillAlone1015");
  // Registered through a factory because the constructor takes the ring or sword flag, which the
  // plain Register form does not supply.
  r.Register("SkillAlone1016", [] { return std::make_unique<SkillAloneOrbit>(false); });
  r.Register("SkillAlone1073", [] { return std::make_unique<SkillAloneOrbit>(true); });
  r.Register<SkillAlone1023>("SkillAlone1023");
  r.Register<SkillAlone1032>("SkillAlone1032");
  r.Register<SkillAlone1043>("SkillAlone1043");
}
