/*
 * Draws the next chest to claim and grants its rewards. UpdateReward is the one redraw: it reads
 * the next chest id from the save, fills the reward row and chooses between claim button, target
 * line and claimed text. The button hands currentid to SendLayer, which checks the claim again,
 * writes the totals to the save, advances the ladder and passes the drops to PlayRewards. That
 * starts the currency flights and calls UpdateReward once more, on the first landing or after a
 * fixed delay.
 */
#include "src/screens/progression/LayerBoxUICtrl.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/online/NetManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_TimeBox.h"
#include "src/save/ProtocolMessages.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChestModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kLatestRedraw = 2.0f;  // seconds, past the longest currency flight
constexpr int32_t kGold = 1, kGems = 2, kKeys = 3, kRevives = 4, kDiamondBoxNormal = 21, kDiamondBoxLarge = 22;

std::string StageText(int32_t totalStage) {
  int32_t chapter = 0;
  int32_t stage = 0;
  LocalSave::Instance()->mStage()->GetLayerBoxStageLayer(totalStage, chapter, stage);
  return UiTexts::Get("stagelist_stage_layer", {chapter, stage});
}

void SetShown(engine::Component* c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}
}  // namespace

void LayerBoxOneCtrl::Init(const BoxChapter* row) {
  // Set even for a null row, so that a reused cell does not keep pointing at its former chest.
  m_Data = row;
  if (row == nullptr) return;
  int32_t chapter = 0;
  int32_t stage = 0;
  LocalSave::Instance()->mStage()->GetLayerBoxStageLayer(row->TotalStage, chapter, stage);
  if (Text_Stage) Text_Stage->SetText(UiTexts::Get("ChapterIndex_x", {chapter}));
  if (Text_Count) Text_Count->SetText(std::to_string(stage));
}

void LayerRewardOneCtrl::SetData(int32_t currencyId, int64_t count) {
  id = currencyId;
  if (Text_Count) Text_Count->SetText("x" + std::to_string(count));
  // A revive shows a text instead of an icon. Both branches set both parts, because a pooled cell
  // may have shown another currency before.
  const bool revive = currencyId == kRevives;
  if (Image_Icon) {
    Image_Icon->gameObject()->SetActive(!revive);
    if (!revive) Image_Icon->SetSprite(SpriteManager::GetUICommonCurrency(currencyId));
  }
  if (Text_Content) Text_Content->SetText(revive ? UiTexts::Get("currency_reborn") : "");
}

void LayerBoxUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_LayerBox); };
  // currentid is read at the press, so the button claims the chest of the latest redraw.
  if (Button_Get) Button_Get->onClick = [this] { SendLayer(currentid); };
  if (mScrollInt) {
    mScrollInt->copyItem = copyBox;
    mScrollInt->mScrollChild = mScrollChild;
    mScrollInt->DragDisableForce = true;
    mScrollInt->OnUpdateOne = [this](int32_t i, LayerBoxOneCtrl* cell) {
      if (cell != nullptr && i >= 0 && i < static_cast<int32_t>(mDataList.size())) cell->Init(mDataList[i]);
      // The first cell drawn stands as the choice until a scroll ends on another.
      if (!mChoose && cell != nullptr) mChoose = cell;
    };
    mScrollInt->OnScrollEnd = [this](int32_t, LayerBoxOneCtrl* cell) { mChoose = cell; };
  }
  if (copyBox) copyBox->SetActive(false);
  if (copyReward) copyReward->SetActive(false);
  // Cleared first so that a repeated OnInit does not double the rows. The list holds pointers, so
  // the table rows must outlive their use here.
  mDataList.clear();
  for (const BoxChapter& row : LocalModelManager::Instance().BoxChapterModel().GetAllBeans()) {
    mDataList.push_back(&row);
  }
}

void LayerBoxUICtrl::OnOpen() {
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  // Both are reset before the calls below: UpdateReward reads bFirst and then clears it, and the
  // picker's update callback fills mChoose only while it is empty.
  bFirst = true;
  mChoose = nullptr;
  if (mScrollInt) mScrollInt->Init(static_cast<int32_t>(mDataList.size()));
  UpdateReward();
}

void LayerBoxUICtrl::OnClose() {
  WindowUI::CloseCurrency();
  if (mScrollInt) mScrollInt->DeInit();
}

void LayerBoxUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("LayerBox_Title"));
  if (Text_RewardsContent) Text_RewardsContent->SetText(UiTexts::Get("LayerBox_Rewards"));
  if (Text_Got) Text_Got->SetText(UiTexts::Get("LayerBox_Got"));
  if (Text_Get) Text_Get->SetText(UiTexts::Get("LayerBox_Get"));
}

