// The shop page: which sections show and where, scrolling to a section, and the chest section's cards
// with their free chests, price ladders, videos and opening windows.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Resources.h"
#include "engine/base/WallClock.h"
#include "engine/platform/AdvertService.h"
#include "src/core/GameTools.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Guide.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/BoxOpenUICtrls.h"
#include "src/screens/shop/DealUICtrls.h"
#include "src/screens/shop/OfferWindowUICtrls.h"
#include "src/tables/models/OfferModels.h"
#include "src/screens/shop/ShopOneDiamondBox.h"
#include "src/screens/shop/ShopOnePacks.h"
#include "src/screens/shop/ShopUI_Discount_StarCtrl.h"
#include "src/screens/shop/AdInsideUICtrl.h"
#include "src/screens/shop/BuyGoldSureUICtrl.h"
#include "src/screens/shop/ShopOneGold.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/ui/SpriteManager.h"
#include "src/core/GameNode.h"
#include "src/ui/TipsUIManager.h"
#include "engine/base/Log.h"
#include "src/save/LocalSave_Shop.h"
#include "src/tables/models/ShopModels.h"
#include "src/screens/shop/ShopUICtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/ui/NoteRecorder.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::UiTestDriver;
using Box = LocalSave::TimeBoxType;

void Seconds(float s) { UiTestDriver::Frames(static_cast<int32_t>(s / UiTestDriver::kFrameDelta + 0.5f)); }

class ShopPageTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
    ReadyAdverts();
    LocalSave* save = Save();
    save->mStage()->CurrentChapter = 1;
    // The chest section shows once the chest system is open; no chest is free yet.
    save->mGuideData()->mGameSystemMask = 2;
    save->mGuideData()->mDiamondBox = 2;
    for (Box type : {Box::BoxChoose_DiamondNormal, Box::BoxChoose_DiamondLarge}) {
      save->UsserInfo_SetTimeBoxCount(type, 0);
      save->SetDiamondExtraCount(type, 0);
      save->SetTimeBoxTime(type, Utils::GetTimeStamp());
    }
    save->UserInfo_SetDiamond(100000);
    // An empty bag: the chest section's rule then rests on the chest system alone.
    save->mEquip()->list.clear();
    for (auto& worn : save->mEquip()->wears) worn.reset();
    // Every one-time pack on offer again.
    for (auto& [id, bought] : save->mShopOffer()->purchaseHistory) bought = false;
  }
  void TearDown() override {
    engine::AdvertService::ResetForTest();
    PurchaseTest::TearDown();
  }
  // The page as the home screen holds it: built once, then opened.
  ShopUICtrl* OpenPage() {
    engine::GameObject* view = engine::Resources::Instantiate("UIPanel/MainUI/0Shop");
    if (view == nullptr) return nullptr;
    GameTools::SetParentNormal(view, engine::GameObject::Find("UIRoot")->transform()->Find("Main"));
    auto* page = view->GetComponent<ShopUICtrl>();
    page->Init();
    page->Open();
    UiTestDriver::Frames(2);
    return page;
  }
  static float Top(ShopUICtrl* page, const char* name) { return page->Created(name)->mRectTransform()->anchoredPosition().y; }
  static float Height(ShopUICtrl* page, const char* name) { return page->Created(name)->mRectTransform()->sizeDelta().y; }
  static bool Shown(ShopUICtrl* page, const char* name) {
    ShopOneBase* s = page->Created(name);
    return s != nullptr && s->gameObject()->activeSelf();
  }
  static ShopOneDiamondBox* Chests(ShopUICtrl* page) { return dynamic_cast<ShopOneDiamondBox*>(page->Created("ShopOneDiamondBox")); }
  static const ChestEpic& Epic() { return *LocalModelManager::Instance().ChestEpicModel().GetBeanById(1); }
  static size_t Pieces() { return Save()->GetHaveEquips(true).size(); }
};

TEST_F(ShopPageTest, TheSectionsStackUnderEachOtherAndAGotoScrollsToAShownOne) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Shown(page, "ShopOneDiamondBox"));
  ASSERT_TRUE(Shown(page, "ShopOneDiamond"));
  EXPECT_EQ(page->uppos, -100.0f);
  // Every shown section sits right under the one before it, the first 100 below the top.
  float y = -100.0f, total = 100.0f;
  for (const std::string& name : page->openlist) {
    if (!Shown(page, name.c_str())) continue;
    EXPECT_EQ(Top(page, name.c_str()), y) << name;
    y -= Height(page, name.c_str());
    total += Height(page, name.c_str());
  }
  const float content = page->mScrollRect->content()->sizeDelta().y;
  EXPECT_EQ(content, total + 200.0f);
  EXPECT_EQ(page->maxcontenty, content - page->windowt->sizeDelta().y);
  EXPECT_EQ(page->windowt->sizeDelta().y, 1280.0f + page->windowt->anchoredPosition().y);
  Shot("ShopPage");

  // The gem section's top comes to the first section's place, with a glide.
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneDiamond"));
  page->OnHandleNotification(Notification(NotifyConst::MainUI::GotoShop, std::string("ShopOneDiamond")));
  EXPECT_EQ(page->gotopos, std::min(-100.0f - Top(page, "ShopOneDiamond"), page->maxcontenty));
  UiTestDriver::Frames(60);
  EXPECT_NEAR(page->mScrollRect->content()->anchoredPosition().y, page->gotopos, ScrollRectBase::kGotoStopDistance);

  // A section hidden by the last layout is no goal, even though it keeps its old place.
  Save()->mGuideData()->mGameSystemMask = 0;
  page->Open();
  EXPECT_FALSE(Shown(page, "ShopOneDiamondBox"));
  EXPECT_FALSE(page->Goto("ShopOneDiamondBox", false));
  // While the free-chest guide waits at the chest, every goto asks for the chest section.
  Save()->mGuideData()->mDiamondBox = 1;
  EXPECT_FALSE(page->Goto("ShopOneDiamond", false));
  Save()->mGuideData()->mGameSystemMask = 2;
  page->Open();
  EXPECT_TRUE(page->Goto("ShopOneGold", false));
  EXPECT_EQ(page->gotopos, std::min(-100.0f - Top(page, "ShopOneDiamondBox"), page->maxcontenty));
}

