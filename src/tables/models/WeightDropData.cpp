/*
 * Parses drop texts into weighted pickers and rolls them. WeightDropData::add builds a soldier
 * picker and a boss picker for a key through get; random later chooses one of the two by entity
 * type, picks an entry and lets the entry draw its values into the shared list. AddWeightedIds
 * fills a plain picker of ids and uses none of that state.
 */
#include "src/tables/models/WeightDropData.h"

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/TableStrings.h"

namespace {


WeightRandom<WeightDropDataOne> Parse(const std::vector<std::string>& texts) {
  WeightRandom<WeightDropDataOne> picker;
  for (const std::string& text : texts) {
    const WeightDropDataOne one = WeightDropData::get(text);
    // The weight is handed to the picker separately; the copy inside the entry plays no part in
    // GetRandom.
    picker.Add(one, one.weight);
  }
  return picker;
}

}  // namespace

void AddWeightedIds(WeightRandom<>& picker, const std::vector<std::string>& items, const std::string& wrongLine, std::string_view table,
                    std::string_view column) {
  for (const std::string& item : items) {
    const std::vector<std::string> parts = SplitText(item, ',');
    if (parts.size() < 2) {
      engine::Log::Error(wrongLine);
      continue;
    }
    // "7,30" adds id 7 with weight 30; parts after the second are ignored.
    picker.Add(ToInt(parts[0], table, column), ToInt(parts[1], table, column));
  }
}

std::vector<int32_t> WeightDropDataOne::GetRandom() const {
  std::vector<int32_t> values;
  // Each value is its own draw, so repeats are possible: "3,10,1,5" yields three numbers from 1 to
  // 5. A count of 0 or less yields an empty list.
  for (int32_t i = 0; i < count; ++i) values.push_back(TableDraws::RangeInclusive(min, max));
  return values;
}

void WeightDropData::add(int32_t key, const std::vector<std::string>& soldiertexts, const std::vector<std::string>& bosstexts) {
  // Both maps are checked because add fills them together; a key found in either leaves both
  // untouched.
  if (soldiers.count(key) != 0 || bosss.count(key) != 0) {
    SdkManager::Bugly_Report("Stage_Level_stagechapterModel_Extra", "drop entries of " + engine::Culture::ToString(key) + " given twice");
    return;
  }
  soldiers.emplace(key, Parse(soldiertexts));
  bosss.emplace(key, Parse(bosstexts));
}

WeightDropDataOne WeightDropData::get(const std::string& text) {
  const std::vector<std::string> parts = SplitText(text, ',');
  if (parts.size() != 4) {
    SdkManager::Bugly_Report("Stage_Level_stagechapterModel_Extra", "some equipexp rate is invalid != 4 ! EquipExpDropData");
  }
  // Reads past the end give 0, so "2,50" becomes count 2, weight 50 and the range 0 to 0, and a
  // fifth part is never read.
  auto part = [&](size_t i) { return i < parts.size() ? engine::Culture::ParseInt32(parts[i]).value_or(0) : 0; };
  WeightDropDataOne one(part(0));
  one.weight = part(1);
  one.min = part(2);
  one.max = part(3);
  return one;
}

const std::vector<int32_t>& WeightDropData::random(int32_t key, int32_t entityType) {
  // Cleared before the lookup, so an unknown key or a pick without a result returns an empty list
  // and not the previous roll. Callers that need the values beyond the next call must copy them.
  list.clear();
  auto& pickers = entityType == ToId(EntityType::Boss) ? bosss : soldiers;
  const auto found = pickers.find(key);
  if (found == pickers.end()) return list;
  if (const WeightDropDataOne* one = TableDraws::Pick(found->second, "WeightDropData.random")) list = one->GetRandom();
  return list;
}