std::vector<DropModel::DropData> LayerBoxUICtrl::SortRewards(std::vector<DropModel::DropData> rewards) {
  // Lower ranks come first and the stable sort keeps table order within a rank: gems, gold,
  // revives, keys become keys, gold, gems, revives.
  auto rank = [](const DropModel::DropData& d) { return d.id == kKeys ? 0 : d.id == kGold ? 1 : 2; };
  std::stable_sort(rewards.begin(), rewards.end(),
                   [&](const DropModel::DropData& a, const DropModel::DropData& b) { return rank(a) < rank(b); });
  return rewards;
}

LayerRewardOneCtrl* LayerBoxUICtrl::TakeReward(size_t slot) {
  // Cells are made on demand and reused by later redraws. When no cell can be made an empty entry
  // is still added, which ends the loop and gives the caller a null to skip.
  while (mRewardPool.size() <= slot) {
    engine::GameObject* o = copyReward ? engine::Object::Instantiate(copyReward.get(), GoodsParent ? GoodsParent->transform() : nullptr) : nullptr;
    mRewardPool.emplace_back(o ? o->GetComponent<LayerRewardOneCtrl>() : nullptr);
  }
  return mRewardPool[slot].get();
}

void LayerBoxUICtrl::HideRewards() {
  // Goes through the whole pool, since an earlier chest may have used more cells. mRewards lists
  // just the cells on show, so positions must be looked up before this clears it.
  for (auto& cell : mRewardPool) {
    if (cell) cell->gameObject()->SetActive(false);
  }
  mRewards.clear();
}

void LayerBoxUICtrl::UpdateReward() {
  LocalSave* save = LocalSave::Instance();
  const BoxChapterModel& chests = LocalModelManager::Instance().BoxChapterModel();
  SetShown(Text_Rewards.get(), true);
  const int32_t requested = save->Stage_GetNextID();
  currentid = requested;
  const int32_t rows = static_cast<int32_t>(mDataList.size());
  const int32_t next = chests.GetNextLevel(currentid);
  if (Text_Condition) Text_Condition->SetText(UiTexts::Get("Main_StageCount", {StageText(next)}));
  SetShown(Text_Got.get(), false);
  // A next id past the last row means that every chest is claimed. With 10 rows, id 11 sets
  // allClaimed and currentid falls back to 10, so the picker still has a chest to rest on.
  const bool allClaimed = requested > rows;
  if (allClaimed) currentid = rows;
  HideRewards();
  const std::vector<DropModel::DropData> rewards = SortRewards(chests.GetDrops(currentid));
  if (!allClaimed) {
    const int32_t n = static_cast<int32_t>(rewards.size());
    for (int32_t i = 0; i < n; ++i) {
      LayerRewardOneCtrl* cell = TakeReward(static_cast<size_t>(i));
      if (cell == nullptr) continue;
      cell->gameObject()->SetActive(true);
      cell->SetData(rewards[i].id, rewards[i].count);
      // The row is centred on zero: three rewards stand at -160, 0 and 160, two at -80 and 80.
      if (auto* rt = dynamic_cast<engine::RectTransform*>(cell->transform())) rt->SetAnchoredPosition({RewardX(i, n), 0.0f});
      mRewards.emplace_back(cell);
    }
  }
  const int32_t target = chests.GetNextLevel(currentid);
  // While chests remain, either the target line or the claim button shows, depending on this test.
  // Once all are claimed neither does, and Text_Got takes their place.
  const bool reached = save->mStage()->TotalStageCleared >= target;
  if (Text_Target) {
    Text_Target->SetText(UiTexts::Get("LayerBox_Target", {StageText(target)}));
    Text_Target->gameObject()->SetActive(!reached && !allClaimed);
  }
  SetShown(Button_Get.get(), reached && !allClaimed);
  // Chest ids count from 1 and picker cells from 0, so chest 4 is cell 3. An empty table would
  // give index -1, hence the check on rows. The flag is false on the first draw after opening and
  // when all chests are claimed.
  if (mScrollInt && rows > 0) mScrollInt->GotoInt(currentid - 1, !bFirst && !allClaimed);
  if (allClaimed) SetShown(Text_Got.get(), true);
  bFirst = false;
}

