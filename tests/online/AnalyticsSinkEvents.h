// The analytics sink's file read back by the tests: its events, and an event's parameters marked by kind.
#pragma once
#include <string>
#include <vector>

#include "tests/JsonForTest.h"

namespace analytics_sink {

// The events the sink holds, as "name" and its parameters, and then forgets them.
std::vector<test_json::Json> TakeSink();
// "name k=v ..." with each value marked by its kind: #integer, ~number, text as it stands.
std::string Marked(const test_json::Json& event, const std::vector<std::string>& order);
// The parameter names of a log line, in order.
std::vector<std::string> Names(const std::string& line);

}  // namespace analytics_sink
