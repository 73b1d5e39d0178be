// Every body the game ships is drawn from its own picture: each renderer of a model under Game/Models draws
// a sprite its atlas lists, never a bare circle, box, capsule or polygon, and every kind the tables name
// has its model, a boss's drawn clearly larger than any monster's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/EntityModels.h"
#include "tests/JsonForTest.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Walks each model's prefab tree and compares what its renderers draw with the atlas listings
// under the content folder. WhatItDraws does the work: it gathers faults as text and the widest
// sprite side, looking sprites up through a cache that lasts for the whole run. The first test
// feeds it small prefabs written in place, the second runs it over the shipped folder, and the
// third joins it with the character tables to compare the drawn sizes of bosses and monsters. The
// table pointers used there come from the shared LocalModelManager, so the tables must be loaded
// first.
const std::string kContent = DORVELIN_CONTENT_DIR;

// The sprite names of content/Atlas/<atlas>.json, read once each.
const test_json::Json& AtlasSprites(const std::string& atlas) {
  // Callers keep the returned reference while more atlases are added; a std::map never moves its
  // elements, so it stays valid.
  static std::map<std::string, test_json::Json> atlases;
  auto it = atlases.find(atlas);
  if (it == atlases.end()) {
    const auto text = engine::Files::ReadAll(kContent + "/Atlas/" + atlas + ".json");
    test_json::Json sprites;
    // An atlas that can't be read is cached as a default Json, so the file isn't tried again.
    if (text.has_value()) sprites = test_json::Json::parse(*text)["sprites"];
    it = atlases.emplace(atlas, std::move(sprites)).first;
  }
  return it->second;
}

// What a model draws: each drawing renderer's sprite and size, and a line for each one that draws
// something other than a listed sprite.
struct Drawn {
  std::vector<std::string> faults;
  float largest = 0;  // the widest sprite side, in units
  int sprites = 0;
};

Drawn WhatItDraws(const test_json::Json& prefab) {
  Drawn out;
  // A std::function rather than auto, because the lambda has to call itself by name for the
  // children.
  std::function<void(const test_json::Json&, const std::string&)> walk = [&](const test_json::Json& node, const std::string& path) {
    const std::string here = path + "/" + node.value("name", std::string("?"));
    for (const test_json::Json& c : node["components"].items()) {
      const std::string type = c.value("type", std::string());
      if (type != "MeshRenderer" && type != "SkinnedMeshRenderer" && type != "SpriteRenderer") continue;
      // Without a shape, naming a sprite means a sprite and naming none means a box: a
      // MeshRenderer with only a size is reported as a bare box.
      const std::string shape = c.value("shape", std::string(c.contains("sprite") ? "sprite" : "box"));
      // A SpriteRenderer's shape is ignored; it goes straight to the atlas check.
      if (type != "SpriteRenderer" && shape != "sprite") {
        out.faults.push_back(here + " draws a bare " + shape);
        // A faulty renderer adds neither to the sprite count nor to the largest side, so a model
        // with nothing else also gets the "draws no picture" fault.
        continue;
      }
      const std::string atlas = c.value("atlas", std::string("uicommon")), sprite = c.value("sprite", std::string());
      if (sprite.empty() || !AtlasSprites(atlas).contains(sprite)) {
        out.faults.push_back(here + " draws \"" + sprite + "\", which Atlas/" + atlas + " does not list");
        continue;
      }
      ++out.sprites;
      // Width and height compete alike: a size of [0.5, 1.15] counts as 1.15.
      for (const test_json::Json& side : c["size"].items()) out.largest = std::max(out.largest, static_cast<float>(side.get<double>()));
    }
    for (const test_json::Json& child : node["children"].items()) walk(child, here);
  };
  walk(prefab, "");
  // Comes after the walk, so this fault is the last in the list and carries no node path.
  if (out.sprites == 0) out.faults.push_back("draws no picture");
  return out;
}

// Gives nullopt for a missing prefab, so callers can tell that from a model that draws nothing.
std::optional<test_json::Json> ReadModel(const std::string& name) {
  const auto text = engine::Files::ReadAll(kContent + "/Game/Models/" + name + ".prefab");
  if (!text.has_value()) return std::nullopt;
  return test_json::Json::parse(*text);
}

