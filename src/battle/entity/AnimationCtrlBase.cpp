/*
 * Turns named events into state changes, clip playback and delayed follow-ups. SendEvent filters
 * an event by the global list, by force or by the current state's own list; ChangeState then
 * records the previous state and runs the entry handler, which clears old queued steps where
 * needed and calls the virtual step that AnimationCtrlHero fills in. Timed steps queue a
 * completion that raises weapon hooks, informs the entity or moves on through UpdateTouch. OnStart
 * has to run before the first event, since it creates the queues and handlers; AnimatorBase::Init
 * sees to that order and hands the finished machine to the entity.
 */
#include "src/battle/entity/AnimationCtrlBase.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/world/Material.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitEdit.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/SdkManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/EntityModels.h"

namespace {
using C = AnimationCtrlBase;
constexpr size_t kActionSpeedCount = 10;

WeaponBase* WeaponOf(EntityBase* e) { return e != nullptr ? e->m_Weapon.get() : nullptr; }
void RaiseWeapon(EntityBase* e, WeaponHook WeaponBase::*hook) {
  if (WeaponBase* w = WeaponOf(e)) (w->*hook)();
}
}  // namespace

bool AnimationCtrlBase::AniClass::HaveEvent(const std::string& n) const {
  return std::find(action_list.begin(), action_list.end(), n) != action_list.end();
}

AnimationCtrlBase::AnimationCtrlBase() {
  // Each row names a state and the unforced events that may leave it. A hit during AttackPrev does
  // not change the state, for example, because Hitted is not in that row. Dizzy and Dead start
  // with empty rows, so of the unforced events only the global Dead gets through.
  const std::vector<std::pair<const char*, std::vector<std::string>>> table = {
      {AttackPrev, {AttackEnd, Run, Dizzy}},
      {AttackEnd, {Dizzy, Run}},
      {Call, {Dizzy}},
      {Dead, {}},
      {Hitted, {AttackPrev, Skill, Call, Continuous, Dizzy}},
      {Run, {Idle, Hitted, AttackPrev, Skill, Call, Continuous, Dizzy}},
      {Idle, {Run, Hitted, AttackPrev, Skill, Call, Continuous, Dizzy}},
      {Skill, {Dizzy}},
      {Continuous, {Dizzy}},
      {Dizzy, {}},
      {SkillEnd, {Skill}},
  };
  for (const auto& [name, events] : table) {
    // CurrentState and PrevState point into this map, which works because std::map never moves its
    // elements; do not erase a state or switch to a container that relocates them.
    AniClass& s = mAniStringList.emplace(name, AniClass(name)).first->second;
    for (const std::string& e : events) s.AddAction(e);
  }
  mAniBoolList[TouchMoveJoy] = false;
  mGlobalActList = {Dead};
  CurrentState = GetState(Idle);
}

AnimationCtrlBase::~AnimationCtrlBase() = default;

AnimationCtrlBase::AniClass* AnimationCtrlBase::GetState(const std::string& name) {
  auto it = mAniStringList.find(name);
  return it == mAniStringList.end() ? nullptr : &it->second;
}

ActionBasic* AnimationCtrlBase::Queue(const std::string& name) {
  auto it = mActionList.find(name);
  return it == mActionList.end() ? nullptr : it->second.get();
}

void AnimationCtrlBase::OnStart() {
  engine::Log::Debug("@LOG AnimationCtrlBase.OnStart entity:");
  CurrentState = GetState(Idle);
  const std::vector<std::pair<const char*, void (AnimationCtrlBase::*)(AniClass*)>> handlers = {
      {Idle, &C::Event_Idle},         {Run, &C::Event_Run},       {Hitted, &C::Event_Hitted},
      {AttackPrev, &C::Event_AttackPrev}, {AttackEnd, &C::Event_AttackEnd}, {Dead, &C::Event_Dead},
      {Call, &C::Event_Call},         {Skill, &C::Event_Skill},   {Continuous, &C::Event_Continuous},
      {Dizzy, &C::Event_Dizzy},       {SkillEnd, &C::Event_SkillEnd}};
  for (const auto& [name, handler] : handlers) {
    GetState(name)->eventCmd = [this, h = handler](AniClass* s) { (this->*h)(s); };
  }
  for (const char* name : {Idle, Run, Hitted, AttackPrev, AttackEnd, Call, Skill, Dizzy, Continuous, Dead, SkillEnd}) {
    auto queue = std::make_unique<ActionBasic>();
    queue->Init(false);
    mActionList[name] = std::move(queue);
  }
  engine::Log::Debug("@LOG AnimationCtrlBase.OnStart 1");
}

