/*
 * Trades two event materials and gems for rewards, with a limited number of exchanges per row.
 * OnInitData must run before the exchanges: it loads costs and rewards, which are not saved, and
 * gives new rows their starting count. OnExchanged then checks the count and the costs, takes the
 * payment, grants the reward and lowers the count. The rows are keyed by the same id in both maps.
 */
#include "src/save/EventExchangeData.h"

#include <string>

#include "src/save/SaveLinks.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/TableLinks.h"

namespace {

int32_t Owned(int32_t id) {
  const LocalSave::EquipOne* stack = LocalSave::Instance()->GetPropByID(id);
  // Having no stack counts as owning 0, so a row that needs none of a material can still pass.
  return stack != nullptr ? stack->Count : 0;
}

}  // namespace

void LocalEventManager::EventExchangeData::OnInitData() {
  const ConfigEventExchange* table = ConfigManager::Instance().configEventExchange.get();
  if (table == nullptr || table->GetAllConfig().empty()) return;
  for (const ConfigEventExchangeRecord& record : table->GetAllConfig()) {
    ExchangePropData.try_emplace(record.ID, EventExchangeProp{record.FirstRequire, record.SecondRequire, record.GemRequire,
                                                              record.RewardArray()});
    // An existing count is kept: a row that allows 5 exchanges and has 2 left stays at 2 when this
    // runs again.
    ExchangeTimesData.try_emplace(record.ID, record.ExchangeTimes);
  }
  Refresh();
}

bool LocalEventManager::EventExchangeData::exchangeAttempAvailable(int32_t id) const { return ExchangeTime(id) > 0; }

int32_t LocalEventManager::EventExchangeData::ExchangeTime(int32_t id) const {
  auto it = ExchangeTimesData.find(id);
  return it != ExchangeTimesData.end() ? it->second : 0;
}

bool LocalEventManager::EventExchangeData::IsExchangeAble(int32_t id) const {
  auto it = ExchangePropData.find(id);
  if (it == ExchangePropData.end()) return false;
  const EventExchangeProp& prop = it->second;
  // All three costs must be covered, and owning exactly the required amount is enough. The
  // exchanges left are not part of this test.
  return Owned(firstmID) >= prop.firstMaterialRequire && Owned(secondmID) >= prop.secondMaterialRequire &&
         LocalSave::Instance()->GetDiamond() >= prop.gemRequire;
}

void LocalEventManager::EventExchangeData::OnExchanged(int32_t id) {
  SaveLinks& links = SaveLinks::Get();
  auto times = ExchangeTimesData.find(id);
  // Tested before the costs, so a used-up row shows its own tip even when the materials are short
  // too.
  if (times == ExchangeTimesData.end() || times->second < 1) {
    links.ShowTip("Tips_ScoreNotEnough");
    return;
  }
  if (!IsExchangeAble(id)) {
    links.ShowTip("Tips_EquipMaterialNotEnough");
    return;
  }
  // at() finds the row here, because IsExchangeAble answers false for an id that is not in the
  // map.
  const EventExchangeProp& prop = ExchangePropData.at(id);
  LocalSave* save = LocalSave::Instance();
  // A stack spent to 0 stays in the bag until the event's reset deletes it.
  for (const auto& [material, need] : {std::pair{firstmID, prop.firstMaterialRequire}, std::pair{secondmID, prop.secondMaterialRequire}}) {
    // A missing stack can be skipped: IsExchangeAble has passed with 0 owned, so nothing of that
    // material was needed. With 10 owned and 4 needed, 6 remain.
    if (LocalSave::EquipOne* stack = save->GetPropByID(material)) {
      stack->Count -= need;
      save->mEquip()->Refresh();
    }
  }
  if (prop.gemRequire != 0) save->Modify_Diamond(-static_cast<int64_t>(prop.gemRequire), true, kRewardContext);
  const std::vector<DropModel::DropData> granted = save->GetDropFromString(prop.rewardData, true, kRewardContext);
  if (!granted.empty()) TableLinks::Get().ShowRewardSimple(granted);
  times->second -= 1;
  Refresh();
  links.LogLimitExchange(std::to_string(id));
  links.SendNotification("Event_Exchange");
}

bool LocalEventManager::EventExchangeData::hasRewardAvailable() const {
  for (const auto& [id, left] : ExchangeTimesData) {
    // The saved counts may hold a row that the config no longer lists; IsExchangeAble answers
    // false for it.
    if (left > 0 && IsExchangeAble(id)) return true;
  }
  return false;
}

void LocalEventManager::EventExchangeData::ResetEventExchangeData() {
  // Costs and rewards stay loaded. Every row reads 0 exchanges left until OnInitData gives it a
  // full count again.
  ExchangeTimesData.clear();
  Refresh();
}

LocalSave::EquipOne LocalEventManager::EventExchangeData::_firstMaterialData() { return LocalSave::Instance()->GetPropShowByID(firstmID); }
LocalSave::EquipOne LocalEventManager::EventExchangeData::_secondMaterialData() { return LocalSave::Instance()->GetPropShowByID(secondmID); }
