// The heroes' active skills that strike: waves of bullets from where the hero stands (1001), volleys of
// falling meteors (1004), marks and projectiles whose kills raise attack (1005), total block with pulses
// (1007), vanishing strikes in slow motion (1008) and a channelled spin of pulses (1010). Every change
// of a use, and every timeline it starts, goes through the use ledger, so its end, a forced cancel where
// the skill listens and an uninstall during the use take it all back and nothing fires afterwards.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneHero.h"
#include "src/battle/skill/effects/HeroSkillSupport.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/core/WeightRandom.h"
#include "src/core/WeightRandomDataBase.h"

namespace {

using EntityRef = engine::Ref<EntityBase>;

// Held as Refs because timelines and tweens use these targets after later frames, where an enemy
// may be gone; callbacks test get() before touching one.
std::vector<EntityRef> Targets(EntityBase* hero, int32_t count) {
  std::vector<EntityRef> out;
  for (EntityBase* e : BattleLogic::FindMultiTarget(hero, count)) out.emplace_back(e);
  return out;
}

// The null test must come first. Land and Strike test just for null, so a dead enemy whose object
// still exists is struck there.
bool Alive(const EntityRef& e) { return e.get() != nullptr && !e->GetIsDead(); }

// Accepts the result of Fire unchecked: a null bullet, or one without a transmit, is left as it
// is.
void ScaleAttack(BulletBase* bullet, float ratio) {
  if (bullet != nullptr && bullet->Transmit() != nullptr) bullet->Transmit()->AddAttackRatio(ratio);
}

}  // namespace

// The strike classes' common steps.
class SkillAloneHeroStrike : public SkillAloneHero {
 protected:
  // The strikes run to their end through a forced cancel unless the class listens to it.
  void OnForceCancelSkill() override {}

  void SkillEvent(const char* name) {
    if (m_Entity->mAniCtrlBase) m_Entity->mAniCtrlBase->SendEvent(name, true);
  }
  // Replaces the main timeline of the use. The old one is killed before its handle is overwritten,
  // since afterwards nothing here could stop its remaining callbacks.
  void NewSeq() {
    if (seq.IsActive()) seq.Kill(false);
    seq = engine::Tweens::NewSequence();
  }
  // A second timeline of the use, killed with it.
  engine::Sequence OwnedSeq() {
    engine::Sequence s = engine::Tweens::NewSequence();
    // The ledger keeps its own copy of the handle, so callers may drop theirs. The timeline may
    // have run out before the use ends, hence the IsActive test.
    Use().Record([s]() mutable {
      if (s.IsActive()) s.Kill(false);
    });
    return s;
  }
  // The move joystick unheard (the current move ended) until the use ends.
  void MoveJoyOff() {
    // The move is ended before the joystick is unhooked, so the hero does not go on with a move
    // whose end he would no longer hear.
    m_Entity->m_MoveCtrl.OnMoveEnd();
    m_Entity->m_MoveCtrl.RemoveJoyEvent();
    Use().Record([this] { m_Entity->m_MoveCtrl.RegisterJoyEvent(); });
  }
  // A subscription to one of the hero's events for the use.
  template <typename... A, typename F>
  void UseListen(engine::Event<A...>& event, F handler) {
    auto token = event.Add(typename engine::Event<A...>::Handler(std::move(handler)));
    // The undo keeps a plain pointer to the event, so the event must outlive the use. That holds
    // for the hero's own events, not for a temporary one.
    engine::Event<A...>* e = &event;
    Use().Record([e, token] { e->Remove(token); });
  }
};

