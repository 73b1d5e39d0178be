// The wave turrets and the battle window: each turret of a room gives the window its wave callback, and
// the window tells it the room's wave: idle while a wave room waits, rings of 4 in a room without waves,
// the running wave in a wave room (at most the third), silence once the door opens; a closed window
// tells nothing, and the next battle's turrets register anew.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/Resources.h"
#include "src/battle/ai/RegisterAI.h"
#include "src/battle/entity/monster/MonsterMapMaker.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillRegistration.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/GameNode.h"
#include "src/core/Registries.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/BattleScreensTestSupport.h"

namespace {

constexpr const char* kRoom = "Level_N_0_turret";
constexpr int32_t kTurret = 8001;
constexpr int32_t kWaveFloor = 10010006;  // the shipped wave tower floor
constexpr int32_t kShortRoom = 3;         // the template of 11-row rooms

class TurretWaveTest : public BattleScreensTest {
 protected:
  void SetUp() override {
    BattleScreensTest::SetUp();
    Registries::Game().Fill({RegisterWeapon, RegisterAI, RegisterSkill, RegisterGoods});
  }
  void TearDown() override {
    if (goodsParent) engine::Object::Destroy(goodsParent.get());
    BattleScreensTest::TearDown();
  }

  // A fixture room with two turrets, built by the running battle's room builder: a chapter room, or a
  // room of the wave tower floor (the turrets in its fixed layout, four empty layers as four waves).
  MapCreator* BuildRoom(bool waves) {
    // The room left behind goes as it does at the door: its monsters and turrets with it.
    GameNode::DestroyMonsterNode();
    GameLogic::Release()->Entity()->MonstersClear();
    engine::UiTestDriver::Frames(1);
    LocalSave::Instance()->BattleIn_DeInit();  // a battle that starts anew, not a resumed one
    LocalSave::Instance()->mTowerData()->CurrentFloorID = kWaveFloor;
    MapCreator* creator = GameLogic::Release()->MapCreatorCtrl();
    creator->SetEntityMaker(&MonsterMapMaker::Get());
    std::ifstream in(std::string(DORVELIN_FIXTURES_DIR) + (waves ? "/battle/ai/TurretWaveRoom.tmx" : "/battle/ai/TurretRoom.tmx"));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty());
    MapCreator::Transfer t;
    t.context.mode = waves ? GameMode::eTower : GameMode::eLevel;
    creator->GetFormat().SetContext(t.context);
    creator->GetFormat().CacheTmxString(kRoom, text.str());
    if (!goodsParent) goodsParent = engine::GameObject::Create("GoodsParent");
    t.GoodsParent = goodsParent->transform();
    t.roomid = 1;
    t.resourcesid = kShortRoom;
    t.tmxid = kRoom;
    creator->CreateMap(t);
    if (waves) creator->waveroom_maxwave[MapCreator::RoomType::eNormal] = 3;  // four waves
    for (EntityBase* turret : Turrets()) {
      turret->m_EntityData->ExcuteAttributes("HPMax", 1000000);  // the hero's arrows do not end a turret
      turret->m_EntityData->CurrentHP = turret->m_EntityData->MaxHP;
    }
    GameLogic::Release()->Game()->SetRunning();
    return creator;
  }
  static std::vector<EntityBase*> Turrets() {
    std::vector<EntityBase*> out;
    for (EntityBase* e : engine::Object::FindObjectsOfType<EntityBase>()) {
      if (e->ClassID == kTurret && e->gameObject()->activeInHierarchy()) out.push_back(e);
    }
    return out;
  }
  // The bullets each turret made in each frame of n, as (turret, count) volleys.
  std::vector<std::pair<EntityBase*, int32_t>> Volleys(int32_t frames) {
    std::vector<std::pair<EntityBase*, int32_t>> volleys;
    for (int32_t i = 0; i < frames; ++i) {
      engine::UiTestDriver::Frames(1);
      // A bullet is new when it did not fly the frame before (the pool hands its bullets out again).
      std::map<EntityBase*, int32_t> made;
      std::set<BulletBase*> now;
      for (BulletBase* b : engine::Object::FindObjectsOfType<BulletBase>()) {
        if (!b->GetInit() || b->GetEntity() == nullptr || b->GetEntity()->ClassID != kTurret) continue;
        now.insert(b);
        if (live_.count(b) == 0) ++made[b->GetEntity()];
      }
      live_ = std::move(now);
      for (const auto& [turret, count] : made) volleys.emplace_back(turret, count);
    }
    return volleys;
  }
  static void OpenDoor() { GameLogic::Release()->Mode()->OnOpenDoor(RoomGenerateBase::Room()); }

  engine::Ref<engine::GameObject> goodsParent;

 private:
  std::set<BulletBase*> live_;
};

TEST_F(TurretWaveTest, TheWindowTellsEachTurretTheWaveOfItsRoom) {
  StartBattle(GameMode::eLevel);
  struct Case {
    const char* what;
    bool build;     // a new room first
    bool waves;     // a room of the wave floor
    int32_t wave;   // the wave the room brings next, 0 none
    int32_t ring;   // bullets a volley, 0 idle
  } cases[] = {
      {"a wave room before its first wave", true, true, 0, 0},
      {"its first wave", false, true, 1, 4},
      {"its second wave", false, true, 2, 8},
      {"its third wave", false, true, 3, 16},
      {"its fourth wave, fired as the third", false, true, 4, 16},
      {"a room without waves", true, false, 0, 4},
  };
  MapCreator* creator = nullptr;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.build) creator = BuildRoom(c.waves);
    ASSERT_EQ(Turrets().size(), 2u);
    if (c.wave > 0) {
      creator->waveroom_createnext_wave();
      creator->waveroom_killseq();  // no timer brings a wave meanwhile
      ASSERT_EQ(creator->mWaveData.currentwave, c.wave);
    }
    Volleys(40);  // a ring already waiting may still go
    const auto volleys = Volleys(75);
    std::map<EntityBase*, int32_t> perTurret;
    for (const auto& [turret, count] : volleys) {
      EXPECT_EQ(count, c.ring);
      ++perTurret[turret];
    }
    if (c.ring == 0) {
      EXPECT_TRUE(volleys.empty());
    } else {
      EXPECT_EQ(perTurret.size(), 2u) << "both turrets fire";
      for (const auto& [turret, n] : perTurret) EXPECT_GE(n, 2) << "a ring about every half second";
    }
  }

  // The door opening silences both; a callback given to the window hears the same.
  std::vector<int32_t> heard;
  Facade::Instance().SendNotification("UpdateWave", std::function<void(int32_t)>([&heard](int32_t w) { heard.push_back(w); }));
  OpenDoor();
  Volleys(40);
  EXPECT_TRUE(Volleys(75).empty());
  EXPECT_EQ(heard, (std::vector<int32_t>{1, 0}));

  // After the window closes nothing it kept is called; the next battle's turrets register afresh.
  WindowUI::CloseWindow(WindowID::WindowID_Battle);
  StartBattle(GameMode::eLevel);
  BuildRoom(false);
  ASSERT_EQ(Turrets().size(), 2u);
  Volleys(40);
  const auto volleys = Volleys(75);
  ASSERT_FALSE(volleys.empty());
  for (const auto& [turret, count] : volleys) EXPECT_EQ(count, 4);
  BattleLevelWaveData second;
  second.currentwave = 2;
  Facade::Instance().SendNotification(NotifyConst::BattleUI::level_wave_update, second);
  OpenDoor();
  EXPECT_EQ(heard, (std::vector<int32_t>{1, 0}));
}

}  // namespace