TEST_F(ShopPageTest, AShortContentScrollsNowhereAndTheStoreDecidesThePackSections) {
  Save()->mGuideData()->mGameSystemMask = 0;
  PurchaseManager::ResetForTest();  // no store: no pack or deal section
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Only the gem and the gold sections, in that order.
  EXPECT_TRUE(Shown(page, "ShopOneGold"));
  EXPECT_EQ(Top(page, "ShopOneGold"), Top(page, "ShopOneDiamond") - Height(page, "ShopOneDiamond"));
  // A viewport taller than the content: every goto stays at 0.
  page->windowt->SetSizeDelta({page->windowt->sizeDelta().x, 3000.0f});
  page->Open();
  EXPECT_EQ(page->maxcontenty, 0.0f);
  EXPECT_TRUE(page->Goto("ShopOneDiamond", false));
  EXPECT_EQ(page->gotopos, 0.0f);
  EXPECT_EQ(page->Created("ShopOneDiamondBox"), nullptr) << "a false rule never makes the section";
  for (const char* name : {"ShopOneStageDiscount", "ShopOneBeginnerPack", "ShopOneStaterPack", "ShopDailyDealUIPanel",
                           "ShopWeeklyDealUIPanel", "ShopOneBattlePass"})
    EXPECT_FALSE(page->IsShown(name)) << name;
  EXPECT_TRUE(page->IsShown("ShopOneDiamond"));
}

TEST(ChestSpendRules, FreeChestsComeFirstThenTheLadderPriceTheGemsCover) {
  using K = ChestSpend::Kind;
  const std::vector<int32_t> four{60, 80, 100, 120};
  struct Case {
    int32_t timed, extra;
    int64_t gems;
    std::vector<int32_t> ladder;
    int32_t count;
    K kind;
    int32_t charged;
  } cases[] = {
      {1, 1, 0, four, 0, K::Timed, 0},          // the timed chest before an extra one
      {0, 2, 0, four, 3, K::Extra, 0},          // then an extra chest, whatever the ladder
      {0, 0, 500, four, 0, K::Gems, 60},        // the ladder's steps...
      {0, 0, 500, four, 3, K::Gems, 120},
      {0, 0, 500, four, 7, K::Gems, 120},       // ...staying at the last one
      {0, 0, 500, {70}, 5, K::Gems, 70},        // a ladder of one
      {0, 0, 59, four, 0, K::Refused, 0},       // gems short
      {0, 0, 60, four, 0, K::Gems, 60},         // gems just enough
      {0, 0, 5000, {}, 0, K::Refused, 0},       // no price at all: never free
  };
  for (const Case& c : cases) {
    const ChestSpend s = ChestSpend::Single(c.timed, c.extra, c.gems, c.ladder, c.count);
    EXPECT_EQ(s.kind, c.kind) << c.timed << " " << c.extra << " " << c.gems << " " << c.count;
    EXPECT_EQ(s.gems, c.charged) << c.count;
  }
  EXPECT_TRUE(ChestSpend::Single(0, 0, 5000, {}, 0).noPrice);
  // Ten chests: ten extra chests are spent even when the gems would do; nine are not enough.
  EXPECT_EQ(ChestSpend::Ten(10, 99999, 2700).kind, K::Extra);
  EXPECT_EQ(ChestSpend::Ten(10, 0, 2700).extraSpent, 10);
  EXPECT_EQ(ChestSpend::Ten(9, 99999, 2700).gems, 2700);
  EXPECT_EQ(ChestSpend::Ten(9, 2699, 2700).kind, K::Refused);
  EXPECT_TRUE(ChestSpend::Ten(0, 99999, 0).noPrice);
}

TEST_F(ShopPageTest, TheEpicCardWalksItsLadderFromTheCardAndItsRepeats) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ShopItemDiamondBoxBase* epic = Chests(page)->mList[1].get();
  ASSERT_NE(epic, nullptr);
  // A card click, then five repeats from the result window.
  std::vector<int32_t> charged;
  for (int i = 0; i < 6; ++i) {
    const int64_t before = Save()->GetDiamond();
    if (i == 0) epic->ClickButton();
    else epic->mTransfer->retry_callback();
    UiTestDriver::Frames(1);
    charged.push_back(static_cast<int32_t>(before - Save()->GetDiamond()));
  }
  const std::vector<int32_t>& ladder = Epic().Price1;
  EXPECT_EQ(charged, (std::vector<int32_t>{ladder[0], ladder[1], ladder[2], ladder[2], ladder[2], ladder[2]}));
  // A free opening charges nothing and leaves the ladder's step.
  const int32_t step = epic->mTransfer->count;
  Save()->SetDiamondExtraCount(Box::BoxChoose_DiamondLarge, 1);
  const int64_t gems = Save()->GetDiamond();
  epic->mTransfer->retry_callback();
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondLarge), 0);
  EXPECT_EQ(epic->mTransfer->count, step);
  // The epic chest opens its timed chest with no video.
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondLarge, 1);
  epic->ClickButton();
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 0);
  EXPECT_EQ(Save()->GetDiamond(), gems);
}

