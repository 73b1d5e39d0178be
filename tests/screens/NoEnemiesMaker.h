// The battle screens' entity maker: a map's monsters as plain entities that stay out of the registry.
#pragma once
#include <string>

#include "src/battle/room/MapCreator.h"
#include "tests/screens/BattleScreensTestSupport.h"

class BattleScreensTest::NoEnemies : public MapCreator::EntityMaker {
 public:
  engine::GameObject* InstantiateEntity(const std::string&, engine::Transform* parent) override;
};
