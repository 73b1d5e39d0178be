// Real-money purchases from the click to the grant, over the store and receipt-check stand-ins, each
// outcome read back from the save on disk after a restart.
#include <gtest/gtest.h>

#include "src/online/IAPManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/RecurringEventData.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"
#include "tests/ui/NoteRecorder.h"

namespace {

using engine::StoreService;
using engine::UiTestDriver;
using Kind = StoreService::Outcome::Kind;
const std::vector<std::string> kNotes = {"MainUI_DailyDeal",     "MainUI_WeeklyDeal",    "ShopUI_Update",
                                         "MainUI_BattlePass",    "GrowthPass_UpdateUI",  "GrowthPass_UpdateNoti",
                                         "HeroList_Update",      "MainUI_LimitTimeOffer", "MainUI_PersonalOffer",
                                         "PUB_UI_UPDATE_CURRENCY"};

// Takes the list by value, so the caller's notes stay whole. All entries equal to the name go and
// the others keep their order, which the comparison below depends on.
std::vector<std::string> Without(std::vector<std::string> notes, const std::string& name) {
  std::erase(notes, name);
  return notes;
}

// Gives 0 for a product without a shop row, so the tests can use 0 as "no row" and need no null
// check of their own.
int32_t Row(const std::string& productId) {
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanByProductId(productId);
  return row != nullptr ? row->ID : 0;
}

TEST_F(PurchaseTest, TheCatalogueStartsWithTheSixGemPacksAndEveryProductHasAKindAndARow) {
  ASSERT_TRUE(Coordinator().IsValid());
  const auto catalogue = IAPManager::Instance()->GetAllProductInfo();
  ASSERT_GE(catalogue.size(), 6u);
  // Index and row run in step: index 0 is gempack1 in row 201, index 5 is gempack6 in row 206.
  // Reordering the start of the catalogue breaks this.
  for (int32_t i = 0; i < 6; ++i) {
    EXPECT_EQ(Coordinator().GetProductID(i), Id("gempack" + std::to_string(i + 1)));
    EXPECT_EQ(Row(Coordinator().GetProductID(i)), 201 + i);
  }
  for (const IAPProductInfo& p : catalogue) {
    EXPECT_TRUE(PurchaseManager::Classify(p.Id).has_value()) << p.Id;
    EXPECT_NE(Row(p.Id), 0) << p.Id;
    EXPECT_NE(StoreService::WithID(p.Id), nullptr) << p.Id << " is not sold by the store";
  }
  // An index one past the end is answered with an empty id and a placeholder price instead of a
  // failure.
  EXPECT_EQ(Coordinator().GetProductID(static_cast<int32_t>(catalogue.size())), "");
  EXPECT_EQ(Coordinator().GetProduct_localpricestring(static_cast<int32_t>(catalogue.size())), "0.01$");
  // And the other way: every shop row sold for real money is in the catalogue and the store, at its price
  // (the season packs among them), so that its button can be bought.
  for (const Shop& row : LocalModelManager::Instance().ShopModel().GetAllBeans()) {
    if (row.PriceType != static_cast<int32_t>(PriceType::Cash)) continue;
    const auto in = std::find_if(catalogue.begin(), catalogue.end(), [&](const IAPProductInfo& p) { return p.Id == row.ProductID; });
    // This has to be an ASSERT: the iterator is dereferenced on the next line, and the end
    // iterator must not be.
    ASSERT_NE(in, catalogue.end()) << "row " << row.ID << " " << row.ProductID << " is not in the catalogue";
    EXPECT_FLOAT_EQ(in->Price, row.Price) << row.ProductID;
    const StoreService::Product* sold = StoreService::WithID(row.ProductID);
    ASSERT_NE(sold, nullptr) << row.ProductID << " is not sold by the store";
    EXPECT_NEAR(sold->localizedPrice, row.Price, 1e-4) << row.ProductID;
  }
}

TEST_F(PurchaseTest, EveryKindOfProductIsMarkedNotifiedAndGrantedOnce) {
  struct Case {
    const char* word;
    std::vector<std::string> notes;  // in order
    bool rewardWindow;
    std::function<bool()> marked;    // read back from the save after the restart
    std::function<void()> before = nullptr;
  };
  // Returns a check to be run later. The word is captured by value because the returned lambda
  // outlives the parameter, and the save is asked only when the check runs, after the restart.
  auto offerBought = [](const std::string& word) {
    return [word] { return Save()->mShopOffer()->isPackPurchased(Row(Id(word))); };
  };
  auto triggered = [](const std::string& word) {
    return [word] {
      const auto& ids = Save()->mLimitTimeOffer()->AlreadyTriggerID;
      return std::find(ids.begin(), ids.end(), Row(Id(word))) != ids.end();
    };
  };
  // The cases run in this order on one save, with no reset between them, so a product bought early
  // is still marked when the later ones are checked.
  const Case cases[] = {
      {"dailysuperpack", {"MainUI_DailyDeal", "MainUI_DailyDeal", "PUB_UI_UPDATE_CURRENCY"}, true,
       [] { return Save()->mDailyDeal()->isDealPurchased(304); }},
      // Both deal records send the daily name; the coordinator then sends its own.
      {"hugeartifact", {"MainUI_DailyDeal", "MainUI_WeeklyDeal", "PUB_UI_UPDATE_CURRENCY"}, true,
       [] { return Save()->mWeeklyDeal()->isDealPurchased(901); }},
      {"starterpack", {"ShopUI_Update", "PUB_UI_UPDATE_CURRENCY"}, true, offerBought("starterpack")},
      {"battlepass", {"ShopUI_Update", "MainUI_BattlePass"}, false, [] { return Save()->mBattlePass()->PassUnlocked(); }},
      {"gemsfund", {"GrowthPass_UpdateUI", "GrowthPass_UpdateNoti"}, false, [] { return Save()->mGemFunding()->PassUnlocked(); }},
      {"shardsfund", {"GrowthPass_UpdateUI", "GrowthPass_UpdateNoti"}, false,
       [] { return Save()->mShardFunding()->PassUnlocked(); }},
      {"herotomee", {"HeroList_Update"}, true, [] { return true; }},
      {"tomeemarksman", {"MainUI_LimitTimeOffer"}, true,
       [=] { return offerBought("tomeemarksman")() && triggered("tomeemarksman")(); }},
      // Of the limited offers with a trailing 1 only the trigger is kept: the pack may come again.
      {"rurorevazbaldemaster1", {"MainUI_LimitTimeOffer"}, true,
       [=] { return !offerBought("rurorevazbaldemaster1")() && triggered("rurorevazbaldemaster1")(); }},
      {"welcomeoffer", {"MainUI_PersonalOffer"}, false, offerBought("welcomeoffer")},
      {"gempack3", {"PUB_UI_UPDATE_CURRENCY"}, false, [] { return true; }},
      // A season pack pays its points and is gone for the day.
      {"returneventsmall", {}, false,
       [] {
         // The pack has to be in the list, be unavailable and have brought the score to 100; a
         // missing pack counts as not marked. The score is compared as a total, so another case
         // paying season points before this one would upset it.
         for (const RecurringPack& p : Save()->mRecurringEventData()->GetPacks())
           if (p.ID == Row(Id("returneventsmall"))) return !p.IsAvailable && Save()->mRecurringEventData()->Score == 100;
         return false;
       },
       [] { Save()->mRecurringEventData()->GetPacks(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    const int64_t gems = Save()->GetDiamond();
    const size_t lines = Successes().size();
    // The recorder starts before the optional preparation step, so a watched note sent by that
    // step would count against the case too.
    NoteRecorder notes(kNotes);
    if (c.before) c.before();
    Buy(Id(c.word));
    EXPECT_FALSE(Coordinator().m_PurchaseInProgress);
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Loading));
    // The currency note is taken out of both lists, so neither its number nor its place matters.
    // For dailysuperpack two MainUI_DailyDeal notes remain to be matched. The sizes are compared
    // first, then names and order.
    EXPECT_EQ(Without(notes.notes(), "PUB_UI_UPDATE_CURRENCY").size(),
              Without(c.notes, "PUB_UI_UPDATE_CURRENCY").size());
    EXPECT_EQ(Without(notes.notes(), "PUB_UI_UPDATE_CURRENCY"), Without(c.notes, "PUB_UI_UPDATE_CURRENCY"));
    EXPECT_EQ(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple), c.rewardWindow);
    EXPECT_EQ(StoreService::UnconfirmedCount(), 0);
    // Measured from the run itself rather than from a table: the check after the restart needs
    // only that the same amount is still there, neither lost nor paid again.
    const int64_t added = Save()->GetDiamond() - gems;

    // Without the clean argument nothing waiting is flushed, so the success line, the mark and the
    // gems found afterwards must have been written by the purchase itself.
    Restart();
    ASSERT_EQ(Successes().size(), lines + 1);
    EXPECT_EQ(Successes().back().rfind(Id(c.word) + ";GPA.", 0), 0u) << Successes().back();
    EXPECT_TRUE(c.marked());
    EXPECT_EQ(Save()->GetDiamond(), gems + added) << "the grant is on disk and is not paid twice";
    // Only this case fixes the amount: the gem pack must add exactly 1200. For the other products
    // any difference in gems is accepted as long as it survives the restart.
    if (std::string(c.word) == "gempack3") {
      EXPECT_EQ(added, 1200);
    }
  }
}

}  // namespace
