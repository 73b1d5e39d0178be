#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/hub/BattleStarts.h"
#include "src/hub/GameLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/GameManager.h"
#include "src/hub/HoldManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/save/GraphicsQuality.h"
#include "src/screens/battle/HPChanger.h"
#include "src/battle/entity/HitStruct.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/present/SoundManager.h"
#include "src/ui/Facade.h"
#include "src/ui/Proxy.h"
#include "src/ui/WindowUI.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/StandInRecords.h"
#include "src/tables/GameConfig.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/hub/RecordingSound.h"
#include "tests/hub/TableFixtures.h"

namespace {

class GameLogicTest : public HubTest {
 protected:
  void TearDown() override {
    engine::Screen::SetSize(1080, 1920);
    HubTest::TearDown();
  }
  // The scene's holders, as the scene creates them.
  HoldManager* MakeHolders() {
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    HoldManager* hold = root->AddComponent<HoldManager>();
    root->AddComponent<ReleaseManager>();
    hold->SetSound(&sound);
    return hold;
  }
  RecordingSound sound;
};

TEST_F(GameLogicTest, PauseCountAndTimeScale) {
  struct Step {
    enum { Pause, Resume, Bullet } op;
    float value;
    int32_t count;
    float scale;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"two pauses need two resumes",
       {{Step::Pause, 0, 1, 0}, {Step::Pause, 0, 2, 0}, {Step::Resume, 0, 1, 0}, {Step::Resume, 0, 0, 1}}},
      {"an unmatched resume goes below zero",
       {{Step::Resume, 0, -1, 1}, {Step::Pause, 0, 0, 1}, {Step::Pause, 0, 1, 0}}},
      {"slow motion set while paused waits for the resume",
       {{Step::Pause, 0, 1, 0}, {Step::Bullet, 0.3f, 1, 0}, {Step::Resume, 0, 0, 0.3f}, {Step::Bullet, 1.0f, 0, 1}}},
  };
  for (const Case& c : cases) {
    GameLogic::ResetForTest();
    for (const Step& s : c.steps) {
      if (s.op == Step::Pause) GameLogic::SetPause(true);
      if (s.op == Step::Resume) GameLogic::SetPause(false);
      if (s.op == Step::Bullet) GameLogic::SetBulletTime(s.value);
      EXPECT_EQ(GameLogic::bPause, s.count) << c.name;
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), s.scale) << c.name;
      EXPECT_EQ(GameLogic::Paused(), s.count > 0) << c.name;
    }
  }
}

TEST_F(GameLogicTest, DesignMetricsForScreenSizes) {
  struct Case {
    int32_t w, h;
    int32_t width, height;
    float widthScale, heightScale, widthScaleAll, widthReal, screenSizeX;
  };
  // A tablet keeps the design height: its canvas is as wide as its shape gives.
  const Case cases[] = {
      {1080, 1920, 720, 1280, 1.0f, 1.0f, 1.0f, 720.0f, 720.0f},
      {1080, 2340, 720, 1560, 1.0f, 1.21875f, 0.8205128f, 590.76923f, 590.76923f},
      {1536, 2048, 960, 1280, 4.0f / 3.0f, 1.0f, 1.0f, 720.0f, 960.0f},
      {720, 1280, 720, 1280, 1.0f, 1.0f, 1.0f, 720.0f, 720.0f},
  };
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.w, c.h);
    GameLogic::ResetForTest();
    GameLogic::InitDesignMetrics();
    EXPECT_EQ(GameLogic::Width, c.width) << c.w;
    EXPECT_EQ(GameLogic::Height, c.height) << c.w;
    EXPECT_EQ(GameLogic::Width, engine::Screen::designWidth()) << c.w << ": the engine's canvas is the same";
    EXPECT_EQ(GameLogic::Height, engine::Screen::designHeight()) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::WidthScale, c.widthScale) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::HeightScale, c.heightScale) << c.w;
    EXPECT_NEAR(GameLogic::WidthScaleAll, c.widthScaleAll, 1e-5) << c.w;
    EXPECT_NEAR(GameLogic::WidthReal(), c.widthReal, 1e-3) << c.w;
    EXPECT_NEAR(GameLogic::ScreenSize.x, c.screenSizeX, 1e-3) << c.w;
    EXPECT_FLOAT_EQ(GameLogic::ScreenSize.y, 1280.0f) << c.w;
    EXPECT_NEAR(GameLogic::ScreenRatio, static_cast<float>(c.h) / c.w, 1e-6);
  }
}

