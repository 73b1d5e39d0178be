// The registry over the shipped tables, the table-specific lookups and the record accessors.
#include <gtest/gtest.h>

#include <thread>
#include <type_traits>

#include "engine/base/Log.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"
#include "src/tables/ShopTables.h"
#include "tests/tables/TablesTestSupport.h"

using tables_test::TempDir;

namespace {

// A registry of its own, loaded from the shipped content with the given data folder.
struct FreshRegistry {
  // Points the paths at the shipped content and the given data folder before loading, because
  // LoadAllConfigLocal reads from whatever folders are set at that moment.
  explicit FreshRegistry(const std::string& dataDir) {
    engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
    engine::Paths::SetDataDir(dataDir);
    // The loaded flag is static, shared by all managers. While it is set a load returns with
    // nothing read, so a new manager would keep null tables after an earlier load.
    ConfigManager::SetIsLoadedConfigLocal(false);
    manager.LoadAllConfigLocal();
  }
  // The flag outlives the manager that set it; clearing it here lets the next test load for
  // itself.
  ~FreshRegistry() { ConfigManager::SetIsLoadedConfigLocal(false); }
  ConfigManager manager;
};

TEST(ConfigManager, ShippedContentLoadsWithoutALoaderError) {
  TempDir data;
  engine::LogCapture log;
  FreshRegistry registry(data.str());
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  // Looked for on its own, so that a missing table fails the test even if its report is not
  // counted as an error.
  EXPECT_FALSE(log.Contains("not found or not readable")) << log.Text();
  EXPECT_TRUE(ConfigManager::IsLoadedConfigLocal());
  ConfigManager& m = registry.manager;
  ASSERT_TRUE(m.configLogic && m.configChapter16 && m.configAchivement && m.configBattleSkill && m.configRewardSelection);
  EXPECT_FALSE(m.configLogic->GetAllConfig().empty());
  EXPECT_FALSE(m.configLanguage->GetAllConfig().empty());
  EXPECT_FALSE(m.configExp->GetAllConfig().empty());
}

TEST(ConfigManager, SecondLoadKeepsTheTablesAndReadsNothing) {
  TempDir data;
  FreshRegistry registry(data.str());
  // The address tells whether the table object was replaced; the value checked below tells whether
  // the same object was filled again.
  const ConfigLogic* first = registry.manager.configLogic.get();
  // Written after the first load, so 999 could only come from a second read.
  data.Write("Configs/ConfigLogic.txt", "ID\tNotes\tValue\n1\tchanged\t999\n");
  registry.manager.LoadAllConfigLocal();
  EXPECT_EQ(registry.manager.configLogic.get(), first);
  EXPECT_NE(first->GetConfigByID(1)->Value, 999.0f);
}

TEST(ConfigManager, ABackgroundLoadIsWaitedForAndReportsAsTheMainThreadWould) {
  TempDir data;
  data.Write("Configs/ConfigLogic.txt", "ID\tNotes\tValue\n1\tloose\t999\n");
  // A header and no rows: this is the one error the test expects, and it arises on a background
  // thread.
  data.Write("Configs/ConfigChapterStat.txt", "header\n");
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir(data.str());
  ConfigManager::SetIsLoadedConfigLocal(false);
  engine::LogCapture log;
  ConfigManager manager;
  manager.LoadAllConfigLocalInBackground();
  manager.LoadAllConfigLocalInBackground();  // already under way: no second load
  EXPECT_FALSE(ConfigManager::IsLoadedConfigLocal());  // only the wait marks the tables loaded
  manager.LoadAllConfigLocal();
  EXPECT_TRUE(ConfigManager::IsLoadedConfigLocal());
  ASSERT_TRUE(manager.configLogic && manager.configLanguage);
  // 999 stands only in the loose file, so the background load looks in the data folder before the
  // shipped content, as a direct load does.
  EXPECT_EQ(manager.configLogic->GetConfigByID(1)->Value, 999.0f);
  EXPECT_FALSE(manager.configLanguage->GetAllConfig().empty());
  EXPECT_TRUE(log.Contains("Table Configs/ConfigChapterStat: no rows loaded")) << log.Text();
  // Exactly one: a second load started by the repeated call would report the empty chapter table
  // again.
  EXPECT_EQ(log.ErrorCount(), 1) << log.Text();
  // Loaded: a later background start does nothing.
  const ConfigLogic* first = manager.configLogic.get();
  manager.LoadAllConfigLocalInBackground();
  manager.LoadAllConfigLocal();
  EXPECT_EQ(manager.configLogic.get(), first);
  // No FreshRegistry is used here, so the test clears the shared flag itself.
  ConfigManager::SetIsLoadedConfigLocal(false);
}

// What the text work saw of the text table, on its own thread.
struct TextsSeen {
  // A default id belongs to no thread, which lets the test tell "ran elsewhere" from "never ran".
  std::thread::id thread;
  const ConfigLanguage* table = nullptr;
  size_t rows = 0;
};
// The callbacks capture nothing, so they pass their findings through this global and the static
// locals of the test. The test reads them only after LoadAllConfigLocal has waited for both
// threads; reading earlier would be a data race.
TextsSeen g_textsSeen;

TEST(ConfigManager, TheTextTableLoadsOnItsOwnThreadOnceAndEachThreadsWorkSeesItsTables) {
  TempDir data;
  // A loose text table: the texts' thread lists the data folder as the other tables' thread does.
  data.Write("Configs/ConfigLanguage.txt",
             "TID\tCN_s\tCN_t\tEN\tFR\tDE\tID\tJP\tKR\tPT_BR\tRU\tES_ES\tVN\tTH\n"
             "only\ts\tt\ten\tfr\tde\tid\tjp\tkr\tpt\tru\tes\tvn\tth\n");
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  engine::Paths::SetDataDir(data.str());
  ConfigManager::SetIsLoadedConfigLocal(false);
  engine::LogCapture log;
  ConfigManager manager;
  // Assigned on its own line, since the initializer of a static local runs only once: a repeated
  // run in the same process would otherwise point at the previous manager.
  static ConfigManager* seenBy;
  seenBy = &manager;
  g_textsSeen = {};
  static std::thread::id tablesThread;
  static bool tablesLoaded;
  // Statics keep their values between repeated runs, so both are reset before the threads start.
  tablesThread = {};
  tablesLoaded = false;
  manager.LoadAllConfigLocalInBackground(
      [] {
        g_textsSeen.thread = std::this_thread::get_id();
        g_textsSeen.table = seenBy->configLanguage.get();
        g_textsSeen.rows = g_textsSeen.table != nullptr ? g_textsSeen.table->GetAllConfig().size() : 0;
      },
      [] {
        tablesThread = std::this_thread::get_id();
        // Both pointers must already be set when this runs, which shows that the work comes after
        // the tables and not beside them.
        tablesLoaded = seenBy->configLogic && seenBy->configChapter16;
      });
  manager.LoadAllConfigLocal();
  EXPECT_NE(g_textsSeen.thread, std::this_thread::get_id());
  // The check above would also pass for work that never ran, because a default id differs from
  // every running thread's; this one rules that out.
  EXPECT_NE(g_textsSeen.thread, std::thread::id());
  // The other tables' work ran on their thread, after them, and was waited for too.
  EXPECT_NE(tablesThread, std::this_thread::get_id());
  EXPECT_NE(tablesThread, g_textsSeen.thread);
  EXPECT_NE(tablesThread, std::thread::id());
  EXPECT_TRUE(tablesLoaded);
  // The work saw the table the registry keeps: loaded once, by that thread, from the loose file.
  ASSERT_TRUE(manager.configLanguage && manager.configLogic && manager.configChapter16);
  EXPECT_EQ(g_textsSeen.table, manager.configLanguage.get());
  EXPECT_EQ(g_textsSeen.rows, 1u);
  EXPECT_NE(manager.configLanguage->GetConfigByID("only"), nullptr);
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  // A load from scratch afterwards reads the text table again, on the calling thread.
  ConfigManager::SetIsLoadedConfigLocal(false);
  // Two rows where the first file had one, so a size of 2 can only come from a new read and not
  // from a table kept from the background load.
  data.Write("Configs/ConfigLanguage.txt",
             "TID\tCN_s\tCN_t\tEN\tFR\tDE\tID\tJP\tKR\tPT_BR\tRU\tES_ES\tVN\tTH\n"
             "a\ts\tt\ten\tfr\tde\tid\tjp\tkr\tpt\tru\tes\tvn\tth\n"
             "b\ts\tt\ten\tfr\tde\tid\tjp\tkr\tpt\tru\tes\tvn\tth\n");
  manager.LoadAllConfigLocal();
  ASSERT_TRUE(manager.configLanguage);
  EXPECT_EQ(manager.configLanguage->GetAllConfig().size(), 2u);
  ConfigManager::SetIsLoadedConfigLocal(false);
}

TEST(ConfigManager, EachChapterFileHasItsOwnTableWithATextKey) {
  TempDir data;
  // The first key is written with quotes and the second without. The defence of 9000000000 is past
  // the 32-bit limit of 2147483647, so the column has to hold 64 bits.
  data.Write("Configs/ConfigChapter5.txt",
             "ID\tAttributes\tMapAttributes\tStandardDefence\tRoomIDs\tRoomIDs1\tNotes\n"
             "\"1\"\t\tTrapHit% + 50\t120\t1;2\t\tquoted key\n"
             "2\t\t\t9000000000\t3\t\tplain key\n");
  FreshRegistry registry(data.str());
  const ConfigChapter& five = *registry.manager.configChapter5;
  ASSERT_EQ(five.GetAllConfig().size(), 2u);
  // Quotes in the file are part of the key: the bare 1 finds nothing, and the row answers only to
  // the text with its quotes.
  EXPECT_EQ(five.GetConfigByID("1"), nullptr);
  ASSERT_NE(five.GetConfigByID("\"1\""), nullptr);
  EXPECT_EQ(five.GetConfigByID("2")->StandardDefence, 9000000000LL);
  // The loose chapter 5 is not seen by chapter 4, which keeps its shipped rooms.
  EXPECT_EQ(registry.manager.configChapter4->GetConfigByID("2"), nullptr);
  EXPECT_NE(registry.manager.configChapter4->GetConfigByID("4-1"), nullptr);
}

TEST(ConfigManager, ChapterStatNeedsAllThirtyTwoCells) {
  TempDir data;
  std::string line31, line33;
  // The tab goes before each cell but the first, giving "1", tab, "2" and so on up to 31, one cell
  // short of the 32 columns.
  for (int i = 0; i < 31; ++i) line31 += (i ? "\t" : "") + std::to_string(i + 1);
  line33 = line31 + "\t32\textra";
  data.Write("Configs/ConfigChapterStat.txt", "header\n" + line31 + "\n" + line33 + "\n");
  engine::LogCapture log;
  FreshRegistry registry(data.str());
  EXPECT_TRUE(log.Contains("Load config Configs/ConfigChapterStat line 1 error 31,32"));
  ASSERT_EQ(registry.manager.configChapterStat->GetAllConfig().size(), 1u);
  // The last column takes the 32nd cell, and the spare 33rd is dropped without costing the row.
  EXPECT_EQ(registry.manager.configChapterStat->GetAllConfig()[0].ArtifactLimit, "32");
}

TEST(ConfigManager, TableSpecificLookups) {
  TempDir data;
  // Row 11 has quotes around its pack value and row 12 around its product ID, to show which reader
  // strips them.
  data.Write("Configs/ConfigShop.txt",
             "ID\tShopType\tProductID\tIconName\tShowCond\tCloseCond\tPosition\tProductType\tProductNum\tPriceType\tPrice\t"
             "PackValue\tValueMultiplier\n"
             "11\t1\tcom.dorvelin.gems1\ticon\t0\t0\t1\t1\t100\t0\t0.99\t\"1,2,100\"\t1\n"
             "12\t1\t\"com.dorvelin.gems2\"\ticon\t0\t0\t2\t1\t550\t0\t4.99\t1,2,550\t1\n");
  data.Write("Configs/ConfigAchievement.txt",
             "id\tachievementName\tcappedValue\tactivationValue\trelatedProperties\tachievementReward\n"
             "1\tFirst blood\t1\t1\tkills\t10\n2\tHunter\t100\t1\tkills\t50\n");
  FreshRegistry registry(data.str());
  ConfigShop& shop = *registry.manager.configShop;
  ASSERT_NE(shop.GetConfigByProductID("com.dorvelin.gems1"), nullptr);
  EXPECT_EQ(shop.GetConfigByID(12)->ProductNum, 550);
  EXPECT_EQ(shop.GetConfigByProductID("com.dorvelin.gems1")->ID, 11);
  // The product lookup compares the raw cell, so an ID quoted in the file is not found without its
  // quotes.
  EXPECT_EQ(shop.GetConfigByProductID("com.dorvelin.gems2"), nullptr);
  EXPECT_NE(shop.GetConfigByProductID("\"com.dorvelin.gems2\""), nullptr);
  // The cell holds "1,2,100" with quotes; GetReward takes them off.
  EXPECT_EQ(shop.GetConfigByID(11)->GetReward(), "1,2,100");

  ConfigAchivement& achievements = *registry.manager.configAchivement;
  // Both rows name kills, and the first in file order is returned.
  EXPECT_EQ(achievements.GetConfigByProperty("kills")->id, 1);
  EXPECT_EQ(achievements.GetConfigByProperty("deaths"), nullptr);
  EXPECT_EQ(achievements.GetConfigByID(2)->achievementName, "Hunter");
}

TEST(ConfigManager, RecordTypesAndAccessors) {
  static_assert(std::is_base_of_v<ConfigDataTable<ConfigBoxSilverRecord>, ConfigChestEpic>);
  static_assert(std::is_base_of_v<ConfigDataTable<ConfigAchivementRecord>, ConfigAchivement>);
  static_assert(std::is_base_of_v<ConfigDataTable<ConfigSkillBattleRecord>, ConfigSkillBattle>);
  // A row with fewer cells than its record has columns is dropped, so a column added or removed by
  // mistake changes which rows load. These sizes pin that down.
  EXPECT_EQ(ConfigChapterStatRecord::Columns().size(), 32u);
  EXPECT_EQ(ConfigDailyMissionStatRecord::Columns().size(), 38u);
  EXPECT_EQ(ConfigEquipStatRecord::Columns().front().name, std::string("Install"));
  EXPECT_EQ(ConfigDailyTypeRecord::Columns().back().name, std::string("_ExtraArgs"));

  ConfigQuestRewardRecord quest;
  // Underscores are stripped from the ends but quotes are not: the quoted text below comes back
  // unchanged.
  quest.Reward = "__1,2,50__";
  EXPECT_EQ(quest.GetReward(), "1,2,50");
  quest.Reward = "\"1,2,50\"";
  EXPECT_EQ(quest.GetReward(), "\"1,2,50\"");

  ConfigLanguageRecord text;
  text.CN_s = "\"你好\"";
  // Every quote at either end is trimmed, not one per side: both closing quotes go, while the one
  // before hi stays because it is inside the text.
  text.EN = "\"Say \"hi\"\"";
  EXPECT_EQ(text.CN_s, "\"你好\"");
  EXPECT_EQ(text.GetEN(), "Say \"hi");

  ConfigEventExchangeRecord exchange;
  // A quoted empty cell gives no entries at all, but empty parts of a filled list are kept: the
  // double semicolon below gives an empty middle entry.
  exchange.Rewards = "\"\"";
  EXPECT_TRUE(exchange.RewardArray().empty());
  exchange.Rewards = "\"1,1,5;;3,30101,1\"";
  EXPECT_EQ(exchange.RewardArray(), (std::vector<std::string>{"1,1,5", "", "3,30101,1"}));
  ConfigEventDealRecord deal;
  // The closing semicolon leaves an empty last entry, so callers must expect empty texts.
  deal.Reward = "1,2,10;";
  EXPECT_EQ(deal.RewardArray(), (std::vector<std::string>{"1,2,10", ""}));

  ConfigBattlePassRecord pass;
  // A record whose TypeReward was not set counts as a pass reward.
  EXPECT_EQ(pass.enumParse(), BattlePassRewardType::passReward);
  pass.TypeReward = 3;
  EXPECT_EQ(pass.enumParse(), BattlePassRewardType::extraReward);
}

TEST(ConfigManager, BattlePassChestRanges) {
  ConfigBattlePassChestRecord chest;
  // The first two parts are the low and high ends; the third, 99, is ignored.
  const ItemRange range = chest.SetAttribute(201, "5;10;99");
  EXPECT_EQ(range.ItemID, 201);
  EXPECT_TRUE(range.hasValue);
  EXPECT_EQ(range.minValue, 5);
  EXPECT_EQ(range.maxValue, 10);
  // A range needs two numbers. One number, an empty text, a missing second part and plain letters
  // all give no range, yet the item ID is still filled in.
  for (const char* none : {"7", "", "7;", "x;y"}) {
    const ItemRange single = chest.SetAttribute(2, none);
    EXPECT_EQ(single.ItemID, 2);
    EXPECT_FALSE(single.hasValue) << none;
  }
}

}  // namespace
