// The heroes' active skills that change the hero for a while: attack speed with heals (1002), undying
// with a damage bonus (1003), dodge, speed and crits (1006), attack speed with one special shot (1009),
// pets for a time (1011) and the wolf form (1012). Each use goes through the use ledger, so its own end,
// a forced cancel and an uninstall during the use all take its changes back.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/monster/EntityBabyBase.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneHero.h"
#include "src/battle/skill/effects/HeroSkillSupport.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/core/WeightRandom.h"

namespace {

// An entity without data counts as 0 attack, so the heals and pet bonuses worked out from it
// become 0.
int64_t BaseAttack(EntityBase* e) { return e->m_EntityData ? e->m_EntityData->GetAttackBase() : 0; }

void Heal(EntityBase* e, int64_t value) {
  if (e->m_EntityData) e->m_EntityData->RegenBaseOnSelf(value);
}

// Empty pieces are kept: "2,30" gives "2" and "30", "2," gives "2" and an empty text, and an empty
// text gives one empty piece. The result therefore has at least one entry.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  size_t from = 0;
  for (size_t at = text.find(by); at != std::string::npos; at = text.find(by, from)) {
    out.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  out.push_back(text.substr(from));
  return out;
}

// The whole text must be used up: "30" passes, while "30x" fails although out already holds 30. An
// empty text or a number too big for int makes std::stoi throw, which also ends as false, so read
// out only after true.
bool ParseInt(const std::string& text, int32_t& out) {
  try {
    size_t used = 0;
    out = std::stoi(text, &used);
    return used == text.size();
  } catch (...) {
    return false;
  }
}

}  // namespace

// The hero classes' common steps.
class SkillAloneHeroUse : public SkillAloneHero {
 protected:
  // These uses run to their end through a forced cancel unless the class listens to it.
  void OnForceCancelSkill() override {}

  void SkillEvent(const char* name) {
    if (m_Entity->mAniCtrlBase) m_Entity->mAniCtrlBase->SendEvent(name, true);
  }
  // Kills what is left of the last use's sequence before making a new one. Otherwise its pending
  // callbacks, EndUse among them, would run in the middle of the new use.
  void NewSeq() {
    if (seq.IsActive()) seq.Kill(false);
    seq = engine::Tweens::NewSequence();
  }
};

// Attack speed for the use and seven heals half a second apart.
class SkillAlone9110021 : public SkillAloneHeroUse {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    regenPercent = args.Int(0);
    speedBonus = args.Int(1);
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    SkillEvent("Skill");
    m_Entity->PlayEffect(hero_skill::Int("healFx"));
    // Worked out once and captured by value, so attack changes during the use do not alter the
    // heals. Multiplying before the integer division keeps small percents from being lost: attack
    // 250 at 30 percent is 7500 before the divisor, which must not be 0.
    const int64_t tick = BaseAttack(m_Entity) * regenPercent / hero_skill::Int("healDivisor");
    NewSeq();
    seq.AppendCallback([this] { Use().Attribute(hero_skill::Text("AttackSpeed% + {0}", speedBonus)); });
    const int32_t heals = hero_skill::Int("healCount");
    const float wait = hero_skill::Float("healWait");
    // Each heal is followed by its wait, the last one too. With 7 heals and a wait of 0.5 they
    // fall at 0, 0.5 and so on up to 3.0 seconds, and the attack speed ends at 3.5.
    for (int32_t i = 0; i < heals; ++i) {
      seq.AppendCallback([this, tick] { Heal(m_Entity, tick); });
      seq.AppendInterval(wait);
    }
    seq.AppendCallback([this] { EndUse(); });
  }

  int32_t regenPercent = 0;
  int32_t speedBonus = 0;
};

