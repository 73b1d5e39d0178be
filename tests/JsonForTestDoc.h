// The document behind test_json::Json, for the support's own .cpp files only.
#pragma once
#include <nlohmann/json.hpp>

#include "tests/JsonForTest.h"

namespace test_json {

struct Json::Doc {
  nlohmann::json root;

  // The value a Json points at, or null.
  static const nlohmann::json& Of(const void* at) {
    static const nlohmann::json null;
    return at ? *static_cast<const nlohmann::json*>(at) : null;
  }
};

}  // namespace test_json
