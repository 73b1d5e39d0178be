// Shared set-up of the monster tests: the entity tests' small battle with the monster side of the run
// installed, the hero's MP and the drop scatter watched (the drop stand-in), the run data fresh, and
// monsters made from their shipped templates.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/entity/monster/MonsterRunLinks.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/run/GameModeBase.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/run/RunLinks.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace monster_test {

// One list handed to the drop scatter.
struct Scatter {
  engine::Vector3 position;
  std::vector<BattleDropData> list;
  int32_t radius = 0;
};

inline int32_t CountOf(const std::vector<BattleDropData>& list, FoodType type, int32_t child) {
  int32_t n = 0;
  for (const BattleDropData& d : list) n += d.type == type && d.childtype == child ? 1 : 0;
  return n;
}

class MonsterTest : public entity_test::EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    RunLinks::Reset();
    MapCreator::GetLinks() = MapCreator::Links();
    MonsterSettings::Reload();
    InstallMonsterRunLinks();
    BattleLinks::Get().BattleDataReset();
    RunLinks::Get().HeroChangeMP = [this](float v) { mp += v; };
    // The mode driver hands a dead monster's list to the drops.
    RunLinks::Get().StartDrop = [this](engine::Vector3 p, std::vector<BattleDropData> list, int32_t radius,
                                       engine::Transform*) { scatters.push_back({p, std::move(list), radius}); };
  }
  void TearDown() override {
    Data().mModeData.reset();
    BattleLinks::Get().BattleDataReset();
    RunLinks::Reset();
    MapCreator::GetLinks() = MapCreator::Links();
    EntityTest::TearDown();
  }

  static BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }

  // The template at path built as the row id, at a position; elite and summoned as asked.
  template <typename T = EntityMonsterBase>
  T* Spawn(const std::string& path, int32_t id, engine::Vector3 at = {}, bool elite = false, bool call = false) {
    engine::GameObject* o = engine::Resources::Instantiate(path);
    EXPECT_NE(o, nullptr) << path;
    if (o == nullptr) return nullptr;
    o->transform()->SetPosition(at);
    auto* e = o->GetComponent<T>();
    EXPECT_NE(e, nullptr) << path;
    if (e == nullptr) return nullptr;
    e->m_bElite = elite;
    e->bCall = call;
    e->Init(id);
    return e;
  }

  static void FixedSteps(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::Step(engine::Time::fixedDeltaTime());
  }

  float mp = 0.0f;
  std::vector<Scatter> scatters;
};

}  // namespace monster_test