// Undying with a damage bonus and no energy gain for a time; a heal at its end.
class SkillAlone9110031 : public SkillAloneHeroUse {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    duration = args.Float(0);
    damageBonus = args.Int(1);
    regenPercent = args.Int(2);
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    // A call during a running use stops here, before BeginUse and NewSeq, so the running sequence
    // keeps its end time and is not started over.
    if (isUsingSkill) return;
    BeginUse();
    SkillEvent("Skill");
    NewSeq();
    seq.AppendCallback([this] { Start(); }).AppendInterval(duration).AppendCallback([this] { OnSkillEnd(); });
  }

 private:
  void Start() {
    // The effect object is made on the first use and kept, then switched on and off by later ones.
    // It is made again if the reference has become empty.
    if (effectObj.get() == nullptr) effectObj = hero_skill::EffectOn("effect/heroes/swift/swift_active", m_Entity->transform());
    if (engine::GameObject* o = effectObj.get()) {
      o->SetActive(true);
      // The undo step asks the reference again instead of keeping the raw pointer, because the
      // object may be gone by the time the use ends.
      Use().Record([this] {
        if (engine::GameObject* e = effectObj.get()) e->SetActive(false);
      });
    }
    Use().Attribute(hero_skill::Text("AttackModify% + {0}", damageBonus));
    Use().UnDead(true);
    if (BodyMask* body = m_Entity->m_Body) {
      body->SetSwiftActiveShader();
      // Reads m_Body anew when the use ends, since the body seen at the start may have been
      // replaced or removed by then.
      Use().Record([this] {
        if (m_Entity->m_Body) m_Entity->m_Body->SetDefaultShader();
      });
    }
    Use().MpChargeable(false);
  }
  // The heal is the use's reward: only a use that runs its time gets it.
  void OnSkillEnd() {
    // Ending the use first takes back the damage bonus and the undying state before the heal is
    // worked out and given. A base attack of 300 with regenPercent 50 then heals 300 * 50 / 100 =
    // 150.
    EndUse();
    Heal(m_Entity, BaseAttack(m_Entity) * regenPercent / 100);
  }

  float duration = 0.0f;
  int32_t damageBonus = 0;
  int32_t regenPercent = 0;
  engine::Ref<engine::GameObject> effectObj;
};

// Dodge, attack speed and crits for a time, no energy gain meanwhile.
class SkillAlone9110061 : public SkillAloneHeroUse {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    duration = args.Float(0);
    missRate = args.Int(1);
    attackSpeed = args.Int(2);
    crit = args.Int(3);
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    Use().MpChargeable(false);
    SkillEvent("Skill");
    // Not given back: it ends by its own life time.
    hero_skill::EffectOn("Effect/Heroes/Zedor/Zedor_Active", m_Entity->transform());
    // Made before the changes below, which are applied at once and not from a callback. The
    // sequence serves here just to time the end of the use.
    NewSeq();
    Use().Attribute(hero_skill::Text("MissRate% + {0}", missRate));
    Use().Attribute(hero_skill::Text("AttackSpeed% + {0}", attackSpeed));
    Use().Attribute(hero_skill::Text("CritRate% + {0}", crit));
    // One argument feeds both crit attributes: a crit of 20 adds 20 to CritRate% and 20 to
    // CritValue%.
    Use().Attribute(hero_skill::Text("CritValue% + {0}", crit));
    if (BodyMask* body = m_Entity->m_Body) {
      body->SetZedorActiveShader();
      Use().Record([this] {
        if (m_Entity->m_Body) m_Entity->m_Body->SetDefaultShader();
      });
    }
    seq.AppendInterval(duration).AppendCallback([this] { EndUse(); });
  }

  float duration = 0.0f;
  int32_t missRate = 0;
  int32_t attackSpeed = 0;
  int32_t crit = 0;
};

