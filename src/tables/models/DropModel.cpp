#include "src/tables/models/DropModel.h"

#include "engine/base/Random.h"
#include "engine/culture/Culture.h"
#include "src/online/SdkManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableStrings.h"
#include "src/tables/models/ModelsToCome.h"

namespace {

int32_t WholeOrZero(const std::string& field) { return engine::Culture::ParseInt32(field).value_or(0); }

}  // namespace

std::string DropModel::DropData::ToProductString() const {
  return engine::Culture::ToString(static_cast<int32_t>(type)) + "," + engine::Culture::ToString(id) + "," +
         engine::Culture::ToString(count);
}

std::string DropModel::DropData::ToString() const {
  return engine::Culture::ToString(id) + ":" + engine::Culture::ToString(count) + "!";
}

bool DropModel::DropData::is_base_currency() const {
  return type == PropType::eCurrency && (id == 1 || id == 2 || id == 3 || id == 4 || id == 21 || id == 22);
}

bool DropModel::DropData::can_fly() const {
  return type == PropType::eCurrency && (id == 1 || id == 2 || id == 3 || id == 1001);
}

void DropModel::DropSaveOneData::Init(const std::string& text) {
  const std::vector<std::string> fields = SplitText(text, ',');
  if (fields.size() == 3) {
    type = WholeOrZero(fields[0]);
    id = WholeOrZero(fields[1]);
    min = WholeOrZero(fields[2]);
    max = min;
  } else if (fields.size() == 5) {
    type = WholeOrZero(fields[0]);
    id = WholeOrZero(fields[1]);
    min = WholeOrZero(fields[2]);
    max = WholeOrZero(fields[3]);
    weight = WholeOrZero(fields[4]);
  }
}

int32_t DropModel::DropSaveOneData::count() const { return min == max ? min : RandomCount(); }

int32_t DropModel::DropSaveOneData::RandomCount() const {
  // max + 1 computed wide, so that a max at the top of the range does not wrap.
  const int64_t end = static_cast<int64_t>(max) + 1;
  return end > INT32_MAX ? engine::Random::Range(min, INT32_MAX) : engine::Random::Range(min, static_cast<int32_t>(end));
}

DropModel::DropData DropModel::GetDropData(const std::string& text) {
  const std::vector<std::string> fields = SplitText(text, ',');
  if (fields.size() < 3) {
    SdkManager::Bugly_Report("DropModel", "GetDropData [" + text + "] has fewer than three fields");
    return DropData();
  }
  return DropData(static_cast<PropType>(WholeOrZero(fields[0])), WholeOrZero(fields[1]), WholeOrZero(fields[2]));
}

std::vector<DropModel::DropData> DropModel::GetDropDatas(const std::vector<std::string>& texts) {
  std::vector<DropData> list;
  list.reserve(texts.size());
  for (const std::string& text : texts) {
    if (!text.empty()) list.push_back(GetDropData(text));
  }
  return list;
}

DropModel::DropSaveOneData DropModel::GetDropOne(const std::string& text) {
  DropSaveOneData one;
  one.Init(text);
  return one;
}

DropModel::DropData DropModel::GetRandomDropByRarity(int32_t quality) {
  return DropData(PropType::eEquip, LocalModelManager::Instance().EquipStatModel().RandomByQuality(quality), 1);
}

DropModel::DropData DropModel::GetRandomDropByPos_Rarity(int32_t position, int32_t rarity) {
  return DropData(PropType::eEquip, LocalModelManager::Instance().EquipStatModel().RandomByPosAndQuality(position, rarity), 1);
}
