// The tutorial manager: who gets the first-battle guide, the step guides' states derived from the save,
// the floor signs of the guide run, the flower monsters' rooms, and the step guides' start, check,
// registration and step ends.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/TextMesh.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/RoomGenerators.h"
#include "src/core/GameLogic.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/guide/GuideTestEnv.h"

namespace {

using engine::UiTestDriver;

class GuideManagerTest : public GuideTest {};

TEST_F(GuideManagerTest, InitKeepsTheFirstBattleGuideOnlyForANewPlayer) {
  struct Case {
    const char* name;
    int64_t goldAboveNew;
    bool secondPiece;
    bool card;
    bool played;
    bool need;
  };
  const Case cases[] = {
      {"gold of a new player, one piece", 0, false, false, false, true},
      {"one coin more", 1, false, false, false, false},
      {"two pieces", 0, true, false, false, false},
      {"a talent card", 0, false, true, false, false},
      {"played before on this device", 0, false, false, true, false},
  };
  for (const Case& c : cases) {
    save->InitData();
    LocalPrefsEncrypt::DeleteKey(GuideManager::GuideBattlePref);
    if (c.played) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
    save->userInfo->Gold = GameConfig::GetDefaultCoin() + c.goldAboveNew;
    if (c.secondPiece) AddPiece();
    if (c.card) save->AddCard(101, 1);
    save->SaveExtra()->guidebattleProcess = 0;
    GuideManager g;
    g.Init();
    EXPECT_EQ(g.bBattleNeedGuide, c.need) << c.name;
    EXPECT_EQ(save->SaveExtra()->guidebattleProcess, c.need ? 0 : 2) << c.name;
    // Off stays off, whatever the save says at the next Init.
    if (!c.need) {
      save->InitData();
      save->userInfo->Gold = GameConfig::GetDefaultCoin();
      g.Init();
      EXPECT_FALSE(g.bBattleNeedGuide) << c.name;
    }
  }
}

TEST_F(GuideManagerTest, InitDerivesEachGuidesStateFromTheSave) {
  guide->Init();
  for (int32_t i = 0; i < GuideManager::kGuideCount; ++i) EXPECT_EQ(guide->Guides(i)->process, 0) << i;
  EXPECT_EQ(guide->mCard.guidecount, 2);
  EXPECT_EQ(guide->mEquip.guidecount, 3);
  EXPECT_EQ(guide->mHero.guidecount, 4);
  EXPECT_EQ(guide->mArtifact.guidecount, 2);
  // Pending and running guides fall back to idle; an over guide stays over.
  guide->mCard.process = 1;
  guide->mEquip.process = 2;
  guide->mHero.process = 3;
  guide->Init();
  EXPECT_EQ(guide->mCard.process, 0);
  EXPECT_EQ(guide->mEquip.process, 0);
  EXPECT_EQ(guide->mHero.process, 3);
  // The over conditions: a card unlocked, a second piece owned, the artifact guide's saved flag.
  save->AddCard(101, 1);
  AddPiece();
  save->mGuideData()->mArtifact = 1;
  guide->Init();
  EXPECT_EQ(guide->mCard.process, 3);
  EXPECT_EQ(guide->mEquip.process, 3);
  EXPECT_EQ(guide->mArtifact.process, 3);
}

TEST_F(GuideManagerTest, AnEquipmentGuideEndedWithOnePieceRunsAgainAfterARestart) {
  guide->Init();
  ASSERT_EQ(Pieces(), 1);
  guide->mEquip.process = 3;  // ended by wearing, still one piece
  GuideManager restarted;
  restarted.Init();
  EXPECT_EQ(restarted.mEquip.process, 0);
  // The next piece makes the holder's guide ready through the bag's trigger.
  guide->mEquip.process = 0;
  AddPiece();
  EXPECT_EQ(guide->mEquip.process, 1);
  EXPECT_EQ(WindowUI::MaskCount(), 0);  // raised and lowered once
}

TEST_F(GuideManagerTest, StartGuideNeedsAnIdleGuideWhoseConditionHolds) {
  guide->Init();
  guide->mHero.StartGuide();  // the equipment guide is not over
  EXPECT_EQ(guide->mHero.process, 0);
  guide->mEquip.process = 3;
  guide->mHero.StartGuide();
  EXPECT_EQ(guide->mHero.process, 1);
  save->AddCard(101, 1);
  guide->mCard.StartGuide();  // a card is unlocked already
  EXPECT_EQ(guide->mCard.process, 0);
  guide->mArtifact.StartGuide();  // the free-chest guide is not done
  EXPECT_EQ(guide->mArtifact.process, 0);
}

TEST_F(GuideManagerTest, GuideBattleNextPlacesFourSignsAndCompletesTheGuideAtTheFourth) {
  GuideManager off;
  off.bBattleNeedGuide = false;
  off.GuideBattleNext();
  EXPECT_EQ(off.guideStep, 0);
  EXPECT_EQ(off.currentobj.get(), nullptr);

  guide->Init();
  ASSERT_TRUE(guide->bBattleNeedGuide);
  engine::Ref<engine::GameObject> previous;
  for (int32_t sign = 1; sign <= 4; ++sign) {
    guide->GuideBattleNext();
    UiTestDriver::Frames(1);
    EXPECT_EQ(guide->guideStep, sign);
    EXPECT_EQ(previous.get(), nullptr) << "sign " << sign - 1 << " stays";
    engine::GameObject* o = guide->currentobj.get();
    ASSERT_NE(o, nullptr) << sign;
    EXPECT_EQ(o->name(), "Guide" + std::to_string(sign));
    auto* text = o->transform()->Find("text_content")->gameObject()->GetComponent<engine::TextMesh>();
    const std::string id = "新手引导_" + std::to_string(sign);
    EXPECT_EQ(text->text, UiTexts::Get(id));
    EXPECT_NE(text->text, id);
    for (engine::MeshRenderer* r : o->GetComponentsInChildren<engine::MeshRenderer>(true)) {
      EXPECT_EQ(r->sortingLayerName(), "MapBG");
    }
    EXPECT_EQ(guide->bBattleNeedGuide, sign < 4);
    previous = o;
  }
  EXPECT_TRUE(LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false));
  EXPECT_EQ(save->SaveExtra()->guidebattleProcess, 1);
  // Later rooms place nothing and the fourth sign stays.
  guide->GuideBattleNext();
  UiTestDriver::Frames(1);
  EXPECT_EQ(guide->guideStep, 4);
  EXPECT_NE(previous.get(), nullptr);
}

