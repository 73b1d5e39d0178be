/*
 * Runs the gem and shard funding tracks: a free and a paid reward per step, the paid side locked
 * until the pass is bought. FundingPage builds the list, slider and tips and asks its two pages
 * for steps, progress and claim state; the gem page answers from chapters, the shard page from
 * tower floors. A tap goes from the row to the page's Claim and on to the saved record, and a
 * granted claim refreshes the list. The GrowthPass_UpdateUI notification redraws both pages and
 * the red dots. The info windows sell the passes, and the selection window exchanges special
 * shards for a chosen one.
 */
#include "src/screens/shop/FundingUICtrls.h"

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/ProtocolMessages.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/screens/shop/ViewSet.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

using viewset::SetActive;
using viewset::SetShown;
using viewset::SetText;

constexpr const char* kUpdateUI = "GrowthPass_UpdateUI";
constexpr const char* kUpdateNoti = "GrowthPass_UpdateNoti";

GrowthFundingManager::GemFundingData* Gems() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mGemFunding() : nullptr;
}
GrowthFundingManager::ShardFundingData* Shards() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mShardFunding() : nullptr;
}

std::string Price(const Shop* row) {
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  return row != nullptr && coordinator != nullptr ? coordinator->GetProduct_localpricestring(row->ProductID) : std::string();
}

// The first reward's icon and count: currency icons, equipment icons, or none (reported).
void FirstReward(const std::vector<DropModel::DropData>& list, SpriteManager::SpritePtr& icon, int32_t& count) {
  // An empty list leaves the caller's icon and count as they were; a kind other than currency or
  // equipment still sets the count but no icon.
  if (list.empty()) return;
  const DropModel::DropData& first = list.front();
  count = first.count;
  if (first.type == PropType::eCurrency) icon = SpriteManager::GetUICommonCurrency(first.id);
  else if (first.type == PropType::eEquip) icon = RewardIconOf(PropType::eEquip, first.id);
  else engine::Log::Info("Shard id not found ===> id : " + std::to_string(first.id));
}

}  // namespace

// --- the rows ---

void GrowthFundingTopReward::SetItemData() {
  SetText(Text_Premium, UiTexts::Get("UI_Premium"));
  SetText(Text_Free, UiTexts::Get("BoxChoose_Free"));
}

void FundingRewardOne::Bind(FundingPage* page) {
  // A row belongs to the first page that binds it, so the handlers are set once however often the
  // list reuses the cell. They read mData.Key at the tap and so claim the step shown then.
  if (mPage != nullptr) return;
  mPage = page;
  auto claim = [this](bool premium) {
    const bool granted = mPage != nullptr && mPage->Claim(mData.Key, premium);
    if (onClaim) onClaim(granted);
  };
  if (mFree && mFree->Button) mFree->Button->onClick = [claim] { claim(false); };
  if (mPaid && mPaid->Button) mPaid->Button->onClick = [claim] { claim(true); };
}

void FundingRewardOne::SetItemData(const FundingUIData& data, std::function<void(bool)> callback) {
  mData = data;
  onClaim = std::move(callback);
  const SpriteManager::SpritePtr normal = SpriteManager::GetUICommon(BattlePassOneItem::RowNormal);
  // Both sides go back to the normal look first, because the cell may still carry the state of the
  // step it showed before.
  if (mFree) mFree->Reset(normal);
  if (mPaid) mPaid->Reset(normal);
  SetText(Text_Level, std::to_string(data.Key));
  auto fill = [](BattlePassSide* side, const SpriteManager::SpritePtr& icon, int32_t count) {
    if (side == nullptr) return;
    if (side->Image_Icon) side->Image_Icon->SetSprite(icon);
    SetText(side->Text_Value, "x" + std::to_string(count));
  };
  fill(mFree.get(), data.freeIcon, data.freeCount);
  fill(mPaid.get(), data.premiumIcon, data.premiumCount);
  // Reached, claimed and locked come from the page, so a row not yet bound gets icons and counts
  // only. OnItem therefore has to bind first.
  if (mPage == nullptr) return;
  const bool reached = mPage->Reached(data.Key);
  const SpriteManager::SpritePtr claimed = SpriteManager::GetUICommon(BattlePassOneItem::RowClaimed);
  // The free side passes false for locked and so never waits for the pass; the paid side is locked
  // until PassUnlocked. Both share one reached flag, the same one that picks the row background
  // and lifts the mask.
  if (mFree) mFree->Draw(reached, false, mPage->Claimed(data.Key, false), claimed);
  if (mPaid) mPaid->Draw(reached, !mPage->PassUnlocked(), mPage->Claimed(data.Key, true), claimed);
  if (Image_RowBG) Image_RowBG->SetSprite(SpriteManager::GetUICommon(reached ? BattlePassOneItem::RowUnlocked : BattlePassOneItem::RowLocked));
  SetActive(Obj_Mask, !reached);
}