// Waves of bullets from the spot and facing of the start, with a damage bonus, until the skill animation
// ends, the hero moves or the use is cancelled.
class SkillAlone9110011 : public SkillAloneHeroStrike {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    bulletID = args.Int(0);
    // Also divides the configured spread into the gap between waves: a spread of 0.6 with 3 waves
    // would give 0.2.
    waveCount = args.Int(1);
    damagePercent = args.Int(2);
    // No waves: no delay (and nothing fires).
    delay = waveCount >= 1 ? hero_skill::Float("waveSpread") / static_cast<float>(waveCount) : 0.0f;
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    // Subscribed before the animation event is sent, so an action end raised straight away is
    // heard too.
    UseListen(m_Entity->OnSkillActionEnd, [this] { EndUse(); });
    Use().Attribute(hero_skill::Text("AttackModify% + {0}", damagePercent));
    SkillEvent("Skill");
    const float yaw = m_Entity->m_AttackCtrl.GetHeroRotate();
    const engine::Vector3 at = hero_skill::LeftBulletPosition(m_Entity);
    // The step's size is not looked at: the first position event ends the use, however small the
    // move.
    UseListen(m_Entity->Event_PositionBy, [this](engine::Vector3) { EndUse(); });
    NewSeq();
    // The callback comes before the interval, so the first wave leaves at once: 3 waves 0.2 apart
    // go at 0, 0.2 and 0.4. The timeline does not end the use itself; the damage bonus stays on
    // after the last wave until one of the events above or a cancel.
    for (int32_t i = 0; i < waveCount; ++i) {
      seq.AppendCallback([this, at, yaw] { hero_skill::Fire(m_Entity, bulletID, at, yaw, false, true, false, true); });
      seq.AppendInterval(delay);
    }
  }
  // Replaces the base's empty handler, which is what makes this strike stop on a forced cancel.
  void OnForceCancelSkill() override { EndUse(); }

  int32_t bulletID = 0;
  int32_t waveCount = 0;
  int32_t damagePercent = 0;
  float delay = 0.0f;
};

// Eight volleys of meteors on up to 99 enemies; a special meteor falls with chance percent.
class SkillAlone9110041 : public SkillAloneHeroStrike {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    damagePercent = args.Int(0);
    chance = args.Int(1);
    // A bad table value is reported but the skill stays usable: 130 becomes 100 and -5 becomes 0.
    if (chance < 0 || chance > 100) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} chance {1} is outside 0..100", SkillID(), chance));
      chance = std::clamp(chance, 0, 100);
    }
    const std::vector<int32_t> ids = hero_skill::Ints("meteorIds");
    for (size_t i = 0; i < ids.size(); ++i) {
      // The first id is the ordinary meteor and takes what the others leave of the total. With a
      // total of 100, three ids and a chance of 10, the weights are 80, 10 and 10. The size is
      // cast before the product to keep the arithmetic signed.
      const int32_t w = i == 0 ? hero_skill::Int("meteorWeightTotal") - static_cast<int32_t>(ids.size() - 1) * chance : chance;
      mAttackMeteorite.Add(AttackCallData(ids[i], static_cast<float>(damagePercent), w), w);
    }
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    SkillEvent("Skill");
    engine::Ref<engine::GameObject> effect = hero_skill::EffectOn("Effect/Heroes/Zaza/Zaza_Active", m_Entity->transform());
    // The lambda holds the effect by Ref, so each use hands back the object it took itself.
    Use().Record([effect] { hero_skill::EffectBack(effect.get()); });
    NewSeq();
    const int32_t volleys = hero_skill::Int("meteorVolleys");
    const float wait = hero_skill::Float("meteorWait");
    // A wait follows the last volley as well, so the use lasts volleys times wait: 8 volleys 0.5
    // apart would fall from 0 to 3.5 and end at 4.
    for (int32_t i = 0; i < volleys; ++i) seq.AppendCallback([this] { Volley(); }).AppendInterval(wait);
    seq.AppendCallback([this] { EndUse(); });
  }

 private:
  void Volley() {
    // Without weights, for example when the id list is empty, there is nothing to draw from.
    if (mAttackMeteorite.GetAllWeight() <= 0) return;
    // Read anew for each volley, so a change of base attack during the use counts from the next
    // one. Without entity data the meteors carry 0 attack.
    const int64_t base = m_Entity->m_EntityData ? m_Entity->m_EntityData->GetAttackBase() : 0;
    engine::Vector3 from = m_Entity->position();
    from.y += hero_skill::Float("meteorHeight");
    // Enemies are searched again per volley, and each one gets its own draw, so one volley can mix
    // ordinary and special meteors.
    for (EntityBase* target : BattleLogic::FindMultiTarget(m_Entity, hero_skill::Int("meteorTargets"))) {
      const AttackCallData& pick = mAttackMeteorite.GetRandom();
      // Rounded up: 150 percent of a base attack of 33 is 49.5 and becomes 50.
      const auto attack = static_cast<int64_t>(std::ceil(pick.hitratio / 100.0f * static_cast<float>(base)));
      if (ReleaseManager* release = GameLogic::Release())
        release->PlayerBullet()->CreateSlopeBullet(m_Entity, pick.id, from, target->position(), attack);
    }
  }

  int32_t damagePercent = 0;
  int32_t chance = 0;
  WeightRandom<AttackCallData> mAttackMeteorite;
};

