// Reward triples, drop-table items and attribute strings in their text forms.
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/base/Log.h"
#include "src/tables/BattleTables.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/models/MapModels.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// Checks the small text formats inside table cells: rewards, drop items, attribute strings and
// water ids. Most tests hold a list of texts with the expected fields and count the errors logged
// for broken ones through a LogCapture. The later tests also go through TableLinks, a shared set
// of replaceable functions, putting a stub in and the default back at the end. The shipped tables
// are then parsed with the same code, to show that their strings raise no report.
struct Triple {
  int32_t type, id, count;
};

TEST(DropData, RewardTextsReadTypeIdCount) {
  struct Case { const char* text; Triple expected; };
  // Blanks and a plus sign around a number are accepted, a piece that isn't a number becomes 0
  // without spoiling its neighbours, and a fourth piece is ignored.
  const Case cases[] = {
      {"1,1,100", {1, 1, 100}}, {"3,30101, 2", {3, 30101, 2}}, {"1,x,5", {1, 0, 5}},
      {"1,1,100,7", {1, 1, 100}}, {" +1 , 2 , -3 ", {1, 2, -3}},
  };
  for (const Case& c : cases) {
    const DropModel::DropData d = DropModel::GetDropData(c.text);
    EXPECT_EQ(static_cast<int32_t>(d.type), c.expected.type) << c.text;
    EXPECT_EQ(d.id, c.expected.id) << c.text;
    EXPECT_EQ(d.count, c.expected.count) << c.text;
    EXPECT_EQ(d.uniqueid, 0u);
  }
}

TEST(DropData, ShortRewardTextIsReportedAndNeutral) {
  for (const char* text : {"1,2", "5", ""}) {
    // A fresh capture for each text, so the count belongs to that text alone.
    engine::LogCapture log;
    const DropModel::DropData d = DropModel::GetDropData(text);
    // One report per text, however many fields are missing: "5" lacks two and still logs once.
    EXPECT_EQ(log.ErrorCount(), 1) << text;
    EXPECT_EQ(static_cast<int32_t>(d.type), 0);
    EXPECT_EQ(d.id, 0);
    EXPECT_EQ(d.count, 0);
  }
  // empty pieces of a list ("a;;b", a ";" at the end) give no reward
  const auto list = DropModel::GetDropDatas({"1,1,500", "", "3,30101,2"});
  // Three texts give two rewards, so index 1 below is the third text; the assertion guards that
  // index.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].id, 30101);
}

TEST(DropData, TextFormsEqualityAndKinds) {
  const DropModel::DropData scroll(PropType::eEquip, 10101, 1);
  // The product form is the same "type,id,count" that GetDropData reads, with eEquip written as 3.
  EXPECT_EQ(scroll.ToProductString(), "3,10101,1");
  EXPECT_EQ(scroll.ToString(), "10101:1!");

  DropModel::DropData a(PropType::eCurrency, 2, 5), b(PropType::eCurrency, 2, 9);
  // The counts 5 and 9 differ, yet the two are equal: the count plays no part in Equals.
  EXPECT_TRUE(a.Equals(&b));
  EXPECT_FALSE(a.Equals(nullptr));
  EXPECT_FALSE(a.Equals(&scroll));
  const std::unordered_set<const DropModel::DropData*> set = {&a, &b};
  // A set of pointers compares addresses, not Equals, so both of these equal rewards stay in it.
  EXPECT_EQ(set.size(), 2u);

  auto currency = [](int32_t id) { return DropModel::DropData(PropType::eCurrency, id, 1); };
  EXPECT_TRUE(currency(113).is_random_equip_with_pos());
  EXPECT_TRUE(currency(150).is_random_equip_with_pos());
  EXPECT_FALSE(currency(165).is_random_equip_with_pos());
  EXPECT_TRUE(currency(22).is_base_currency());
  EXPECT_FALSE(currency(5).is_base_currency());
  EXPECT_TRUE(currency(1001).can_fly());
  EXPECT_FALSE(currency(4).can_fly());
  EXPECT_TRUE(currency(604).is_battlepass_chest());
  EXPECT_TRUE(DropModel::DropData(PropType::eEquip, 30101, 3).is_equipexp());
  EXPECT_FALSE(DropModel::DropData(PropType::eEquip, 2, 3).is_material_currency());
  EXPECT_TRUE(DropModel::DropData(PropType::eHero, 1, 1).is_hero());
}