TEST_F(ShopPageTest, OnlyTheNormalCardThatAskedForTheVideoOpensAndTheOtherFindsNothingFree) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* normal = dynamic_cast<ShopItemDiamondBoxNormal*>(Chests(page)->mList[0].get());
  ShopItemBoxSilver* silver = Chests(page)->mBoxSilver.get();
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(silver, nullptr);
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondNormal, 1);
  Save()->SetDiamondExtraCount(Box::BoxChoose_DiamondNormal, 1);
  Save()->UserInfo_SetDiamond(0);
  // Openings are counted by the result each card hands its window.
  auto opened = [&] {
    const bool any = normal->mTransfer->data.id != 0 || silver->mTransfer->data.id != 0;
    normal->mTransfer->data = {};
    silver->mTransfer->data = {};
    return any;
  };
  opened();
  // With a timed chest waiting the card asks for a video, even with an extra chest in hand.
  normal->ClickButton();
  EXPECT_TRUE(normal->bAskedVideo);
  EXPECT_FALSE(silver->bAskedVideo);
  EXPECT_FALSE(opened());
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);  // played to its end
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 0);
  EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondNormal), 1) << "one chest for one reward";
  EXPECT_TRUE(opened());
  EXPECT_FALSE(normal->bAskedVideo);
  // A late or repeated reward opens nothing more, on either card.
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(std::string(kNormalChestPlacement));
  EXPECT_FALSE(opened());
  // The two-button card's video opening after the timed chest is gone: nothing free, nothing rolled.
  silver->VideoOpen();
  EXPECT_FALSE(opened());
  EXPECT_EQ(Save()->GetDiamond(), 0);
  // No timed chest, an extra chest: the card opens at once and charges nothing.
  normal->ClickButton();
  EXPECT_TRUE(opened());
  EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondNormal), 0);
  EXPECT_EQ(Save()->GetDiamond(), 0);
  // Nothing free and no gems: nothing rolled, the gems stay at 0.
  normal->Open();
  EXPECT_FALSE(opened());
  EXPECT_EQ(Save()->GetDiamond(), 0);
}

TEST_F(ShopPageTest, ACappedMissingOrOfflineVideoOpensNothing) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* normal = dynamic_cast<ShopItemDiamondBoxNormal*>(Chests(page)->mList[0].get());
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondNormal, 1);
  struct Case {
    const char* name;
    bool online, capped;
  } cases[] = {{"capped", true, true}, {"offline", false, false}, {"not ready", true, false}};
  for (const Case& c : cases) {
    online = c.online;
    engine::AdvertService::ResetForTest();
    if (c.capped) ReadyAdverts({kNormalChestPlacement});  // a video is there, the placement is capped
    normal->ClickButton();
    UiTestDriver::Frames(2);
    EXPECT_FALSE(normal->bAskedVideo) << c.name;
    EXPECT_FALSE(engine::AdvertService::IsShowing()) << c.name;
    EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1) << c.name;
  }
  // A video closed before its end rewards nothing: the timed chest stays.
  online = true;
  ReadyAdverts();
  engine::AdvertService::QueueOutcome(engine::AdvertService::Outcome::EarlyClose);
  normal->ClickButton();
  ASSERT_TRUE(engine::AdvertService::IsShowing());
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1);
}

TEST_F(ShopPageTest, TheTenChestCardSpendsTenExtraChestsOrItsPrice) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ShopItemBox10* ten = Chests(page)->mBox10.get();
  ASSERT_NE(ten, nullptr);
  struct Case {
    int32_t extra;
    int32_t extraAfter;
    int64_t charged;
  } cases[] = {{10, 0, 0}, {12, 2, 0}, {9, 9, Epic().Price10}};
  for (const Case& c : cases) {
    Save()->SetDiamondExtraCount(Box::BoxChoose_DiamondLarge, c.extra);
    Save()->UserInfo_SetDiamond(100000);
    ASSERT_TRUE(ten->Check());
    ten->Open();
    EXPECT_EQ(Save()->GetDiamondExtraCount(Box::BoxChoose_DiamondLarge), c.extraAfter) << c.extra;
    EXPECT_EQ(100000 - Save()->GetDiamond(), c.charged) << c.extra;
  }
}

TEST_F(ShopPageTest, TheTimerAddsWholeIntervalsAndCarriesTheRest) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ShopItemDiamondBoxBase* epic = Chests(page)->mList[1].get();
  const int64_t per = static_cast<int64_t>(Epic().Time) * 60;
  ASSERT_EQ(epic->PerTime, per);
  const int64_t now = Utils::GetTimeStamp();
  Save()->SetTimeBoxTime(Box::BoxChoose_DiamondLarge, now - per - per / 2);
  epic->UpdateBox();
  epic->UpdateTimer();
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 1);
  EXPECT_NEAR(static_cast<double>(Save()->GetTimeBoxTime(Box::BoxChoose_DiamondLarge)), static_cast<double>(now - per / 2), 2.0);
  // Even after a long absence one chest waits at most.
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondLarge, 0);
  Save()->SetTimeBoxTime(Box::BoxChoose_DiamondLarge, now - 10 * per);
  epic->UpdateBox();
  epic->UpdateTimer();
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 1);
}

TEST_F(ShopPageTest, TheSingleWindowRevealsThePieceAndOffersTheNextPrice) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  std::vector<std::string> equipment;
  const int sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) {
    if (line.rfind("analytics equipment ", 0) == 0) equipment.emplace_back(line);
  });
  const uint32_t trans = Save()->SaveExtra()->mTransID;
  Chests(page)->mList[1]->ClickButton();  // a paid epic opening
  UiTestDriver::Frames(1);
  EXPECT_EQ(Save()->SaveExtra()->mTransID, trans + 1) << "the chest's item request";
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle));
  auto* window = engine::Object::FindObjectOfType<BoxOpenSingleUICtrl>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->titleparent);
  EXPECT_FALSE(window->titleparent->activeSelf());
  Seconds(2.0f);
  EXPECT_TRUE(window->titleparent->activeSelf()) << "revealed at 1.75 s";
  engine::Log::RemoveSink(sink);
  // The piece's event names where it came from by the source's member name.
  ASSERT_EQ(equipment.size(), 1u);
  EXPECT_NE(equipment[0].find("step=GET "), std::string::npos) << equipment[0];
  EXPECT_NE(equipment[0].find(" EquipSource=EDiamond_box_large gold=0"), std::string::npos) << equipment[0];
  Shot("BoxOpenSingle_2s");
  Seconds(2.0f);
  BoxOpenSingleRetryCtrl* retry = window->mRetryCtrl.get();
  EXPECT_TRUE(retry->notfreeparent->activeSelf());
  EXPECT_EQ(retry->mGoldNow->gold_(), Epic().Price1[1]);
  EXPECT_TRUE(retry->mGoldOld->gameObject()->activeSelf());
  Shot("BoxOpenSingle_end");
  // The repeat pays the next step and restarts the presentation.
  const int64_t gems = Save()->GetDiamond();
  retry->onRetry();
  UiTestDriver::Frames(2);
  EXPECT_EQ(gems - Save()->GetDiamond(), Epic().Price1[1]);
  EXPECT_FALSE(window->titleparent->activeSelf());
}