void AnimationCtrlBase::SetAnimatorBase(AnimatorBase* b) {
  mAniBase = b;
  m_Entity = b != nullptr ? b->m_Entity : nullptr;
  const CharacterStat* row = m_Entity != nullptr ? m_Entity->m_Data : nullptr;
  if (row != nullptr) {
    const std::vector<float>& speeds = row->ActionSpeed;
    // Rows may list fewer than ten speeds: the missing states play at 1 (reported once per row).
    static std::set<int32_t> reported;
    if (speeds.size() < kActionSpeedCount && reported.insert(row->CharID).second) {
      SdkManager::Bugly_Report("AnimationCtrlBase", "CharacterStat[" + std::to_string(row->CharID) + "] ActionSpeed has " +
                                                        std::to_string(speeds.size()) + " values, 10 expected");
    }
    // The position in this list is the index into ActionSpeed, so its order must match the row:
    // the fourth value drives AttackPrev. Surplus values are ignored.
    const char* order[kActionSpeedCount] = {Idle, Run, Hitted, AttackPrev, AttackEnd, Dead, Call, Skill, Continuous, Dizzy};
    for (size_t i = 0; i < kActionSpeedCount; ++i) GetState(order[i])->InitSpeedInit(i < speeds.size() ? speeds[i] : 1.0f);
  }
  GetState(SkillEnd)->InitSpeedInit(1.0f);
  for (auto& [name, s] : mAniStringList) s.UpdateSpeedIn(0.0f);
}

void AnimationCtrlBase::SendEvent(const std::string& eventName, bool force) {
  if (!bPlayHittedAction && eventName == Hitted) return;
  // Runs even when the state change is refused below, so a hit in the wind-up still reaches the
  // callback.
  if (eventName == Hitted && mActionHitted) mActionHitted();
  if (IsCurrentState(Hitted)) PlayHittedAction(false);
  AniClass* target = GetState(eventName);
  // Global events skip both the table and the Dead check, so Dead can be entered from every state,
  // provided ChangeState accepts its clip.
  if (std::find(mGlobalActList.begin(), mGlobalActList.end(), eventName) != mGlobalActList.end()) {
    if (target != nullptr) ChangeState(target);
    return;
  }
  // A forced stand or run does not cut the wind-up: the shot of a started attack is kept.
  const bool forcing = force && !(IsCurrentState(AttackPrev) && (eventName == Idle || eventName == Run));
  if (forcing) {
    // No forced event leaves Dead; Reborn gets out by calling ChangeState directly.
    if (!IsCurrentState(Dead)) ChangeState(target);
    return;
  }
  // A forced Idle or Run in the wind-up lands here too: Idle is not in AttackPrev's list and is
  // dropped, whereas Run is listed and goes through.
  if (CurrentState != nullptr && CurrentState->HaveEvent(eventName)) ChangeState(target);
}

void AnimationCtrlBase::ChangeState(AniClass* state) {
  if (state == nullptr || state->value.empty()) return;
  // A model without a clip component still changes states; its timed states last 1 s.
  if (ani != nullptr && ani->GetClip(state->value) == nullptr) return;
  // Stored before the entry handler runs, because AttackInterruptCheck reads PrevState to see
  // whether an attack was cut.
  PrevState = CurrentState;
  CurrentState = state;
  if (state->eventCmd) state->eventCmd(state);
}

// Forced because Call, Skill and Dizzy start with neither Idle nor Run in their lists, so a plain
// event would leave the entity stuck there.
void AnimationCtrlBase::UpdateTouch() { SendEvent(GetBool(TouchMoveJoy) ? Run : Idle, true); }

// Drops the pending follow-up of every state, so that a dizzy or dead entity does not fire a shot
// or start running when an old wait ends.
void AnimationCtrlBase::StopAllActions() {
  for (auto& [name, queue] : mActionList) queue->ActionClear();
  PlayHittedAction(false);
}

