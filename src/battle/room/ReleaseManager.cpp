/*
 * Starts, drives and ends one battle. Init builds the hero, restores the saved run and starts the
 * room generator of the mode, or the tutorial's, which GuideEndAction later swaps for the mode's
 * own; door and death calls are then passed on to that generator. ReleaseManager makes each
 * service when its getter is first called, and Release tears them down while the getters still
 * work and empties the pointers last. mRoomGenerate owns the generator and RoomGenerate is a plain
 * pointer to it, so both have to change together; a null RoomGenerate means that no mode is
 * running.
 */
#include "src/battle/room/ReleaseManager.h"

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/ai/FindPath.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DeadGoodMgr.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/run/HeroDropCtrl.h"
#include "src/battle/run/RoomGenerateActivity.h"
#include "src/battle/run/RoomGenerators.h"
#include "src/battle/run/RunSettings.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/TipsManager.h"
#include "src/ui/WindowUI.h"

namespace {
const RunSettings& S() { return RunSettings::Get(); }
BattleLinks& Up() { return BattleLinks::Get(); }

void ResetCamera() {
  if (CameraControlM* camera = CameraControlM::Instance()) camera->ResetCameraPosition();
}

// The attribute set a battle's hero is built with: 0 from the save, 1 the gear-free hero, 2 the trial hero.
void BuildAttributes(int32_t kind) {
  SelfAttributeData* self = BattleLogic::SelfAttribute();
  // The set is fetched from BattleLogic, not made here, so it is cleared before it is filled;
  // values of an earlier battle would otherwise mix into the new hero's.
  self->ClearBattle();
  switch (kind) {
    case 1: self->InitNudeHero(); break;
    case 2: self->InitTestHero(); break;
    default: self->Init(); break;
  }
}

}  // namespace

// --- ReleaseModeManager ---

ReleaseModeManager::ReleaseModeManager() : mMode(GameMode::eLevel) {}

// Defined here because the header only forward-declares HeroDropCtrl, and the unique_ptr that owns
// it needs the full type to destroy it.
ReleaseModeManager::~ReleaseModeManager() = default;

// The order matters: mMode is read before CreateHero, which picks the attribute set by it; the
// saved run is restored once the hero stands; and the event handlers are added before SwitchMode,
// because a resumed run raises OnGotoNextRoom while its generator starts.
void ReleaseModeManager::Init() {
  GameLogic::SetInGame(true);
  Updater::GetUpdater();
  Up().BattleDataReset();
  // The hero's in-battle multipliers are cleared with the hero's attribute set (SelfAttributeData.ClearBattle).
  mRoomToken = OnGotoNextRoom.Add([this](const RoomGenerateBase::Room& room) { OnGotoNextRoomEvent(room); });
  mSkillRoomToken = OnGotoNextRoom.Add([](const RoomGenerateBase::Room&) { SkillAloneAttrGoodBase::OnGotoNextRoom(); });
  SkillAloneAttrGoodBase::InitData();
  mStartTime = engine::Time::unscaledTime();
  mMode = Up().BattleData()->GetMode();
  CreateHero();
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_Restore();
  CreateJoy();
  SwitchMode();
  // Without a generator the battle cannot be played: it was reported, its resume record cleared, and the
  // player is back on the main window.
  if (RoomGenerate == nullptr) return;
  start_HeroDrop();
}

void ReleaseModeManager::CreateHero() {
  engine::Log::Debug("@LOG CreatePlayer");
  engine::GameObject* node = engine::Resources::Instantiate(S().heroTemplate, GameNode::m_Battle());
  BattleModuleData& data = *Up().BattleData();
  LocalSave* save = LocalSave::InstanceIfExists();
  const int32_t heroId = save ? save->GetHeroID() : 0;
  // Attribute kinds: 0 from the save with pets, 1 the bare hero (no gear, no pets), 2 the trial hero.
  if (mMode == GameMode::eDaily && data.dailyID == S().nudeDailyID) {
    InitHero(node, heroId, 1, false);
  } else if (mMode == GameMode::eTestHero) {
    const LocalSave::HeroOne* trial = save ? save->GetTestHero() : nullptr;
    // Without a trial record the character id is 0, while the trial attribute set is still used.
    InitHero(node, trial ? heroId : 0, 2, false);
  } else {
    InitHero(node, heroId, 0, true);
  }
  // The hero waits above the room for its drop-in; a template without a hero is still placed there.
  if (EntityHero* hero = BattleLogic::Self()) {
    hero->SetPosition(engine::Vector3(0.0f, S().waitHeight, 0.0f));
  } else if (node != nullptr) {
    node->transform()->SetPosition(engine::Vector3(0.0f, S().waitHeight, 0.0f));
  }
  ResetCamera();
}

