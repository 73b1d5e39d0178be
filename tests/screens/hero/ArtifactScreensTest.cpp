// The artifact windows on the shipped templates and tables: the list's order and its equip button, the
// info window with and without a worn artifact, the review window's buttons, and the upgrade window's
// costs, gold purchase, masked wait and top tier; windows 108, 109 and 110 drawn to PNGs.
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/world/WorldComponents.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/ArtifactOne.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/ArtifactScreens.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/ui/Facade.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

// Each test puts the save into a known artifact state, registers a proxy carrying the window's
// arguments and refresh callback, opens the window for a few frames, then reads the controller's
// fields and drives its buttons. The save, its equipment bag and the Facade's proxies are shared
// state, so SetUp resets the parts these tests depend on before each one. Arguments have to be
// registered before the window opens. Results are checked both on the controls and in the bag,
// because a click has to change the two together.
class ArtifactScreensTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    // One type stands for the whole group: if ParticleSystem is already registered, the world
    // components are not registered again.
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterScreensMain, RegisterScreensHero});
    // Cleared so that a gold purchase proxy found later can only come from the upgrade click of
    // the running test.
    Facade::Instance().RemoveProxy(GoldBuyModuleProxy::NAME);
    save = LocalSave::Instance();
    bag = save->mEquip();
    // Every artifact goes back to locked at tier 0, so a test states only what it unlocks or
    // raises. Id 0 in the ArtifactEquip call below means nothing worn.
    for (ArtifactOne& a : bag->Artifacts) {
      a.IsUnlock = false;
      a.CurrentTier = 0;
      a.IsNew = false;
    }
    bag->ArtifactEquip(0);
    // A proxy left by an earlier test would hand its arguments to the next window, and its
    // callback may hold a reference to a counter that ended with that test. The test that opens
    // the upgrade window without arguments depends on this removal too.
    for (const char* name : {"ArtifactInfoProxy", "ArtifactListProxy", "ArtifactReviewProxy", "ArtifactUpgradeProxy"}) {
      Facade::Instance().RemoveProxy(name);
    }
  }

  // Sets the flag directly, without fragments or gold. The ids must exist in the bag, since the
  // lookup result is used unchecked.
  void Unlock(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) bag->ArtifactGetByID(id)->IsUnlock = true;
  }
  // Sets the fragment count to exactly count, not by adding to it: an existing stack is
  // overwritten, and only when there is none does a new piece with its own unique id go into the
  // bag.
  void SetFragments(const ArtifactOne& a, int32_t count) {
    if (LocalSave::EquipOne* stack = save->GetPropByID(a.FragmentID())) {
      stack->Count = count;
      return;
    }
    LocalSave::EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = a.FragmentID();
    one.Count = count;
    bag->AddEquipInternal(one);
  }
  // Modify_Gold takes a change, not a total, so the difference is passed: holding 250 with a
  // target of 100 gives -150.
  void SetGold(int64_t gold) { save->Modify_Gold(gold - save->GetGold(), false, "test"); }
  // Gives null when no object named root exists, which the ASSERT_NE after a call turns into a
  // clean stop of the test.
  template <typename T>
  static T* Ctrl(const char* root) {
    engine::GameObject* o = engine::GameObject::Find(root);
    return o != nullptr ? o->GetComponentInChildren<T>(true) : nullptr;
  }
  // A null control counts as not shown, and a hidden parent hides it as well. A false result
  // therefore does not tell an unset field from a hidden one.
  static bool Shown(engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
  template <typename T>
  static bool Shown(const engine::Ref<T>& c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
  // The three frames let the window build and lay itself out, or close itself again, before
  // anything is read.
  static void Open(WindowID id) {
    WindowUI::ShowWindow(id);
    engine::UiTestDriver::Frames(3);
  }

  LocalSave* save = nullptr;
  LocalSave::EquipData* bag = nullptr;
};

TEST_F(ArtifactScreensTest, TheListPutsTheWornOneFirstThenTheUnlockedThenTheLockedAndEquipsFromARow) {
  Unlock({2, 3, 5});
  bag->ArtifactEquip(5);
  std::vector<int32_t> order;
  for (ArtifactOne* a : ArtifactListUICtrl::SortedList()) order.push_back(a->ID);
  // 5 is worn and leads; 2 and 3 are unlocked and keep id order; 1, 4, 6 and 7 are locked and come
  // last. The rows checked below rely on this: row 0 is 5, row 1 is 2 and row 3 is 1.
  EXPECT_EQ(order, (std::vector<int32_t>{5, 2, 3, 1, 4, 6, 7}));

  int32_t refreshed = 0;
  Facade::Instance().RegisterProxy(std::make_shared<ArtifactListProxy>(ArtifactTransfer{0, [&] { ++refreshed; }}));
  Open(WindowID::WindowID_ArtifactList);
  auto* list = Ctrl<ArtifactListUICtrl>("ArtifactListUIPanel");
  ASSERT_NE(list, nullptr);
  engine::GameObject* second = list->ArtifactLoopList->ViewOf(1);
  ASSERT_NE(second, nullptr);
  auto* row = second->GetComponent<ArtifactListItemVO>();
  EXPECT_EQ(row->data->ID, 2);
  EXPECT_TRUE(Shown(row->BtnEquip));
  EXPECT_FALSE(Shown(row->ObjEquiped));
  EXPECT_TRUE(Shown(list->ArtifactLoopList->ViewOf(0)->GetComponent<ArtifactListItemVO>()->ObjEquiped));
  auto* locked = list->ArtifactLoopList->ViewOf(3)->GetComponent<ArtifactListItemVO>();
  EXPECT_FALSE(Shown(locked->BtnEquip));
  EXPECT_TRUE(Shown(locked->TxtUnlock));
  engine::UiTestDriver::Frames(30);  // the pop-up has faded in
  Shot("ArtifactList");

  // One tap has to do three things: wear artifact 2 in place of 5, run the opener's refresh once
  // and close the list.
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(row->BtnEquip->gameObject())));
  EXPECT_EQ(bag->ArtifactGetCurrentID(), 2);
  EXPECT_EQ(refreshed, 1);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactList));
}

