// The shipped design tables hold together: every model builds without a report (and a second build adds
// nothing), every id one table names has its row in the other, and every reward they give can be granted.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/culture/Culture.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/ChapterModel.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/DropGoldModel.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/EntityModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/models/MapModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/SeasonModels.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/tables/models/SkillModels.h"
#include "src/tables/models/TowerModels.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableLinks.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// Cross-checks the shipped design tables against each other, reading them through the shared
// LocalModelManager. The tests walk the tables, look up the ids that one table takes from another,
// and pass rewards to ExpectGrantable, which decides by reward type which table must hold the row.
// Random drops are rolled from a fixed seed inside a LogCapture, so a failure can be repeated and
// a logged error fails the test. Where a model asks for the player's chapter, a TableLinks
// function is replaced and reset afterwards.
LocalModelManager& Shipped() {
  tables_test::LoadShippedTables();
  return LocalModelManager::Instance();
}

// Whether a reward can be granted: a known currency, an item, card, hero or selection that has its row.
void ExpectGrantable(const DropModel::DropData& reward, const std::string& where) {
  LocalModelManager& m = Shipped();
  const int32_t id = reward.id;
  switch (reward.type) {
    case PropType::eCurrency: {
      // A closed list of currency ids: a table that starts to use a new one fails here until it is
      // added.
      const bool known = (id >= 1 && id <= 9) || id == 21 || id == 22 || (id >= 101 && id <= 108) || reward.is_random_equip_with_pos() ||
                         (id >= 201 && id <= 204) || id == 301 || (id >= 601 && id <= 604) || (id >= 1001 && id <= 1003) || id == 2001;
      EXPECT_TRUE(known) << where << ": currency " << id;
      if (reward.is_random_equip_with_pos()) {
        const int32_t code = id - 100;
        // The lookup takes the id itself again: id 113 gives code 13 and asks for 113.
        EXPECT_FALSE(m.EquipStatModel().GetSIDPersonalOffer(100 + code).empty()) << where << ": no piece for code " << id;
      }
      if (id >= 101 && id <= 108) {
        // Ids 101 to 108 stand for qualities 1 to 8, so 105 needs at least one piece of quality 5.
        EXPECT_NE(m.EquipStatModel().GetQuality(id - 100), nullptr) << where << ": no piece of quality " << id - 100;
      }
      break;
    }
    case PropType::eEquip: EXPECT_NE(m.EquipStatModel().GetBeanById(id), nullptr) << where << ": item " << id; break;
    case PropType::eCard: EXPECT_NE(m.TalentStatModel().GetBeanById(id), nullptr) << where << ": card " << id; break;
    case PropType::eHero: EXPECT_NE(m.HeroStatModel().GetBeanById(id), nullptr) << where << ": hero " << id; break;
    case PropType::eRewardSelection: EXPECT_NE(m.RewardSelectionModel().GetBeanById(id), nullptr) << where << ": selection " << id; break;
    // Any other kind is a failure, ePersonalOffer included; the personal offer test handles that
    // kind before it calls here.
    default: ADD_FAILURE() << where << ": reward kind " << static_cast<int32_t>(reward.type);
  }
  // Stands outside the switch, so it holds for all kinds: a reward of zero or fewer is an error.
  EXPECT_GT(reward.count, 0) << where;
}

void ExpectGrantable(const std::vector<std::string>& texts, const std::string& where) {
  // GetDropDatas leaves out empty texts, so an empty list passes; tests that need a reward to be
  // there must check that themselves.
  for (const DropModel::DropData& reward : DropModel::GetDropDatas(texts)) ExpectGrantable(reward, where);
}

TEST(ShippedContent, EveryModelIsBuiltOnce) {
  LocalModelManager& m = Shipped();
  // The sizes are taken before the second build, to be compared with those after it.
  const size_t characters = m.CharacterStatModel().GetAllBeans().size();
  const size_t heroes = m.HeroStatModel().GetAllBeans().size();
  const size_t equipment = m.EquipStatModel().GetAllBeans().size();
  const size_t modes = m.ActivityModel().GetDifficults().size();
  const size_t towers = m.TowerModel().GetAllBeans().size();
  const size_t skills = m.SkillChapterModel().GetAllBeans().size();
  const size_t levels = m.AccountLevelModel().GetMaxLevel();
  const size_t shop = m.ShopModel().GetAllBeans().size();
  // A single empty table makes the product 0, so one check covers all eight. It also keeps the
  // comparison below from passing on 0 against 0.
  EXPECT_GT(characters * heroes * equipment * modes * towers * skills * levels * shop, 0u);
  // Starts after the first load, so it holds only what the second build reports.
  engine::LogCapture log;
  m.Init();  // a second build adds no row anywhere
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_EQ(m.CharacterStatModel().GetAllBeans().size(), characters);
  EXPECT_EQ(m.HeroStatModel().GetAllBeans().size(), heroes);
  EXPECT_EQ(m.EquipStatModel().GetAllBeans().size(), equipment);
  EXPECT_EQ(m.ActivityModel().GetDifficults().size(), modes);
  EXPECT_EQ(m.TowerModel().GetAllBeans().size(), towers);
  EXPECT_EQ(m.SkillChapterModel().GetAllBeans().size(), skills);
  EXPECT_EQ(m.AccountLevelModel().GetMaxLevel(), static_cast<int32_t>(levels));
  EXPECT_EQ(m.ShopModel().GetAllBeans().size(), shop);
}