TEST_F(ShopPageTest, TheTenChestWindowEndsAfterItsTilesAndShowsTheRepeatLast) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  EXPECT_FLOAT_EQ(BoxOpen10UICtrl::EndTime(10), 5.2f);
  Chests(page)->mBox10->Open();
  UiTestDriver::Frames(1);
  auto* window = engine::Object::FindObjectOfType<BoxOpen10UICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->shownTiles, 10u);
  Seconds(5.1f);
  EXPECT_FALSE(window->Button_Retry->gameObject()->activeSelf());
  Seconds(0.5f);
  EXPECT_TRUE(window->Button_Retry->gameObject()->activeSelf());
  Shot("BoxOpen10_end");
  // Fewer rolls than tiles: the tiles without a roll stay hidden.
  auto transfer = std::make_shared<BoxOpen10Proxy::Transfer>();
  transfer->data = {DropModel::DropData(PropType::eEquip, 1010101, 1)};
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(BoxOpen10Proxy::NAME, transfer));
  window->OnOpen();
  EXPECT_EQ(window->shownTiles, 1u);
  EXPECT_FALSE(window->listItem[1]->gameObject()->activeSelf());
}

TEST(ShopPackRulesTest, APackShowsFromItsShowCondUntilBoughtAndTheSessionPacksByTheirId) {
  static std::set<int32_t> bought;
  bought.clear();
  Shop row;
  row.ID = 502;
  row.ShowCond = 3;
  ShopPackFacts facts;
  facts.isPackPurchased = [](int32_t id) { return bought.count(id) > 0; };
  struct Case {
    int32_t cleared;
    bool shows;
  } cases[] = {{2, false}, {3, true}, {4, true}};
  for (const Case& c : cases) {
    facts.TotalStageCleared = c.cleared;
    EXPECT_EQ(ShopPackRules::ByProgress(&row, facts, "test"), c.shows) << c.cleared;
  }
  facts.StaterPackSessionID = 502;
  EXPECT_TRUE(ShopPackRules::BySession(&row, facts, "test"));
  facts.StaterPackSessionID = 501;
  EXPECT_FALSE(ShopPackRules::BySession(&row, facts, "test"));
  bought.insert(502);
  EXPECT_FALSE(ShopPackRules::ByProgress(&row, facts, "test"));
  EXPECT_FALSE(ShopPackRules::ByProgress(nullptr, facts, "test")) << "a section without its row stays hidden";
  // The battle pass also needs its season open.
  facts.TotalStageCleared = 100;
  facts.BattlePassSeasonOpen = false;
  EXPECT_FALSE(ShopPackRules::BattlePass(facts));
}

TEST_F(ShopPageTest, APackBoughtWhileTheShopIsOpenGoesAndTheSectionsBelowMoveUp) {
  Save()->mStage()->TotalStageCleared = 5;
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Shown(page, "ShopOneBeginnerPack"));
  ASSERT_TRUE(Shown(page, "ShopOneStaterPack"));
  auto* beginner = dynamic_cast<ShopOneSinglePack*>(page->Created("ShopOneBeginnerPack"));
  ASSERT_NE(beginner, nullptr);
  EXPECT_EQ(beginner->Text_Price->text(), Coordinator().GetProduct_localpricestring(ShopOneBeginnerPack::Product));
  EXPECT_EQ(beginner->Text_Value->text(), "X" + std::to_string(beginner->_data->ValueMultiplier) + " " + UiTexts::Get("discount_value"));
  const float starterTop = Top(page, "ShopOneStaterPack");
  const float beginnerHeight = Height(page, "ShopOneBeginnerPack");
  Shot("ShopPagePacks");
  Buy(ShopOneBeginnerPack::Product);
  UiTestDriver::Frames(3);
  // The grant's notification, as the home screen forwards it to its pages.
  page->OnHandleNotification(Notification(NotifyConst::ShopUI::UpdateUI));
  ASSERT_TRUE(Save()->mShopOffer()->isPackPurchased(beginner->_data->ID));
  EXPECT_FALSE(Shown(page, "ShopOneBeginnerPack"));
  EXPECT_EQ(Top(page, "ShopOneStaterPack"), starterTop + beginnerHeight);
}

TEST_F(ShopPageTest, APacksCellsAreCentredInTheirPanelAndSurplusCellsStayHidden) {
  Save()->mStage()->TotalStageCleared = 5;
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* pack = dynamic_cast<ShopOneSinglePack*>(page->Created("ShopOneBeginnerPack"));
  ASSERT_NE(pack, nullptr);
  const float w = pack->width;
  ASSERT_GT(w, 0.0f);
  const DropModel::DropData gem(PropType::eCurrency, 2, 10);
  ShopRewardCells::Fill(pack->panelRewards.get(), pack->listRewards, w, {gem, gem, gem, gem});
  EXPECT_EQ(pack->panelRewards->sizeDelta().x, 20.0f + 4 * (w + 20.0f));
  ASSERT_EQ(pack->listRewards.size(), 4u);
  // Symmetric about the panel's centre.
  EXPECT_FLOAT_EQ(pack->listRewards[0]->transform()->localPosition().x, -pack->listRewards[3]->transform()->localPosition().x);
  ShopRewardCells::Fill(pack->panelRewards.get(), pack->listRewards, w, {gem, gem});
  EXPECT_EQ(pack->listRewards.size(), 4u);
  EXPECT_TRUE(pack->listRewards[1]->gameObject()->activeSelf());
  EXPECT_FALSE(pack->listRewards[2]->gameObject()->activeSelf());
  EXPECT_FALSE(pack->listRewards[3]->gameObject()->activeSelf());
}

