// The room builder on small maps: what it creates where, trap runs and their caps, delayed builds,
// resumed battles, hero-mode elites, entity templates, decoration variants and the dodge path.
#include <cstdlib>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "src/battle/goods/Goods2001.h"
#include "src/core/Updater.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/MapModels.h"
#include "tests/battle/room/RoomBuildSupport.h"

namespace {

using engine::Vector3;
using room_build::PlacedEntity;
using room_build::RoomBuildTest;

// Makes an empty room as rows of dots, a character that stands for no goods. Cells are set as
// map[y][x], row first, while the tests name them as (x, y).
std::vector<std::string> Open(int32_t width, int32_t height) { return std::vector<std::string>(height, std::string(width, '.')); }

// Compares by distance, since positions that pass through the room's scale need not be exact.
bool Near(Vector3 a, Vector3 b) { return (a - b).magnitude() < 1e-4f; }

class RoomBuilderTest : public RoomBuildTest {};

TEST_F(RoomBuilderTest, GoodsWaterAndMonstersStandOnTheirCellsUnderTheGoodsParent) {
  std::vector<std::string> map = Open(11, 21);
  // Column 3 of row 2 becomes x = -5 + 3 = -2 and z = 10 - 2 = 8, which is the first entry
  // expected below.
  map[2][3] = '#';
  map[8][3] = 'R';  // 2 x 2 from its bottom-left cell
  map[12][6] = '~';
  map[12][7] = '~';
  map[5][5] = 'a';
  map[9][5] = 'B';
  engine::LogCapture log;
  Build({map});
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  // Room template 1: offset (-5, 10); positions are in the room's unscaled space.
  std::set<std::pair<std::string, std::pair<float, float>>> got;
  for (const auto& [name, at] : Goods()) got.insert({name, {at.x, at.z}});
  const std::set<std::pair<std::string, std::pair<float, float>>> expected = {
      {"1001", {-2, 8}}, {"1010", {-2, 2}}, {"1006", {1, -2}}, {"1006", {2, -2}}};
  EXPECT_EQ(got, expected);
  // The block is marked at (3, 8) and grows to the right and towards smaller rows, so it fills
  // four cells of the path grid; the cell to its right stays free.
  for (const auto& [x, y] : {std::pair{3, 8}, {4, 8}, {3, 7}, {4, 7}}) EXPECT_EQ(creator->GetFindPathRect().at(x, y), 1010);
  EXPECT_EQ(creator->GetFindPathRect().at(5, 8), 0);

  ASSERT_EQ(entities.size(), 2u);
  EXPECT_EQ(entities[0]->path, "Game/Soldier/SoldierNode3001");
  // Monsters are checked in world space, where the room's z scale counts: row 5 is z = 10 - 5 = 5,
  // stretched to 6.15.
  EXPECT_TRUE(Near(entities[0]->transform()->position(), Vector3(0, 0, 5 * 1.23f)));
  EXPECT_EQ(entities[1]->path, "Game/Boss/BossNode5001");
  EXPECT_TRUE(Near(entities[1]->transform()->position(), Vector3(0, 0, 1.23f)));
  // The created positions are kept as cells, in the order of the rows.
  EXPECT_EQ(creator->GetCreatePositionList(), (std::vector<GridCell>{{5, 5}, {5, 9}}));
  // Water is drawn with its neighbourhood's sprite; standing goods sort by their depth.
  EXPECT_FALSE(creator->GoodsRenders().empty());
}

TEST_F(RoomBuilderTest, TrapRunsGetTheirCapsAndSlideToTheirEnds) {
  std::vector<std::string> map = Open(11, 21);
  map[10][4] = '1';  // up from (4, 10) ...
  map[3][4] = '2';   // ... to (4, 3)
  map[5][1] = '7';   // right from (1, 5) ...
  map[5][9] = '8';   // ... to (9, 5)
  engine::LogCapture log;
  Build({map});
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  // A multiset, so that a cap or trap built twice would be noticed.
  std::multiset<std::pair<std::string, std::pair<float, float>>> got;
  for (const auto& [name, at] : Goods()) got.insert({name, {at.x, at.z}});
  // The start marker becomes the trap with a cap on the same cell. The end marker is not built as
  // goods of its own: only the far cap, 2011 or 2014, stands there.
  const std::multiset<std::pair<std::string, std::pair<float, float>>> expected = {
      {"2001", {-1, 0}}, {"2012", {-1, 0}}, {"2011", {-1, 7}},
      {"2007", {-4, 5}}, {"2013", {-4, 5}}, {"2014", {4, 5}}};
  EXPECT_EQ(got, expected);
  Goods2001* up = nullptr;
  for (engine::Transform* child : goodsParent->transform()->children()) {
    if (child->gameObject()->name() == "2001") up = child->gameObject()->GetComponent<Goods2001>();
  }
  ASSERT_NE(up, nullptr);
  EXPECT_TRUE(Near(up->endpos, Vector3(-1, 0, 7)));
  // From row 10 to row 3 the trap has 7 units to go.
  EXPECT_FLOAT_EQ(up->dis, 7);
  // At 3 units a second it reaches the far end in 7/3 s, turns, and comes back.
  for (int i = 0; i < 150; ++i) engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(up->state, 1);
  // 150 frames are 2.5 s. The end is reached after 2.33 s, so the trap has been on its way back
  // for 0.17 s and stands near 6.5.
  EXPECT_NEAR(up->transform()->localPosition().z, 7 - (2.5f - 7.0f / 3) * 3, 0.1f);
}

TEST_F(RoomBuilderTest, ATrapRunWithoutItsEndIsReportedAndStaysOnItsCell) {
  std::vector<std::string> map = Open(11, 21);
  map[10][4] = '1';  // no 2002 above it
  engine::LogCapture log;
  Build({map});
  EXPECT_TRUE(log.Contains("MapCreator_DealTrap")) << log.Text();
  // The start cap is still built; only the cap for the missing end is left out.
  EXPECT_EQ(CountGoods("2012"), 1);
  EXPECT_EQ(CountGoods("2011"), 0) << "no cap off the room";
  for (engine::Transform* child : goodsParent->transform()->children()) {
    // Without an end the trap keeps a distance of 0 and so has nowhere to slide.
    if (auto* trap = child->gameObject()->GetComponent<Goods2001>()) { EXPECT_FLOAT_EQ(trap->dis, 0); }
  }
}

TEST_F(RoomBuilderTest, ADelayedRoomWarnsOnEveryMonsterCellThenBuildsAfterNineTenths) {
  std::vector<std::string> map = Open(11, 11);
  map[3][3] = 'a';
  map[4][7] = 'b';
  map[6][2] = '#';
  Build({map}, 3, true);
  EXPECT_EQ(entities.size(), 0u);
  EXPECT_EQ(Goods().size(), 0u);
  // Two warnings for two monsters: the stone gets none.
  EXPECT_EQ(CountByName("Effect/Map/RoomWarning"), 2);
  // After 0.5 s nothing may be built yet, and after 1.0 s everything must be. The two checks
  // enclose the delay without depending on the exact frame.
  for (int i = 0; i < 5; ++i) engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(entities.size(), 0u);
  for (int i = 0; i < 5; ++i) engine::FrameLoop::Step(0.1f);
  EXPECT_EQ(entities.size(), 2u);
  EXPECT_EQ(CountGoods("1001"), 1);

  Build({map}, 3, false);
  // Build clears the recorded entities first, so these two come from the second build alone.
  EXPECT_EQ(entities.size(), 2u) << "without delay at once";
}

TEST_F(RoomBuilderTest, AResumedBattleBuildsObstaclesButNoMonsters) {
  // The flag has to be set before the build, which decides then whether to make monsters.
  LocalSave::Instance()->BattleIn_In = true;  // a resumable run
  std::vector<std::string> map = Open(11, 11);
  map[3][3] = 'a';
  map[6][2] = '#';
  map[5][5] = '~';
  Build({map}, 3);
  EXPECT_EQ(entities.size(), 0u);
  EXPECT_EQ(CountGoods("1001"), 1);
  EXPECT_EQ(CountGoods("1006"), 1);
}

TEST_F(RoomBuilderTest, HeroModeMakesOneOrTwoMapSoldiersElite) {
  // Builds the map afresh and counts the requests marked elite. The flag adds 1 when true.
  const auto elites = [&](const std::vector<std::string>& map) {
    Build({map}, 3);
    int n = 0;
    for (PlacedEntity* e : entities) n += e->request.m_bElite;
    return n;
  };
  std::vector<std::string> one = Open(11, 11), three = Open(11, 11), never = Open(11, 11);
  one[3][3] = 'a';
  three[3][3] = three[3][5] = three[3][7] = 'a';
  never[3][3] = 'n';
  never[5][5] = 'B';
  // The chapter is what switches hero mode here: 1001 has elites and 1, set further down, has
  // none. Build copies the context each time, so a change takes effect with the next map.
  context.chapter = 1001;
  std::set<int> seen;
  // The number of elites is random, so thirty builds collect the counts that occur. With three
  // soldiers both 1 and 2 must turn up, and never 0 or 3.
  for (int i = 0; i < 30; ++i) seen.insert(elites(three));
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  EXPECT_EQ(elites(one), 1);
  EXPECT_EQ(elites(never), 0) << "3016 and bosses are never map elites";
  context.chapter = 1;
  EXPECT_EQ(elites(three), 0);
}

TEST_F(RoomBuilderTest, InADefenceRoomGoodsHangUnderTheirTileViewAndShowRedWhileEnemiesLive) {
  engine::GameObject* tiles = engine::GameObject::Create("TilesParent", room->transform());
  // The view is found by its name, which is made of the cell's two coordinates, and it must exist
  // before the map is built.
  engine::GameObject* view = engine::GameObject::Create("3,3", tiles->transform());
  view->transform()->SetLocalPosition(Vector3(-2, 0, 2));
  // The neutral maker counts no enemies, so one is reported here; without it the stone would not
  // have to be red.
  maker.activeCount = [] { return 1; };
  std::vector<std::string> map = Open(11, 11);
  map[3][3] = '#';
  entities.clear();
  const std::string id = "Level_D_1_test";
  creator->GetFormat().CacheTmxString(id, room_build::TmxOf({map}));
  // The transfer is filled by hand because Build passes no tile parent and uses another map id.
  // The room type is not set here, yet the builder must end up with eDefence.
  MapCreator::Transfer t;
  t.GoodsParent = goodsParent->transform();
  t.TileEditorParent = tiles->transform();
  t.resourcesid = 3;
  t.tmxid = id;
  t.context = context;
  creator->CreateMap(t);
  EXPECT_EQ(creator->mRoomType, MapCreator::RoomType::eDefence);
  ASSERT_EQ(view->transform()->childCount(), 1);
  engine::Transform* stone = view->transform()->GetChild(0);
  // The stone takes its place from the view, so its own offset is zero and nothing is left under
  // the goods parent.
  EXPECT_EQ(stone->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(goodsParent->transform()->childCount(), 0);
  auto* render = stone->Find("child/good")->gameObject()->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(render->color(), engine::Color(1, 0, 0, 1));
}

TEST_F(RoomBuilderTest, EntityIdsWithoutATemplateKindBecomeTheFirstSoldier) {
  MapCreator::CreateData d;
  d.entityid = 700;
  // GetPath also changes the request: an id that fits no template kind is overwritten with 3001,
  // so later readers see the id that was really built.
  EXPECT_EQ(d.GetPath(), "Game/Soldier/SoldierNode3001");
  EXPECT_EQ(d.entityid, 3001);
  d.entityid = 8001;
  EXPECT_EQ(d.GetPath(), "Game/Tower/TowerNode8001");
  Build({Open(11, 11)}, 3);
  // A summon that is not a monster kind answers none; the request still goes out as a summon.
  EXPECT_EQ(creator->CreateEntityCall(3002, 0, 0), nullptr);
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_TRUE(entities[0]->request.bCall);
  // World position (0, 0) is the middle of an 11 by 11 room, which is cell (5, 5).
  EXPECT_EQ(entities[0]->request.v, (GridCell{5, 5}));
}

TEST_F(RoomBuilderTest, DecorationVariantsFollowTheMapSetsWeights) {
  context.tiledID = 3;
  Build({Open(11, 11)}, 3);
  int stones2 = 0;
  for (int i = 0; i < 800; ++i) {
    EXPECT_EQ(creator->GetRandomElementID(3), 1);  // wood
    EXPECT_EQ(creator->GetRandomElementID(4), 1);  // fence
    stones2 += creator->GetRandomElementID(1) == 2;
  }
  // One in eight of 800 draws is 100 on average, with a spread of about 9. The bounds lie more
  // than four spreads away on either side, so chance alone will hardly ever break the test.
  EXPECT_GT(stones2, 60);
  EXPECT_LT(stones2, 145);  // one in eight
  context.tiledID = 40;     // no weights: variant 1
  Build({Open(11, 11)}, 3);
  EXPECT_EQ(creator->GetRandomElementID(1), 1);
  EXPECT_NE(creator->GetRandomElement(1), nullptr);
  EXPECT_NE(creator->GetElementShadow(4), nullptr);
}

TEST_F(RoomBuilderTest, DecorationChoosesOnceInsideABattleAndKeepsTheTemplateOutside) {
  std::vector<std::string> map = Open(11, 11);
  map[3][3] = '#';
  Build({map}, 3);
  ASSERT_EQ(Goods().size(), 1u);
  engine::GameObject* stone = goodsParent->transform()->GetChild(0)->gameObject();
  // The component removes itself during play, so a frame must pass before the components are
  // counted.
  engine::FrameLoop::Step(1.0f / 60);
  EXPECT_EQ(stone->components().size(), 1u) << "only the transform: the decoration component removed itself";
  auto* render = stone->transform()->Find("child/good")->gameObject()->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(render->sprite(), nullptr);

  // Clearing the current builder stands for being outside a battle. The new object must then show
  // the same sprite as its prefab, with no variant chosen.
  MapCreator::SetCurrent(nullptr);  // no battle
  engine::GameObject* outside = engine::Resources::Instantiate("Game/Goods/1008");
  const engine::GameObject* fence = engine::Resources::LoadPrefab("Game/Goods/1008");
  EXPECT_EQ(outside->transform()->Find("child/good")->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite(),
            fence->transform()->Find("child/good")->gameObject()->GetComponent<engine::SpriteRenderer>()->sprite());
}

TEST_F(RoomBuilderTest, TheDodgePathGoesAroundABombsCross) {
  Build({Open(11, 11)}, 3);
  BombDodgeGrid& bomb = creator->GetBomb();
  const Vector3 left = creator->GetWorldPosition(0, 5), right = creator->GetWorldPosition(10, 5);
  // Ten steps lead from column 0 to column 10, because the start cell is not part of the path.
  EXPECT_EQ(creator->Bomberman_find_path(left, right).size(), 10u) << "a straight row, from the first step on";
  bomb.Bomberman_Use(creator->GetWorldPosition(5, 5), 2);  // row 5 from 3 to 7, column 5 from 3 to 7
  // Placing the bomb is followed by this update of the danger cells, and the path is asked for
  // only after it.
  bomb.Bomberman_update_danger();
  const auto path = creator->Bomberman_find_path(left, right);
  ASSERT_FALSE(path.empty());
  // Row 5 is blocked, and column 5 can only be crossed at row 2 or 8. With steps to direct
  // neighbours that means 3 rows out and 3 back, so 16 steps at least.
  EXPECT_GT(path.size(), 10u) << "around the cross";
  for (const Grid::NodeItem& n : path) EXPECT_FALSE(bomb.Bomberman_is_danger(n)) << n.x << ", " << n.y;
  EXPECT_EQ(std::abs(path.front().x - 0) + std::abs(path.front().y - 5), 1) << "the first step off the start";
  EXPECT_EQ(path.back(), (Grid::NodeItem{10, 5}));
  // Cell (5, 6) lies in the blast itself, so an empty path is the right answer, not a detour.
  EXPECT_TRUE(creator->Bomberman_find_path(left, creator->GetWorldPosition(5, 6)).empty()) << "no way into the blast";
}

}  // namespace

namespace {

TEST_F(RoomBuilderTest, EveryMapGoodsRowHasATemplateThatLoadsCleanly) {
  // The capture starts before the first template is loaded, so an error logged by any of them
  // fails the test even if a prefab comes back.
  engine::LogCapture log;
  for (const MapGoods& row : LocalModelManager::Instance().MapGoodsModel().GetAllBeans()) {
    // Being an EXPECT, this goes on after a failure and names every row whose template is missing
    // in one run.
    EXPECT_NE(engine::Resources::LoadPrefab("Game/Goods/" + std::to_string(row.GoodID)), nullptr) << row.GoodID;
  }
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

}  // namespace
