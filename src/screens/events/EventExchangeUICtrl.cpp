/*
 * Shows the held materials and gems and fills one row per exchange with its costs, reward and
 * button state. OnInit takes the rows from the config table, and UpdateItemValue rewrites the
 * totals, sorts the rows and refreshes the list. A tap only passes the exchange's ID to the save's
 * record. The screen catches up when the UpdateEventExchange notification leads back to
 * UpdateItemValue, so no row changes its own counts.
 */
#include "src/screens/events/EventExchangeUICtrl.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/save/EventExchangeData.h"
#include "src/save/LocalSave.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"

namespace {

using ExchangeRecord = LocalEventManager::EventExchangeData;

// Null without a save. The rows then count no exchanges made and none available, so they show as
// out of stock with the button disabled.
ExchangeRecord* Exchange() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mEventExchangeData() : nullptr;
}

int64_t ShownGems() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->GetShowDiamond() : 0;
}

}  // namespace

// Holding exactly the cost counts as enough. With 3 of 5 only the 3 is red; with 5 of 5 the whole
// pair is green.
std::string SetTextRequire(int64_t have, int64_t need) {
  if (have < need) return "<color=#FF0000>" + std::to_string(have) + "</color>/" + std::to_string(need);
  return "<color=#00FF00>" + std::to_string(have) + "/" + std::to_string(need) + "</color>";
}

// --- EventExchangeUIData ---

LocalSave::EquipOne EventExchangeUIData::mFirstMaterialData() const { return EventExchangeUICtrl::mFirstMaterialData(); }
LocalSave::EquipOne EventExchangeUIData::mSecondMaterialData() const { return EventExchangeUICtrl::mSecondMaterialData(); }
int64_t EventExchangeUIData::playerGem() const { return ShownGems(); }

DropModel::DropData EventExchangeUIData::rewardData() const {
  return Config != nullptr ? DropModel::GetDropData(Config->RewardString()) : DropModel::DropData{};
}

engine::SpritePtr EventExchangeUIData::RewardIcon() const {
  const DropModel::DropData reward = rewardData();
  return RewardIconOf(reward.type, reward.id);
}

int32_t EventExchangeUIData::ExchangeTimes() const {
  const ExchangeRecord* record = Exchange();
  return Config != nullptr && record != nullptr ? record->ExchangeTime(Config->ID) : 0;
}

// Decides whether the button works, while ExchangeTimesAvailable decides the out of stock mark and
// the sorting. The record answers the two separately, so a row can have exchanges left and still
// be disabled.
bool EventExchangeUIData::ExchangeAble() const {
  const ExchangeRecord* record = Exchange();
  return Config != nullptr && record != nullptr && record->IsExchangeAble(Config->ID);
}

bool EventExchangeUIData::ExchangeTimesAvailable() const {
  const ExchangeRecord* record = Exchange();
  return Config != nullptr && record != nullptr && record->exchangeAttempAvailable(Config->ID);
}

int32_t EventExchangeUIData::Position() const { return Config != nullptr ? Config->Position : 0; }

// --- EventExchangeItemOne ---

void EventExchangeItemOne::Init() {
  // OnItem calls this each time a recycled view is filled; the handler needs wiring only once
  // because it reads _itemData at the tap.
  if (initialised) return;
  initialised = true;
  if (buttonExchange) buttonExchange->onClick = [this] { OnClickExchange(); };
}

void EventExchangeItemOne::SetItemData(const EventExchangeUIData& data) {
  // Copied before the null check, so a view reused for an entry without a config row does not keep
  // the previous exchange behind its button.
  _itemData = data;
  const ConfigEventExchangeRecord* row = data.Config;
  if (row == nullptr) return;
  if (txtFirstRequire) txtFirstRequire->SetText(SetTextRequire(data.mFirstMaterialData().Count, row->FirstRequire));
  if (txtSecondRequire) txtSecondRequire->SetText(SetTextRequire(data.mSecondMaterialData().Count, row->SecondRequire));
  if (txtGemRequire) {
    txtGemRequire->SetText(SetTextRequire(data.playerGem(), row->GemRequire));
    // The text's parent holds the gem cost as a group, and a cost of 0 hides all of it. Anything
    // else placed under that parent would vanish too.
    if (engine::Transform* group = txtGemRequire->transform()->parent()) group->gameObject()->SetActive(row->GemRequire > 0);
  }
  if (IconReward) IconReward->SetSprite(data.RewardIcon());
  if (txtRewardNum) txtRewardNum->SetText("x" + std::to_string(data.rewardData().count));
  if (txtAttemp) txtAttemp->SetText(UiTexts::Get("ui_attemp"));
  if (txtAttempExchange) txtAttempExchange->SetText(std::to_string(data.ExchangeTimes()));
  if (txtExchange) txtExchange->SetText(UiTexts::Get("ui_exchange"));
  if (txtMax) txtMax->SetText(UiTexts::Get("UI_Max"));
  // One answer drives both the button and its colour, so the two cannot disagree.
  const bool able = data.ExchangeAble();
  if (buttonExchange) buttonExchange->SetEnable(able);
  if (buttonSprite) buttonSprite->SetSprite(SpriteManager::GetUICommon(able ? "ButtonSmall_Green" : "ButtonSmall_Grey"));
  if (outOfStockGO) outOfStockGO->SetActive(!data.ExchangeTimesAvailable());
}