TEST_F(ShopPageTest, DealCardsShowTheirButtonsOrTheBoughtMaskAndTheFreeDealIsGrantedOncePerVideo) {
  LocalSave::DailyDealData* daily = Save()->mDailyDeal();
  for (auto& [id, bought] : daily->purchaseHistory) bought = false;
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* section = dynamic_cast<DailyDealUICtrl*>(page->Created("ShopDailyDealUIPanel"));
  ASSERT_NE(section, nullptr);
  ASSERT_TRUE(Shown(page, "ShopWeeklyDealUIPanel"));
  EXPECT_EQ(section->listData.size(), LocalModelManager::Instance().ShopModel().GetDailyDealRecords().size());
  EXPECT_EQ(section->Text_TimeLeft->text(), Utils::GetSecond2HourAndMinutes(daily->resetTime - Utils::GetTimeStamp()));
  UiTestDriver::Frames(2);
  auto card = [&](int32_t index) {
    engine::GameObject* view = section->loopList->ViewOf(index);
    return view != nullptr ? view->GetComponent<DailyDealItemOne>() : nullptr;
  };
  DailyDealItemOne* free = card(0);
  DailyDealItemOne* paid = card(1);
  ASSERT_NE(free, nullptr);
  ASSERT_NE(paid, nullptr);
  ASSERT_TRUE(free->IsAd());
  EXPECT_TRUE(free->buttonWatchAds->gameObject()->activeSelf());
  EXPECT_FALSE(free->buttonBuy->gameObject()->activeSelf());
  EXPECT_TRUE(paid->buttonBuy->gameObject()->activeSelf());
  EXPECT_FALSE(paid->BuyedMask->activeSelf());
  ASSERT_TRUE(page->Goto("ShopDailyDealUIPanel", false));
  UiTestDriver::Frames(2);
  Shot("ShopPageDeals");

  // A paid deal: the store stand-in succeeds, the reward window opens and the card shows its mask.
  Buy(paid->mRow->ProductID);
  UiTestDriver::Frames(3);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  page->OnHandleNotification(Notification(NotifyConst::MainUI::DailyDeal));
  EXPECT_TRUE(paid->BuyedMask->activeSelf());
  EXPECT_FALSE(paid->buttonBuy->gameObject()->activeSelf());

  // The free deal: granted once for the video this section asked for.
  const int64_t gems = Save()->GetDiamond();
  free->OnWatchAds();
  ASSERT_TRUE(section->bAskedVideo);
  for (int i = 0; i < 40; ++i) engine::AdvertService::Update(0.5f);
  EXPECT_TRUE(daily->isDealPurchased(DailyDealItemOne::kFreeDealRow));
  const int64_t granted = Save()->GetDiamond() - gems;
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(std::string(kDailyDealPlacement));  // late or repeated
  section->bAskedVideo = true;  // even a reward it asked for: the free deal is taken for today
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke(std::string(kDailyDealPlacement));
  EXPECT_EQ(Save()->GetDiamond() - gems, granted);
  EXPECT_TRUE(free->BuyedMask->activeSelf());
  EXPECT_FALSE(free->buttonWatchAds->gameObject()->activeSelf());
}

TEST_F(ShopPageTest, TheLimitedOfferWindowListsOffersByIdAndDropsOneWhoseTimeIsUp) {
  LocalSave::LimitTimeOfferData* offers = Save()->mLimitTimeOffer();
  const int64_t now = Utils::GetLocalTime();
  offers->offerDict.clear();
  offers->offerDict[705] = LimitOfferData{705, now - 10, now + 3600};
  offers->offerDict[701] = LimitOfferData{701, now - 10, now + 5};
  offers->haveNewOffer = true;
  engine::WallClock::SetFixedUtcMs(now * 1000);
  WindowUI::ShowWindow(WindowID::WindowID_LimitTimeOffer);
  UiTestDriver::Frames(30);
  auto* window = engine::Object::FindObjectOfType<LimitTimeOfferUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(offers->haveNewOffer);
  ASSERT_EQ(window->listData.size(), 2u);
  EXPECT_EQ(window->listData[0].ID, 701);
  EXPECT_EQ(window->listData[1].ID, 705);
  auto* first = window->loopList->ViewOf(0)->GetComponent<LimitTimeOfferOne>();
  EXPECT_EQ(first->Text_Title->text(), UiTexts::Get("TimeOffer_Title_701"));
  Shot("LimitOffer");
  engine::WallClock::SetFixedUtcMs((now + 6) * 1000);
  UiTestDriver::Frames(3);
  EXPECT_EQ(offers->offerDict.count(701), 0u);
  ASSERT_EQ(window->listData.size(), 1u);
  EXPECT_EQ(window->listData[0].ID, 705);
}

TEST_F(ShopPageTest, TheResetOfferWindowFillsBothDealSectionsAsThePageDoes) {
  WindowUI::ShowWindow(WindowID::WindowID_ResetOffer);
  UiTestDriver::Frames(30);
  auto* window = engine::Object::FindObjectOfType<ResetOfferUICtrl>();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->mDailyDeal);
  ASSERT_TRUE(window->mWeeklyDeal);
  EXPECT_TRUE(window->mDailyDeal->Initialize);
  EXPECT_EQ(window->mWeeklyDeal->listData.size(), LocalModelManager::Instance().ShopModel().GetWeeklyDealRecords().size());
  EXPECT_NE(window->mDailyDeal->loopList->ViewOf(0), nullptr);
  EXPECT_EQ(window->txtBtnDaily->text(), UiTexts::Get("Title_DailyDeal"));
  Shot("ResetOffer");
  WindowUI::CloseWindow(WindowID::WindowID_ResetOffer);
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ResetOffer));
}

