// The dismantle window (75) with its refunds and a dismantle of a piece already gone, the mystery-shop offer
// window (64) and the mystery-shop cell; PNGs of the windows.
#include <gtest/gtest.h>

#include "tests/screens/hero/EquipInfoWindowTestEnv.h"

namespace {

using namespace equip_info_window_test;

// Refunds: the base grows threefold per quality above 1, plus every step the piece took.
TEST_F(EquipInfoWindowTest, DismantlingRefundsTheBaseAndTheStepsAndClosesBothWindows) {
  struct Case {
    int32_t id, level;
    int64_t gold, material;
  };
  const Case cases[] = {{kBow1, 1, 500, 2}, {kVest3, 4, 4500 + 100 + 150 + 200, 18 + 1 + 1 + 2}};
  FirebaseManager::IsAvalable = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const std::string uid = Add(c.id, c.level);
    save->EquipWear(*bag->GetEquipByUniqueID(uid), c.id == kBow1 ? 0 : 1);  // a worn piece comes off first
    SetGold(0);
    SetScrolls(0);
    EquipInfoUICtrl* win = Open(uid);
    ASSERT_NE(win, nullptr);
    ASSERT_TRUE(Press(win->Button_Dismantle.get()));
    UiTestDriver::Frames(20);
    auto* dis = engine::Object::FindObjectOfType<EquipDismantleUICtrl>();
    ASSERT_NE(dis, nullptr);
    EXPECT_EQ(dis->CoinRefund->text(), std::to_string(c.gold));
    EXPECT_EQ(dis->MaterialRefund->text(), std::to_string(c.material));
    EXPECT_NE(dis->Material->sprite(), nullptr) << "the material's icon, though none is owned";
    if (c.id == kVest3) Shot("EquipDismantleWindow");
    ASSERT_TRUE(Press(dis->ButtonDismantle.get()));
    UiTestDriver::Frames(10);
    EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipDismantle));
    EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
    EXPECT_EQ(bag->GetEquipByUniqueID(uid), nullptr);
    EXPECT_EQ(save->GetGold(), c.gold);
    EXPECT_EQ(Scrolls(), c.material);
    Drain();
    auto file = FileUtils::GetXml<LocalSave::EquipData>("localequip.txt");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->list.count(uid), 0u);
    for (const auto& w : file->wears) EXPECT_NE(w.value_or(""), uid);
    EXPECT_EQ(FileUtils::GetXml<LocalSave::SaveData>("localsave.txt")->userInfo.Gold, c.gold);
    WindowUI::CloseWindow(WindowID::WindowID_RewardSimple);
    UiTestDriver::Frames(10);
  }
  EXPECT_EQ(dismantled, 2);

  // The piece went between the opening and the confirm: the event is sent, nothing is granted.
  const std::string uid = Add(kBow4, 3);
  SetGold(0);
  EquipDismantleProxy::Transfer t;
  t.one = *bag->GetEquipByUniqueID(uid);
  int32_t closed = 0;
  t.onClose = [&] { ++closed; };
  Facade::Instance().RegisterProxy(std::make_shared<EquipDismantleProxy>(std::move(t)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipDismantle);
  UiTestDriver::Frames(20);
  save->Equip_Remove(uid);
  auto* dis = engine::Object::FindObjectOfType<EquipDismantleUICtrl>();
  ASSERT_NE(dis, nullptr);
  ASSERT_TRUE(Press(dis->ButtonDismantle.get()));
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(closed, 1);
  const std::string events =
      engine::Files::ReadAll(engine::Files::Join(engine::Paths::DataDir(), engine::AnalyticsSink::kFile)).value_or("");
  EXPECT_NE(events.find(std::to_string(kBow4)), std::string::npos) << "the dismantle event is sent all the same";
}

