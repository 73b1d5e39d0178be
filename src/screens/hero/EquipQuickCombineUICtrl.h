// The quick fuse (window 114): the fusible pieces grouped in threes of one id, one row per group (main
// piece, two materials, result) with a remove button, and one button that fuses every listed group and
// shows everything gained in one reward window. No request, no analytics event, no result window.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipCombineProxy.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"

// One group: copies of the three pieces, the first the main piece.
class EquipQuickCombineData {
 public:
  LocalSave::EquipOne MainEquip;
  LocalSave::EquipOne FoodOne;
  LocalSave::EquipOne FoodTwo;
  // For display: the main piece one quality up, its level and count kept.
  LocalSave::EquipOne Result() const;
  // Kept so that the row's result icon has a piece to point at.
  LocalSave::EquipOne mResultShow;
};

#define EquipQuickCombineOne_FIELDS(F)       \
  F(engine::Ref<EquipOneCtrl>, mMainEquip)   \
  F(engine::Ref<EquipOneCtrl>, mFirstFood)   \
  F(engine::Ref<EquipOneCtrl>, mSecondFood)  \
  F(engine::Ref<EquipOneCtrl>, mResult)      \
  F(engine::Ref<ButtonCtrl>, BtnRemove)

// One row of the list ("ListCombineOne").
class EquipQuickCombineOne : public engine::Behaviour {
 public:
  void Init();
  void SetUI(EquipQuickCombineData* group, std::function<void(EquipQuickCombineData*)> remove);

  PREFAB_FIELDS(EquipQuickCombineOne, EquipQuickCombineOne_FIELDS)
  std::function<void(EquipQuickCombineData*)> RemoveCallback;
  EquipQuickCombineData* _itemData = nullptr;  // the window's group; not owned
  bool bInit = false;
};

#define EquipQuickCombineUICtrl_FIELDS(F)         \
  F(engine::Ref<ButtonCtrl>, btnClose)            \
  F(engine::Ref<ButtonCtrl>, btnCombine)          \
  F(engine::Ref<engine::Text>, txtCombine)        \
  F(engine::Ref<engine::Text>, txtDescription)    \
  F(engine::Ref<engine::RecyclingGridView>, loopList)

class EquipQuickCombineUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t kGroupSize = 3;  // a group is three pieces whatever the row's BreakNeed says

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override {}
  void OnLanguageChange() override;

  // Groups runs of three consecutive pieces of one id; shorter runs are dropped.
  static std::vector<EquipQuickCombineData> CreateQuickCombineData(const std::vector<LocalSave::EquipOne>& listEquip);
  // Fuses every group whose three pieces are still in the bag as they were grouped (others are skipped
  // and reported), as one change of the save; grants the refunds. Returns the result entries followed by
  // the refunds merged into them by id.
  static std::vector<DropModel::DropData> OnCombineEquip(const std::vector<EquipQuickCombineData>& groups);

  void RemoveItem(EquipQuickCombineData* group);
  void OnGetItemByIndex(int32_t index, engine::GameObject* view);

  PREFAB_FIELDS(EquipQuickCombineUICtrl, EquipQuickCombineUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  EquipQuickCombineProxy::Transfer mTransfer;
  std::function<void()> OnCombine;
  std::vector<EquipQuickCombineData> listCombineData;

 private:
  void RefreshList();
  void Combine();
};