void AnimationCtrlBase::PlayHittedAction(bool value) {
  if (value == bHittedCallback) return;
  bHittedCallback = value;
  if (m_Entity != nullptr) m_Entity->OnPlayHittedAction.Invoke(value);
}

// An empty value restores the default, where the clip has the state's own name; SetAnimationClear
// is the way to disable a state.
void AnimationCtrlBase::SetAnimationValue(const std::string& name, const std::string& value) {
  if (AniClass* s = GetState(name)) s->value = value.empty() ? s->name : value;
}

std::string AnimationCtrlBase::GetAnimationValue(const std::string& name) const {
  auto it = mAniStringList.find(name);
  return it == mAniStringList.end() ? std::string() : it->second.value;
}

void AnimationCtrlBase::SetAnimationClear(const std::string& name) {
  if (AniClass* s = GetState(name)) s->value.clear();
}

void AnimationCtrlBase::SetAnimationRevert(const std::string& name, bool revert) {
  if (AniClass* s = GetState(name)) s->revert = revert;
}

bool AnimationCtrlBase::GetAnimationRevert(const std::string& name) const {
  auto it = mAniStringList.find(name);
  return it != mAniStringList.end() && it->second.revert;
}

void AnimationCtrlBase::SetAnimationTime(const std::string& name, float t) {
  if (ActionBasic* q = Queue(name)) q->AddActionWait(t);
}

float AnimationCtrlBase::GetAnimationTime(const std::string& name) const {
  auto it = mAniStringList.find(name);
  if (it == mAniStringList.end() || ani == nullptr) return 1.0f;
  engine::AnimationClipPtr clip = ani->GetClip(it->second.value);
  if (clip == nullptr) {
    engine::Log::Error(name);
    engine::Log::Error("@LOG GetAnimationTime Exception ex: no clip " + it->second.value);
    return 1.0f;
  }
  return clip->length() / it->second.Speed;
}

float AnimationCtrlBase::GetAnimationSpeed(const std::string& name) const {
  auto it = mAniStringList.find(name);
  return it == mAniStringList.end() || ani == nullptr ? 1.0f : it->second.Speed;
}

// Only flags registered in the constructor can be set; an unknown name is ignored here and reads
// as false.
void AnimationCtrlBase::SetBool(const std::string& name, bool value) {
  auto it = mAniBoolList.find(name);
  if (it != mAniBoolList.end()) it->second = value;
}

bool AnimationCtrlBase::GetBool(const std::string& name) const {
  auto it = mAniBoolList.find(name);
  return it != mAniBoolList.end() && it->second;
}

void AnimationCtrlBase::AddAction(const std::string& state, const std::vector<std::string>& names) {
  if (AniClass* s = GetState(state)) {
    for (const std::string& n : names) s->AddAction(n);
  }
}

void AnimationCtrlBase::UpdateAnimationSpeed(const std::string& name, float s) {
  if (AniClass* a = GetState(name)) a->UpdateSpeedIn(s);
}

// Multiplies the factor already there instead of replacing it, so a second call stacks on the
// first.
void AnimationCtrlBase::InitWeaponSpeed(float s) {
  GetState(AttackPrev)->UpdateSpeedWeapon(s);
  GetState(AttackEnd)->UpdateSpeedWeapon(s);
}

float AnimationCtrlBase::WeaponSpeedFactor(float s) {
  if (std::fabs(s) > kMaxWeaponSpeedTerm) {
    SdkManager::Bugly_Report("AnimationCtrlBase", "UpdateWeaponSpeed " + std::to_string(s) + " held at 0.99");
    s = s > 0.0f ? kMaxWeaponSpeedTerm : -kMaxWeaponSpeedTerm;
  }
  if (s < 0.0f) return 1.0f + s;
  if (s > 0.0f) return 1.0f / (1.0f - s);
  return 1.0f;
}

void AnimationCtrlBase::UpdateWeaponSpeed(float s) { InitWeaponSpeed(WeaponSpeedFactor(s)); }

// Attack states get both changes: with s = 0.25 and all factors at 1, Run goes to 1.25 but
// AttackPrev to 1.25 * 1.333, about 1.667.
void AnimationCtrlBase::SetAllSpeed(float s) {
  for (auto& [name, a] : mAniStringList) a.UpdateSpeedIn(s);
  UpdateWeaponSpeed(s);
}

