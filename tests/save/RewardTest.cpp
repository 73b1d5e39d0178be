// Reward granting: expansion of random and composite rewards, merging by kind and id, granting to the
// wallet, bag, roster and chest counters, the ready-triple and no-expansion forms, currency texts, and
// push-message rewards with bad parts.
#include "engine/base/Log.h"
#include "tests/save/SaveRulesEnv.h"

namespace {

using DropData = DropModel::DropData;

using save_test::Triple;
using save_test::Triples;

// Checks the ways a reward enters the save: texts and ready triples through GetDropFromString,
// plain lists through AddProps, currency texts through Modify_drops and push messages through
// DistributeReward. A test starts a fresh save, queues the random draws it needs, makes the call
// and then compares the returned list, the balances, the saved files or the log. Draws have to be
// queued, and a log capture opened, before the call they concern. Balances are mostly compared
// with values noted beforehand, because a new save does not start from zero.
class RewardTest : public save_test::SaveRulesEnv {
 protected:
  // Card 108's level sets what an hour of gold (currency 7) is worth: at level 1, "1,7,2" becomes
  // 2 * 60 * 5 = 600 gold.
  LocalSave& StartWithIdleLevel(int32_t level) {
    LocalSave& save = Start();
    save.mCardData->mList[108].CardID = 108;
    save.mCardData->mList[108].level = level;  // AfkReward: level 1 gives 5 gold a minute, level 2 gives 10
    return save;
  }
  // A missing item counts as 0, so callers need no null check of their own.
  int32_t Stack(LocalSave& save, int32_t id) {
    const LocalSave::EquipOne* one = save.GetPropByID(id);
    return one ? one->Count : 0;
  }
};

TEST_F(RewardTest, TextRewardsExpandAndMerge) {
  struct Case {
    const char* what;
    std::vector<std::string> texts;
    // A draw is an index into the candidates: 0, 2, 0 picks pieces 1010101, 5010101 and 1010101
    // again. For the fragments, 0, 1, 0, 0 picks 30201 three times and 30202 once, which merge
    // into two entries.
    std::deque<int32_t> draws;
    std::vector<Triple> expect;
  } cases[] = {
      {"equal gold merges", {"1,1,100", "1,1,50"}, {}, {{1, 1, 150}}},
      {"gold per hour at 5 a minute", {"1,7,2"}, {}, {{1, 1, 600}}},
      {"gold per hour joins the gold", {"1,1,10", "1,7,2"}, {}, {{1, 1, 610}}},
      // Quality 1 pieces in file order: 1010101, 1020101, 5010101, 6010101, 6020101, 1.
      {"random pieces stay apart", {"1,101,3"}, {0, 2, 0}, {{3, 1010101, 1}, {3, 5010101, 1}, {3, 1010101, 1}}},
      // Hero fragments: 30201, 30202, 30208.
      {"random hero fragments merge", {"1,203,4"}, {0, 1, 0, 0}, {{3, 30201, 3}, {3, 30202, 1}}},
      {"scrolls and soul stones", {"1,201,3", "1,202,4", "3,30101,2"}, {}, {{3, 30101, 5}, {3, 30105, 4}}},
      {"ids above a million stay apart", {"3,1000001,1", "3,1000001,1"}, {}, {{3, 1000001, 1}, {3, 1000001, 1}}},
      {"a hero not owned stays a hero", {"7,1002,1"}, {}, {{7, 1002, 1}}},
      {"an owned hero is half its unlock in fragments", {"7,1001,1"}, {}, {{3, 30201, 25}}},
      {"an item with a currency's id is no currency", {"3,1,2", "1,1,5"}, {}, {{3, 1, 2}, {1, 1, 5}}},
  };
  // All cases share this save, so the expected lists lean on its idle level of 1 and on hero 1001
  // being owned while 1002 is not.
  LocalSave& save = StartWithIdleLevel(1);
  for (const Case& c : cases) {
    // Assigned afresh, so draws left over from one case cannot leak into the next.
    draws = c.draws;
    EXPECT_EQ(Triples(save.GetDropFromString(c.texts, false, "Test")), c.expect) << c.what;
  }
}

TEST_F(RewardTest, TheReadyTripleFormMergesWithoutChangingTheCallersList) {
  LocalSave& save = StartWithIdleLevel(1);
  const std::vector<DropData> offer = {DropData(PropType::eEquip, 1000001, 1), DropData(PropType::eEquip, 1000001, 2),
                                       DropData(PropType::eCurrency, 1, 5), DropData(PropType::eCurrency, 1, 6)};
  const std::vector<DropData> copy = offer;
  const auto result = save.GetDropFromString(offer, false, "PersonalOffer");
  // Unlike the text form, ready triples merge even for ids above a million: 1 + 2 = 3 of item
  // 1000001.
  EXPECT_EQ(Triples(result), (std::vector<Triple>{{3, 1000001, 3}, {1, 1, 11}}));
  EXPECT_EQ(Triples(offer), Triples(copy));
}

TEST_F(RewardTest, GrantingReachesTheWalletBagRosterAndChests) {
  engine::LogCapture log;
  LocalSave& save = StartWithIdleLevel(2);
  // The balances are noted before the grant, and the checks below look at the difference.
  const int64_t gold = save.userInfo->Gold;
  const int64_t gems = save.userInfo->Diamond;
  const int32_t keys = save.userInfo->Key;
  const int32_t tickets = save.userInfo->TowerTicket;
  const auto result = save.GetDropFromString(
      {"1,1,100", "1,2,7", "1,3,50", "1,4,1", "1,8,2", "1,21,1", "1,22,2", "1,1001,99", "1,7,1", "3,30105,4", "3,1,2",
       "7,1008,1", "1,5,3", "1,6,3"},
      true, "Mail Reward");
  EXPECT_EQ(save.userInfo->Gold, gold + 100 + 600);  // 10 gold a minute for an hour
  EXPECT_EQ(save.userInfo->Diamond, gems + 7);
  EXPECT_EQ(save.userInfo->Key, keys + 50);  // past the maximum
  EXPECT_EQ(save.userInfo->reborncount, 1);
  EXPECT_EQ(save.userInfo->LuckyWheelTicket, 2);
  EXPECT_EQ(save.userInfo->DiamondNormalExtraCount, 2);  // one from the new save
  EXPECT_EQ(save.userInfo->DiamondLargeExtraCount, 2);
  EXPECT_EQ(Stack(save, 30105), 4);
  EXPECT_EQ(Stack(save, 1), 2);                 // item 1, not gold
  EXPECT_TRUE(save.mHero()->IsContainHero(1008));
  EXPECT_NE(save.GetPropByID(1010102), nullptr);  // the hero's own piece
  EXPECT_EQ(save.userInfo->TowerTicket, tickets + 3);
  // The unsupported currency is reported without stopping the rest of the list.
  EXPECT_TRUE(log.Contains("currency 6 is not granted here"));
  EXPECT_TRUE(log.Contains("context=Mail Reward"));

  // On disk after the writer's passes.
  auto main = MainFileAfterWriter();
  // The file must hold the same 100 + 600 gold as the record in memory.
  EXPECT_EQ(main->userInfo.Gold, gold + 700);
  EXPECT_EQ(main->userInfo.DiamondLargeExtraCount, 2);
  auto bag = FileAfterWriter<LocalSave::EquipData>("localequip.txt");
  // This bag comes straight from its file and has not been through the save's start-up load, so
  // the step is run by hand before the lookup.
  bag->init_equipone_uniqueid();
  EXPECT_NE(bag->GetPropByID(30105), nullptr);
  auto roster = FileAfterWriter<LocalSave::HeroData>("localhero.txt");
  EXPECT_TRUE(roster->IsContainHero(1008));
}

TEST_F(RewardTest, NoExpansionFormGrantsOnlyStacksAndPlainCurrencies) {
  LocalSave& save = Start();
  const int64_t gold = save.userInfo->Gold;
  save.AddProps({DropData(PropType::eEquip, 5010101, 1), DropData(PropType::eEquip, 30101, 3),
                 DropData(PropType::eCurrency, 1, 10), DropData(PropType::eCurrency, 7, 1),
                 DropData(PropType::eHero, 1002, 1)});
  EXPECT_EQ(save.GetPropByID(5010101), nullptr);  // a piece is skipped
  EXPECT_EQ(Stack(save, 30101), 3);
  // Exactly 10 more: the hour of gold in the list (currency 7) is not expanded into gold here.
  EXPECT_EQ(save.userInfo->Gold, gold + 10);
  EXPECT_FALSE(save.mHero()->IsContainHero(1002));
}

TEST_F(RewardTest, CurrencyTexts) {
  engine::LogCapture log;
  LocalSave& save = Start();
  const int64_t gold = save.userInfo->Gold;
  // Answers the one draw made by "1,1,2,6,1", whose count is a range instead of a fixed number.
  draws = {4};
  // The three bad texts are logged one by one and do not keep the good ones from being paid.
  save.Modify_drops({"1,1,10", "1,1,2,6,1", "3,1,5", "1,9,1", ""});
  EXPECT_EQ(save.userInfo->Gold, gold + 10 + 4);  // the drawn count within 2..6
  EXPECT_TRUE(log.Contains("Modify_drop other : 3,1,5 is not a valid type."));
  EXPECT_TRUE(log.Contains("Modify_drop currency : 1,9,1 is not a valid currency type."));
  EXPECT_TRUE(log.Contains("Modify_drop :  is error."));
}

TEST_F(RewardTest, PushRewardsReportABadPartAndGrantTheGoodOnes) {
  engine::LogCapture log;
  LocalSave& save = Start();
  const int64_t gold = save.userInfo->Gold;
  const int64_t gems = save.userInfo->Diamond;
  // Parts are id_count pairs split by semicolons; "2x5" lacks the underscore and "abc_1" has no
  // numeric id.
  save.DistributeReward("1_100;2x5;2_50;101_3;abc_1", "Push_Desc", "Push_Title");
  EXPECT_EQ(save.userInfo->Gold, gold + 100);
  EXPECT_EQ(save.userInfo->Diamond, gems + 50);
  EXPECT_EQ(save.GetHaveEquips(true).size(), 2u);  // the start piece and one random quality-1 piece
  EXPECT_TRUE(log.Contains("part \"2x5\""));
  EXPECT_TRUE(log.Contains("part \"abc_1\""));
  ASSERT_EQ(pushShown.size(), 1u);
  EXPECT_EQ(pushShown[0].title, "Push_Title");
  // The window gets the parts as they were pushed: 101 with count 3 is listed itself, not the
  // piece drawn for it.
  EXPECT_EQ(Triples(pushShown[0].rewards), (std::vector<Triple>{{1, 1, 100}, {1, 2, 50}, {1, 101, 3}}));

  // Nothing good: nothing shown.
  pushShown.clear();
  save.DistributeReward("", "Push_Desc", "Push_Title");
  EXPECT_TRUE(pushShown.empty());
}

// Found by fuzzing the pushed reward texts: stacks and keys pushed past 32 bits used to wrap around.
TEST_F(RewardTest, PushRewardsPastThe32BitRangeStopAtTheTopAndAreReported) {
  LocalSave& save = Start();
  engine::LogCapture log;
  // Twice 1216300101 is 2432600202, above the 32-bit maximum of 2147483647. The second key part
  // likewise starts from a total already at the top or beyond.
  save.DistributeReward("201_1216300101;201_1216300101;3_2147483647;3_2147483647", "Push_Desc", "Push_Title");
  EXPECT_EQ(Stack(save, 30101), INT32_MAX);  // equipment scrolls
  EXPECT_EQ(save.userInfo->Key, INT32_MAX);
  EXPECT_TRUE(log.Contains("AddEquipInternal")) << log.Text();
  EXPECT_TRUE(log.Contains("Modify_Key")) << log.Text();
}

TEST_F(RewardTest, NewEntriesAndUnknownRows) {
  engine::LogCapture log;
  LocalSave& save = Start();
  // An id without a table row still yields an entry with that id and count, and the gap is only
  // logged.
  const LocalSave::EquipOne unknown = save.GetNewEquipByID(424242, 2);
  EXPECT_EQ(unknown.EquipID, 424242);
  EXPECT_EQ(unknown.Count, 2);
  EXPECT_EQ(unknown.WearIndex, -1);
  EXPECT_TRUE(log.Contains("Equip_equip dont have [424242]"));
  // A known row starts at level 1.
  EXPECT_EQ(save.GetNewEquipByID(1205, 1).Level, 1);
}

}  // namespace
