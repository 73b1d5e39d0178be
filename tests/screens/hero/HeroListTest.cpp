// The hero list (77) on the shipped templates and tables: the current hero framed, buying a gold hero
// with exactly its price or short of it, a second purchase callback, the fragment unlock, the top
// rarity's fragment count, the close refresh, the skill panel's level lines and every hero's skill
// texts in every language; window 77 and its skill panel drawn to PNGs.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/world/WorldComponents.h"
#include "src/core/Registries.h"
#include "src/core/SdkChores.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/HeroListUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/screens/main/RegisterScreensMain.h"
#include "src/tables/LocalModelManager.h"
#include "src/hub/HoldManager.h"
#include "src/hub/LanguageManager.h"
#include "src/tables/models/HeroModels.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace {

constexpr int32_t kArcher = 1001;  // the starting hero
constexpr int32_t kKnight = 1002;  // sold for gold
constexpr int32_t kRanger = 1003;  // sold for gems, or unlocked by fragments
constexpr int32_t kZavirar = 1012;  // the longest skill description

// The tests work on the one save instance and the real window. SetUp makes the archer the current
// hero again, Open hands the window a callback that counts into refreshed, and each test then
// clicks a control or calls its handler directly. Results are read back from the save, the tips
// and the proxy that a gold purchase leaves behind.
class HeroListTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    // ParticleSystem is taken as the sign that the world components are registered, so a later
    // test in the same process does not register them again.
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterScreensMain, RegisterScreensHero});
    // A purchase proxy left by an earlier test would satisfy the check of a short buy with old
    // data, so it goes before each test.
    Facade::Instance().RemoveProxy(GoldBuyModuleProxy::NAME);
    TipsUIManager::Instance().ResetForTest();
    save = LocalSave::Instance();
    roster = save->mHero();
    roster->SelectHero(kArcher);
    roster->SetSelectedHero(kArcher);
  }

  // The proxy has to be registered before ShowWindow, since it carries the refresh callback the
  // window runs on closing. The panel is looked up by name after three frames, inactive children
  // included. The result is null when the panel or its controller is not there, so callers assert
  // on it first.
  HeroListUICtrl* Open() {
    Facade::Instance().RegisterProxy(std::make_shared<HeroListProxy>(HeroListProxy::Transfer{[this] { ++refreshed; }}));
    WindowUI::ShowWindow(WindowID::WindowID_HeroList);
    engine::UiTestDriver::Frames(3);
    engine::GameObject* o = engine::GameObject::Find("HeroListUIPanel");
    return o != nullptr ? o->GetComponentInChildren<HeroListUICtrl>(true) : nullptr;
  }
  // Modify_Gold takes a difference, so the target is turned into one: with 300 held, a target of
  // 1000 adds 700, and with 1000 held, a target of 300 adds -700.
  void SetGold(int64_t gold) { save->Modify_Gold(gold - save->GetGold(), false, "test"); }
  // Sets the count rather than adding to it. A stack already in the save is overwritten in place;
  // without one a new piece with its own unique id goes into the bag.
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
  // Counts the entries of the bag and not their Count, so one stack of 500 adds 1. The tests
  // compare the number before and after an action, so pieces already owned do not matter.
  int32_t CountPieces(int32_t equipId) const {
    int32_t n = 0;
    for (const auto& [id, one] : save->mEquip()->list) n += one.EquipID == equipId ? 1 : 0;
    return n;
  }
  // Reads the object's own active flag and not that of its parents. A missing component counts as
  // not shown, so a false result alone does not prove that the control exists.
  static bool Shown(engine::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }
  template <typename T>
  static bool Shown(const engine::Ref<T>& c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
  // The tip is found by its text in the language set at this moment, so the language must not
  // change between the tip and the check.
  static bool TipShown(const std::string& tid) { return TipsUIManager::Instance().Find(UiTexts::Get(tid)) != nullptr; }
  // Goes from the hero to its index in listData and from there to the grid's view of that index.
  // Null means either that the hero is not listed or that the grid has no view for it.
  HeroListItemVO* CellOf(HeroListUICtrl* list, int32_t heroId) {
    for (int32_t i = 0; i < static_cast<int32_t>(list->listData.size()); ++i) {
      if (list->listData[static_cast<size_t>(i)]->HeroID != heroId) continue;
      engine::GameObject* view = list->HeroLoopGridView->ViewOf(i);
      return view != nullptr ? view->GetComponent<HeroListItemVO>() : nullptr;
    }
    return nullptr;
  }

  LocalSave* save = nullptr;
  LocalSave::HeroData* roster = nullptr;
  // Runs of the refresh callback given to the window in Open.
  int32_t refreshed = 0;
};

