/*
 * Shows the boss reward steps, with no claiming. OnInit gathers the table rows and wires the list,
 * which calls OnItem to prepare a row view once and fill it from its table row.
 */
#include "src/screens/events/EventBossRewardUICtrl.h"

#include <string>

#include "engine/base/Log.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/QuestModels.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

void EventBossRewardOne::Init() { row_.Prepare(baseReward, panelRewards, defaultSpacing); }

void EventBossRewardOne::SetData(const EventBossReward& row) {
  data = &row;
  // The label's text id ends in the stage number: HPStage 2 looks up
  // ui_event_boss_rewards_stage_2.
  if (txtStage) txtStage->SetText(UiTexts::Get("ui_event_boss_rewards_stage_" + std::to_string(row.HPStage)));
  row_.Show(DropModel::GetDropDatas(row.Rewards),
            [](ProgressRewardReviewVO& cell, const DropModel::DropData& drop) { cell.Init(drop.id, drop.count, drop.type); });
}

void EventBossRewardUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_EventBossReward); };
  if (btnClose) btnClose->onClick = close;
  if (btnBG) btnBG->onClick = close;
  listData.clear();
  for (const EventBossReward& row : LocalModelManager::Instance().EventBossRewardModel().GetAllBeans()) listData.push_back(&row);
  if (mLoopList) {
    mLoopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    mLoopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
}

void EventBossRewardUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size())) {
    engine::Log::Error("BossRewardUIPanel :: index not found");
    return;
  }
  auto* one = view != nullptr ? view->GetComponent<EventBossRewardOne>() : nullptr;
  if (one == nullptr) return;
  // Prepare must come before the first Show in SetData; a view that comes back for another row is
  // already prepared.
  if (!one->initialised()) one->Init();
  one->SetData(*listData[static_cast<size_t>(index)]);
}

void EventBossRewardUICtrl::OnRefresh() {
  if (mLoopList) mLoopList->Refresh();
}

void EventBossRewardUICtrl::OnLanguageChange() {
  if (txtTitle) txtTitle->SetText(UiTexts::Get("ui_event_boss_rewards"));
  // Row labels are looked up in SetData, so the list is redrawn for them to take the new language.
  OnRefresh();
}
