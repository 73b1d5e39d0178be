/*
 * Checks the queue that is ordered by priority, smallest first, and searchable by key: lookup and
 * removal, errors on misuse, the head-changed event, and a long random run compared with a plain
 * map.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "src/core/KeyedPriorityQueue.h"

namespace {

TEST(KeyedPriorityQueue, LeavesInPriorityOrderAndFindsByKey) {
  KeyedPriorityQueue<int, std::string, double> q;
  q.Enqueue(1, "c", 3.0);
  q.Enqueue(2, "a", 1.0);
  q.Enqueue(3, "b", 2.0);
  EXPECT_TRUE(q.Contains(3));
  std::string value;
  double priority;
  EXPECT_TRUE(q.TryGetItem(3, value, priority));
  EXPECT_EQ(value, "b");
  // A failed lookup still writes its outputs: value goes from "b" to an empty string.
  EXPECT_FALSE(q.TryGetItem(9, value, priority));
  EXPECT_EQ(value, "");
  EXPECT_TRUE(q.RemoveFromQueue(3));
  EXPECT_FALSE(q.RemoveFromQueue(3));
  EXPECT_EQ(q.Dequeue(), "a");
  EXPECT_EQ(q.Dequeue(), "c");
  EXPECT_EQ(q.Count(), 0u);
}

TEST(KeyedPriorityQueue, MisuseRaises) {
  KeyedPriorityQueue<int, int, int> q;
  EXPECT_THROW(q.Dequeue(), std::out_of_range);
  EXPECT_THROW(q.Peek(), std::out_of_range);
  q.Enqueue(1, 1, 1);
  // The key alone decides: a second entry under key 1 is refused although its value differs and
  // its priority is better.
  EXPECT_THROW(q.Enqueue(1, 2, 0), std::invalid_argument);
}

TEST(KeyedPriorityQueue, HeadChangesAreAnnounced) {
  KeyedPriorityQueue<int, int, int> q;
  std::vector<std::pair<int, int>> changes;
  q.onHeadChanged.Add([&](KeyedPriorityQueue<int, int, int>*, const int& oldHead, const int& newHead) {
    changes.emplace_back(oldHead, newHead);
  });
  q.Enqueue(1, 10, 5);  // new head
  q.Enqueue(2, 20, 7);  // not the head
  q.Enqueue(3, 30, 1);  // new head
  q.RemoveFromQueue(2);  // not the head: nothing
  q.RemoveFromQueue(3);  // head removed
  q.Dequeue();           // no event
  // The pairs hold values, not keys. The first old head is 0, the default int, because the queue
  // was empty; removing 30 then announces 10 as head again.
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 10}, {10, 30}, {30, 10}}));
}

TEST(KeyedPriorityQueue, RandomWorkKeepsTheHeapOrder) {
  engine::Random::InitState(1);
  KeyedPriorityQueue<int, int, int> q;
  std::map<int, int> mirror;  // key -> priority
  for (int step = 0; step < 3000; ++step) {
    int key = engine::Random::Range(0, 200);
    int op = engine::Random::Range(0, 3);
    if (op == 0 && !mirror.count(key)) {
      int p = engine::Random::Range(0, 50);
      // Key and value are the same number, so what Dequeue returns can be looked up in the mirror.
      q.Enqueue(key, key, p);
      mirror[key] = p;
    } else if (op == 1) {
      EXPECT_EQ(q.RemoveFromQueue(key), mirror.erase(key) == 1);
    } else if (op == 2 && !mirror.empty()) {
      int k;
      int p;
      q.Dequeue(k, p);
      int least = 1 << 30;
      for (auto& e : mirror) least = std::min(least, e.second);
      // Compares priorities and not keys: up to 200 keys share 50 priorities, so ties are common
      // and their order is left open.
      ASSERT_EQ(p, least);
      ASSERT_EQ(mirror[k], p);
      mirror.erase(k);
    }
    ASSERT_EQ(q.Count(), mirror.size());
  }
  q.Clear();
  EXPECT_EQ(q.Count(), 0u);
  // The random run may have left key 5 queued; Enqueue would raise if Clear had kept it.
  q.Enqueue(5, 5, 5);
  EXPECT_EQ(q.Peek(), 5);
}

}  // namespace