TEST_F(ShopPageTest, TheChapterOfferCarouselOffersFromShowCondAndItsArrowsFollowTheSnappedCard) {
  const auto& offers = LocalModelManager::Instance().ShopModel().GetChapterOfferRecords();
  ASSERT_GE(offers.size(), 2u);
  Save()->mStage()->TotalStageCleared = offers[0]->ShowCond;  // the first offered, the second not yet
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* carousel = dynamic_cast<ShopOneStageDiscount*>(page->Created("ShopOneStageDiscount"));
  ASSERT_NE(carousel, nullptr);
  ASSERT_EQ(carousel->listData.size(), 1u);
  EXPECT_FALSE(carousel->LeftArrow->gameObject()->activeSelf());
  EXPECT_FALSE(carousel->RightArrow->gameObject()->activeSelf());
  Shot("ShopPageChapterOffer");

  Save()->mStage()->TotalStageCleared = offers[1]->ShowCond;
  page->OnHandleNotification(Notification(NotifyConst::ShopUI::UpdateUI));
  ASSERT_EQ(carousel->listData.size(), 2u);
  EXPECT_FALSE(carousel->LeftArrow->gameObject()->activeSelf());
  EXPECT_TRUE(carousel->RightArrow->gameObject()->activeSelf());
  carousel->MoveTo(1);
  UiTestDriver::Frames(2);
  EXPECT_TRUE(carousel->LeftArrow->gameObject()->activeSelf());
  EXPECT_FALSE(carousel->RightArrow->gameObject()->activeSelf());

  // Both bought: the carousel goes on the grant's re-layout.
  for (const Shop* row : offers) Buy(row->ProductID);
  UiTestDriver::Frames(3);
  page->OnHandleNotification(Notification(NotifyConst::ShopUI::UpdateUI));
  EXPECT_FALSE(Shown(page, "ShopOneStageDiscount"));

  // A card of Position 5: background 2 and the texts of 5.
  auto* card = carousel->loopList->ViewOf(0) != nullptr ? carousel->loopList->ViewOf(0)->GetComponent<ShopChapterOfferOne>() : nullptr;
  EXPECT_EQ(ShopChapterOfferOne::BackgroundName(5), "BG_offer2");
  if (card != nullptr) {
    Shop five = *offers[0];
    five.Position = 5;
    card->SetItemData(&five);
    EXPECT_EQ(card->Text_Title->text(), UiTexts::Get("discount_package_5"));
  }
}

TEST_F(ShopPageTest, WhatAnOpeningChangedIsReadBackFromTheSaveFiles) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondLarge, 1);
  const int32_t guarantee = Save()->GetUserInfo()->GuaranteeChestReward;
  ShopItemDiamondBoxBase* epic = Chests(page)->mList[1].get();
  epic->ClickButton();  // the timed chest
  epic->ClickButton();  // then the ladder's first price
  UiTestDriver::Frames(2);
  const int64_t gems = Save()->GetDiamond();
  const size_t pieces = Pieces();
  EXPECT_EQ(gems, 100000 - Epic().Price1[0]);
  Restart(true);
  EXPECT_EQ(Save()->GetDiamond(), gems);
  EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondLarge), 0);
  EXPECT_EQ(Save()->GetUserInfo()->GuaranteeChestReward, guarantee + 2);
  EXPECT_EQ(Pieces(), pieces);
}

TEST_F(ShopPageTest, TheChestChoiceWindowOnlyCloses) {
  WindowUI::ShowWindow(WindowID::WindowID_BoxChoose);
  UiTestDriver::Frames(30);
  auto* window = engine::Object::FindObjectOfType<BoxChooseUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text_Title->text(), UiTexts::Get("宝箱_标题"));
  auto* button = engine::Object::FindObjectOfType<BoxChooseButtonCtrl>();
  ASSERT_NE(button, nullptr);
  button->Init(Box::BoxChoose_DiamondLarge);
  EXPECT_EQ(button->Text_Get->text(), UiTexts::Get("BoxChoose_Name1"));
  EXPECT_EQ(button->needgold, GameConfig::GetBoxChooseGold(static_cast<int32_t>(Box::BoxChoose_DiamondLarge)));
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Close->gameObject())));
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxChoose));
}

TEST_F(ShopPageTest, WithoutANetworkVideoTheInHouseOneOpensTheChestOnlyWhenPlayedToItsEnd) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  auto* normal = dynamic_cast<ShopItemDiamondBoxNormal*>(Chests(page)->mList[0].get());
  Save()->UsserInfo_SetTimeBoxCount(Box::BoxChoose_DiamondNormal, 1);
  engine::AdvertService::ResetForTest();  // no network video, the placement not capped
  const size_t pieces = Pieces();
  for (bool toTheEnd : {false, true}) {
    SCOPED_TRACE(toTheEnd ? "played to its end" : "closed early");
    normal->ClickButton();
    UiTestDriver::Frames(30);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
    auto* video = engine::Object::FindObjectOfType<AdInsideUICtrl>();
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->Playing()) << "the clip's pictures are drawn within the first frames";
    const float length = static_cast<float>(video->videoPlayer->length());
    EXPECT_FLOAT_EQ(length, 15.5f);
    AdInsideTimeCtrl* ring = video->mTimeCtrl.get();
    ASSERT_NE(ring, nullptr);
    EXPECT_FLOAT_EQ(ring->maxtime, length);
    if (!toTheEnd) {
      Seconds(2.0f);
      {
        engine::LogCapture taps;
        ASSERT_TRUE(UiTestDriver::Click(PathOf(video->Button_shadow->gameObject())));
        UiTestDriver::Frames(3);
        EXPECT_TRUE(taps.Contains("open-address ")) << "a tap opens the maker's page";
      }
      EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside)) << "and the video plays on";
      Seconds(3.0f);
      WindowUI::CloseWindow(WindowID::WindowID_AdInside);  // the back key
      Seconds(length);
      EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1);
      EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle));
      continue;
    }
    // The countdown starts at the clip's whole seconds with a full ring, and both run down with the clip.
    ring->SetCurrent(0.0f);
    EXPECT_EQ(ring->Text_Time->text(), "15");
    EXPECT_FLOAT_EQ(ring->Image_Circle->fillAmount(), 1.0f);
    Seconds(7.0f);
    const double t = video->videoPlayer->time();
    EXPECT_EQ(ring->Text_Time->text(), std::to_string(static_cast<int32_t>(length - t)));
    EXPECT_NEAR(ring->Image_Circle->fillAmount(), 1.0 - t / length, 1e-4);
    EXPECT_FALSE(video->RawImage->texture().empty()) << "the raw image shows the clip";
    Shot("AdInside_countdown");
    Seconds(length - 2.0f - 7.0f);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
    EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 1);
    Seconds(2.0f);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BoxOpenSingle));
    EXPECT_EQ(Save()->GetTimeBoxCount(Box::BoxChoose_DiamondNormal), 0);
    EXPECT_GT(Pieces(), pieces) << "the chest's roll is in the bag";
  }
  // Opened any other way the window has nothing to play for and closes.
  WindowUI::CloseWindow(WindowID::WindowID_BoxOpenSingle);
  UiTestDriver::Frames(30);
  Facade::Instance().RemoveProxy(AdInsideProxy::NAME);
  engine::LogCapture log;
  WindowUI::ShowWindow(WindowID::WindowID_AdInside);
  UiTestDriver::Frames(30);
  EXPECT_TRUE(log.Contains("AdInsideProxy is invalid."));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AdInside));
}