// Attack speed for a time and one special shot from where the use began.
class SkillAlone9110091 : public SkillAloneHeroUse {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    bulletID = args.Int(0);
    attackSpeed = args.Int(1);
    buffDuration = args.Float(2);
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    SkillEvent("Skill");
    // Position and angle are read now and captured by value, because Start runs later from the
    // sequence, when the hero may have moved or turned.
    const engine::Vector3 at = hero_skill::LeftBulletPosition(m_Entity);
    const float yaw = m_Entity->m_AttackCtrl.GetHeroRotate();
    NewSeq();
    seq.AppendCallback([this, at, yaw] { Start(at, yaw); })
        .AppendInterval(buffDuration)
        .AppendCallback([this] { EndUse(); });
  }

 private:
  void Start(engine::Vector3 at, float yaw) {
    Use().Attribute(hero_skill::Text("AttackSpeed% + {0}", attackSpeed));
    BulletBase* bullet = hero_skill::Fire(m_Entity, bulletID, at, yaw, true, false, false, true);
    // The attack is set on the shot after Fire has made it. If no bullet or no transmit comes back
    // this step is skipped, and the attack speed still runs its full time.
    if (bullet != nullptr && bullet->Transmit() != nullptr) bullet->Transmit()->SetAttack(0);
  }

  int32_t bulletID = 0;
  int32_t attackSpeed = 0;
  float buffDuration = 0.0f;
};

// A weighted number of the hero's six pets, shown near it for a time. The pets are made once at install
// and kept in the hero's pet list; each use gives them a bonus from the hero's base attack now.
class SkillAlone9110111 : public SkillAloneHeroUse {
 public:
  // The live list in the order the pets were made, hidden ones included. It is empty before
  // install and after uninstall.
  const std::vector<EntityBabyBase*>& Babies() const { return babies; }

 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    for (int32_t id : hero_skill::Ints("petIds")) {
      EntityBabyBase* pet = CreateBaby(id);
      // An id that yields no pet is skipped, so babies can be shorter than the petIds setting and
      // must not be indexed by it.
      if (pet == nullptr) continue;
      pet->SetParent(m_Entity);
      pet->Init(id);
      pet->gameObject()->SetActive(false);
      if (m_Entity->m_EntityData) m_Entity->m_EntityData->AddBaby(pet);
      babies.push_back(pet);
    }
    SkillArgReader args = ArgsS();
    // The first three arguments are "count,weight" pairs: "2,30" enters a count of 2 with weight
    // 30. A pair that is incomplete, not numeric or without a positive weight is left out, and the
    // others still count.
    for (size_t i = 0; i < 3; ++i) {
      const std::vector<std::string> pair = Split(args.Text(i), ',');
      int32_t count = 0, w = 0;
      if (pair.size() < 2 || !ParseInt(pair[0], count) || !ParseInt(pair[1], w) || w <= 0) continue;
      weight.Add(count, w);
    }
    // Install goes on after the report. The pets exist and get their attack bonus, but a use then
    // shows none of them.
    if (weight.allweight <= 0) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} has no pet count and weight", SkillID()));
    }
    lifeTime = args.Float(3);
    atkRatio = args.Float(4);
    eleRatio = args.Float(5);
  }
  void OnUninstall() override {
    SkillAloneHero::OnUninstall();
    ReleaseManager* release = GameLogic::Release();
    // A pet is taken out of both the hero's pet list and the entity manager's list. The clear
    // comes last because this loop still needs the pointers.
    for (EntityBabyBase* pet : babies) {
      if (m_Entity->m_EntityData) m_Entity->m_EntityData->RemoveBaby(pet);
      if (release != nullptr) release->Entity()->RemoveBaby(pet);
    }
    babies.clear();
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    SkillEvent("Skill");
    const float newAtk = atkRatio * static_cast<float>(BaseAttack(m_Entity));
    // The last use's bonus is taken off before the new one is added, so uses do not pile up. With
    // atkRatio 0.5, a base attack of 200 gives 100; at 300 the next use applies -100 and then 150,
    // which leaves 150. Hidden pets are updated too, so the single currentAtk holds for the whole
    // list.
    for (EntityBabyBase* pet : babies) {
      if (!pet->m_EntityData) continue;
      pet->m_EntityData->ExcuteAttributes(hero_skill::Text("Attack + {0}", -currentAtk));
      pet->m_EntityData->ExcuteAttributes(hero_skill::Text("Attack + {0}", newAtk));
    }
    currentAtk = newAtk;
    std::vector<EntityBabyBase*> order = babies;
    // A nonzero eleRatio mixes the order by random keys, while at 0 the pets appear in the order
    // they were made. Equal keys keep their list order: keys 7, 2, 7 for the first, second and
    // third pet give second, first, third. Sorting a copy leaves babies as it was.
    if (eleRatio != 0.0f) {
      std::vector<std::pair<int32_t, EntityBabyBase*>> keyed;
      for (EntityBabyBase* pet : order) keyed.emplace_back(GameLogic::Random(0, hero_skill::Int("petOrderKeys")), pet);
      std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].second;
    }
    // Zero total weight means no draw and no pets. The max matters because a negative count turned
    // into size_t would become huge and show the whole list.
    const size_t n = weight.allweight > 0 ? static_cast<size_t>(std::max(0, weight.GetRandom())) : 0;
    const engine::Vector3 at = m_Entity->position();
    // A drawn count above the number of pets shows all there are.
    for (size_t i = 0; i < order.size() && i < n; ++i) {
      engine::Ref<engine::GameObject> pet = order[i]->gameObject();
      pet->SetActive(true);
      const float a = static_cast<float>(GameLogic::Random(-1, 2)), b = static_cast<float>(GameLogic::Random(-1, 2));
      pet->transform()->SetPosition({at.x + a, at.y, at.z + b});
      // The reference is captured by value since the local one ends with this loop pass. A pet
      // destroyed before the use ends is simply passed over.
      Use().Record([pet] {
        if (engine::GameObject* o = pet.get()) o->SetActive(false);
      });
    }
    NewSeq();
    seq.AppendInterval(lifeTime).AppendCallback([this] { EndUse(); });
  }

  std::vector<EntityBabyBase*> babies;
  WeightRandom<void> weight;
  float lifeTime = 0.0f;
  float atkRatio = 0.0f;
  float eleRatio = 0.0f;
  // The attack bonus the pets carry from the latest use, 0 before the first. It has to match what
  // was really applied, or the next use takes off the wrong amount.
  float currentAtk = 0.0f;
};

