// The window manager's typed openings: each registers its window's arguments under the proxy's name
// before the window opens, empty reward lists open nothing (the reveal excepted), a logged window tells
// analytics first, and the re-login check asks which account to keep when the server names another.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "src/save/LocalPrefsConst.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableLinks.h"
#include "src/ui/Facade.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

class TypedOpeningsTest : public UiWindowTest {};

template <typename T>
const T* Record(const char* proxyName) {
  auto proxy = Facade::Instance().RetrieveProxy(proxyName);
  return proxy ? std::any_cast<T>(&proxy->Data) : nullptr;
}

TEST_F(TypedOpeningsTest, EachOpeningRegistersItsArgumentsUnderItsProxy) {
  std::vector<std::string> logged;
  const auto sink = engine::Log::AddSink([&](engine::LogLevel, std::string_view line) {
    if (line.rfind("analytics screen_show ", 0) == 0) logged.emplace_back(line.substr(22));
  });
  const std::vector<DropModel::DropData> one = {DropModel::DropData(PropType::eCurrency, 1, 5)};
  int called = 0;
  WindowUI::ShowPushNotiReward(one, "push_text", "push_title");
  WindowUI::ShowGoldBuy(CoinExchangeSource::EHERO_BUY, 250, [&](int32_t) { ++called; });
  WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, [&] { ++called; });
  WindowUI::ShowServerAssert(1234567);
  WindowUI::ShowAdInsideUI(AdInsideProxy::EnterSource::eGameTurn, [&] { ++called; });

  const auto* push = Record<PushNotiRewardProxy::Transfer>(PushNotiRewardProxy::NAME);
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->title, "push_title");
  EXPECT_EQ(push->list.size(), 1u);
  const auto* gold = Record<GoldBuyModuleProxy::Transfer>("GoldBuy");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->gold, 250);
  EXPECT_EQ(gold->buytype, CoinExchangeSource::EHERO_BUY);
  auto shop = Facade::Instance().RetrieveProxy(ShopSingleProxy::NAME);
  ASSERT_TRUE(shop && shop->Event_Para0);
  shop->Event_Para0();
  EXPECT_EQ(Record<ServerAssertProxy::Transfer>(ServerAssertProxy::NAME)->assertendtime, 1234567);
  EXPECT_EQ(Record<AdInsideProxy::Transfer>(AdInsideProxy::NAME)->source, AdInsideProxy::EnterSource::eGameTurn);
  EXPECT_EQ(called, 1);
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(logged, std::vector<std::string>{"WindowID=WindowID_ShopSingle step=SHOW"});

  // Empty reward lists: the list and the push reward open nothing; the reveal opens.
  Facade::Instance().RemoveProxy(PushNotiRewardProxy::NAME);
  WindowUI::ShowPushNotiReward({}, "t", "t");
  EXPECT_FALSE(Facade::Instance().HasProxy(PushNotiRewardProxy::NAME));
  WindowUI::ShowRewardUI({});
  EXPECT_TRUE(Facade::Instance().HasProxy(RewardShowProxy::NAME));
  // The save's and the tables' calls reach the real openings.
  SaveLinks::Get().ShowPushNotiReward(one, "d", "t2");
  EXPECT_EQ(Record<PushNotiRewardProxy::Transfer>(PushNotiRewardProxy::NAME)->title, "t2");
  TableLinks::Get().ShowRewardSimple(one);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
}

// The server answers with another account than the saved one: ChangeAccount's arguments; taking the
// server's moves the signed-in id into place, forgets the local stage and reopens the main screen.
TEST_F(TypedOpeningsTest, AnotherServerAccountAsksWhichToKeep) {
  LocalSave* save = LocalSave::Instance();
  save->SetServerUserID(111);
  engine::Preferences::SetInt(LocalPrefsConst::Level_CurrentChapter_Local, 4);
  uint64_t answered = 222;
  SaveLinks::Get().SdkTryLogin = [](std::function<void(LoginType, const std::string&, const std::string&)> onAnswer) {
    onAnswer(LoginType::eInvalid, "other-account", "Other");
  };
  SaveLinks::Get().SendInternal = [&answered](std::shared_ptr<CProtocolBase>, SendType,
                                              std::function<void(const NetResponse&)> callback) {
    auto packet = std::make_shared<CRespUserLoginPacket>();
    packet->m_nUserRawId = answered;
    NetResponse response;
    response.data = packet;
    callback(response);
  };
  answered = 111;  // the same account: nothing asked
  WindowUI::TryLogin();
  EXPECT_FALSE(Facade::Instance().HasProxy(ChangeAccountProxy::NAME));
  answered = 222;
  WindowUI::TryLogin();
  const auto* transfer = Record<ChangeAccountProxy::Transfer>(ChangeAccountProxy::NAME);
  ASSERT_NE(transfer, nullptr);
  ASSERT_TRUE(transfer->callback_sure && transfer->callback_confirm);
  transfer->callback_sure();
  EXPECT_EQ(save->GetUserID(), "other-account");
  // The old account's chapter is forgotten (the battle data may write the new account's one back).
  EXPECT_NE(engine::Preferences::GetInt(LocalPrefsConst::Level_CurrentChapter_Local, 0), 4);
  EXPECT_EQ(save->GetServerUserID(), 222u);
}

}  // namespace
