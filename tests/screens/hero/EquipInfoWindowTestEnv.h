// The equipment information window's tests: the window tests' scene with the hero screens registered, an
// emptied bag, pieces and scrolls added, the window opened on a piece and the openers' calls counted. Shared by
// EquipInfoWindowTest.cpp, EquipInfoWindowTestModes.cpp and EquipInfoWindowTestRefunds.cpp.
#pragma once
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
#include "tests/screens/hero/BagPieces.h"
#include "tests/screens/hero/SaveFolderSnapshot.h"

namespace equip_info_window_test {

using EquipOne = LocalSave::EquipOne;
using engine::UiTestDriver;

constexpr int32_t kBow1 = 1010101;   // archer's, quality 1, up to level 20
constexpr int32_t kBow4 = 1010104;   // quality 4, two rarity lines
constexpr int32_t kSword2 = 1010202; // another class
constexpr int32_t kVest3 = 1020103;  // any class, quality 3
constexpr int32_t kScroll = 30101;   // every piece's upgrade item

// A test adds a piece, sets scrolls and gold, then calls Open, which hands the window a copy of
// the piece and three callbacks that only count. Effects on the save are therefore checked through
// bag and save, and calls back to the opener through updated, wore and dismantled.
class EquipInfoWindowTest : public UiWindowTest {
 protected:
  void SetUp() override {
    UiWindowTest::SetUp();
    // Registered only if an earlier suite in the same process has not done so already.
    if (!engine::ComponentTypes::Has("ParticleSystem")) engine::RegisterWorldComponents();
    // The battle screens bring the mystery-shop cell.
    Registries::Game().Fill({RegisterEntity, RegisterScreensBattle, RegisterScreensMain, RegisterScreensHero});
    // With old proxies gone, a window can only be given data that the current test registered.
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
    // The offline case stores -1 under this key, and preferences outlast the test, so it is reset
    // for the suites that follow.
    engine::Preferences::SetString("ServerTimestamp", "");
    FirebaseManager::IsAvalable = false;
    UiWindowTest::TearDown();
  }
  void EmptyBag() {
    for (auto it = bag->list.begin(); it != bag->list.end();) {
      const std::string uid = it->first;
      // Step past the entry before removing it, as the removal would leave the iterator pointing
      // at nothing.
      ++it;
      save->Equip_Remove(uid);
    }
  }

  std::string Add(int32_t id, int32_t level = 1, int32_t count = 1) { return herotest::AddPiece(bag, id, level, count); }
  // Changes the existing stack in place, so going from 50 to 0 leaves a stack with Count 0. Only
  // when there is no stack does it add one, and then not for 0.
  void SetScrolls(int32_t n) {
    if (EquipOne* stack = save->GetPropByID(kScroll)) stack->Count = n;
    else if (n > 0) Add(kScroll, 1, n);
  }
  // No stack and a stack of 0 both read as 0.
  int32_t Scrolls() {
    const EquipOne* stack = save->GetPropByID(kScroll);
    return stack != nullptr ? stack->Count : 0;
  }
  // Modify_Gold takes a change, not a total, so the difference is passed: with 10000 held,
  // SetGold(10) passes -9990.
  void SetGold(int64_t gold) { save->Modify_Gold(gold - save->GetGold(), false, "test"); }

  // The uid must be in the bag, since the lookup is dereferenced unchecked. The result is null if
  // no window was built.
  EquipInfoUICtrl* Open(const std::string& uid) {
    EquipInfoModuleProxy::Transfer t;
    t.one = *bag->GetEquipByUniqueID(uid);
    t.updatecallback = [this] { ++updated; };
    t.wearcallback = [this] { ++wore; };
    t.dismantlecallback = [this] { ++dismantled; };
    // Registered before ShowWindow, because the window takes its piece and callbacks from the
    // proxy.
    Facade::Instance().RegisterProxy(std::make_shared<EquipInfoModuleProxy>(std::move(t)));
    WindowUI::ShowWindow(WindowID::WindowID_EquipInfo);
    UiTestDriver::Frames(20);
    return engine::Object::FindObjectOfType<EquipInfoUICtrl>();
  }
  // Looks at the whole chain of parents, so a control under a hidden parent counts as not shown,
  // as does a null one.
  static bool Shown(const engine::Component* c) { return c != nullptr && c->gameObject()->activeInHierarchy(); }
  // Compares the material itself, not a colour: a button is gray when its image uses the shared
  // gray material.
  static bool Gray(const ButtonCtrl* b) {
    const engine::Image* image = b->gameObject()->GetComponent<engine::Image>();
    return image != nullptr && image->material() == ButtonCtrl::GrayMaterial();
  }
  static bool Red(const GoldTextCtrl* g) {
    const engine::Text* text = g->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    // White has full red too, so the green limit is what tells them apart: 1, 1, 1 fails on g <
    // 0.5.
    return text->color().r > 0.8f && text->color().g < 0.5f;
  }
  // Tips are found by their displayed text, so the id is turned into text first.
  static bool Tip(const std::string& tid) { return TipsUIManager::Instance().Find(UiTexts::Get(tid)) != nullptr; }
  // Clicks at the control's scene path instead of calling its handler, so a control lying on top
  // can take the tap, as the class lock does over the wear button.
  bool Press(const engine::Component* c) { return c != nullptr && UiTestDriver::Click(PathOf(c->gameObject()), 3); }
  void Drain() {
    // The loop's work is in its condition: each call runs one writer pass, and a negative result
    // ends it. Call this before reading the save files back, or they may not hold the latest
    // change yet.
    while (save->WriterPassForTest() >= 0) {
    }
  }

  // A mystery-shop row: a quality-4 bow for 300 gold.
  ShopMystic offer = [] {
    // Built by a lambda called on the spot, so each fixture object starts with its own fresh row
    // that a test may alter.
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
  // GoogleTest makes a new fixture object for each test, so these start at 0, but they add up over
  // several Open calls within one test.
  int32_t updated = 0, wore = 0, dismantled = 0;
};

}  // namespace equip_info_window_test