TEST_F(ArtifactScreensTest, TheInfoWindowWithNothingWornFillsNothingAndItsButtonsDoNothing) {
  Open(WindowID::WindowID_ArtifactInfo);
  auto* info = Ctrl<ArtifactInfoUICtrl>("ArtifactInfoUIPanel");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->data, nullptr);
  EXPECT_EQ(info->TxtName->text(), "");
  // The handlers are called directly, so they run whether or not the buttons could be tapped, and
  // must cope with null data.
  info->BtnUnequip->onClick();
  info->BtnUpgrade->onClick();
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactUpgrade));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactInfo));
}

TEST_F(ArtifactScreensTest, TheInfoWindowShowsTheWornOneAndTakesItOffRunningTheOpenersRefresh) {
  Unlock({1});
  ArtifactOne* feather = bag->ArtifactGetByID(1);
  feather->CurrentTier = 3;
  bag->ArtifactEquip(1);
  int32_t refreshed = 0;
  // The id passed is 0, yet the window shows artifact 1: it goes by what is worn, not by the
  // argument.
  Facade::Instance().RegisterProxy(std::make_shared<ArtifactInfoProxy>(ArtifactTransfer{0, [&] { ++refreshed; }}));
  Open(WindowID::WindowID_ArtifactInfo);
  auto* info = Ctrl<ArtifactInfoUICtrl>("ArtifactInfoUIPanel");
  ASSERT_EQ(info->data, feather);
  EXPECT_EQ(info->TxtName->text(), feather->Name());
  EXPECT_EQ(info->TxtStat_1->text(), feather->Stat_1_Info());
  int32_t stars = 0;
  for (const auto& s : info->ListStars) stars += Shown(s) ? 1 : 0;
  EXPECT_EQ(stars, 3);
  // At tier 3 the tier 1 effect is reached and drawn white, while the tier 5 effect is not and is
  // drawn grey.
  EXPECT_EQ(info->Tier_1->TxtInfo->text(), "<color=#ffffff>" + feather->Tier_1_Info() + "</color>");
  EXPECT_EQ(info->Tier_5->TxtInfo->text(), "<color=#4B4B4B>" + feather->Tier_5_Info() + "</color>");
  EXPECT_FALSE(Shown(info->BtnMax));
  engine::UiTestDriver::Frames(30);
  Shot("ArtifactInfo");

  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(info->BtnUnequip->gameObject())));
  EXPECT_EQ(bag->ArtifactGetCurrentID(), 0);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactInfo));
  EXPECT_EQ(refreshed, 1);
}