void ShardFundingInfoTips::Show(bool value) {
  SetActive(child, value);
  if (!value) return;
  if (mAnimation) mAnimation->Play("Card_InfoShow");
  if (infoPanel && anchor) infoPanel->SetPosition(anchor->position());
}

// --- a page ---

std::string FundingPage::ProgressText(int32_t current, int32_t maximum) {
  // The text counts one less than current: with a maximum of 20, current 1 reads 0/20 and 20 reads
  // 19/20; the completed text waits for 21.
  if (current > maximum) return UiTexts::Get("UI_COMPLETED");
  return std::to_string(current - 1) + "/" + std::to_string(maximum);
}

void FundingPage::SetUp() {
  listData.clear();
  // The header takes index 0, so the first step lies at index 1 and the list has one item more
  // than there are steps.
  FundingUIData header;
  header.isHeader = true;
  listData.push_back(header);
  for (const FundingUIData& step : Steps()) listData.push_back(step);
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  if (Slider_Progress) {
    // The range starts at 1 rather than 0, so current 1 is an empty bar; with a maximum of 21,
    // current 11 stands halfway.
    Slider_Progress->SetMinValue(1.0f);
    Slider_Progress->SetMaxValue(static_cast<float>(SliderMax()));
  }
  const WindowID info = InfoWindow();
  if (Button_Info) Button_Info->onClick = [info] { WindowUI::ShowWindow(info); };
  // A page without tips leaves both tip buttons unwired. The close button shows only while the
  // tips do, and both begin hidden.
  if (mTips) {
    if (Button_Tips) Button_Tips->onClick = [this] {
      mTips->Show(true);
      SetShown(Button_CloseTips, true);
    };
    if (Button_CloseTips) Button_CloseTips->onClick = [this] {
      mTips->Show(false);
      SetShown(Button_CloseTips, false);
    };
    mTips->Show(false);
    SetShown(Button_CloseTips, false);
  }
}

void FundingPage::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size()) || view == nullptr) {
    engine::Log::Info(std::to_string(index));
    engine::Log::Error("Reward index not found");
    return;
  }
  const FundingUIData& data = listData[static_cast<size_t>(index)];
  auto* top = view->GetComponentInChildren<GrowthFundingTopReward>(true);
  auto* row = view->GetComponentInChildren<FundingRewardOne>(true);
  // A list cell carries both a header and a row, and reuse can turn one into the other, so each
  // binding sets both.
  if (top != nullptr) top->gameObject()->SetActive(data.isHeader);
  if (row != nullptr) row->gameObject()->SetActive(!data.isHeader);
  if (data.isHeader) {
    if (top != nullptr) top->SetItemData();
    return;
  }
  if (row == nullptr) return;
  row->Bind(this);
  // The callback is kept in the row, so it holds a Ref and tests it instead of counting on the
  // page still being there.
  engine::Ref<FundingPage> self(this);
  row->SetItemData(data, [self](bool granted) {
    if (granted && self && self->loopList) self->loopList->Refresh();
  });
}

void FundingPage::SetUIPass() {
  // Redraws what depends on progress or the pass. SetUp has to run first, since it fixes the
  // slider's range and fills the list.
  SetActive(BuyPassBanner, !PassUnlocked());
  const int32_t c = Current();
  const int32_t top = SliderMax();
  if (Slider_Progress) Slider_Progress->SetValueWithoutNotify(static_cast<float>(c));
  SetText(Text_Progress, ProgressText(c, top));
  SetText(Text_CurrentStep, std::to_string(c - 1));
  if (loopList) loopList->Refresh();
}

