// Weighted drop entries of one kind of material (equipment scrolls, soul stones, hero fragments,
// artifacts), one picker for ordinary monsters and one for bosses per key (a chapter, or a daily-mission
// row id). A roll picks one entry by weight and yields `count` values, each from min to max. Owned by
// ChapterStatModel and DailyMissionStatModel.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "src/tables/TableDraws.h"

// One drop entry "count,weight,min,max": a roll of it yields count values, each in min..max.
struct WeightDropDataOne {
  int32_t id = 0;  // the count as well
  int32_t weight = 0;
  int32_t count = 0;
  int32_t min = 0;
  int32_t max = 0;

  WeightDropDataOne() = default;
  explicit WeightDropDataOne(int32_t count_) : id(count_), count(count_) {}
  // A new list of count values, each uniform in min..max.
  std::vector<int32_t> GetRandom() const;
};

// Adds "id,weight" items to a picker of ids; an item without a weight is skipped after the error line
// wrongLine (the chapter and daily tables each have their own).
void AddWeightedIds(WeightRandom<>& picker, const std::vector<std::string>& items, const std::string& wrongLine, std::string_view table,
                    std::string_view column);

class WeightDropData {
 public:
  // Parses both entry lists into pickers and stores them under the key. A key given twice is reported
  // and keeps its first pickers.
  void add(int32_t key, const std::vector<std::string>& soldiertexts, const std::vector<std::string>& bosstexts);
  // One entry; a text without exactly four parts is reported and read from the parts it has (0 for missing).
  static WeightDropDataOne get(const std::string& text);
  // The values of one roll for the key: the boss picker for EntityType Boss (21), else the ordinary one.
  // The same list object each call, rewritten; empty for a key without entries.
  const std::vector<int32_t>& random(int32_t key, int32_t entityType);

  std::map<int32_t, WeightRandom<WeightDropDataOne>> soldiers;
  std::map<int32_t, WeightRandom<WeightDropDataOne>> bosss;
  std::vector<int32_t> list;
};