TEST_F(HeroListTest, OpensOnTheCurrentHeroFramedWithSelectDisabledAndClosesWithoutARefreshWhenNothingChanged) {
  HeroListUICtrl* list = Open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->curHeroId, kArcher);
  ASSERT_FALSE(list->listData.empty());
  EXPECT_EQ(list->listData[0]->HeroID, kArcher);
  HeroListItemVO* cell = CellOf(list, kArcher);
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(Shown(cell->selectedBoder));
  EXPECT_FALSE(list->btnSelect->IsEnable());
  EXPECT_TRUE(Shown(list->txtSelected));
  EXPECT_FALSE(Shown(list->txtSelect));
  EXPECT_FALSE(Shown(list->btnBuy));
  EXPECT_FALSE(Shown(list->BtnTrial));
  engine::UiTestDriver::Frames(20);
  Shot("HeroList");
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(list->BtnClose->gameObject())));
  // No other hero was selected between opening and closing, so the callback must not run. The
  // fragment test below selects one and expects exactly one run.
  EXPECT_EQ(refreshed, 0);
}

TEST_F(HeroListTest, AGoldHeroBoughtWithExactlyItsPriceIsUnlockedWithOneStartingPieceAndAShortBuyAsksForTheRest) {
  LocalSave::HeroOne* knight = save->GetHeroByID(kKnight);
  ASSERT_FALSE(knight->IsUnlock);
  const int32_t price = knight->Price();
  HeroListUICtrl* list = Open();
  ASSERT_NE(list, nullptr);
  HeroListItemVO* cell = CellOf(list, kKnight);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(cell->gameObject())));
  EXPECT_EQ(list->curHeroId, kKnight);
  EXPECT_TRUE(Shown(list->btnBuy));
  EXPECT_TRUE(Shown(list->BtnTrial));
  EXPECT_FALSE(Shown(list->btnSelect));

  // Being 250 short must not buy the hero but ask for the difference: at a price of 1000 the save
  // would hold 750 and the request would name 250.
  SetGold(price - 250);
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(list->btnBuy->gameObject())));
  // The local proxy is kept to the end of the test because t points into its Data.
  auto proxy = Facade::Instance().RetrieveProxy(GoldBuyModuleProxy::NAME);
  // The pointer form of any_cast gives null instead of throwing on another type, so the one assert
  // below covers both a missing proxy and a wrong payload.
  const auto* t = proxy ? std::any_cast<GoldBuyModuleProxy::Transfer>(&proxy->Data) : nullptr;
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->gold, 250);
  EXPECT_EQ(t->buytype, CoinExchangeSource::EHERO_BUY);
  EXPECT_FALSE(knight->IsUnlock);

  const int32_t pieces = CountPieces(knight->DefaultEquipID());
  // The test puts the full price into the save itself and then runs the callback as a finished
  // purchase would. The balance of 0 afterwards shows that the hero's whole price was taken and
  // that the 250 passed in was not added on top.
  SetGold(price);
  t->callback(250);
  EXPECT_TRUE(knight->IsUnlock);
  EXPECT_EQ(save->GetGold(), 0);
  EXPECT_EQ(CountPieces(knight->DefaultEquipID()), pieces + 1);
  EXPECT_TRUE(TipShown("Tips_PurchaseSuccess"));
  EXPECT_FALSE(Shown(list->btnBuy));
  EXPECT_FALSE(Shown(list->BtnTrial));
  // A second callback of the gold purchase finds the hero owned and takes nothing.
  SetGold(price);
  t->callback(250);
  EXPECT_EQ(save->GetGold(), price);
  EXPECT_EQ(CountPieces(knight->DefaultEquipID()), pieces + 1);
}