TEST(ShippedContent, ChaptersMonstersAndDrops) {
  LocalModelManager& m = Shipped();
  const ChapterStatModel& stats = m.ChapterStatModel();
  // Without a chapter the loop below would check nothing and pass.
  ASSERT_GE(stats.GetTotalChapter(), 1);
  for (int32_t chapter = 1; chapter <= stats.GetTotalChapter(); ++chapter) {
    // Chapter numbers start at 1 and row ids at 101, so chapter 3 must be row 103.
    EXPECT_EQ(stats.GetBeanByChapter(chapter).ID, 100 + chapter);
    EXPECT_GT(m.ChapterModel().GetChapter(chapter).Count, 0) << chapter;
    // The chapter's equipment drop leads to a DropFake row, whose own links are checked further
    // down.
    EXPECT_NE(m.DropFakeModel().GetBeanById(stats.GetEquipDropID(chapter)), nullptr) << chapter;
    EXPECT_NE(m.ChestEpicModel().GetBeanById(chapter), nullptr) << chapter;
    EXPECT_NE(m.ChestNormalModel().GetBeanById(chapter), nullptr) << chapter;
    EXPECT_NE(m.ShopMysticShowModel().GetBeanById(chapter), nullptr) << chapter;
    EXPECT_TRUE(m.LanguageModel().GetBeanDic().count("ChapterName_" + std::to_string(chapter))) << chapter;
    // Each room style the chapter names has its tile atlas and its first map template.
    for (const std::string& style : stats.GetBeanByChapter(chapter).StyleSequence) {
      const std::string content = DORVELIN_CONTENT_DIR;
      // A style "12" would need Atlas/map12.json and Game/Map/Map1201.prefab.
      EXPECT_TRUE(engine::Files::Exists(content + "/Atlas/map" + style + ".json")) << chapter << " " << style;
      EXPECT_TRUE(engine::Files::Exists(content + "/Game/Map/Map" + style + "01.prefab")) << chapter << " " << style;
    }
  }
  for (const Soldier& soldier : m.SoldierModel().GetAllBeans()) {
    EXPECT_NE(m.CharacterStatModel().GetBeanById(soldier.CharID), nullptr) << soldier.CharID;
    EXPECT_NE(m.DropGoldModel().GetBeanById(soldier.GoldDropGold1), nullptr) << soldier.CharID;
  }
  for (const CharacterStat& kind : m.CharacterStatModel().GetAllBeans()) {
    // A weapon id of 0 means no weapon and needs no row.
    if (kind.WeaponID != 0) {
      EXPECT_NE(m.WeaponStatModel().GetBeanById(kind.WeaponID), nullptr) << kind.CharID;
    }
    for (int32_t skill : kind.Skills) EXPECT_NE(m.SkillBattleModel().GetBeanById(skill), nullptr) << kind.CharID;
  }
  for (const DropFake& link : m.DropFakeModel().GetAllBeans()) {
    EXPECT_NE(m.DropModel().GetBeanById(link.DropID), nullptr) << link.ID;
    // The jump leads to another row of this same table, so following the links never leaves it.
    EXPECT_NE(m.DropFakeModel().GetBeanById(link.JumpDrop), nullptr) << link.ID;
  }
  for (const ChestEpic& chest : m.ChestEpicModel().GetAllBeans()) {
    for (int32_t drop : {chest.SingleDrop, chest.GiftDrop, chest.GuaranteeDrop}) EXPECT_NE(m.DropModel().GetBeanById(drop), nullptr) << drop;
  }
  // Every drop and gold pile rolls without a report and gives only what can be granted.
  engine::Random::InitState(7);
  engine::LogCapture log;
  for (const Drop& drop : m.DropModel().GetAllBeans()) {
    // One roll shows only some of a drop's results, so each is rolled 50 times; a very rare result
    // can still go unseen.
    for (int i = 0; i < 50; ++i) {
      for (const auto& reward : m.DropModel().GetDropList(drop.DropID)) ExpectGrantable(reward, "drop " + std::to_string(drop.DropID));
    }
  }
  for (const DropGolds& gold : m.DropGoldModel().GetAllBeans()) EXPECT_FALSE(m.DropGoldModel().GetDropList(gold.ID).empty()) << gold.ID;
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
}

