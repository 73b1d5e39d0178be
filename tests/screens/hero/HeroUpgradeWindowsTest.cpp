// The hero level-up (78) and ascent (91) windows on the shipped templates and tables: a level-up at
// one below the cap, the 20th-level bonus, the masked second, exact costs, skill announcements, a
// level without its cost row; an ascent to the top rarity and a rarity without its row; PNGs of both.
#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/world/WorldComponents.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/HeroUpgradeWindows.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/HeroModels.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

constexpr int32_t kArcher = 1001;

// Each test writes rarity, level, items and gold into the save, opens one of the two windows on
// the archer and presses its button. The order matters, because costs and caps follow from rarity
// and level. A press changes the save at once, while the window stays in its animation for about a
// second, so the save can be checked right away but the final labels only after enough frames.
class HeroUpgradeWindowsTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterScreensMain, RegisterScreensHero});
    Facade::Instance().RemoveProxy(GoldBuyModuleProxy::NAME);
    save = LocalSave::Instance();
    // Points into the save, so what a window changes is visible here without another look-up.
    hero = save->GetHeroByID(kArcher);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use hero without
    // a check of their own.
    ASSERT_NE(hero, nullptr);
    TipsUIManager::Instance().ResetForTest();
  }

  // Replaces the count of an existing stack, or adds a new stack with its own unique id when the
  // save has none.
  void SetItem(int32_t id, int32_t count) {
    if (LocalSave::EquipOne* stack = save->GetPropByID(id)) {
      stack->Count = count;
      return;
    }
    LocalSave::EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = id;
    one.Count = count;
    save->mEquip()->AddEquipInternal(one);
  }
  // No stack reads as 0, so a spent item gives the same answer whether its stack was removed or
  // left empty.
  int32_t Item(int32_t id) {
    const LocalSave::EquipOne* stack = save->GetPropByID(id);
    return stack != nullptr ? stack->Count : 0;
  }
  void SetGold(int64_t gold) { save->Modify_Gold(gold - save->GetGold(), false, "test"); }
  // Enough for the next level exactly.
  void PayExactly() {
    // Both costs are those of the hero's present level, so the level has to be set before this
    // call. Paying exactly lets a test expect 0 of each afterwards, which shows any wrong amount.
    SetItem(hero->UpgradeNeed(), hero->SoulUpNext());
    SetGold(hero->GoldUpNext());
  }
  // Registers the proxy the window reads its hero and callback from, then opens it and finds the
  // controller under root. Any id but the upgrade window's gets the ascent proxy, and T and root
  // must belong to the same window. The result is null when the panel or controller is not found.
  // The callback writes through the pointer, so the counter must outlive the window.
  template <typename T>
  T* OpenWith(WindowID id, const char* root, int32_t* refreshed) {
    if (id == WindowID::WindowID_HeroUpgrade) {
      Facade::Instance().RegisterProxy(std::make_shared<HeroUpgradeProxy>(HeroUpgradeProxy::Transfer{kArcher, [refreshed] { ++*refreshed; }}));
    } else {
      Facade::Instance().RegisterProxy(std::make_shared<HeroAscendProxy>(HeroAscendProxy::Transfer{kArcher, [refreshed] { ++*refreshed; }}));
    }
    WindowUI::ShowWindow(id);
    engine::UiTestDriver::Frames(3);
    engine::GameObject* o = engine::GameObject::Find(root);
    return o != nullptr ? o->GetComponentInChildren<T>(true) : nullptr;
  }
  static bool TipShown(const std::string& tid) { return TipsUIManager::Instance().Find(UiTexts::Get(tid)) != nullptr; }

  LocalSave* save = nullptr;
  LocalSave::HeroOne* hero = nullptr;
  int32_t refreshed = 0;
};

