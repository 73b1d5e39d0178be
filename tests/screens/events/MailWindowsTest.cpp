// The mail list and detail (45, 46) and the wheel tickets' prices over the shipped tables and the player's
// records, as a player meets them.
#include <gtest/gtest.h>

#include "tests/screens/events/QuestMailWindowsTestEnv.h"

namespace {

using engine::UiTestDriver;

// Fills the save's mail box by hand or sets the gem balance, then works the mail and ticket
// windows by taps and checks that both the save and the lists follow. Claiming goes through a link
// that the first test replaces with an immediate answer, so no server takes part. The windows read
// the shared save, which is why each test prepares it before showing them.
TEST_F(QuestMailWindowsTest, MailListDetailAndClaim) {
  // A reference into the save, so later checks on box see what the windows changed.
  MailManager::LocalMail& box = *Save()->Mail;
  box.localMailData.clear();
  // Each reward is a string of type, id and count; "1,2,50" is the 50 gems checked after the
  // claim.
  box.localMailData[1] = Mail(1, "<color=red>Gift</color>", {"1,2,50", "1,1,300"});
  CMailInfo refund = Mail(2, "Refund", {"1,2,5", "1,1,10"});
  refund.m_nMailType = CMailInfo::eMailType::RefundMail;
  refund.m_refundID = 501;
  box.localMailData[2] = refund;
  // Answers within the call itself, granting the mail's own rewards, so the claim needs only
  // frames to finish.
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
  // Looked up by mail id, so the test does not depend on the order of the list.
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
  // Each of the five cells takes its width plus a gap of 20, with one more 20 at the end. A width
  // of 100, for example, gives 5 * 120 + 20 = 620.
  EXPECT_FLOAT_EQ(info->rewardParent->sizeDelta().x, 5 * (w + 20) + 20);
  int shown = 0;
  // The list can hold empty or hidden cells, so only the active ones count as shown.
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
  // info still points to the controller from the first opening, so these checks rely on closing
  // the window not destroying it.
  EXPECT_EQ(info->Text_TitleTitle->text(), "<color=red>Gift</color>");
  EXPECT_FALSE(info->Text_TitleTitle->supportRichText());
  EXPECT_FALSE(info->Text_Content->supportRichText());
  Shot("mail_detail");
  const int64_t gems = Save()->GetDiamond();
  ASSERT_TRUE(Tap(info->Button_Get.get(), 30));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_MailInfo));
  EXPECT_EQ(Save()->GetDiamond(), gems + 50);
  ASSERT_EQ(list->mList.size(), 1u) << "the claimed mail leaves the list";
  // Only the refund is left, which shows that the claim removed the right mail.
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
  // Without the proxy the detail window is not told which mail to show, and it has to close by
  // itself within the 30 frames.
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
    // Adding the difference sets the balance to exactly the price, whatever was held: with 80 gems
    // and a price of 50 it adds -30.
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
    // Being short may have brought up this shop window; it is closed so that the next case's tap
    // reaches the ticket window.
    WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
    UiTestDriver::Frames(10);
  }
}

}  // namespace
