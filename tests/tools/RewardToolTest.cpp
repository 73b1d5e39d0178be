// The reward and mail text tool: the reward text of the chosen items, choices keyed by type and id, the
// removed-and-replaced order, amounts kept at 1 or more, and the mail list the backend imports.
#include <gtest/gtest.h>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "src/core/Registries.h"
#include "src/tools/rewardtool/MailToolViewCtrl.h"
#include "src/tools/rewardtool/RewardToolView.h"
#include "src/ui/RegisterUi.h"
#include "src/tools/rewardtool/ToolItemHelper.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// The braces hold the id first and the type second, whereas the keys passed to the helper are type
// first: kSword{30101, 3} is addressed as {3, 30101}. kGold hides the difference because both of
// its numbers are 1. kHero1 shares the id 1 with kGold on purpose, so only the type tells them
// apart.
constexpr ToolItemInfo kGold{1, 1};
constexpr ToolItemInfo kSword{30101, 3};
constexpr ToolItemInfo kHero1{1, 7};
constexpr ToolItemInfo kGems{2, 1};

// Each entry is written as type,id,amount and entries are joined by semicolons. A new choice
// starts at amount 1, so a single increase brings the sword to 2, while the gold is set straight
// to 100.
TEST(RewardToolTest, GeneratesTheRewardTextInChoiceOrder) {
  ToolItemHelper helper;
  int refreshes = 0;
  helper.refreshRewardUI = [&] { ++refreshes; };
  // With nothing chosen there is no text at all, so a caller has to test the result before using
  // it.
  EXPECT_FALSE(helper.Generate());
  helper.AddRewardData(kGold);
  helper.AddRewardData(kSword);
  EXPECT_TRUE(helper.ChangeAmountValue({1, 1}, 100));
  helper.IncreaseAmountValue({3, 30101});
  EXPECT_EQ(helper.Generate(), "1,1,100;3,30101,2");
  // Two adds and two amount edits give two refreshes: the edits must not rebuild the reward list
  // on their own.
  EXPECT_EQ(refreshes, 2);
  helper.AddRewardData(kGold);  // chosen already: nothing
  EXPECT_EQ(helper.DictReward().size(), 2u);
  EXPECT_EQ(refreshes, 2);
}

// If the id alone were the key, the hero would be taken for the gold already chosen and dropped,
// and removing {1, 1} could take out the wrong one.
TEST(RewardToolTest, AHeroWithACurrencysIdIsAChoiceOfItsOwn) {
  ToolItemHelper helper;
  helper.AddRewardData(kGold);
  helper.AddRewardData(kHero1);
  EXPECT_EQ(helper.Generate(), "1,1,1;7,1,1");
  helper.RemoveRewardData({1, 1});
  EXPECT_EQ(helper.Generate(), "7,1,1");
}

// The order is that of slots, not of time: the gems land in the middle where the sword was. A
// container that appends would give "1,1,1;7,1,1;1,2,1" instead.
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

// The lower bound is kept in two ways: a decrease at 1 quietly stays at 1, while a typed amount
// below 1 returns false, sets a message and keeps the old amount.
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
  // An amount of 0 can only mean "not chosen", since a chosen reward never goes below 1. The key
  // has the sword's id under another type, so a lookup by id alone would fail here.
  EXPECT_EQ(helper.GetRewardAmount({7, 30101}), 0);  // not chosen
  EXPECT_FALSE(helper.ChangeAmountValue({7, 30101}, 3));
}

