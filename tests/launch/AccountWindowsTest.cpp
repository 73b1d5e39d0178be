// The account windows on their shipped views, with the real backend in the test process: the link
// window's ticks and buttons, a switch that uploads the running game, signs another account in and imports
// its copy, the change-account question, the confirm windows and the cloud import's error.
#include "src/ui/Facade.h"
#include "src/ui/WindowUI.h"
#include "tests/launch/AccountWindowsTestEnv.h"

namespace {

using namespace account_windows_test;  // NOLINT(google-build-using-namespace)

// Two openings of the same window: the first on an account with nothing linked, the second once
// the click has put an identity into the store. The second tick is therefore checked against a
// link the store is already known to hold.
TEST_F(AccountWindowsTest, TheLinkWindowTicksWhatTheAccountHoldsAndLinksWhatItLacks) {
  const std::string me = LogInThisInstall();
  ASSERT_FALSE(me.empty());
  const std::string bg = std::string(kLink) + "/bg";

  // Nothing may run between this call and the Loading check. Settle() delivers the answer to the
  // account request, and by then the loading window is gone again.
  WindowUI::ShowWindow(WindowID::WindowID_LinkAccount);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));  // while the account is asked
  Settle();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_EQ(UiTestDriver::ReadText(bg + "/Text_Title"), UiTexts::Get("UI_LINK_ACCOUNT"));
  EXPECT_TRUE(Active(bg + "/GoogleObj"));
  EXPECT_FALSE(Active(bg + "/AppleObj"));
  for (const char* tick : {"GoogleObj/Btn_Google/GoogleTick", "FacebookObj/Btn_Facebook/FacebookTick"})
    EXPECT_FALSE(Active(bg + "/" + tick)) << tick;
  Shot("LinkAccount");

  // The game-services button signs in and links; the window closes on the outcome.
  Accounts(R"({"gameServices": {"id": "gs-link", "email": "link@example.com"}})");
  // The sign-in takes its identity from the accounts file, so that file has to be written before
  // this click.
  ASSERT_TRUE(UiTestDriver::Click(bg + "/GoogleObj/Btn_Google"));
  Settle();
  EXPECT_TRUE(Tipped(UiTexts::Get("UI_LINK_SUCCESS")));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LinkAccount));
  // A fatal check, because the next line dereferences the optional. The accounts file spells the
  // provider gameServices, while the store keeps it as gameservices.
  ASSERT_TRUE(store_->FindIdentity("gameservices", "gs-link").has_value());
  // The identity must hang on the account already logged in. A sign-in that created an account of
  // its own would also leave an identity in the store, but with another accountId.
  EXPECT_EQ(store_->FindIdentity("gameservices", "gs-link")->accountId, me);

  // Opened again: the linked identity is ticked and its button only says so.
  WindowUI::ShowWindow(WindowID::WindowID_LinkAccount);
  Settle();
  EXPECT_TRUE(Active(bg + "/GoogleObj/Btn_Google/GoogleTick"));
  EXPECT_FALSE(Active(bg + "/FacebookObj/Btn_Facebook/FacebookTick"));
  Shot("LinkAccount_Linked");
  // Tipped() only tells that a text is among the tips. The difference in count proves that the
  // click added exactly one, with no second success tip beside it.
  const size_t tipsBefore = TipsUIManager::Instance().TipCount();
  ASSERT_TRUE(UiTestDriver::Click(bg + "/GoogleObj/Btn_Google"));
  Settle();
  EXPECT_TRUE(Tipped(UiTexts::Get("CLOUD_LINKED")));
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), tipsBefore + 1);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LinkAccount));

  // A click on a linked provider leaves the window open, so the test closes it itself and gives
  // the closing its frames.
  WindowUI::CloseWindow(WindowID::WindowID_LinkAccount);
  UiTestDriver::Frames(30);
}

TEST_F(AccountWindowsTest, TheLinkWindowGivesWayWhenTheAccountCannotBeAsked) {
  LogInThisInstall();
  // Dropped only after the log-in, which needs it. The store and the service stay alive, so just
  // the connection fails; TearDown resets the empty pointer once more without effect.
  server_.reset();  // the backend is gone

  WindowUI::ShowWindow(WindowID::WindowID_LinkAccount);
  Settle();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  // The failure has to take down the link window as well as the loading window, leaving the tip as
  // the only sign of it.
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LinkAccount));
  EXPECT_TRUE(Tipped(UiTexts::Get("UI_CONNECT_FAIL")));
}

