// The first shop: exact money, the bought mark, a second opening in the same run, the gem shop and the
// gold purchase when money is short, the lucky potion's draw and the potions of a resumed run.
#include <gtest/gtest.h>

#include "engine/scene/Object.h"
#include "src/battle/entity/EntityHero.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"
#include "src/screens/battle/encounters/EventFirstShopUICtrl.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/WindowProxies.h"
#include "tests/screens/battle/EncountersTestEnv.h"

namespace {

// The prices are read from the rows of the table itself, so these tests still hold when a price
// there changes.
class FirstShopTest : public EncountersTest {
 protected:
  static LocalSave& Save() { return *LocalSave::Instance(); }
  // Modify_Gold takes a change and not a total, so the wanted balance is turned into a difference:
  // from 30 gold, SetGold(100) passes 70, and from 100 gold, SetGold(0) passes -100. SetGems works
  // the same way.
  static void SetGold(int64_t gold) { Save().Modify_Gold(gold - Save().GetGold(), false, "test"); }
  static void SetGems(int64_t gems) { Save().Modify_Diamond(gems - Save().GetDiamond(), false, "test"); }
  EventFirstShopUICtrl* OpenShop() {
    WindowUI::ShowWindow(WindowID::WindowID_EventFirstShop);
    return engine::Object::FindObjectOfType<EventFirstShopUICtrl>();
  }
  // The stall's item of the row priced in that kind.
  static FirstItemOnectrl* ItemPricedIn(EventFirstShopUICtrl* c, int32_t kind) {
    // An item without a row is skipped. When no row has the wanted price kind the result is null,
    // so a test has to check it before reading mData.
    for (FirstItemOnectrl* item : c->mItems)
      if (item->mData != nullptr && item->mData->PriceType == kind) return item;
    return nullptr;
  }
  int64_t Attack() const { return hero->m_EntityData->attribute.AttackValue.ValueLong(); }
};

TEST_F(FirstShopTest, ExactGoldBuysThePotionOnceAndASecondOpeningRefusesIt) {
  hero->m_EntityData->ExcuteAttributes("Attack", 100);
  EventFirstShopUICtrl* c = OpenShop();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->mItems.size(), 2u) << "the first two rows of the table";
  EXPECT_FLOAT_EQ(c->mItems[1]->GetComponent<engine::RectTransform>()->anchoredPosition().y, -170.0f);
  EXPECT_TRUE(GameLogic::Paused());
  FirstItemOnectrl* item = ItemPricedIn(c, 1);
  ASSERT_NE(item, nullptr);
  // The balance is set to exactly the price. Ending at 0 then shows that an equal amount is enough
  // and that the price is taken once.
  SetGold(item->mData->Price);
  Shot("encounter_first_shop");
  Press(item->Button_Buy.get());
  EXPECT_EQ(Save().GetGold(), 0);
  EXPECT_TRUE(item->alreadybuy->activeSelf());
  EXPECT_FALSE(item->Button_Buy->gameObject()->activeSelf());
  WindowUI::CloseWindow(WindowID::WindowID_EventFirstShop);
  // The pause state is compared with basePause, which the set-up recorded before any window was
  // opened, and not with a fixed value.
  EXPECT_EQ(GameLogic::Paused() ? 1 : 0, basePause);
  EXPECT_TRUE(rooms->closed.empty()) << "the first shop reports no close";

  // Without a resume snapshot the button shows again; the run's flag refuses the purchase.
  LocalSave::Instance()->BattleIn_DeInit();
  // Both bought marks read false here, so the button of the second opening cannot be hidden by the
  // snapshot.
  ASSERT_EQ(LocalSave::Instance()->BattleIn_GetFirstShop(), (std::vector<bool>{false, false}));
  c = OpenShop();
  item = ItemPricedIn(c, 1);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->Button_Buy->gameObject()->activeSelf());
  // Enough gold is given again, so the refusal below cannot come from a lack of money.
  SetGold(item->mData->Price);
  // The count starts from zero, so the one tip expected below belongs to the refused press.
  TipsUIManager::Instance().ResetForTest();
  Press(item->Button_Buy.get());
  EXPECT_EQ(Save().GetGold(), item->mData->Price);
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u);
}

