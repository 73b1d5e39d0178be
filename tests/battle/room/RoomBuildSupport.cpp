/*
 * Prepares the battle that the room-builder and goods tests share. SetUp loads the tables,
 * registers the components, resets the goods' shared state, then makes the registry, the room and
 * the builder. The builder calls the maker's hooks in turn: instantiate creates a PlacedEntity,
 * and init casts to that type and records its request, so a test that replaces one hook must
 * respect the other.
 */
#include "tests/battle/room/RoomBuildSupport.h"

#include "engine/scene/GameObject.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ReleaseManager.h"
#include "tests/tables/TablesTestSupport.h"

namespace room_build {

ReleaseManager* MakeRelease() { return engine::GameObject::Create("GameRoot")->AddComponent<ReleaseManager>(); }
void SetSelf(ReleaseManager* release, EntityHero* hero) { release->Entity()->SetSelf(hero); }

void RoomBuildTest::SetUp() {
  HubTest::SetUp();
  tables_test::LoadShippedTables();
  engine::RegisterSceneComponents();
  engine::RegisterWorldComponents();
  engine::RegisterPhysicsComponents();
  engine::RegisterAnimComponents();
  // The monsters' models carry body masks.
  Registries::Game().Fill({RegisterEntity, RegisterGoods, RegisterRun});
  // Links, trap cooldowns and doors are shared between tests, so whatever the last test left is
  // cleared before anything is built.
  GoodsLinks::Get() = GoodsLinks();
  GoodsLinks::ClearTrapCooldowns();
  Goods1151::ReleaseDoors();
  release = MakeRelease();
  room = engine::GameObject::Create("Room");
  // The room is stretched in z, so world z values are 1.23 times the local ones.
  room->transform()->SetLocalScale(engine::Vector3(1, 1, 1.23f));
  goodsParent = engine::GameObject::Create("GoodsParent", room->transform());
  creator = std::make_unique<MapCreator>();
  creator->SetEntityMaker(&maker);
  MapCreator::SetCurrent(creator.get());
  maker.instantiate = [](const std::string& path, engine::Transform* parent) {
    engine::GameObject* o = engine::GameObject::Create(path, parent);
    o->AddComponent<PlacedEntity>()->path = path;
    return o;
  };
  maker.init = [this](EntityBase& entity, const MapCreator::CreateData& d, MapCreator::RoomType) {
    auto& placed = static_cast<PlacedEntity&>(entity);
    placed.request = d;
    entities.push_back(&placed);
  };
  creator->InitTiledMap2Goods();
  creator->GetFormat().TileMap2Goods()[3016] = 3016;  // a soldier only these tests place
}

}  // namespace room_build