// The wolf form: the hero's body swapped for the wolf's for a time, with crit and move speed when the
// use began above half HP, else damage resistance and life steal.
class SkillAlone9110121 : public SkillAloneHeroUse {
 public:
  // Null when the model could not be loaded or has no BodyMask.
  BodyMask* WolfBody() const { return wolfBody; }

 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    // The model is loaded once, placed under the hero and kept hidden between uses. Without it the
    // skill still works, but gives its attributes with no change of body.
    if (engine::GameObject* wolf = BattleLogic::EntityGet("Game/Models/zavirar_wolf_model")) {
      wolfObj = wolf;
      wolfBody = wolf->GetComponent<BodyMask>();
      GameTools::SetParentNormal(wolf, m_Entity->transform());
      wolf->SetActive(false);
    }
    SkillArgReader args = ArgsS();
    duration = args.Float(0);
    critRate = args.Float(1);
    moveSpeed = args.Float(2);
    dameResist = args.Float(3);
    lifeSteal = args.Float(4);
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    // Recorded as an undo step instead of being called from the closing callback, so that a forced
    // cancel brings the run animation back as well.
    Use().Record([this] { Resume(); });
    // The swap needs both bodies. Hiding the base one without a wolf to show would leave the hero
    // invisible.
    if (mBaseBody != nullptr && wolfBody != nullptr) {
      engine::Ref<engine::GameObject> base = mBaseBody->gameObject();
      base->SetActive(false);
      wolfObj->SetActive(true);
      Use().Record([this, base] {
        if (engine::GameObject* o = wolfObj.get()) o->SetActive(false);
        if (engine::GameObject* o = base.get()) o->SetActive(true);
      });
      Use().Body(wolfBody);
    }
    // Read after the body change above, so the effect hangs on the body the hero has now. With no
    // body or no mask it goes on the hero's own transform.
    engine::Transform* anchor = m_Entity->m_Body != nullptr ? m_Entity->m_Body->EffectMask.get() : nullptr;
    hero_skill::EffectOn("effect/heroes/zavirar/zavirar_active", anchor != nullptr ? anchor : m_Entity->transform());
    // Decided once, here, so HP lost or gained during the form does not switch the bonuses. The
    // comparison is strict: with a limit of 0.5, exactly 0.5 gives resistance and life steal, and
    // 0.51 gives crit and speed. Missing data counts as the lower case.
    isUpper = m_Entity->m_EntityData && m_Entity->m_EntityData->GetHPPercent() > hero_skill::Float("wolfUpperHp");
    NewSeq();
    seq.AppendCallback([this] { Start(); }).AppendInterval(duration).AppendCallback([this] { EndUse(); });
  }
  // Replaces the empty handler of the common base, so a forced cancel ends the wolf form early and
  // the hero gets its own body back.
  void OnForceCancelSkill() override { EndUse(); }

 private:
  void Start() {
    if (isUpper) {
      Use().Attribute(hero_skill::Text("CritRate% + {0}", critRate));
      Use().Attribute(hero_skill::Text("MoveSpeed% + {0}", moveSpeed));
    } else {
      Use().Attribute(hero_skill::Text("DamageResist% + {0}", dameResist));
      Use().Attribute(hero_skill::Text("HitVampire% + {0}", lifeSteal));
    }
  }
  // The run animation comes back when the hero is moving as the form ends.
  void Resume() {
    // A standing hero needs nothing here, and setting the move flag for it would start a run on
    // the spot.
    if (!m_Entity->m_MoveCtrl.GetMoving() || !m_Entity->mAniCtrlBase) return;
    m_Entity->mAniCtrlBase->SetBool(AnimationCtrlBase::TouchMoveJoy, true);
    m_Entity->mAniCtrlBase->DizzyEnd();
  }

  engine::Ref<engine::GameObject> wolfObj;
  BodyMask* wolfBody = nullptr;
  float duration = 0.0f;
  float critRate = 0.0f;
  float moveSpeed = 0.0f;
  float dameResist = 0.0f;
  float lifeSteal = 0.0f;
  bool isUpper = false;
};

void RegisterSkillAloneHeroBuffs(engine::ClassRegistry<SkillAloneBase>& r) {
  // The four ids share one class, so their strength and length differ only through the arguments
  // of their rows.
  for (const char* name : {"SkillAlone9110021", "SkillAlone9110022", "SkillAlone9110023", "SkillAlone9110024"})
    r.Register<SkillAlone9110021>(name);
  for (const char* name : {"SkillAlone9110031", "SkillAlone9110032", "SkillAlone9110033", "SkillAlone9110034"})
    r.Register<SkillAlone9110031>(name);
  for (const char* name : {"SkillAlone9110061", "SkillAlone9110062", "SkillAlone9110063", "SkillAlone9110064"})
    r.Register<SkillAlone9110061>(name);
  for (const char* name : {"SkillAlone9110091", "SkillAlone9110092", "SkillAlone9110093", "SkillAlone9110094"})
    r.Register<SkillAlone9110091>(name);
  // The pets and the wolf form have one id each, and read their numbers with ArgsS where the
  // classes above use ArgsE.
  r.Register<SkillAlone9110111>("SkillAlone9110111");
  r.Register<SkillAlone9110121>("SkillAlone9110121");
}
