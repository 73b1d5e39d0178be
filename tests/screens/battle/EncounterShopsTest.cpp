// The mystery shop: where its cells stand, buying for exact money, the gold purchase's amount and retry,
// the gem shop when gems are short, one restock per opening, and the windows it opens.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/platform/AdvertService.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/battle/encounters/EncountersThin.h"
#include "src/screens/battle/encounters/EventBlackShopUICtrl.h"
#include "src/screens/hero/EquipInfoUICtrl.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowProxies.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battle/EncountersTestEnv.h"

namespace {

class MysteryShopTest : public EncountersTest {
 protected:
  static LocalSave& Save() { return *LocalSave::Instance(); }
  static void SetGold(int64_t gold) { Save().Modify_Gold(gold - Save().GetGold(), false, "test"); }
  static void SetGems(int64_t gems) { Save().Modify_Diamond(gems - Save().GetDiamond(), false, "test"); }
  static int32_t Pieces(int32_t equipId) {
    int32_t n = 0;
    for (LocalSave::EquipOne* one : Save().GetHaveEquips(true)) n += one->EquipID == equipId ? 1 : 0;
    return n;
  }
  // Opens the shop until one of its cells is priced in the kind asked (the shop's draws are its own).
  EventBlackShopUICtrl* OpenWith(int32_t priceKind, BlackItemOnectrl** cell) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      WindowUI::ShowWindow(WindowID::WindowID_EventBlackShop);
      auto* c = engine::Object::FindObjectOfType<EventBlackShopUICtrl>();
      if (c == nullptr) return nullptr;
      for (BlackItemOnectrl* one : c->mList) {
        if (one->mData != nullptr && one->mData->PriceType == priceKind) {
          *cell = one;
          return c;
        }
      }
      WindowUI::CloseWindow(WindowID::WindowID_EventBlackShop);
    }
    return nullptr;
  }
  // The cell's press and the information window's confirmation.
  static void BuyThrough(BlackItemOnectrl* cell) {
    Press(cell->Button_Buy.get());
    ASSERT_TRUE(Open(WindowID::WindowID_EquipInfo));
    auto* info = engine::Object::FindObjectOfType<EquipInfoUICtrl>();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Buying());
    Press(info->Button_Buy.get());
    EXPECT_FALSE(Open(WindowID::WindowID_EquipInfo)) << "the buy button closes the window";
  }
};

TEST_F(MysteryShopTest, CellsStandInRowsOfFourCentredOnZero) {
  struct Case {
    int32_t i, n;
    float x, y;
  };
  const Case cases[] = {{0, 1, 0, 120},    {0, 2, -100, 120}, {1, 2, 100, 120}, {0, 3, -200, 120},
                        {1, 3, 0, 120},    {2, 3, 200, 120},  {3, 4, 300, 120}, {4, 5, -300, -120}};
  for (const Case& k : cases) {
    const engine::Vector2 p = EventBlackShopUICtrl::CellPosition(k.i, k.n);
    EXPECT_FLOAT_EQ(p.x, k.x) << k.i << " of " << k.n;
    EXPECT_FLOAT_EQ(p.y, k.y) << k.i << " of " << k.n;
  }
}

TEST_F(MysteryShopTest, ExactGoldBuysThePieceIntoTheBagAndLeavesNothing) {
  BlackItemOnectrl* cell = nullptr;
  EventBlackShopUICtrl* c = OpenWith(1, &cell);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(GameLogic::Paused());
  EXPECT_TRUE(Open(WindowID::WindowID_Currency));
  const int32_t id = cell->mData->ProductId;
  const int32_t before = Pieces(id);
  SetGold(cell->mData->Price);
  engine::UiTestDriver::Frames(30);  // the pop-up's opening, laid out, before its picture
  Shot("encounter_mystery_shop");
  BuyThrough(cell);
  EXPECT_EQ(Save().GetGold(), 0);
  EXPECT_EQ(Pieces(id), before + 1);
  EXPECT_TRUE(cell->IsSold());
  EXPECT_TRUE(cell->soldmark->activeSelf());
  // A sold cell refuses a second purchase by itself.
  TipsUIManager::Instance().ResetForTest();
  SetGold(cell->mData->Price);
  Press(cell->Button_Buy.get());
  EXPECT_FALSE(Open(WindowID::WindowID_EquipInfo));
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u);
  EXPECT_EQ(Pieces(id), before + 1);
  WindowUI::CloseWindow(WindowID::WindowID_EventBlackShop);
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
  EXPECT_TRUE(rooms->closed.empty()) << "the mystery shop reports no close";
}