TEST_F(HeroListTest, FragmentsUnlockAHeroForExactlyTheirCountWithoutEquipmentAndSelectingRunsTheRefresh) {
  LocalSave::HeroOne* ranger = save->GetHeroByID(kRanger);
  // Read while the hero is still locked, when this number is the price of the unlock.
  const int32_t need = ranger->FragmentAscendNext();
  HeroListUICtrl* list = Open();
  ASSERT_NE(list, nullptr);
  // The handler is called directly, so the hero's cell need not be in view of the grid.
  list->OnClickHeroItem(kRanger);
  // One fragment short must give the tip and leave the hero locked; the exact count set afterwards
  // must unlock it and leave 0.
  SetItem(ranger->AscendNeed(), need - 1);
  list->OnClickFragment();
  EXPECT_TRUE(TipShown("UI_UnlockError"));
  EXPECT_FALSE(ranger->IsUnlock);
  SetItem(ranger->AscendNeed(), need);
  // Unlike the purchase with gold, the fragment unlock adds no starting piece, so the number has
  // to stay the same.
  const int32_t pieces = CountPieces(ranger->DefaultEquipID());
  list->OnClickFragment();
  EXPECT_TRUE(ranger->IsUnlock);
  EXPECT_EQ(ranger->Fragment(), 0);
  EXPECT_EQ(CountPieces(ranger->DefaultEquipID()), pieces);
  EXPECT_TRUE(Shown(list->btnSelect));

  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(list->btnSelect->gameObject())));
  EXPECT_EQ(roster->CurrentHeroID, kRanger);
  EXPECT_FALSE(list->btnSelect->IsEnable());
  ASSERT_TRUE(engine::UiTestDriver::Click(PathOf(list->BtnClose->gameObject())));
  // Unlocking and selecting happened in one visit, and closing still runs the callback once.
  EXPECT_EQ(refreshed, 1);
}

TEST_F(HeroListTest, AtTheTopRarityTheFragmentsShowWithoutTheirNeedAndWithoutTheMarker) {
  LocalSave::HeroOne* archer = save->GetHeroByID(kArcher);
  // Rarity and fragments are set before the window opens, so its first drawing already shows the
  // top state.
  archer->CurrentRarity = static_cast<int32_t>(LocalModelManager::Instance().HeroAscendModel().MaxRarity());
  SetItem(archer->AscendNeed(), 500);
  HeroListUICtrl* list = Open();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->txtFragment->text(), "500");
  EXPECT_FALSE(Shown(list->nodeFragment));
  EXPECT_EQ(CellOf(list, kArcher)->txtFragment->text(), "500");
}

TEST_F(HeroListTest, ASkillNotYetReachedListsItsFiveLevelsGreyWithTheirUnlockLevels) {
  // Skill level 0 means that none of the five levels is reached. With a first unlock at 3 and a
  // step of 20, the notes must name the hero levels 3, 23, 43, 63 and 83.
  const std::string lines = HeroSkillInfoVO::LevelLines("ARCHER", "PASSIVE", 0, 5, 3, 20);
  for (int32_t i = 0; i < 5; ++i) {
    const std::string unlock = UiTexts::Get("EquipUI_Unlock", {FormatArg(3 + 20 * i)});
    EXPECT_NE(lines.find(unlock), std::string::npos) << i;
  }
  EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 5);
  size_t grey = 0;
  // Each search starts one character after the last hit, so every opening tag is counted once;
  // five tags for five levels means that no line is left in the normal colour.
  for (size_t at = lines.find("<color=#4B4B4B>"); at != std::string::npos; at = lines.find("<color=#4B4B4B>", at + 1)) ++grey;
  EXPECT_EQ(grey, 5u);
}

