#include "src/core/GameLogic.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "src/core/CoreLinks.h"
#include "src/core/Debugger.h"
#include "src/core/GameManager.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/HoldManager.h"
#include "src/core/PlatformHelper.h"
#include "src/core/standins/BattleModuleData.h"
#include "src/core/standins/BattlePools.h"
#include "src/core/standins/EntityBase.h"
#include "src/core/standins/HPChanger.h"
#include "src/core/standins/HitStruct.h"
#include "src/core/standins/ReleaseManager.h"
#include "src/core/standins/SoundManager.h"
#include "src/core/standins/WindowUI.h"
#include "src/online/SdkManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/PresentationModels.h"

namespace {
engine::Ref<HoldManager> g_hold;
engine::Ref<ReleaseManager> g_release;
std::unique_ptr<SelfAttributeData> g_selfAttribute;
}  // namespace

void GameLogic::EnsureStatics() {
  if (mStaticsReady) return;
  mStaticsReady = true;
  ScreenWidth = engine::Screen::width();
  ScreenHeight = engine::Screen::height();
  ScreenRatio = static_cast<float>(ScreenHeight) / static_cast<float>(ScreenWidth);
  Width = ScreenWidth;
  Height = ScreenHeight;
  WidthScale = static_cast<float>(Width) / DesignWidth;
  HeightScale = static_cast<float>(Height) / DesignHeight;
  WidthScaleAll = WidthScale < HeightScale ? WidthScale / HeightScale : 1.0f;
}

// --- Holders and flags ---

HoldManager* GameLogic::Hold() { return g_hold.get(); }
ReleaseManager* GameLogic::Release() { return g_release.get(); }
void GameLogic::RegisterHold(HoldManager* hold) { g_hold = hold; }
void GameLogic::RegisterRelease(ReleaseManager* release) { g_release = release; }

void GameLogic::SetInGame(bool gaming) {
  mInGame = gaming;
  if (engine::GameObject* camera = GameNode::m_Camera()) camera->SetActive(gaming);
  if (engine::GameObject* light = GameNode::m_Light()) light->SetActive(gaming);
}

void GameLogic::SetPause(bool pause) {
  bPause += pause ? 1 : -1;
  engine::Time::SetTimeScale(bPause > 0 ? 0.0f : bBulletTime);
}

void GameLogic::SetBulletTime(float time) {
  bBulletTime = time;
  engine::Time::SetTimeScale(bPause > 0 ? 0.0f : bBulletTime);
}

