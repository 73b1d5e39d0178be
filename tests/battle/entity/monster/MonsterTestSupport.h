// Shared set-up of the monster tests: the entity tests' small battle, the drop scatter watched (the drop
// stand-in), the run data fresh, monsters made from their shipped templates, and a hero whose MP a test
// can watch. The fixture's set-up is in MonsterTestSupport.cpp, compiled once.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DeadGoodMgr.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/monster/EntityMonsterBase.h"
#include "src/battle/entity/monster/MonsterMapMaker.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/run/GameModeBase.h"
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
  // Out of line (MonsterTestSupport.cpp), with the fixture's members.
  MonsterTest();
  ~MonsterTest() override;
  void SetUp() override;
  void TearDown() override;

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

  // The hero's MP from empty, chargeable and without a cap: what it holds is what the monsters paid it.
  static void WatchMP(EntityHero* hero) {
    hero->IsMpChargeable = true;
    hero->m_EntityData->MaxMP = 1000000;
    hero->m_EntityData->CurrentMP = 0;
  }

  std::vector<Scatter> scatters;
  engine::Event<engine::Vector3, const std::vector<BattleDropData>&, int32_t>::Token dropToken = 0;
};

}  // namespace monster_test
