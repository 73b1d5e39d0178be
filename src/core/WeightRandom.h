// Weighted random picks: a pool of ids (WeightRandom<>), of entries of one kind (WeightRandom<T>), and a
// pool of ids that limits how often one id comes up in a row (WeightRandomCount, the monster AI's next
// attack pattern). Draws come from GameLogic::Random. A pick from a pool with no weight raises: callers
// fill their pools first.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/core/GameLogic.h"
#include "src/core/WeightRandomDataBase.h"

template <typename T = void>
class WeightRandom;

// The pool of ids.
template <>
class WeightRandom<void> {
 public:
  void Add(int32_t id, int32_t weight);
  // The id of a weighted pick: the first entry whose running weight exceeds a draw in [0, allweight).
  // Raises std::runtime_error when nothing can be picked.
  int32_t GetRandom();
  // "id:weight " per entry.
  std::string ToString() const;

  std::vector<WeightRandomDataBase> list;
  int32_t allweight = 0;
  int32_t ran = 0;
};

// The pool of entries (T derives from WeightRandomDataBase); entries are kept by value and the pick is a
// reference into the pool, valid until the next Add.
template <typename T>
class WeightRandom {
 public:
  void Add(T t, int32_t weight) {
    t.weight = weight;
    list.push_back(std::move(t));
    allweight += weight;
  }
  int32_t GetAllWeight() const { return allweight; }
  T& GetRandom() {
    ran = GameLogic::Random(0, allweight);
    int32_t r = ran;
    for (T& entry : list) {
      if (r < entry.weight) return entry;
      r -= entry.weight;
    }
    throw std::runtime_error("WeightRandom<WeightRandom`1>.GetRandom Weight Random Error!!!");
  }

  std::vector<T> list;
  int32_t allweight = 0;
  int32_t ran = 0;
};

class WeightRandomCount {
 public:
  explicit WeightRandomCount(int32_t maxcontinuecount);
  // The same, with the ids 0 to maxcount - 1 at weight 1 each.
  WeightRandomCount(int32_t maxcontinuecount, int32_t maxcount);
  void Add(int32_t id, int32_t weight);
  // A weighted pick that never gives one id more than maxcontinuecount times in a row. A draw that would
  // break the limit is drawn again among the ids that may come up; when no other id can, the drawn id is
  // given anyway (callers expect an id on every call). Raises like WeightRandom when nothing has weight.
  int32_t GetRandom();

  std::vector<WeightRandomCountData> list;
  int32_t allweight = 0;
  int32_t maxcontinuecount = 0;
  int32_t ran = 0;
  int32_t randomindex = 0;

 private:
  size_t Draw(int32_t total, const std::vector<bool>* allowed);
};
