// The single-section shop window: the gem section alone, rebuilt at each opening, whose gem cards buy
// through the store and the coordinator.
#include <gtest/gtest.h>

#include "src/core/Registries.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/screens/shop/PurChaseOKUICtrl.h"
#include "src/screens/shop/ShopOneDiamond.h"
#include "src/screens/shop/ShopSingleUICtrl.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/shop/PurchaseTestEnv.h"

namespace {

using engine::UiTestDriver;

// Needs only the purchase scene and the registered screen classes, since this window is opened
// without the shop page.
class ShopSingleTest : public PurchaseTest {
 protected:
  void SetUp() override {
    PurchaseTest::SetUp();
    Registries::Game().Fill({RegisterScreensMain});
  }
  // The 30 frames let the window finish opening before a test looks for its section. The callback
  // is moved on to the window call and is run when that window closes.
  void Open(std::function<void()> onclose = nullptr) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, std::move(onclose));
    UiTestDriver::Frames(30);
  }
};

TEST_F(ShopSingleTest, ItShowsTheGemPacksOnceAndACardBuysItsPack) {
  // The callback holds a share of the counter, so the counter lives as long as the callback is
  // kept, even beyond the test body.
  auto closed = std::make_shared<int>(0);
  Open();
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  UiTestDriver::Frames(20);
  // Only this second opening carries the callback, so the count of 1 at the end belongs to its
  // close alone.
  Open([closed] { ++*closed; });
  ASSERT_EQ(engine::Object::FindObjectsOfType<ShopOneDiamond>().size(), 1u) << "opening twice leaves one section";
  ShopOneDiamond* section = engine::Object::FindObjectOfType<ShopOneDiamond>();
  ASSERT_NE(section, nullptr);
  ASSERT_EQ(section->mList.size(), 6u);
  for (int32_t i = 0; i < 6; ++i) {
    ShopItemDiamond* card = section->mList[static_cast<size_t>(i)].get();
    // The cards follow the table's order, from 201 for card 0 to 206 for card 5, and the same
    // index picks the store's price below.
    EXPECT_EQ(card->shopdata->ID, 201 + i);
    EXPECT_EQ(card->Text_Count->text(), std::to_string(card->shopdata->ProductNum));
    EXPECT_EQ(card->Text_Money->text(), Coordinator().GetProduct_localpricestring(i));
  }
  EXPECT_EQ(section->Text_Title->text(), UiTexts::Get("商店_钻石标题"));
  Shot("ShopSingle");

  const int64_t gems = Save()->GetDiamond();
  ShopItemDiamond* first = section->mList[0].get();
  const std::string path = PathOf(first->Button_Get->gameObject());
  EXPECT_NE(path.find("ShopOneDiamond"), std::string::npos) << path;
  // The path fixes the names and nesting of the card's objects, so renaming one in the prefab or
  // in the code that builds the cards fails here.
  EXPECT_NE(path.find("/diamondparent/ShopItemDiamond0/bg/Button_Get"), std::string::npos) << path;
  ASSERT_TRUE(UiTestDriver::Click(path));
  UiTestDriver::Frames(2);
  EXPECT_EQ(Save()->GetDiamond(), gems + first->shopdata->ProductNum);
  WindowUI::CloseWindow(WindowID::WindowID_ShopSingle);
  UiTestDriver::Frames(20);
  EXPECT_EQ(*closed, 1);
  Restart();
  // The literal 100 pins the first pack's size, while the check before the restart took it from
  // the row. The restart shows that the gems were saved.
  EXPECT_EQ(Save()->GetDiamond(), gems + 100);
}

TEST_F(ShopSingleTest, ThePurchaseResultWindowListsTheReceiptRows) {
  // The receipt of 2100 characters is cut into rows of 1000, 1000 and 100, which gives the three
  // rows expected below.
  Facade::Instance().RegisterProxy(
      std::make_shared<PurChaseOKProxy>(PurChaseOKProxy::Transfer{0, Id("gempack1"), std::string(2100, 'r')}));
  WindowUI::ShowWindow(WindowID::WindowID_PurchaseOK);
  UiTestDriver::Frames(30);
  auto* window = engine::Object::FindObjectOfType<PurChaseOKUICtrl>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Text_ID->text(), Id("gempack1"));
  EXPECT_EQ(window->mRows.size(), 3u);
  Shot("PurchaseOK");
  ASSERT_TRUE(UiTestDriver::Click(PathOf(window->Button_Close->gameObject())));
  UiTestDriver::Frames(20);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_PurchaseOK));
}

// The proxy tells the window which section to show, so without one it must not stay open.
TEST_F(ShopSingleTest, WithoutItsProxyTheWindowReportsAndCloses) {
  Facade::Instance().RemoveProxy(ShopSingleProxy::NAME);  // an earlier opening's stays registered
  WindowUI::ShowWindow(WindowID::WindowID_ShopSingle);
  UiTestDriver::Frames(30);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ShopSingle));
}

}  // namespace

namespace {

// Calls the cutting alone, without a scene. A length that is an exact multiple of 1000, zero
// included, ends with a row reading "empty".
TEST(PurChaseOKPieces, TheReceiptIsCutIntoRowsOfAThousandAndAWholeLengthEndsWithEmpty) {
  struct Case {
    size_t length;
    std::vector<std::string> rows;  // "a"s of these lengths, or "empty"
  } cases[] = {{0, {"empty"}}, {999, {"999"}}, {1000, {"1000", "empty"}}, {2500, {"1000", "1000", "500"}}};
  for (const Case& c : cases) {
    const auto pieces = PurChaseOKUICtrl::Pieces(std::string(c.length, 'a'));
    ASSERT_EQ(pieces.size(), c.rows.size()) << c.length;
    for (size_t i = 0; i < pieces.size(); ++i) {
      // Each piece is compared by its length, written as text, except the closing word. For 2500
      // characters the lengths are 1000, 1000 and 500, with no closing word because the last row
      // is not full.
      EXPECT_EQ(pieces[i] == "empty" ? "empty" : std::to_string(pieces[i].size()), c.rows[i]) << c.length;
    }
  }
}

}  // namespace
