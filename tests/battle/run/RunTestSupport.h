// The battle run headless: the shipped tables, a started save of player 7, the battle's holder as the scene
// makes it, the hub's run record and tutorial flag stood in for (HubStandIn), the run's links installed,
// the save's hero built from its template as the run makes it, each room built by the battle's room builder
// with its map's monsters made as stand-in enemies (as many alive in the registry as a test puts in a room).
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/ui/UiComponents.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/EngineLinks.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RegisterRun.h"
#include "src/battle/run/RunMaps.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/core/Registries.h"
#include "src/core/Updater.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/ui/WindowID.h"
#include "tests/battle/HubStandIn.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/hub/RecordingSound.h"

// The battle's sounds in the order asked for; the preload's silent warm-up plays are left out.
class RunSound : public SoundManager {
 public:
  engine::GameObject* PlayHitted(int32_t id, engine::Vector3, float volume) override {
    if (volume != 0.0f) mPlayed.push_back(id);
    return nullptr;
  }
  std::vector<int32_t> mPlayed;
};

class RunTest : public HubTest {
 protected:
  struct Good {
    int32_t id, x, y;
    bool operator==(const Good&) const = default;
  };

  // Out of line, in RunTestSupport.cpp: the tables' test support stays out of this header.
  void SetUp() override;
  void TearDown() override {
    if (ReleaseManager* release = GameLogic::Release()) release->Release();
    HubTest::TearDown();
    BattleLinks::Reset();  // the stand-in goes with the test
  }

  LocalSave* StartSave() {
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    save->userInfo->ServerUserID = 7;
    return save;
  }
  void MakeHolders() {
    engine::GameObject::Create("GameRoot")->AddComponent<ReleaseManager>();
    // The holder's sound player, as the hub's links hand it to the battle.
    BattleLinks::Get().Sound = [this]() -> SoundManager* { return &sound; };
  }
  void FakeWindows() {
    BattleLinks::Get().ShowWindow = [this](int32_t id) { windows.push_back(id); };
  }
  // The map's monsters as stand-ins: a plain entity for each monster cell, of which as many as the test
  // puts in a room (enemiesPerRoom) stand alive in the registry; the others are left out of it.
  class StandInMaker : public MapCreator::EntityMaker {
   public:
    explicit StandInMaker(const int32_t& perRoom) : perRoom_(perRoom) {}
    engine::GameObject* InstantiateEntity(const std::string&, engine::Transform* parent) override {
      engine::GameObject* o = engine::GameObject::Create("Enemy", parent);
      o->AddComponent<EntityBase>();
      return o;
    }
    void InitEntity(EntityBase& e, const MapCreator::CreateData&, MapCreator::RoomType) override {
      if (Enemies() < perRoom_) Enlist(&e);
    }
    int32_t GetActiveEntityCount() override { return Enemies(); }

   private:
    const int32_t& perRoom_;
  };
  // The running battle's room builder, made on first use; a battle's release ends it with its maker, so a
  // test hands the maker over before each battle it starts.
  static MapCreator* Builder() { return GameLogic::Release()->MapCreatorCtrl(); }
  void HookBuilder() { Builder()->SetEntityMaker(&maker); }
  // The room the builder built last, as "room:map id".
  static std::string Built() { return std::to_string(Builder()->RoomID()) + ":" + Builder()->MapID; }
  // The run's own goods in the room the builder built last (ids 9000 and up), with their cells.
  static std::vector<Good> Goods();
  // The battle's hero (the run builds it from the save's hero); its place, none without one.
  static EntityHero* Hero() { return BattleLogic::Self(); }
  static engine::Vector3 HeroAt() {
    EntityHero* hero = Hero();
    EXPECT_NE(hero, nullptr);
    return hero != nullptr ? hero->position() : engine::Vector3();
  }
  std::vector<int32_t> Learned() const {
    EntityHero* hero = Hero();
    return hero != nullptr ? hero->LearnedSkills() : std::vector<int32_t>();
  }
  // An entity made an enemy alive in the battle's registry until KillOne ends it: numbers only, one HP.
  static void Enlist(EntityBase* e) {
    e->m_EntityData = std::make_unique<EntityData>();
    EntityAttributeBase none;
    e->m_EntityData->Init(e, 0, &none);
    e->m_EntityData->ExcuteAttributes("HPMax", 1);
    e->m_EntityData->CurrentHP = 1;
    GameLogic::Release()->Entity()->Add(e);
  }
  static int32_t Enemies() { return GameLogic::Release()->Entity()->GetActiveEntityCount(); }
  // Ends one living enemy of the registry; false when none is left.
  static bool KillOne() {
    for (const auto& ref : GameLogic::Release()->Entity()->GetEntities()) {
      auto* e = dynamic_cast<EntityBase*>(ref.get());
      if (e == nullptr || !EntityManager::IsAlive(e)) continue;
      e->m_EntityData->CurrentHP = 0;
      return true;
    }
    return false;
  }
  // The run record the links hand the battle (the stand-in's, or the holder's where a test installs the hub).
  BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }
  ReleaseModeManager* Mode() { return GameLogic::Release()->Mode(); }
  RoomGenerateBase* Rooms() { return Mode()->RoomGenerate; }
  void Step(float seconds, float dt = 0.05f) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) engine::FrameLoop::Step(dt);
  }

  battle_test::HubStandIn hub;
  RunSound sound;
  int32_t enemiesPerRoom = 0;
  StandInMaker maker{enemiesPerRoom};
  std::vector<int32_t> windows;  // ids opened
  bool Opened(WindowID id) const { return std::find(windows.begin(), windows.end(), static_cast<int32_t>(id)) != windows.end(); }
};

inline std::vector<RunTest::Good> RunTest::Goods() {
  std::vector<Good> out;
  MapCreator* creator = Builder();
  for (const engine::Ref<engine::GameObject>& good : creator->GoodsObjects()) {
    if (!good) continue;
    const int32_t id = std::atoi(good->name().c_str());
    if (id < 9000) continue;
    const GridCell cell = creator->GetRoomXY(good->transform()->position());
    out.push_back({id, cell.x, cell.y});
  }
  return out;
}
