// The effects that react to an event of the owner (a kill, a hit taken, a dodge, a near death, its active
// skill, an attack, an HP change), of the run (a new room, a boss room, the angel window closing) or to a
// clock, changing HP, MP, named HP shields, absorbed hits, the run's gold or attributes, or sending buffs
// and buff hits. Every timer an effect starts is its own and ends with it.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/skill/SkillAloneBabyBase.h"
#include "src/battle/skill/SkillAloneImmuneShieldBase.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/battle/skill/effects/SkillAloneStateEffects.h"
#include "src/battle/skill/effects/SkillAttributeHolder.h"
#include "src/battle/skill/effects/SkillEffectParse.h"
#include "src/battle/skill/effects/SkillRunEvents.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/models/SkillModels.h"

namespace {

using skill_effects::ArgsOf;
using skill_effects::OnEachRoom;
using skill_effects::TryParse;

constexpr const char* kAngelSoul = "AngelSoul";
constexpr const char* kTaurusHorn = "TaurusHorn";
constexpr const char* kNearestMark = "Game/SkillPrefab/SkillAlone1065_Effect";
constexpr const char* kHitGuard = "Game/SkillPrefab/SkillAlone1053";

int64_t PercentOf(int64_t value, int64_t percent) { return value * percent / 100; }

EntityManager* Entities() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Entity() : nullptr;
}

EntityHero* AsHero(EntityBase* e) { return e != nullptr && e->IsSelf() ? BattleLogic::Self() : nullptr; }

bool Living(EntityBase* e) { return e != nullptr && !e->GetIsDead(); }

// A map effect of the battle at a position (nothing outside a battle).
void MarkAt(EntityBase* target) {
  ReleaseManager* release = GameLogic::Release();
  if (release == nullptr || target == nullptr) return;
  if (engine::GameObject* o = release->MapEffect()->Get(kNearestMark)) o->transform()->SetPosition(target->position());
}

void Buff(EntityBase* target, EntityBase* source, int32_t buffid) { BattleLogic::SendBuff(target, source, buffid, {}); }

// The count report of the classes that check how many skill arguments they got.
void ReportCount(const std::string& tag, size_t count) {
  SdkManager::Bugly_Report(tag, Utils::FormatString("{0} m_SkillData.Args.Length = {1}", tag, count));
}

class SkillAlone10000015 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    percentMaxHP = e.Int(0);
    timeRefresh = e.Float(1);
    ActiveShield();
    Owned().Subscribe(m_Entity->OnHpShieldBreak, [this](const std::string& name) { OnHpShieldBreak(name); });
  }

 private:
  void ActiveShield() {
    currentShield = PercentOf(m_Entity->m_EntityData->MaxHP, percentMaxHP);
    m_Entity->m_EntityData->UpdateHpShieldValue(currentShield, kAngelSoul);
  }
  void OnHpShieldBreak(const std::string& name) {
    if (name != kAngelSoul) return;
    // The shield in place stays at the uninstall; a re-arming still waiting ends with the effect.
    engine::Sequence rearm = engine::Tweens::NewSequence();
    rearm.AppendInterval(timeRefresh).AppendCallback([this] { ActiveShield(); });
    Owned().Tween(rearm);
  }
  int32_t percentMaxHP = 0;
  float timeRefresh = 0;
  int64_t currentShield = 0;
};

class SkillAlone10000021 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    recoverPercent = ArgsS().Int(0);
    OnEachRoom(Owned(), [this](const RoomGenerateBase::Room&) {
      m_Entity->m_EntityData->ChangeHP(nullptr, PercentOf(m_Entity->m_EntityData->MaxHP, recoverPercent));
    });
  }

 private:
  int32_t recoverPercent = 0;
};

