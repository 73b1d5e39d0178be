// The character page on the shipped templates and tables, reached by its tab on the home screen: the
// hero line, the slots and the bag laid out from a fixture bag, the materials header, the sort and its
// preference, the buttons to the hero list, the workshop and the artifacts, a bag tap to the equipment
// window (and none while the bag still moves), a drag scrolling the bag, a wear flying into its slot and
// recorded, the slot choice of a third pet, and the weapon check after the hero list; the equipment
// window's upgrade, wear and dismantle from a bag cell, each on disk; the page drawn to a PNG.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/WorldComponents.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/RegisterEntityComponents.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/core/Utils.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_UserInfo.h"
#include "src/save/FileUtils.h"
#include "src/screens/hero/EquipDismantleUICtrl.h"
#include "src/screens/hero/EquipInfoUICtrl.h"
#include "src/screens/battle/RegisterBattleScreens.h"
#include "src/screens/hero/CharUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/Facade.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "tests/screens/hero/SaveFolderSnapshot.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;

constexpr int32_t kBow1 = 1010101;
constexpr int32_t kBow4 = 1010104;
constexpr int32_t kSword2 = 1010202;
constexpr int32_t kVest3 = 1020103;
constexpr int32_t kRing2 = 1040102;
constexpr int32_t kScroll = 30101;
constexpr int32_t kSoul = 30105;

class CharScreenTest : public MainScreenTest {
 protected:
  void SetUp() override {
    MainScreenTest::SetUp();
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    Registries::Game().Fill({RegisterEntity, RegisterScreensBattle, RegisterScreensHero});
    TipsUIManager::Instance().ResetForTest();
    guide.mEquip.process = 3;  // the equipment tab opens once its guide is over
    save = LocalSave::Instance();
    bag = save->mEquip();
    EmptyBag();
    files.Take();
    bag->ArtifactEquip(0);
    save->userInfo->Level = 1;
    LocalPrefsEncrypt::SetInt(CharSortCtrl::kPrefKey, 0);
    for (const char* name : {"HeroListProxy", "EquipCombineProxy", "ArtifactListProxy", "EquipInfoModuleProxy"})
      Facade::Instance().RemoveProxy(name);
  }

  // The bag outlives a test: the next suites start from the bag they expect.
  void TearDown() override {
    EmptyBag();
    files.Restore();  // the files the writer wrote too: a later set-up reads them
    LocalPrefsEncrypt::SetInt(CharSortCtrl::kPrefKey, 0);
    MainScreenTest::TearDown();
  }
  void EmptyBag() {
    for (auto it = bag->list.begin(); it != bag->list.end();) {
      const std::string uid = it->first;
      ++it;
      save->Equip_Remove(uid);
    }
  }

  std::string Add(int32_t equipId, int32_t level = 1, int32_t count = 1) {
    EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = equipId;
    one.Level = level;
    one.Count = count;
    one.bNew = false;
    bag->AddEquipInternal(one);
    EquipOne* added = bag->GetEquipByUniqueID(one.UniqueID);
    return added != nullptr ? added->UniqueID : bag->GetPropByID(equipId)->UniqueID;
  }
  // A worn bow, in the bag a quality-4 bow, a sword, a vest and a ring; scrolls and soul stones.
  void FixtureBag() {
    wornBow = Add(kBow1, 3);
    save->EquipWear(*bag->GetEquipByUniqueID(wornBow), 0);
    bagBow = Add(kBow4, 7);
    Add(kSword2);
    Add(kVest3, 2);
    Add(kRing2);
    Add(kScroll, 1, 15);
    Add(kSoul, 1, 40);
  }

