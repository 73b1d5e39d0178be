// The equipment information window (27), the dismantle window (75) and the mystery-shop offer window (64)
// on the shipped templates and tables: the normal mode's buttons by the piece's state (its limit, gold or
// materials short, offline, another class, worn), an item's short layout, the level-up paying exactly and
// saved, the gold purchase finishing the level-up without a second tap, the buy mode closing before its
// purchase, the dismantle refunds and a dismantle of a piece already gone; PNGs of the windows.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/platform/AnalyticsSink.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/scene/Object.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/online/FirebaseManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/screens/battle/RegisterBattleScreens.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/hero/EquipBuyInfoUICtrl.h"
#include "src/screens/hero/EquipDismantleUICtrl.h"
#include "src/screens/hero/EquipInfoUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "engine/scene/Time.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"
#include "tests/screens/hero/SaveFolderSnapshot.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;

constexpr int32_t kBow1 = 1010101;   // archer's, quality 1, up to level 20
constexpr int32_t kBow4 = 1010104;   // quality 4, two rarity lines
constexpr int32_t kSword2 = 1010202; // another class
constexpr int32_t kVest3 = 1020103;  // any class, quality 3
constexpr int32_t kScroll = 30101;   // every piece's upgrade item

class EquipInfoWindowTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    // The battle screens bring the mystery-shop cell.
    Registries::Game().Fill({RegisterEntity, RegisterScreensBattle, RegisterScreensMain, RegisterScreensHero});
    for (const char* name : {EquipInfoModuleProxy::NAME, EquipDismantleProxy::NAME, EquipBuyInfoProxy::NAME, GoldBuyModuleProxy::NAME})
      Facade::Instance().RemoveProxy(name);
    TipsUIManager::Instance().ResetForTest();
    save = LocalSave::Instance();
    bag = save->mEquip();
    EmptyBag();
    files.Take();
  }
  // The bag outlives a test, and so do the files the writer wrote: the next suites start from the bag and
  // the files they expect.
  void TearDown() override {
    EmptyBag();
    files.Restore();
    engine::Preferences::SetString("ServerTimestamp", "");
    FirebaseManager::IsAvalable = false;
    UiWindowTest::TearDown();
  }
  void EmptyBag() {
    for (auto it = bag->list.begin(); it != bag->list.end();) {
      const std::string uid = it->first;
      ++it;
      save->Equip_Remove(uid);
    }
  }

  std::string Add(int32_t id, int32_t level = 1, int32_t count = 1) {
    EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = id;
    one.Level = level;
    one.Count = count;
    one.bNew = false;
    bag->AddEquipInternal(one);
    EquipOne* added = bag->GetEquipByUniqueID(one.UniqueID);
    return added != nullptr ? added->UniqueID : bag->GetPropByID(id)->UniqueID;
  }
  void SetScrolls(int32_t n) {
    if (EquipOne* stack = save->GetPropByID(kScroll)) stack->Count = n;
    else if (n > 0) Add(kScroll, 1, n);
  }
  int32_t Scrolls() {
    const EquipOne* stack = save->GetPropByID(kScroll);
    return stack != nullptr ? stack->Count : 0;
  }
  void SetGold(int64_t gold) { save->Modify_Gold(gold - save->GetGold(), false, "test"); }

  EquipInfoUICtrl* Open(const std::string& uid) {
    EquipInfoModuleProxy::Transfer t;
    t.one = *bag->GetEquipByUniqueID(uid);
    t.updatecallback = [this] { ++updated; };
    t.wearcallback = [this] { ++wore; };
    t.dismantlecallback = [this] { ++dismantled; };
    Facade::Instance().RegisterProxy(std::make_shared<EquipInfoModuleProxy>(std::move(t)));
    WindowUI::ShowWindow(WindowID::WindowID_EquipInfo);
    UiTestDriver::Frames(20);
    return engine::Object::FindObjectOfType<EquipInfoUICtrl>();
  }
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
  static bool Gray(const ButtonCtrl* b) {
    const engine::Image* image = b->gameObject()->GetComponent<engine::Image>();
    return image != nullptr && image->material() == ButtonCtrl::GrayMaterial();
  }
  static bool Red(const GoldTextCtrl* g) {
    const engine::Text* text = g->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    return text->color().r > 0.8f && text->color().g < 0.5f;
  }
  static bool Tip(const std::string& tid) { return TipsUIManager::Instance().Find(UiTexts::Get(tid)) != nullptr; }
  bool Press(const engine::Component* c) { return c != nullptr && UiTestDriver::Click(PathOf(c->gameObject()), 3); }
  void Drain() {
    while (save->WriterPassForTest() >= 0) {
    }
  }

  // A mystery-shop row: a quality-4 bow for 300 gold.
  ShopMystic offer = [] {
    ShopMystic r;
    r.ID = 1;
    r.ProductId = kBow4;
    r.ProductNum = 1;
    r.PriceType = 1;
    r.Price = 300;
    return r;
  }();
  SaveFolderSnapshot files;
  LocalSave* save = nullptr;
  LocalSave::EquipData* bag = nullptr;
  int32_t updated = 0, wore = 0, dismantled = 0;
};

