// The fixture of the character page tests, shared by CharScreenTest.cpp and CharEquipWindowTest.cpp: one
// file for all of the tests took too long to compile. The home screen with a fixture bag, the page opened
// by its tab, its cells found by piece.
#pragma once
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
#include "src/ui/WindowUI.h"
#include "tests/screens/hero/SaveFolderSnapshot.h"
#include "tests/screens/main/MainScreenTestEnv.h"

namespace char_screen_test {

inline constexpr int32_t kBow1 = 1010101;
inline constexpr int32_t kBow4 = 1010104;
inline constexpr int32_t kSword2 = 1010202;
inline constexpr int32_t kVest3 = 1020103;
inline constexpr int32_t kRing2 = 1040102;
inline constexpr int32_t kScroll = 30101;
inline constexpr int32_t kSoul = 30105;

class CharScreenTest : public MainScreenTest {
 protected:
  using EquipOne = LocalSave::EquipOne;
  using UiTestDriver = engine::UiTestDriver;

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

}  // namespace char_screen_test