  // Main on the character page with the bag laid out.
  void OpenPage() {
    OpenMain();
    ASSERT_TRUE(UiTestDriver::Click(TabButton(1), 3));
    UiTestDriver::Frames(60);
    ASSERT_EQ(MainModuleMediator::Current()->currentPage, 1);
    engine::GameObject* root = Find(std::string(kMain) + "/ScrollView/ScrollView/Viewport/Content/1_char/1Char");
    ASSERT_NE(root, nullptr) << "the character page is not built";
    pagePath = PathOf(root);
    page = root->GetComponent<CharUICtrl>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->bOpened);
  }
  std::string Board(const std::string& rest) const {
    return pagePath + "/window/mScrollRectBase/Content/board/" + rest;
  }
  std::vector<int32_t> BagIds() const {
    std::vector<int32_t> ids;
    for (EquipOneCtrl* cell : page->mEquipItemList)
      if (cell != nullptr && cell->equipdata() != nullptr) ids.push_back(cell->equipdata()->EquipID);
    return ids;
  }
  EquipOneCtrl* CellOf(const std::string& uid) const {
    for (EquipOneCtrl* cell : page->mEquipItemList)
      if (cell != nullptr && cell->equipdata() != nullptr && cell->equipdata()->UniqueID == uid) return cell;
    return nullptr;
  }
  static engine::Vector2 Anchored(engine::Component* c) {
    auto* rect = c != nullptr ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
    return rect != nullptr ? rect->anchoredPosition() : engine::Vector2{-1.0f, -1.0f};
  }
  void CloseAndSettle(WindowID id) {
    WindowUI::CloseWindow(id);
    UiTestDriver::Frames(30);
  }

  SaveFolderSnapshot files;
  LocalSave* save = nullptr;
  LocalSave::EquipData* bag = nullptr;
  CharUICtrl* page = nullptr;
  std::string pagePath;
  std::string wornBow, bagBow;
};