TEST(DropSaveOneData, ThreeOrFiveFields) {
  struct Case { const char* text; int32_t type, id, min, max, weight; };
  // Five fields are type, id, min, max and weight. Three fields make the single count both min and
  // max, with weight 0. Four fit neither form and leave all at 0, while a count that isn't a
  // number zeroes only the range.
  const Case cases[] = {
      {"1,2001,5,10,300", 1, 2001, 5, 10, 300}, {"1,1,50", 1, 1, 50, 50, 0},
      {"1,1,5,10", 0, 0, 0, 0, 0},              {"1,1,x", 1, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const DropModel::DropSaveOneData one = DropModel::GetDropOne(c.text);
    EXPECT_EQ(one.type, c.type) << c.text;
    EXPECT_EQ(one.id, c.id) << c.text;
    EXPECT_EQ(one.min, c.min) << c.text;
    EXPECT_EQ(one.max, c.max) << c.text;
    EXPECT_EQ(one.weight, c.weight) << c.text;
  }
  EXPECT_EQ(DropModel::GetDropOne("1,1,50").count(), 50);
  const DropModel::DropSaveOneData range = DropModel::GetDropOne("1,1,50,60,1");
  // The count is rolled anew on each call, so the range is sampled; both ends, 50 and 60, are
  // allowed.
  for (int i = 0; i < 50; ++i) {
    const int32_t n = range.count();
    EXPECT_TRUE(n >= 50 && n <= 60) << n;
  }
}

struct Attribute {
  const char* text;
  const char* name;
  // Hundredths for percent attributes, so 10% is 1000; whole units for the others.
  int64_t value;
  bool percent;
  // How many errors the text must log.
  int reports;
};

TEST(MapGoods, AttributeStrings) {
  // Fractions are cut, not rounded: 10.7 gives 10. A percentage can therefore land one short,
  // since 2.1 is stored slightly low in single precision and 209.99 becomes 209, while 0.5 is
  // exact and gives 50. A minus sign and a negative number cancel out. An unknown sign such as "*"
  // gives 0 without a report, and surplus words are reported though the value is kept.
  const Attribute cases[] = {
      {"HPMax% + 10", "HPMax%", 1000, true, 0},  {"Attack - 25", "Attack", -25, false, 0},
      {"Crit% + 2.1", "Crit%", 209, true, 0},    {"Crit% + 0.53", "Crit%", 52, true, 0},
      {"Crit% + 1.05", "Crit%", 104, true, 0},   {"Dodge% + 0.5", "Dodge%", 50, true, 0},
      {"Attack + 10.7", "Attack", 10, false, 0}, {"Attack + -3", "Attack", -3, false, 0},
      {"Attack * 5", "Attack", 0, false, 0},     {"Baby:Attack% + 5", "Baby:Attack%", 500, true, 0},
      {"Attack + 5 extra", "Attack", 5, false, 1}, {"", "", 0, false, 1},
      // a broken text keeps its name and percent flag, value 0
      {"Attack +", "Attack", 0, false, 1},       {"Attack + many", "Attack", 0, false, 1},
      {"HPMax%  + 10", "HPMax%", 0, true, 1},  // two blanks: four parts, "+" where the number should be
      // numbers past 64 bits keep the nearest bound, and a minus sign never pushes them past it
      {"Attack - -1e19", "Attack", INT64_MAX, false, 0}, {"Attack + -1e19", "Attack", -INT64_MAX, false, 0},
  };
  for (const Attribute& c : cases) {
    engine::LogCapture log;
    const MapGoods::GoodData d = MapGoods::GetGoodData(c.text);
    EXPECT_EQ(d.goodType, c.name) << c.text;
    EXPECT_EQ(d.value, c.value) << c.text;
    EXPECT_EQ(d.percent, c.percent) << c.text;
    EXPECT_EQ(log.ErrorCount(), c.reports) << c.text;
    if (c.reports) {
      EXPECT_TRUE(log.Contains("Goods_goods_Extra:GetGoodData(string str)[" + std::string(c.text) + "] is invalid"));
    }
  }
}

TEST(MapGoods, DisplayAndTextForms) {
  // Wraps the text id in brackets, so the checks can see which id was looked up without needing a
  // language table.
  TableLinks::Get().GetLanguageByTID = [](const std::string& tid) { return "<" + tid + ">"; };
  const MapGoods::GoodShowData hp = MapGoods::GetGoodShowData("HPMax% + 10");
  EXPECT_EQ(hp.iconname, "Attr_HPMax%");
  EXPECT_EQ(hp.goodType, "<Attr_HPMax%>");
  EXPECT_EQ(hp.symbol, "+");
  EXPECT_EQ(hp.value, "10%");
  EXPECT_EQ(hp.ToString(), "<Attr_HPMax%> + 10%");
  // The stored 50 hundredths are turned back into 0.5 for display.
  EXPECT_EQ(MapGoods::GetGoodShowData("Dodge% + 0.5").value, "0.5%");
  const MapGoods::GoodShowData attack = MapGoods::GetGoodShowData("Attack - 25");
  EXPECT_EQ(attack.symbol, "-");
  // The sign stands in the value as well as in the symbol.
  EXPECT_EQ(attack.value, "-25");
  const MapGoods::GoodData zero = MapGoods::GetGoodData("Attack + 0");
  // Zero is where the two symbols part: the display form gives "-", GetSymbolString gives "+".
  EXPECT_EQ(MapGoods::GetGoodShowData(zero).symbol, "-");
  EXPECT_EQ(zero.GetSymbolString(), "+");
  EXPECT_EQ(MapGoods::GetGoodData("Attack - 25").ToString(), "GoodData:Attack -25");
  // Writes the stored hundredths, so reading this text again would not give the same value.
  EXPECT_EQ(MapGoods::GoodDataToString(MapGoods::GetGoodData("HPMax% + 10")), "HPMax% + 1000");
  EXPECT_EQ(MapGoods::GetSymbol("-"), -1);
  EXPECT_EQ(MapGoods::GetSymbol("plus"), 0);
  // The links are shared by all tests, so the default is taken from a fresh TableLinks and put
  // back.
  TableLinks::Get().GetLanguageByTID = TableLinks().GetLanguageByTID;
}

TEST(MapDrop, ValuesAreParsedOnceAndAppliedToEveryTaker) {
  std::vector<std::pair<EntityBase*, std::string>> applied;
  TableLinks::Get().ExcuteAttributes = [&](EntityBase& entity, const std::string& name, int64_t value) {
    applied.emplace_back(&entity, name + "=" + std::to_string(value));
  };
  MapDrop drop;
  drop.AddAttributes(1001, "heart", "", 7, "HPRecover% + 20;Exp + 2");
  // Made-up addresses serve as identities only; the stub takes the address and never reads the
  // entity.
  EntityBase* first = reinterpret_cast<EntityBase*>(0x10);
  EntityBase* second = reinterpret_cast<EntityBase*>(0x20);
  drop.GetGoods(*first);
  const MapGoods::GoodData* parsed = drop.list.data();
  drop.GetGoods(*second);
  // The same storage after the second taker shows that the list was not built again.
  EXPECT_EQ(drop.list.data(), parsed);
  // Two values for two takers. Parsing again into the same list would make the second taker
  // receive four, six in all.
  ASSERT_EQ(applied.size(), 4u);
  EXPECT_EQ(applied[0], std::make_pair(first, std::string("HPRecover%=2000")));
  EXPECT_EQ(applied[3], std::make_pair(second, std::string("Exp=2")));
  // The stub refers to this test's local vector, so it must not outlive the test.
  TableLinks::Get().ExcuteAttributes = TableLinks().ExcuteAttributes;
}

TEST(MapModels, ShippedGoodsDropsAndWater) {
  tables_test::LoadShippedTables();
  LocalModelManager& models = LocalModelManager::Instance();
  const MapGoods* stone = models.MapGoodsModel().GetBeanById(1001);
  ASSERT_NE(stone, nullptr);
  EXPECT_EQ(stone->GoodsType, 1);
  EXPECT_TRUE(stone->Args.empty());
  const MapGoods* heart = models.MapGoodsModel().GetBeanById(1102);  // 1101 is the floor button
  ASSERT_NE(heart, nullptr);
  EXPECT_EQ(heart->Args, std::vector<std::string>{"HPRecover% + 20"});
  ASSERT_NE(models.MapDropModel().GetBeanById(3001), nullptr);
  EXPECT_EQ(models.MapDropModel().GetBeanById(3001)->Values, std::vector<std::string>{"Exp + 2"});
  EXPECT_EQ(models.MapDropModel().GetBeanById(9999), nullptr);
  const MapWater* full = models.MapWaterModel().GetBeanById("111111111");
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->WaterID, (std::vector<int32_t>{1501, 1502, 1503}));
  EXPECT_EQ(models.MapWaterModel().GetBeanById("000000000"), nullptr);

  // every attribute string the shipped goods and drops carry parses without a report
  engine::LogCapture log;
  // Fills each row's list, which the last loop of this test reads; the order of the two matters.
  for (const MapGoods& goods : models.MapGoodsModel().GetAllBeans()) goods.DealGoodsData();
  for (const MapDrop& drop : models.MapDropModel().GetAllBeans()) drop.DealGoodsData();
  EXPECT_EQ(log.ErrorCount(), 0) << log.Text();
  // and every attribute they name has its display text
  for (const MapGoods& goods : models.MapGoodsModel().GetAllBeans()) {
    for (const MapGoods::GoodData& d : goods.list) {
      // The percent sign is part of the name, so "HPMax%" needs the text "Attr_HPMax%".
      EXPECT_TRUE(models.LanguageModel().GetBeanDic().count("Attr_" + d.goodType)) << d.goodType;
    }
  }
}

TEST(MapWater, PiecesThatAreNotNumbersAreLeftOut) {
  engine::LogCapture log;
  MapWater water;
  water.AddAttributes("_1_111_1_", "1501;x;1503");
  // The bad piece is dropped with one report and its neighbours keep their order.
  EXPECT_EQ(water.WaterID, (std::vector<int32_t>{1501, 1503}));
  EXPECT_EQ(log.ErrorCount(), 1);
  // Filling the same object again must replace the ids from the first call, not add to them.
  water.AddAttributes("_0_010_0_", "");
  EXPECT_TRUE(water.WaterID.empty());
}

}  // namespace