void EventExchangeItemOne::OnClickExchange() {
  if (_itemData.Config == nullptr) return;
  // Nothing is redrawn here; the row changes when the list is next refreshed.
  if (ExchangeRecord* record = Exchange()) record->OnExchanged(_itemData.Config->ID);
}

// --- EventExchangeInfoUI ---

void EventExchangeInfoUI::Show(bool show) {
  // The content is switched on before the clip plays. Hiding stops after this line and leaves the
  // selection alone.
  if (childObj) childObj->SetActive(show);
  if (!show) return;
  if (ani) ani->Play(kShowClip);
  // Being selected is what later brings OnDeselect, which closes the bubble. Without a current
  // event system it stays open until Show(false) is called.
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

// --- EventExchangeUICtrl ---

LocalSave::EquipOne EventExchangeUICtrl::mFirstMaterialData() { return ExchangeRecord::_firstMaterialData(); }
LocalSave::EquipOne EventExchangeUICtrl::mSecondMaterialData() { return ExchangeRecord::_secondMaterialData(); }

void EventExchangeUICtrl::OnInit() {
  listData.clear();
  if (const ConfigEventExchange* table = ConfigManager::Instance().configEventExchange.get()) {
    // The entries point into the table's own rows, so the table must stay loaded and unmoved while
    // listData is in use.
    for (const ConfigEventExchangeRecord& row : table->GetAllConfig()) listData.push_back({&row});
  }
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  // The bubble starts closed, whatever state the prefab was saved in.
  if (panelInfo) panelInfo->Show(false);
  if (Button_Info) Button_Info->onClick = [this] {
    if (panelInfo) panelInfo->Show(true);
  };
}

void EventExchangeUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  // An index outside listData is logged and the view keeps its former content.
  if (index < 0 || index >= static_cast<int32_t>(listData.size())) {
    engine::Log::Debug(std::to_string(index));
    engine::Log::Debug("Reward index not found");
    return;
  }
  auto* one = view != nullptr ? view->GetComponent<EventExchangeItemOne>() : nullptr;
  if (one == nullptr) return;
  one->Init();
  one->SetItemData(listData[static_cast<size_t>(index)]);
}

void EventExchangeUICtrl::UpdateItemValue() {
  if (txtFirstItemNo) txtFirstItemNo->SetText(std::to_string(mFirstMaterialData().Count));
  if (txtSecondItemNo) txtSecondItemNo->SetText(std::to_string(mSecondMaterialData().Count));
  if (txtGemNo) txtGemNo->SetText(std::to_string(ShownGems()));
  // Rows that can still be exchanged come first, each group by Position. Positions 1, 2, 3, 4 with
  // 2 used up give 1, 3, 4, 2. OnInit leaves the table's order, so this must run before the list
  // is shown sorted.
  std::stable_sort(listData.begin(), listData.end(), [](const EventExchangeUIData& a, const EventExchangeUIData& b) {
    const bool leftA = a.ExchangeTimesAvailable();
    const bool leftB = b.ExchangeTimesAvailable();
    if (leftA != leftB) return leftA;
    return a.Position() < b.Position();
  });
  if (loopList) loopList->Refresh();
}

void EventExchangeUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == NotifyConst::EventUI::UpdateEventExchange) UpdateItemValue();
}

void EventExchangeUICtrl::OnLanguageChange() {
  // The labels inside the rows are not set here; SetItemData writes them whenever a row is filled.
  if (txtEventTitle) txtEventTitle->SetText(UiTexts::Get("ui_event_limit_exchange"));
  if (txt_Info) txt_Info->SetText(UiTexts::Get("ui_event_info"));
}