// Last-chance revival: the limit counts saves for the whole life of the effect.
class SkillAlone10000025 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    chance = e.Int(0);
    hpPercent = e.Int(1);
    mpPercent = e.Int(2);
    unDeadDuration = e.Float(3);
    triggerTime = e.Int(4);
    Owned().Subscribe(m_Entity->OnWillDead, [this] { OnWillDead(); });
  }

 private:
  void OnWillDead() {
    if (count >= triggerTime) return;
    if (GameLogic::Random(0, 100) >= chance) return;
    EntityData& data = *m_Entity->m_EntityData;
    // A heal of nothing would empty the owner again inside this very change and call this handler anew:
    // then the owner simply dies, and the use still counts.
    const int64_t heal = PercentOf(data.MaxHP, hpPercent);
    if (heal >= 1) data.ChangeHP(nullptr, heal);
    if (EntityHero* hero = AsHero(m_Entity)) hero->ChangeMP(static_cast<float>(PercentOf(data.MaxMP, mpPercent)));
    ++count;
    BattleLogic::SendBuff(m_Entity, SkillSettings::Int("lastChanceBuff"), {});
  }
  int32_t chance = 0;
  int32_t hpPercent = 0;
  int32_t mpPercent = 0;
  float unDeadDuration = 0;
  int32_t triggerTime = 0;
  int32_t count = 0;
};

class SkillAlone10000035 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    chance = e.Int(0);
    mpPercent = e.Int(1);
    Owned().Subscribe(m_Entity->OnUsingHeroSkill, [this] {
      if (GameLogic::Random(0, 100) >= chance) return;
      if (EntityHero* hero = AsHero(m_Entity))
        hero->ChangeMP(static_cast<float>(PercentOf(hero->m_EntityData->MaxMP, mpPercent)));
    });
  }

 private:
  int32_t chance = 0;
  int32_t mpPercent = 0;
};

// A shield for a while in each new room; it makes no pet. Its timer ends with the effect, and so does
// the shield that timer was to take away.
class SkillAlone10000045 : public SkillAloneBabyBase {
 protected:
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    hpPercent = e.Int(0);
    duration = e.Float(1);
    OnEachRoom(Owned(), [this](const RoomGenerateBase::Room&) { OnGotoNextRoom(); });
  }
  void OnUninstall() override {
    if (seq.IsActive()) seq.Kill(true);
  }

 private:
  void OnGotoNextRoom() {
    m_Entity->m_EntityData->SetHpShieldValue(PercentOf(m_Entity->m_EntityData->MaxHP, hpPercent), kTaurusHorn);
    if (seq.IsActive()) seq.Kill(false);
    seq = engine::Tweens::NewSequence();
    seq.AppendInterval(duration).AppendCallback([this] { m_Entity->m_EntityData->SetHpShieldValue(0, kTaurusHorn); });
    Owned().Tween(seq);
  }
  int32_t hpPercent = 0;
  float duration = 0;
  engine::Sequence seq;
};

class SkillAlone10000051 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    goldChance = static_cast<float>(s.Int(0));
    goldMin = s.Int(1);
    goldMax = s.Int(2);
    Owned().Subscribe(m_Entity->OnMonsterDeadAction, [this](EntityBase* dead) {
      if (dead == nullptr) return;
      if (static_cast<float>(GameLogic::Random(0, 100)) >= goldChance) return;
      if (BattleModuleData* run = BattleLinks::Get().BattleData())
        run->AddGold(static_cast<float>(GameLogic::Random(goldMin, goldMax + 1)));
    });
  }

 private:
  float goldChance = 0;
  int32_t goldMin = 0;
  int32_t goldMax = 0;
};

// Every n-th attack at a target strikes it with thunder.
class SkillAlone10000065 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader e = ArgsE();
    hitCount = e.Int(0);
    attackPercent = e.Int(1);
    Owned().Subscribe(m_Entity->Event_OnAttack, [this] { OnAttack(); });
  }

 private:
  void OnAttack() {
    EntityBase* target = m_Entity->m_HatredTarget();
    if (target == nullptr) return;
    if (++currentHitCount < hitCount) return;
    currentHitCount = 0;
    MarkAt(target);
    const int64_t hit = PercentOf(m_Entity->m_EntityData->attribute.AttackValue.Value, attackPercent);
    BattleLogic::SendHit_Buff(target, m_Entity, -hit, EElementType::eThunder, 0);
  }
  int32_t hitCount = 0;
  int32_t attackPercent = 0;
  int32_t currentHitCount = 0;
};