TEST_F(GameLogicTest, RenderResolutionByQuality) {
  engine::Screen::SetSize(1080, 2340);
  GameLogic::ResetForTest();
  struct Case {
    int32_t quality, width, height;
  };
  for (const Case& c : {Case{1, 480, 1040}, Case{2, 720, 1560}, Case{3, 1080, 2340}}) {
    GraphicsQuality::SetQualityID(c.quality);
    GraphicsQuality::UpdateResolution();
    EXPECT_EQ(GameLogic::RenderWidth(), c.width);
    EXPECT_EQ(GameLogic::RenderHeight(), c.height);
    // The engine draws the world at that size.
    EXPECT_EQ(engine::Screen::renderWidth(), c.width);
    EXPECT_EQ(engine::Screen::renderHeight(), c.height);
  }
  // A screen narrower than the target renders at its own size; a repeated width asks for nothing.
  engine::Screen::SetSize(720, 1280);
  GameLogic::ResetForTest();
  EXPECT_FALSE(GameLogic::SetResolution(1080));
  EXPECT_EQ(GameLogic::RenderWidth(), 720);
  EXPECT_EQ(GameLogic::mBeforeWidth, 720);
  engine::LogCapture log;
  EXPECT_FALSE(GameLogic::SetResolution(1080));
  EXPECT_FALSE(log.Contains("SetResolution w"));
}

TEST_F(GameLogicTest, MissingQualityReadsAndStoresMedium) {
  EXPECT_FALSE(LocalPrefsEncrypt::HasKey("SettingQuality"));
  EXPECT_EQ(GraphicsQuality::QualityID(), 2);
  EXPECT_TRUE(LocalPrefsEncrypt::HasKey("SettingQuality"));
  EXPECT_EQ(LocalPrefsEncrypt::GetInt("SettingQuality", 0), 2);
}

TEST_F(GameLogicTest, ChapterBattleSpendsKeysAndDrawsATransaction) {
  HoldManager* hold = MakeHolders();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->UserInfo_SetKey(20);
  const uint32_t trans = save->SaveExtra()->mTransID;
  const int32_t cost = GameConfig::GetModeLevelKey();
  engine::LogCapture log;
  BattleStarts::PlayBattle_Main();
  // A plain developer line of its own, without the Debugger's prefix.
  EXPECT_NE(("\n" + log.Text()).find("\n@LOG GameLogic.PlayBattle_Main modeLevelKey:" + std::to_string(cost) + "\n"),
            std::string::npos);
  EXPECT_EQ(save->GetKey(), 20 - cost);
  EXPECT_EQ(save->SaveExtra()->mTransID, trans + 1);
  EXPECT_EQ(hold->BattleData()->mMode, 1001);
  EXPECT_EQ(hold->BattleData()->mEnterSource, BattleSource::eWorld);
  EXPECT_EQ(sound.mPlayed, (std::vector<int32_t>{1000003}));
  // The battle-loading window gets its arguments (until its class is built, the loading runs at once).
  auto proxy = Facade::Instance().RetrieveProxy(BattleLoadProxy::NAME);
  ASSERT_TRUE(proxy);
  EXPECT_EQ(std::any_cast<const BattleLoadProxy::BattleLoadData&>(proxy->Data).loadingType,
            BattleLoadProxy::LoadingType::eFirstBattle);
}

TEST_F(GameLogicTest, OtherBattleStarts) {
  core_fixtures::LoadTables();  // DailyType 302 costs 3 keys
  HoldManager* hold = MakeHolders();
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->UserInfo_SetKey(10);
  // The daily mission of the id loses one entry; the battle starts.
  DailyMissionData& daily = *save->mDailyMissionData();
  if (daily.GetMissionData(302) == nullptr) {
    DailyMissionOne mission;
    mission.DailyID = 302;
    daily.ListMission.push_back(mission);
  }
  daily.GetMissionData(302)->Entry = 2;
  BattleStarts::PlayBattle_Daily(302);
  EXPECT_EQ(save->GetKey(), 7);
  EXPECT_EQ(daily.GetMissionData(302)->Entry, 1);
  EXPECT_EQ(hold->BattleData()->dailyID, 302);
  EXPECT_EQ(hold->BattleData()->mMode, 5001);
  BattleStarts::PlayBattle_Tower();
  EXPECT_EQ(hold->BattleData()->mMode, 4001);
  BattleStarts::PlayBattle_TestHero();
  EXPECT_EQ(hold->BattleData()->mMode, 6001);
  EXPECT_EQ(save->GetKey(), 7);  // no cost for those
  EXPECT_EQ(sound.mPlayed.size(), 3u);
}

TEST_F(GameLogicTest, GameStateOverEndsTheBattle) {
  MakeHolders();
  ReleaseManager* release = GameLogic::Release();
  engine::GameObject* joy = engine::GameObject::Create("MoveJoy");
  release->Mode()->MoveJoy = joy;
  CameraControlM* camera = engine::GameObject::Create("CameraControlM")->AddComponent<CameraControlM>();
  camera->SetCameraPosition(1, 0, 2);
  BattleLogic::SetGameState(GameLogic::EGameState::Gaming);
  BattleLogic::SetGameState(GameLogic::EGameState::Over);
  EXPECT_EQ(camera->GetCameraPosition(), engine::Vector3());
  EXPECT_EQ(release->Mode()->MoveJoy.get(), nullptr);
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(engine::GameObject::Find("MoveJoy"), nullptr);
}