TEST_F(ShopPageTest, TheShopWindowLaysOutThePageAndScrollsOnTheHomeScreensGoto) {
  WindowUI::ShowWindow(WindowID::WindowID_Shop);
  UiTestDriver::Frames(30);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Shop));
  auto* window = engine::Object::FindObjectOfType<ShopUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->bOpened);
  EXPECT_TRUE(Shown(window, "ShopOneDiamond"));
  EXPECT_TRUE(Shown(window, "ShopOneGold"));
  Facade::Instance().SendNotification(NotifyConst::MainUI::GotoShop, std::string("ShopOneGold"));
  EXPECT_EQ(window->gotopos, std::min(-100.0f - Top(window, "ShopOneGold"), window->maxcontenty));
  WindowUI::CloseWindow(WindowID::WindowID_Shop);
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Shop));
}

TEST_F(ShopPageTest, AStarWaitsItsLeastDelayWhenItsMostIsBelowItThenTwinklesForEver) {
  engine::GameObject* o = engine::GameObject::Create("star");
  auto* star = o->AddComponent<ShopUI_Discount_StarCtrl>();
  star->delaytime_min = 0.5f;
  star->delaytime_max = 0.1f;
  UiTestDriver::Frames(1);
  EXPECT_FLOAT_EQ(star->delaytime_max, 0.5f);
  EXPECT_EQ(o->transform()->localScale().x, 0.0f);
  Seconds(0.4f);
  EXPECT_FALSE(star->seq) << "still waiting";
  Seconds(0.2f);
  ASSERT_TRUE(star->seq);
  Seconds(0.8f);
  EXPECT_GT(o->transform()->localScale().x, 0.7f) << "growing for a second";
  Seconds(10.0f);
  EXPECT_TRUE(star->seq) << "the twinkle loops";
  engine::Object::Destroy(o);
  UiTestDriver::Frames(1);
}

TEST_F(ShopPageTest, EveryShopRowsIconHasItsPicture) {
  engine::LogCapture log;
  // A sheet of them all, four to a row, to be looked at.
  engine::GameObject* sheet = engine::GameObject::Create("IconSheet", GameNode::m_Front());
  sheet->AddComponent<engine::RectTransform>()->SetSizeDelta({720.0f, 1280.0f});
  int32_t n = 0;
  for (const Shop& row : LocalModelManager::Instance().ShopModel().GetAllBeans()) {
    if (row.IconName.empty()) continue;
    SpriteManager::SpritePtr icon = SpriteManager::GetShopIcon(row.IconName);
    EXPECT_NE(icon, nullptr) << row.ID << " " << row.IconName;
    engine::GameObject* cell = engine::GameObject::Create(row.IconName, sheet->transform());
    auto* rt = cell->AddComponent<engine::RectTransform>();
    rt->SetSizeDelta({170.0f, 85.0f});
    rt->SetAnchoredPosition({-270.0f + 180.0f * static_cast<float>(n % 4), 590.0f - 92.0f * static_cast<float>(n / 4)});
    cell->AddComponent<engine::Image>()->SetSprite(icon);
    ++n;
  }
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  UiTestDriver::Frames(1);
  Shot("ShopIcons");
  engine::Object::Destroy(sheet);
}

// The gold section: three packs of idle gold, each confirmed in window 68 and paid in gems.
class ShopGoldTest : public ShopPageTest {
 protected:
  static void HarvestLevel(int32_t level) {
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].CardID = LocalSave::Card_GetHarvestID();
    Save()->mCardData->mList[LocalSave::Card_GetHarvestID()].level = level;
  }
  static ShopOneGold* Gold(ShopUICtrl* page) { return dynamic_cast<ShopOneGold*>(page->Created("ShopOneGold")); }
  static Shop& Row(int32_t index) {
    // The test prices a pack as it likes and puts the row back in TearDown.
    return const_cast<Shop&>(*LocalModelManager::Instance().ShopModel().GetBeanById(ShopItemGold::FirstRow + index));
  }
  void SetUp() override {
    ShopPageTest::SetUp();
    HarvestLevel(1);
    for (int32_t i = 0; i < 3; ++i) prices.push_back(Row(i).Price);
  }
  void TearDown() override {
    for (int32_t i = 0; i < 3; ++i) Row(i).Price = prices[static_cast<size_t>(i)];
    ShopPageTest::TearDown();
  }
  std::vector<float> prices;
};

