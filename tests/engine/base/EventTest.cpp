#include <gtest/gtest.h>

#include "engine/base/Event.h"

TEST(Event, HandlerRemovedDuringInvokeIsNotCalled) {
  engine::Event<int> event;
  std::vector<int> calls;
  engine::Event<int>::Token second = 0;
  event.Add([&](int v) {
    calls.push_back(v);
    event.Remove(second);
  });
  second = event.Add([&](int v) { calls.push_back(v * 10); });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(Event, HandlerAddedDuringInvokeWaitsForTheNextOne) {
  engine::Event<> event;
  int later = 0;
  event.Add([&] { event.Add([&] { ++later; }); });
  event.Invoke();
  EXPECT_EQ(later, 0);
  event.Invoke();
  EXPECT_EQ(later, 1);
}

TEST(Event, ACopyHasNoHandlers) {
  engine::Event<> original;
  int calls = 0;
  original.Add([&] { ++calls; });
  engine::Event<> copy = original;
  copy.Invoke();
  EXPECT_EQ(calls, 0);
  copy.Add([&] { calls += 10; });
  original.Invoke();
  EXPECT_EQ(calls, 1);
}