void AnimationCtrlBase::UpdateSpeedOut(float s) {
  GetState(AttackPrev)->UpdateSpeedOut(s);
  GetState(AttackEnd)->UpdateSpeedOut(s);
}

void AnimationCtrlBase::DeInit() {
  for (auto& [name, queue] : mActionList) queue->DeInit();
}

// --- Clip helpers ---

void AnimationCtrlBase::ApplySpeed(AniClass* s) {
  if (ani == nullptr) return;
  if (engine::AnimationState* st = ani->GetState(s->value)) st->SetSpeed(s->revert ? -s->Speed : s->Speed);
}

// A reversed clip plays with negative speed, so it has to start from its end.
void AnimationCtrlBase::Rewind(AniClass* s) {
  if (ani == nullptr) return;
  if (engine::AnimationState* st = ani->GetState(s->value)) st->SetTime(s->revert ? st->length() : 0.0f);
}

void AnimationCtrlBase::Play(AniClass* s) {
  if (ani != nullptr) ani->Play(s->value);
}

// Uses Speed without the sign that revert adds, so a reversed clip waits as long as a forward one.
// With the floor, a 0.5 s clip at speed 0 waits 50 s.
float AnimationCtrlBase::WaitSeconds(AniClass* s) {
  if (ani == nullptr) return 1.0f;
  engine::AnimationClipPtr clip = ani->GetClip(s->value);
  if (clip == nullptr) return 1.0f;
  float speed = s->Speed;
  if (speed < kMinWaitSpeed) {
    if (!mSpeedReported) {
      mSpeedReported = true;
      SdkManager::Bugly_Report("AnimationCtrlBase", "State " + s->name + " play speed " + std::to_string(speed) +
                                                        " waits at 0.01");
    }
    speed = kMinWaitSpeed;
  }
  return clip->length() / speed;
}

void AnimationCtrlBase::Wait(AniClass* s, std::function<void()> completion) {
  if (ActionBasic* q = Queue(s->name)) q->AddActionWaitDelegate(WaitSeconds(s), std::move(completion));
}

// --- Entry handlers ---

void AnimationCtrlBase::Event_Idle(AniClass* s) { Event_IdleI(s); }
// Clears the wind-up's queue rather than its own: Run queues no follow-up, but a pending shot must
// not go off once the entity moves.
void AnimationCtrlBase::Event_Run(AniClass* s) {
  Queue(AttackPrev)->ActionClear();
  Event_RunI(s);
}
// Clearing the state's own queue first keeps a re-entered state from running two completions;
// steps of other states stay queued. The other timed handlers do the same.
void AnimationCtrlBase::Event_Hitted(AniClass* s) {
  Queue(Hitted)->ActionClear();
  Event_HittedZI(s);
}
void AnimationCtrlBase::Event_AttackPrev(AniClass* s) {
  Queue(AttackPrev)->ActionClear();
  Event_AttackPrevI(s);
}
void AnimationCtrlBase::Event_AttackEnd(AniClass* s) {
  Queue(AttackEnd)->ActionClear();
  Event_AttackEndI(s);
}
void AnimationCtrlBase::Event_Dead(AniClass* s) {
  StopAllActions();
  Event_DeadI(s);
}
void AnimationCtrlBase::Event_Call(AniClass* s) {
  Queue(Call)->ActionClear();
  Event_CallI(s);
}
void AnimationCtrlBase::Event_Skill(AniClass* s) {
  Queue(Skill)->ActionClear();
  Event_SkillI(s);
}
void AnimationCtrlBase::Event_Continuous(AniClass* s) {
  Queue(Continuous)->ActionClear();
  Event_ContinuousI(s);
}
// AttackInterrupt is called whatever state came before, so the weapon gets its end hook even when
// no attack was running; Dead does not call it.
void AnimationCtrlBase::Event_Dizzy(AniClass* s) {
  StopAllActions();
  AttackInterrupt();
  Event_DizzyI(s);
}
void AnimationCtrlBase::Event_SkillEnd(AniClass* s) {
  Queue(SkillEnd)->ActionClear();
  Event_SkillEndI(s);
}

// --- The hero variant (every entity) ---

