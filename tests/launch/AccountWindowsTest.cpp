// The account windows, the push-reward window and the server notice on their shipped views, with the
// real backend in the test process: the link window's ticks and buttons, a switch that uploads the
// running game, signs another account in and imports its copy, the change-account question, the reward
// icons' places, the notice's duration; pictures of the seven windows.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/BackendConfig.h"
#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "engine/base/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/InstallIdentity.h"
#include "engine/platform/SignInServices.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/DateTime.h"
#include "src/core/Registries.h"
#include "src/core/TimeSpan.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/online/BackendClient.h"
#include "src/online/OnlineSettings.h"
#include "src/online/PlayFabManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/main/AccountWindows.h"
#include "src/screens/main/NoticeWindows.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

using engine::UiTestDriver;
using nlohmann::json;

constexpr int64_t kServerMs = 1798524000000;  // 2026-12-29 06:00:00 UTC
constexpr const char* kLink = "UIRoot/FrontEvent/LinkAccountMediator/LinkAccountUIPanel/offset";
constexpr const char* kSwitch = "UIRoot/FrontEvent/SwitchAccountMediator/SwitchAccountUIPanel/offset";
constexpr const char* kChange = "UIRoot/FrontMask/ChangeAccountMediator/ChangeAccountUIPanel/offset";
constexpr const char* kPush = "UIRoot/Front3/PushNotiRewardMediator/PushNotiRewardUIPanel/offset";
constexpr const char* kNotice = "UIRoot/FrontMask/ServerAssertMediator/ServerAssertUIPanel/offset";

class AccountWindowsTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
    // A new install with a backend of its own: the data folder lives as long as the test program.
    std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), "backend.sqlite"));
    std::filesystem::remove(engine::Files::Join(engine::Paths::DataDir(), engine::InstallIdentity::kFile));
    engine::InstallIdentity::ResetForTest();
    engine::SignInServices::ResetForTest();
    std::filesystem::remove(SwitchFile());
    store_ = std::make_unique<backend::BackendStore>();
    std::string error;
    ASSERT_TRUE(store_->Open(engine::Files::Join(engine::Paths::DataDir(), "backend.sqlite"), &error)) << error;
    backend::BackendConfig config;
    ASSERT_TRUE(backend::BackendConfig::Load(std::string(DORVELIN_CONTENT_DIR) + "/backend", &config, &error)) << error;
    service_ = std::make_unique<backend::BackendService>(*store_, config, [] { return kServerMs; });
    server_ = std::make_unique<backend::BackendServer>(*service_);
    ASSERT_TRUE(server_->Start({}, &error)) << error;
    BackendClient::ResetForTest();
    BackendClient::SetEndpoint(server_->Url(), "dorvelin");
    PlayFabManager::ResetForTest();
  }
  void TearDown() override {
    engine::HttpClient::Stop();
    BackendClient::ResetForTest();
    server_.reset();
    service_.reset();
    store_.reset();
    PlayFabManager::ResetForTest();
    engine::SignInServices::ResetForTest();
    UiWindowTest::TearDown();
  }

  static std::string SwitchFile() {
    return engine::Files::Join(engine::Paths::DataDir(), engine::SignInServices::kSwitchFile);
  }
  static void Accounts(const std::string& text) { ASSERT_TRUE(engine::Files::WriteAtomic(SwitchFile(), text)); }
  // Every answer delivered, and the frames after it run.
  static void Settle() {
    for (int i = 0; i < 20; ++i) {
      while (engine::HttpClient::Pending() > 0) engine::HttpClient::FinishAllForTest();
      UiTestDriver::Frames(3);
    }
  }
  // This install's account on the backend, logged in as the start does.
  std::string LogInThisInstall() {
    PlayFabManager::Instance().LoginWithAndroid(true);
    Settle();
    // The start may have taken the cloud copy: the running game reads its save again.
    if (LocalSave::Instance()->userInfo == nullptr) LocalSave::Instance()->InitData();
    return PlayFabManager::Instance().PlayfabId();
  }
  static bool Active(const std::string& path) {
    engine::GameObject* o = UiTestDriver::Find(path);
    return o != nullptr && o->activeInHierarchy();
  }
  static bool Tipped(const std::string& text) { return TipsUIManager::Instance().Find(text) != nullptr; }
  static std::string MainJson(uint64_t version, const std::string& pfid, int64_t gold) {
    LocalSave::SaveData data;
    data.mVersion.version = version;
    data.mVersion.pfid = pfid;
    data.userInfo.Gold = gold;
    data.userInfo.isInit = true;
    return *FileUtils::SerializeObject(data);
  }
  int64_t CloudGold(const std::string& player) {
    auto data = store_->PlayerData(player);
    auto found = data.find("localsave");
    if (found == data.end()) return -1;
    auto save = FileUtils::DeserializeObject<LocalSave::SaveData>(found->second.value);
    return save ? save->userInfo.Gold : -1;
  }

  std::unique_ptr<backend::BackendStore> store_;
  std::unique_ptr<backend::BackendService> service_;
  std::unique_ptr<backend::BackendServer> server_;
};

