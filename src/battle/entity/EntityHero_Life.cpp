// The hero's death, revive and end of run, its teardown, the frontal shield and the same-attacker
// damage reduction.
#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/AnimationCtrlBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HittedData.h"
#include "src/battle/entity/HpSlider.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/ActionBasic.h"
#include "src/core/Debugger.h"
#include "src/core/GameLogic.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/MatchDefenceTimeSocketCtrl.h"
#include "src/save/LocalSave.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/WindowID.h"

namespace {

constexpr float kDeadWait = 1.5f;       // seconds from the fatal hit to the revive window or the end
constexpr float kFellGroundWait = 0.5f;  // seconds from the fatal hit to the fall sound
constexpr int32_t kFellGroundSound = 5000004;
constexpr int32_t kRebornBuff = 1003;
constexpr int32_t kDamageMP = 300;       // MP for a hit taking the whole maximum HP
constexpr float kFrontShieldRatio = 0.4f;
constexpr float kFrontShieldHalfAngle = 90.0f;  // degrees

BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }
LocalSave* Save() { return LocalSave::InstanceIfExists(); }

ReleaseModeManager* Mode() {
  ReleaseManager* release = GameLogic::Release();
  return release != nullptr ? release->Mode() : nullptr;
}

void JoyEnable(bool enable) {
  if (ReleaseManager* release = GameLogic::Release()) release->Game()->JoyEnable(enable);
}

}  // namespace

// --- HP changes ---

void EntityHero::OnChangeHP(EntityBase*, int64_t HP) {
  if (GetIsDead()) Reborn_Dead();
  // Whole-number division first: MP comes only from a single change worth the whole maximum HP.
  if (HP < 0 && m_EntityData != nullptr && m_EntityData->MaxHP > 0)
    ChangeMP(static_cast<float>(kDamageMP * ((-HP) / m_EntityData->MaxHP)));
  if (LocalSave* save = Save(); save != nullptr && m_EntityData != nullptr) save->BattleIn_UpdateHP(m_EntityData->CurrentHP);
  if (ReleaseModeManager* mode = Mode(); mode != nullptr && mode->RoomGenerate != nullptr) mode->RoomGenerate->PlayerHitted(HP);
}

// --- Death ---

void EntityHero::Reborn_Dead() {
  if (mDeadHandled) return;
  mDeadHandled = true;
  MatchSend(MatchMessageType::eDead, 0);
  SetAbsorb(false);
  ShowHP(false);
  if (LocalSave* save = Save()) save->BattleIn_SetHaveBattle(false);
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  if (mAction != nullptr) {
    mAction->ActionClear();
    engine::Ref<EntityHero> self = this;
    mAction->AddActionWaitDelegate(kFellGroundWait, [self] {
      if (self) self->FellGround();
    });
  }
  if (m_AniCtrl != nullptr) m_AniCtrl->DeadDown();
  JoyEnable(false);
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->StopWalk();
  if (FootDirection) FootDirection->SetActive(false);
  if (ReleaseModeManager* mode = Mode()) {
    mode->PlayerDead();
    AnalyticsManager::LogDeadLayer(mode->GetCurrentRoomID());
  }
  m_MoveCtrl.ResetRigidBody();
}

void EntityHero::FellGround() {
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayBattleSpecial(kFellGroundSound, position());
}

void EntityHero::DeadCallBack() {
  if (m_AniCtrl != nullptr) m_AniCtrl->SendEvent("Dead");
  if (mDeadSeq.IsActive()) mDeadSeq.Kill();
  engine::Ref<EntityHero> self = this;
  mDeadSeq = engine::Tweens::NewSequence();
  mDeadSeq.AppendInterval(kDeadWait)
      .AppendCallback([self] {
        if (!self) return;
        if (self->gameMode == static_cast<int32_t>(GameMode::eMatchDefenceTime)) {
          Facade::Instance().SendNotification("MatchDefenceTime_me_dead");
        } else if (Data().GetCanReborn()) {
          BattleLinks::Get().ShowWindow(static_cast<int32_t>(WindowID::WindowID_BattleReborn));
        } else {
          // The fatal change already ran Reborn_Dead; it is not run again.
          self->Reborn_DeadEnd();
        }
      })
      .SetLink([self] { return static_cast<bool>(self); });
}

void EntityHero::DoReborn() {
  if (Data().GetCanReborn()) {
    DoRebornInternal();
  } else {
    Reborn_DeadEnd();
  }
}