// The normal mode's controls for a piece in each state.
TEST_F(EquipInfoWindowTest, TheButtonsFollowThePiecesLimitItsCostsTheNetworkAndItsClass) {
  struct Case {
    const char* name;
    int32_t id, level;
    int32_t scrolls;
    int64_t gold;
    bool offline;
    bool worn;
    // What shows.
    bool upgrade, material, isMax, lockClass, gray, goldRed;
    const char* wearText;
  };
  const Case cases[] = {
      {"at its limit", kBow1, 20, 50, 10000, false, false, false, false, true, false, false, false, "EquipUI_ButtonWear"},
      {"gold short", kBow1, 3, 50, 10, false, false, true, true, false, false, false, true, "EquipUI_ButtonWear"},
      {"materials short", kBow1, 3, 0, 10, false, false, true, true, false, false, true, false, "EquipUI_ButtonWear"},
      {"offline", kBow1, 3, 50, 10000, true, false, true, true, false, false, true, false, "EquipUI_ButtonWear"},
      {"another class", kSword2, 1, 50, 10000, false, false, true, true, false, true, false, false, "EquipUI_ButtonWear"},
      {"worn", kBow1, 2, 50, 10000, false, true, true, true, false, false, false, false, "EquipUI_ButtonUnwear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string uid = Add(c.id, c.level);
    SetScrolls(c.scrolls);
    SetGold(c.gold);
    if (c.worn) save->EquipWear(*bag->GetEquipByUniqueID(uid), 0);
    engine::Preferences::SetString("ServerTimestamp", c.offline ? "-1" : "");
    EquipInfoUICtrl* win = Open(uid);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(Shown(win->Button_Upgrade.get()), c.upgrade);
    EXPECT_EQ(Shown(win->mNeedCtrl.get()), c.material);
    EXPECT_EQ(Shown(win->Text_IsMax.get()), c.isMax);
    EXPECT_EQ(Shown(win->Button_LockClass.get()), c.lockClass);
    EXPECT_TRUE(Shown(win->Button_Wear.get()));
    EXPECT_TRUE(Shown(win->Button_Dismantle.get()));
    EXPECT_FALSE(Shown(win->Button_Buy.get()));
    EXPECT_EQ(win->Text_Wear->text(), UiTexts::Get(c.wearText));
    EXPECT_FLOAT_EQ(win->bg->sizeDelta().y, EquipInfoUICtrl::kNormalHeight);
    const float wearX = dynamic_cast<engine::RectTransform*>(win->Button_Wear->transform()->parent())->anchoredPosition().x;
    if (c.isMax) {
      EXPECT_FLOAT_EQ(wearX, 0.0f) << "the wear button is centred";
    } else {
      EXPECT_NE(wearX, 0.0f);
      EXPECT_EQ(Gray(win->Button_Upgrade.get()), c.gray);
      EXPECT_EQ(Red(win->mGoldTextCtrl.get()), c.goldRed);
    }
    if (c.lockClass) {
      ASSERT_TRUE(Press(win->Button_LockClass.get()));
      EXPECT_TRUE(Tip("wrongclassUI_btn"));
      EXPECT_EQ(wore, 0) << "the lock takes the wear button's taps";
    }
    WindowUI::CloseWindow(WindowID::WindowID_EquipInfo);
    UiTestDriver::Frames(10);
    save->Equip_Remove(uid);
  }
}

TEST_F(EquipInfoWindowTest, ALevelUpPaysExactlyItsStepRedrawsAndIsSaved) {
  const std::string uid = Add(kBow1, 1);
  SetScrolls(1);
  SetGold(100);  // level row 1: one scroll and 100 gold
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->Text_EquipInfo->text(), UiTexts::Get("EquipUI_Level") + ": 1/20");
  EXPECT_NE(win->aTexts->CommonAttribute->text().find("<color=#00ff00ff>"), std::string::npos) << "the gain shows";
  Shot("EquipInfoWindow");

  ASSERT_TRUE(Press(win->Button_Upgrade.get()));
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 2);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(Scrolls(), 0);
  EXPECT_EQ(updated, 1);
  UiTestDriver::Frames(60);  // the level-up show
  EXPECT_EQ(win->Text_EquipInfo->text(), UiTexts::Get("EquipUI_Level") + ": 2/20");
  EXPECT_EQ(win->aTexts->CommonAttribute->text().find("<color=#00ff00ff>"), std::string::npos)
      << "no gain once the materials are gone";
  EXPECT_FLOAT_EQ(win->equipparent->transform()->localScale().x, 1.0f);

  // Nothing left: the next tap names the materials and changes nothing.
  ASSERT_TRUE(Press(win->Button_Upgrade.get()));
  EXPECT_TRUE(Tip("Tips_EquipMaterialNotEnough"));
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 2);

  Drain();
  auto file = FileUtils::GetXml<LocalSave::EquipData>("localequip.txt");
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->list.count(uid), 1u);
  EXPECT_EQ(file->list.at(uid).Level, 2);
  auto main = FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->userInfo.Gold, 0);
}

