// Shared set-up of the launch tests: the hub's (fresh scene, clocks, save and windows), a wall clock held
// still, and the log lines of the test kept for reading.
#pragma once
#include <string>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/platform/LocalNotifications.h"
#include "src/launch/ApplicationEvent.h"
#include "engine/ui/UiComponents.h"
#include "src/launch/GameLauncher.h"
#include "src/core/Registries.h"
#include "src/ui/RegisterUi.h"
#include "tests/hub/HubTestSupport.h"

class LaunchTest : public HubTest {
 public:
  // Wednesday 2026-12-16 10:00:00 UTC.
  static constexpr int64_t kNow = 1797415200;

 protected:
  void SetUp() override {
    HubTest::SetUp();
    engine::RegisterSceneComponents();
    engine::RegisterUiComponents();
    Registries::Game().Fill({RegisterUi});
    engine::WallClock::SetFixedUtcMs(kNow * 1000);
    engine::LocalNotifications::ResetForTest();
    ApplicationEvent::ResetForTest();
    GameLauncher::ResetForTest();
    sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    engine::WallClock::SetFixedUtcMs(std::nullopt);
    engine::LocalNotifications::ResetForTest();
    ApplicationEvent::ResetForTest();
    GameLauncher::ResetForTest();
    HubTest::TearDown();
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const std::string& line : lines) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }

  std::vector<std::string> lines;

 private:
  int sink_ = 0;
};
