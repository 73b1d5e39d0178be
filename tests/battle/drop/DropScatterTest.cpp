// A dead monster's list leaving it as a fountain in a built room: one item every third unpaused frame,
// each hopping to a free cell near the monster, standing still while paused, stopped by a door, pulled
// inward on the room's edges and collectable the frame after it lands. A picture of a scatter in flight
// is saved for a look.
#include <algorithm>
#include <filesystem>

#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/WorldSettings.h"
#include "src/battle/drop/DropBase.h"
#include "src/battle/drop/DropManager.h"
#include "src/battle/drop/GoodsDrop.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/MapCreator.h"
#include "src/save/LocalSave_BattleIn.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/drop/DropRoomSupport.h"

namespace drop_test {
namespace {

using engine::Vector3;

std::vector<BattleDropData> Orbs(int n) { return std::vector<BattleDropData>(static_cast<size_t>(n), {FoodType::eExp, FoodOneType::eExp01, int32_t{0}}); }

class DropScatterTest : public DropRoomTest {
 protected:
  Vector3 Centre() const { return creator->GetWorldPosition(5, 7); }
};

TEST_F(DropScatterTest, SevenItemsLeaveEveryThirdFrameAndTheScatterEndsAtFrame21) {
  OpenRoom();
  release->Mode()->CreateGoods(Centre(), Orbs(7), 1);
  EXPECT_EQ(sounds, std::vector<int32_t>{5000009});
  std::vector<int> spawnedAt;
  size_t seen = 0;
  int endedAt = -1;
  for (int frame = 0; frame < 30; ++frame) {
    Frames(1);
    if (Foods().size() > seen) {
      seen = Foods().size();
      spawnedAt.push_back(frame);
    }
    if (endedAt < 0 && BattleDeadGoods().Running() == 0) endedAt = frame;
  }
  EXPECT_EQ(spawnedAt, (std::vector<int>{0, 3, 6, 9, 12, 15, 18}));
  EXPECT_EQ(endedAt, 21);
  // Every item landed on a free cell within the radius of the monster's cell.
  for (FoodBase* food : Foods()) {
    const GridCell cell = creator->GetRoomXY(food->GetEndPosition());
    EXPECT_TRUE(creator->GetQueries().IsEmpty(cell));
    EXPECT_LE(std::abs(cell.x - 5), 1);
    EXPECT_LE(std::abs(cell.y - 7), 1);
  }
}

TEST_F(DropScatterTest, NothingLeavesOrMovesWhilePausedAndADoorStopsTheRest) {
  OpenRoom();
  release->Mode()->CreateGoods(Centre(), Orbs(6), 1);
  Frames(5);  // two out, both in the air
  ASSERT_EQ(Foods().size(), 2u);
  const Vector3 before = Foods()[0]->transform()->position();
  GameLogic::SetPause(true);
  Frames(30);
  EXPECT_EQ(Foods().size(), 2u);
  EXPECT_EQ(Foods()[0]->transform()->position(), before);
  GameLogic::SetPause(false);
  Frames(2);  // scatter frames 5 and 6
  EXPECT_EQ(Foods().size(), 3u);
  BattleDeadGoods().DeInit();  // through the door
  Frames(30);
  EXPECT_EQ(Foods().size(), 3u);
  EXPECT_EQ(BattleDeadGoods().Running(), 0u);
}

// The spread is 0.45 either way; edge cells are pulled 0.15 (columns) and 0.2 (rows) inward.
TEST_F(DropScatterTest, LandingPointsArePulledInwardOnTheRoomsEdges) {
  OpenRoom(11, 15);
  struct Case {
    GridCell cell;
    float minX, maxX, minZ, maxZ;
  } cases[] = {
      {{0, 7}, -0.3f, 0.6f, -0.45f, 0.45f},  {{10, 7}, -0.6f, 0.3f, -0.45f, 0.45f}, {{5, 0}, -0.45f, 0.45f, -0.65f, 0.25f},
      {{5, 14}, -0.45f, 0.45f, -0.25f, 0.65f}, {{5, 7}, -0.45f, 0.45f, -0.45f, 0.45f},
  };
  for (const Case& c : cases) {
    DeadGoodCtrl ctrl;
    ctrl.GoldsCenter = c.cell;
    ctrl.Goldslist = {c.cell};
    const Vector3 centre = creator->GetWorldPosition(c.cell);
    float lowX = 9, highX = -9, lowZ = 9, highZ = -9;
    for (int i = 0; i < 400; ++i) {
      const Vector3 p = ctrl.GetLandingPoint() - centre;
      EXPECT_EQ(p.y + centre.y, 0.0f);
      lowX = std::min(lowX, p.x), highX = std::max(highX, p.x), lowZ = std::min(lowZ, p.z), highZ = std::max(highZ, p.z);
    }
    EXPECT_GE(lowX, c.minX - 1e-4f) << c.cell.x << "," << c.cell.y;
    EXPECT_LE(highX, c.maxX + 1e-4f) << c.cell.x << "," << c.cell.y;
    EXPECT_GE(lowZ, c.minZ - 1e-4f) << c.cell.x << "," << c.cell.y;
    EXPECT_LE(highZ, c.maxZ + 1e-4f) << c.cell.x << "," << c.cell.y;
    EXPECT_LT(lowX, c.minX + 0.1f);  // the whole spread is used
    EXPECT_GT(highX, c.maxX - 0.1f);
  }
  // No free cell around: the centre cell.
  DeadGoodCtrl ctrl;
  ctrl.GoldsCenter = {3, 4};
  for (int i = 0; i < 50; ++i) EXPECT_EQ(creator->GetRoomXY(ctrl.GetLandingPoint()), (GridCell{3, 4}));
}

TEST_F(DropScatterTest, AnItemCanBeTakenOnlyFromTheFrameAfterItLands) {
  OpenRoom();
  release->Mode()->CreateGoods(Centre(), Orbs(1), 1);
  Frames(1);
  ASSERT_EQ(Foods().size(), 1u);
  FoodBase* orb = Foods()[0];
  auto* box = orb->GetComponent<engine::BoxCollider>();
  auto* hop = orb->GetComponent<GoodsDrop>();
  MoveHero(orb->GetEndPosition());  // standing where it will land
  int landed = -1, open = -1;
  for (int frame = 1; frame < 60 && open < 0; ++frame) {
    Frames(1);
    if (landed < 0 && !hop->Flying()) landed = frame;
    if (box->enabled()) open = frame;
    if (open < 0) { EXPECT_FALSE(orb->GetAbsorbing()) << frame; }
  }
  EXPECT_NEAR(landed, 41, 1);  // 0.67 s of hop
  EXPECT_EQ(open, landed + 1);
  Frames(3);  // the contact comes with the next physics step
  EXPECT_TRUE(orb->GetAbsorbing());
}

// A cleared chapter-1 room: each slime's death list (its orbs, its rules' rolls, its heart) fountains
// out, lands on free cells and flies into the hero, whose attraction covers the room; the hearts are
// walked over. Experience raises the level and the run's gold, hearts heal, equipment joins the loot.
TEST_F(DropScatterTest, AClearedChapterRoomsDropsReachTheHeroAndApply) {
  OpenRoom();
  engine::Random::InitState(7);
  BattleModuleData& run = *BattleLinks::Get().BattleData();
  run.SetMode(GameMode::eLevel, BattleSource::eWorld);
  DropManager& drops = *BattleLinks::Get().Drop();
  LocalSave::Instance()->SaveExtra()->SetEquipDropRate(DropManager::EquipCap());
  drops.Reset();
  run.InitDropLimit();
  EXPECT_EQ(drops.equipLimit, run.EquipLimit());  // copied as soon as they are rolled
  EXPECT_GE(drops.equipLimit, 1);
  drops.equip_talent_enable = true;
  drops.equipCount = 0;
  absorb->GetComponent<engine::SphereCollider>()->SetRadius(30);
  MoveHero(creator->GetWorldPosition(5, 7));
  EntityData& numbers = *hero->m_EntityData;
  numbers.ChangeHP(nullptr, -numbers.MaxHP / 2);
  const int64_t hurt = numbers.CurrentHP;
  const Soldier* slime = LocalModelManager::Instance().SoldierModel().GetBeanById(3001);
  ASSERT_NE(slime, nullptr);
  int deaths = 0;
  const size_t loot = run.GetEquips().size();
  while (run.GetEquips().size() == loot && deaths < 16) {
    auto rules = DropBase::Create(static_cast<int32_t>(GameMode::eLevel));
    rules->Init(slime, 100);
    std::vector<BattleDropData> list = BattleLogic::GetExpList(slime->Exp);
    for (BattleDropData& d : rules->GetDropDead()) list.push_back(std::move(d));
    list.emplace_back(FoodType::eHP, FoodOneType::eHP0020, int32_t{0});
    release->Mode()->CreateGoods(creator->GetWorldPosition(1 + 3 * (deaths % 4), 2 + 3 * (deaths / 4)), list, slime->DropRadius);
    ++deaths;
    Frames(150);
    for (FoodBase* f : Foods()) EXPECT_TRUE(f->GetAbsorbImme()) << "left on the floor: " << f->gameObject()->name();
  }
  EXPECT_EQ(run.GetEquips().size(), loot + 1);
  EXPECT_EQ(LocalSave::Instance()->BattleIn()->equips.size(), 1u);
  EXPECT_EQ(drops.level_dropequip, 0);
  EXPECT_EQ(numbers.CurrentHP, hurt);  // the hearts lie untouched
  for (FoodBase* heart : Foods()) {
    MoveHero(heart->GetEndPosition());
    Frames(40);
  }
  EXPECT_TRUE(Foods().empty());
  EXPECT_GT(numbers.CurrentHP, hurt);
  EXPECT_GE(numbers.GetLevel(), 2);
  EXPECT_GT(run.GetGold(), 0.0f);
}

// A slime's death in a chapter room: its orbs, a heart and its rolls, half of them out.
TEST_F(DropScatterTest, PictureOfADeathListInFlight) {
  Build({{
      "...........",
      "...........",
      "..#.....#..",
      "...........",
      "....~~~....",
      "....~~~....",
      "...........",
      "...........",
      "..#.....#..",
      "...........",
      "...........",
  }});
  std::vector<BattleDropData> list = BattleLogic::GetExpList(14);
  list.emplace_back(FoodType::eHP, FoodOneType::eHP0020, int32_t{0});
  list.emplace_back(FoodType::eGold, 7);
  list.emplace_back(FoodType::eGold, 55);
  list.emplace_back(FoodType::eGold, 420);
  list.emplace_back(FoodType::eGold, 1500);
  list.emplace_back(FoodType::eEquip, LocalSave::Instance()->GetNewEquipByID(1020101, 1));
  release->Mode()->CreateGoods(creator->GetWorldPosition(5, 6), list, 2);
  Frames(24);
  EXPECT_EQ(Foods().size(), 8u);
  engine::Screen::SetSize(GameLogic::DesignWidth, GameLogic::DesignHeight);
  engine::WorldSettings::Reload();
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  cam->SetTag("MainCamera");
  const Vector3 c = creator->GetWorldPosition(5, 5);
  cam->transform()->SetPosition({c.x, 20, c.z});
  cam->AddComponent<engine::Camera>()->SetOrthographicSize(5.5f);
  engine::Renderer::RenderFrame(GameLogic::DesignWidth, GameLogic::DesignHeight, engine::Color(0.2f, 0.26f, 0.18f, 1));
  const std::string path = (std::filesystem::temp_directory_path() / "dorvelin-drop-scatter.png").string();
  EXPECT_TRUE(engine::Renderer::SavePNG(path));
}

}  // namespace
}  // namespace drop_test
