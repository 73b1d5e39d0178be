#include "engine/json/JsonText.h"

namespace engine {

Json ParseJson(const std::string& text) { return Json::parse(text, nullptr, false); }

std::string DumpJson(const Json& value, int indent) { return value.dump(indent); }

}  // namespace engine