TEST_F(GameLogicTest, CriticalHeroHitsShakeOnlyInARunningRoom) {
  InstallBattleLinks();
  InstallGameLogicLinks();
  MakeHolders();
  engine::GameObject* heroObject = engine::GameObject::Create("hero");
  EntityHero* hero = heroObject->AddComponent<EntityHero>();
  EntityBase* monster = engine::GameObject::Create("monster")->AddComponent<EntityBase>();
  GameLogic::Release()->Entity()->SetSelf(hero);
  HitStruct crit;
  crit.type = HitType::Crit;
  crit.sourcetype = HitSourceType::eBullet;
  crit.real_hit = -50;
  engine::GameObject* rig = engine::GameObject::Create("CameraControlM");
  engine::Animation* shake = rig->AddComponent<engine::Animation>();
  shake->playAutomatically = false;
  shake->AddClip(std::make_shared<engine::AnimationClip>("CamShake_Crit", 0.3f));
  const int before = GameNode::CameraShakeCount();
  BattleLogic::CreateHPChanger(hero, monster, crit);
  EXPECT_EQ(GameNode::CameraShakeCount(), before);  // room not running
  EXPECT_FALSE(shake->IsPlaying("CamShake_Crit"));
  GameLogic::Release()->Game()->SetRunning();
  BattleLogic::CreateHPChanger(hero, monster, crit);
  EXPECT_EQ(GameNode::CameraShakeCount(), before + 1);
  EXPECT_EQ(GameNode::LastCameraShake(), "CamShake_Crit");
  EXPECT_TRUE(shake->IsPlaying("CamShake_Crit"));
  BattleLogic::CreateHPChanger(monster, hero, crit);  // not the hero's hit
  crit.sourcetype = HitSourceType::eSkill;
  BattleLogic::CreateHPChanger(hero, monster, crit);  // not a bullet or body hit
  EXPECT_EQ(GameNode::CameraShakeCount(), before + 1);
  // The floating number hangs under the HP anchor when there is one, and carries the hit.
  BattleLogic::ShowHPMaxChange(120);
  HPChanger* changer = nullptr;
  for (HPChanger* c : engine::Object::FindObjectsOfType<HPChanger>()) changer = c;  // the newest
  ASSERT_NE(changer, nullptr);
  EXPECT_EQ(changer->mHitType, HitType::HPMaxChange);
  EXPECT_TRUE(changer->Flying());
  EXPECT_EQ(changer->m_Entity.get(), hero);
}

TEST_F(GameLogicTest, EffectsByFxRowAtAPosition) {
  core_fixtures::LoadTables();  // fx 9001 is "Effect/Battle/Heal"
  MakeHolders();
  BattleLogic::PlayEffect(9001, {1, 0, 2});
  engine::GameObject* spark = FindByName("Effect/Battle/Heal");
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->transform()->position(), engine::Vector3(1, 0, 2));
  // A map effect goes back to the map-effect pool, under its parent.
  BattleLogic::EffectCache(spark);
  EXPECT_EQ(spark->transform()->parent(), GameNode::m_PoolMapParent());
  engine::LogCapture log;
  BattleLogic::PlayEffect(1, {});
  EXPECT_TRUE(log.Contains("no effect for fx 1"));
}

TEST_F(GameLogicTest, PoolShortcutsWithoutABattle) {
  EXPECT_EQ(BattleLogic::EffectGet("Effect/Hit"), nullptr);
  EXPECT_EQ(BattleLogic::BulletGet(3001), nullptr);
  engine::GameObject* stray = engine::GameObject::Create("stray");
  BattleLogic::EffectCache(stray);  // destroyed instead
  engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(engine::GameObject::Find("stray"), nullptr);
}

TEST_F(GameLogicTest, JoystickLocking) {
  MakeHolders();
  ReleaseManager* release = GameLogic::Release();
  GameManager* game = release->Game();
  game->JoyEnable(false);  // no hero yet: nothing happens
  EntityHero* hero = engine::GameObject::Create("hero")->AddComponent<EntityHero>();
  hero->m_Type = EntityType::Hero;
  hero->m_EntityData = std::make_unique<EntityData>();  // alive
  EntityAttributeBase none;
  hero->m_EntityData->Init(hero, 0, &none);
  hero->m_EntityData->CurrentHP = 1;
  hero->m_MoveCtrl.Init(hero);
  hero->m_AttackCtrl.Init(hero);
  release->Entity()->SetSelf(hero);
  engine::GameObject* joy = engine::GameObject::Create("MoveJoy");
  release->Mode()->MoveJoy = joy;
  game->JoyEnable(true);
  EXPECT_TRUE(hero->m_MoveCtrl.bRegister);
  EXPECT_TRUE(hero->m_AttackCtrl.bRegister);
  JoyData move;
  move.name = "MoveJoy";
  hero->m_MoveCtrl.OnMoveStart(move);
  EXPECT_TRUE(hero->m_MoveCtrl.GetMoving());
  game->JoyEnable(false);
  EXPECT_FALSE(hero->m_MoveCtrl.bRegister);
  EXPECT_FALSE(hero->m_MoveCtrl.GetMoving());
  EXPECT_FALSE(joy->activeSelf());
  game->JoyEnable(true);
  EXPECT_TRUE(joy->activeSelf());
  game->SaveHeirChooseData(1, 2, 3);
  EXPECT_EQ(game->sickId, 3);
}

}  // namespace
