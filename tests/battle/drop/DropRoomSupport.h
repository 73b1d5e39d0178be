// A built room for the scatter and pick-up tests: the room builder's battle with the drops installed, a
// started save, and a test hero with the two pick-up triggers: the absorb range "Coin_Absorb" and the
// body trigger for immediate pick-ups. Frames run at 60 a second.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiComponents.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DeadGoodMgr.h"
#include "src/battle/drop/DropAbsorb.h"
#include "src/battle/drop/DropRegistration.h"
#include "src/battle/drop/FoodBase.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityCtrlBase.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/LayerManager.h"
#include "src/core/Updater.h"
#include "tests/battle/room/RoomBuildSupport.h"

namespace drop_test {

constexpr float kFrame = 1.0f / 60.0f;

// The battle sounds asked for, in order; nothing played.
class DropRoomSound : public SoundManager {
 public:
  engine::GameObject* PlayHitted(int32_t id, engine::Vector3, float) override {
    mPlayed.push_back(id);
    return nullptr;
  }
  std::vector<int32_t> mPlayed;
};

class DropHero : public EntityHero {
 public:
  static constexpr int32_t kHeroRow = 1001;  // the archer's CharacterStat row
};

class DropRoomTest : public room_build::RoomBuildTest {
 protected:
  void SetUp() override {
    // Templates cached by earlier tests of the process may have been read without these components.
    engine::Resources::ClearForTest();
    engine::RegisterUiComponents();
    RoomBuildTest::SetUp();
    ClearAbsorbTimes();
    Registries::Game().Fill({RegisterRun, RegisterDrop});
    InstallBattleLinks();  // the pick-ups' rows reach the hero's numbers; the drops' links
    // These rooms' monsters are set up as the battle sets them up, on the fixture's placed templates.
    maker.init = nullptr;
    maker.SetBase(MonsterMapMaker::Get());
    BattleLinks::Get().Sound = [this]() -> SoundManager* { return &sound; };
    LocalSave* save = LocalSave::Instance();
    save->InitData();
    save->BattleIn_Init();
    release->Game()->SetRunning();
    release->Mode()->SetGoodsParent(goodsParent->transform());
    BattleDeadGoods().DeInit();
    MakeHero();
  }
  void TearDown() override {
    BattleDeadGoods().DeInit();
    BattleLinks::Reset();
    RoomBuildTest::TearDown();
  }
  void MakeHero() {
    engine::GameObject* o = engine::GameObject::Create("Hero");
    o->SetLayer(LayerManager::Player);
    o->transform()->SetPosition(kAway);
    o->AddComponent<engine::Rigidbody>();
    o->AddComponent<engine::SphereCollider>()->SetRadius(0.3f);
    absorb = Trigger(o, "Coin_Absorb", LayerManager::PlayerAbsorb, 1.2f);
    body = Trigger(o, "Body", LayerManager::PlayerAbsorbImme, 0.35f);
    hero = o->AddComponent<DropHero>();
    hero->m_Type = EntityType::Hero;
    hero->m_EntityData = std::make_unique<EntityData>();
    hero->m_EntityData->Init(hero, DropHero::kHeroRow);
    hero->AddController<EntityLifeCtrl>();  // heals reach its numbers
    room_build::SetSelf(release, hero);
  }
  static engine::GameObject* Trigger(engine::GameObject* parent, const char* name, int32_t layer, float radius) {
    engine::GameObject* t = engine::GameObject::Create(name, parent->transform());
    t->SetLayer(layer);
    auto* sphere = t->AddComponent<engine::SphereCollider>();
    sphere->SetRadius(radius);
    sphere->SetIsTrigger(true);
    return t;
  }
  // An open room of width x height cells, with the grid offset of its template.
  void OpenRoom(int32_t width = 11, int32_t height = 15) { Build({std::vector<std::string>(height, std::string(width, '.'))}); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(kFrame);
  }
  // The pick-ups under the goods parent, in spawn order.
  std::vector<FoodBase*> Foods() const {
    std::vector<FoodBase*> out;
    for (engine::Transform* child : goodsParent->transform()->children()) {
      if (FoodBase* f = child->gameObject()->GetComponent<FoodBase>(); f != nullptr && child->gameObject()->activeSelf()) out.push_back(f);
    }
    return out;
  }
  // A pick-up of the template path standing at p, as it is once landed and collectable.
  FoodBase* Landed(const std::string& path, engine::Vector3 p, std::any data = int32_t{0}) {
    engine::GameObject* o = BattleLogic::EffectGet(path);
    EXPECT_NE(o, nullptr) << path;
    o->transform()->SetParent(goodsParent->transform(), false);
    FoodBase* food = o->GetComponent<FoodBase>();
    food->Init(std::move(data));
    food->SetEndPosition(p, p);
    Frames(45);  // the hop of 0.67 s and a frame
    return food;
  }
  void MoveHero(engine::Vector3 p) { hero->transform()->SetPosition(p); }

  static constexpr engine::Vector3 kAway{40, 0, 40};
  DropHero* hero = nullptr;
  engine::GameObject* absorb = nullptr;
  engine::GameObject* body = nullptr;
  DropRoomSound sound;
  std::vector<int32_t>& sounds = sound.mPlayed;  // the battle sounds asked for, in order
};

}  // namespace drop_test
