// The analytics catalogue's tests: the online test set-up with the log's analytics lines collected and
// the service ready to send; the sink's events are read through analytics_sink.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/online/AnalyticsSinkEvents.h"
#include "tests/online/OnlineTestSupport.h"

class AnalyticsCatalogueTest : public OnlineTest {
 protected:
  // In AnalyticsCatalogueTestEnv.cpp, compiled once for the catalogue's test files.
  void SetUp() override;
  void TearDown() override;

  std::vector<std::string> lines;
  int sink_ = 0;
};
