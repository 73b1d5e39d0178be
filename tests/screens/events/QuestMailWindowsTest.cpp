// The quest and achievement window (44) and the mail list and detail (45, 46) over the shipped tables and
// the player's records, as a player meets them.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/save/AchievementData.h"
#include "src/save/LocalMail.h"
#include "src/save/LocalSave.h"
#include "src/save/QuestData.h"
#include "src/save/SaveLinks.h"
#include "src/screens/events/LuckyWheelTicketBuyUICtrl.h"
#include "src/screens/mail/MailUICtrl.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/quests/QuestAndAchieveView.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/GameConfig.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/QuestModels.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;

template <class T>
T* FindCtrl() {
  auto list = engine::Object::FindObjectsOfType<T>();
  return list.empty() ? nullptr : list.front();
}

class QuestMailWindowsTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
  }
  void TearDown() override {
    SaveLinks::Get().ClaimMail = SaveLinks{}.ClaimMail;
    UiWindowTest::TearDown();
  }
  static LocalSave* Save() { return LocalSave::Instance(); }
  static QuestManager::QuestData& Quests() { return *Save()->mQuest(); }
  static bool Tap(const engine::Behaviour* b, int32_t frames = 10) { return b != nullptr && UiTestDriver::Click(PathOf(b->gameObject()), frames); }
  template <class Row, class Pred>
  static Row* RowOf(engine::RecyclingGridView* list, Pred pred) {
    for (int32_t i = 0; i < list->itemCount(); ++i) {
      engine::GameObject* view = list->ViewOf(i);
      auto* row = view != nullptr ? view->GetComponent<Row>() : nullptr;
      if (row != nullptr && pred(*row)) return row;
    }
    return nullptr;
  }
  static CMailInfo Mail(int32_t id, std::string title, std::vector<std::string> rewards) {
    CMailInfo m;
    m.m_nMailID = id;
    m.m_strTitle = std::move(title);
    m.m_strContent = "Hello <b>there</b>";
    m.m_strReward = std::move(rewards);
    return m;
  }
};

TEST(QuestRowOrder, ClaimableFirstThenInProgressThenClaimed) {
  using P = QuestManager::QuestProperty;
  P claimed("a", 5, 5, true, true), ready("b", 6, 5, false, true), going("c", 1, 5, false, true), ready2("d", 5, 5, false, true);
  std::vector<QuestUIData> rows{{1, &claimed}, {2, &going}, {3, &ready}, {4, &ready2}};
  SortQuestRows(rows);
  std::vector<int32_t> keys;
  for (const QuestUIData& r : rows) keys.push_back(r.Key);
  EXPECT_EQ(keys, (std::vector<int32_t>{3, 4, 2, 1})) << "equal rows keep their order";
}

TEST(QuestChestLook, SpriteByReachedAndOpened) {
  struct Case {
    bool canOpen, opened;
    const char* sprite;
  } cases[] = {{false, false, "sp_chest_gold"}, {false, true, "sp_chest_gold"}, {true, false, "sp_chest_gold_Fx"}, {true, true, "sp_chest_gold_open"}};
  for (const Case& c : cases) EXPECT_STREQ(QuestChestOne::SpriteFor(c.canOpen, c.opened), c.sprite) << c.canOpen << c.opened;
}