TEST_F(ArtifactScreensTest, TheReviewOffersTakeOffOnlyForTheWornOneAndUpgradeOnlyForAnUnlockedOneBelowTheTop) {
  Unlock({1, 2});
  bag->ArtifactEquip(1);
  bag->ArtifactGetByID(2)->CurrentTier = 2;
  struct Case {
    int32_t id;
    bool unequip, upgrade;
  };
  // Artifact 1 is worn and below the top, 2 is unlocked but not worn, and 3 is locked, so only 3
  // has an unlock text. Each round closes the review before the next registers new arguments.
  for (const Case& c : {Case{1, true, true}, Case{2, false, true}, Case{3, false, false}}) {
    Facade::Instance().RegisterProxy(std::make_shared<ArtifactReviewProxy>(ArtifactTransfer{c.id, nullptr}));
    Open(WindowID::WindowID_ArtifactReview);
    auto* review = Ctrl<ArtifactReviewUICtrl>("ArtifactReviewUIPanel");
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(Shown(review->BtnUnequip), c.unequip) << c.id;
    EXPECT_EQ(Shown(review->BtnUpgrade), c.upgrade) << c.id;
    EXPECT_EQ(review->TxtUnlock->text().empty(), c.id != 3) << c.id;
    if (c.id == 1) {
      engine::UiTestDriver::Frames(20);  // the pop-up's opening, laid out, before its picture
      Shot("ArtifactReview");
    }
    if (c.id == 2) {
      // The upgrade works on the artifact shown, not on arguments registered earlier.
      Facade::Instance().RegisterProxy(std::make_shared<ArtifactUpgradeProxy>(ArtifactTransfer{1, nullptr}));
      review->BtnUpgrade->onClick();
      engine::UiTestDriver::Frames(2);
      auto* up = Ctrl<ArtifactUpgradeUICtrl>("ArtifactUpgradeUIPanel");
      ASSERT_NE(up, nullptr);
      EXPECT_EQ(up->data->ID, 2);
      WindowUI::CloseWindow(WindowID::WindowID_ArtifactUpgrade);
    }
    WindowUI::CloseWindow(WindowID::WindowID_ArtifactReview);
    engine::UiTestDriver::Frames(2);
  }
  // Tier 5 is the top, so an unlocked artifact there loses its upgrade button.
  bag->ArtifactGetByID(2)->CurrentTier = 5;
  Facade::Instance().RegisterProxy(std::make_shared<ArtifactReviewProxy>(ArtifactTransfer{2, nullptr}));
  Open(WindowID::WindowID_ArtifactReview);
  EXPECT_FALSE(Shown(Ctrl<ArtifactReviewUICtrl>("ArtifactReviewUIPanel")->BtnUpgrade));
}