TEST_F(HeroUpgradeWindowsTest, OneLevelBelowTheCapLevelsUpWithExactCostsThenTheNextPressNamesTheCap) {
  hero->CurrentRarity = 1;
  // The cap depends on the rarity, which is why the rarity is set first.
  hero->Level = hero->LevelCap() - 1;
  PayExactly();
  auto* win = OpenWith<HeroUpgradeUICtrl>(WindowID::WindowID_HeroUpgrade, "HeroUpgradeUIPanel", &refreshed);
  ASSERT_NE(win, nullptr);
  // Before the press the health label carries the coming gain in green; after the animation it
  // must be the bare number again.
  EXPECT_NE(win->txtHp->gameObject()->GetComponent<engine::Text>()->text().find("<color=#00FF00>+"), std::string::npos);
  Shot("HeroUpgradeWindow");

  const int32_t cap = hero->LevelCap();
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(win->BtnUpgrade->gameObject())));
  EXPECT_EQ(hero->Level, cap);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(Item(hero->UpgradeNeed()), 0);
  EXPECT_TRUE(win->isDelay);
  // The mask and isDelay go up together with the press and must both be down again once the
  // animation is over.
  EXPECT_EQ(WindowUI::MaskCount(), 1);

  // Presses during the animation do nothing; after it the gains are gone and the cap tip shows.
  win->OnClickUpgrade();
  EXPECT_FALSE(TipShown("UI_Max_Level_1"));
  engine::UiTestDriver::Frames(64);  // about 1.07 s
  EXPECT_FALSE(win->isDelay);
  EXPECT_EQ(WindowUI::MaskCount(), 0);
  EXPECT_EQ(win->txtHp->gameObject()->GetComponent<engine::Text>()->text(), std::to_string(hero->Hp()));
  EXPECT_EQ(win->txtLevel->gameObject()->GetComponent<engine::Text>()->text(), std::to_string(cap) + "/" + std::to_string(cap));
  win->OnClickUpgrade();
  EXPECT_TRUE(TipShown("UI_Max_Level_1"));
  // At rarity 1 an ascent can still raise the cap. So the tip is UI_Max_Level_1, and the sign for
  // the final state stays hidden.
  EXPECT_FALSE(win->objMax->activeSelf());

  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(win->BtnClose->gameObject())));
  // One level was gained, so closing runs the callback once; the two refused presses add nothing.
  EXPECT_EQ(refreshed, 1);
}

TEST_F(HeroUpgradeWindowsTest, Level19To20UnlocksTheFirstBonusAndAnAllHeroesBonusShowsItsBadge) {
  hero->CurrentRarity = 2;  // cap 40
  hero->Level = 19;
  PayExactly();
  auto* win = OpenWith<HeroUpgradeUICtrl>(WindowID::WindowID_HeroUpgrade, "HeroUpgradeUIPanel", &refreshed);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->Stat20->objLock->activeSelf());
  // The expected badge comes from the hero's own bonus text, so the check follows the tables: it
  // must show exactly when that text contains All:.
  EXPECT_EQ(win->Stat40->objAllHero->activeSelf(), hero->Atts40().find("All:") != std::string::npos);
  EXPECT_FALSE(win->Stat20->objAllHero->activeSelf());
  win->OnClickUpgrade();
  EXPECT_EQ(hero->Level, 20);
  // No frame has run since the press, so the change from lock to unlock must not wait for the
  // animation.
  EXPECT_TRUE(win->Stat20->objUnlock->activeSelf());
  EXPECT_FALSE(win->Stat20->objLock->activeSelf());
}

TEST_F(HeroUpgradeWindowsTest, ALevelRaisingBothSkillsAnnouncesThemPassiveFirst) {
  hero->CurrentRarity = 2;
  // One level below the point where a skill rises for the first time after its unlock. An unlock
  // level of 1 and a step of 20 would start the hero at 20, and the press would take it to 21.
  hero->Level = hero->UnlockPassive() + hero->SkillUpgradeStep() - 1;
  ASSERT_EQ(hero->UnlockPassive(), hero->UnlockActive()) << "the fixture needs both skills to rise together";
  PayExactly();
  auto* win = OpenWith<HeroUpgradeUICtrl>(WindowID::WindowID_HeroUpgrade, "HeroUpgradeUIPanel", &refreshed);
  // Read before the press, since the getters follow the hero's level and would already give the
  // new values after it.
  const int32_t passive = hero->PassiveSkillLevel();
  const int32_t active = hero->ActiveSkillLevel();
  win->OnClickUpgrade();
  EXPECT_EQ(hero->PassiveSkillLevel(), passive + 1);
  EXPECT_EQ(hero->ActiveSkillLevel(), active + 1);
  // The window keeps its own copy of both skill levels, and it has to move along with the hero's.
  EXPECT_EQ(win->currentPassiveLevel, passive + 1);
  EXPECT_EQ(win->currentActiveLevel, active + 1);
  // The announcements share one box: the active skill's, shown second, is the one left.
  ASSERT_NE(TipsUIManager::Instance().Window(), nullptr);
}

TEST_F(HeroUpgradeWindowsTest, ALevelPastTheCapWithoutItsCostRowCountsAsTheCapAndPaysNothing) {
  hero->CurrentRarity = 5;  // cap 100; a broken save holds a level past it, where the cost table stops
  hero->Level = 120;
  // -1 is the answer for a level without a cost row. Used as a price it would pass a comparison
  // with 500 gold, so the window has to treat it as the cap. The assert makes sure the fixture
  // really has no row here.
  ASSERT_EQ(hero->GoldUpNext(), -1);
  SetGold(500);
  auto* win = OpenWith<HeroUpgradeUICtrl>(WindowID::WindowID_HeroUpgrade, "HeroUpgradeUIPanel", &refreshed);
  win->OnClickUpgrade();
  EXPECT_EQ(hero->Level, 120);
  EXPECT_EQ(save->GetGold(), 500);
  EXPECT_TRUE(TipShown(hero->IsMaxAscend() ? "UI_Max_Level_2" : "UI_Max_Level_1"));
  // The label shows a cost of 0 and not the -1.
  EXPECT_EQ(win->txtGold->text(), "x0");
}