void AnimationCtrlHero::AttackInterruptCheck() {
  // Acts only when the state just left was either half of an attack: raises the interrupt hook,
  // drops both attack waits so that no late shot follows, then raises the end hook through
  // AttackInterrupt.
  if (PrevState == nullptr || (PrevState->name != AttackPrev && PrevState->name != AttackEnd)) return;
  RaiseWeapon(m_Entity, &WeaponBase::OnAttackInterruptAction);
  Queue(AttackPrev)->ActionClear();
  Queue(AttackEnd)->ActionClear();
  AttackInterrupt();
}

void AnimationCtrlHero::OnAttackEnd() {
  if (m_Entity != nullptr) RaiseWeapon(m_Entity, &WeaponBase::OnAttackEndEndAction);
}

void AnimationCtrlHero::AttackInterrupt() { OnAttackEnd(); }

void AnimationCtrlHero::Event_AttackPrevI(AniClass* s) {
  RaiseWeapon(m_Entity, &WeaponBase::OnAttackStartStartAction);
  Queue(AttackPrev)->ActionClear();
  ApplySpeed(s);
  Rewind(s);
  Play(s);
  Wait(s, [this] {
    if (m_Entity == nullptr) return;
    m_Entity->PlayAttack();
    RaiseWeapon(m_Entity, &WeaponBase::OnAttackStartEndAction);
    m_Entity->Event_OnAttack.Invoke();
  });
}

void AnimationCtrlHero::Event_AttackEndI(AniClass* s) {
  ApplySpeed(s);
  Rewind(s);
  Play(s);
  RaiseWeapon(m_Entity, &WeaponBase::OnAttackEndStartAction);
  Wait(s, [this] {
    OnAttackEnd();
    UpdateTouch();
  });
}

void AnimationCtrlHero::Event_CallI(AniClass* s) {
  ApplySpeed(s);
  Play(s);
  Wait(s, [this] { UpdateTouch(); });
}

void AnimationCtrlHero::Event_SkillI(AniClass* s) {
  AttackInterruptCheck();
  ApplySpeed(s);
  Rewind(s);
  Play(s);
  Wait(s, [this] {
    // A clip other than the default name means a separate end clip was set. Listeners are then
    // told before SkillEnd starts, and the event is forced because Skill does not list it.
    // Otherwise the machine leaves Skill first and listeners are told afterwards.
    if (GetAnimationValue(SkillEnd) != SkillEnd) {
      if (m_Entity != nullptr) m_Entity->OnSkillActionEnd.Invoke();
      SendEvent(SkillEnd, true);
    } else {
      UpdateTouch();
      if (m_Entity != nullptr) m_Entity->OnSkillActionEnd.Invoke();
    }
  });
}

void AnimationCtrlHero::Event_SkillEndI(AniClass* s) {
  ApplySpeed(s);
  Play(s);
  Wait(s, [this] { UpdateTouch(); });
}

// No wait is queued, so the state lasts until an event moves it on: Dizzy, Dead or a forced one.
void AnimationCtrlHero::Event_ContinuousI(AniClass* s) {
  ApplySpeed(s);
  Rewind(s);
  Play(s);
}

void AnimationCtrlHero::Event_HittedZI(AniClass* s) {
  PlayHittedAction(true);
  ApplySpeed(s);
  Play(s);
  Wait(s, [this] {
    PlayHittedAction(false);
    // The state may have moved on while this wait ran, and an unchecked UpdateTouch could then
    // pull the entity out of a skill it has since started.
    if (IsCurrentState(Hitted)) UpdateTouch();
  });
}

void AnimationCtrlHero::Event_IdleI(AniClass* s) {
  ApplySpeed(s);
  if (ani != nullptr) ani->CrossFade(s->value, 0.2f);
}

void AnimationCtrlHero::Event_RunI(AniClass* s) {
  AttackInterruptCheck();
  ApplySpeed(s);
  if (ani != nullptr) ani->CrossFade(s->value, 0.2f);
}

void AnimationCtrlHero::Event_DizzyI(AniClass* s) {
  ApplySpeed(s);
  Play(s);
}

void AnimationCtrlHero::Event_DeadI(AniClass* s) {
  ApplySpeed(s);
  Play(s);
}

// --- The facade ---