void FundingPage::OnHandleNotification(const std::string& name) {
  if (name != kUpdateUI) return;
  SetUIPass();
  // The pass's info window is closed here and not by its own purchase handler: the update that
  // finds the pass unlocked ends the offer.
  if (PassUnlocked()) WindowUI::CloseWindow(InfoWindow());
}

void FundingPage::OnLanguageChange() {
  SetText(Text_ActiveNow, UiTexts::Get("BP_ActiveNow"));
  SetText(Text_Title, UiTexts::Get(TitleId()));
  SetText(Text_Desc, UiTexts::Get(DescId()));
  if (mTips) {
    SetText(mTips->Text_Random, UiTexts::Get("Random_Hero_Shard"));
    SetText(mTips->Text_Select, UiTexts::Get("Select_Hero_Shard"));
  }
}

// --- the gem page ---

std::vector<FundingUIData> GemFundingUICtrl::Steps() const {
  std::vector<FundingUIData> out;
  const GemFundingModel& model = LocalModelManager::Instance().GemFundingModel();
  for (const GemFunding& row : model.GetAllBeans()) {
    FundingUIData d;
    // The chapter is the step's key: the row shows it as the level, and Claim, Claimed and Reached
    // look the record up by it.
    d.Key = row.Chapter;
    d.freeIcon = d.premiumIcon = SpriteManager::GetUICommonCurrency(CurrencyType::Diamond);
    const auto free = model.GetFreeReward(row.Chapter);
    const auto premium = model.GetPremiumReward(row.Chapter);
    if (!free.empty()) d.freeCount = free.front().count;
    if (!premium.empty()) d.premiumCount = premium.front().count;
    out.push_back(d);
  }
  return out;
}
// The number of rows stands for the last chapter, which holds while the table has one row per
// chapter from 1 on.
int32_t GemFundingUICtrl::SliderMax() const { return static_cast<int32_t>(LocalModelManager::Instance().GemFundingModel().GetAllBeans().size()); }
int32_t GemFundingUICtrl::Current() const { return LocalSave::Instance()->Stage_GetCurrentChapter(); }
bool GemFundingUICtrl::Claim(int32_t key, bool premium) {
  auto* r = Gems();
  // False without a save as well as when the record refuses, so the row reports nothing granted
  // and the list is not refreshed.
  return r != nullptr && (premium ? r->OnClaimPremiumReward(key) : r->OnClaimFreeReward(key));
}
bool GemFundingUICtrl::Claimed(int32_t key, bool premium) const {
  auto* step = Gems() != nullptr ? Gems()->GetGemGrowthProperty(key) : nullptr;
  // A key with no saved step reads as unclaimed; Reached answers false for it, which keeps the row
  // masked.
  return step != nullptr && (premium ? step->premiumRewardClaimed : step->freeRewardClaimed);
}
bool GemFundingUICtrl::Reached(int32_t key) const {
  auto* step = Gems() != nullptr ? Gems()->GetGemGrowthProperty(key) : nullptr;
  return step != nullptr && step->canClaim();
}
bool GemFundingUICtrl::PassUnlocked() const { return Gems() != nullptr && Gems()->PassUnlocked(); }
bool GemFundingUICtrl::RewardAvailable() const { return Gems() != nullptr && Gems()->rewardAvailable(); }

// --- the shard page ---

