/*
 * Reads a card's limits and attribute texts from its talent row. The methods go through data(),
 * which caches the row, and an absent row or a bad index gives an empty text instead of an error.
 */
#include "src/save/LocalSave.h"

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/tables/TableLinks.h"
#include "src/tables/models/MapGoods.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/NetResponse.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Card.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/SaveLinks.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ProgressModels.h"

namespace {

LocalModelManager& Models() { return LocalModelManager::Instance(); }

}  // namespace

const TalentStat* LocalSave::CardOne::data() const {
  // The cached row is looked up again when CardID no longer matches it, so changing the id of a
  // card object cannot leave it with another card's row.
  if (!_data || _data->GroupID != CardID) _data = Models().TalentStatModel().GetBeanById(CardID);
  return _data;
}

bool LocalSave::CardOne::IsMaxLevel() const {
  const TalentStat* row = data();
  // A missing row counts as maximum.
  return !row || level >= row->LevelLimit;
}

std::string LocalSave::CardOne::GetAttribute(int32_t index, int32_t addlevel) const {
  const TalentStat* row = data();
  if (!row || index < 0 || static_cast<size_t>(index) >= row->BaseAttributes.size()) return std::string();
  MapGoods::GoodData value = MapGoods::GetGoodData(row->BaseAttributes[static_cast<size_t>(index)]);
  // The list of increases may be shorter than the list of base attributes; an attribute without
  // one stays at its base value.
  const float step = static_cast<size_t>(index) < row->AddAttributes.size() ? row->AddAttributes[static_cast<size_t>(index)] : 0.0f;
  // Level 1 shows the base value, so level 3 adds two steps; 0 and below add none.
  const int64_t steps = addlevel > 0 ? addlevel - 1 : 0;
  if (value.percent) {
    // Percent values are held in hundredths: base 500 with a step of 1.5 at level 3 becomes 500 +
    // 2 * 150 = 800, shown as 8 percent.
    value.value += steps * static_cast<int64_t>(step * 100.0f);
    return engine::Culture::ToString(static_cast<double>(value.value) / 100.0) + "%";
  }
  // The step loses its fraction before it is multiplied, so 1.5 adds 1 per level here.
  value.value += steps * static_cast<int64_t>(step);
  return engine::Culture::ToString(value.value);
}

std::string LocalSave::CardOne::GetTypeName(int32_t index) const {
  const TalentStat* row = data();
  if (!row || index < 0 || static_cast<size_t>(index) >= row->BaseAttributes.size()) return std::string();
  return TableLinks::Get().GetLanguageByTID("Up_" + MapGoods::GetGoodData(row->BaseAttributes[static_cast<size_t>(index)]).goodType);
}
