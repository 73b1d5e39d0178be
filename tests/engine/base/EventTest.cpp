#include <gtest/gtest.h>

#include "engine/base/Event.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// Removals while an invocation runs: the walk neither skips nor repeats a handler when an earlier one is
// removed, a removed one not yet reached stays silent, and the count says at once what is left.
TEST(Event, RemovalsDuringInvokeSkipNothingThatStays) {
  engine::Event<> event;
  std::vector<char> calls;
  engine::Event<>::Token a = 0, c = 0, d = 0;
  size_t countInside = 0;
  a = event.Add([&] { calls.push_back('a'); });
  event.Add([&] {
    calls.push_back('b');
    event.Remove(a);  // already called
    event.Remove(d);  // not yet reached
    countInside = event.Count();
  });
  c = event.Add([&] { calls.push_back('c'); });
  d = event.Add([&] { calls.push_back('d'); });
  event.Add([&] { calls.push_back('e'); });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<char>{'a', 'b', 'c', 'e'}));
  EXPECT_EQ(countInside, 3u);
  calls.clear();
  event.Remove(c);
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<char>{'b', 'e'}));
}

// A handler that removes itself, or clears the event, runs to its end on its own captures.
TEST(Event, AHandlerThatRemovesItselfOrClearsKeepsItsCaptures) {
  for (bool clear : {false, true}) {
    SCOPED_TRACE(clear ? "clear" : "remove");
    engine::Event<> event;
    std::vector<std::string> seen;
    engine::Event<>::Token self = 0;
    const std::string text(64, 'x');  // held on the heap by the closure
    self = event.Add([&event, &seen, &self, clear, text] {
      if (clear) {
        event.Clear();
      } else {
        event.Remove(self);
      }
      seen.push_back(text);
    });
    event.Add([&seen] { seen.push_back("later"); });
    event.Invoke();
    event.Invoke();
    if (clear) {
      EXPECT_EQ(seen, (std::vector<std::string>{text}));
      EXPECT_TRUE(event.Empty());
    } else {
      EXPECT_EQ(seen, (std::vector<std::string>{text, "later", "later"}));
      EXPECT_EQ(event.Count(), 1u);
    }
  }
}

// An invocation inside another: a removal in the inner one keeps the outer walk on its place, and a
// throwing handler leaves the event sound for the next call.
TEST(Event, NestedInvocationsAndAThrowingHandler) {
  engine::Event<int> event;
  std::vector<int> calls;
  engine::Event<int>::Token b = 0;
  event.Add([&](int depth) {
    calls.push_back(1 * 10 + depth);
    if (depth == 0) event.Invoke(1);
  });
  b = event.Add([&](int depth) {
    calls.push_back(2 * 10 + depth);
    event.Remove(b);
  });
  event.Add([&](int depth) { calls.push_back(3 * 10 + depth); });
  event.Invoke(0);
  // The inner call ran 1, 2 and 3; the outer one goes on with 3 (2 is gone).
  EXPECT_EQ(calls, (std::vector<int>{10, 11, 21, 31, 30}));
  EXPECT_EQ(event.Count(), 2u);

  engine::Event<> throwing;
  int after = 0;
  engine::Event<>::Token first = 0;
  first = throwing.Add([&] {
    throwing.Remove(first);
    throw std::runtime_error("handler failed");
  });
  throwing.Add([&] { ++after; });
  EXPECT_THROW(throwing.Invoke(), std::runtime_error);
  EXPECT_EQ(throwing.Count(), 1u);
  throwing.Invoke();
  EXPECT_EQ(after, 1);
}

// Destroying the event's owner from a handler: the invocation ends its walk safely.
TEST(Event, AHandlerMayDestroyTheEventsOwner) {
  struct Owner {
    engine::Event<> changed;
  };
  auto owner = std::make_unique<Owner>();
  int calls = 0;
  owner->changed.Add([&] {
    ++calls;
    owner.reset();
  });
  owner->changed.Add([&] { ++calls; });
  owner->changed.Invoke();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(calls, 2);
}
