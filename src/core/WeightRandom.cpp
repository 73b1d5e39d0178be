/*
 * Picks ids in proportion to their weights: a number drawn below the total is reduced by each
 * weight until it falls inside an entry. WeightRandomCount draws over its whole pool first and,
 * when the streak limit bars that pick, once more over the entries still allowed. Each total must
 * equal the sum of its list's weights, so entries go in through Add.
 */
#include "src/core/WeightRandom.h"

#include "src/core/Utils.h"

void WeightRandom<void>::Add(int32_t id, int32_t weight) {
  list.emplace_back(id, weight);
  allweight += weight;
}

int32_t WeightRandom<void>::GetRandom() {
  ran = GameLogic::Random(0, allweight);
  // With weights 2 and 3, a draw of 4 passes the first entry, becomes 2 and picks the second.
  int32_t r = ran;
  for (const WeightRandomDataBase& entry : list) {
    if (r < entry.weight) return entry.id;
    r -= entry.weight;
  }
  throw std::runtime_error("WeightRandom.GetRandom Weight Random Error!!!");
}

std::string WeightRandom<void>::ToString() const {
  std::string out;
  for (const WeightRandomDataBase& entry : list) out += Utils::FormatString("{0}:{1} ", entry.id, entry.weight);
  return out;
}

WeightRandomCount::WeightRandomCount(int32_t maxcontinuecount_) : maxcontinuecount(maxcontinuecount_) {}

WeightRandomCount::WeightRandomCount(int32_t maxcontinuecount_, int32_t maxcount)
    : maxcontinuecount(maxcontinuecount_) {
  for (int32_t i = 0; i < maxcount; ++i) Add(i, 1);
}

void WeightRandomCount::Add(int32_t id, int32_t weight) {
  list.emplace_back(id, weight);
  allweight += weight;
}

size_t WeightRandomCount::Draw(int32_t total, const std::vector<bool>* allowed) {
  ran = GameLogic::Random(0, total);
  int32_t r = ran;
  for (size_t i = 0; i < list.size(); ++i) {
    // Skipped entries must not reduce r, since total leaves their weights out.
    if (allowed && !(*allowed)[i]) continue;
    if (r < list[i].weight) return i;
    r -= list[i].weight;
  }
  throw std::runtime_error("WeightRandom.GetRandom Weight Random Error!!!");
}

int32_t WeightRandomCount::GetRandom() {
  size_t pick = Draw(allweight, nullptr);
  if (!list[pick].GetCanRandom(randomindex, maxcontinuecount)) {
    // Drawing again among the ids that may come up gives them the same odds as drawing until one of them
    // comes up, without looping for ever when none can.
    std::vector<bool> allowed(list.size());
    int32_t total = 0;
    for (size_t i = 0; i < list.size(); ++i) {
      allowed[i] = list[i].GetCanRandom(randomindex, maxcontinuecount) && list[i].weight > 0;
      if (allowed[i]) total += list[i].weight;
    }
    if (total > 0) pick = Draw(total, &allowed);
  }
  // Recorded before the counter advances, because RandomSelf compares and stores relative to the
  // current pick.
  list[pick].RandomSelf(randomindex);
  randomindex += 1;
  return list[pick].id;
}
