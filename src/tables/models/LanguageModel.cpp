/*
 * Copies the language table into a list of rows, a list of ids and a map from id to row, and can
 * pass a finished build to a model that is still empty. The map points into the row list instead
 * of holding copies, so rows must keep their addresses as long as the map is in use.
 */
#include "src/tables/models/LanguageModel.h"

#include "src/tables/ConfigManager.h"
#include "src/tables/HeroTables.h"

void LanguageModel::Init() {
  if (const ConfigLanguage* table = ConfigManager::Instance().configLanguage.get()) Init(*table);
}

void LanguageModel::Init(const ConfigLanguage& table) {
  const size_t rows = table.GetAllConfig().size();
  // Reserving for the known row count avoids regrowing the id list and rehashing the map during
  // the fill.
  mKey.reserve(mKey.size() + rows);
  mDict.reserve(mDict.size() + rows);
  for (const ConfigLanguageRecord& record : table.GetAllConfig()) {
    Language& bean = mList.emplace_back();
    bean.TID = record.TID;
    bean.CN_s = record.CN_s;
    bean.CN_t = record.CN_t;
    bean.EN = record.GetEN();
    bean.FR = record.GetFR();
    bean.DE = record.GetDE();
    bean.ID = record.GetID();
    bean.JP = record.GetJP();
    bean.KR = record.GetKR();
    bean.PT_BR = record.GetPT_BR();
    bean.RU = record.GetRU();
    bean.ES_ES = record.GetES_ES();
    bean.VN = record.GetVN();
    bean.TH = record.GetTH();
    mKey.push_back(bean.TID);
    // The address is stored while more rows are still to be appended, so the list must not move
    // its elements when it grows.
    mDict.insert_or_assign(bean.TID, &bean);
  }
}

bool LanguageModel::TakeOver(LanguageModel& built) {
  if (!mList.empty() || !mKey.empty() || !mDict.empty()) return false;
  // Swapping keeps every row where it is, so the map's pointers into the list stay good.
  mList.swap(built.mList);
  mKey.swap(built.mKey);
  mDict.swap(built.mDict);
  return true;
}