TEST_F(ShopGoldTest, TheSectionLaysOutThreeCardsEveryOpeningAndAGotoReachesIt) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    ShopOneGold* gold = Gold(page);
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(gold->mList.size(), 3u);
    int32_t active = 0;
    for (int32_t i = 0; i < gold->goldparent->childCount(); ++i)
      active += gold->goldparent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 3) << "no card left over from an earlier opening";
    for (int32_t i = 0; i < 3; ++i) {
      ShopItemGold* card = gold->mList[static_cast<size_t>(i)].get();
      EXPECT_EQ(card->mIndex, i);
      EXPECT_EQ(card->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().x, i * 235.0f - 235.0f);
      EXPECT_EQ(card->Text_Count->text(), std::to_string(LocalSave::ShopLocal::get_buy_golds(i)));
      EXPECT_EQ(card->Image_Icon->sprite(), SpriteManager::GetMain("ic_coin_" + std::to_string(i + 1)));
      EXPECT_EQ(card->Text_Title->text(), UiTexts::Get("shopui_equipexp_reward", {LocalSave::ShopLocal::get_buy_hours(i)}));
    }
    page->Open();
  }
  // Before the idle-gold card a pack is named by its row.
  HarvestLevel(0);
  page->Open();
  EXPECT_EQ(Gold(page)->mList[2]->Text_Title->text(), UiTexts::Get("商店_金币103"));
  // The currency bar's gold button: the gold section's top comes 100 below the viewport's top.
  page->OnHandleNotification(Notification(NotifyConst::MainUI::GotoShop, std::string("ShopOneGold")));
  EXPECT_GT(page->gotopos, 0.0f);
  EXPECT_EQ(page->gotopos, std::min(-100.0f - Top(page, "ShopOneGold"), page->maxcontenty));
  UiTestDriver::Frames(60);
  Shot("ShopPageGold");
}

TEST_F(ShopGoldTest, AConfirmedPackIsPaidInWholeGemsAndSavedOrRefused) {
  struct Case {
    const char* name;
    float price;
    int64_t gems;
    int32_t harvestLevel;
    bool bought;
    bool gemTip;  // too few gems: tip 1005 and a scroll to the gem packs
  } cases[] = {
      {"a price cut to whole gems, just covered", 150.9f, 150, 1, true, false},
      {"one gem short", 150.9f, 149, 1, false, true},
      {"no idle-gold card: the pack holds no gold", 150.0f, 1000, 0, false, false},
      {"a pack priced below one gem", 0.5f, 1000, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Row(1).Price = c.price;
    HarvestLevel(c.harvestLevel);
    Save()->Modify_Diamond(c.gems - Save()->GetDiamond(), true, "Test");
    ShopUICtrl* page = OpenPage();
    ASSERT_NE(page, nullptr);
    TipsUIManager::Instance().ResetForTest();
    const int64_t gold = Save()->GetGold();
    const int64_t packGold = LocalSave::ShopLocal::get_buy_golds(1);
    ASSERT_TRUE(page->Goto("ShopOneGold", false));  // the cards in sight, to be tapped
    UiTestDriver::Frames(2);
    ShopItemGold* card = Gold(page)->mList[1].get();
    engine::LogCapture log;
    NoteRecorder notes({NotifyConst::MainUI::GotoShop});
    ASSERT_TRUE(UiTestDriver::Click(PathOf(card->Button_Get->gameObject())));
    UiTestDriver::Frames(30);
    auto* sure = engine::Object::FindObjectOfType<BuyGoldSureUICtrl>();
    ASSERT_NE(sure, nullptr);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure));
    EXPECT_EQ(sure->shopdata, &Row(1));
    EXPECT_EQ(sure->Text_Count->text(), std::to_string(packGold));
    EXPECT_EQ(sure->Image_Icon->sprite(), SpriteManager::GetMain("ic_coin_2"));
    EXPECT_EQ(sure->Text_Title->text(), UiTexts::Get("buygoldui_title", {UiTexts::Get("商店_金币102")}));
    Shot(std::string("BuyGoldSure_") + (c.bought ? "bought" : "not"));
    ASSERT_TRUE(UiTestDriver::Click(PathOf(sure->Button_Sure->gameObject())));
    UiTestDriver::Frames(30);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure));
    EXPECT_EQ(log.Contains("analytics shop purchase=Gold2 gold=" + std::to_string(packGold) + " diamond=150"), c.bought);
    EXPECT_EQ(TipsUIManager::Instance().Find(UiTexts::Get("Tips_DiamondNotEnoughBuy")) != nullptr, c.gemTip);
    EXPECT_EQ(notes.notes().size(), c.gemTip ? 1u : 0u) << "the scroll to the gem packs";
    // The next case's window and page are new ones, found by their paths.
    engine::Object::Destroy(page->gameObject());
    engine::Object::Destroy(sure->transform()->parent()->parent()->gameObject());
    Restart(true);
    EXPECT_EQ(Save()->GetDiamond(), c.bought ? c.gems - 150 : c.gems);
    EXPECT_EQ(Save()->GetGold(), c.bought ? gold + packGold : gold);
  }
}

TEST_F(ShopGoldTest, TheConfirmationRefusedOrOpenedWithoutItsProxyBuysNothing) {
  ShopUICtrl* page = OpenPage();
  ASSERT_NE(page, nullptr);
  const int64_t gems = Save()->GetDiamond();
  ASSERT_TRUE(page->Goto("ShopOneGold", false));
  UiTestDriver::Frames(2);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(Gold(page)->mList[2]->Button_Get->gameObject())));
  UiTestDriver::Frames(30);
  auto* sure = engine::Object::FindObjectOfType<BuyGoldSureUICtrl>();
  ASSERT_NE(sure, nullptr);
  EXPECT_EQ(sure->shopdata->ID, 103);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(sure->Button_Refuse->gameObject())));
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_BuyGoldSure));
  EXPECT_EQ(Save()->GetDiamond(), gems);

  Facade::Instance().RemoveProxy(BuyGoldSureProxy::NAME);
  engine::LogCapture log;
  WindowUI::ShowWindow(WindowID::WindowID_BuyGoldSure);
  UiTestDriver::Frames(30);
  EXPECT_TRUE(log.Contains("OnOpen BuyGoldSureProxy is null"));
  sure->OnClickSure();
  UiTestDriver::Frames(30);
  EXPECT_EQ(Save()->GetDiamond(), gems);
}

}  // namespace
