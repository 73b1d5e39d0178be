/*
 * Turns a joystick double tap into the use of the installed active skills and rolls their
 * temporary changes back afterwards. The first install hooks the joystick and the last uninstall
 * lets it go; between them the static event reaches UsingSkill, which checks the attack state and
 * the MP, takes the cost and calls OnUsingSkill. Changes made through UseLedger record their undo
 * as they are applied, and EndUse plays those back.
 */
#include "src/battle/skill/SkillAloneHero.h"

#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BodyMask.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/skill/SkillSettings.h"
#include "src/core/GameLogic.h"
#include "src/battle/entity/CheatManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/models/MapGoods.h"

engine::Event<>& SkillAloneHero::OnDoubleClick() {
  static engine::Event<> event;
  return event;
}

namespace {

// The joystick takes one double-tap action; while any active skill is installed it raises the event that
// every installed active skill answers.
int32_t gInstalled = 0;
// Set when Wire itself placed the tap action, so that Unwire leaves a handler placed by other code
// alone.
bool gWired = false;

void Wire() {
  // The count rises even when the hook is left alone, so every Wire has its matching Unwire: going
  // from 0 to 1 may set the hook, 1 to 2 changes nothing, and the return to 0 releases it.
  if (gInstalled++ > 0 || ScrollCircle::OnDoubleClick) return;
  ScrollCircle::OnDoubleClick = [] { SkillAloneHero::OnDoubleClick().Invoke(); };
  gWired = true;
}

void Unwire() {
  if (--gInstalled > 0) return;
  gInstalled = 0;
  if (gWired) ScrollCircle::OnDoubleClick = nullptr;
  gWired = false;
}

}  // namespace

SkillAloneHero::~SkillAloneHero() {
  if (seq.IsActive()) seq.Kill(false);
}

void SkillAloneHero::OnInstall() {
  // Taken before a use of this skill can swap the body. UseLedger::Body goes back to this one, not
  // to the body worn just before the swap.
  mBaseBody = m_Entity->m_Body;
  if (m_Entity->mAniCtrlBase) m_Entity->mAniCtrlBase->AddAction("Skill", {"Run"});
  Owned().Subscribe(OnDoubleClick(), [this] { UsingSkill(); });
  Wire();
  Owned().Own(Unwire);
  Owned().Subscribe(m_Entity->OnForceCancelSkill, [this] { OnForceCancelSkill(); });
}

void SkillAloneHero::OnUninstall() {
  EndUse();
  if (seq.IsActive()) seq.Kill(false);
}

void SkillAloneHero::UsingSkill() {
  if (!Installed() || isUsingSkill || m_Entity == nullptr) return;
  if (!m_Entity->m_AttackCtrl.CanAttack()) return;
  if (!CheatManager::CheatMPOn()) {
    // MP has to be exactly full. The cost is taken only from an EntityHero; another kind of owner
    // passes the test and pays nothing, and the cheat skips both the test and the cost.
    if (m_Entity->m_EntityData == nullptr || m_Entity->m_EntityData->GetMPPercent() != 1.0f) return;
    if (auto* hero = dynamic_cast<EntityHero*>(m_Entity)) {
      hero->ChangeMP(-SkillSettings::Float("heroSkillMpCost"));
      hero->ShowFullMpEffect(false);
    }
  }
  OnUsingSkill();
}

void SkillAloneHero::OnUsingSkill() {
  m_Entity->OnUsingHeroSkill.Invoke();
  int32_t heroId = 0;
  if (LocalSave* save = LocalSave::InstanceIfExists()) heroId = save->GetHeroID();
  // With a step of 100 and a base of 7, hero 3 plays sound 307; without a save the id stays 0 and
  // the base sound plays.
  m_Entity->PlaySound(heroId * SkillSettings::Int("heroCastSoundStep") + SkillSettings::Int("heroCastSoundBase"));
}

// Does nothing when no use is running, so the uninstall can call it unconditionally. The sequence
// dies before the undo, or a pending step could apply a change after the rollback.
void SkillAloneHero::EndUse() {
  if (!isUsingSkill) return;
  if (seq.IsActive()) seq.Kill(false);
  mUse.Undo();
  isUsingSkill = false;
}

// --- The use ledger ---

void SkillAloneHero::UseLedger::Record(std::function<void()> undo) { mUndo.push_back(std::move(undo)); }

// The latest change is undone first, so stacked values unwind in order: a time scale of 1 set to
// 0.5 and then 0.2 returns to 0.5, then to 1. Each entry is popped before it runs, so a nested
// Undo cannot repeat it.
void SkillAloneHero::UseLedger::Undo() {
  while (!mUndo.empty()) {
    std::function<void()> undo = std::move(mUndo.back());
    mUndo.pop_back();
    if (undo) undo();
  }
}

void SkillAloneHero::UseLedger::Attribute(const std::string& text) {
  EntityBase* e = mSkill.m_Entity;
  MapGoods::GoodData good = MapGoods::GetGoodData(text);
  if (e == nullptr || e->m_EntityData == nullptr || good.goodType.empty()) return;
  e->m_EntityData->ExcuteAttributes(good.goodType, good.value);
  // Applies the opposite value, -30 for +30, rather than restoring a saved total, so changes made
  // by others during the use are kept.
  Record([e, good] {
    if (e->m_EntityData) e->m_EntityData->ExcuteAttributes(good.goodType, -good.value);
  });
}

void SkillAloneHero::UseLedger::UnDead(bool value) {
  EntityBase* e = mSkill.m_Entity;
  if (e == nullptr || e->m_EntityData == nullptr) return;
  const bool before = e->m_EntityData->mUnDead;
  e->m_EntityData->mUnDead = value;
  Record([e, before] {
    if (e->m_EntityData) e->m_EntityData->mUnDead = before;
  });
}

void SkillAloneHero::UseLedger::MpChargeable(bool value) {
  auto* hero = dynamic_cast<EntityHero*>(mSkill.m_Entity);
  if (hero == nullptr) return;
  const bool before = hero->IsMpChargeable;
  hero->IsMpChargeable = value;
  Record([hero, before] { hero->IsMpChargeable = before; });
}

void SkillAloneHero::UseLedger::Attackable(bool value) {
  EntityBase* e = mSkill.m_Entity;
  if (e == nullptr) return;
  const bool before = e->m_AttackCtrl.CanAttack();
  e->m_AttackCtrl.SetCanAttack(value);
  Record([e, before] { e->m_AttackCtrl.SetCanAttack(before); });
}

// No earlier state is read here: the undo is simply the opposite of show, so hiding is undone by
// showing and showing by hiding.
void SkillAloneHero::UseLedger::Visible(bool show) {
  EntityBase* e = mSkill.m_Entity;
  if (e == nullptr) return;
  e->ShowEntity(show);
  Record([e, show] { e->ShowEntity(!show); });
}

void SkillAloneHero::UseLedger::TimeScale(float scale) {
  const float before = GameLogic::bBulletTime;
  GameLogic::SetBulletTime(scale);
  Record([before] { GameLogic::SetBulletTime(before); });
}

void SkillAloneHero::UseLedger::Body(BodyMask* body) {
  EntityBase* e = mSkill.m_Entity;
  if (e == nullptr || body == nullptr) return;
  BodyMask* base = mSkill.mBaseBody;
  e->ChangeBodyMask(body);
  Record([e, base] {
    if (base != nullptr) e->ChangeBodyMask(base);
  });
}