TEST_F(FirstShopTest, MissingGemsOpenTheGemShopAndTheItemMustBePressedAgain) {
  EventFirstShopUICtrl* c = OpenShop();
  FirstItemOnectrl* item = ItemPricedIn(c, 2);
  ASSERT_NE(item, nullptr);
  // One gem short is the smallest gap that must still send the player to the gem shop, with the
  // balance untouched.
  SetGems(item->mData->Price - 1);
  Press(item->Button_Buy.get());
  EXPECT_TRUE(Open(WindowID::WindowID_ShopSingle));
  EXPECT_EQ(Save().GetDiamond(), item->mData->Price - 1);
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  SetGems(item->mData->Price);
  EXPECT_FALSE(item->bBuy) << "bought gems buy nothing by themselves";
  Press(item->Button_Buy.get());
  EXPECT_EQ(Save().GetDiamond(), 0);
  EXPECT_TRUE(item->bBuy);
}

TEST_F(FirstShopTest, MissingGoldAsksForTheRestAndBuysOnceItCame) {
  EventFirstShopUICtrl* c = OpenShop();
  FirstItemOnectrl* item = ItemPricedIn(c, 1);
  ASSERT_NE(item, nullptr);
  const int64_t price = item->mData->Price;
  SetGold(price - 40);
  Press(item->Button_Buy.get());
  ASSERT_TRUE(Open(WindowID::WindowID_GoldBuy));
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  // The pointer form of any_cast gives null on a wrong type instead of throwing, so a missing
  // proxy and a wrong payload both end at the check below. The result points into proxy->Data, so
  // proxy must stay alive until the callback has been called.
  const auto* t = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  ASSERT_NE(t, nullptr);
  // Only the missing part is asked for: a balance of price - 40 leaves 40 to buy.
  EXPECT_EQ(t->gold, 40);
  EXPECT_EQ(t->buytype, CoinExchangeSource::EFIRST_SHOP);
  EXPECT_FALSE(item->bBuy);
  WindowUI::CloseWindow(WindowID::WindowID_GoldBuy);
  // The gold has to be in the save before the callback runs, because the callback takes the full
  // price from it. The balance of 0 at the end shows this.
  SetGold(price);
  t->callback(1);
  EXPECT_TRUE(item->bBuy);
  EXPECT_EQ(Save().GetGold(), 0);
}

TEST_F(FirstShopTest, TheLuckyPotionDrawsByWeightAndWithoutAPositiveWeightGivesNothing) {
  ShopItem lucky;
  lucky.ItemID = 900;
  lucky.EffectType = 2;
  // Each entry is a weight and an item id, and id 0 stands for no potion. The weights add up to 4:
  // draw 0 falls in the first entry's single slot, draws 1 to 3 in the second entry's three.
  lucky.EffectArgs = {"1,0", "3,104"};
  struct Case {
    int32_t r;
    int32_t item;  // 0: nothing
  };
  const Case cases[] = {{0, 0}, {1, 104}, {2, 104}, {3, 104}};
  for (const Case& k : cases) {
    // The scripted function ignores the bounds and returns the case's number, so each slot of the
    // weight table can be hit on purpose.
    GameLogic::ScriptedRange = [r = k.r](int32_t, int32_t) { return r; };
    const ShopItem* potion = FirstItemOnectrl::PotionOf(&lucky);
    EXPECT_EQ(potion ? potion->ItemID : 0, k.item) << "draw " << k.r;
  }
  // The script outlives the loop unless it is cleared, and would go on deciding later draws.
  GameLogic::ScriptedRange = nullptr;
  // No entries, a zero weight, a weight that is not a number and a negative weight each leave no
  // positive total to draw from, and the result has to be null.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"0,104"}, {"x,104"}, {"-2,104"}}) {
    lucky.EffectArgs = args;
    EXPECT_EQ(FirstItemOnectrl::PotionOf(&lucky), nullptr) << args.size();
  }
  ShopItem other;
  other.EffectType = 3;
  EXPECT_EQ(FirstItemOnectrl::PotionOf(&other), nullptr);
}

TEST_F(FirstShopTest, AResumedRunGetsItsStoredPotionsAgain) {
  // A raised attack makes a tenth of it a visible whole number: 200, for example, has to become
  // 220.
  hero->m_EntityData->ExcuteAttributes("Attack", 100);
  const int64_t before = Attack();
  // The restore link is called directly with the potion's id, so neither the shop window nor any
  // money takes part.
  SaveLinks::Get().restore.GetOnePotion(104);  // "Attack% + 10"
  // The expected value uses integer division, so a fraction is dropped: 105 would give 105 + 10 =
  // 115.
  EXPECT_EQ(Attack(), before + before / 10);
}

}  // namespace
