// The reward and mail text tool: the reward text of the chosen items, choices keyed by type and id, the
// removed-and-replaced order, amounts kept at 1 or more, and the mail list the backend imports.
#include <gtest/gtest.h>

#include "src/tools/rewardtool/MailToolViewCtrl.h"
#include "src/tools/rewardtool/ToolItemHelper.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

constexpr ToolItemInfo kGold{1, 1};
constexpr ToolItemInfo kSword{30101, 3};
constexpr ToolItemInfo kHero1{1, 7};
constexpr ToolItemInfo kGems{2, 1};

TEST(RewardToolTest, GeneratesTheRewardTextInChoiceOrder) {
  ToolItemHelper helper;
  int refreshes = 0;
  helper.refreshRewardUI = [&] { ++refreshes; };
  EXPECT_FALSE(helper.Generate());
  helper.AddRewardData(kGold);
  helper.AddRewardData(kSword);
  EXPECT_TRUE(helper.ChangeAmountValue({1, 1}, 100));
  helper.IncreaseAmountValue({3, 30101});
  EXPECT_EQ(helper.Generate(), "1,1,100;3,30101,2");
  EXPECT_EQ(refreshes, 2);
  helper.AddRewardData(kGold);  // chosen already: nothing
  EXPECT_EQ(helper.DictReward().size(), 2u);
  EXPECT_EQ(refreshes, 2);
}

TEST(RewardToolTest, AHeroWithACurrencysIdIsAChoiceOfItsOwn) {
  ToolItemHelper helper;
  helper.AddRewardData(kGold);
  helper.AddRewardData(kHero1);
  EXPECT_EQ(helper.Generate(), "1,1,1;7,1,1");
  helper.RemoveRewardData({1, 1});
  EXPECT_EQ(helper.Generate(), "7,1,1");
}

TEST(RewardToolTest, ANewChoiceTakesTheRemovedOnesPlace) {
  ToolItemHelper helper;
  helper.AddRewardData(kGold);
  helper.AddRewardData(kSword);
  helper.AddRewardData(kHero1);
  helper.RemoveRewardData({3, 30101});
  helper.AddRewardData(kGems);
  EXPECT_EQ(helper.Generate(), "1,1,1;1,2,1;7,1,1");
  helper.ResetRewardData();
  EXPECT_FALSE(helper.Generate());
}

TEST(RewardToolTest, AmountsStayAtOneOrMore) {
  ToolItemHelper helper;
  helper.AddRewardData(kSword);
  helper.DecreaseAmountValue({3, 30101});
  EXPECT_EQ(helper.GetRewardAmount({3, 30101}), 1);
  for (int32_t amount : {0, -5}) {
    EXPECT_FALSE(helper.ChangeAmountValue({3, 30101}, amount));
    EXPECT_FALSE(helper.message.empty());
    EXPECT_EQ(helper.GetRewardAmount({3, 30101}), 1);
  }
  EXPECT_EQ(helper.GetRewardAmount({7, 30101}), 0);  // not chosen
  EXPECT_FALSE(helper.ChangeAmountValue({7, 30101}, 3));
}

TEST(RewardToolTest, MailsAreCollectedAndExportedAsTheBackendsList) {
  MailToolViewCtrl tool;
  EXPECT_EQ(tool.OnClickButtonExport(), "[]");
  ASSERT_TRUE(MailManager::PLayfabMailData::ParseList("[]"));

  const auto fill = [&](std::string id, std::string type) {
    tool.ipMailID = std::move(id), tool.ipMailType = std::move(type), tool.ipRefundPackID = "0";
    tool.ipReward = "1,1,100;3,30101,2", tool.ipTitle = "Welcome", tool.ipContent = "A gift \"for you\"";
  };
  fill("7", "1");
  EXPECT_TRUE(tool.GetMailData());
  EXPECT_TRUE(tool.ipMailID.empty() && tool.ipReward.empty());
  for (const auto& [id, type] : std::vector<std::pair<std::string, std::string>>{{"7", "1"}, {"x", "1"}, {"8", "-1"}, {"", "1"}}) {
    fill(id, type);
    EXPECT_FALSE(tool.GetMailData()) << id << " " << type;
    EXPECT_EQ(tool.ipMailID, id);  // the inputs keep their text
  }
  EXPECT_EQ(tool.mailNum, "1");
  const std::string out = tool.OnClickButtonExport();
  EXPECT_EQ(out,
            "[{\"pMailID\":7,\"pMailType\":1,\"pRefundPackID\":0,\"pMailReward\":\"1,1,100;3,30101,2\","
            "\"PMailTitle\":\"Welcome\",\"pMailContent\":\"A gift \\\"for you\\\"\"}]");
  const auto back = MailManager::PLayfabMailData::ParseList(out);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->size(), 1u);
  EXPECT_EQ((*back)[0].pMailContent, "A gift \"for you\"");
  tool.OnClickRefresh();
  EXPECT_EQ(tool.mailNum, "0");
  EXPECT_EQ(tool.OnClickButtonExport(), "[]");
}

}  // namespace

namespace {

TEST(RewardToolTest, TheListsHoldEveryCurrencyTheWearablesAndFragmentsAndEveryHero) {
  tables_test::LoadShippedTables();
  ToolItemHelper helper;
  helper.InitListData();
  ASSERT_FALSE(helper.listCurrency.empty());
  EXPECT_EQ(helper.listCurrency.front().ID, 1);
  for (size_t i = 1; i < helper.listCurrency.size(); ++i) EXPECT_LT(helper.listCurrency[i - 1].ID, helper.listCurrency[i].ID);
  const EquipStatModel& equips = LocalModelManager::Instance().EquipStatModel();
  ASSERT_FALSE(helper.listEquip.empty());
  for (const ToolItemInfo& item : helper.listEquip) {
    const int32_t kind = equips.GetBeanById(item.ID)->PropType;
    EXPECT_TRUE(kind == 0 || kind == 3 || kind == 5) << item.ID << " is a scroll, a soul stone or an artifact fragment";
    EXPECT_EQ(item.Type, 3);
  }
  EXPECT_EQ(helper.listHero.size(), LocalModelManager::Instance().HeroStatModel().GetAllBeans().size());
}

}  // namespace