std::vector<FundingUIData> ShardFundingUICtrl::Steps() const {
  std::vector<FundingUIData> out;
  const ShardFundingModel& model = LocalModelManager::Instance().ShardFundingModel();
  for (const ShardFunding& row : model.GetAllBeans()) {
    FundingUIData d;
    d.Key = row.Level;
    d.isSpecialShard = row.isSpecialShard;
    FirstReward(model.GetFreeReward(row.Level), d.freeIcon, d.freeCount);
    // A special row's paid side shows one shared icon with the row's own number, in place of the
    // reward list's first entry.
    if (row.isSpecialShard) {
      d.premiumIcon = SpriteManager::GetUICommon("shard_Special");
      d.premiumCount = row.SpecialShardNum;
    } else {
      FirstReward(model.GetPremiumReward(row.Level), d.premiumIcon, d.premiumCount);
    }
    out.push_back(d);
  }
  return out;
}
int32_t ShardFundingUICtrl::SliderMax() const {
  const auto& rows = LocalModelManager::Instance().ShardFundingModel().GetAllBeans();
  // Taken from the last row, not the row count, so levels may leave gaps: rows at 5, 10 and 15
  // give 15. The table must stay in rising order. An empty table gives 0.
  return rows.empty() ? 0 : rows.back().Level;
}
int32_t ShardFundingUICtrl::Current() const { return LocalSave::Instance()->mTowerData()->GetCurrentFloor(); }
bool ShardFundingUICtrl::Claim(int32_t key, bool premium) {
  auto* r = Shards();
  return r != nullptr && (premium ? r->OnClaimPremiumReward(key) : r->OnClaimFreeReward(key));
}
bool ShardFundingUICtrl::Claimed(int32_t key, bool premium) const {
  auto* step = Shards() != nullptr ? Shards()->GetShardGrowthProperty(key) : nullptr;
  return step != nullptr && (premium ? step->premiumRewardClaimed : step->freeRewardClaimed);
}
bool ShardFundingUICtrl::Reached(int32_t key) const {
  auto* step = Shards() != nullptr ? Shards()->GetShardGrowthProperty(key) : nullptr;
  return step != nullptr && step->canClaim();
}
bool ShardFundingUICtrl::PassUnlocked() const { return Shards() != nullptr && Shards()->PassUnlocked(); }
bool ShardFundingUICtrl::RewardAvailable() const { return Shards() != nullptr && Shards()->rewardAvailable(); }

// --- window 115 ---

void GrowthFundingUICtrl::OnInit() {
  if (mGemPage) mGemPage->SetUp();
  if (mShardPage) mShardPage->SetUp();
  for (auto* dot : {RedNode_Gem.get(), RedNode_Shard.get()})
    if (dot != nullptr) dot->SetType(RedNodeType::eWarning);
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_GrowthFunding); };
}

void GrowthFundingUICtrl::UpdateRed() {
  if (RedNode_Gem && mGemPage) RedNode_Gem->SetValue(mGemPage->RewardAvailable() ? 1 : 0);
  if (RedNode_Shard && mShardPage) RedNode_Shard->SetValue(mShardPage->RewardAvailable() ? 1 : 0);
}

void GrowthFundingUICtrl::OnOpen() {
  if (mGemPage) mGemPage->SetUIPass();
  if (mShardPage) mShardPage->SetUIPass();
  UpdateRed();
}

void GrowthFundingUICtrl::OnHandleNotification(const Notification& notification) {
  if (mGemPage) mGemPage->OnHandleNotification(notification.Name);
  if (mShardPage) mShardPage->OnHandleNotification(notification.Name);
  // Both pages have handled the event before the dots are set. kUpdateNoti changes the dots alone,
  // since the pages ignore it.
  if (notification.Name == kUpdateUI || notification.Name == kUpdateNoti) UpdateRed();
}

void GrowthFundingUICtrl::OnLanguageChange() {
  SetText(Text_GemTab, UiTexts::Get("UI_GEMS_FUNDING"));
  SetText(Text_ShardTab, UiTexts::Get("UI_SHARDS_FUNDING"));
  if (mGemPage) mGemPage->OnLanguageChange();
  if (mShardPage) mShardPage->OnLanguageChange();
}

// --- windows 117 and 118 ---

const Shop* GemFundingInfoUICtrl::Row() const { return LocalModelManager::Instance().ShopModel().GetGemsFundRecords(); }
const Shop* ShardFunfingInfoUICtrl::Row() const { return LocalModelManager::Instance().ShopModel().GetShardsFundRecords(); }

void FundingInfoUICtrl::OnInit() {
  // Looked up once and kept; the price, the multiplier and the purchase handler read it later, so
  // it must be set before the texts are drawn.
  shopRow = Row();
  const WindowID window = Window();
  if (Button_Close) Button_Close->onClick = [window] { WindowUI::CloseWindow(window); };
  if (Button_Purchase) Button_Purchase->onClick = [this] {
    PurchaseManager* coordinator = PurchaseManager::Instance();
    // The purchase result is not used here; FundingPage closes this window when an update finds
    // the pass unlocked.
    if (coordinator != nullptr && shopRow != nullptr) coordinator->OnPurchaseClicked(shopRow->ProductID, [](bool, const CRespInAppPurchase&) {});
  };
}