TEST_F(CharScreenTest, TheTabOpensThePageWithTheHeroLineTheSlotsAndTheBag) {
  FixtureBag();
  OpenPage();
  const LocalSave::HeroOne* hero = save->GetHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(UiTestDriver::ReadText(Board("TxtHeroName")), hero->ShowName());
  std::unique_ptr<SelfAttributeData> shown = BattleLogic::SelfAttributeShow();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(UiTestDriver::ReadText(Board("Hp/HpAttribute")), std::to_string(shown->attribute.HPValue.Value));
  EXPECT_EQ(UiTestDriver::ReadText(Board("Att/AttAttribute")), std::to_string(shown->attribute.AttackValue.Value));
  EXPECT_FALSE(UiTestDriver::ReadText(Board("Hp/HpAttribute")).value_or("").empty());

  // Slot 0 holds the worn bow; the others are empty.
  ASSERT_EQ(page->mEquipBGList.size(), 6u);
  ASSERT_NE(page->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(page->mEquipBGList[0]->equipdata()->UniqueID, wornBow);
  for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(page->mEquipBGList[i]->GetIsWear()) << i;

  // The bag by quality (highest first), then the materials by id; the worn piece is not in it.
  EXPECT_EQ(BagIds(), (std::vector<int32_t>{kBow4, kVest3, kSword2, kRing2, kScroll, kSoul}));
  for (size_t i = 0; i < 4; ++i) {
    const engine::Vector2 at = Anchored(page->mEquipItemList[i]);
    EXPECT_FLOAT_EQ(at.x, -280.0f + 140.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(at.y, -83.0f) << i;
  }
  // One row of pieces: the materials header at -83 - 140 + 70, their first row 50 below the free line.
  EXPECT_TRUE(page->mMaterialLineCtrl->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Anchored(page->mMaterialLineCtrl.get()).y, -153.0f);
  EXPECT_FLOAT_EQ(Anchored(page->mEquipItemList[4]).y, -273.0f);
  EXPECT_EQ(UiTestDriver::ReadText(pagePath + "/window/mScrollRectBase/Content/bagParent/Text_EmptyHolder"), "");
  for (const std::string& cut : UiTestDriver::TextsThatDoNotFit())
    EXPECT_EQ(cut.find("/1Char/"), std::string::npos) << "cut off: " << cut;
  Shot("CharPage");
}

TEST_F(CharScreenTest, MaterialsOnlyPutTheHeaderAtMinus13AndAnEmptyBagSaysSo) {
  OpenPage();
  EXPECT_EQ(UiTestDriver::ReadText(pagePath + "/window/mScrollRectBase/Content/bagParent/Text_EmptyHolder"),
            UiTexts::Get("no_equipment_UI"));
  EXPECT_FALSE(page->mMaterialLineCtrl->gameObject()->activeSelf());

  Add(kScroll, 1, 15);
  page->UpdateEquipsList();
  UiTestDriver::Frames(30);
  EXPECT_TRUE(page->mMaterialLineCtrl->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Anchored(page->mMaterialLineCtrl.get()).y, -13.0f);
  ASSERT_EQ(page->mEquipItemList.size(), 1u);
  EXPECT_FLOAT_EQ(Anchored(page->mEquipItemList[0]).y, -133.0f);
  EXPECT_EQ(UiTestDriver::ReadText(pagePath + "/window/mScrollRectBase/Content/bagParent/Text_EmptyHolder"), "");
}

TEST_F(CharScreenTest, TheSortButtonSwitchesOrdersAndThePreferenceKeepsIt) {
  FixtureBag();
  OpenPage();
  const std::string sortButton = pagePath + "/window/mScrollRectBase/Content/mCollectionsParent/mSortCtrl/Button_Sort";
  EXPECT_EQ(UiTestDriver::ReadText(sortButton + "/Text_Sort"), UiTexts::Get("EquipUI_Sort_Quality"));
  ASSERT_TRUE(UiTestDriver::Click(sortButton, 40));
  EXPECT_EQ(LocalPrefsEncrypt::GetInt(CharSortCtrl::kPrefKey, -1), 1);
  EXPECT_EQ(UiTestDriver::ReadText(sortButton + "/Text_Sort"), UiTexts::Get("EquipUI_Sort_Position"));
  // By slot: weapons (1), the vest (2), the ring (4); by quality within a slot.
  EXPECT_EQ(BagIds(), (std::vector<int32_t>{kBow4, kSword2, kVest3, kRing2, kScroll, kSoul}));
  ASSERT_TRUE(UiTestDriver::Click(sortButton, 40));
  EXPECT_EQ(LocalPrefsEncrypt::GetInt(CharSortCtrl::kPrefKey, -1), 0);
  EXPECT_EQ(BagIds(), (std::vector<int32_t>{kBow4, kVest3, kSword2, kRing2, kScroll, kSoul}));
}

TEST_F(CharScreenTest, CopiesOfOnePieceSortTheSameWayWhateverTheirOrderBefore) {
  std::vector<std::string> uids;
  for (int32_t i = 0; i < 6; ++i) uids.push_back(Add(kBow1));
  Add(kBow4);
  for (int32_t type : {0, 1}) {
    std::vector<EquipOne*> forward = save->GetProps(EquipType::eEquip, false);
    std::vector<EquipOne*> backward(forward.rbegin(), forward.rend());
    CharSortCtrl::Sort(forward, type);
    CharSortCtrl::Sort(backward, type);
    EXPECT_EQ(forward, backward) << "sort type " << type;
    ASSERT_EQ(forward.size(), 7u);
    EXPECT_EQ(forward[0]->EquipID, kBow4);
  }
}

TEST_F(CharScreenTest, TheButtonsOpenTheHeroListTheWorkshopAndTheArtifacts) {
  FixtureBag();
  OpenPage();
  ASSERT_TRUE(UiTestDriver::Click(Board("Button_HeroList"), 20));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_HeroList));
  EXPECT_NE(Facade::Instance().RetrieveProxy("HeroListProxy"), nullptr);
  CloseAndSettle(WindowID::WindowID_HeroList);

  ASSERT_TRUE(UiTestDriver::Click(Board("Button_Combine"), 20));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombine));
  EXPECT_NE(Facade::Instance().RetrieveProxy("EquipCombineProxy"), nullptr);
  CloseAndSettle(WindowID::WindowID_EquipCombine);

  // Artifacts locked: the lock shows and a tap names the account level they need.
  ASSERT_FALSE(GameConfig::GetOpenArtifact());
  EXPECT_TRUE(Active(Board("BtnArtifact/ArtLock")));
  ASSERT_TRUE(UiTestDriver::Click(Board("BtnArtifact"), 10));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactList));
  EXPECT_NE(TipsUIManager::Instance().Find(UiTexts::Get("EquipUI_Unlock", {GameConfig::GetOpenArtifactRequirement()})), nullptr);

  // Open and none worn: the plus, and the list.
  save->userInfo->Level = GameConfig::GetOpenArtifactRequirement();
  page->UpdateArtifact();
  EXPECT_FALSE(Active(Board("BtnArtifact/ArtLock")));
  EXPECT_TRUE(Active(Board("BtnArtifact/ArtPlus")));
  ASSERT_TRUE(UiTestDriver::Click(Board("BtnArtifact"), 20));
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_ArtifactList));
  CloseAndSettle(WindowID::WindowID_ArtifactList);
}