TEST_F(QuestMailWindowsTest, QuestsClaimFlyPointsAndChestsOpenOrPreview) {
  QuestManager::QuestData& quests = Quests();
  ASSERT_FALSE(quests.IsEmpty());
  QuestManager::QuestProperty* first = quests.GetQuestPropByID(4);
  ASSERT_NE(first, nullptr);
  first->mCurrentProgress = first->mQuestTarget + 3;  // progress may pass the target
  WindowUI::ShowWindow(WindowID::WindowID_QuestAndAchieve);
  UiTestDriver::Frames(40);
  auto* view = FindCtrl<QuestAndAchieveView>();
  ASSERT_NE(view, nullptr);
  QuestUICtrl* pane = view->mQuestUI.get();
  ASSERT_FALSE(pane->listData.empty());
  EXPECT_EQ(pane->listData.front().Key, 4) << "the claimable quest comes first";
  EXPECT_EQ(view->redNodeQuest->childActive(), quests.CountRewardAvailable(QuestType::Daily) > 0);
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("quest_window");

  auto* row = RowOf<QuestOneCtrl>(pane->loopList.get(), [](const QuestOneCtrl& r) { return r._keyQuest == 4; });
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->buttonClaim->gameObject()->activeSelf());
  EXPECT_FALSE(row->buttonGoto->gameObject()->activeSelf());
  EXPECT_EQ(row->textSliderProgress->text(), std::to_string(first->mQuestTarget + 3) + "/" + std::to_string(first->mQuestTarget));
  const int32_t points = quests.TotalQuestPoint();
  const int32_t badge = quests.CountRewardAvailable(QuestType::Daily);
  ASSERT_TRUE(Tap(row->buttonClaim.get(), 60));
  EXPECT_TRUE(first->isDone);
  EXPECT_GT(quests.TotalQuestPoint(), points);
  EXPECT_EQ(pane->listData.back().Key, 4) << "a claimed quest moves to the end";
  EXPECT_EQ(quests.CountRewardAvailable(QuestType::Daily), badge - 1);

  // 150 points: the bar stops at its top of 100, the text says 150.
  quests.totalQuestPoint = 150;
  pane->Refresh();
  UiTestDriver::Frames(40);
  QuestProgressUICtrl* bar = pane->questProgress.get();
  EXPECT_FLOAT_EQ(bar->QuestProgressSlider->value(), 100.0f);
  EXPECT_EQ(bar->CurrentProgress->text(), "150");
  QuestChestOne* chest = bar->listChest.front().get();
  ASSERT_TRUE(chest->_chestCanClaim);
  ASSERT_FALSE(chest->_isChestOpened);
  ASSERT_TRUE(Tap(chest->buttonChest.get(), 30));
  EXPECT_TRUE(quests.isChestClaimed(1));
  EXPECT_FLOAT_EQ(bar->QuestProgressSlider->value(), 100.0f) << "chests leave the bar as it is";
  WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
  UiTestDriver::Frames(10);
  // A chest out of reach previews its rewards instead.
  quests.totalQuestPoint = 0;
  pane->Refresh();
  UiTestDriver::Frames(40);
  ASSERT_TRUE(Tap(bar->listChest.back()->buttonChest.get()));
  EXPECT_TRUE(bar->mReview->gameObject()->activeSelf());
  EXPECT_FALSE(quests.isChestClaimed(5));
  UiTestDriver::Frames(2);
  // The bubble stands above the tapped chest, its pointer between them, and covers no quest row.
  auto box = [](const engine::Component* c) {
    engine::Vector3 corners[4];
    static_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners(corners);
    return std::pair<engine::Vector3, engine::Vector3>{corners[0], corners[2]};  // lower left, upper right
  };
  const auto bubble = box(bar->mReview.get());
  const auto tapped = box(bar->listChest.back()->buttonChest.get());
  const auto pointer = box(bar->mReview->objArrow->GetComponent<engine::RectTransform>());
  EXPECT_GE(bubble.first.y, tapped.second.y - 4) << "above the chest";
  EXPECT_LE(pointer.first.y, bubble.first.y + 1);
  EXPECT_GE(pointer.first.y, tapped.second.y - 4);
  EXPECT_NEAR((pointer.first.x + pointer.second.x) / 2, (tapped.first.x + tapped.second.x) / 2, 1.0f);
  int rows = 0;
  for (QuestOneCtrl* one : engine::Object::FindObjectsOfType<QuestOneCtrl>()) {
    if (!one->gameObject()->activeInHierarchy()) continue;
    ++rows;
    const auto r = box(one);
    const bool apart = r.second.y <= bubble.first.y || r.first.y >= bubble.second.y || r.second.x <= bubble.first.x ||
                       r.first.x >= bubble.second.x;
    EXPECT_TRUE(apart) << "row " << one->_keyQuest;
  }
  EXPECT_GT(rows, 0);
  Shot("quest_window_preview");
}

