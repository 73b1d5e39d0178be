/*
 * Drives the hero's height frame by frame from a start height down to zero, then runs a delayed
 * hand-over to normal play. Init must come first: it loads the fall time and curve, registers the
 * per-frame update and readies the action queue on which StartDrop places StartDrop1. From then on
 * OnUpdate moves the hero while bDropStart is set, with mDropStartTime as the clock. Reaching the
 * end of the fall calls Landed, whose queued step unregisters the update, runs InitStartGame and
 * finally sets mDone.
 */
#include "src/battle/run/HeroDropCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/ActionBasic.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "src/core/Updater.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/SkillModels.h"
#include "src/tables/models/TowerModels.h"

namespace {
const RunSettings& S() { return RunSettings::Get(); }
// The battle's hero; without one the drop-in moves nothing.
engine::Vector3 HeroPosition() {
  EntityHero* hero = BattleLogic::Self();
  return hero != nullptr ? hero->position() : engine::Vector3();
}
void SetHeroPosition(engine::Vector3 p) {
  if (EntityHero* hero = BattleLogic::Self()) hero->SetPosition(p);
}
}  // namespace

HeroDropCtrl::HeroDropCtrl() : action(std::make_unique<ActionBasic>()) {}

HeroDropCtrl::~HeroDropCtrl() { DeInit(); }

void HeroDropCtrl::Init() {
  // The clock starts below zero, so the hold is simply the time it takes to reach zero. With a
  // hold of 0.5 and a fall of 2, the hero starts to move after 0.5 and lands after 2.5.
  mDropStartTime = -S().holdTime;
  mDropTime = S().fallTime;
  starty = S().startHeight;
  curve = LocalModelManager::Instance().CurveModel().GetCurve(S().dropCurve);
  if (curve == nullptr) SdkManager::Bugly_Report("HeroDropCtrl", "the drop-in curve has no Curve row; the hero falls straight");
  mUpdate = std::make_unique<UpdaterRegistration>("HeroDropCtrl", [this](float delta) { OnUpdate(delta); });
  mUpdate->Add(false);
  action->Init(false);
}

void HeroDropCtrl::StartDrop() {
  action->AddActionDelegate([this] { StartDrop1(); });
}

void HeroDropCtrl::StartDrop1() {
  bDropStart = true;
  mDropStartTime = -S().holdTime;
  // Remembers the frame of the start so that HeroDroping can let waitFrames frames pass before the
  // clock runs.
  frameCount = engine::Time::frameCount();
  starty = S().startHeight;
  engine::Vector3 p = HeroPosition();
  p.y = starty;
  SetHeroPosition(p);
}

void HeroDropCtrl::OnUpdate(float delta) {
  (void)delta;
  HeroDroping();
}

float HeroDropCtrl::CurveAt(float t) const { return curve ? curve->Evaluate(t) : 1.0f - t; }

void HeroDropCtrl::HeroDroping() {
  if (!bDropStart) return;
  // With waitFrames 3 and a start in frame 100, frames 100 to 102 return here and frame 103 is the
  // first to count. The hold begins after these frames.
  if (engine::Time::frameCount() - S().waitFrames < frameCount) return;
  mDropStartTime += Updater::delta();
  // A fall time of zero gives t = 1 at once, which lands the hero on the first counted frame
  // without a hold.
  float t = mDropTime > 0 ? mDropStartTime / mDropTime : 1.0f;
  // During the hold the clock is negative, so t stays 0 and the hero hangs at the height the curve
  // gives for 0.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  engine::Vector3 p = HeroPosition();
  // The curve value is a share of the start height: without a curve, starty 10 and t 0.25 give
  // 7.5.
  p.y = starty * CurveAt(t);
  // A curve that ends above the ground still lands the hero once the fall time is over.
  if (t >= 1.0f) p.y = 0;
  SetHeroPosition(p);
  // Comes after the position is set, since CreateSmoke reads the hero's position and must find it
  // on the ground.
  if (t >= 1.0f) Landed();
}

void HeroDropCtrl::Landed() {
  // Cleared first so that later updates return early; otherwise Landed would run again on each
  // frame until the hand-over.
  bDropStart = false;
  CreateSmoke();
  SoundManager::PlayBattleSound(S().landSound, engine::Vector3());
  GameNode::CameraShake(CameraShakeType::FirstDrop);
  action->AddActionWaitDelegate(S().handOverDelay, [this] {
    if (ReleaseManager* release = GameLogic::Release()) {
      release->Game()->ShowJoy(true);
      release->Game()->SetRunning();
    }
    if (CameraControlM* camera = CameraControlM::Instance()) camera->FollowDefault();
    // The update is removed before the start-of-run set-up. InitStartGame reads BattleIn_GetIn to
    // tell a new run from a resumed one, so BattleIn_UpdateIn is called after it, and mDone comes
    // last so that Done() means all these steps have run.
    DeInit();
    InitStartGame();
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateIn();
    mDone = true;
  });
}

void HeroDropCtrl::CreateSmoke() {
  for (const std::string& path : S().landEffects) {
    if (engine::GameObject* o = BattleLogic::EffectGet(path)) o->transform()->SetPosition(HeroPosition());
  }
}

// Runs at the hand-over and again from the destructor. mUpdate is null if Init was never called,
// hence the check.
void HeroDropCtrl::DeInit() {
  if (mUpdate) mUpdate->Remove();
  if (action) action->DeInit();
}

void HeroDropCtrl::InitStartGame() {
  LocalSave* save = LocalSave::InstanceIfExists();
  BattleModuleData& data = *BattleLinks::Get().BattleData();
  EntityHero* hero = BattleLogic::Self();
  // No save, or a save that is not in a battle, counts as a new run; the branch returns at its
  // end, so the resume step below is for saved runs alone.
  if (save == nullptr || !save->BattleIn_GetIn()) {
    data.InitDropLimit();
    if (save && save->BattleIn()) save->BattleIn()->SetDailyID(data.dailyID);
    const EntityData* numbers = hero != nullptr ? hero->m_EntityData.get() : nullptr;
    if (numbers != nullptr && numbers->attribute.ExtraSkill.ValueLong() > 0) {
      BattleLinks::Get().OpenChooseSkill(1);  // ChooseSkillType.eFirstJoin
    }
    if (data.GetMode() == GameMode::eTower) {
      if (const Tower* floor = data.TowerData()) {
        for (int32_t id : floor->Event) {
          const TowerEvent* row = LocalModelManager::Instance().TowerEventModel().GetBeanById(id);
          if (row == nullptr) continue;
          // Each floor event leads to a skill in two steps: the TowerEvent row's Args is the id of
          // a SkillBattle row, and that row's SkillID is what the hero gets. An id without a row
          // is skipped and the rest still apply.
          const SkillBattle* skill = LocalModelManager::Instance().SkillBattleModel().GetBeanById(row->Args);
          if (skill == nullptr || hero == nullptr) continue;
          hero->AddSkillInternal(skill->SkillID);
          // The skill is also written to the battle save, next to being given to the hero.
          if (save != nullptr) save->BattleIn_UpdateSkill(skill->SkillID);
        }
      }
    }
    return;
  }
  // A resumed run that still has skills waiting to be chosen opens the choice again, with the
  // level-up type kept in the save.
  if (save->BattleIn_GetSelectableSkills().has_value() && !save->BattleIn_GetSelectableSkills()->empty()) {
    BattleLinks::Get().OpenChooseSkill(save->BattleIn_GetLevelUpType());
  }
}