TEST_F(CharScreenTest, ABagTapOpensTheEquipmentWindowButNotWhileTheBagMoves) {
  FixtureBag();
  OpenPage();
  EquipOneCtrl* cell = CellOf(bagBow);
  ASSERT_NE(cell, nullptr);
  page->mScrollRectBase->SetVelocity({0.0f, 900.0f});
  cell->OnClickEvent(cell);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  page->mScrollRectBase->StopMovement();

  cell->OnClickEvent(cell);
  UiTestDriver::Frames(20);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipInfoModuleProxy::NAME);
  ASSERT_NE(proxy, nullptr);
  const auto* transfer = std::any_cast<EquipInfoModuleProxy::Transfer>(&proxy->Data);
  ASSERT_NE(transfer, nullptr);
  EXPECT_EQ(transfer->one.UniqueID, bagBow);
  EXPECT_TRUE(transfer->wearcallback);
  CloseAndSettle(WindowID::WindowID_EquipInfo);
}

TEST_F(CharScreenTest, AnUpwardDragScrollsTheBagAndNotThePages) {
  for (int32_t i = 0; i < 20; ++i) Add(kSword2);
  OpenPage();
  engine::RectTransform* content = page->mScrollRectBase->content();
  ASSERT_NE(content, nullptr);
  const float before = content->anchoredPosition().y;
  ASSERT_TRUE(page->mInsideCtrl && page->mInsideCtrl->anotherScrollRect) << "no outer scroll";
  // The finger goes up the screen (screen y grows downward): the bag follows, the pages stay.
  ASSERT_TRUE(UiTestDriver::Drag(pagePath + "/window/mScrollRectBase", {0.0f, -400.0f}, 12));
  UiTestDriver::Frames(2);
  EXPECT_GT(std::abs(content->anchoredPosition().y - before), 100.0f);
  EXPECT_EQ(MainModuleMediator::Current()->currentPage, 1);
}

TEST_F(CharScreenTest, WearingABowSwapsItIntoSlotZeroAndSavesIt) {
  FixtureBag();
  OpenPage();
  EquipOneCtrl* cell = CellOf(bagBow);
  ASSERT_NE(cell, nullptr);
  cell->OnClickEvent(cell);
  UiTestDriver::Frames(20);
  CloseAndSettle(WindowID::WindowID_EquipInfo);
  page->WearCallBack();
  EXPECT_EQ(page->state, CharUICtrl::UIState::eEmptyWearing);
  UiTestDriver::Frames(40);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  ASSERT_NE(page->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(page->mEquipBGList[0]->equipdata()->UniqueID, bagBow);
  EXPECT_NE(CellOf(wornBow), nullptr) << "the old bow is back in the bag";
  EXPECT_EQ(CellOf(bagBow), nullptr);
  // The record the writer saves.
  ASSERT_FALSE(bag->wears.empty());
  EXPECT_EQ(bag->wears[0].value_or(""), bagBow);
  EXPECT_EQ(bag->GetEquipByUniqueID(wornBow)->WearIndex, -1);
}

TEST_F(CharScreenTest, AThirdPetOffersOnlyThePetSlotsAndATapOutsideChangesNothing) {
  const std::string pet1 = Add(1060101), pet2 = Add(1060102), pet3 = Add(1060103);
  save->EquipWear(*bag->GetEquipByUniqueID(pet1), 4);
  save->EquipWear(*bag->GetEquipByUniqueID(pet2), 5);
  OpenPage();
  auto choose = [&] {
    EquipOneCtrl* cell = CellOf(pet3);
    ASSERT_NE(cell, nullptr);
    cell->OnClickEvent(cell);
    UiTestDriver::Frames(20);
    CloseAndSettle(WindowID::WindowID_EquipInfo);
    page->WearCallBack();
    UiTestDriver::Frames(40);
  };
  choose();
  EXPECT_EQ(page->state, CharUICtrl::UIState::eWear);
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(page->mEquipBGList[static_cast<size_t>(i)]->AddShown(), i >= 4) << i;
  EXPECT_EQ(UiTestDriver::ReadText(PathOf(page->mEquipBGList[4]->gameObject()) + "/EquipBG/fg/Image_Add/addparent/Image_Shadow/Text_Add"),
            UiTexts::Get("EquipUI_ClickChange"));

  // A tap on the board between the slots (the showcase's own button covers its middle).
  ASSERT_TRUE(page->Button_Light && page->Button_Light->onClick);
  page->Button_Light->onClick();
  UiTestDriver::Frames(10);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  EXPECT_EQ(bag->wears[4].value_or(""), pet1);
  EXPECT_EQ(bag->wears[5].value_or(""), pet2);
  for (const auto& slot : page->mEquipBGList) EXPECT_FALSE(slot->AddShown());

  // Chosen again, a tap on slot 5 flies it in and the bat there goes back to the bag.
  choose();
  ASSERT_EQ(page->state, CharUICtrl::UIState::eWear);
  page->OnClickWearAdd(5);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eWearing);
  UiTestDriver::Frames(40);
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  EXPECT_EQ(bag->wears[5].value_or(""), pet3);
  EXPECT_NE(CellOf(pet2), nullptr);
}

