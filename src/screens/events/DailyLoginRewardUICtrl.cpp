/*
 * Fills the login calendar and pays its current day. OnInit collects the table's rows and wires
 * the list and the claim button; OnOpen then reads the save through RefreshView, and the list
 * calls OnItem to give a row view its table row. claimDay is a copy of the record's dayReward, and
 * the row marks, the scroll position and the claim work from that copy, so it has to be renewed
 * before the rows are drawn.
 */
#include "src/screens/events/DailyLoginRewardUICtrl.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/DailyLoginRewardData.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

LocalSave::DailyLoginRewardData* Record() { return LocalSave::Instance()->mDailyLoginReward(); }

}  // namespace

// --- ItemOneDailyRewardUI ---

void ItemOneDailyRewardUI::Init(const DropModel::DropData& reward) {
  const int32_t rewardId = reward.id;
  id = rewardId;
  if (txtCount) txtCount->SetText("x" + std::to_string(reward.count));
  if (!imgIcon) return;
  // By kind and id: a calendar day may pay items (scrolls, fragments), which have no currency icon.
  imgIcon->SetSprite(RewardIconOf(reward.type, rewardId));
  // Both ends of the range count as random equipment. The scale is written in either case, since a
  // reused cell may still carry the size of its last reward.
  const bool randomEquip = rewardId >= static_cast<int32_t>(CurrencyType::Equip_Random_Quality_1) &&
                           rewardId <= static_cast<int32_t>(CurrencyType::Equip_Random_Quality_7);
  imgIcon->transform()->SetLocalScale(randomEquip ? engine::Vector3{1.0f, 1.0f, 1.0f} : smallIconSize);
}

// --- DailyLoginRewardOne ---

void DailyLoginRewardOne::Refresh(const DailyLoginReward& row, int32_t claimDay) {
  if (Text_Day) Text_Day->SetText(UiTexts::Get("UI_DAY", {FormatArg(row.Day)}));
  // Just one of the three marks is on for a day: with claimDay 3, day 2 gets the mask, day 3 the
  // border and day 4 NextDay.
  if (ClaimMask) ClaimMask->SetActive(row.Day < claimDay);
  if (NextDay) NextDay->SetActive(row.Day > claimDay);
  if (HightLight_Border) HightLight_Border->SetActive(row.Day == claimDay);
  row_.Prepare(baseReward, panelRewards, defaultSpacing);
  row_.Show(LocalModelManager::Instance().DailyLoginRewardModel().GetRewardReview(row.ID),
            [](ItemOneDailyRewardUI& cell, const DropModel::DropData& reward) { cell.Init(reward); });
}

// --- DailyLoginRewardUICtrl ---

void DailyLoginRewardUICtrl::OnInit() {
  // No visible close control: the back key still closes the window.
  if (Button_Back) Button_Back->gameObject()->SetActive(false);
  listData.clear();
  // listData keeps pointers, so the table's rows must stay in place as long as the window uses
  // them.
  for (const DailyLoginReward& row : LocalModelManager::Instance().DailyLoginRewardModel().GetAllBeans()) listData.push_back(&row);
  if (loopList) {
    // The handler goes in before the count, so it is ready for any row the list asks for once it
    // has a length.
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  if (Button_Claim) Button_Claim->onClick = [this] { OnClickClaim(); };
  OnLanguageChange();
}

void DailyLoginRewardUICtrl::OnOpen() {
  RefreshView();
  // Days count from 1 and list rows from 0: day 3 scrolls to index 2.
  if (loopList) loopList->ScrollTo(claimDay - 1);
}

void DailyLoginRewardUICtrl::RefreshView() {
  const LocalSave::DailyLoginRewardData* record = Record();
  claimDay = record->dayReward;
  if (buttonSprite) buttonSprite->SetSprite(SpriteManager::GetUICommon(record->CanClaim() ? "ButtonSmall_Yellow" : "ButtonSmall_Grey"));
  if (loopList) loopList->Refresh();
}

void DailyLoginRewardUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size())) {
    engine::Log::Debug(std::to_string(index) + "Reward index not found");
    return;
  }
  if (view == nullptr || listData[static_cast<size_t>(index)] == nullptr) return;
  if (auto* one = view->GetComponent<DailyLoginRewardOne>()) one->Refresh(*listData[static_cast<size_t>(index)], claimDay);
}

void DailyLoginRewardUICtrl::OnClickClaim() {
  LocalSave::DailyLoginRewardData* record = Record();
  // The grey sprite doesn't stop presses, so the refusal is made here.
  if (!record->CanClaim()) {
    TipsUIManager::Instance().Show(std::string(kCannotClaim));
    return;
  }
  const std::vector<DropModel::DropData> granted = LocalModelManager::Instance().DailyLoginRewardModel().ClaimReward(claimDay);
  if (!granted.empty()) WindowUI::ShowRewardSimple(granted, nullptr);
  AnalyticsManager::LogClaimDailyLogin(claimDay);
  RefreshView();
  WindowUI::CloseWindow(WindowID::WindowID_DailyLoginReward);
  record->RewardClaimed();
}

void DailyLoginRewardUICtrl::OnLanguageChange() {
  if (Text_Claim) Text_Claim->SetText(UiTexts::Get("LayerBox_Get"));
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UI_DAILY_REWARD"));
}