TEST_F(AccountWindowsTest, TheLinkWindowTicksWhatTheAccountHoldsAndLinksWhatItLacks) {
  const std::string me = LogInThisInstall();
  ASSERT_FALSE(me.empty());
  const std::string bg = std::string(kLink) + "/bg";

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
  ASSERT_TRUE(UiTestDriver::Click(bg + "/GoogleObj/Btn_Google"));
  Settle();
  EXPECT_TRUE(Tipped(UiTexts::Get("UI_LINK_SUCCESS")));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LinkAccount));
  ASSERT_TRUE(store_->FindIdentity("gameservices", "gs-link").has_value());
  EXPECT_EQ(store_->FindIdentity("gameservices", "gs-link")->accountId, me);

  // Opened again: the linked identity is ticked and its button only says so.
  WindowUI::ShowWindow(WindowID::WindowID_LinkAccount);
  Settle();
  EXPECT_TRUE(Active(bg + "/GoogleObj/Btn_Google/GoogleTick"));
  EXPECT_FALSE(Active(bg + "/FacebookObj/Btn_Facebook/FacebookTick"));
  Shot("LinkAccount_Linked");
  const size_t tipsBefore = TipsUIManager::Instance().TipCount();
  ASSERT_TRUE(UiTestDriver::Click(bg + "/GoogleObj/Btn_Google"));
  Settle();
  EXPECT_TRUE(Tipped(UiTexts::Get("CLOUD_LINKED")));
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), tipsBefore + 1);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_LinkAccount));

  WindowUI::CloseWindow(WindowID::WindowID_LinkAccount);
  UiTestDriver::Frames(30);
}

TEST_F(AccountWindowsTest, TheLinkWindowGivesWayWhenTheAccountCannotBeAsked) {
  LogInThisInstall();
  server_.reset();  // the backend is gone

  WindowUI::ShowWindow(WindowID::WindowID_LinkAccount);
  Settle();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_LinkAccount));
  EXPECT_TRUE(Tipped(UiTexts::Get("UI_CONNECT_FAIL")));
}

TEST_F(AccountWindowsTest, TheThirdProviderOnlyTipsOnBothWindows) {
  LogInThisInstall();
  for (auto [id, base] : {std::pair{WindowID::WindowID_LinkAccount, kLink}, {WindowID::WindowID_SwitchAccount, kSwitch}}) {
    SCOPED_TRACE(base);
    WindowUI::ShowWindow(id);
    Settle();
    engine::GameObject* view = UiTestDriver::Find(base);
    ASSERT_NE(view, nullptr);
    ButtonCtrl* button = nullptr;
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

TEST_F(AccountWindowsTest, ASwitchUploadsTheGameSignsTheOtherAccountInAndImportsItsCopy) {
  const std::string me = LogInThisInstall();
  ASSERT_FALSE(me.empty());
  LocalSave* save = LocalSave::Instance();
  save->userInfo->Gold = 1234;
  save->userInfo->Refresh();
  // Another account, known by its game-services identity, with a cloud copy of its own.
  bool created = false;
  const std::string other =
      store_->CreateAccountFor({"gameservices", "gs-other", "", "", "other@example.com"}, kServerMs / 1000, &created);
  ASSERT_TRUE(created);
  store_->UpdatePlayerData(other, {{"localsave", MainJson(9, other, 5555)}}, kServerMs / 1000);

  WindowUI::ShowWindow(WindowID::WindowID_SwitchAccount);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  Settle();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_EQ(CloudGold(me), 1234);  // the account left behind holds the running game
  EXPECT_EQ(UiTestDriver::ReadText(std::string(kSwitch) + "/bg/Text_Title"), UiTexts::Get("UI_SWITCH_ACCOUNT"));
  Shot("SwitchAccount");

  Accounts(R"({"gameServices": {"id": "gs-other", "email": "other@example.com"}})");
  ASSERT_TRUE(UiTestDriver::Click(std::string(kSwitch) + "/bg/GoogleObj/Btn_Google"));
  Settle();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_SwitchAccount));
  EXPECT_EQ(PlayFabManager::Instance().PlayfabId(), other);
  EXPECT_EQ(LocalSave::Instance()->GetGold(), 5555);  // the other account's copy over the running game
  EXPECT_EQ(CloudGold(me), 1234);
}