TEST(ShippedContent, RewardsOfEveryTable) {
  LocalModelManager& m = Shipped();
  for (const BoxChapter& box : m.BoxChapterModel().GetAllBeans()) ExpectGrantable(box.Reward, "progress chest");
  for (const AccountLevel& level : m.AccountLevelModel().GetAllBeans()) ExpectGrantable(level.Rewards, "account level");
  for (const Tower& floor : m.TowerModel().GetAllBeans()) ExpectGrantable(floor.Reward, "tower floor");
  for (const EndlessReward& stage : m.EndlessRewardModel().GetAllBeans()) ExpectGrantable(stage.Rewards, "endless stage");
  for (const DailyLoginReward& day : m.DailyLoginRewardModel().GetAllBeans()) ExpectGrantable(day.Reward, "login day");
  for (const Shop& row : m.ShopModel().GetAllBeans()) ExpectGrantable(row.PackValue, "shop row " + std::to_string(row.ID));
  // Only the paid column of the two funds is checked here; the free one belongs to the funding
  // pass test.
  for (const GemFunding& row : m.GemFundingModel().GetAllBeans()) ExpectGrantable(row.PremiumReward, "gems fund");
  for (const ShardFunding& row : m.ShardFundingModel().GetAllBeans()) ExpectGrantable(row.PremiumReward, "shards fund");
  for (const QuestReward& chest : m.QuestRewardModel().GetAllBeans()) ExpectGrantable(chest.Reward, "quest chest");
  for (const EventBossReward& row : m.EventBossRewardModel().GetAllBeans()) ExpectGrantable(row.Rewards, "boss reward");
  for (const RecurringEventItemModel& row : m.RecurringEventModel().GetAllBeans()) ExpectGrantable(row.Rewards, "recurring event");
  // Built here as a separate object, not taken from the manager, so its rows exist only once
  // InitDefaultData has run.
  BattlePassModel pass;
  pass.InitDefaultData();
  EXPECT_GT(pass.maxBPLevel(), 0);
  EXPECT_FALSE(pass.getExtraReward().empty());
  for (const BattlePass& level : pass.GetAllBeans()) {
    ExpectGrantable(level.FreeReward, "pass level");
    ExpectGrantable(level.PaidReward, "pass level");
  }
  // Seeded again so that the rolls don't depend on which tests ran before.
  engine::Random::InitState(11);
  engine::LogCapture log;
  // The same four ids that ExpectGrantable accepts as chest currencies, opened here to check what
  // is inside.
  for (int32_t chest = 601; chest <= 604; ++chest) {
    for (const auto& reward : m.BattlePassChestModel().GetRewardFromBPChest(chest)) ExpectGrantable(reward, "pass chest");
  }
  for (int32_t chapter = 1; chapter <= m.ChapterStatModel().GetTotalChapter(); ++chapter) {
    // The link stands in for the player's progress, so the daily shop can be asked for its goods
    // in each chapter. The chapter is captured by value, because the link remains set after the
    // loop variable is gone.
    TableLinks::Get().Stage_GetCurrentChapter = [chapter] { return chapter; };
    for (ShopDailyType tab : {ShopDailyType::Ads, ShopDailyType::Daily, ShopDailyType::Weekly}) {
      const auto goods = m.ShopDailyModel().GetShopItems(tab);
      // Asserted because the list is dereferenced on the next line.
      ASSERT_TRUE(goods.has_value());
      for (const ShopDailyItemModel* good : *goods) ExpectGrantable(DropModel::GetDropData(good->ProductId), "daily shop");
    }
    // For each chapter and type the list must be exactly as long as the number of goods that type
    // sells.
    for (int32_t type = 1; type <= 6; ++type) EXPECT_EQ(m.ShopMysticModel().GetListByStage(chapter, type).size(),
                                                        static_cast<size_t>(ShopMysticModel::GetSellCount(type)));
  }
  // Puts the default links back for the tests that follow.
  TableLinks::Reset();
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  EXPECT_GT(m.ShopModel().buy_gold_diamond(2), 0);
  EXPECT_NE(m.ShopModel().GetBatllePassRecords(), nullptr);
  EXPECT_NE(m.ShopModel().GetGemsFundRecords(), nullptr);
  EXPECT_NE(m.ShopModel().GetShardsFundRecords(), nullptr);
}

