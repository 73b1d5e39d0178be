/*
 * Copies the experience table into the model once, in the table's order; with no table loaded the
 * model stays empty and a later Init can still fill it.
 */
#include "src/tables/models/ExpModel.h"

#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"

void ExpModel::Init() {
  if (const ConfigExp* table = ConfigManager::Instance().configExp.get()) Init(*table);
}

void ExpModel::Init(const ConfigExp& table) {
  if (_init) return;
  for (const ConfigExpRecord& record : table.GetAllConfig()) mList.push_back(Exps{record.LevelID, record.Notes, record.Exp});
  _init = true;
}
