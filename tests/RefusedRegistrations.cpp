/*
 * Makes a test fail when a class registry logs a refused registration during it. A static
 * initialiser adds a listener to the test framework before main runs; the listener's log sink
 * gathers matching lines in a shared state, and the end of each test reports and empties them.
 * ExpectRefusedRegistrations raises a counter that keeps the sink from gathering while it is above
 * 0.
 */
#include "tests/RefusedRegistrations.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace {

// What the registries' refusal says (engine/base/ClassRegistry.h).
constexpr std::string_view kRefusal = " is registered already";

// The lock guards both lines and expected, since the sink runs on whichever thread logs.
struct Refusals {
  std::mutex lock;
  std::vector<std::string> lines;
  int expected = 0;  // live ExpectRefusedRegistrations
};

Refusals& State() {
  static Refusals* state = new Refusals();  // outlives every test and the log's last line
  return *state;
}

// Collects the refusals logged between two test ends and fails the test that ends with some.
class RefusalListener : public testing::EmptyTestEventListener {
 public:
  void OnTestProgramStart(const testing::UnitTest&) override {
    sink_ = engine::Log::AddSink([](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Error || line.find("ClassRegistry: ") == std::string_view::npos ||
          line.find(kRefusal) == std::string_view::npos)
        return;
      Refusals& state = State();
      std::lock_guard<std::mutex> hold(state.lock);
      // The counter is read when the line is logged, so the expecting object must be alive at the
      // refusal itself; its end before the test's end brings nothing back.
      if (state.expected == 0) state.lines.emplace_back(line);
    });
  }
  void OnTestEnd(const testing::TestInfo&) override {
    std::vector<std::string> lines;
    {
      Refusals& state = State();
      std::lock_guard<std::mutex> hold(state.lock);
      // The swap leaves the list empty for the next test and lets the failures be reported after
      // the lock is released: the sink takes the same non-recursive mutex if reporting logs a
      // refusal.
      lines.swap(state.lines);
    }
    for (const std::string& line : lines) ADD_FAILURE() << "a second class under a registered name: " << line;
  }
  void OnTestProgramEnd(const testing::UnitTest&) override { engine::Log::RemoveSink(sink_); }

 private:
  int sink_ = 0;
};

const bool kInstalled = [] {
  // Append gives the listener to the framework, which deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new RefusalListener());
  return true;
}();

}  // namespace

namespace test_support {

ExpectRefusedRegistrations::ExpectRefusedRegistrations() {
  std::lock_guard<std::mutex> hold(State().lock);
  ++State().expected;
}

ExpectRefusedRegistrations::~ExpectRefusedRegistrations() {
  std::lock_guard<std::mutex> hold(State().lock);
  --State().expected;
}

}  // namespace test_support