// Every n-th hit taken makes the next one miss.
class SkillAlone10000075 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    hitCount = ArgsE().Int(0);
    Owned().Subscribe(m_Entity->OnHitted, [this](EntityBase*, int64_t) {
      if (++currentHitCount < hitCount) return;
      currentHitCount = 0;
      m_Entity->m_EntityData->AddSureMissCount(1);
    });
  }

 private:
  int32_t hitCount = 0;
  int32_t currentHitCount = 0;
};

class SkillAlone1002 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    buffid = ArgsS().Int(0);
    Owned().Subscribe(m_Entity->OnMiss, [this] { Buff(m_Entity, m_Entity, buffid); });
  }

 private:
  int32_t buffid = 0;
};

// Absorbed hits refilled at each new room (or on entering a boss room).
template <bool BossRoom>
class SkillAloneImmuneShieldRefill : public SkillAloneImmuneShieldBase {
 protected:
  void OnInstall() override {
    SkillAloneImmuneShieldBase::OnInstall();
    if constexpr (BossRoom) {
      Owned().Subscribe(m_Entity->OnInBossRoom, [this] { ResetImmuneShieldCount(); });
    } else {
      OnEachRoom(Owned(), [this](const RoomGenerateBase::Room&) { ResetImmuneShieldCount(); });
    }
  }
};
using SkillAlone1038 = SkillAloneImmuneShieldRefill<false>;
using SkillAlone1051 = SkillAloneImmuneShieldRefill<true>;

// The attribute HP shield refilled at each new room (or when the angel window closes).
template <bool AngelMissed>
class SkillAloneShieldValueRefill : public SkillAloneShieldValueBase {
 protected:
  void OnInstall() override {
    SkillAloneShieldValueBase::OnInstall();
    if constexpr (AngelMissed) {
      Owned().Subscribe(m_Entity->OnMissAngel, [this] { ResetShieldHitValue(); });
    } else {
      OnEachRoom(Owned(), [this](const RoomGenerateBase::Room&) { ResetShieldHitValue(); });
    }
  }
};
using SkillAlone1039 = SkillAloneShieldValueRefill<false>;
using SkillAlone1050 = SkillAloneShieldValueRefill<true>;

// A longer pause between two hits taken, shown on the owner for that pause.
class SkillAlone1053 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    time = ArgsS().Float(0);
    m_Entity->m_EntityData->Modify_HittedInterval(time);
    Owned().Subscribe(m_Entity->OnHitted, [this](EntityBase*, int64_t) { ShowGuard(); });
  }
  void OnUninstall() override { m_Entity->m_EntityData->Modify_HittedInterval(-time); }

 private:
  void ShowGuard() {
    engine::GameObject* o = BattleLogic::EffectGet(kHitGuard);
    if (o == nullptr) return;
    engine::Transform* anchor = m_Entity->m_Body != nullptr && m_Entity->m_Body->EffectMask
                                    ? m_Entity->m_Body->EffectMask.get()
                                    : m_Entity->transform();
    o->transform()->SetParent(anchor, false);
    o->transform()->SetLocalPosition(engine::Vector3::zero());
    o->transform()->SetLocalRotation(engine::Quaternion::identity());
    o->transform()->SetLocalScale(engine::Vector3::one());
    if (AutoDespawn* despawn = o->GetComponent<AutoDespawn>())
      despawn->SetDespawnTime(m_Entity->m_EntityData->HittedInterval);
  }
  float time = 0;
};

class SkillAlone1057 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    Owned().Subscribe(m_Entity->OnHitted, [this](EntityBase* attacker, int64_t) {
      if (Living(attacker)) Buff(attacker, m_Entity, SkillSettings::Int("thornBuff"));
    });
  }
};

