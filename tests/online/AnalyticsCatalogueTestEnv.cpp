/*
 * Gathers the log lines that begin with "analytics ", without that prefix, while a test runs; the
 * sink captures the fixture, so it must be removed before the fixture goes.
 */
#include <string_view>

#include "engine/base/Log.h"
#include "src/online/FirebaseManager.h"
#include "tests/online/AnalyticsCatalogueTest.h"

void AnalyticsCatalogueTest::SetUp() {
  OnlineTest::SetUp();
  FirebaseManager::IsAvalable = true;
  sink_ = engine::Log::AddSink([this](engine::LogLevel, std::string_view line) {
    if (line.rfind("analytics ", 0) == 0) lines.emplace_back(line.substr(10));
  });
}

void AnalyticsCatalogueTest::TearDown() {
  engine::Log::RemoveSink(sink_);
  FirebaseManager::IsAvalable = false;
  OnlineTest::TearDown();
}