TEST_F(AccountWindowsTest, ASwitchWithoutAPlayerIdSendsNothingAndClosesTheLoadingWindow) {
  WindowUI::ShowWindow(WindowID::WindowID_SwitchAccount);
  UiTestDriver::Frames(3);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_EQ(engine::HttpClient::Pending(), 0);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_SwitchAccount));
}

TEST_F(AccountWindowsTest, TheChangeQuestionAdoptsOrClosesBeforeKeeping) {
  int adopted = 0;
  bool openWhenKept = true;
  int kept = 0;
  ChangeAccountProxy::Transfer transfer;
  transfer.callback_sure = [&] { ++adopted; };
  transfer.callback_confirm = [&] {
    ++kept;
    openWhenKept = WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount);
  };
  // The question names the player whose progress it would replace.
  LocalSave* save = LocalSave::Instance();
  if (save->userInfo == nullptr) save->InitData();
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
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ChangeAccount));
  ASSERT_TRUE(UiTestDriver::Click(bg + "/Button_Refuse"));
  EXPECT_EQ(kept, 1);
  EXPECT_FALSE(openWhenKept);

  // Without its proxy the question only closes.
  Facade::Instance().RemoveProxy(ChangeAccountProxy::NAME);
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
  store_->UpdatePlayerData(me, {{"localsave", "null"}}, kServerMs / 1000);
  PlayFabManager::ResetForTest();
  PlayFabManager::Instance().LoginWithAndroid(true);
  Settle();
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  engine::GameObject* pop = UiTestDriver::Find("UIRoot/Front3/PopWindowOneMediator");
  ASSERT_NE(pop, nullptr);
  bool named = false;
  for (const engine::Text* text : pop->GetComponentsInChildren<engine::Text>())
    named = named || text->text().find(OnlineSettings::Get().supportEmail) != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("CloudImportError");
}

// --- the push-reward window ---

std::vector<DropModel::DropData> Rewards(int32_t n) {
  std::vector<DropModel::DropData> list;
  for (int32_t i = 0; i < n; ++i) {
    DropModel::DropData entry;
    entry.type = PropType::eCurrency;
    entry.id = i % 2 == 0 ? 1 : 2;  // gold, gems
    entry.count = 100 * (i + 1);
    list.push_back(entry);
  }
  return list;
}

TEST_F(AccountWindowsTest, ThePushRewardsStandInRowsOfFourCentredOnTheContent) {
  struct Case {
    int32_t n;
    std::vector<std::pair<float, float>> places;
    float contentY;
  };
  const Case cases[] = {
      {3, {{-140, 0}, {0, 0}, {140, 0}}, 0},
      {5, {{-210, 0}, {-70, 0}, {70, 0}, {210, 0}, {-210, -140}}, 70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    WindowUI::ShowPushNotiReward(Rewards(c.n), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title");
    UiTestDriver::Frames(1);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PushNotiReward));
    auto* ctrl = UiTestDriver::Find(kPush)->GetComponent<PushNotiRewardUICtrl>();
    ASSERT_NE(ctrl, nullptr);
    // The tap hint waits for the last icon.
    EXPECT_FALSE(Active(std::string(kPush) + "/TapToClose/child"));
    UiTestDriver::Frames(30);
    EXPECT_TRUE(Active(std::string(kPush) + "/TapToClose/child"));
    EXPECT_EQ(ctrl->child->anchoredPosition().y, c.contentY);
    std::vector<std::pair<float, float>> places;
    for (engine::Transform* t : ctrl->itemparent->transform()->children()) {
      if (!t->gameObject()->activeSelf()) continue;
      auto* r = t->gameObject()->GetComponent<engine::RectTransform>();
      places.emplace_back(r->anchoredPosition().x, r->anchoredPosition().y);
    }
    EXPECT_EQ(places, c.places);
    EXPECT_EQ(UiTestDriver::ReadText(std::string(kPush) + "/child/Text_Title"), UiTexts::Get("Notif_Welcome_Back_Title"));
    EXPECT_EQ(UiTestDriver::ReadText(std::string(kPush) + "/child/Text_Discription"),
              UiTexts::Get("Notif_Welcome_Back_Desc"));
    Shot("PushNotiReward_" + std::to_string(c.n));
    ASSERT_TRUE(UiTestDriver::Click(std::string(kPush) + "/TapToClose/Button_Close"));
    UiTestDriver::Frames(30);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PushNotiReward));
  }
}