TEST_F(QuestMailWindowsTest, AchievementsAboveTheirTargetListFirstAndStayClaimable) {
  AchievementManager::AchievementData& record = *Save()->mAchievement();
  auto& rows = ConfigManager::Instance().configAchivement->GetAllConfig();
  ASSERT_GE(rows.size(), 3u);
  const int32_t id = rows[2].id;
  AchievementManager::AchievementProperty* p = record.GetDataByAchievementId(id);
  ASSERT_NE(p, nullptr);
  p->mCurrentValue = p->mActivationValue * 100 + 1000;
  WindowUI::ShowWindow(WindowID::WindowID_QuestAndAchieve);
  UiTestDriver::Frames(30);
  auto* view = FindCtrl<QuestAndAchieveView>();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(view->gameObject()) + "/bg/tabs/tabAchieve", 20));
  AchieveUICtrl* pane = view->mAchieveUI.get();
  ASSERT_TRUE(pane->gameObject()->activeInHierarchy());
  EXPECT_EQ(pane->listData.front().AchiveConfig->id, id);
  EXPECT_TRUE(view->redNodeAchieve->childActive());
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("achievement_window");
  auto* row = RowOf<AchieveOneCtrl>(pane->loopList.get(), [id](const AchieveOneCtrl& r) { return r._itemData.AchiveConfig->id == id; });
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->buttonClaimSprite->sprite(), SpriteManager::GetUICommon("ButtonSmall_Yellow"));
  const int64_t gems = Save()->GetDiamond();
  ASSERT_TRUE(Tap(row->buttonClaim.get(), 30));
  EXPECT_GT(Save()->GetDiamond(), gems);
  EXPECT_TRUE(p->canClaim()) << "far above the target it can be claimed again at once";
  EXPECT_EQ(pane->listData.front().AchiveConfig->id, id);
}

TEST_F(QuestMailWindowsTest, MailListDetailAndClaim) {
  MailManager::LocalMail& box = *Save()->Mail;
  box.localMailData.clear();
  box.localMailData[1] = Mail(1, "<color=red>Gift</color>", {"1,2,50", "1,1,300"});
  CMailInfo refund = Mail(2, "Refund", {"1,2,5", "1,1,10"});
  refund.m_nMailType = CMailInfo::eMailType::RefundMail;
  refund.m_refundID = 501;
  box.localMailData[2] = refund;
  SaveLinks::Get().ClaimMail = [](int32_t id, std::function<void(const SaveLinks::MailClaimAnswer&)> onAnswer) {
    SaveLinks::MailClaimAnswer a;
    a.result = SaveLinks::MailClaimAnswer::Result::Granted;
    a.type = 1;
    a.rewards = LocalSave::Instance()->Mail->localMailData[id].m_strReward;
    onAnswer(a);
  };
  WindowUI::ShowWindow(WindowID::WindowID_Mail);
  UiTestDriver::Frames(30);
  auto* list = FindCtrl<MailUICtrl>();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->mList.size(), 2u);
  EXPECT_FALSE(list->Text_Empty->gameObject()->activeSelf());
  auto* row = RowOf<MailOneCtrl>(list->mLoopList.get(), [](const MailOneCtrl& r) { return r.mData.m_nMailID == 2; });
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->mRedCtrl->childActive());
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("mail_list");

  // The refund shows its own two rewards, then the pack's three: five cells.
  ASSERT_TRUE(Tap(row->Button_Open.get(), 30));
  auto* info = FindCtrl<MailInfoUICtrl>();
  ASSERT_NE(info, nullptr);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_MailInfo));
  const float w = info->width();
  EXPECT_FLOAT_EQ(info->rewardParent->sizeDelta().x, 5 * (w + 20) + 20);
  int shown = 0;
  for (const auto& cell : info->listRewards()) shown += cell && cell->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 5);
  EXPECT_TRUE(box.localMailData[2].IsReaded);
  Shot("mail_detail_refund");
  WindowUI::CloseWindow(WindowID::WindowID_MailInfo);
  UiTestDriver::Frames(20);

  // Titles and texts are shown as sent, markup and all.
  row = RowOf<MailOneCtrl>(list->mLoopList.get(), [](const MailOneCtrl& r) { return r.mData.m_nMailID == 1; });
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(row->Text_Name->supportRichText());
  ASSERT_TRUE(Tap(row->Button_Open.get(), 30));
  EXPECT_EQ(info->Text_TitleTitle->text(), "<color=red>Gift</color>");
  EXPECT_FALSE(info->Text_TitleTitle->supportRichText());
  EXPECT_FALSE(info->Text_Content->supportRichText());
  Shot("mail_detail");
  const int64_t gems = Save()->GetDiamond();
  ASSERT_TRUE(Tap(info->Button_Get.get(), 30));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_MailInfo));
  EXPECT_EQ(Save()->GetDiamond(), gems + 50);
  ASSERT_EQ(list->mList.size(), 1u) << "the claimed mail leaves the list";
  EXPECT_EQ(list->mList.front().m_nMailID, 2);
}