void ReleaseModeManager::InitHero(engine::GameObject* node, int32_t charId, int32_t attributeKind, bool withBabies) {
  // Built before hero->Init, and also when the template turns out to have no EntityHero; pets
  // follow only after the hero is initialised.
  BuildAttributes(attributeKind);
  EntityHero* hero = node != nullptr ? node->GetComponent<EntityHero>() : nullptr;
  if (hero == nullptr) {
    SdkManager::Bugly_Report("EntityHero", "the hero template has no EntityHero");
    return;
  }
  hero->Init(charId);
  if (withBabies) BattleLogic::SelfAttribute()->InitBabies();
}

GameMode ReleaseModeManager::RunningMode() {
  ReleaseManager* release = GameLogic::Release();
  // Mode() makes the driver when there is none, and a new driver stands on eLevel, so a call
  // before Init also yields the chapter mode.
  return release != nullptr ? release->Mode()->GetMode() : GameMode::eLevel;
}

void ReleaseModeManager::CreateJoy() {
  engine::Log::Debug("@LOG CreateJoy");
  engine::GameObject* joy = engine::Resources::Instantiate(S().joyTemplate, GameNode::m_Joy());
  // Set before the null check, so that after a failed load GetMoveJoy returns null and not an
  // earlier joystick.
  MoveJoy = joy;
  if (joy == nullptr) {
    SdkManager::Bugly_Report("ReleaseModeManager", "CreateJoy: " + S().joyTemplate + " is missing");
    return;
  }
  joy->transform()->SetLocalPosition(engine::Vector3());
  joy->transform()->SetLocalScale(engine::Vector3::one());
  joy->SetActive(false);
}

void ReleaseModeManager::SwitchMode() {
  engine::Log::Debug("@LOG SwitchMode");
  if (Up().BattleNeedGuide()) {
    // mMode stays on the mode of the run, so GuideEndAction can build that mode's generator when
    // the tutorial ends.
    StartGenerator(std::make_unique<RoomGenerateLevelGuide>());
  } else {
    SwitchModeNotGuide();
  }
}

// Modes not listed give null, and both callers have to handle that before StartGenerator, which
// uses the pointer unchecked. A new mode needs its case here.
std::unique_ptr<RoomGenerateBase> ReleaseModeManager::CreateGenerator(GameMode mode) {
  switch (mode) {
    case GameMode::eLevel: return std::make_unique<RoomGenerateLevel>();
    case GameMode::eTower: return std::make_unique<RoomGenerateTower>();
    case GameMode::eDaily: return std::make_unique<RoomGenerateDaily>();
    case GameMode::eTestHero: return std::make_unique<RoomGenerateTestHero>();
    case GameMode::eGold1: return std::make_unique<RoomGenerateGold1>();
    case GameMode::eChest1: return std::make_unique<RoomGenerateChest1>();
    case GameMode::eChallenge101:
    case GameMode::eBomberman: return std::make_unique<RoomGenerateChallenge101>();
    case GameMode::eBombDodge: return std::make_unique<RoomGenerateBombDodge>();
    case GameMode::eFlyDodge: return std::make_unique<RoomGenerateFlyDodge>();
    case GameMode::eChallenge102: return std::make_unique<RoomGenerateChallenge102>();
    case GameMode::eChallenge103: return std::make_unique<RoomGenerateChallenge103>();
    case GameMode::eChallenge104: return std::make_unique<RoomGenerateChallenge104>();
    case GameMode::eMatchDefenceTime: return std::make_unique<RoomGenerateMatchDefenceTime>();
    default: return nullptr;
  }
}