void FundingInfoUICtrl::OnLanguageChange() {
  const std::string title = UiTexts::Get(TitleId());
  SetText(Text_Title, title);
  SetText(Text_Desc, UiTexts::Get("UI_GetThingNow", {title}));
  SetText(Text_Price, Price(shopRow));
  // A ValueMultiplier of 5 gives X5 before the discount text; without a row it gives X0.
  SetText(Text_Multiplier, "X" + std::to_string(shopRow != nullptr ? shopRow->ValueMultiplier : 0) + " " + UiTexts::Get("discount_value"));
}

// --- window 116 ---

void ShardSelectItemOne::Init(int32_t id, std::function<void(int32_t)> onSelect) {
  shardId = id;
  select = std::move(onSelect);
  gameObject()->SetName(std::to_string(id));
  if (Image_Icon) Image_Icon->SetSprite(RewardIconOf(PropType::eEquip, id));
  SetActive(Obj_Selected, false);
  if (Button_Select) Button_Select->onClick = [this] {
    if (select) select(shardId);
  };
}

void ShardSelectUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_ShardSelectPanel); };
  if (Button_Select) Button_Select->onClick = [this] { OnSelect(); };
  if (!itemTemplate) return;
  // The template is hidden before copying and each copy is switched on only after Init, so no cell
  // appears without its icon and handler.
  itemTemplate->gameObject()->SetActive(false);
  for (int32_t id : LocalModelManager::Instance().EquipStatModel().GetAllHeroFragemnt()) {
    engine::GameObject* made = engine::Object::Instantiate(itemTemplate->gameObject(), itemParent ? itemParent->transform() : transform());
    auto* item = made != nullptr ? made->GetComponent<ShardSelectItemOne>() : nullptr;
    if (item == nullptr) continue;
    item->Init(id, [this](int32_t chosenId) { Choose(chosenId); });
    made->SetActive(true);
    items.emplace_back(item);
  }
}

void ShardSelectUICtrl::OnOpen() {
  // 0 stands for no choice, so a shard id must not be 0, and an open never starts with the pick of
  // the one before.
  chosen = 0;
  for (auto& item : items)
    if (item) SetActive(item->Obj_Selected, false);
  // Cleared before the proxy is read: without arguments OnSelect must not grant the amount of an
  // earlier open.
  mTransfer.reset();
  if (std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(ShardSelectProxy::NAME)) {
    if (const auto* t = std::any_cast<ShardSelectProxy::Transfer>(&proxy->Data)) mTransfer = *t;
  }
}

void ShardSelectUICtrl::Choose(int32_t id) {
  // A tap on the chosen shard changes nothing and does not take the choice back. Another shard
  // moves the mark, since the loop below sets each item on or off.
  if (id == chosen) return;
  chosen = id;
  for (auto& item : items)
    if (item) SetActive(item->Obj_Selected, item->shardId == id);
}

void ShardSelectUICtrl::OnSelect() {
  if (chosen == 0) {
    TipsUIManager::Instance().Show(UiTexts::Get("Select_Hero_Shard_Tooltip"));
    return;
  }
  // Opened without its arguments there is nothing to grant: the button does nothing.
  if (!mTransfer) {
    SdkManager::Bugly_Report("ShardSelectUICtrl", "ShardSelectProxy is null: nothing to grant");
    return;
  }
  // The exchange comes before onSelect, so the callback runs with it already made. The window is
  // not closed here.
  if (GrowthFundingManager::ShardFundingData* shards = Shards()) shards->ExchangeSpecialShard(chosen, mTransfer->ShardNum);
  if (mTransfer->onSelect) mTransfer->onSelect();
}

void ShardSelectUICtrl::OnLanguageChange() {
  SetText(Text_Header, UiTexts::Get("Select_Hero_Shard"));
  SetText(Text_Select, UiTexts::Get("LayerBox_Get"));
}
