/*
 * Runs the quick fuse window on copies of the pieces its opener passes by proxy. OnOpen cuts them
 * into groups, the list view asks OnGetItemByIndex to bind a row to each, and the rows hold
 * pointers into listCombineData, so OnOpen and RemoveItem end with RefreshList. The save changes
 * in OnCombineEquip, which Combine calls with the groups still listed before it shows the gains
 * and calls the opener back.
 */
#include "src/screens/hero/EquipQuickCombineUICtrl.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/SdkManager.h"
#include "src/screens/hero/EquipCombineRule.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr const char* kTag = "EquipQuickCombineUpUICtrl";
}  // namespace

LocalSave::EquipOne EquipQuickCombineData::Result() const {
  LocalSave::EquipOne result;
  result.UniqueID = MainEquip.UniqueID;
  // The fused piece is taken to be the next id: 101 shows as 102.
  result.EquipID = MainEquip.EquipID + 1;
  result.Level = MainEquip.Level;
  result.Count = MainEquip.Count;
  result.bNew = false;
  return result;
}

void EquipQuickCombineOne::Init() {
  bInit = true;
  if (BtnRemove) {
    BtnRemove->onClick = [this] {
      if (RemoveCallback) RemoveCallback(_itemData);
    };
  }
}

void EquipQuickCombineOne::SetUI(EquipQuickCombineData* group, std::function<void(EquipQuickCombineData*)> remove) {
  _itemData = group;
  RemoveCallback = std::move(remove);
  if (group == nullptr) return;
  // The result icon keeps the pointer it is given, so the piece is stored in the group; a local
  // would be gone after this call.
  group->mResultShow = group->Result();
  auto show = [](const engine::Ref<EquipOneCtrl>& icon, LocalSave::EquipOne* piece) {
    if (!icon) return;
    icon->Init(piece);
    icon->ShowLevel(true);
    // Init turns the button on, so this has to come after it.
    icon->SetButtonEnable(false);
  };
  show(mMainEquip, &group->MainEquip);
  show(mFirstFood, &group->FoodOne);
  show(mSecondFood, &group->FoodTwo);
  show(mResult, &group->mResultShow);
}

std::vector<EquipQuickCombineData> EquipQuickCombineUICtrl::CreateQuickCombineData(
    const std::vector<LocalSave::EquipOne>& listEquip) {
  std::vector<EquipQuickCombineData> groups;
  std::vector<const LocalSave::EquipOne*> subList;
  for (const LocalSave::EquipOne& piece : listEquip) {
    // Only neighbours are compared, so equal ids must stand together in the input. Ids 5 5 5 5 7 7
    // 7 give one group of 5 and one of 7, and the fourth 5 is dropped; 5 5 7 5 gives none.
    if (!subList.empty() && piece.EquipID != subList.front()->EquipID) subList.clear();
    subList.push_back(&piece);
    if (static_cast<int32_t>(subList.size()) == kGroupSize) {
      EquipQuickCombineData group;
      group.MainEquip = *subList[0];
      group.FoodOne = *subList[1];
      group.FoodTwo = *subList[2];
      groups.push_back(std::move(group));
      subList.clear();
    }
  }
  return groups;
}

std::vector<DropModel::DropData> EquipQuickCombineUICtrl::OnCombineEquip(const std::vector<EquipQuickCombineData>& groups) {
  std::vector<DropModel::DropData> refunds;
  std::vector<DropModel::DropData> results;
  {
    // The block bounds the life of this object: the change ends after the last group, before the
    // lists are merged.
    LocalSave::OneChange change(LocalSave::Instance());
    for (const EquipQuickCombineData& group : groups) {
      std::optional<EquipCombineRule::Fused> fused = EquipCombineRule::Fuse(
          group.MainEquip.UniqueID, group.MainEquip.EquipID, {group.FoodOne.UniqueID, group.FoodTwo.UniqueID}, kTag);
      if (!fused) continue;  // reported by the rule; the group's pieces stay as they are
      refunds.insert(refunds.end(), fused->refunds.begin(), fused->refunds.end());
      results.emplace_back(PropType::eEquip, fused->equip.EquipID, fused->equip.Count);
    }
  }
  EquipCombineRule::MergeById(refunds, results);
  return results;
}

void EquipQuickCombineUICtrl::OnInit() {
  if (btnClose) btnClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipQuickCombine); };
  if (btnCombine) btnCombine->onClick = [this] { Combine(); };
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnGetItemByIndex(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listCombineData.size()));
  }
}

void EquipQuickCombineUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipQuickCombineProxy::NAME);
  // The pointer form of any_cast gives null for another type, so a missing proxy and a wrong
  // payload take the same way out.
  const auto* transfer = proxy ? std::any_cast<EquipQuickCombineProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) {
    SdkManager::Bugly_Report(kTag, "Proxy is null.");
    // Groups and callback of an earlier opening are dropped so they cannot be used again.
    listCombineData.clear();
    OnCombine = nullptr;
    WindowUI::CloseWindow(WindowID::WindowID_EquipQuickCombine);
    return;
  }
  mTransfer = *transfer;
  OnCombine = mTransfer.onCombine;
  listCombineData = CreateQuickCombineData(mTransfer.listEquip);
  RefreshList();
}

void EquipQuickCombineUICtrl::OnLanguageChange() {
  if (txtCombine) txtCombine->SetText(UiTexts::Get("EquipUI_Combine"));
  if (txtDescription) txtDescription->SetText(UiTexts::Get("UI_FUSE_ALL_DESC"));
}

void EquipQuickCombineUICtrl::RemoveItem(EquipQuickCombineData* group) {
  for (auto it = listCombineData.begin(); it != listCombineData.end(); ++it) {
    // The row passes the address of its group, so identity decides, not content. Erasing moves
    // later groups one place down and leaves the rows' pointers on the wrong ones until
    // RefreshList binds them again.
    if (&*it == group) {
      listCombineData.erase(it);
      break;
    }
  }
  RefreshList();
}

void EquipQuickCombineUICtrl::OnGetItemByIndex(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listCombineData.size())) {
    engine::Log::Error(std::to_string(index) + " Index not found");
    return;
  }
  auto* row = view != nullptr ? view->GetComponent<EquipQuickCombineOne>() : nullptr;
  if (row == nullptr) return;
  if (!row->bInit) row->Init();
  row->SetUI(&listCombineData[static_cast<size_t>(index)], [this](EquipQuickCombineData* group) { RemoveItem(group); });
}

void EquipQuickCombineUICtrl::RefreshList() {
  if (!loopList) return;
  loopList->SetItemCount(static_cast<int32_t>(listCombineData.size()));
  loopList->Refresh();
}

void EquipQuickCombineUICtrl::Combine() {
  // The callback below runs after this fuse, so the opener sees the changed bag; the emptied list
  // leaves nothing for a second press to fuse.
  const std::vector<DropModel::DropData> results = OnCombineEquip(listCombineData);
  listCombineData.clear();
  WindowUI::ShowRewardSimple(results, nullptr);
  if (OnCombine) OnCombine();
  WindowUI::CloseWindow(WindowID::WindowID_EquipQuickCombine);
}