// A cast that marks every enemy, then a projectile to each; every kill of one adds flat attack for the
// rest of the battle.
class SkillAlone9110051 : public SkillAloneHeroStrike {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    castTime = args.Float(0);
    // Handed to AddAttackRatio as read, unlike the percent of SkillAlone9110071, which is divided
    // by 100 first.
    attackRatio = args.Float(1);
    attackAdd = args.Int(2);
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    SkillEvent("Skill");
    MoveJoyOff();
    Use().Attackable(false);
    const int32_t most = hero_skill::Int("markTargets");
    // This list serves the marks alone. Fire searches again after the cast with the same cap, so a
    // marked enemy is not bound to get a projectile.
    for (const EntityRef& target : Targets(m_Entity, most)) {
      if (Alive(target)) hero_skill::EffectOn("Effect/Heroes/Rized/Rized_Target", target->transform());
    }
    NewSeq();
    seq.AppendInterval(castTime).AppendCallback([this, most] { Fire(most); });
  }

 private:
  // The enemies of this moment, those that came during the cast included.
  void Fire(int32_t most) {
    const engine::Vector3 from = m_Entity->position();
    const float flight = hero_skill::Float("projectileTime");
    for (const EntityRef& target : Targets(m_Entity, most)) {
      if (!Alive(target)) continue;
      // The projectile hangs under the target, so moving its local position to zero makes it home
      // in on an enemy that walks during the flight.
      engine::Ref<engine::GameObject> projectile =
          hero_skill::EffectOn("Effect/Heroes/Rized/Rized_Projectile", target->transform());
      if (projectile.get() != nullptr) {
        // The world position is set first, because both the facing and the local start of the
        // tween follow from it. With an unrotated, unscaled target at x 10 and the hero at x 2,
        // the local x runs from -8 to 0.
        projectile->transform()->SetPosition(from);
        projectile->transform()->LookAt(target->position());
        engine::Tween fly = engine::Tweens::To(
            [projectile] { return projectile.get() ? projectile->transform()->localPosition() : engine::Vector3(); },
            [projectile](engine::Vector3 p) {
              if (projectile.get()) projectile->transform()->SetLocalPosition(p);
            },
            engine::Vector3(), flight);
        // Owned by the skill and not by the use: EndUse below runs right after the launch and
        // would otherwise stop the projectiles in the air.
        Owned().Tween(fly);
        fly.OnComplete([this, projectile, target] {
          hero_skill::EffectBack(projectile.get());
          Land(target);
        });
      } else {
        // Without an effect object the hit still lands after the same flight time.
        Owned().Tween(engine::Tweens::DelayedCall(flight, [this, target] { Land(target); }));
      }
    }
    // The use ends at the launch, not at the landing, so the hero can move and attack again while
    // the projectiles fly.
    EndUse();
    SkillEvent("SkillEnd");
  }
  void Land(const EntityRef& target) {
    if (target.get() == nullptr) return;
    BulletBase* bullet = hero_skill::Fire(m_Entity, hero_skill::Int("projectileBullet"), target->position(), 0.0f,
                                          false, false, true, true);
    ScaleAttack(bullet, attackRatio);
    if (bullet == nullptr) return;
    // The kill bonus belongs to the hero, not to the skill: it holds after the skill is gone.
    engine::Ref<EntityBase> hero = m_Entity;
    const std::string bonus = hero_skill::Text("Attack + {0}", attackAdd);
    // Captures the hero and the finished text instead of this, as the bullet may outlive the skill
    // object. The text runs once per kill: with attackAdd 20, three kills add 60.
    bullet->OnKill = [hero, bonus](EntityBase*) {
      if (hero.get() != nullptr && hero->m_EntityData) hero->m_EntityData->ExcuteAttributes(bonus);
    };
  }

  float castTime = 0.0f;
  float attackRatio = 0.0f;
  int32_t attackAdd = 0;
};