void EntityHero::DoRebornInternal() {
  MatchSend(MatchMessageType::eReborn, 0);
  Data().UseReborn();
  if (FootDirection) FootDirection->SetActive(true);
  JoyEnable(true);
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->PlayWalk();
  if (m_EntityData != nullptr) {
    if (BattleLogic::RunData()->Challenge_RecoverHP()) {
      m_EntityData->ChangeHP(nullptr, m_EntityData->MaxHP);
    } else {
      // A challenge that forbids healing would drop the heal and leave the hero standing at 0 HP, counted
      // dead: a revive fills HP all the same.
      m_EntityData->Reborn();
      if (m_HPSlider != nullptr) m_HPSlider->UpdateHP();
    }
  }
  if (m_AniCtrl != nullptr) m_AniCtrl->Reborn();
  m_MoveCtrl.OnMoveEnd();
  m_AttackCtrl.OnMoveEnd();
  ShowHP(true);
  SetCollider(true);
  BattleLogic::SendBuff(this, this, kRebornBuff, {});
  SetAbsorb(true);
  if (LocalSave* save = Save()) save->BattleIn_SetHaveBattle(true);
  mDeadHandled = false;
}

void EntityHero::Reborn_DeadEnd() {
  if (mRunEnded) return;
  mRunEnded = true;
  Reborn_DeadEndInternal();
  Debugger::Log("Reborn_DeadEnd Reborn_DeadEnd");
  Facade::Instance().SendNotification(NotifyConst::BATTLE_GAMEOVER);
}

void EntityHero::Reborn_DeadEndInternal() {
  EntityBase::OnDeadBefore();
  if (LocalSave* save = Save()) save->BattleIn_DeInit();
  if (ReleaseManager* release = GameLogic::Release()) release->Game()->RemoveJoy();
  Data().SetWin(false);
  if (m_HPSlider != nullptr) m_HPSlider->DeInit();
  // Each teardown step once: a plain release (DeInit) has run both before it calls OnDeInit.
  if (!mLogicDown) DeInitLogic();
  if (!mMeshDown) {
    mMeshDown = true;
    DeInitMesh(true);
  }
}

void EntityHero::OnDeInitLogic() {
  mLogicDown = true;
  DeInitSuperSkill();
  UnsubscribeMoves();
  if (mLevelUpToken != 0) {
    OnLevelUp.Remove(mLevelUpToken);
    mLevelUpToken = 0;
  }
  for (engine::Sequence& s : mSequenceList)
    if (s.IsActive()) s.Kill();
  mSequenceList.clear();
}

// A plain release (the battle's end, a resumable run cut off) tears the hero down only: the resume
// snapshot, the joystick and the run's result belong to the end of a lost run (Reborn_DeadEnd), or a
// resumable run would lose its snapshot whenever the battle is released.
void EntityHero::OnDeInit() {
  mMeshDown = true;
  EntityBase::OnDeadBefore();
  if (m_HPSlider != nullptr) m_HPSlider->DeInit();
}

// --- Frontal shield ---

HittedData EntityHero::OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle) {
  bFrontShield = m_EntityData != nullptr && m_EntityData->mFrontShieldCount >= 1;
  if (!bFrontShield || bulletthrough) return data;
  const float d = m_AttackCtrl.GetCurrentAngle() - bulletangle;
  if (std::fabs(d) < kFrontShieldHalfAngle || std::fabs(d + 360.0f) < kFrontShieldHalfAngle ||
      std::fabs(d - 360.0f) < kFrontShieldHalfAngle)
    return data;  // the bullet flies the way the hero faces: it meets its back
  HittedData shielded = data;
  shielded.type = EHittedType::eDefence;
  shielded.hitratio = kFrontShieldRatio;
  return shielded;
}

// --- Same-attacker reduction ---


void EntityHero::AddSkillSameDamageReduce(int64_t value, float duration) {
  auto it = std::find_if(SameDamageReduceDict.begin(), SameDamageReduceDict.end(),
                         [value](const auto& p) { return p.first == value; });
  if (it == SameDamageReduceDict.end()) SameDamageReduceDict.push_back({value, {}});
  SameDamageReduceDuration[value] = duration;
}

void EntityHero::RemoveSkillSameDamageReduce(int64_t value) {
  std::erase_if(SameDamageReduceDict, [value](const auto& p) { return p.first == value; });
  SameDamageReduceDuration.erase(value);
  ++mSameReduceGeneration[value];
}

float EntityHero::GetSameDamageReduce(const std::string& name) {
  if (name.empty()) return 0.0f;
  int64_t sum = 0;
  for (auto& [value, names] : SameDamageReduceDict) {
    if (std::find(names.begin(), names.end(), name) != names.end()) {
      sum += value;
      continue;
    }
    names.push_back(name);
    engine::Ref<EntityHero> self = this;
    const int64_t key = value;
    const uint64_t generation = mSameReduceGeneration[key];
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.AppendInterval(SameDamageReduceDuration[key])
        .AppendCallback([self, key, generation, name] {
          // The reduction may have been removed (or installed again) since: then this timer does nothing.
          if (!self || self->mSameReduceGeneration[key] != generation) return;
          for (auto& [v, list] : self->SameDamageReduceDict) {
            if (v != key) continue;
            if (auto n = std::find(list.begin(), list.end(), name); n != list.end()) list.erase(n);
          }
        })
        .SetLink([self] { return static_cast<bool>(self); });
    return 0.0f;
  }
  return static_cast<float>(sum) / 10000.0f;
}
