/*
 * Lists the endless reward steps and pays the ones reached. OnOpen sorts the rows, then the list
 * calls OnItem, which binds a reusable row view through Init and SetData. A press on a row's
 * button runs OnClaim, which records the stage, grants the reward and calls back to OnRefresh for
 * a redraw. The save's claimed list ties these together: the sorting, the row marks and the claim
 * guard read it.
 */
#include "src/screens/events/EndlessRewardUICtrl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/DailyMissionData.h"
#include "src/save/EndlessData.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
EndlessData* Endless() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mEndlessData() : nullptr;
}

// A claimed list that was never created counts as nothing claimed.
bool Claimed(int32_t stage) {
  const EndlessData* endless = Endless();
  if (endless == nullptr || !endless->RewardClaimed) return false;
  const std::vector<int32_t>& list = *endless->RewardClaimed;
  return std::find(list.begin(), list.end(), stage) != list.end();
}
}  // namespace

// --- a row ---

void EndlessRewardVO::Init() {
  // OnItem calls this on each bind, but the set-up is needed once per view. The click handler
  // captures the view and OnClaim reads data at the press, so it serves whichever step the view
  // shows then.
  if (initialised) return;
  initialised = true;
  row_.Prepare(baseReward, panelRewards, defaultSpacing);
  if (btnClaim) {
    btnClaim->onClick = [this] { OnClaim(); };
    if (auto* label = btnClaim->GetComponentInChildren<engine::Text>()) label->SetText(UiTexts::Get("LayerBox_Get"));
  }
}

void EndlessRewardVO::SetData(const EndlessReward& row, std::function<void()> refresh) {
  data = &row;
  callBack = std::move(refresh);
  if (txtStage) txtStage->SetText(UiTexts::Get("UnlockStage_Level") + " " + std::to_string(row.Stage));
  // Each cell shows its reward's own kind, so an item shows as that item and not as a currency.
  row_.Show(DropModel::GetDropDatas(row.Rewards),
            [](ProgressRewardReviewVO& cell, const DropModel::DropData& drop) { cell.Init(drop.id, drop.count, drop.type); });
  // The view may come from another step, so both marks and the flag are cleared first. With a best
  // stage of 20, unclaimed steps 10 and 20 can be claimed and 30 shows neither mark.
  if (objClaimed) objClaimed->SetActive(false);
  if (objCanClaim) objCanClaim->SetActive(false);
  isCanClamp = false;
  const EndlessData* endless = Endless();
  if (Claimed(row.Stage)) {
    if (objClaimed) objClaimed->SetActive(true);
  } else if (endless != nullptr && endless->Stage >= row.Stage) {
    if (objCanClaim) objCanClaim->SetActive(true);
    isCanClamp = true;
  }
  // Only a step that can be claimed offers its button.
  if (btnClaim) btnClaim->gameObject()->SetActive(isCanClamp);
}

void EndlessRewardVO::OnClaim() {
  EndlessData* endless = Endless();
  // Claimed is checked against the save again, so a second press before the redraw pays nothing.
  if (!isCanClamp || data == nullptr || endless == nullptr || Claimed(data->Stage)) return;
  // emplace would wipe an existing list, so it runs only when there is none.
  if (!endless->RewardClaimed) endless->RewardClaimed.emplace();
  endless->RewardClaimed->push_back(data->Stage);
  LocalSave* save = LocalSave::Instance();
  const std::vector<DropModel::DropData> got = save->GetDropFromString(data->Rewards, true, "Tower");
  WindowUI::ShowRewardSimple(got, nullptr);
  if (DailyMissionData* missions = save->mDailyMissionData()) missions->Refresh();
  if (callBack) callBack();
}

// --- the window ---

void EndlessRewardUICtrl::SortByClaimed(std::vector<const EndlessReward*>& rows, const std::vector<int32_t>& claimed) {
  // Only an unclaimed row goes ahead of a claimed one; other pairs tie and keep their incoming
  // order. Stages 10, 20, 30, 40 with 10 and 30 claimed become 20, 40, 10, 30.
  std::stable_sort(rows.begin(), rows.end(), [&claimed](const EndlessReward* a, const EndlessReward* b) {
    const bool ca = std::find(claimed.begin(), claimed.end(), a->Stage) != claimed.end();
    const bool cb = std::find(claimed.begin(), claimed.end(), b->Stage) != claimed.end();
    return !ca && cb;
  });
}

void EndlessRewardUICtrl::OnInit() {
  if (std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EndLessRewardProxy::NAME)) {
    // The pointer form of any_cast gives null on another type instead of throwing, which leaves
    // closeCallBack as it was.
    if (const auto* t = std::any_cast<EndLessRewardProxy::Transfer>(&proxy->Data)) closeCallBack = t->callback;
  }
  auto close = [this] {
    if (closeCallBack) closeCallBack();
    WindowUI::CloseWindow(WindowID::WindowID_EndlessReward);
  };
  if (btnClose) btnClose->onClick = close;
  if (btnBG) btnBG->onClick = close;
  listData.clear();
  for (const EndlessReward& row : LocalModelManager::Instance().EndlessRewardModel().GetAllBeans()) listData.push_back(&row);
  if (mLoopList) {
    mLoopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    mLoopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  OnLanguageChange();
}

void EndlessRewardUICtrl::OnOpen() {
  OnLanguageChange();
  const EndlessData* endless = Endless();
  // Sorting happens only here, so a step claimed while the window is open keeps its place until
  // the next opening.
  SortByClaimed(listData, endless != nullptr && endless->RewardClaimed ? *endless->RewardClaimed : std::vector<int32_t>{});
  OnRefresh();
}

void EndlessRewardUICtrl::OnRefresh() {
  if (mLoopList) mLoopList->Refresh();
}

void EndlessRewardUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size())) {
    engine::Log::Error("EndlessRewardUIPanel :: index not found");
    return;
  }
  const EndlessReward* row = listData[static_cast<size_t>(index)];
  auto* vo = view != nullptr ? view->GetComponent<EndlessRewardVO>() : nullptr;
  if (row == nullptr || vo == nullptr) return;
  AnalyticsManager::LogEndlessReward(std::to_string(index));
  vo->Init();
  vo->SetData(*row, [this] { OnRefresh(); });
}

void EndlessRewardUICtrl::OnLanguageChange() {
  if (txtTitle) txtTitle->SetText(UiTexts::Get("Main_GetRewards"));
  if (txtDesc) txtDesc->SetText(UiTexts::Get("endless_reward_desc"));
}