// Every trigger can bring an offer; each offer has its Shop row with the same store product (the
// purchase finds the offer by it) and a basket whose selection slots have items to pick from.
TEST(ShippedContent, PersonalOffers) {
  LocalModelManager& m = Shipped();
  // Collects the triggers in use, to be compared as a whole after the loop.
  std::set<int32_t> triggers;
  // Set once a selection slot has been met.
  bool slot = false;
  for (const PersonalOffer& offer : m.PersonalOfferModel().GetAllBeans()) {
    const std::string where = "personal offer " + std::to_string(offer.ID);
    triggers.insert(offer.EventTrigger);
    EXPECT_FALSE(offer.TargetUser.empty()) << where;
    EXPECT_GT(offer.TimeDuration, 0) << where;
    const Shop* row = m.ShopModel().GetBeanById(offer.ID);
    // The row is dereferenced below, so the test stops here if it is missing.
    ASSERT_NE(row, nullptr) << where;
    EXPECT_EQ(row->ProductID, offer.ProductID) << where;
    EXPECT_TRUE(m.PersonalOfferModel().isPersonalOffer(row->ProductID)) << where;
    for (const DropModel::DropData& reward : m.PersonalOfferModel().GetReward(offer.ID)) {
      // A selection slot is not a fixed item: its id is a code for which the player picks a piece.
      // ExpectGrantable would reject the kind, so its row and count are checked here instead.
      if (reward.type != PropType::ePersonalOffer) {
        ExpectGrantable(reward, where);
        continue;
      }
      slot = true;
      EXPECT_FALSE(m.EquipStatModel().GetSIDPersonalOffer(reward.id).empty()) << where << ": slot " << reward.id;
      EXPECT_GT(reward.count, 0) << where;
    }
    // The rules that read SpecialCondition find the values they need.
    if (offer.EventTrigger == 1) {
      EXPECT_EQ(offer.SpecialCondition.size(), 1u) << where;
    }
    if (offer.EventTrigger == 2) {
      // Asserted because both elements are read next; they form a range whose lower bound comes
      // first, and equal bounds are allowed.
      ASSERT_EQ(offer.SpecialCondition.size(), 2u) << where;
      EXPECT_LE(offer.SpecialCondition[0], offer.SpecialCondition[1]) << where;
    }
  }
  // The sets must match exactly: an unused trigger fails, and so does an unknown eighth.
  EXPECT_EQ(triggers, (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7}));
  // Shows that the slot checks above really ran for at least one offer.
  EXPECT_TRUE(slot);
}

// The gem pass has a step for every chapter that can be passed (all but the last), the shard pass only
// steps on floors the tower has; every reward of both can be granted.
TEST(ShippedContent, FundingPassStepsMatchTheChaptersAndTheTower) {
  LocalModelManager& m = Shipped();
  std::vector<int32_t> chapters, expected;
  for (const GemFunding& row : m.GemFundingModel().GetAllBeans()) {
    chapters.push_back(row.Chapter);
    ExpectGrantable(row.FreeReward, "gems fund");
  }
  for (int32_t chapter = 1; chapter < m.ChapterStatModel().GetTotalChapter(); ++chapter) expected.push_back(chapter);
  // Comparing whole lists also catches gaps, repeats and a wrong row order. With five chapters the
  // table must read 1, 2, 3, 4.
  EXPECT_EQ(chapters, expected);
  ASSERT_FALSE(m.ShardFundingModel().GetAllBeans().empty());
  for (const ShardFunding& row : m.ShardFundingModel().GetAllBeans()) {
    // Floor ids are the level added to a fixed base: level 5 is floor 10010005.
    const int32_t floorId = 10010000 + row.Level;
    // The range is made from two calls, so both must return the same container.
    EXPECT_TRUE(std::any_of(m.TowerModel().GetAllBeans().begin(), m.TowerModel().GetAllBeans().end(),
                            [floorId](const Tower& floor) { return floor.ID == floorId; }))
        << row.Level;
    ExpectGrantable(row.FreeReward, "shards fund");
    // The number matters only for steps marked as special; the others may leave it at 0.
    if (row.isSpecialShard) { EXPECT_GT(row.SpecialShardNum, 0) << row.Level; }
  }
}

}  // namespace
