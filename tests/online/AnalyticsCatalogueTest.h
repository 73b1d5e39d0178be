// The analytics catalogue's tests: the online test set-up with the log's analytics lines collected and
// the service ready to send; the sink's events are read through analytics_sink.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "src/online/FirebaseManager.h"
#include "tests/online/AnalyticsSinkEvents.h"
#include "tests/online/OnlineTestSupport.h"

class AnalyticsCatalogueTest : public OnlineTest {
 protected:
  void SetUp() override {
    OnlineTest::SetUp();
    FirebaseManager::IsAvalable = true;
    sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
      if (line.rfind("analytics ", 0) == 0) lines.emplace_back(line.substr(10));
    });
  }
  void TearDown() override {
    engine::Log::RemoveSink(sink_);
    FirebaseManager::IsAvalable = false;
    OnlineTest::TearDown();
  }

  std::vector<std::string> lines;
  int sink_ = 0;
};
