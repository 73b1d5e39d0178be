// The model owner and the language and experience models.
#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/ExpModel.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/models/LogicModel.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

TEST(LocalModelManager, ModelsAreMadeOnceAndFilledInPlace) {
  LocalModelManager& manager = LocalModelManager::Instance();
  DropModel* drop = &manager.DropModel();
  EXPECT_EQ(drop, &manager.DropModel());
  // A holder that keeps the language map from before the build sees every text afterwards.
  const LanguageModel::BeanDic& earlyMap = manager.LanguageModel().GetBeanDic();
  const LogicModel& logic = manager.LogicModel();

  // The build reads the save nowhere: the mystery shop asks for its chance record when it draws.
  int saveAsked = 0;
  TableLinks::Get().MysticShopData = [&] {
    ++saveAsked;
    return TableLinks::MysticShopRecord();
  };
  engine::LogCapture log;
  const bool built = tables_test::LoadShippedTables();
  TableLinks::Reset();

  EXPECT_EQ(drop, &manager.DropModel());
  EXPECT_EQ(&logic, &manager.LogicModel());
  EXPECT_TRUE(earlyMap.count("Notif_Energy_Title"));
  EXPECT_NE(logic.GetBeanById(1001), nullptr);
  if (built) {
    EXPECT_EQ(log.ErrorCount(), 0) << log.Text();  // what the app does at start: no loader error
    EXPECT_FALSE(log.Contains("not found or not readable"));
    EXPECT_EQ(saveAsked, 0);
  }
}

TEST(LocalModelManager, LookupsBeforeTheBuildFindNothing) {
  LogicModel logic;
  EXPECT_EQ(logic.GetBeanById(1), nullptr);
  EXPECT_EQ(logic.GetValue<int32_t>(1), 0);
  EXPECT_TRUE(logic.GetAllBeans().empty());
}

TEST(LocalModelManager, EveryTextIdHasAllThirteenLanguages) {
  tables_test::LoadShippedTables();
  const LanguageModel& language = LocalModelManager::Instance().LanguageModel();
  ASSERT_FALSE(language.GetAllBeans().empty());
  for (const Language& text : language.GetAllBeans()) {
    for (const std::string* column : {&text.CN_s, &text.CN_t, &text.EN, &text.FR, &text.DE, &text.ID, &text.JP, &text.KR,
                                      &text.PT_BR, &text.RU, &text.ES_ES, &text.VN, &text.TH}) {
      EXPECT_FALSE(column->empty()) << text.TID;
    }
  }
  for (const char* tid : {"倒计时_hm", "倒计时_dh", "stagelist_stage_layer", "Attr_HPRecover%", "Attr_Exp", "Attr_Gold"}) {
    EXPECT_TRUE(language.GetBeanDic().count(tid)) << tid;
  }
  // texts formatted a second time without arguments must not hold single braces
  for (const char* tid : {"倒计时_hm", "倒计时_dh"}) {
    for (const char c : language.GetBeanDic().at(tid)->EN) EXPECT_TRUE(c != '{' && c != '}');
  }
}

TEST(LanguageModel, QuotesAndRepeatedIds) {
  tables_test::TempDir dir;
  dir.Write("lang.txt",
            "TID\tCN_s\tCN_t\tEN\tFR\tDE\tID\tJP\tKR\tPT_BR\tRU\tES_ES\tVN\tTH\n"
            "hello\t\"你好\"\t\"你好\"\t\"Hello\"\tSalut\tHallo\tHalo\tやあ\t안녕\tOlá\tПривет\tHola\tChào\tสวัสดี\n"
            "hello\t再见\t再見\tBye\tAu revoir\tTschüss\tDah\tじゃあ\t잘가\tTchau\tПока\tAdiós\tTạm biệt\tลาก่อน\n");
  ConfigLanguage table;
  table.LoadFromAssetPath(dir / "lang.txt", false);
  LanguageModel model;
  model.Init(table);
  ASSERT_EQ(model.GetAllBeans().size(), 2u);
  EXPECT_EQ(model.GetAllBeans()[0].EN, "Hello");
  EXPECT_EQ(model.GetAllBeans()[0].CN_s, "\"你好\"");
  EXPECT_EQ(model.GetBeanDic().at("hello")->EN, "Bye");
}

// The text model the tables' thread builds is taken over by the one the game already holds.
TEST(LanguageModel, TakingOverABuiltModelKeepsTheHeldMapAndItsRows) {
  tables_test::TempDir dir;
  dir.Write("lang.txt",
            "TID\tCN_s\tCN_t\tEN\tFR\tDE\tID\tJP\tKR\tPT_BR\tRU\tES_ES\tVN\tTH\n"
            "a\ta\ta\t\"A\"\ta\ta\ta\ta\ta\ta\ta\ta\ta\ta\n"
            "b\tb\tb\tB\tb\tb\tb\tb\tb\tb\tb\tb\tb\tb\n"
            "a\tc\tc\tC\tc\tc\tc\tc\tc\tc\tc\tc\tc\tc\n");
  ConfigLanguage table;
  table.LoadFromAssetPath(dir / "lang.txt", false);

  LanguageModel held;
  const LanguageModel::BeanDic& heldMap = held.GetBeanDic();
  auto built = std::make_unique<LanguageModel>();
  built->Init(table);
  const Language* firstRow = &built->GetAllBeans()[0];
  ASSERT_TRUE(held.TakeOver(*built));
  built.reset();  // what the thread built goes; the rows stay with the model that took them

  LanguageModel inPlace;
  inPlace.Init(table);
  ASSERT_EQ(&heldMap, &held.GetBeanDic());
  ASSERT_EQ(held.GetAllBeans().size(), inPlace.GetAllBeans().size());
  EXPECT_EQ(&held.GetAllBeans()[0], firstRow);
  for (size_t i = 0; i < inPlace.GetAllBeans().size(); ++i) {
    EXPECT_EQ(held.GetAllBeans()[i].EN, inPlace.GetAllBeans()[i].EN);
  }
  ASSERT_EQ(heldMap.size(), 2u);
  EXPECT_EQ(heldMap.at("a"), &held.GetAllBeans()[2]);  // the later row of an id, as an in-place build
  EXPECT_EQ(heldMap.at("a")->EN, "C");
  EXPECT_EQ(heldMap.at("b")->EN, "B");

  // A model with rows of its own keeps them.
  LanguageModel other;
  other.Init(table);
  EXPECT_FALSE(held.TakeOver(other));
  EXPECT_EQ(held.GetAllBeans().size(), 3u);
  EXPECT_EQ(other.GetAllBeans().size(), 3u);
}

TEST(ExpModel, FirstRowOfALevelAndTheInitFlag) {
  ConfigExp table;
  table.LoadFromAssetPath(tables_test::Fixture("exp_lines.txt"), false);
  ExpModel model;
  model.Init(table);
  model.Init(table);  // the flag keeps the second build out
  EXPECT_EQ(model.GetAllBeans().size(), 3u);
  EXPECT_EQ(model.GetBeanById(1)->Exp, 10);
  EXPECT_EQ(model.GetBeanById(9), nullptr);

  tables_test::LoadShippedTables();
  const ExpModel& shipped = LocalModelManager::Instance().ExpModel();
  ASSERT_NE(shipped.GetBeanById(1), nullptr);
  int32_t previous = 0;
  for (const Exps& level : shipped.GetAllBeans()) {
    EXPECT_GT(level.Exp, previous) << level.LevelID;  // each level needs more than the one before
    previous = level.Exp;
  }
}

}  // namespace
