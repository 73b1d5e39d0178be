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
  const bool randomEquip = rewardId >= static_cast<int32_t>(CurrencyType::Equip_Random_Quality_1) &&
                           rewardId <= static_cast<int32_t>(CurrencyType::Equip_Random_Quality_7);
  imgIcon->transform()->SetLocalScale(randomEquip ? engine::Vector3{1.0f, 1.0f, 1.0f} : smallIconSize);
}

// --- DailyLoginRewardOne ---

void DailyLoginRewardOne::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  // The template cell is cell 0, hidden until a reward uses it.
  if (!baseReward) return;
  if (auto* rect = baseReward->GetComponent<engine::RectTransform>()) width = rect->sizeDelta().x;
  listRewards.push_back(baseReward);
  baseReward->gameObject()->SetActive(false);
}

void DailyLoginRewardOne::Refresh(const DailyLoginReward& row, int32_t claimDay) {
  Prepare();
  if (Text_Day) Text_Day->SetText(UiTexts::Get("UI_DAY", {FormatArg(row.Day)}));
  if (ClaimMask) ClaimMask->SetActive(row.Day < claimDay);
  if (NextDay) NextDay->SetActive(row.Day > claimDay);
  if (HightLight_Border) HightLight_Border->SetActive(row.Day == claimDay);
  for (auto& cell : listRewards) {
    if (cell) cell->gameObject()->SetActive(false);
  }
  if (!baseReward || !panelRewards) return;
  const std::vector<DropModel::DropData> rewards = LocalModelManager::Instance().DailyLoginRewardModel().GetRewardReview(row.ID);
  const float panelWidth = defaultSpacing + (defaultSpacing + width) * static_cast<float>(rewards.size());
  panelRewards->SetSizeDelta({panelWidth, panelRewards->sizeDelta().y});
  for (size_t i = 0; i < rewards.size(); ++i) {
    while (listRewards.size() <= i) {
      engine::GameObject* copy = engine::GameObject::Instantiate(baseReward->gameObject(), panelRewards->transform());
      listRewards.push_back(copy->GetComponent<ItemOneDailyRewardUI>());
    }
    engine::Ref<ItemOneDailyRewardUI>& cell = listRewards[i];
    if (!cell) continue;
    cell->gameObject()->SetActive(true);
    cell->Init(rewards[i]);
    const float x = width / 2 + defaultSpacing + (width + defaultSpacing) * static_cast<float>(i) - panelWidth / 2;
    cell->transform()->SetLocalPosition({x, 0.0f, 0.0f});
  }
}

// --- DailyLoginRewardUICtrl ---

void DailyLoginRewardUICtrl::OnInit() {
  // No visible close control: the back key still closes the window.
  if (Button_Back) Button_Back->gameObject()->SetActive(false);
  listData.clear();
  for (const DailyLoginReward& row : LocalModelManager::Instance().DailyLoginRewardModel().GetAllBeans()) listData.push_back(&row);
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  if (Button_Claim) Button_Claim->onClick = [this] { OnClickClaim(); };
  OnLanguageChange();
}

void DailyLoginRewardUICtrl::OnOpen() {
  RefreshView();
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
