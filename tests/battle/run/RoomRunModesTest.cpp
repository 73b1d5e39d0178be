// The room sequences of the other runs played headless: the tutorial, the tower, daily and trial runs, a
// mode without a generator; and each room built by the registry's builder until the release.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/assets/Resources.h"
#include "engine/physics/Collider.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/MapCreator.h"
#include "src/core/LayerManager.h"
#include "src/core/ConstString.h"
#include "src/battle/run/HeroDropCtrl.h"
#include "src/battle/run/RoomControlBase.h"
#include "src/battle/run/RoomGenerators.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "tests/battle/run/RoomRunTest.h"

namespace {

TEST_F(RoomRunTest, TheTutorialPlaysThreeRoomsThenGoesStraightIntoChapterRoomOne) {
  hub.needGuide = true;
  StartBattle(GameMode::eLevel);
  EXPECT_NE(dynamic_cast<RoomGenerateLevelGuide*>(Rooms()), nullptr);
  for (int32_t room = 1; room <= 3; ++room) ASSERT_TRUE(WalkThroughDoor());
  EXPECT_EQ(Built(), "3:Level_M_0_9903");
  // The sign already counts for the chapter: it reads 1, the room behind this door, although this
  // is the tutorial's third.
  EXPECT_EQ(Ctrl()->TextsLayer().front()->text, "1");
  EXPECT_EQ(Learned(), (std::vector<int32_t>{9000000, 9110014}));
  hub.needGuide = false;
  // Asking is what takes the door here: no EnterDoor follows, and the false answer means that the
  // run passes to another generator, not that it failed. The guide flag is cleared before it, so
  // that the chapter's generator comes next.
  EXPECT_FALSE(Rooms()->IsBattleLoad());  // the tutorial's last door
  Step(3.0f);                             // the loading overlay runs its step
  // Rooms() is asked again because the generator has been replaced; a pointer kept from the
  // tutorial would be stale.
  ASSERT_NE(dynamic_cast<RoomGenerateLevel*>(Rooms()), nullptr);
  EXPECT_EQ(Rooms()->GetCurrentRoomID(), 1);
  EXPECT_FALSE(Opened(WindowID::WindowID_GameOver));
}

TEST_F(RoomRunTest, TowerDailyAndTrialRunsReachTheirEnds) {
  struct Case {
    const char* name;
    GameMode mode;
    int32_t daily;
    int32_t lastRoom;
    Good startGood;
  };
  const Case cases[] = {
      {"tower floor", GameMode::eTower, 0, 1, {9006, 5, 1}},
      {"endless daily", GameMode::eDaily, 302, 3, {9020, 5, 1}},
      {"event daily", GameMode::eDaily, 501, 3, {9011, 5, 1}},
      {"trial hero", GameMode::eTestHero, 0, 1, {9018, 1, 1}},
  };
  for (const Case& c : cases) {
    // Windows recorded in the case before would otherwise satisfy the WindowID_GameOver check
    // below.
    windows.clear();
    StartBattle(c.mode, c.daily);
    ASSERT_NE(Rooms(), nullptr) << c.name;
    EXPECT_EQ(Built().substr(0, 2), "0:") << c.name;
    ASSERT_FALSE(Goods().empty()) << c.name;
    EXPECT_EQ(Goods().front(), c.startGood) << c.name;
    Step(1.5f);
    for (int32_t room = 1; room <= c.lastRoom; ++room) {
      // Set before the door is taken, for the room built behind it; with an enemy inside, the door
      // has to wait for KillAll.
      enemiesPerRoom = 1;
      ASSERT_TRUE(WalkThroughDoor()) << c.name << " room " << room;
      EXPECT_EQ(Builder()->RoomID(), room) << c.name;
      KillAll();
      // The door does not open at the moment of the last death: in the chapter run it takes
      // between 1.4 and 1.6 s, so 2 s covers it.
      Step(2.0f);
    }
    if (c.mode == GameMode::eTestHero) {
      EXPECT_FALSE(Rooms()->IsDoorOpen()) << c.name;  // the trial ends from its HUD
    } else {
      EXPECT_TRUE(Rooms()->IsDoorOpen()) << c.name;
      // The door is open but has no further room behind it, so the walk fails and the run ends
      // with its window.
      EXPECT_FALSE(WalkThroughDoor()) << c.name;
      EXPECT_TRUE(Opened(WindowID::WindowID_GameOver)) << c.name;
    }
    // The next pass starts another mode in the same process, so this battle is torn down first.
    GameLogic::Release()->Release();
  }
}

TEST_F(RoomRunTest, AModeWithoutAGeneratorIsReportedAndGoesBackToTheMainWindow) {
  LocalSave::Instance()->BattleIn_Init();
  StartBattle(static_cast<GameMode>(9999));
  // Rooms() is null here, yet the mode itself still answers: room 0 and no hero drop.
  EXPECT_EQ(Rooms(), nullptr);
  EXPECT_EQ(Mode()->GetCurrentRoomID(), 0);
  EXPECT_EQ(Mode()->HeroDrop(), nullptr);
  EXPECT_TRUE(Opened(WindowID::WindowID_Main));
  EXPECT_FALSE(LocalSave::Instance()->BattleIn_GetIn());
}

TEST_F(RoomRunTest, EachRoomIsBuiltByTheRegistrysBuilderUntilTheRelease) {
  ReleaseManager* release = GameLogic::Release();
  EXPECT_EQ(MapCreator::Current(), nullptr);  // no battle has built a room
  StartBattle(GameMode::eLevel);
  ASSERT_TRUE(release->HasMapCreator());
  MapCreator* creator = release->MapCreatorCtrl();
  EXPECT_EQ(MapCreator::Current(), creator);
  EXPECT_EQ(creator->MapID, "firstroom");
  EXPECT_EQ(creator->RoomID(), 0);
  ASSERT_NE(Rooms()->RoomCtrl(), nullptr);
  EXPECT_EQ(creator->mRoomCtrl, Rooms()->RoomCtrl());
  EXPECT_EQ(creator->mTransfer.GoodsParent, Rooms()->RoomCtrl()->GoodsParent());
  EXPECT_EQ(creator->GetFormat().Context().chapter, Data().Level_CurrentChapter());
  release->Release();
  EXPECT_FALSE(release->HasMapCreator());
  // Current is reached without the release manager, so it must be emptied along with the creator,
  // or later callers would get a dangling pointer.
  EXPECT_EQ(MapCreator::Current(), nullptr);
}

TEST_F(RoomRunTest, EveryRoomTemplatesDoorIsATriggerTheHeroKnowsOnTheMapLayer) {
  for (const char* style : {"0101", "01valley", "03cave"}) {
    for (int number = 1; number <= 3; ++number) {
      // Style and number join with a zero: "01valley" and 2 give Game/Map/Map01valley02.
      const std::string path = std::string("Game/Map/Map") + style + "0" + std::to_string(number);
      SCOPED_TRACE(path);
      engine::GameObject* room = engine::Resources::Instantiate(path);
      ASSERT_NE(room, nullptr);
      engine::Transform* door = room->transform()->Find("Collider/door");
      ASSERT_NE(door, nullptr);
      EXPECT_EQ(door->gameObject()->layer(), LayerManager::Map);
      EXPECT_TRUE(door->gameObject()->CompareTag(ConstString::Tags::Map_Door));
      auto* box = door->gameObject()->GetComponent<engine::Collider>();
      ASSERT_NE(box, nullptr);
      // A trigger reports the hero's touch and lets it through; a solid collider would stop it in
      // the doorway.
      EXPECT_TRUE(box->isTrigger());
      EXPECT_FALSE(door->gameObject()->activeSelf());  // shut until the room is cleared
      engine::Object::DestroyImmediate(room);
    }
  }
}

TEST_F(RoomRunTest, ReleaseCreatesNoPathFinderAndLeavesFreshServices) {
  StartBattle(GameMode::eLevel);
  ReleaseManager* release = GameLogic::Release();
  GameManager* before = release->Game();
  release->Release();
  EXPECT_FALSE(release->HasPath());
  // The mode and the game still answer after a release, but emptied: no generator, and the room
  // state at Invalid.
  EXPECT_EQ(release->Mode()->RoomGenerate, nullptr);
  EXPECT_NE(release->Game(), nullptr);
  (void)before;
  EXPECT_EQ(release->Game()->roomState, RoomState::Invalid);
}

}  // namespace