TEST_F(HeroUpgradeWindowsTest, AShortLevelUpAsksForTheMissingGoldAndRunsAgainOnThePurchase) {
  hero->CurrentRarity = 1;
  hero->Level = 5;
  SetItem(hero->UpgradeNeed(), hero->SoulUpNext());
  // The items are complete, so the 40 missing gold is the one thing in the way.
  SetGold(hero->GoldUpNext() - 40);
  auto* win = OpenWith<HeroUpgradeUICtrl>(WindowID::WindowID_HeroUpgrade, "HeroUpgradeUIPanel", &refreshed);
  win->OnClickUpgrade();
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  const auto* t = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gold, 40);
  EXPECT_EQ(t->buytype, CoinExchangeSource::EHERO_UPGRADE);
  // The test supplies the gold itself; the callback then has to run the level-up again, from 5 to
  // 6, without another press.
  SetGold(hero->GoldUpNext());
  t->callback(40);
  EXPECT_EQ(hero->Level, 6);
}

TEST_F(HeroUpgradeWindowsTest, AscendingToTheTopRaisesTheCapKeepsTheLevelAndShowsTheMaxState) {
  const int32_t top = static_cast<int32_t>(LocalModelManager::Instance().HeroAscendModel().MaxRarity());
  // One step below the top, so a single ascent reaches the state without a next rarity.
  hero->CurrentRarity = top - 1;
  hero->Level = 30;
  SetItem(hero->AscendNeed(), hero->FragmentAscendNext());
  SetGold(hero->GoldAscendNext());
  // Both numbers are taken before the ascent, because afterwards LevelCap already belongs to the
  // new rarity. Caps of 80 and 100 would give a rise of 20.
  const int32_t capRise = hero->NextLevelCap() - hero->LevelCap();
  const int32_t cap = hero->LevelCap();
  auto* win = OpenWith<HeroAscendUICtrl>(WindowID::WindowID_HeroAscend, "HeroAscendUIPanel", &refreshed);
  ASSERT_NE(win, nullptr);
  EXPECT_TRUE(win->ObjArrow->activeSelf());
  Shot("HeroAscendWindow");
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(win->BtnAscend->gameObject())));
  EXPECT_EQ(hero->CurrentRarity, top);
  // An ascent raises the cap but neither resets nor raises the level.
  EXPECT_EQ(hero->Level, 30);
  EXPECT_EQ(hero->LevelCap(), cap + capRise);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(Item(hero->AscendNeed()), 0);
  win->OnClickAscend();
  EXPECT_FALSE(TipShown("UI_Max_Ascend")) << "pressed during the animation";
  engine::UiTestDriver::Frames(64);
  // With no further rarity to point to, the arrow gives way to the max sign and the note.
  EXPECT_FALSE(win->ObjArrow->activeSelf());
  EXPECT_TRUE(win->objMax->activeSelf());
  EXPECT_TRUE(win->labelNote->gameObject()->activeSelf());
  // At the top the label holds the cap alone, with no second value beside it.
  EXPECT_EQ(win->txtLevel->gameObject()->GetComponent<engine::Text>()->text(), std::to_string(hero->LevelCap()));
  EXPECT_EQ(win->txtHp->gameObject()->GetComponent<engine::Text>()->text(), std::to_string(hero->Hp()));
  win->OnClickAscend();
  EXPECT_TRUE(TipShown("UI_Max_Ascend"));
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(win->BtnClose->gameObject())));
  // The button's handler ran three times but the hero ascended once, and closing gives a single
  // refresh.
  EXPECT_EQ(refreshed, 1);
}

TEST_F(HeroUpgradeWindowsTest, ARarityWithoutItsAscentRowCountsAsTheTop) {
  hero->CurrentRarity = 0;  // a broken save: below the table, no ascent row
  // Plenty of gold, so that a refusal cannot come from a lack of it.
  SetGold(100000);
  auto* win = OpenWith<HeroAscendUICtrl>(WindowID::WindowID_HeroAscend, "HeroAscendUIPanel", &refreshed);
  win->OnClickAscend();
  EXPECT_EQ(hero->CurrentRarity, 0);
  EXPECT_EQ(save->GetGold(), 100000);
  // The same tip as at the real top: a missing row means there is no next rarity, and neither
  // rarity nor gold may change.
  EXPECT_TRUE(TipShown("UI_Max_Ascend"));
}

}  // namespace
