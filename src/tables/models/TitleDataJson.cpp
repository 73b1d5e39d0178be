/*
 * Turns a JSON text into a document and reads single values out of it without throwing when the
 * shape is not the expected one. Parse comes first; the member readers then check that they were
 * given an object before looking a name up, and Int leaves the type and range checks to IntOf.
 */
#include "src/tables/models/TitleDataJson.h"

#include "src/core/SdkManager.h"

namespace title_data {

std::optional<engine::Json> Parse(const std::string& key, const std::string& text) {
  // With exceptions switched off by the last argument, a malformed text gives a discarded value to
  // test for.
  engine::Json document = engine::Json::parse(text, nullptr, false);
  if (document.is_discarded()) {
    // The text itself stays out of the log: some documents hold secrets (gift codes).
    SdkManager::Bugly_Report("TitleData", "document \"" + key + "\" is not valid JSON");
    return std::nullopt;
  }
  return document;
}

int32_t IntOf(const engine::Json& value) {
  // Tested before the signed case because is_number_integer is also true for unsigned numbers.
  // 3000000000 is past INT32_MAX and reads 0.
  if (value.is_number_unsigned()) {
    const uint64_t number = value.get<uint64_t>();
    return number > INT32_MAX ? 0 : static_cast<int32_t>(number);
  }
  if (value.is_number_integer()) {
    const int64_t number = value.get<int64_t>();
    return number < INT32_MIN || number > INT32_MAX ? 0 : static_cast<int32_t>(number);
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // The negated range test also catches NaN, which fails both comparisons. -2.7 gives -2.
    return !(number >= INT32_MIN && number <= INT32_MAX) ? 0 : static_cast<int32_t>(number);
  }
  return 0;
}

int32_t Int(const engine::Json& object, const char* member) {
  if (!object.is_object()) return 0;
  const auto found = object.find(member);
  return found == object.end() ? 0 : IntOf(*found);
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