// The inputs are strings that GetMailData turns into one collected mail; it empties them on
// success and keeps them on failure, so the user can correct a refused entry.
TEST(RewardToolTest, MailsAreCollectedAndExportedAsTheBackendsList) {
  MailToolViewCtrl tool;
  EXPECT_EQ(tool.OnClickButtonExport(), "[]");
  // An empty list must still parse as a valid result, distinct from text that can't be parsed.
  ASSERT_TRUE(MailManager::PLayfabMailData::ParseList("[]"));

  // All six inputs are filled anew for each attempt, because an accepted mail clears them and a
  // refused one would otherwise be tested with leftovers.
  const auto fill = [&](std::string id, std::string type) {
    tool.ipMailID = std::move(id), tool.ipMailType = std::move(type), tool.ipRefundPackID = "0";
    tool.ipReward = "1,1,100;3,30101,2", tool.ipTitle = "Welcome", tool.ipContent = "A gift \"for you\"";
  };
  fill("7", "1");
  EXPECT_TRUE(tool.GetMailData());
  EXPECT_TRUE(tool.ipMailID.empty() && tool.ipReward.empty());
  // In turn: an id already collected, an id that is no number, a negative type and an empty id.
  for (const auto& [id, type] : std::vector<std::pair<std::string, std::string>>{{"7", "1"}, {"x", "1"}, {"8", "-1"}, {"", "1"}}) {
    fill(id, type);
    EXPECT_FALSE(tool.GetMailData()) << id << " " << type;
    EXPECT_EQ(tool.ipMailID, id);  // the inputs keep their text
  }
  EXPECT_EQ(tool.mailNum, "1");
  const std::string out = tool.OnClickButtonExport();
  // The key spellings are part of the format, including the capital P of PMailTitle alone. The
  // first three values are written as bare numbers, and the quotes inside the content are escaped.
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

// The currency ids must rise strictly from 1, which also rules out duplicates. Equipment is
// filtered by PropType, yet each item keeps reward type 3 whatever its PropType is.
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

namespace {

// The panel: the drop-down shows the list of its kind, and a chosen reward's amount field takes whole
// numbers of 1 or more (a lower one is refused with a message, letters leave the amount).
TEST(RewardToolPanelTest, TheDropDownPicksTheListAndTheAmountFieldSetsTheAmount) {
  tables_test::LoadShippedTables();
  // The component types are registered before the scene is instantiated, because its objects are
  // built from them.
  engine::RegisterSceneComponents();
  engine::RegisterUiComponents();
  Registries::Game().Fill({RegisterUi});
  RegisterRewardToolComponents();
  engine::FrameLoop::ResetForTest();
  engine::GameObject* root = engine::Resources::Instantiate("Scene/RewardTool");
  ASSERT_NE(root, nullptr);
  engine::FrameLoop::Step(0.02f);
  MainToolViewCtrl* panel = root->GetComponent<MainToolViewCtrl>();
  ASSERT_TRUE(panel && panel->mDropdown && panel->mListItem);
  // The panel opens on the currencies, with one child per list entry.
  EXPECT_EQ(panel->mListItem->childCount(), static_cast<int32_t>(panel->helper.listCurrency.size()));
  // The first click opens the drop-down; only then is there an item to click.
  ASSERT_TRUE(engine::EventSystem::ClickPath("RewardTool/mDropdown"));
  ASSERT_TRUE(engine::EventSystem::ClickPath("RewardTool/mDropdown/List/Item 2"));
  EXPECT_EQ(panel->mDropdown->captionText(), "Heroes");
  EXPECT_EQ(panel->mListItem->childCount(), static_cast<int32_t>(panel->helper.listHero.size()));

  // The reward is added through the helper rather than by a click, so the row found below shows
  // that the panel follows the helper's changes.
  panel->helper.AddRewardData(kSword);
  engine::Transform* row = panel->mListReward->GetChild(0);
  auto* field = row->Find("inputBox")->gameObject()->GetComponent<engine::InputField>();
  auto* label = row->Find("TextAmount")->gameObject()->GetComponent<engine::Text>();
  ASSERT_TRUE(field && label);
  // The cases share one row and run in order: 5 is set first, so "-5", "0" and "abc" must each
  // leave that 5 standing before 12 replaces it.
  struct Case {
    const char* typed;
    int32_t amount;
    bool refused;
  } cases[] = {{"5", 5, false}, {"-5", 5, true}, {"0", 5, true}, {"abc", 5, false}, {"12", 12, false}};
  for (const Case& c : cases) {
    field->SetText(c.typed);
    // Setting the text does not commit it, so the end of editing is raised by hand.
    field->onEndEdit.Invoke(field->text());
    EXPECT_EQ(panel->helper.GetRewardAmount({3, 30101}), c.amount) << c.typed;
    EXPECT_EQ(label->text(), "x" + std::to_string(c.amount)) << c.typed;
    // The field is rewritten with the amount in force, so a refused "-5" shows "5" again.
    EXPECT_EQ(field->text(), std::to_string(c.amount)) << c.typed;
    if (c.refused) {
      EXPECT_FALSE(panel->messageText->text().empty()) << c.typed;
    }
  }
  panel->OnClickGenerateBtn();
  EXPECT_EQ(panel->outputField->text(), "3,30101,12");
  engine::Scene::Clear();
}

}  // namespace
