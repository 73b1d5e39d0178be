// Entries of the weighted random pools: an id with a weight, and the entry kinds that carry more (an
// attack choice with its hit ratio, an on-death action, an entry that remembers its streak of picks).
// Table rows of the shop, drop and chapter tables derive from WeightRandomDataBase too.
#pragma once
#include <cstdint>
#include <functional>

class EntityBase;

struct WeightRandomDataBase {
  int32_t id = 0;
  int32_t weight = 0;

  WeightRandomDataBase() = default;
  explicit WeightRandomDataBase(int32_t id_) : id(id_) {}
  WeightRandomDataBase(int32_t id_, int32_t weight_) : id(id_), weight(weight_) {}
  virtual ~WeightRandomDataBase() = default;
};

// A weighted attack choice of a skill effect: id is the bullet id.
struct AttackCallData : WeightRandomDataBase {
  float hitratio = 0.0f;
  AttackCallData(int32_t bulletid, float hitratio_, int32_t weight_)
      : WeightRandomDataBase(bulletid, weight_), hitratio(hitratio_) {}
};

// A weighted on-death action.
struct DeadCallData : WeightRandomDataBase {
  std::function<void(EntityBase*)> OnDead;
  DeadCallData(int32_t id_, std::function<void(EntityBase*)> onDead, int32_t weight_)
      : WeightRandomDataBase(id_, weight_), OnDead(std::move(onDead)) {}
};

// An entry that remembers its current streak of consecutive picks.
struct WeightRandomCountData : WeightRandomDataBase {
  int32_t randomcount = 0;      // length of the current streak
  int32_t lastrandomindex = 0;  // the pool's pick counter just after this entry's last pick

  using WeightRandomDataBase::WeightRandomDataBase;
  // Whether a pick at pick counter randomindex may take this entry under a streak limit of maxcount.
  bool GetCanRandom(int32_t randomindex, int32_t maxcount) const {
    return lastrandomindex != randomindex || randomcount < maxcount;
  }
  // Records a pick at pick counter randomindex (before it is advanced).
  void RandomSelf(int32_t randomindex) {
    randomcount = lastrandomindex != randomindex ? 1 : randomcount + 1;
    lastrandomindex = randomindex + 1;
  }
};