TEST_F(EquipInfoWindowTest, GoldShortAsksForTheRestAndTheLevelUpEndsWhenItCame) {
  const std::string uid = Add(kBow1, 2);  // row 2: one scroll and 150 gold
  SetScrolls(3);
  SetGold(40);
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  ASSERT_TRUE(Press(win->Button_Upgrade.get()));
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 2) << "nothing before the gold came";
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  const auto* t = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gold, 110);
  EXPECT_EQ(t->buytype, CoinExchangeSource::EEQUIP_UPGRADE);
  EXPECT_TRUE(win->bGoldBuy);
  SetGold(150);
  t->callback(12);
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 3);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(Scrolls(), 2);
  EXPECT_FALSE(win->bGoldBuy);
  // A late second callback, once the window is closed, levels nothing.
  WindowUI::CloseWindow(WindowID::WindowID_EquipInfo);
  UiTestDriver::Frames(10);
  SetGold(1000);
  t->callback(12);
  EXPECT_EQ(bag->GetEquipByUniqueID(uid)->Level, 3);
}

TEST_F(EquipInfoWindowTest, AnItemShowsItsCountInAShortWindowWithoutDismantle) {
  const std::string uid = Add(kScroll, 1, 15);
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(win->Text_EquipInfo->text(), UiTexts::Get("EquipUI_Count") + ": 15");
  EXPECT_FLOAT_EQ(win->bg->sizeDelta().y, EquipInfoUICtrl::kItemHeight);
  EXPECT_FALSE(Shown(win->Button_Dismantle.get()));
  EXPECT_FALSE(Shown(win->Button_Wear.get())) << "a stack is not worn";
  EXPECT_FALSE(Shown(win->Button_Upgrade.get()));
  EXPECT_FALSE(Shown(win->mNeedCtrl.get()));
  EXPECT_FALSE(Shown(win->Text_IsMax.get()));
  EXPECT_FALSE(win->equipattparent->activeInHierarchy());
  EXPECT_FALSE(win->typeparent[0]->activeInHierarchy());
  Shot("EquipInfoWindow_Item");
}

TEST_F(EquipInfoWindowTest, TheWearButtonRunsTheOpenersWearAndCloses) {
  const std::string uid = Add(kVest3, 2);
  EquipInfoUICtrl* win = Open(uid);
  ASSERT_NE(win, nullptr);
  // Rarity lines of the family's quality-6 version: a quality-3 piece has its epic line open, the
  // legendary one locked with the quality-4 name.
  EXPECT_TRUE(win->aTexts->LockLegend->gameObject()->activeSelf());
  EXPECT_NE(win->aTexts->TextLLegend->text().find("#ffbb6a"), std::string::npos);
  EXPECT_EQ(win->aTexts->LockEpic->text(), "");
  ASSERT_TRUE(Press(win->Button_Wear.get()));
  EXPECT_EQ(wore, 1);
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
}

// The buy mode: the shop's preview entry, its price, no upgrade, wear or class controls; the buy button
// closes the window before the purchase runs.
TEST_F(EquipInfoWindowTest, TheBuyModeShowsThePriceAndClosesBeforeThePurchase) {
  const ShopMystic* row = &offer;
  BlackItemOnectrl* cell = UIResourceCreator::Instance().Get<BlackItemOnectrl>("UIPanel/CharUI/BlackItemOne");
  ASSERT_NE(cell, nullptr);
  cell->Init(0, row);
  SetGold(row->Price - 1);
  bool openWhenBought = true;
  int32_t bought = 0;
  EquipInfoModuleProxy::Transfer t;
  t.one.EquipID = row->ProductId;
  t.one.Count = row->ProductNum;
  t.one.bNew = false;
  t.type = EquipInfoModuleProxy::InfoType::eBuy;
  t.buy_itemone = cell;
  t.buy_callback = [&](BlackItemOnectrl* c) {
    openWhenBought = WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo);
    bought += c == cell ? 1 : 0;
  };
  Facade::Instance().RegisterProxy(std::make_shared<EquipInfoModuleProxy>(std::move(t)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipInfo);
  UiTestDriver::Frames(20);
  auto* win = engine::Object::FindObjectOfType<EquipInfoUICtrl>();
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(Shown(win->Button_Buy.get()));
  for (const engine::Component* c : std::vector<const engine::Component*>{
           win->Button_Upgrade.get(), win->Button_Wear.get(), win->Button_LockClass.get(), win->mNeedCtrl.get(),
           win->Button_Dismantle.get()})
    EXPECT_FALSE(Shown(c));
  EXPECT_FLOAT_EQ(win->bg->sizeDelta().y, EquipInfoUICtrl::kBuyHeight);
  EXPECT_FALSE(Shown(win->Text_IsMax.get()));
  EXPECT_TRUE(Red(win->mBuyGold.get())) << "one gold short";
  Shot("EquipInfoWindow_Buy");
  ASSERT_TRUE(Press(win->Button_Buy.get()));
  EXPECT_EQ(bought, 1);
  EXPECT_FALSE(openWhenBought);
}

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

}  // namespace

namespace {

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