// A cast, then total block and one area pulse a second.
class SkillAlone9110071 : public SkillAloneHeroStrike {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    castTime = args.Float(0);
    duration = args.Float(1);
    // Scaled by the room's depth factor here, once, so Pulse can use it directly as the bullet's
    // radius.
    range = args.Float(2) * GameLogic::RoomScaleZ;
    damagePercent = args.Int(3);
    // One pulse at time 0 plus one per full second: a duration of 2.5 gives 2 + 1 = 3. The count
    // assumes a one-second gap, while the gap itself is read in BlockStart from blockPulseWait;
    // change the two together.
    hitCount = static_cast<int32_t>(std::floor(duration)) + 1;
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    SkillEvent("Skill");
    MoveJoyOff();
    // The cast effect is told to despawn after castTime, so it goes as the block begins. An effect
    // without the component keeps its own lifetime.
    if (engine::GameObject* cast = hero_skill::EffectOn("Effect/Heroes/Rovu/Rovu_Cast", m_Entity->transform())) {
      if (auto* despawn = cast->GetComponent<AutoDespawn>()) despawn->SetDespawnTime(castTime);
    }
    NewSeq();
    seq.AppendInterval(castTime).AppendCallback([this] { BlockStart(); }).AppendInterval(duration).AppendCallback([this] {
      EndUse();
    });
  }

 private:
  void BlockStart() {
    // Walking comes back as soon as the cast is over, while the use itself goes on for the whole
    // block.
    m_Entity->m_MoveCtrl.RegisterJoyEvent();
    Use().Attribute(hero_skill::Text("BlockRate% + {0}", hero_skill::Int("blockPercent")));
    // The main timeline is already waiting out the duration, so the pulses need one of their own
    // beside it. The ledger kills it at the end of the use, along with pulses not yet fired.
    engine::Sequence pulses = OwnedSeq();
    const float wait = hero_skill::Float("blockPulseWait");
    for (int32_t i = 0; i < hitCount; ++i) pulses.AppendCallback([this] { Pulse(); }).AppendInterval(wait);
  }
  void Pulse() {
    // Read at each pulse, so the area follows the walking hero, while the effect stays where its
    // pulse went off.
    const engine::Vector3 at = m_Entity->position();
    if (engine::GameObject* o = hero_skill::EffectOn("Effect/Heroes/Rovu/Rovu_Active", nullptr)) o->transform()->SetPosition(at);
    BulletBase* bullet = hero_skill::Fire(m_Entity, hero_skill::Int("blockBullet"), at, 0.0f, false, false, true, true);
    // Percent to ratio: 150 becomes 1.5.
    ScaleAttack(bullet, static_cast<float>(damagePercent) / 100.0f);
    if (bullet != nullptr) bullet->SetRadius(range);
  }

  float castTime = 0.0f;
  float duration = 0.0f;
  float range = 0.0f;
  int32_t damagePercent = 0;
  int32_t hitCount = 0;
};