// The rewards enter the save at once; the flights started afterwards only display what has already
// been granted.
void LayerBoxUICtrl::SendLayer(int32_t id) {
  LocalSave* save = LocalSave::Instance();
  const BoxChapter* row = LocalModelManager::Instance().BoxChapterModel().GetBeanById(id);
  // The button is shown only for a reached chest; a stale press after the redraw claims nothing.
  if (row == nullptr || id != save->Stage_GetNextID() || save->mStage()->TotalStageCleared < row->TotalStage) return;
  const std::vector<DropModel::DropData> rewards = LocalModelManager::Instance().BoxChapterModel().GetDrops(id);
  // The chest's item request, built for the record and not sent; the totals below are granted here.
  auto packet = NetManager::GetItemPacket(&rewards, false);
  packet->m_nPacketType = static_cast<uint16_t>(eItemType::ELayerType);
  packet->m_nExtraInfo = static_cast<uint32_t>(id);
  AnalyticsManager::LogClaimStage(id);
  // Drops of the same currency are added up first: gold drops of 100 and 50 lead to one
  // Modify_Gold of 150.
  std::map<int32_t, int64_t> totals;
  for (const DropModel::DropData& d : rewards) {
    if (d.type == PropType::eCurrency) totals[d.id] += d.count;
  }
  // Looks with count first, so that asking for an absent currency adds no entry; the zero it
  // returns skips the grant.
  auto total = [&](int32_t currency) { return totals.count(currency) ? totals[currency] : 0; };
  if (int64_t n = total(kKeys)) save->Modify_Key(static_cast<int32_t>(n), true);
  if (int64_t n = total(kGold)) save->Modify_Gold(n, true, "Progress Chest");
  if (int64_t n = total(kGems)) save->Modify_Diamond(n, true, "Progress Chest");
  if (int64_t n = total(kDiamondBoxNormal)) save->Modify_DiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondNormal, static_cast<int32_t>(n));
  if (int64_t n = total(kDiamondBoxLarge)) save->Modify_DiamondExtraCount(LocalSave::TimeBoxType::BoxChoose_DiamondLarge, static_cast<int32_t>(n));
  // Revives are shown on the chest, so the claim grants them too.
  if (int64_t n = total(kRevives)) save->Modify_RebornCount(static_cast<int32_t>(n));
  // Has to come before PlayRewards, which redraws immediately when nothing flies and would
  // otherwise read the id of the chest just claimed.
  save->Stage_GetNextEnd();
  PlayRewards(rewards);
  Facade::Instance().SendNotification(NotifyConst::MainUI::LayerUpdate);
}

// The flight starts at the first shown cell of that currency, or at the middle of the screen when
// none shows it.
engine::Vector3 LayerBoxUICtrl::GetRewardPosition(int32_t id) const {
  for (const auto& cell : mRewards) {
    if (cell && cell->id == id) return cell->transform()->position();
  }
  return {GameLogic::Width * 0.5f, GameLogic::Height * 0.5f, 0.0f};
}

void LayerBoxUICtrl::PlayRewards(const std::vector<DropModel::DropData>& rewards) {
  struct Flight {
    CurrencyType type;
    int64_t count;
    engine::Vector3 from;
  };
  // The start positions are gathered before HideRewards empties the list they are looked up in.
  std::vector<Flight> flights;
  for (const DropModel::DropData& d : rewards) {
    const auto type = static_cast<CurrencyType>(d.id);
    // Only a currency with a flight of its own lands; the redraw waits for the first that does.
    if (d.count > 0 && d.can_fly() && CurrencyFlyCtrl::mList().count(type) != 0) flights.push_back({type, d.count, GetRewardPosition(d.id)});
  }
  HideRewards();
  SetShown(Button_Get.get(), false);
  SetShown(Text_Rewards.get(), false);
  // With no flight there is no landing to wait for, so the next chest is drawn right away.
  if (flights.empty()) {
    UpdateReward();
    return;
  }
  // The landings and the timer each hold a copy of redraw, so the flag is shared between the
  // copies: whichever comes first redraws and the rest return. The window is held by a Ref that is
  // tested on arrival, as it may be gone by then.
  auto redrawn = std::make_shared<bool>(false);
  engine::Ref<LayerBoxUICtrl> self(this);
  auto redraw = [self, redrawn] {
    if (*redrawn || !self) return;
    *redrawn = true;
    self->UpdateReward();
  };
  for (const Flight& f : flights) CurrencyFlyCtrl::PlayGet(f.type, f.count, f.from, nullptr, redraw, false);
  // Without a currency bar to fly to nothing lands: the window still comes back to the next chest.
  engine::Tweens::DelayedCall(kLatestRedraw, redraw, true);
}
