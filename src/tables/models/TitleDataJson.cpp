#include "src/tables/models/TitleDataJson.h"

#include "src/online/SdkManager.h"

namespace title_data {

std::optional<engine::Json> Parse(const std::string& key, const std::string& text) {
  engine::Json document = engine::Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    // The text itself stays out of the log: some documents hold secrets (gift codes).
    SdkManager::Bugly_Report("TitleData", "document \"" + key + "\" is not valid JSON");
    return std::nullopt;
  }
  return document;
}

int32_t Int(const engine::Json& object, const char* member) {
  if (!object.is_object()) return 0;
  const auto found = object.find(member);
  if (found == object.end() || !found->is_number()) return 0;
  if (found->is_number_integer()) {
    const int64_t value = found->get<int64_t>();
    return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int32_t>(value);
  }
  const double value = found->get<double>();
  return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int32_t>(value);
}

std::string String(const engine::Json& object, const char* member) {
  if (!object.is_object()) return std::string();
  const auto found = object.find(member);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool Bool(const engine::Json& object, const char* member) {
  if (!object.is_object()) return false;
  const auto found = object.find(member);
  return found != object.end() && found->is_boolean() && found->get<bool>();
}

}  // namespace title_data