// The hero vanishes after a cast and strikes up to dashTime enemies, a quarter second apart, in slow
// motion; the targets are fixed when the use starts.
class SkillAlone9110081 : public SkillAloneHeroStrike {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    SkillArgReader args = ArgsE();
    castTime = args.Float(0);
    // A number of strikes, not a time: it caps the target search in OnUsingSkill.
    dashTime = args.Int(1);
    damagePercent = args.Int(2);
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    JoyEnable(false);
    Use().Record([] { JoyEnable(true); });
    Use().Attribute(hero_skill::Text("AttackModify% + {0}", damagePercent));
    SkillEvent("Skill");
    Use().Attackable(false);
    const std::vector<EntityRef> targets = Targets(m_Entity, dashTime);
    NewSeq();
    seq.AppendInterval(castTime).AppendCallback([this] { Vanish(); });
    // Without enemies there is no slow motion: the hero vanishes after the cast and the next
    // callback ends the use.
    if (!targets.empty()) {
      seq.AppendCallback([this] { Use().TimeScale(hero_skill::Float("strikeSlowMotion")); });
      const float wait = hero_skill::Float("strikeWait");
      // Each callback keeps its own Ref. With 3 targets and a wait of 0.25, the strikes come 0,
      // 0.25 and 0.5 after the vanishing on the timeline, and the use ends at 0.75.
      for (const EntityRef& target : targets) seq.AppendCallback([this, target] { Strike(target); }).AppendInterval(wait);
    }
    seq.AppendCallback([this] { EndUse(); });
  }

 private:
  static void JoyEnable(bool enable) {
    if (ReleaseManager* release = GameLogic::Release()) release->Game()->JoyEnable(enable);
  }
  void Vanish() {
    // Done before the release manager is looked up, so the hero is hidden even when no effect can
    // be shown.
    Use().Visible(false);
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr) return;
    if (engine::GameObject* o = release->MapEffect()->Get("Effect/Heroes/Rided/Rided_Active")) {
      o->transform()->SetPosition(m_Entity->position());
    }
  }
  void Strike(const EntityRef& target) {
    // A target gone by its turn is skipped, but its wait stays in the timeline, so the later
    // strikes keep their rhythm.
    if (target.get() == nullptr) return;
    hero_skill::Fire(m_Entity, hero_skill::Int("strikeBullet"), target->position(), 0.0f, false, true, false, false);
  }

  float castTime = 0.0f;
  int32_t dashTime = 0;
  int32_t damagePercent = 0;
};

// A channelled spin: faster walking, no attacks or turning, and an area pulse every delay seconds.
class SkillAlone9110101 : public SkillAloneHeroStrike {
 protected:
  void OnInstall() override {
    SkillAloneHero::OnInstall();
    if (m_Entity->mAniCtrlBase) m_Entity->mAniCtrlBase->AddAction("Continuous", {});
    SkillArgReader args = ArgsS();
    bulletID = args.Int(0);
    duration = args.Float(1);
    range = args.Float(2);
    hitRatio = args.Float(3);
    delay = args.Float(4);
    moveSpeed = args.Float(5);
    // The row holds this flag as a number; anything but 0 switches it on.
    hitEffect = args.Float(6) != 0.0f;
    // A delay of 0 or less cannot divide the duration, so it is reported and the spin keeps a
    // single pulse.
    if (delay <= 0.0f) {
      SdkManager::Bugly_Report(ClassName(), Utils::FormatString("SkillID:{0} delay {1} is not above 0: one pulse", SkillID(), delay));
      hitCount = 1;
    } else {
      // The added 1 is the pulse at time 0: a duration of 3 with a delay of 0.5 gives 7 pulses,
      // from 0 to 3.
      hitCount = static_cast<int32_t>(duration / delay + 1.0f);
    }
    // Made once at the install and kept switched off; uses just toggle it, and the uninstall hands
    // it back.
    effectObj = hero_skill::EffectOn("Effect/Heroes/Rurorevaz/Rurorevaz_Active", m_Entity->transform());
    if (engine::GameObject* o = effectObj.get()) o->SetActive(false);
    Owned().Own([this] { hero_skill::EffectBack(effectObj.get()); });
  }
  void OnUsingSkill() override {
    SkillAloneHero::OnUsingSkill();
    BeginUse();
    Use().Record([this] {
      if (m_Entity->mAniCtrlBase) m_Entity->mAniCtrlBase->DizzyEnd();
    });
    Use().Attribute(hero_skill::Text("MoveSpeed% + {0}", moveSpeed));
    // Running actions are cleared before the Continuous event below, which would otherwise be
    // cleared with them.
    if (m_Entity->mAniCtrlBase) m_Entity->mAniCtrlBase->StopAllActions();
    // The former value is restored, not simply true, so a hero who could not turn before the spin
    // still cannot afterwards.
    const bool rotate = m_Entity->m_AttackCtrl.CanRotate();
    m_Entity->m_AttackCtrl.SetCanRotate(false);
    Use().Record([this, rotate] { m_Entity->m_AttackCtrl.SetCanRotate(rotate); });
    Use().Attackable(false);
    SkillEvent("Continuous");
    if (engine::GameObject* o = effectObj.get()) {
      o->SetActive(true);
      Use().Record([this] {
        if (engine::GameObject* e = effectObj.get()) e->SetActive(false);
      });
    }
    // Pulse and End share this counter, so it must be back at 0 before the new timeline runs.
    pulsed = 0;
    NewSeq();
    seq.AppendCallback([this] { PulsesStart(); }).AppendInterval(duration).AppendCallback([this] { End(); });
  }
  void OnForceCancelSkill() override { EndUse(); }

