/*
 * Reads parsed JSON through handles: a Json shares the document and points at one value inside it,
 * and a null pointer reads as JSON null. Lookups return further handles on the same document, so a
 * chain of them runs on past a missing member and ends in null.
 */
#include "tests/JsonForTest.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "tests/JsonForTestDoc.h"

namespace test_json {

Json::Json() = default;

Json Json::operator[](std::string_view key) const {
  const nlohmann::json& v = Doc::Of(at_);
  if (!v.is_object()) return Json();
  auto it = v.find(key);
  return it == v.end() ? Json() : Json(doc_, &*it);
}

// The range is checked here because the library's const operator[] does not check it. An index of
// -1 from the int overload arrives as a huge size_t and reads as null too.
Json Json::operator[](size_t index) const {
  const nlohmann::json& v = Doc::Of(at_);
  if (!v.is_array() || index >= v.size()) return Json();
  return Json(doc_, &v[index]);
}

bool Json::contains(std::string_view key) const { return Doc::Of(at_).contains(key); }
size_t Json::size() const { return Doc::Of(at_).size(); }
bool Json::empty() const { return Doc::Of(at_).empty(); }
bool Json::is_null() const { return Doc::Of(at_).is_null(); }
bool Json::is_string() const { return Doc::Of(at_).is_string(); }
bool Json::is_number_integer() const { return Doc::Of(at_).is_number_integer(); }

std::vector<Json> Json::items() const {
  std::vector<Json> out;
  for (const nlohmann::json& v : Doc::Of(at_)) out.push_back(Json(doc_, &v));
  return out;
}

template <typename T>
T Json::get() const {
  return Doc::Of(at_).get<T>();
}
template std::string Json::get<std::string>() const;
template int64_t Json::get<int64_t>() const;
template int32_t Json::get<int32_t>() const;
template double Json::get<double>() const;
template bool Json::get<bool>() const;

// The fallback covers an absent key only: the library throws its type error when this value is no
// object, null included, or when the key holds something other than a text.
std::string Json::value(std::string_view key, const std::string& fallback) const {
  return Doc::Of(at_).value(key, fallback);
}

std::string Json::dump() const { return Doc::Of(at_).dump(); }

bool operator==(const Json& a, std::string_view text) {
  const nlohmann::json& v = Json::Doc::Of(a.at_);
  return v.is_string() && v.get_ref<const std::string&>() == text;
}

// Numbers compare by value across the library's kinds, so a parsed 3.0 equals 3.
bool operator==(const Json& a, int64_t number) {
  const nlohmann::json& v = Json::Doc::Of(a.at_);
  return v == nlohmann::json(number);
}

bool operator==(const Json& a, bool flag) { return Json::Doc::Of(a.at_) == nlohmann::json(flag); }

std::ostream& operator<<(std::ostream& out, const Json& v) { return out << v.dump(); }


}  // namespace test_json