TEST_F(QuestMailWindowsTest, AnEmptyBoxSaysSoAndADetailWithoutItsMailCloses) {
  Save()->Mail->localMailData.clear();
  WindowUI::ShowWindow(WindowID::WindowID_Mail);
  UiTestDriver::Frames(30);
  auto* list = FindCtrl<MailUICtrl>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Text_Empty->gameObject()->activeSelf());
  EXPECT_EQ(list->Text_Empty->text(), UiTexts::Get("Main_MailEmpty"));
  Shot("mail_list_empty");
  Facade::Instance().RemoveProxy(MailInfoProxy::NAME);
  WindowUI::ShowWindow(WindowID::WindowID_MailInfo);
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_MailInfo));
}

TEST_F(QuestMailWindowsTest, WheelTicketsCostTheirDesignPricesAndExactGemsAreEnough) {
  struct Case {
    bool five;
    int64_t price;
    int32_t tickets;
  } cases[] = {{false, GameConfig::GetLuckyWheelTicketPrice(), 1}, {true, GameConfig::GetLuckyWheelTicketx5Price(), 5}};
  WindowUI::ShowWindow(WindowID::WindowID_LuckyWheelTicketBuy);
  UiTestDriver::Frames(30);
  auto* shop = FindCtrl<LuckyWheelTicketBuyUICtrl>();
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("wheel_ticket_buy");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickets);
    Save()->Modify_Diamond(c.price - Save()->GetDiamond(), false, "");
    const int64_t gold = Save()->GetGold();
    const int32_t tickets = Save()->GetLuckyWheelTicket();
    ASSERT_TRUE(Tap(c.five ? shop->Button_Buyx5.get() : shop->Button_Buy.get(), 90));
    EXPECT_EQ(Save()->GetDiamond(), 0) << "five tickets cost the five-ticket price once";
    EXPECT_EQ(Save()->GetLuckyWheelTicket(), tickets + c.tickets);
    EXPECT_EQ(Save()->GetGold(), gold);
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LuckyWheelTicketBuy)) << "the window stays open";
    // One gem short: nothing is spent or added.
    Save()->Modify_Diamond(c.price - 1, false, "");
    ASSERT_TRUE(Tap(c.five ? shop->Button_Buyx5.get() : shop->Button_Buy.get(), 30));
    EXPECT_EQ(Save()->GetDiamond(), c.price - 1);
    EXPECT_EQ(Save()->GetLuckyWheelTicket(), tickets + c.tickets);
    WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
    UiTestDriver::Frames(10);
  }
}

}  // namespace