void ReleaseModeManager::SwitchModeNotGuide() {
  std::unique_ptr<RoomGenerateBase> generator = CreateGenerator(mMode);
  if (!generator) {
    SdkManager::Bugly_Report("ReleaseModeManager",
                             Utils::FormatString("SwitchModeNotGuide In {0} the GameNode.{1} is not achieve!", "ReleaseModeManager",
                                                 static_cast<int32_t>(mMode)));
    // Nothing can be built: the resume record is cleared so that the next start does not come back here.
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_DeInit();
    if (ReleaseManager* release = GameLogic::Release()) release->Game()->SetGameState(GameManager::GameState::eMain);
    WindowUI::CloseWindow(WindowID::WindowID_Battle);
    BattleLinks::Get().ShowWindow(static_cast<int32_t>(WindowID::WindowID_Main));
    // Leaves RoomGenerate null, which Init checks after SwitchMode to skip the hero's drop-in.
    mRoomGenerate.reset();
    RoomGenerate = nullptr;
    return;
  }
  if (mMode == GameMode::eBombDodge) {
    // Scaled before the generator starts, since StartGame builds the first room at once.
    if (EntityHero* hero = BattleLogic::Self()) hero->SetCollidersScale(S().bombDodgeColliderScale);
  }
  StartGenerator(std::move(generator));
}

// RoomGenerate is set before Init and StartGame, so GetCurrentRoomID and the forwarded calls
// already work while the first room is built. Taking over the new generator destroys the one held
// before, which is why GuideEndAction moves the tutorial out first.
void ReleaseModeManager::StartGenerator(std::unique_ptr<RoomGenerateBase> generator) {
  mRoomGenerate = std::move(generator);
  RoomGenerate = mRoomGenerate.get();
  RoomGenerate->Init();
  RoomGenerate->StartGame();
  RoomGenerate->SetGuideEndAction([this] { GuideEndAction(); });
}

void ReleaseModeManager::GuideEndAction() {
  if (RoomGenerate) RoomGenerate->DeInit();
  // The tutorial generator is kept alive until this call returns: it is the caller.
  std::unique_ptr<RoomGenerateBase> tutorial = std::move(mRoomGenerate);
  RoomGenerate = nullptr;
  std::unique_ptr<RoomGenerateBase> generator = CreateGenerator(mMode);
  if (!generator) {
    SdkManager::Bugly_Report("ReleaseModeManager",
                             Utils::FormatString("SwitchModeNotGuide In {0} the GameNode.{1} is not achieve!", "ReleaseModeManager",
                                                 static_cast<int32_t>(mMode)));
    return;
  }
  StartGenerator(std::move(generator));
  // On a fresh run StartGenerator has just built room 0; entering its door at once takes the
  // player on to room 1.
  RoomGenerate->EnterDoor();
  // The tutorial generator may be the caller (its loading step): it is kept until the battle ends.
  mRetiredGenerator = std::move(tutorial);
}

void ReleaseModeManager::start_HeroDrop() {
  engine::Log::Debug("@LOG startdrop");
  mHeroDrop = std::make_unique<HeroDropCtrl>();
  mHeroDrop->Init();
  mHeroDrop->StartDrop();
}

void ReleaseModeManager::OnGotoNextRoomEvent(const RoomGenerateBase::Room&) {
  // Runs after the next room is built and removes the effects and dropped goods of the one left.
  if (ReleaseManager* release = GameLogic::Release()) release->MapEffect()->Clear();
  BattleDeadGoods().DeInit();
}

// Set anew by GotoNextDoor for the room it builds, and read by CreateGoods as the parent for
// dropped goods.
void ReleaseModeManager::SetGoodsParent(engine::Transform* parent) { goodsParent = parent; }
engine::Transform* ReleaseModeManager::GoodsParent() const { return goodsParent.get(); }

void ReleaseModeManager::EnterDoor() {
  if (RoomGenerate) RoomGenerate->EnterDoor();
}

void ReleaseModeManager::PlayerDead() {
  if (RoomGenerate) RoomGenerate->PlayerDead();
}

void ReleaseModeManager::CreateGoods(engine::Vector3 position, std::vector<BattleDropData> list, int32_t radius) {
  SoundManager::PlayBattleSound(S().dropSound, position);
  BattleDeadGoods().StartDrop(position.x, position.y, position.z, std::move(list), radius, goodsParent.get());
}

