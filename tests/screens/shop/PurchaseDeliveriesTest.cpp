// Real-money purchases handed over late or at once: deferred and late payments, the account and network
// checks, and gems whatever callback is held. The expired personal offer, the price texts and a product in
// no list are in PurchaseDeliveriesTestOffers.cpp.
#include <gtest/gtest.h>

#include "engine/base/WallClock.h"
#include "src/core/WuxMobileUtils.h"
#include "src/online/IAPManager.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/OfferModels.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::StoreService;
using engine::UiTestDriver;
using Kind = StoreService::Outcome::Kind;

TEST_F(PurchaseTest, DeferredAndLatePaymentsAreGrantedWhenTheStoreHandsThemOver) {
  const int64_t gems = Save()->GetDiamond();
  engine::WallClock::SetFixedUtcMs(engine::WallClock::UtcNowMs());
  StoreService::QueueOutcome({Kind::Defer, {}, 30});
  Buy(Id("gempack1"));
  EXPECT_FALSE(Coordinator().m_PurchaseInProgress) << "a deferred payment does not hold the Loading window";
  EXPECT_EQ(Save()->GetDiamond(), gems);
  engine::WallClock::AdvanceMs(31'000);
  UiTestDriver::Frames(1);
  EXPECT_EQ(Save()->GetDiamond(), gems + 100);

  // Late: the wait lasts until the store answers; a second tap meanwhile does not reach the store.
  StoreService::QueueOutcome({Kind::Late, {}, 5});
  Buy(Id("gempack1"));
  TipsUIManager::Instance().ResetForTest();
  EXPECT_TRUE(Coordinator().m_PurchaseInProgress);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  Buy(Id("gempack2"));
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u) << "the payment-running tip";
  EXPECT_EQ(StoreService::UnconfirmedCount(), 1);
  engine::WallClock::AdvanceMs(6'000);
  UiTestDriver::Frames(1);
  EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
  EXPECT_EQ(Save()->GetDiamond(), gems + 200);

  // Deferred to the next start: granted then.
  StoreService::QueueOutcome({Kind::Defer, {}, 0, true});
  Buy(Id("gempack1"));
  EXPECT_EQ(Save()->GetDiamond(), gems + 200);
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), gems + 300);
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
}

TEST_F(PurchaseTest, AccountAndNetworkChecksComeFirst) {
  const int64_t gems = Save()->GetDiamond();
  online = false;
  Buy(Id("gempack1"));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
  EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
  EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
  EXPECT_EQ(Save()->GetDiamond(), gems);
  online = true;
  // No backend account: the player is told, and the purchase still goes through.
  SaveLinks::Get().GetPlayFabId = [] { return std::string(); };
  Buy(Id("gempack1"));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_PopWindowOne));
  EXPECT_EQ(Save()->GetDiamond(), gems + 100);
}

TEST_F(PurchaseTest, GemsArriveAtOnceWhateverCallbackIsHeld) {
  const int64_t gems = Save()->GetDiamond();
  std::vector<std::string> seen;
  int64_t gemsInCallback = 0;
  Buy(Id("gempack1"), [&](bool ok, const CRespInAppPurchase& reply) {
    EXPECT_TRUE(ok);
    seen.push_back(reply.product_id);
    gemsInCallback = Save()->GetDiamond();
  });
  EXPECT_EQ(seen, std::vector<std::string>{Id("gempack1")});
  EXPECT_EQ(gemsInCallback, gems + 100);
  // A deal card's empty callback is held when a deferred gem pack is paid: the gems are still added.
  engine::WallClock::SetFixedUtcMs(engine::WallClock::UtcNowMs());
  StoreService::QueueOutcome({Kind::Defer, {}, 5});
  Buy(Id("gempack2"), [&](bool, const CRespInAppPurchase& reply) { seen.push_back(reply.product_id); });
  Buy(Id("dailygrowthpack"), [](bool, const CRespInAppPurchase&) {});
  engine::WallClock::AdvanceMs(6'000);
  UiTestDriver::Frames(1);
  EXPECT_EQ(seen.size(), 1u);
  Restart();
  EXPECT_EQ(Save()->GetDiamond(), gems + 100 + 550 + 100);
}

}  // namespace