TEST_F(AccountWindowsTest, TheThirdProviderOnlyTipsOnBothWindows) {
  LogInThisInstall();
  // The first element spells out std::pair so that the list's type can be deduced; the braced
  // second element then converts to it.
  for (auto [id, base] : {std::pair{WindowID::WindowID_LinkAccount, kLink}, {WindowID::WindowID_SwitchAccount, kSwitch}}) {
    SCOPED_TRACE(base);
    WindowUI::ShowWindow(id);
    Settle();
    engine::GameObject* view = UiTestDriver::Find(base);
    ASSERT_NE(view, nullptr);
    ButtonCtrl* button = nullptr;
    // The two views carry different controller types, so just one of these lookups succeeds and
    // supplies the button. If neither did, the check below would stop the test before the null
    // pointer is used.
    if (auto* link = view->GetComponent<LinkAccountUIPanelCtrl>()) button = link->Btn_Apple.get();
    if (auto* other = view->GetComponent<SwitchAccountUIPanelCtrl>()) button = other->Btn_Apple.get();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->gameObject()->activeInHierarchy());
    button->onClick();  // the row is hidden: pressed as its handler
    UiTestDriver::Frames(3);
    EXPECT_TRUE(Tipped(kAccountAppleTip));
    EXPECT_TRUE(WindowUI::IsWindowOpened(id));
    WindowUI::CloseWindow(id);
    UiTestDriver::Frames(30);
  }
}

// The order matters: opening the window uploads the running game, and only the provider button
// signs the other account in. Were the import to come first, the gold of the account left behind
// would be lost.
TEST_F(AccountWindowsTest, ASwitchUploadsTheGameSignsTheOtherAccountInAndImportsItsCopy) {
  const std::string me = LogInThisInstall();
  ASSERT_FALSE(me.empty());
  LocalSave* save = LocalSave::Instance();
  // 1234 here and 5555 in the other account's copy differ on purpose, so each later check shows
  // whose save it is looking at.
  save->userInfo->Gold = 1234;
  save->userInfo->Refresh();
  // Another account, known by its game-services identity, with a cloud copy of its own.
  bool created = false;
  // The store takes seconds, hence the division of the millisecond constant. created must come
  // back true; false would mean the identity already belonged to an account.
  const std::string other =
      store_->CreateAccountFor({"gameservices", "gs-other", "", "", "other@example.com"}, kServerMs / 1000, &created);
  ASSERT_TRUE(created);
  store_->UpdatePlayerData(other, {{"localsave", MainJson(9, other, 5555)}}, kServerMs / 1000);

  WindowUI::ShowWindow(WindowID::WindowID_SwitchAccount);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  Settle();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  // Read from the store before any provider button is pressed, which ties the upload to the
  // opening of the window and not to the sign-in.
  EXPECT_EQ(CloudGold(me), 1234);  // the account left behind holds the running game
  EXPECT_EQ(UiTestDriver::ReadText(std::string(kSwitch) + "/bg/Text_Title"), UiTexts::Get("UI_SWITCH_ACCOUNT"));
  Shot("SwitchAccount");

  // The id matches the identity created above, so the sign-in finds that account instead of making
  // a new one.
  Accounts(R"({"gameServices": {"id": "gs-other", "email": "other@example.com"}})");
  ASSERT_TRUE(UiTestDriver::Click(std::string(kSwitch) + "/bg/GoogleObj/Btn_Google"));
  Settle();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_SwitchAccount));
  EXPECT_EQ(PlayFabManager::Instance().PlayfabId(), other);
  // The instance is fetched again, so the check does not depend on the earlier pointer still being
  // the current save after the import.
  EXPECT_EQ(LocalSave::Instance()->GetGold(), 5555);  // the other account's copy over the running game
  // Checked a second time because the sign-in and import have run since: the 5555 must not have
  // been written to the first account.
  EXPECT_EQ(CloudGold(me), 1234);
}

// No log-in here: SetUp has reset the manager, so there is no player id to upload for.
TEST_F(AccountWindowsTest, ASwitchWithoutAPlayerIdSendsNothingAndClosesTheLoadingWindow) {
  WindowUI::ShowWindow(WindowID::WindowID_SwitchAccount);
  // Plain frames instead of Settle(), which would drain the requests itself and make the Pending()
  // check below pass even if one had been sent.
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_EQ(engine::HttpClient::Pending(), 0);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_SwitchAccount));
}

