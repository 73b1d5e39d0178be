// The level bar's animator: the plan of a gain across levels and the trace of steps its listener sees,
// the carry of an unshown part into the next gain, the exact maximum, the level cap and a missing row.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/ProgressAniManager.h"

namespace {

constexpr float kStep = 1.0f / 64.0f;  // exact in binary, so step times print exactly

// The listener's calls as tokens: "v<value>@<time>" for the last of a run of fill steps, "up<level>" for
// a level-up step, "zero" for the reset after it (and for a fill step still at 0), "end" for the end
// step, "one" for the cap's value-1 step.
class Trace {
 public:
  explicit Trace(ProgressAniManager& m) {
    m.SetUpdate([this](ProgressAniManager::ProgressTransfer& t) { Add(t); });
  }
  void Add(const ProgressAniManager::ProgressTransfer& t) {
    std::string token;
    if (t.islevelup) {
      token = "up" + std::to_string(t.currentlevel);
    } else if (t.isend) {
      token = "end";
    } else if (t.currentvalue() == 0.0f) {
      token = "zero";
    } else if (t.currentvalue() == 1.0f) {
      token = "one";
    } else {
      char buf[64];
      std::snprintf(buf, sizeof buf, "v%g@%g", t.currentvalue(), now);
      if (!tokens.empty() && tokens.back()[0] == 'v') tokens.pop_back();
      token = buf;
    }
    tokens.push_back(token);
  }
  std::string Joined() const {
    std::string out;
    for (const std::string& t : tokens) out += (out.empty() ? "" : " ") + t;
    return out;
  }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kStep) {
      now += kStep;
      engine::Tweens::Update(kStep, kStep);
    }
  }
  float now = 0.0f;
  std::vector<std::string> tokens;
};

class ProgressAniManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Tweens::KillAll(); }
  void TearDown() override { engine::Tweens::KillAll(); }
  static std::unique_ptr<ProgressAniManager> Make(const std::map<int32_t, float>& levels, int32_t cap, int32_t level = 1,
                                                  float value = 0) {
    auto m = std::make_unique<ProgressAniManager>();
    m->GetLevelCap = [cap] { return cap; };
    m->Init(level, value, levels);
    return m;
  }
};

TEST_F(ProgressAniManagerTest, OneGainPlansItsLevelAndPlaysOneFillPerLevel) {
  struct Case {
    const char* name;
    std::map<int32_t, float> levels;
    int32_t cap;
    float gain;
    int32_t level;   // planned
    float value;     // where the last step starts
    const char* trace;
  } cases[] = {
      {"15 over a 10-point level", {{1, 10}, {2, 20}}, 11, 15, 2, 0, "v1000@1 up2 zero v500@1.25 end"},
      {"exactly the maximum passes the level", {{1, 10}, {2, 20}}, 11, 10, 2, 0, "v1000@1 up2 zero zero end"},
      {"below the maximum", {{1, 10}, {2, 20}}, 11, 4, 1, 0, "v400@0.40625 end"},
      {"the cap ends with the value-1 step", {{1, 10}, {2, 10}, {3, 10}}, 3, 100, 3, 0,
       "v1000@1 up2 zero zero v1000@2 up3 zero one"},
      {"a level without a row ends the loop", {{1, 10}}, 11, 50, 2, 0, "v1000@1 up2 zero one"},
      {"a level whose row is 0 ends the loop", {{1, 10}, {2, 0}}, 11, 50, 2, 0, "v1000@1 up2 zero one"},
  };
  for (const Case& c : cases) {
    const auto owned = Make(c.levels, c.cap);
    ProgressAniManager& m = *owned;
    Trace trace(m);
    m.Play(c.gain);
    EXPECT_EQ(m.currentlevel, c.level) << c.name;
    EXPECT_FLOAT_EQ(m.currentvalue, c.value) << c.name;
    trace.Run(4.0f);
    EXPECT_EQ(trace.Joined(), c.trace) << c.name;
    m.Deinit();
  }
}

TEST_F(ProgressAniManagerTest, ASecondGainCarriesWhatTheBarHasNotShown) {
  const auto owned = Make({{1, 10}, {2, 20}}, 11);
  ProgressAniManager& m = *owned;
  Trace trace(m);
  m.Play(15);
  trace.Run(0.3f);
  m.mTransfer.set_currentvalue(600.0f);  // the bar shows 600 at level 1
  ASSERT_FLOAT_EQ(m.mTransfer.changevalue, 600.0f);
  trace.tokens.clear();
  trace.now = 0;
  m.Play(5);
  EXPECT_FLOAT_EQ(m.currentaddvalue, 1400.0f);  // 500 + 1500 - 600
  EXPECT_EQ(m.currentlevel, 2);
  trace.Run(2.0f);
  EXPECT_EQ(trace.Joined(), "v1000@0.40625 up2 zero v1000@0.90625 end");
}

TEST_F(ProgressAniManagerTest, AMissingRowIsReportedOnceAndTheTransferPrintsItsState) {
  std::vector<std::string> lines;
  const int sink = engine::Log::AddSink([&lines](engine::LogLevel, std::string_view l) { lines.emplace_back(l); });
  const auto owned = Make({{1, 10}}, 99, 7);
  ProgressAniManager& m = *owned;
  m.Play(1);
  m.Play(1);
  engine::Log::RemoveSink(sink);
  int reports = 0;
  for (const std::string& l : lines) reports += l.find("level 7 has no positive experience row") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_FLOAT_EQ(m.mTransfer.percent(), 1.0f);  // no maximum: a full bar
  m.mTransfer.currentlevel = 1;
  m.mTransfer.SetValueRaw(500);
  EXPECT_EQ(m.mTransfer.ToString(), "level:1 value:500 percent:0.5 islevelup:False");
}

}  // namespace