void AnimatorBase::Init(EntityBase* entity) {
  engine::Log::Debug("@LOG AnimatorBase.Init entity:" + (entity != nullptr ? entity->gameObject()->name() : std::string()));
  m_Entity = entity;
  if (entity == nullptr) return;
  // On a repeated Init the old queues are shut down first, since their steps hold a raw pointer to
  // the machine about to be destroyed.
  if (entity->mAniCtrlBase) {
    entity->mAniCtrlBase->DeInit();
    entity->mAniCtrlBase.reset();
  }
  std::unique_ptr<AnimationCtrlBase> machine;
  switch (static_cast<EntityType>(entity->GetEntityType())) {
    case EntityType::Boss: machine = std::make_unique<AnimationCtrlBoss>(); break;
    case EntityType::Soldier: machine = std::make_unique<AnimationCtrlMonster>(); break;
    default: machine = std::make_unique<AnimationCtrlHero>(); break;
  }
  // Reset so that a body without an Animation does not keep an earlier clip component; the machine
  // accepts null.
  m_AnimationBase = nullptr;
  if (entity->m_Body != nullptr && entity->m_Body->AnimatorBodyObj) {
    m_AnimationBase = entity->m_Body->AnimatorBodyObj->GetComponent<engine::Animation>();
  }
  machine->OnStart();
  machine->SetAnimatorBase(this);
  machine->SetAnimation(m_AnimationBase);
  if (entity->m_HitEdit != nullptr) {
    HitEdit* edit = entity->m_HitEdit;
    machine->SetHittedCallBack([edit] { edit->HittedAnimationCallBack(); });
  }
  if (m_AnimationBase != nullptr) m_AnimationBase->SetEnabled(true);
  // The move below empties machine, hence this pointer. The first event comes last, when handlers,
  // speeds and clips are in place and Machine() already finds the new machine.
  AnimationCtrlBase* raw = machine.get();
  entity->mAniCtrlBase = std::move(machine);
  raw->SendEvent(AnimationCtrlBase::Idle, true);
}

AnimationCtrlBase* AnimatorBase::Machine() const { return m_Entity != nullptr ? m_Entity->mAniCtrlBase.get() : nullptr; }

void AnimatorBase::DeInit() {
  if (AnimationCtrlBase* m = Machine()) m->DeInit();
}

void AnimatorBase::SendEvent(const std::string& name, bool force) {
  if (AnimationCtrlBase* m = Machine()) m->SendEvent(name, force);
}

void AnimatorBase::Reborn() {
  if (AnimationCtrlBase* m = Machine()) m->Reborn();
}

float AnimatorBase::GetAnimationTime(const std::string& name) const {
  AnimationCtrlBase* m = Machine();
  return m != nullptr ? m->GetAnimationTime(name) : 1.0f;
}

std::string AnimatorBase::GetAnimationValue(const std::string& name) const {
  AnimationCtrlBase* m = Machine();
  return m != nullptr ? m->GetAnimationValue(name) : std::string();
}

// Without a machine this falls back to the name itself, which is the default clip name, whereas
// GetAnimationValue gives an empty string.
std::string AnimatorBase::GetString(const std::string& name) const {
  AnimationCtrlBase* m = Machine();
  return m != nullptr ? m->GetAnimationValue(name) : name;
}

void AnimatorBase::SetString(const std::string& name, const std::string& value) {
  if (AnimationCtrlBase* m = Machine()) m->SetAnimationValue(name, value);
}

void AnimatorBase::ClearString(const std::string& name) {
  if (AnimationCtrlBase* m = Machine()) m->SetAnimationClear(name);
}

void AnimatorBase::SetBool(const std::string& name, bool value) {
  if (AnimationCtrlBase* m = Machine()) m->SetBool(name, value);
}

void AnimatorBase::DeadDown() {
  if (m_Entity != nullptr && m_Entity->m_Body != nullptr) m_Entity->m_Body->DeadDown();
}

void AnimationScrollTexture::Step(engine::Material* material, float dt) {
  // Keeps only the fraction, so the offsets stay between 0 and 1 however long it scrolls: 0.9 plus
  // 0.25 becomes 0.15, and -0.1 becomes 0.9. They advance even when there is no material.
  auto wrap = [](float v) { return std::clamp(v - std::floor(v), 0.0f, 1.0f); };
  offsetX = wrap(offsetX + dt * SpeedX);
  offsetY = wrap(offsetY + dt * SpeedY);
  if (material != nullptr) {
    material->SetFloat("_MainTex_OffsetX", offsetX);
    material->SetFloat("_MainTex_OffsetY", offsetY);
  }
}