class SkillAlone1064 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    if (s.size() <= 1) return ReportCount(ClassName(), s.size());
    if (!TryParse(s, 0, range) || !TryParse(s, 1, debuffid)) return;
    Owned().Subscribe(m_Entity->OnMonsterDeadAction, [this](EntityBase* dead) {
      EntityManager* entities = Entities();
      if (dead == nullptr || entities == nullptr) return;
      for (EntityBase* e : entities->GetRoundEntities(dead, range, false)) Buff(e, m_Entity, debuffid);
    });
  }

 private:
  float range = 0;
  int32_t debuffid = 0;
};

// The clock pattern: a debuff on the nearest enemy every period.
class SkillAlone1065 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    if (s.size() <= 2) return ReportCount(ClassName(), s.size());
    if (!TryParse(s, 0, delaytime) || !TryParse(s, 1, range) || !TryParse(s, 2, debuffid)) return;
    if (delaytime <= 0) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} period {1} is not above 0.", SkillID(), delaytime));
      return;
    }
    mTime = Owned().Repeat(ClassName(), delaytime, [this] { Tick(); }, false, 0.0f);
  }
  void OnUninstall() override { mTime = nullptr; }

 private:
  void Tick() {
    EntityManager* entities = Entities();
    EntityBase* target = entities != nullptr ? entities->GetNearEntity(m_Entity, range, false) : nullptr;
    if (target == nullptr) return;
    MarkAt(target);
    Buff(target, m_Entity, debuffid);
  }
  float delaytime = 0;
  float range = 0;
  int32_t debuffid = 0;
  TimeRepeat* mTime = nullptr;
};

class SkillAlone1066 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    if (s.empty()) return ReportCount(ClassName(), s.size());
    if (!TryParse(s, 0, debuffid)) return;
    Owned().Subscribe(m_Entity->OnHitted, [this](EntityBase* attacker, int64_t) {
      if (Living(attacker)) BattleLogic::SendBuff(attacker, debuffid, {});
    });
  }

 private:
  int32_t debuffid = 0;
};

// An aura: every frame, everyone near the owner gets the debuff.
class SkillAlone1067 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    const std::vector<std::string>& s = ArgsOf(m_SkillData());
    if (s.size() <= 1) return ReportCount(ClassName(), s.size());
    if (!TryParse(s, 0, range) || !TryParse(s, 1, debuffid)) return;
    Owned().Update(ClassName(), UpdateCallback::Make(this, &kAura, [this](float) { Aura(); }), false);
  }

 private:
  static constexpr char kAura = 0;
  void Aura() {
    EntityManager* entities = Entities();
    if (entities == nullptr) return;
    for (EntityBase* e : entities->GetRoundEntities(m_Entity, range, false)) Buff(e, m_Entity, debuffid);
  }
  float range = 0;
  int32_t debuffid = 0;
};

// Every second, every entity of the battle gets the debuff.
class SkillAlone1079 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    debuffid = ArgsS().Int(0);
    clockindex = Owned().Clock(ClassName(), SkillSettings::Float("everyoneDebuffPeriod"), [this] {
      EntityManager* entities = Entities();
      if (entities == nullptr) return;
      std::vector<EntityBase*> all;
      for (const auto& ref : entities->GetEntities())
        if (auto* e = static_cast<EntityBase*>(ref.get())) all.push_back(e);
      for (EntityBase* e : all) Buff(e, m_Entity, debuffid);
    });
  }

 private:
  int64_t clockindex = 0;
  int32_t debuffid = 0;
};

// An attribute while HP is below a fraction of its maximum; taken off at uninstall too.
class SkillAlone1081 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    if (!s.Count(2)) return;
    hppercent = s.Float(0);
    if (!s.Ok()) return;
    hppercent /= 100.0f;
    addatt = s.Text(1);
    const MapGoods::GoodData add = MapGoods::GetGoodData(addatt);
    if (add.goodType.empty() || add.value == 0) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} args[1] is invalid.", SkillID()));
      return;
    }
    mHeld.Init(m_Entity, add);
    Owned().Subscribe(m_Entity->OnChangeHPAction, [this](int64_t, int64_t, float f, int64_t, int64_t) {
      if (f < hppercent) {
        mHeld.Apply();
      } else {
        mHeld.TakeOff();
      }
    });
    bInit = true;
  }
  void OnUninstall() override { mHeld.TakeOff(); }

 private:
  float hppercent = 0;
  std::string addatt;
  SkillAttributeHolder mHeld;
  bool bInit = false;
};

