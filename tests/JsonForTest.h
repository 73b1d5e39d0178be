// JSON for the tests, compiled once: reading a document (an answer, a file, a sink line) with the
// library's own calls and meanings, and building a small one to send or to write. The library's
// templates are heavy to compile, so the tests reach them only through here.
#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace test_json {

// A value of a parsed document. Copies share the document. A missing member or element reads as null.
// The names are the library's, so a test reads as it would against the library itself; keys are sorted
// as the library's plain type sorts them, which is what dump() writes.
class Json {
 public:
  Json();
  // The document read from text; throws std::invalid_argument when the text is not JSON.
  static Json parse(std::string_view text);

  Json operator[](std::string_view key) const;
  Json operator[](size_t index) const;
  Json operator[](int index) const { return (*this)[static_cast<size_t>(index)]; }
  bool contains(std::string_view key) const;
  size_t size() const;
  bool empty() const;
  bool is_null() const;
  bool is_string() const;
  bool is_number_integer() const;
  // The elements of an array (or the values of an object), in order.
  std::vector<Json> items() const;
  // The library's conversions (and its type error on a value of another kind): std::string, int64_t,
  // int32_t, double and bool.
  template <typename T>
  T get() const;
  // The text under key, or fallback when there is none.
  std::string value(std::string_view key, const std::string& fallback) const;
  std::string dump() const;

  friend bool operator==(const Json& a, std::string_view text);
  friend bool operator==(const Json& a, const char* text) { return a == std::string_view(text); }
  friend bool operator==(const Json& a, int64_t number);
  friend bool operator==(const Json& a, int number) { return a == static_cast<int64_t>(number); }
  // True only for a JSON true or false, as the library compares: a number is never equal to a flag.
  friend bool operator==(const Json& a, bool flag);
  friend std::ostream& operator<<(std::ostream& out, const Json& v);

 private:
  struct Doc;
  Json(std::shared_ptr<const Doc> doc, const void* at) : doc_(std::move(doc)), at_(at) {}
  std::shared_ptr<const Doc> doc_;
  const void* at_ = nullptr;  // the library's value inside doc_, or nullptr for null
};

// A value built by a test and written out by dump(): objects keep their members in the order given.
class Build {
 public:
  Build(const char* text) : kind_(Kind::kText), text_(text) {}
  Build(std::string text) : kind_(Kind::kText), text_(std::move(text)) {}
  Build(int64_t number) : kind_(Kind::kInteger), number_(number) {}
  Build(int number) : kind_(Kind::kInteger), number_(number) {}
  Build(bool flag) : kind_(Kind::kBool), number_(flag ? 1 : 0) {}
  // Braces alone would make {{"key", "value"}} a text read between two pointers: say Object.
  Build(std::initializer_list<std::pair<std::string, Build>>) = delete;

  static Build Object(std::initializer_list<std::pair<std::string, Build>> members);
  static Build Array(std::initializer_list<Build> elements);
  std::string dump() const;

 private:
  enum class Kind { kText, kInteger, kBool, kObject, kArray };
  Build() = default;
  friend struct BuildWriter;
  Kind kind_ = Kind::kObject;
  std::string text_;
  int64_t number_ = 0;
  std::vector<std::pair<std::string, Build>> members_;  // an object's members, an array's elements (no key)
};

}  // namespace test_json
