// The workshop tests' shared set-up: the hero screens registered, a clean bag holding a stack of ten
// scrolls (the material level refunds give back), and pieces added by id.
#pragma once
#include <cstdint>

#include "src/core/Registries.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/RegisterScreensHero.h"
#include "tests/hub/ui/UiWindowTestEnv.h"

namespace workshop_test {

inline constexpr int32_t kBow1 = 1010101;  // quality 1, BreakNeed 3, levels with scroll 30101
inline constexpr int32_t kBow7 = 1010107;  // the top quality: no next row
inline constexpr int32_t kVest1 = 1020101;
inline constexpr int32_t kScroll = 30101;

class WorkshopTest : public UiWindowTest {
 protected:
  using EquipOne = LocalSave::EquipOne;

  void SetUp() override {
    UiWindowTest::SetUp();
    Registries::Game().Fill({RegisterScreensHero});
    save = LocalSave::Instance();
    bag = save->mEquip();
    ClearBag();
  }
  // A clean bag with a scroll stack, so that level refunds have their material.
  void ClearBag() {
    for (auto it = bag->list.begin(); it != bag->list.end();) {
      const std::string uid = it->first;
      ++it;
      save->Equip_Remove(uid);
    }
    Add(kScroll, 1, 10);
  }
  EquipOne Add(int32_t equipId, int32_t level = 1, int32_t count = 1) {
    EquipOne one;
    one.UniqueID = Utils::GenerateUUID();
    one.EquipID = equipId;
    one.Level = level;
    one.Count = count;
    bag->AddEquipInternal(one);
    // A stack joins the stack of its id, under that stack's own key.
    EquipOne* added = bag->GetEquipByUniqueID(one.UniqueID);
    return added != nullptr ? *added : *bag->GetPropByID(equipId);
  }

  LocalSave* save = nullptr;
  LocalSave::EquipData* bag = nullptr;
};

}  // namespace workshop_test