 private:
  void PulsesStart() {
    engine::Sequence pulses = OwnedSeq();
    // The clamp matters for the single-pulse case, where a negative delay would otherwise become
    // an interval.
    for (int32_t i = 0; i < hitCount; ++i) pulses.AppendCallback([this] { Pulse(); }).AppendInterval(std::max(delay, 0.0f));
  }
  // The last pulse is due with the end: one the pulse timeline has not reached yet still goes.
  void End() {
    while (pulsed < hitCount) Pulse();
    EndUse();
  }
  void Pulse() {
    // Stops a pulse callback that comes after End has already caught up, so a use never fires more
    // than hitCount pulses.
    if (pulsed >= hitCount) return;
    // Counted before firing: a null bullet uses up its pulse too, which is what lets the loop in
    // End finish.
    ++pulsed;
    BulletBase* bullet = hero_skill::Fire(m_Entity, bulletID, m_Entity->position(), 0.0f, false, true, hitEffect, true);
    ScaleAttack(bullet, hitRatio);
    if (bullet != nullptr) bullet->SetRadius(range);
  }

  int32_t bulletID = 0;
  float duration = 0.0f;
  float range = 0.0f;
  float hitRatio = 0.0f;
  float delay = 0.0f;
  float moveSpeed = 0.0f;
  bool hitEffect = false;
  int32_t hitCount = 0;
  int32_t pulsed = 0;
  engine::Ref<engine::GameObject> effectObj;
};

// The names of one group build the same class, so levels differ by the arguments read at install
// and not by code. A new level needs its name added here.
void RegisterSkillAloneHeroStrikes(engine::ClassRegistry<SkillAloneBase>& r) {
  for (const char* name : {"SkillAlone9110011", "SkillAlone9110012", "SkillAlone9110013", "SkillAlone9110014"})
    r.Register<SkillAlone9110011>(name);
  for (const char* name : {"SkillAlone9110041", "SkillAlone9110042", "SkillAlone9110043", "SkillAlone9110044"})
    r.Register<SkillAlone9110041>(name);
  for (const char* name : {"SkillAlone9110051", "SkillAlone9110052", "SkillAlone9110053", "SkillAlone9110054"})
    r.Register<SkillAlone9110051>(name);
  for (const char* name : {"SkillAlone9110071", "SkillAlone9110072", "SkillAlone9110073", "SkillAlone9110074"})
    r.Register<SkillAlone9110071>(name);
  for (const char* name : {"SkillAlone9110081", "SkillAlone9110082", "SkillAlone9110083", "SkillAlone9110084"})
    r.Register<SkillAlone9110081>(name);
  r.Register<SkillAlone9110101>("SkillAlone9110101");
}