TEST_F(CharScreenTest, TheWeaponCheckTakesOffOnlyAWeaponOfAnotherClass) {
  FixtureBag();
  OpenPage();
  const int32_t heroClass = save->GetHero()->Class();
  ASSERT_EQ(heroClass, bag->GetEquipByUniqueID(wornBow)->Class());
  page->CheckHeroWeapon();
  EXPECT_EQ(save->Equip_GetWeaponUniqueID().value_or(""), wornBow) << "same class stays";

  // A weapon of class 0 fits every hero.
  EquipStat* row = const_cast<EquipStat*>(LocalModelManager::Instance().EquipStatModel().GetBeanById(kBow1));
  ASSERT_NE(row, nullptr);
  const EquipStat saved = *row;
  row->Class = heroClass + 1;
  bag->GetEquipByUniqueID(wornBow)->Clear();
  page->CheckHeroWeapon();
  EXPECT_FALSE(save->Equip_GetWeaponUniqueID().has_value()) << "another class comes off";
  save->EquipWear(*bag->GetEquipByUniqueID(wornBow), 0);
  row->Class = 0;
  bag->GetEquipByUniqueID(wornBow)->Clear();
  page->CheckHeroWeapon();
  EXPECT_EQ(save->Equip_GetWeaponUniqueID().value_or(""), wornBow) << "class 0 stays";
  *row = saved;
  bag->GetEquipByUniqueID(wornBow)->Clear();
}

