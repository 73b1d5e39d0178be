// GameLogic's half that reaches the battle, the holder's services, the tables and the save: the game
// state, the hero shortcuts, the battle's pools, the floating HP numbers, the graphics quality and the
// battle starts. The pause, time scale, random draws, design metrics and holders are in src/core.
#include "src/core/GameLogic.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/entity/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/BattlePools.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/hub/HoldManager.h"
#include "src/screens/battle/HPChanger.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/StandInRecords.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/ui/WindowUI.h"

namespace {
// Built by the first SelfAttribute() call and owned here; callers get a plain pointer that they
// must not delete.
std::unique_ptr<SelfAttributeData> g_selfAttribute;
}  // namespace

void GameLogic::SetGameState(EGameState state) {
  // Stored before the battle is told, so EndGame() already sees the new state, and stored even
  // when there is no release manager.
  GameState = state;
  ReleaseManager* release = Release();
  if (release == nullptr) return;
  if (state == EGameState::Over) release->Game()->EndGame();
  if (state == EGameState::Gaming) release->Game();
}

// --- Hero shortcuts ---

EntityHero* GameLogic::Self() {
  ReleaseManager* release = Release();
  return release ? release->Entity()->GetSelf() : nullptr;
}

SelfAttributeData* GameLogic::SelfAttribute() {
  if (!g_selfAttribute) g_selfAttribute = std::make_unique<SelfAttributeData>();
  return g_selfAttribute.get();
}

// Builds and initialises a separate object on each call and gives it to the caller, so changes to
// it leave the shared one from SelfAttribute() alone.
std::unique_ptr<SelfAttributeData> GameLogic::SelfAttributeShow() {
  auto data = std::make_unique<SelfAttributeData>();
  data->Init();
  return data;
}

// --- Battle pools ---

engine::GameObject* GameLogic::EffectGet(const std::string& key) {
  ReleaseManager* release = Release();
  return release ? release->Effect()->Get(key) : nullptr;
}

void GameLogic::EffectCache(engine::GameObject* o) {
  ReleaseManager* release = Release();
  if (release == nullptr) {
    // Without a release manager there is no pool to take the object back, so it is destroyed
    // instead of being left in the scene.
    if (o != nullptr) engine::Object::Destroy(o);
    return;
  }
  // Both kinds of effect come back through this one call. The map pool is asked first because it
  // can recognise its own objects in use; whatever it does not claim goes to the general effect
  // pool.
  if (release->MapEffect()->check_is_map_effect(o))
    release->MapEffect()->Cache(o);
  else
    release->Effect()->Cache(o);
}

engine::GameObject* GameLogic::EntityGet(const std::string& key) {
  ReleaseManager* release = Release();
  return release ? release->EntityCache()->Get(key) : nullptr;
}

void GameLogic::EntityInitPool(const std::string& key) {
  if (ReleaseManager* release = Release()) release->EntityCache()->InitPool(key);
}

void GameLogic::EntityCache(engine::GameObject* o, int32_t maxcount) {
  // Without a release manager this does nothing and the object stays as it is, unlike EffectCache,
  // which destroys it.
  if (ReleaseManager* release = Release()) release->EntityCache()->Cache(o, maxcount);
}

engine::GameObject* GameLogic::BulletGet(int32_t bulletID) {
  ReleaseManager* release = Release();
  return release ? release->Bullet()->Get(bulletID) : nullptr;
}

void GameLogic::BulletCache(int32_t bulletID, engine::GameObject* o) {
  if (ReleaseManager* release = Release()) release->Bullet()->Cache(bulletID, o);
}

engine::GameObject* GameLogic::HoldGet(const std::string& key) {
  // This pool hangs on the holder, not on the release manager, so it can be used whenever the
  // holder exists, with or without a battle.
  HoldManager* hold = Hold();
  return hold ? hold->Pool()->Get(key) : nullptr;
}

void GameLogic::HoldCache(engine::GameObject* o) {
  if (HoldManager* hold = Hold()) hold->Pool()->Cache(o);
}

void GameLogic::PlayEffect(int32_t fxId, engine::Vector3 position) {
  const Fx* row = LocalModelManager::Instance().FxModel().GetBeanById(fxId);
  ReleaseManager* release = Release();
  // A missing row and a missing release manager give the same report, so its text alone does not
  // tell which of the two it was.
  if (row == nullptr || release == nullptr) {
    SdkManager::Bugly_Report("GameLogic.PlayEffect", Utils::FormatString("no effect for fx {0}", fxId));
    return;
  }
  // Taken from the map-effect pool, so a later EffectCache call can route it back there while that
  // pool counts it as in use.
  if (engine::GameObject* o = release->MapEffect()->Get(row->Path)) o->transform()->SetPosition(position);
}

// --- Floating HP numbers ---

void GameLogic::ShowHPMaxChange(int64_t change) {
  HitStruct hs;
  hs.source = nullptr;
  hs.before_hit = 0;
  hs.real_hit = change;
  hs.type = HitType::HPMaxChange;
  hs.sourcetype = HitSourceType::eBullet;
  hs.element = EElementType::eNone;
  hs.soundid = 0;
  hs.buffid = 0;
  // The null attacker keeps the camera still. Without a release manager Self() is null, but
  // EffectGet then returns null too, so no number is initialised with a null target.
  CreateHPChanger(nullptr, Self(), hs);
}