// The shop's currency bar draws over the shop, and under every window opened after it (the pause window
// when the game loses focus, the piece's information); closed, the bar is back in its own layer for the
// screens that show it next.
TEST_F(MysteryShopTest, TheCurrencyBarDrawsUnderWindowsOpenedAfterTheShop) {
  BlackItemOnectrl* cell = nullptr;
  ASSERT_NE(OpenWith(1, &cell), nullptr);
  auto view = [](const char* mediator) -> engine::GameObject* {
    auto* m = dynamic_cast<WindowMediator*>(Facade::Instance().RetrieveMediator(mediator).get());
    return m != nullptr ? m->View() : nullptr;
  };
  engine::GameObject* bar = view("CurrencyModuleMediator");
  engine::GameObject* shop = view("EventBlackShopMediator");
  ASSERT_TRUE(bar != nullptr && shop != nullptr);
  WindowUI::ShowWindow(WindowID::WindowID_Pause);
  engine::UiTestDriver::Frames(30);
  engine::GameObject* pause = view("PauseModuleMediator");
  ASSERT_NE(pause, nullptr);
  // Where each view's first and last picture stand in the frame's draw order.
  const std::vector<engine::Graphic*> order = engine::Canvas::DrawOrder();
  auto span = [&order](const engine::GameObject* root) {
    std::pair<int, int> at{-1, -1};
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
      for (const engine::Transform* t = order[i]->transform(); t != nullptr; t = t->parent()) {
        if (t != root->transform()) continue;
        if (at.first < 0) at.first = i;
        at.second = i;
        break;
      }
    }
    return at;
  };
  const auto barAt = span(bar), shopAt = span(shop), pauseAt = span(pause);
  ASSERT_TRUE(barAt.first >= 0 && shopAt.first >= 0 && pauseAt.first >= 0);
  EXPECT_GT(barAt.first, shopAt.second) << "over the shop";
  EXPECT_LT(barAt.second, pauseAt.first) << "under the pause window";
  Shot("encounter_mystery_shop_paused");
  WindowUI::CloseWindow(WindowID::WindowID_Pause);
  WindowUI::CloseWindow(WindowID::WindowID_EventBlackShop);
  EXPECT_EQ(bar->transform()->parent(), WindowMediator::GetParent("CurrencyModuleMediator"));
}

TEST_F(MysteryShopTest, MissingGoldAsksForExactlyTheRestAndBuysOnceItCame) {
  BlackItemOnectrl* cell = nullptr;
  ASSERT_NE(OpenWith(1, &cell), nullptr);
  const int64_t price = cell->mData->Price;
  const int32_t id = cell->mData->ProductId;
  const int32_t before = Pieces(id);
  SetGold(price - 30);
  BuyThrough(cell);
  ASSERT_TRUE(Open(WindowID::WindowID_GoldBuy));
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  ASSERT_NE(proxy, nullptr);
  const auto* t = std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gold, 30);
  EXPECT_EQ(t->buytype, CoinExchangeSource::EBLACK_SHOP);
  EXPECT_EQ(Pieces(id), before) << "too little gold takes nothing";
  EXPECT_EQ(Save().GetGold(), price - 30);
  // The gold purchase stands for itself here: its gold arrives and it calls back.
  WindowUI::CloseWindow(WindowID::WindowID_GoldBuy);
  SetGold(price);
  t->callback(1);
  EXPECT_EQ(Pieces(id), before + 1);
  EXPECT_EQ(Save().GetGold(), 0);
  EXPECT_TRUE(cell->IsSold());
}

TEST_F(MysteryShopTest, MissingGemsOpenTheGemShopAndTakeNothing) {
  BlackItemOnectrl* cell = nullptr;
  ASSERT_NE(OpenWith(2, &cell), nullptr);
  SetGems(cell->mData->Price - 1);
  const int32_t before = Pieces(cell->mData->ProductId);
  BuyThrough(cell);
  EXPECT_TRUE(Open(WindowID::WindowID_ShopSingle));
  EXPECT_EQ(Save().GetDiamond(), cell->mData->Price - 1);
  EXPECT_EQ(Pieces(cell->mData->ProductId), before);
  EXPECT_FALSE(cell->IsSold());
  // With the gems there the same cell sells for gems.
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  SetGems(cell->mData->Price);
  BuyThrough(cell);
  EXPECT_EQ(Save().GetDiamond(), 0);
  EXPECT_EQ(Pieces(cell->mData->ProductId), before + 1);
}

TEST_F(MysteryShopTest, OneRestockPerOpeningForTheShopsOwnVideo) {
  ReadyAdverts();
  BlackItemOnectrl* cell = nullptr;
  EventBlackShopUICtrl* c = OpenWith(1, &cell);
  ASSERT_NE(c, nullptr);
  ASSERT_TRUE(Shown(c->Button_Refresh.get()));
  SetGold(cell->mData->Price);
  BuyThrough(cell);
  ASSERT_TRUE(cell->IsSold());
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("Magician");
  EXPECT_TRUE(cell->IsSold()) << "another placement's video restocks nothing";
  engine::AdvertService::OnRewardedVideoAdRewarded.Invoke("RefreshBlackShop");
  EXPECT_FALSE(Shown(c->Button_Refresh.get()));
  EXPECT_FALSE(c->mList.empty());
  for (BlackItemOnectrl* one : c->mList) EXPECT_FALSE(one->IsSold());
  int32_t shown = 0;
  for (int32_t i = 0; i < c->items->childCount(); ++i) shown += c->items->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, static_cast<int32_t>(c->mList.size())) << "the old cells are hidden";
  // The next opening offers the restock again.
  WindowUI::CloseWindow(WindowID::WindowID_EventBlackShop);
  WindowUI::ShowWindow(WindowID::WindowID_EventBlackShop);
  EXPECT_TRUE(Shown(c->Button_Refresh.get()));
}

}  // namespace