// A bag cell's window: "Lv.: 1/20", its upgrade to 2, its wear flying the piece into slot 0, then from the
// slot its dismantle through window 75 to the reward window; after each step and the writer's pass the
// files hold the level, the slot, the gold and the materials, and at last no piece.
TEST_F(CharScreenTest, TheEquipmentWindowUpgradesWearsAndDismantlesABagPieceOnDisk) {
  const std::string bow = Add(kBow1);
  Add(kScroll, 1, 3);
  save->Modify_Gold(100 - save->GetGold(), false, "test");
  OpenPage();
  auto drain = [&] {
    while (save->WriterPassForTest() >= 0) {
    }
  };
  auto equipFile = [] { return FileUtils::GetXml<LocalSave::EquipData>("localequip.txt"); };
  auto gold = [] { return FileUtils::GetXml<LocalSave::SaveData>("localsave.txt")->userInfo.Gold; };
  EquipOneCtrl* cell = CellOf(bow);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(cell->mButton->gameObject()), 3));
  UiTestDriver::Frames(20);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  auto* win = engine::Object::FindObjectOfType<EquipInfoUICtrl>();
  ASSERT_NE(win, nullptr);
  const std::string info = PathOf(win->gameObject());
  EXPECT_EQ(UiTestDriver::ReadText(info + "/bg/Text_EquipInfo"), UiTexts::Get("EquipUI_Level") + ": 1/20");

  ASSERT_TRUE(UiTestDriver::Click(info + "/bg/upgradeparent/Button_Upgrade", 3));
  UiTestDriver::Frames(40);  // the level line is redrawn inside the level-up show
  EXPECT_EQ(UiTestDriver::ReadText(info + "/bg/Text_EquipInfo"), UiTexts::Get("EquipUI_Level") + ": 2/20");
  drain();
  EXPECT_EQ(equipFile()->list.at(bow).Level, 2);
  EXPECT_EQ(equipFile()->list.at(save->GetPropByID(kScroll)->UniqueID).Count, 2);
  EXPECT_EQ(gold(), 0);
  UiTestDriver::Frames(60);
  EXPECT_EQ(CellOf(bow)->Text_Level->text(), "Lv.2") << "the page redrew the cell";

  ASSERT_TRUE(UiTestDriver::Click(info + "/bg/wearparent/Button_Wear", 3));
  UiTestDriver::Frames(60);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  EXPECT_EQ(page->state, CharUICtrl::UIState::eNormal);
  ASSERT_NE(page->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(page->mEquipBGList[0]->equipdata()->UniqueID, bow);
  drain();
  EXPECT_EQ(equipFile()->wears[0].value_or(""), bow);

  // From the slot: the window shows the take-off label; its dismantle goes through window 75.
  page->OnClickWearAdd(0);
  UiTestDriver::Frames(20);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  EXPECT_EQ(UiTestDriver::ReadText(info + "/bg/wearparent/Button_Wear/Text_Wear"), UiTexts::Get("EquipUI_ButtonUnwear"));
  ASSERT_TRUE(UiTestDriver::Click(info + "/bg/Button_Dismantle", 3));
  UiTestDriver::Frames(20);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipDismantle));
  auto* dis = engine::Object::FindObjectOfType<EquipDismantleUICtrl>();
  ASSERT_NE(dis, nullptr);
  ASSERT_TRUE(UiTestDriver::Click(PathOf(dis->ButtonDismantle->gameObject()), 3));
  UiTestDriver::Frames(30);
  EXPECT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_RewardSimple));
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo));
  EXPECT_EQ(page->mEquipBGList[0]->equipdata(), nullptr);
  drain();
  auto file = equipFile();
  EXPECT_EQ(file->list.count(bow), 0u);
  EXPECT_FALSE(file->wears[0].has_value());
  // Level 2: the base 500 and 2 plus the first step's 100 and 1.
  EXPECT_EQ(gold(), 600);
  EXPECT_EQ(file->list.at(save->GetPropByID(kScroll)->UniqueID).Count, 2 + 3);
  CloseAndSettle(WindowID::WindowID_RewardSimple);
}

// Window 8, which nothing in the game opens: the page as a window of its own, whose close button closes it.
TEST_F(CharScreenTest, TheCharacterWindowShowsThePageAndItsCloseButtonClosesIt) {
  FixtureBag();
  WindowUI::ShowWindow(WindowID::WindowID_Char);
  UiTestDriver::Frames(30);
  ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_Char));
  CharUICtrl* own = nullptr;
  for (CharUICtrl* c : engine::Object::FindObjectsOfType<CharUICtrl>())
    if (c->transform()->parent() != nullptr && c->transform()->parent()->gameObject()->name() == "CharacterUIPanel2") own = c;
  ASSERT_NE(own, nullptr) << "the window's view holds no page";
  EXPECT_TRUE(own->bOpened);
  ASSERT_NE(own->mEquipBGList[0]->equipdata(), nullptr);
  EXPECT_EQ(own->mEquipBGList[0]->equipdata()->UniqueID, wornBow);
  ASSERT_TRUE(own->Button_Close && own->Button_Close->onClick);
  own->Button_Close->onClick();
  UiTestDriver::Frames(10);
  EXPECT_FALSE(WindowUI::IsWindowOpened(WindowID::WindowID_Char));
}

}  // namespace
