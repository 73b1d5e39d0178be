// The draws of the table rules (drop rolls, chest openings, equipment picks, shop and skill-pool draws)
// and the weighted picker they share. Draws come from the engine's shared generator, with the game's rule
// for whole numbers, unless a test has put its own draws in TableServices. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

class TableRandom {
 public:
  // A whole number in [min, max): min for an empty range, a reversed range drawn from (max, min].
  static int32_t Range(int32_t min, int32_t max);
  // A whole number in [min, max], both included (max + 1 taken without overflow).
  static int32_t RangeInclusive(int32_t min, int32_t max);
  // A float in [0, 1].
  static float Value();
  // Reports a draw over entries that have no weight (a design-table error); the caller goes on with nothing.
  static void ReportNoWeight(const char* where);
};

// A weighted pick: T carries an int32_t `weight`. The pick draws w in [0, total weight) and walks the
// entries in order, taking the first whose weight is above what is left of w.
template <typename T>
class TableWeightRandom {
 public:
  void Add(T entry, int32_t weight) {
    entry.weight = weight;
    list.push_back(std::move(entry));
    allweight += weight;
  }
  // The picked entry; nullptr (reported, nothing drawn) when no entry has weight.
  const T* GetRandom(const char* where) const {
    if (allweight <= 0) {
      TableRandom::ReportNoWeight(where);
      return nullptr;
    }
    int32_t w = TableRandom::Range(0, allweight);
    for (const T& entry : list) {
      if (w < entry.weight) return &entry;
      w -= entry.weight;
    }
    return nullptr;
  }
  bool empty() const { return list.empty(); }

  std::vector<T> list;
  int32_t allweight = 0;
};

// An id with its weight: the entries of the id pools (drop limits, shop slots, shop types).
struct WeightId {
  int32_t id = 0;
  int32_t weight = 0;
};

class WeightIdRandom : public TableWeightRandom<WeightId> {
 public:
  void Add(int32_t id, int32_t weight) { TableWeightRandom<WeightId>::Add(WeightId{id, 0}, weight); }
  std::optional<int32_t> GetRandomId(const char* where) const {
    const WeightId* picked = GetRandom(where);
    return picked ? std::optional<int32_t>(picked->id) : std::nullopt;
  }
};