// A generator standing in a given room.
class RoomAt : public RoomGenerateLevelGuide {
 public:
  void Set(int32_t room) { currentRoomID = room; }
};

TEST_F(GuideManagerTest, FlowersHoldTheirAttacksInTheGuideRunsFourRooms) {
  engine::GameObject::Find("GameRoot")->AddComponent<ReleaseManager>();
  RoomAt rooms;
  GameLogic::Release()->Mode()->RoomGenerate = &rooms;
  for (bool need : {true, false}) {
    guide->bBattleNeedGuide = need;
    for (int32_t room = 0; room <= 5; ++room) {
      rooms.Set(room);
      EXPECT_EQ(guide->GetFlowerAttack(), !need || room >= 4) << "guide " << need << " room " << room;
    }
  }
  GameLogic::Release()->Mode()->RoomGenerate = nullptr;
}

TEST_F(GuideManagerTest, CheckGuideStartsAReadyGuideAtItsRegisteredControl) {
  guide->Init();
  engine::RectTransform* tab = Control("Tab1", 120, 124, -180, -560);
  // Without a registered first control the guide waits, ready, and nothing opens (reported once).
  guide->mEquip.process = 1;
  {
    engine::LogCapture log;
    EXPECT_FALSE(guide->mEquip.CheckGuide());
    EXPECT_FALSE(guide->mEquip.CheckGuide());
    EXPECT_EQ(log.ErrorCount(), 1);
  }
  EXPECT_EQ(guide->mEquip.process, 1);
  EXPECT_FALSE(GuideOpen());
  // With it: guiding, window 10 open, the overlay on the control.
  guide->mEquip.GoNext(0, tab);
  EXPECT_FALSE(Shown(guide->mEquip));  // registering alone shows nothing
  EXPECT_TRUE(guide->mEquip.CheckGuide());
  UiTestDriver::Frames(1);
  EXPECT_EQ(guide->mEquip.process, 2);
  EXPECT_TRUE(GuideOpen());
  ASSERT_TRUE(Shown(guide->mEquip));
  EXPECT_EQ(guide->mEquip.OverlayIfMade()->target.get(), tab);
  // While window 10 is open another ready guide does not start.
  guide->mHero.process = 1;
  guide->mHero.GoNext(0, tab);
  EXPECT_FALSE(guide->mHero.CheckGuide());
  EXPECT_EQ(guide->mHero.process, 1);
}

TEST_F(GuideManagerTest, CurrentOverEndsOnlyTheLastStepOfAGuidingGuide) {
  struct Case {
    const char* name;
    int32_t process;
    int32_t index;
    int32_t after;
    bool windowOpen;
  };
  const Case cases[] = {
      {"guiding, step 0 of 2", 2, 0, 2, true},
      {"guiding, last step", 2, 1, 3, false},
      {"ready, last step", 1, 1, 1, true},
      {"idle", 0, 1, 0, true},
      {"over", 3, 1, 3, true},
  };
  guide->Init();
  engine::RectTransform* tab = Control("Tab3", 120, 124);
  for (const Case& c : cases) {
    WindowUI::ShowWindow(WindowID::WindowID_Guide);
    guide->mCard.process = 2;
    guide->mCard.GoNext(0, tab);
    ASSERT_TRUE(Shown(guide->mCard)) << c.name;
    guide->mCard.process = c.process;
    guide->mCard.CurrentOver(c.index);
    UiTestDriver::Frames(1);
    EXPECT_EQ(guide->mCard.process, c.after) << c.name;
    EXPECT_EQ(GuideOpen(), c.windowOpen) << c.name;
    // Steps end with the overlay hidden; idle and over guides leave it as it was.
    EXPECT_EQ(Shown(guide->mCard), c.process == 0 || c.process == 3) << c.name;
    WindowUI::CloseWindow(WindowID::WindowID_Guide);
  }
}

TEST_F(GuideManagerTest, GoNextKeepsALiveRegistrationButPointsAtTheNewControl) {
  guide->Init();
  engine::RectTransform* first = Control("First", 100, 100);
  engine::RectTransform* second = Control("Second", 300, 80, 0, 200);
  guide->mHero.GoNext(2, first);
  guide->mHero.process = 2;
  guide->mHero.GoNext(2, second);
  EXPECT_EQ(guide->mHero.mGuideList.at(2).t.get(), first);
  EXPECT_EQ(guide->mHero.OverlayIfMade()->target.get(), second);
  // Once the registered control is gone, the next registration replaces it.
  engine::Object::Destroy(first->gameObject());
  UiTestDriver::Frames(1);
  guide->mHero.GoNext(2, second);
  EXPECT_EQ(guide->mHero.mGuideList.at(2).t.get(), second);
}

}  // namespace