TEST_F(ArtifactScreensTest, AnUpgradeShortOf100GoldAsksFor100ThenPaysWaitsBehindTheMaskAndShowsTheNextTier) {
  Unlock({1});
  ArtifactOne* feather = bag->ArtifactGetByID(1);
  feather->CurrentTier = 1;
  SetFragments(*feather, feather->FragmentUpNext());
  const int32_t price = feather->GoldUpNext();
  // Fragments are exactly enough and gold is 100 short, so gold alone stops the upgrade and 100 is
  // the amount to be asked for.
  SetGold(price - 100);
  Facade::Instance().RegisterProxy(std::make_shared<ArtifactUpgradeProxy>(ArtifactTransfer{1, nullptr}));
  Open(WindowID::WindowID_ArtifactUpgrade);
  auto* up = Ctrl<ArtifactUpgradeUICtrl>("ArtifactUpgradeUIPanel");
  ASSERT_NE(up, nullptr);
  EXPECT_EQ(up->TxtFragmentRequire->text(), "<color=white>" + std::to_string(feather->FragmentUpNext()) + "</color>/" +
                                                  std::to_string(feather->FragmentUpNext()));
  EXPECT_EQ(up->TxtCoinRequire->text(),
            "<color=red>" + std::to_string(price - 100) + "</color>/" + std::to_string(price));
  EXPECT_EQ(up->TxtStat_1_Before->text(), feather->Stat_1_Value());
  // At tier 1 the next tier with an effect is 3, not 2, so the text comes from tier 3.
  EXPECT_EQ(up->TxtTierEffect->text(), feather->Tier_3_Info());
  Shot("ArtifactUpgrade");

  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(up->BtnUpgrade->gameObject())));
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  // The pointer form of any_cast gives null on a wrong type, so one assertion covers both a
  // missing proxy and other data. The pointer reaches into the proxy's Data, so proxy has to stay
  // alive until the callback below has run.
  const auto* t = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gold, 100);
  EXPECT_EQ(feather->CurrentTier, 1);
  WindowUI::CloseWindow(WindowID::WindowID_GoldBuy);
  engine::UiTestDriver::Frames(2);

  // The test grants the gold itself in place of a purchase. It must be there before the callback,
  // which retries the upgrade and spends it.
  SetGold(price);
  t->callback(100);
  // Tier, gold and fragments change at once, before any frame runs; only the display waits behind
  // the mask.
  EXPECT_EQ(feather->CurrentTier, 2);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(feather->HaveMatCount(), 0);
  EXPECT_EQ(WindowUI::MaskCount(), 1);
  engine::UiTestDriver::Frames(80);  // 1.33 s
  EXPECT_EQ(WindowUI::MaskCount(), 1);
  // 80 + 12 = 92 frames, about 1.53 s at 60 frames a second, so the mask has to lift between 1.33
  // s and 1.53 s.
  engine::UiTestDriver::Frames(12);
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_EQ(up->TxtStat_1_Before->text(), feather->Stat_1_Value());
}

TEST_F(ArtifactScreensTest, FromTierFourTheUpgradeEndsOnTheTopStateAndNamesTheNextEffectTier) {
  // The result is the next odd tier above the current one, so 1 and 2 both lead to 3, and 3 and 4
  // both lead to 5.
  EXPECT_EQ(ArtifactUpgradeUICtrl::NextEffectTier(0), 1);
  EXPECT_EQ(ArtifactUpgradeUICtrl::NextEffectTier(1), 3);
  EXPECT_EQ(ArtifactUpgradeUICtrl::NextEffectTier(2), 3);
  EXPECT_EQ(ArtifactUpgradeUICtrl::NextEffectTier(3), 5);
  EXPECT_EQ(ArtifactUpgradeUICtrl::NextEffectTier(4), 5);

  Unlock({1});
  ArtifactOne* feather = bag->ArtifactGetByID(1);
  feather->CurrentTier = 4;
  SetFragments(*feather, feather->FragmentUpNext());
  // Exactly the price, so the upgrade goes through without the gold purchase.
  SetGold(feather->GoldUpNext());
  Facade::Instance().RegisterProxy(std::make_shared<ArtifactUpgradeProxy>(ArtifactTransfer{1, nullptr}));
  Open(WindowID::WindowID_ArtifactUpgrade);
  auto* up = Ctrl<ArtifactUpgradeUICtrl>("ArtifactUpgradeUIPanel");
  up->OnClickUpgrade();
  // Longer than the masked wait, which ends within 92 frames, so the top state is already drawn
  // when it is checked.
  engine::UiTestDriver::Frames(95);
  EXPECT_EQ(feather->CurrentTier, 5);
  EXPECT_TRUE(Shown(up->PanelMax));
  EXPECT_FALSE(Shown(up->BtnUpgrade));
  EXPECT_FALSE(Shown(up->PanelRequire));
}

TEST_F(ArtifactScreensTest, TheUpgradeWindowClosesAtOnceWithoutArguments) {
  Open(WindowID::WindowID_ArtifactUpgrade);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactUpgrade));
}

}  // namespace