class SkillAlone1082 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    if (!s.Count(2)) return;
    time = s.Float(0);
    if (!s.Ok()) return;
    if (!TryParse(ArgsOf(m_SkillData()), 1, buffid)) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} args[1] is not a int type.", SkillID()));
      return;
    }
    if (time <= 0) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} period {1} is not above 0.", SkillID(), time));
      return;
    }
    engine::Sequence loop = engine::Tweens::NewSequence();
    loop.AppendInterval(time).AppendCallback([this] { BattleLogic::SendBuff(m_Entity, buffid, {}); }).SetLoops(-1);
    Owned().Tween(loop);
  }

 private:
  float time = 0;
  int32_t buffid = 0;
};

// An attribute for a while from each new room; a room entered while it is on does not stack it, and the
// older timer still ends it.
class SkillAlone1084 : public SkillAloneBase {
 protected:
  void OnInstall() override {
    SkillArgReader s = ArgsS();
    if (!s.Count(2)) return;
    time = s.Float(0);
    if (!s.Ok()) return;
    att = ArgsOf(m_SkillData())[1];
    if (Utils::Trim(att).empty()) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} args[1] is null.", SkillID()));
      return;
    }
    mHeld.Init(m_Entity, MapGoods::GetGoodData(att));
    OnEachRoom(Owned(), [this](const RoomGenerateBase::Room&) {
      mHeld.Apply();
      engine::Sequence end = engine::Tweens::NewSequence();
      end.AppendInterval(time).AppendCallback([this] { mHeld.TakeOff(); });
      Owned().Tween(end);
    });
  }
  // The timers end with the effect, right after this.
  void OnUninstall() override { mHeld.TakeOff(); }

 private:
  float time = 0;
  std::string att;
  SkillAttributeHolder mHeld;
};

}  // namespace

void RegisterSkillAlone10000015_1084(engine::ClassRegistry<SkillAloneBase>& r) {
  r.Register<SkillAlone10000015>("SkillAlone10000015");
  r.Register<SkillAlone10000021>("SkillAlone10000021");
  r.Register<SkillAlone10000025>("SkillAlone10000025");
  r.Register<SkillAlone10000035>("SkillAlone10000035");
  r.Register<SkillAlone10000045>("SkillAlone10000045");
  r.Register<SkillAlone10000051>("SkillAlone10000051");
  r.Register<SkillAlone10000065>("SkillAlone10000065");
  r.Register<SkillAlone10000075>("SkillAlone10000075");
  r.Register<SkillAlone1002>("SkillAlone1002");
  // 1005, the immune shield as the frame gives it, is registered with the frames.
  r.Register<SkillAlone1038>("SkillAlone1038");
  r.Register<SkillAlone1039>("SkillAlone1039");
  r.Register<SkillAlone1050>("SkillAlone1050");
  r.Register<SkillAlone1051>("SkillAlone1051");
  r.Register<SkillAlone1053>("SkillAlone1053");
  r.Register<SkillAlone1057>("SkillAlone1057");
  r.Register<SkillAlone1064>("SkillAlone1064");
  r.Register<SkillAlone1065>("SkillAlone1065");
  r.Register<SkillAlone1066>("SkillAlone1066");
  r.Register<SkillAlone1067>("SkillAlone1067");
  r.Register<SkillAlone1079>("SkillAlone1079");
  r.Register<SkillAlone1081>("SkillAlone1081");
  r.Register<SkillAlone1082>("SkillAlone1082");
  r.Register<SkillAlone1084>("SkillAlone1084");
}
