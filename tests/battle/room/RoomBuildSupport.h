// A battle for the room-builder and goods tests: the shipped tables, the goods and engine components
// registered, a per-battle registry, a room object with its goods parent, and a builder whose entity
// creation is recorded instead of needing entity templates. Maps are written as pictures, one character
// a cell (the letters of tools/make-room-maps).
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/goods/Goods1151.h"
#include "src/battle/goods/GoodsBase.h"
#include "src/battle/goods/GoodsRegistration.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/run/RegisterRun.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Registries.h"
#include "tests/battle/room/HookedEntityMaker.h"
#include "tests/hub/HubTestSupport.h"

class ReleaseManager;

namespace room_build {

// The per-battle registry of the test (in its own file: its header still carries an older room
// generator stand-in) and the hero it knows.
ReleaseManager* MakeRelease();
void SetSelf(ReleaseManager* release, EntityHero* hero);

// A map monster as the builder sees it: the request it was made from.
class PlacedEntity : public EntityBase {
 public:
  MapCreator::CreateData request;
  std::string path;
};

inline int32_t GoodsOfLetter(char c) {
  static const std::map<char, int32_t> kGoods = {
      {'#', 1001}, {'f', 1002}, {'v', 1003}, {'s', 1004}, {'x', 1005}, {'~', 1006}, {'"', 1007}, {'|', 1008},
      {'w', 1009}, {'R', 1010}, {'o', 1101}, {'h', 1102}, {'T', 1151}, {'1', 2001}, {'2', 2002}, {'3', 2003},
      {'4', 2004}, {'5', 2005}, {'6', 2006}, {'7', 2007}, {'8', 2008}, {'a', 3001}, {'b', 3002}, {'n', 3016},
      {'B', 5001}};
  const auto it = kGoods.find(c);
  return it == kGoods.end() ? 0 : it->second;
}

// The value the editor writes for a goods id.
inline int32_t ValueOf(int32_t goods) {
  if (goods <= 0) return 0;
  if (goods >= 5000 && goods <= 5999) return 10001 + goods;
  if (goods >= 3000 && goods <= 8999) return 1 + goods;
  return 20001 + goods;
}

// A map document of one or more layouts, as the editor writes it.
inline std::string TmxOf(const std::vector<std::vector<std::string>>& layers) {
  const auto height = layers.front().size();
  std::string text = "<map width=\"" + std::to_string(layers.front().front().size()) + "\" height=\"" + std::to_string(height) + "\">";
  for (const auto& picture : layers) {
    text += "<layer name=\"layer1\"><data encoding=\"csv\">\r\n";
    for (const std::string& row : picture) {
      for (char c : row) text += std::to_string(ValueOf(GoodsOfLetter(c))) + ",";
      text += "\r\n";
    }
    text += "</data></layer>";
  }
  return text + "</map>";
}

class RoomBuildTest : public HubTest {
 protected:
  // Out of line, in RoomBuildSupport.cpp: the tables' test support stays out of this header.
  void SetUp() override;
  void TearDown() override {
    MapCreator::SetCurrent(nullptr);
    creator.reset();
    HubTest::TearDown();
  }

  // Builds a room of template number resourcesid from pictures of its layouts.
  void Build(const std::vector<std::vector<std::string>>& layers, int32_t resourcesid = 1, bool delay = false,
             MapCreator::RoomType type = MapCreator::RoomType::eInvalid) {
    entities.clear();
    const std::string id = "Level_N_1_test";
    creator->GetFormat().SetContext(context);
    creator->GetFormat().CacheTmxString(id, TmxOf(layers));
    MapCreator::Transfer t;
    t.GoodsParent = goodsParent->transform();
    t.roomid = 1;
    t.resourcesid = resourcesid;
    t.tmxid = id;
    t.delay = delay;
    t.roomtype = type;
    t.context = context;
    creator->CreateMap(t);
  }
  // The goods objects built, by name ("1001"), with their local positions.
  std::vector<std::pair<std::string, engine::Vector3>> Goods() const {
    std::vector<std::pair<std::string, engine::Vector3>> out;
    for (engine::Transform* child : goodsParent->transform()->children()) {
      out.emplace_back(child->gameObject()->name(), child->localPosition());
    }
    return out;
  }
  int CountGoods(const std::string& name) const {
    int n = 0;
    for (const auto& [id, at] : Goods()) n += id == name;
    return n;
  }

  MapPathContext context;
  room_test::HookedEntityMaker maker{room_test::NeutralMaker()};
  ReleaseManager* release = nullptr;
  engine::GameObject* room = nullptr;
  engine::GameObject* goodsParent = nullptr;
  std::unique_ptr<MapCreator> creator;
  std::vector<PlacedEntity*> entities;
};

}  // namespace room_build