void ReleaseModeManager::DeInit() {
  SkillAloneAttrGoodBase::DeInitData();
  OnGotoNextRoom.Remove(mRoomToken);
  BattleDeadGoods().DeInit();
  // DeInit parks the map and clears pending sequences, so it has to run before the generator is
  // freed. Clearing RoomGenerate afterwards turns EnterDoor and PlayerDead into calls without
  // effect.
  if (RoomGenerate) RoomGenerate->DeInit();
  mRoomGenerate.reset();
  mRetiredGenerator.reset();
  RoomGenerate = nullptr;
  mHeroDrop.reset();
}

// --- ReleaseManager ---

ReleaseManager::ReleaseManager() = default;
ReleaseManager::~ReleaseManager() = default;

void ReleaseManager::Awake() { GameLogic::RegisterRelease(this, this); }

// This getter and those below make their service on first use. Release empties the pointers, so a
// call after it makes a fresh service and does not return the old one.
GameManager* ReleaseManager::Game() {
  if (!mGame) mGame = std::make_unique<GameManager>();
  return mGame.get();
}
EntityManager* ReleaseManager::Entity() {
  if (!mEntity) mEntity = std::make_unique<EntityManager>();
  return mEntity.get();
}
BulletManager* ReleaseManager::Bullet() {
  if (!mBullet) mBullet = std::make_unique<BulletManager>(&GameNode::m_BulletParent);
  return mBullet.get();
}
BulletManager* ReleaseManager::PlayerBullet() {
  if (!mPlayerBullet) mPlayerBullet = std::make_unique<BulletManager>(&GameNode::m_PlayerBullet);
  return mPlayerBullet.get();
}
EffectManager* ReleaseManager::Effect() {
  if (!mEffect) mEffect = std::make_unique<EffectManager>();
  return mEffect.get();
}
MapEffectManager* ReleaseManager::MapEffect() {
  if (!mMapEffect) mMapEffect = std::make_unique<MapEffectManager>();
  return mMapEffect.get();
}
EntityCacheManager* ReleaseManager::EntityCache() {
  if (!mEntityCache) mEntityCache = std::make_unique<EntityCacheManager>();
  return mEntityCache.get();
}
GameFormManager* ReleaseManager::Form() {
  if (!mForm) mForm = std::make_unique<GameFormManager>();
  return mForm.get();
}
FindPath* ReleaseManager::Path() {
  if (!mPath) mPath = std::make_unique<FindPath>();
  return mPath.get();
}
ReleaseModeManager* ReleaseManager::Mode() {
  if (!mMode) mMode = std::make_unique<ReleaseModeManager>();
  return mMode.get();
}

void ReleaseManager::Release() {
  // The time scale is global: a battle left while slowed or paused would otherwise pass it on to
  // what follows.
  engine::Time::SetTimeScale(1.0f);
  Bullet();
  PlayerBullet();
  Effect()->Release();
  Form()->Release();
  // Goes through the pointer, because Path() would make a path finder only to end it.
  if (mPath) mPath->DeInit();
  EntityCache();
  // The hero (and what else is listed) is torn down before the battle root is destroyed, so nothing it
  // registered outlives it.
  Entity()->DeInit();
  // Must precede the scene's destruction below: the generator's DeInit clears its current map and
  // moves it under MapCacheNode, whose children are destroyed a few steps later.
  Mode()->DeInit();
  MapEffect()->Release();
  LocalModelManager::Instance().DropModel().ClearGoldDrop();
  TipsManager::Instance().Clear();
  if (Updater::bCreate()) {
    Updater::GetUpdater()->OnRelease();
    Updater::UpdaterDeinit();
  }
  if (engine::GameObject* battle = GameNode::m_Battle()->gameObject()) engine::Object::DestroyImmediate(battle);
  GameTools::DestroyChildren(GameNode::MapCacheNode());
  if (SoundManager* sound = BattleLinks::Get().Sound()) sound->DeInit();
  DeinitMapCreator();
  TimeClock::Clear();
  GameTools::DestroyChildren(GameNode::m_HP());
  if (mGame) mGame->Release();
  // The pointers are emptied only now. Had one been emptied earlier, a teardown step that asks for
  // the service would have made a new one in the middle of the release.
  mGame.reset();
  mEntity.reset();
  mBullet.reset();
  mPlayerBullet.reset();
  mEffect.reset();
  mMapEffect.reset();
  mEntityCache.reset();
  mForm.reset();
  mMapCreator.reset();
  mPath.reset();
  mMode.reset();
}
