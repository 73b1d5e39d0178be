// The fixture of the workshop window tests, shared by EquipWorkshopWindowsTest.cpp and
// EquipWorkshopPagesTest.cpp: one file for all of the tests took too long to compile. The fixture bag,
// the craft window opened and its cells found by piece, the save files read back.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTestDriver.h"
#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/screens/hero/EquipBulkDismantleUICtrl.h"
#include "src/screens/hero/EquipCombineRule.h"
#include "src/screens/hero/EquipCombineUICtrl.h"
#include "src/screens/hero/EquipCombineUpUICtrl.h"
#include "src/screens/hero/EquipCraftUICtrl.h"
#include "src/screens/hero/EquipQuickCombineUICtrl.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "src/tables/models/EquipModels.h"
#include "src/hub/LanguageManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"
#include "tests/screens/hero/WorkshopTestSupport.h"

namespace workshop_test {

inline constexpr int32_t kVest2 = 1020102;

class EquipWorkshopWindowsTest : public WorkshopTest {
 protected:
  using EquipOne = LocalSave::EquipOne;
  using UiTestDriver = engine::UiTestDriver;

  // The fixture bag: three bows (one worn at level 5), two vests, a top-quality bow.
  void FixtureBag() {
    bow_main = Add(kBow1, 1);
    bow_worn = Add(kBow1, 5);
    bow_copy = Add(kBow1, 1);
    save->EquipWear(*bag->GetEquipByUniqueID(bow_worn.UniqueID), 0);
    Add(kVest1, 2);
    Add(kVest1, 1);
    Add(kBow7, 1);
  }
  EquipCombineUICtrl* Fuse() { return engine::Object::FindObjectOfType<EquipCombineUICtrl>(); }
  EquipBulkDismantleUICtrl* Dismantle() { return engine::Object::FindObjectOfType<EquipBulkDismantleUICtrl>(); }
  void OpenCraft() {
    WindowUI::ShowWindow(WindowID::WindowID_EquipCombine);
    UiTestDriver::Frames(5);
    ASSERT_TRUE(WindowUI::IsWindowOpened(WindowID::WindowID_EquipCombine));
    ASSERT_NE(Fuse(), nullptr);
  }
  // The grid cell showing the list index of the piece, or none.
  EquipCombineOne* CellOf(const std::string& uniqueID) {
    EquipCombineUICtrl* page = Fuse();
    for (auto& cell : page->mItemList) {
      if (cell && cell->mData != nullptr && cell->mData->UniqueID == uniqueID && cell->gameObject()->activeInHierarchy())
        return cell.get();
    }
    return nullptr;
  }
  bool Tap(engine::Component* c) {
    return c != nullptr && UiTestDriver::Click(PathOf(c->gameObject()) + "/Button", 25);
  }
  std::unique_ptr<LocalSave::EquipData> EquipFile() { return FileUtils::GetXml<LocalSave::EquipData>("localequip.txt"); }
  std::unique_ptr<LocalSave::SaveData> MainFile() { return FileUtils::GetXml<LocalSave::SaveData>("localsave.txt"); }

  EquipOne bow_main, bow_worn, bow_copy;
};

}  // namespace workshop_test
