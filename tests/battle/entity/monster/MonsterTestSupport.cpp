/*
 * Gives each monster test a fresh battle run and records the lists handed to the drop event in
 * scatters, so tests can check what fell.
 */
#include "tests/battle/entity/monster/MonsterTestSupport.h"

namespace monster_test {

MonsterTest::MonsterTest() = default;
MonsterTest::~MonsterTest() = default;

void MonsterTest::SetUp() {
  EntityTest::SetUp();
  MonsterSettings::Reload();
  BattleLinks::Get().BattleDataReset();
  // The mode driver hands a dead monster's list to the drops.
  dropToken = BattleDeadGoods().OnStartDrop += [this](engine::Vector3 p, const std::vector<BattleDropData>& list,
                                                      int32_t radius) { scatters.push_back({p, list, radius}); };
}

void MonsterTest::TearDown() {
  // The handler captures this fixture, so it comes off before the fixture goes.
  BattleDeadGoods().OnStartDrop -= dropToken;
  Data().mModeData.reset();
  BattleLinks::Get().BattleDataReset();
  EntityTest::TearDown();
}

}  // namespace monster_test