// Window 64: nothing in the game opens it; by its id it shows the offer's lines stacked and buys.
TEST_F(EquipInfoWindowTest, TheOfferWindowStacksItsLinesAndBuysAfterClosing) {
  const ShopMystic* row = &offer;
  BlackItemOnectrl* cell = UIResourceCreator::Instance().Get<BlackItemOnectrl>("UIPanel/CharUI/BlackItemOne");
  ASSERT_NE(cell, nullptr);
  cell->Init(0, row);
  int32_t bought = 0;
  bool openWhenBought = true;
  Facade::Instance().RegisterProxy(std::make_shared<EquipBuyInfoProxy>(EquipBuyInfoProxy::Transfer{cell, [&](BlackItemOnectrl*) {
    ++bought;
    openWhenBought = WindowUI::IsWindowOpened(WindowID::WindowID_EquipBuyInfo);
  }}));
  // An in-battle window.
  UiLinks& links = UiLinks::Get();
  const std::function<int32_t()> state = links.GetGameState;
  links.GetGameState = [] { return 1; };
  WindowUI::ShowWindow(WindowID::WindowID_EquipBuyInfo);
  UiTestDriver::Frames(20);
  links.GetGameState = state;
  auto* win = engine::Object::FindObjectOfType<EquipBuyInfoUICtrl>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->mEquipData().EquipID, row->ProductId);
  ASSERT_FALSE(win->mTexts().empty());
  float y = 0.0f;
  for (const auto& line : win->mTexts()) {
    ASSERT_TRUE(line);
    EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(line->transform())->anchoredPosition().y, y);
    y -= line->preferredHeight();
  }
  Shot("EquipBuyInfoWindow");
  ASSERT_TRUE(Press(win->Button_Buy.get()));
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(openWhenBought);
}

// The mystery-shop cell: the discount's badge, list price and taller button; the fusion red dot; the
// sold stamp growing while the battle is paused and the tip of a second press.
TEST_F(EquipInfoWindowTest, TheMysteryCellShowsDiscountFusionDotAndSoldStamp) {
  BlackItemOnectrl* cell = UIResourceCreator::Instance().Get<BlackItemOnectrl>("UIPanel/CharUI/BlackItemOne");
  ASSERT_NE(cell, nullptr);
  struct Case {
    int32_t discount;
    bool badge;
    float height;
  } cases[] = {{0, false, 80.0f}, {30, true, 100.0f}};
  for (const Case& c : cases) {
    ShopMystic row = offer;
    row.Discount = c.discount;
    row.OriginalPrice = 2 * row.Price;
    cell->Init(0, &row);
    EXPECT_EQ(cell->discount->activeSelf(), c.badge) << c.discount;
    EXPECT_EQ(cell->objOriginal->activeSelf(), c.badge) << c.discount;
    EXPECT_EQ(cell->BgButton->sizeDelta().y, c.height) << c.discount;
    if (c.badge) { EXPECT_EQ(cell->textSale->text(), "-30%"); }
  }
  // One copy short of a fusion: the red dot lights and the owner hears 1.
  const EquipStat* stat = LocalModelManager::Instance().EquipStatModel().GetBeanById(offer.ProductId);
  ASSERT_NE(stat, nullptr);
  for (int32_t i = 0; i < stat->BreakNeed - 1; ++i) Add(offer.ProductId);
  int32_t heard = -1;
  cell->OnNotiCallBack = [&](int32_t d) { heard = d; };
  cell->Init(0, &offer);
  EXPECT_EQ(heard, 1);
  // Sold while paused: the stamp still grows to full size in half a second.
  engine::Time::SetTimeScale(0.0f);
  cell->Buy();
  EXPECT_TRUE(cell->soldmark->activeSelf());
  EXPECT_LT(cell->Image_Buy->transform()->localScale().x, 0.01f);
  UiTestDriver::Frames(40);
  EXPECT_NEAR(cell->Image_Buy->transform()->localScale().x, 1.0f, 1e-3f);
  engine::Time::SetTimeScale(1.0f);
  TipsUIManager::Instance().ResetForTest();
  bool clicked = false;
  cell->OnClickButton = [&](BlackItemOnectrl*) { clicked = true; };
  cell->Button_Buy->onClick();
  EXPECT_FALSE(clicked);
  EXPECT_EQ(TipsUIManager::Instance().TipCount(), 1u);
}

}  // namespace