void GameLogic::SetGameState(EGameState state) {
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

std::unique_ptr<SelfAttributeData> GameLogic::SelfAttributeShow() {
  auto data = std::make_unique<SelfAttributeData>();
  data->Init();
  return data;
}

// --- Random ---

int32_t GameLogic::Random(int32_t min, int32_t max) {
  if (max == min) return min;
  if (max < min) return engine::Random::Range(max + 1, min + 1);
  return engine::Random::Range(min, max);
}

float GameLogic::Random(float min, float max) { return engine::Random::Range(min, max); }

int64_t GameLogic::Random(int64_t min, int64_t max) {
  return Random(static_cast<int32_t>(min), static_cast<int32_t>(max));
}

// --- Battle pools ---

engine::GameObject* GameLogic::EffectGet(const std::string& key) {
  ReleaseManager* release = Release();
  return release ? release->Effect()->Get(key) : nullptr;
}

void GameLogic::EffectCache(engine::GameObject* o) {
  ReleaseManager* release = Release();
  if (release == nullptr) {
    if (o != nullptr) engine::Object::Destroy(o);
    return;
  }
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
  HoldManager* hold = Hold();
  return hold ? hold->Pool()->Get(key) : nullptr;
}

void GameLogic::HoldCache(engine::GameObject* o) {
  if (HoldManager* hold = Hold()) hold->Pool()->Cache(o);
}

void GameLogic::PlayEffect(int32_t fxId, engine::Vector3 position) {
  const Fx* row = LocalModelManager::Instance().FxModel().GetBeanById(fxId);
  ReleaseManager* release = Release();
  if (row == nullptr || release == nullptr) {
    SdkManager::Bugly_Report("GameLogic.PlayEffect", Utils::FormatString("no effect for fx {0}", fxId));
    return;
  }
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
  CreateHPChanger(nullptr, Self(), hs);
}

void GameLogic::CreateHPChanger(EntityBase* from, EntityBase* to, const HitStruct& hs) {
  if (engine::GameObject* o = EffectGet("Game/UI/HPChanger")) {
    GameTools::SetParentNormal(o->transform(), GameNode::m_HP());
    HPChanger* changer = o->GetComponent<HPChanger>();
    if (changer == nullptr) changer = o->AddComponent<HPChanger>();
    changer->Init(to, hs);
  }
  if (from != nullptr && from->IsSelf() && hs.type == HitType::Crit &&
      (hs.sourcetype == HitSourceType::eBullet || hs.sourcetype == HitSourceType::eBody))
    GameNode::CameraShake(CameraShakeType::Crit);
}

// --- Design metrics and render resolution ---

void GameLogic::InitDesignMetrics() {
  EnsureStatics();
  const int32_t sw = ScreenWidth, sh = ScreenHeight;
  Width = 720;
  Height = static_cast<int32_t>(static_cast<float>(sh) * 720.0f / static_cast<float>(sw));
  WidthScale = static_cast<float>(Width) / static_cast<float>(DesignWidth);
  HeightScale = static_cast<float>(Height) / static_cast<float>(DesignHeight);
  ScreenSize = engine::Vector2(static_cast<float>(DesignHeight * sw) / static_cast<float>(sh),
                               static_cast<float>(DesignHeight));
  WidthScaleAll = WidthScale < HeightScale ? WidthScale / HeightScale : 1.0f;
  _WidthReal = std::min(static_cast<float>(Width) / static_cast<float>(Height) * DesignHeight,
                        static_cast<float>(DesignWidth));
}

float GameLogic::WidthReal() {
  EnsureStatics();
  if (_WidthReal == 0.0f)
    _WidthReal = std::min(static_cast<float>(Width) / static_cast<float>(Height) * DesignHeight, 720.0f);
  return _WidthReal;
}

int32_t GameLogic::QualityID() {
  if (!LocalPrefsEncrypt::HasKey("SettingQuality"))
    LocalPrefsEncrypt::SetInt("SettingQuality", PlatformHelper::GetFlagShip() ? 3 : 2);
  return LocalPrefsEncrypt::GetInt("SettingQuality", 2);
}

void GameLogic::SetQualityID(int32_t level) { LocalPrefsEncrypt::SetInt("SettingQuality", level); }

void GameLogic::UpdateResolution() {
  auto it = mQualitys.find(QualityID());
  if (it == mQualitys.end()) {
    SdkManager::Bugly_Report("GameLogic.UpdateResolution", Utils::FormatString("quality {0} has no width", QualityID()));
    return;
  }
  SetResolution(it->second);
}

void GameLogic::ResetMaxResolution() { SetResolution(1080); }

bool GameLogic::SetResolution(int32_t res) {
  EnsureStatics();
  int32_t h = static_cast<int32_t>(static_cast<float>(res) * static_cast<float>(ScreenHeight) /
                                   static_cast<float>(ScreenWidth));
  if (ScreenWidth >= res && ScreenHeight >= h) {
    SetResolution(res, h);
    return true;
  }
  SetResolution(ScreenWidth, ScreenHeight);
  return false;
}

void GameLogic::SetResolution(int32_t width, int32_t height) {
  if (width == mBeforeWidth) return;
  mBeforeWidth = width;
  Debugger::Log(Utils::GetString("SetResolution w ", width, " h ", height));
  mRenderWidth = width;
  mRenderHeight = height;
  // The engine draws the world at this size, stretched to the window.
  engine::Screen::SetRenderSize(width, height);
}

// --- Battle starts ---

void GameLogic::StartBattle(int32_t mode) {
  HoldManager* hold = Hold();
  if (hold == nullptr) {
    SdkManager::Bugly_Report("GameLogic", "a battle start before the holder exists");
    return;
  }
  if (SoundManager* sound = hold->Sound()) sound->PlaySoundByID(1000003);
  hold->BattleData()->SetMode(static_cast<GameMode>(mode), BattleSource::eWorld);
  WindowUI::ShowLoading([] { WindowUI::ShowWindow(WindowID::WindowID_Battle); }, nullptr, nullptr,
                        BattleLoadProxy::LoadingType::eFirstBattle);
}

void GameLogic::PlayBattle_Main() {
  int32_t cost = GameConfig::GetModeLevelKey();
  // A plain developer line ("@LOG ..."), not one of the Debugger's prefixed lines.
  engine::Log::Info(Utils::GetString("@LOG GameLogic.PlayBattle_Main modeLevelKey:", cost));
  LocalSave::Instance()->Modify_Key(-static_cast<int64_t>(cost), true);
  StartBattle(static_cast<int32_t>(GameMode::eChapter));
  LocalSave::Instance()->SaveExtra()->GetTransID();
}

void GameLogic::PlayBattle_Tower() { StartBattle(static_cast<int32_t>(GameMode::eTower)); }

void GameLogic::PlayBattle_Daily(int32_t id) {
  const DailyType* row = LocalModelManager::Instance().DailyTypeModel().GetBeanByID(id);
  if (row == nullptr) SdkManager::Bugly_Report("GameLogic.PlayBattle_Daily", Utils::FormatString("no DailyType row {0}", id));
  const int32_t energycost = row ? row->Energycost : 0;
  LocalSave::Instance()->Modify_Key(-static_cast<int64_t>(energycost), true);
  CoreLinks::Get().DailyMissionData_UpdateEntry(id, -1);
  if (HoldManager* hold = Hold()) hold->BattleData()->dailyID = id;
  StartBattle(static_cast<int32_t>(GameMode::eDaily));
}

void GameLogic::PlayBattle_TestHero() { StartBattle(static_cast<int32_t>(GameMode::eTestHero)); }

void GameLogic::ResetForTest() {
  bPause = 0;
  bBulletTime = 1.0f;
  GameState = EGameState::Main;
  mInGame = false;
  mBeforeWidth = -1;
  mRenderWidth = mRenderHeight = 0;
  _WidthReal = 0.0f;
  ScreenSize = engine::Vector2();
  mStaticsReady = false;
  EnsureStatics();
  g_selfAttribute.reset();
  engine::Time::SetTimeScale(1.0f);
}