TEST(ModelPictures, TheCheckFindsBareShapesUnlistedSpritesAndNestedParts) {
  struct Case {
    const char* prefab;
    std::vector<std::string> faults;
  } cases[] = {
      {R"({"name":"M","children":[{"name":"Body","components":[{"type":"SkinnedMeshRenderer","shape":"sprite",
          "atlas":"battle","sprite":"Monster_Slime","size":[1.15,1.15]}]}]})", {}},
      {R"({"name":"M","children":[{"name":"Body","components":[{"type":"SkinnedMeshRenderer","shape":"sprite",
          "atlas":"battle","sprite":"Monster_Slime"}],"children":[{"name":"Face","components":[
          {"type":"MeshRenderer","shape":"circle","size":[0.5,0.5]}]}]}]})", {"/M/Body/Face draws a bare circle"}},
      {R"({"name":"M","components":[{"type":"MeshRenderer","shape":"sprite","atlas":"battle","sprite":"Nobody"}]})",
       {"/M draws \"Nobody\", which Atlas/battle does not list", "draws no picture"}},
      {R"({"name":"M","components":[{"type":"MeshRenderer","size":[1,1]}]})", {"/M draws a bare box", "draws no picture"}},
  };
  // The lists are compared in order: a node's own components are reported before those of its
  // children.
  for (const Case& c : cases) EXPECT_EQ(WhatItDraws(test_json::Json::parse(c.prefab)).faults, c.faults) << c.prefab;
}

TEST(ModelPictures, EveryShippedModelDrawsOnlySpritesItsAtlasLists) {
  int models = 0;
  for (const auto& file : fs::directory_iterator(kContent + "/Game/Models")) {
    if (file.path().extension() != ".prefab") continue;
    ++models;
    const auto text = engine::Files::ReadAll(file.path().string());
    ASSERT_TRUE(text.has_value()) << file.path();
    for (const std::string& fault : WhatItDraws(test_json::Json::parse(*text)).faults) {
      ADD_FAILURE() << file.path().filename().string() << ": " << fault;
    }
  }
  // Without this an empty folder would pass, as the loop would check nothing.
  EXPECT_GT(models, 0);
}

TEST(ModelPictures, EveryKindTheTablesNameHasAModelAndABossStandsLargerThanAnyMonster) {
  tables_test::LoadShippedTables();
  LocalModelManager& m = LocalModelManager::Instance();
  // How large a kind is drawn: its model's widest sprite times the kind's body scale.
  auto drawnSize = [](const CharacterStat& kind) -> float {
    const std::optional<test_json::Json> model = ReadModel(kind.ModelID);
    // A widest side of 1.5 at body scale 2 gives 3.0. A missing model gives 0, which fails a boss
    // but leaves the monsters' maximum as it was.
    return model.has_value() ? WhatItDraws(*model).largest * kind.BodyScale : 0.0f;
  };
  float largestMonster = 0;
  // Points at rows of the table, so the table must not be rebuilt before the last loop has run.
  std::vector<const CharacterStat*> bosses;
  for (const CharacterStat& kind : m.CharacterStatModel().GetAllBeans()) {
    // Kinds without a model are passed over here; for bosses that the monster tables list, the
    // next loop demands one.
    if (kind.ModelID.empty()) continue;
    EXPECT_TRUE(ReadModel(kind.ModelID).has_value()) << kind.CharID << " names the model " << kind.ModelID << ", which is missing";
    const auto type = static_cast<EntityType>(kind.TypeID);
    if (type == EntityType::Soldier || type == EntityType::Elite) largestMonster = std::max(largestMonster, drawnSize(kind));
    if (type == EntityType::Boss) bosses.push_back(&kind);
  }
  // The monster tables' boss rows (their drops) each name a boss kind with a model.
  for (const Soldier& soldier : m.SoldierModel().GetAllBeans()) {
    if (soldier.CharID < 5000 || soldier.CharID >= 6000) continue;
    const CharacterStat* kind = m.CharacterStatModel().GetBeanById(soldier.CharID);
    // Asserted, not expected, because the row is dereferenced right after.
    ASSERT_NE(kind, nullptr) << soldier.CharID;
    EXPECT_EQ(static_cast<EntityType>(kind->TypeID), EntityType::Boss) << soldier.CharID;
    EXPECT_FALSE(kind->ModelID.empty()) << "boss " << soldier.CharID << " has no model";
  }
  ASSERT_GE(bosses.size(), 20u);
  // With a maximum of 0 the comparison below would hold for any boss.
  ASSERT_GT(largestMonster, 0.0f);
  for (const CharacterStat* boss : bosses) {
    // If the largest monster is drawn 1.5 units wide, each boss needs at least 3.0.
    EXPECT_GE(drawnSize(*boss), 2.0f * largestMonster) << "boss " << boss->CharID << " (" << boss->ModelID << ")";
  }
}

}  // namespace