// Goes through thirteen languages, each listed hero and both skills with the one open panel. A
// text can fail in three ways: it is empty or reported as missing, it keeps a placeholder, or it
// does not fit its box. The label in where tells which language, hero and skill failed.
TEST_F(HeroListTest, EveryHerosSkillTextsResolveWithTheirNumbersAndFitThePanelInEveryLanguage) {
  HeroListUICtrl* list = Open();
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->listData.empty());
  HoldManager* hold = engine::Object::FindObjectOfType<HoldManager>();
  ASSERT_NE(hold, nullptr);
  HeroSkillInfoVO* panel = list->skillInfoVO.get();
  ASSERT_NE(panel, nullptr);
  // A missing text, a description without one of its numbers or a number without its place.
  std::vector<std::string> reports;
  SdkChores::SetReportSink([&reports](const std::string& line) {
    if (line.find("GetLanguageByTID") != std::string::npos) reports.push_back(line);
  });
  // Below every unlock level each level line carries its unlock note: the fullest panel.
  for (LocalSave::HeroOne* hero : list->listData) hero->Level = 0;
  // The window behind the panel has texts of its own, so the list is cut down to paths that
  // contain skillInfoVO.
  const auto panelProblems = [] {
    std::vector<std::string> problems;
    for (const std::string& p : engine::UiTestDriver::TextsThatDoNotFit())
      if (p.find("skillInfoVO") != std::string::npos) problems.push_back(p);
    return problems;
  };
  for (const char* language : {"EN", "CN_s", "CN_t", "KR", "JP", "FR", "DE", "ES_ES", "PT_BR", "ID", "RU", "VN", "TH"}) {
    hold->Language()->ChangeLanguage(language);
    for (LocalSave::HeroOne* hero : list->listData) {
      std::string name = hero->Name();
      // The text ids start with the hero's name in capitals: Archer gives ARCHER_PASSIVE_NAME and
      // ARCHER_PASSIVE_LV1. The lambda takes unsigned char because toupper is undefined for
      // negative values.
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      for (const bool passive : {true, false}) {
        const std::string kind = passive ? "PASSIVE" : "ACTIVE";
        const std::string where = std::string(language) + " " + name + " " + kind;
        EXPECT_NE(UiTexts::Get(name + "_" + kind + "_NAME"), "") << where;
        // A passive skill has five level texts, an active one four.
        for (int32_t i = 1; i <= (passive ? 5 : 4); ++i)
          EXPECT_NE(UiTexts::Get(name + "_" + kind + "_LV" + std::to_string(i)), "") << where << " " << i;
        if (passive) panel->ShowPassiveSkillInfo(hero);
        else panel->ShowActiveSkillInfo(hero);
        EXPECT_NE(panel->txtSkillDesc->text(), "") << where;
        // A %s still in the text means that a number was not filled in.
        EXPECT_EQ(panel->txtSkillDesc->text().find("%s"), std::string::npos) << where;
        EXPECT_EQ(panelProblems(), std::vector<std::string>{}) << where;
      }
    }
  }
  // The sink refers to the local vector, so it has to be removed before the test ends and reports
  // goes out of scope.
  SdkChores::SetReportSink(nullptr);
  EXPECT_EQ(reports, std::vector<std::string>{});

  hold->Language()->ChangeLanguage("DE");
  list->OnOpen();  // as the view opens after a language change: the class icon placed by the new name
  panel->ShowActiveSkillInfo(save->GetHeroByID(kZavirar));
  engine::UiTestDriver::Frames(5);
  Shot("HeroListSkillPanelDE");
  hold->Language()->ChangeLanguage("EN");
  // The sweep above left each listed hero at level 0 in the save itself, so the archer needs a
  // level again before its picture.
  LocalSave::HeroOne* archer = save->GetHeroByID(kArcher);
  archer->Level = 21;  // the passive at its second level: one line reached, one current, three ahead
  panel->ShowPassiveSkillInfo(archer);
  engine::UiTestDriver::Frames(5);
  Shot("HeroListSkillPanel");
}

}  // namespace