void GameLogic::CreateHPChanger(EntityBase* from, EntityBase* to, const HitStruct& hs) {
  if (engine::GameObject* o = EffectGet("Game/UI/HPChanger")) {
    GameTools::SetParentNormal(o->transform(), GameNode::m_HP());
    HPChanger* changer = o->GetComponent<HPChanger>();
    // A pooled object can come back with the component from an earlier use; adding it only when
    // absent avoids a second one, and Init sets it up again for this hit.
    if (changer == nullptr) changer = o->AddComponent<HPChanger>();
    changer->Init(to, hs);
  }
  // Runs even when no number object was available. The shake is for the hero's own critical hits
  // by bullet or body; the null test comes first because ShowHPMaxChange passes no attacker.
  if (from != nullptr && from->IsSelf() && hs.type == HitType::Crit &&
      (hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eBody))
    GameNode::CameraShake(CameraShakeType::Crit);
}

int32_t GameLogic::QualityID() {
  // The first call saves the device's default, 3 for a flagship and 2 otherwise, so this getter
  // can write to the preferences. Later calls return the saved level even if the device check
  // would now answer differently.
  if (!LocalPrefsEncrypt::HasKey("SettingQuality"))
    LocalPrefsEncrypt::SetInt("SettingQuality", PlatformHelper::GetFlagShip() ? 3 : 2);
  return LocalPrefsEncrypt::GetInt("SettingQuality", 2);
}

// Only saves the level, without checking it against mQualitys; UpdateResolution must run
// afterwards for the new width to apply.
void GameLogic::SetQualityID(int32_t level) { LocalPrefsEncrypt::SetInt("SettingQuality", level); }

void GameLogic::UpdateResolution() {
  // Looks up with find so that an unknown level is reported and the present resolution kept,
  // rather than a new entry being added to the map.
  auto it = mQualitys.find(QualityID());
  if (it == mQualitys.end()) {
    SdkManager::Bugly_Report("GameLogic.UpdateResolution", Utils::FormatString("quality {0} has no width", QualityID()));
    return;
  }
  SetResolution(it->second);
}

// --- Battle starts ---

void GameLogic::StartBattle(int32_t mode) {
  HoldManager* hold = Hold();
  if (hold == nullptr) {
    SdkManager::Bugly_Report("GameLogic", "a battle start before the holder exists");
    return;
  }
  if (SoundManager* sound = hold->Sound()) sound->PlaySoundByID(1000003);
  // Must come before ShowLoading, whose action opens the battle window: the window then finds the
  // run's mode already set.
  hold->BattleData()->SetMode(static_cast<GameMode>(mode), BattleSource::eWorld);
  WindowUI::ShowLoading([] { WindowUI::ShowWindow(WindowID::WindowID_Battle); }, nullptr, nullptr,
                        BattleLoadProxy::LoadingType::eFirstBattle);
}

void GameLogic::PlayBattle_Main() {
  int32_t cost = GameConfig::GetModeLevelKey();
  // A plain developer line ("@LOG ..."), not one of the Debugger's prefixed lines.
  engine::Log::Info(Utils::GetString("@LOG GameLogic.PlayBattle_Main modeLevelKey:", cost));
  // The cost is widened to 64 bits before the sign is turned: a cost of 5 is passed as -5.
  LocalSave::Instance()->Modify_Key(-static_cast<int64_t>(cost), true);
  StartBattle(static_cast<int32_t>(GameMode::eChapter));
  LocalSave::Instance()->SaveExtra()->GetTransID();
}

void GameLogic::PlayBattle_Tower() { StartBattle(static_cast<int32_t>(GameMode::eTower)); }

void GameLogic::PlayBattle_Daily(int32_t id) {
  const DailyType* row = LocalModelManager::Instance().DailyTypeModel().GetBeanByID(id);
  if (row == nullptr) SdkManager::Bugly_Report("GameLogic.PlayBattle_Daily", Utils::FormatString("no DailyType row {0}", id));
  // An unknown id is reported but does not stop the start: the energy cost is then 0, and the
  // entry update and the battle start still follow.
  const int32_t energycost = row ? row->Energycost : 0;
  LocalSave::Instance()->Modify_Key(-static_cast<int64_t>(energycost), true);
  if (DailyMissionData* missions = LocalSave::Instance()->mDailyMissionData()) missions->UpdateEntry(id, -1);
  // Set before StartBattle, which can open the battle window, so that the daily run's id is in
  // place by then.
  if (HoldManager* hold = Hold()) hold->BattleData()->dailyID = id;
  StartBattle(static_cast<int32_t>(GameMode::eDaily));
}

void GameLogic::PlayBattle_TestHero() { StartBattle(static_cast<int32_t>(GameMode::eTestHero)); }

// Frees the shared attributes, so pointers from earlier SelfAttribute() calls are no longer valid;
// the next call builds a new object.
void GameLogic::ResetBattleHalfForTest() { g_selfAttribute.reset(); }