TEST_F(AccountWindowsTest, TheChangeQuestionAdoptsOrClosesBeforeKeeping) {
  int adopted = 0;
  // Starts as true so that the final EXPECT_FALSE holds only if the callback really ran and found
  // the window closed.
  bool openWhenKept = true;
  int kept = 0;
  ChangeAccountProxy::Transfer transfer;
  // Both callbacks refer to locals of this test, so the proxy carrying them must not be used after
  // it ends. It is removed below, before the last opening.
  transfer.callback_sure = [&] { ++adopted; };
  // Despite its name this one belongs to Button_Refuse, the choice that keeps the current account;
  // Button_Sure runs callback_sure.
  transfer.callback_confirm = [&] {
    ++kept;
    openWhenKept = WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount);
  };
  // The question names the player whose progress it would replace.
  LocalSave* save = LocalSave::Instance();
  if (save->userInfo == nullptr) save->InitData();
  // The name set here is the argument expected in the window's text, so it must be in the save
  // before the window opens.
  save->SetUserID(LoginType::eGP, "g-1001", "Robin");
  Facade::Instance().RegisterProxy(std::make_shared<ChangeAccountProxy>(transfer));
  WindowUI::ShowWindow(WindowID::WindowID_ChangeAccount);
  UiTestDriver::Frames(30);
  const std::string bg = std::string(kChange) + "/bg";
  EXPECT_EQ(UiTestDriver::ReadText(bg + "/Text_Title"), UiTexts::Get("title_warning"));
  EXPECT_EQ(UiTestDriver::ReadText(bg + "/Text_Content"),
            UiTexts::Get("changeaccount_content", {std::string("Robin")}));
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("ChangeAccount");

  ASSERT_TRUE(UiTestDriver::Click(bg + "/Button_Sure"));
  EXPECT_EQ(adopted, 1);
  // Sure runs its callback and leaves the window standing. Refuse closes the window first and runs
  // its callback after that, which openWhenKept records.
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount));
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Button_Refuse"));
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(openWhenKept);

  // Without its proxy the question only closes.
  Facade::Instance().RemoveProxy(ChangeAccountProxy::NAME);
  // A missing proxy must not break the buttons: both counters stay at 1 and Refuse still closes
  // the window.
  WindowUI::ShowWindow(WindowID::WindowID_ChangeAccount);
  UiTestDriver::Frames(30);
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Button_Sure"));
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Button_Refuse"));
  EXPECT_EQ(adopted, 1);
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount));
}

TEST_F(AccountWindowsTest, TheConfirmWindowsShowTheirTemplatesTexts) {
  WindowUI::ShowWindow(WindowID::WindowID_AccountConfirm);
  UiTestDriver::Frames(30);
  Shot("AccountConfirm");
  // Yes closes this window, while in the log-out window below Yes leaves it open and No closes it.
  ASSERT_TRUE(UiTestDriver::Click("UIRoot/Front2/AccountConfirmMediator/AccountConfirmUIPanel/offset/bg/Button_Yes"));
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_AccountConfirm));

  WindowUI::ShowWindow(WindowID::WindowID_LogoutConfirm);
  UiTestDriver::Frames(30);
  Shot("LogoutConfirm");
  const std::string bg = "UIRoot/Front2/LogoutConfirmMediator/LogoutConfirmUIPanel/offset/bg";
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Button_Yes"));  // signs out, stays open
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LogoutConfirm));
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Button_No"));
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LogoutConfirm));
}

// A cloud copy that does not read stops the start behind the pop-up naming the support address.
TEST_F(AccountWindowsTest, TheCloudImportErrorNamesTheSupportAddress) {
  const std::string me = LogInThisInstall();
  ASSERT_FALSE(me.empty());
  // The text null is valid JSON but holds no save, so the import fails on reading the copy and not
  // on fetching it.
  store_->UpdatePlayerData(me, {{"localsave", "null"}}, kServerMs / 1000);
  // Only the manager forgets its log-in. The backend and the install's identity stay, so the next
  // log-in reaches the same account and meets the damaged copy.
  PlayFabManager::ResetForTest();
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  engine::GameObject* pop = UiTestDriver::Find("UIRoot/Front3/PopWindowOneMediator");
  ASSERT_NE(pop, nullptr);
  bool named = false;
  // The address stands inside a longer message, so each text below the pop-up is searched for it
  // as a part.
  for (const engine::Text* text : pop->GetComponentsInChildren<engine::Text>())
    named = named || text->text().find(OnlineSettings::Get().supportEmail) != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("CloudImportError");
}

// --- the push-reward window ---

}  // namespace