TEST_F(AccountWindowsTest, APushWindowClosedEarlyPlacesNoMoreIcons) {
  WindowUI::ShowPushNotiReward(Rewards(8), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title");
  UiTestDriver::Frames(3);  // about two icons in
  WindowUI::CloseWindow(WindowID::WindowID_PushNotiReward);
  UiTestDriver::Frames(1);
  engine::GameObject* view = UiTestDriver::Find(kPush);
  if (view != nullptr) {
    auto* ctrl = view->GetComponent<PushNotiRewardUICtrl>();
    int32_t placed = 0;
    for (engine::Transform* t : ctrl->itemparent->transform()->children()) placed += t->gameObject()->activeSelf();
    UiTestDriver::Frames(60);
    int32_t later = 0;
    for (engine::Transform* t : ctrl->itemparent->transform()->children()) later += t->gameObject()->activeSelf();
    EXPECT_EQ(later, placed);
    EXPECT_LT(placed, 8);
  }
  // The next opening lays out afresh.
  WindowUI::ShowPushNotiReward(Rewards(3), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title");
  UiTestDriver::Frames(30);
  auto* ctrl = UiTestDriver::Find(kPush)->GetComponent<PushNotiRewardUICtrl>();
  int32_t shown = 0;
  for (engine::Transform* t : ctrl->itemparent->transform()->children()) shown += t->gameObject()->activeSelf();
  EXPECT_EQ(shown, 3);
}

// --- the server notice ---

TEST_F(AccountWindowsTest, TheNoticeSaysDaysHoursOrMinutes) {
  const int64_t now = DateTime::Now().Ticks();
  struct Case {
    TimeSpan left;
    std::string text;
  };
  const Case cases[] = {
      {TimeSpan(2, 5, 0, 0), UiTexts::Get("time_day", {int64_t{2}})},
      {TimeSpan(5, 59, 0), UiTexts::Get("time_hour", {int64_t{5}})},
      {TimeSpan(0, 42, 30), UiTexts::Get("time_minute", {int64_t{42}})},
      {TimeSpan(0, 3, 0), UiTexts::Get("time_minute", {int64_t{10}})},
      {TimeSpan(-2, 0, 0), UiTexts::Get("time_minute", {int64_t{10}})},
  };
  for (const Case& c : cases) EXPECT_EQ(ServerAssertUICtrl::DurationText(now + c.left.ticks, now), c.text);

  WindowUI::ShowServerAssert((DateTime::Now() + TimeSpan(2, 5, 0, 0)).Ticks());
  UiTestDriver::Frames(30);
  EXPECT_EQ(UiTestDriver::ReadText(std::string(kNotice) + "/bg/Text_Title"), UiTexts::Get("serverassert_title"));
  EXPECT_EQ(UiTestDriver::ReadText(std::string(kNotice) + "/bg/Text_Content"),
            UiTexts::Get("serverassert_content", {UiTexts::Get("time_day", {int64_t{2}})}));
  EXPECT_TRUE(UiTestDriver::TextsThatDoNotFit().empty());
  Shot("ServerAssert");
}

// --- every window in every language, on the tall screen too ---

// The texts of an open window's panel that a player would find off: a label on a button not centred on
// it, a text box reaching past the panel's edge. One line each.
std::vector<std::string> LooksOff(const std::string& panelPath) {
  std::vector<std::string> faults;
  engine::GameObject* panel = UiTestDriver::Find(panelPath);
  if (panel == nullptr) return {panelPath + ": not shown"};
  const engine::Rect edge = panel->GetComponent<engine::RectTransform>()->worldRect();
  for (engine::Text* text : panel->GetComponentsInChildren<engine::Text>()) {
    if (!text->gameObject()->activeInHierarchy() || text->text().empty()) continue;
    const engine::Rect box = text->gameObject()->GetComponent<engine::RectTransform>()->worldRect();
    const std::string name = text->gameObject()->name();
    if (box.xMin() < edge.xMin() - 0.5f || box.xMax() > edge.xMax() + 0.5f || box.yMin() < edge.yMin() - 0.5f ||
        box.yMax() > edge.yMax() + 0.5f)
      faults.push_back(name + ": past the panel's edge");
    engine::Transform* parent = text->transform()->parent();
    if (parent != nullptr && parent->gameObject()->GetComponent<ButtonCtrl>() != nullptr) {
      const engine::Rect button = parent->gameObject()->GetComponent<engine::RectTransform>()->worldRect();
      if (std::abs(box.center().x - button.center().x) > 0.5f || std::abs(box.center().y - button.center().y) > 0.5f)
        faults.push_back(name + ": off its button's centre");
    }
  }
  return faults;
}

TEST_F(AccountWindowsTest, EverySevenWindowReadsWholeInEachLanguageOnBothScreens) {
  ASSERT_FALSE(LogInThisInstall().empty());
  LocalSave::Instance()->SetUserID(LoginType::eGP, "g-1001", "Robin");
  HoldManager* hold = engine::Object::FindObjectOfType<HoldManager>();
  ASSERT_NE(hold, nullptr);
  struct Window {
    const char* name;
    WindowID id;
    std::string panel;  // the framed panel below the window's view; empty: a layout of its own (icons, ribbon)
    std::function<void()> open;
    std::vector<std::pair<std::string, std::string>> labels;  // (path below the panel, text id): follow the language
  };
  const std::vector<std::pair<std::string, std::string>> providers = {
      {"GoogleObj/Btn_Google/Text_Google", "account_game_services"}, {"FacebookObj/Btn_Facebook/Text_Facebook", "UI_CONNECT_ACCOUNT"}};
  const Window windows[] = {
      {"ChangeAccount", WindowID::WindowID_ChangeAccount, std::string(kChange) + "/bg",
       [] {
         Facade::Instance().RegisterProxy(std::make_shared<ChangeAccountProxy>(ChangeAccountProxy::Transfer{}));
         WindowUI::ShowWindow(WindowID::WindowID_ChangeAccount);
       }},
      {"SwitchAccount", WindowID::WindowID_SwitchAccount, std::string(kSwitch) + "/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_SwitchAccount); },
       providers},
      {"AccountConfirm", WindowID::WindowID_AccountConfirm, "UIRoot/Front2/AccountConfirmMediator/AccountConfirmUIPanel/offset/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_AccountConfirm); }},
      {"LogoutConfirm", WindowID::WindowID_LogoutConfirm, "UIRoot/Front2/LogoutConfirmMediator/LogoutConfirmUIPanel/offset/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_LogoutConfirm); }},
      {"LinkAccount", WindowID::WindowID_LinkAccount, std::string(kLink) + "/bg",
       [] { WindowUI::ShowWindow(WindowID::WindowID_LinkAccount); },
       providers},
      {"ServerAssert", WindowID::WindowID_ServerAssert, std::string(kNotice) + "/bg",
       [] { WindowUI::ShowServerAssert((DateTime::Now() + TimeSpan(0, 42, 30)).Ticks()); }},
      {"PushNotiReward", WindowID::WindowID_PushNotiReward, "",
       [] { WindowUI::ShowPushNotiReward(Rewards(5), "Notif_Welcome_Back_Desc", "Notif_Welcome_Back_Title"); }},
  };
  const struct {
    const char* name;
    int32_t width, height;
  } screens[] = {{"720x1280", 1080, 1920}, {"1080x2400", 1080, 2400}};
  for (const auto& screen : screens) {
    engine::Screen::SetSize(screen.width, screen.height);
    engine::Canvas::UpdateLayouts();
    for (const char* language : {"EN", "CN_s", "CN_t", "KR", "JP", "FR", "DE", "ES_ES", "PT_BR", "ID", "RU", "VN", "TH"}) {
      hold->Language()->ChangeLanguage(language);
      for (const Window& window : windows) {
        SCOPED_TRACE(std::string(window.name) + " " + language + " " + screen.name);
        window.open();
        Settle();
        ASSERT_TRUE(WindowUI::IsWindowOpened(window.id));
        EXPECT_EQ(UiTestDriver::TextsThatDoNotFit(), std::vector<std::string>{});
        if (!window.panel.empty()) { EXPECT_EQ(LooksOff(window.panel), std::vector<std::string>{}); }
        for (const auto& [path, id] : window.labels) EXPECT_EQ(UiTestDriver::ReadText(window.panel + "/" + path), UiTexts::Get(id)) << path;
        const std::string code = language;
        if (code == "EN" || code == "DE" || code == "RU")
          Shot(std::string("Seven_") + window.name + "_" + language + "_" + screen.name);
        WindowUI::CloseWindow(window.id);
        Settle();
      }
    }
  }
  engine::Screen::SetSize(1080, 1920);
  hold->Language()->ChangeLanguage("EN");
}

}  // namespace
