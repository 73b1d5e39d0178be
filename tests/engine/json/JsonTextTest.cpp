// ParseJson reads plain JSON itself and leaves the rest to the library's parser: either way its answer
// must be the library's, to the kind of every number and the order of every key.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JsonText.h"
#include "tests/engine/anim/LibraryParse.h"

using engine::Json;

namespace {

// The same value, kind for kind (1, 1u and 1.0 are equal to the library but are not the same read).
::testing::AssertionResult Same(const Json& a, const Json& b, const std::string& where = "") {
  if (a.type() != b.type() || a.is_discarded() != b.is_discarded())
    return ::testing::AssertionFailure() << where << ": kinds " << a.type_name() << " and " << b.type_name();
  if (a.is_object()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": sizes differ";
    auto i = a.begin();
    auto j = b.begin();
    for (; i != a.end(); ++i, ++j) {
      if (i.key() != j.key()) return ::testing::AssertionFailure() << where << ": key " << i.key() << " / " << j.key();
      if (auto r = Same(*i, *j, where + "/" + i.key()); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return ::testing::AssertionFailure() << where << ": sizes differ";
    for (size_t k = 0; k < a.size(); ++k) {
      if (auto r = Same(a[k], b[k], where + "/" + std::to_string(k)); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  if (a.is_discarded()) return ::testing::AssertionSuccess();
  if (a.is_number_float()) {
    // Bit for bit (a NaN is never read).
    if (a.get<double>() != b.get<double>() || std::signbit(a.get<double>()) != std::signbit(b.get<double>()))
      return ::testing::AssertionFailure() << where << ": " << a.dump() << " / " << b.dump();
    return ::testing::AssertionSuccess();
  }
  if (a != b) return ::testing::AssertionFailure() << where << ": " << a.dump() << " / " << b.dump();
  return ::testing::AssertionSuccess();
}

Json Library(const std::string& text) { return ParseByLibrary(text); }

TEST(ParseJsonTest, ReadsWhatTheLibraryReads) {
  const std::vector<std::string> texts = {
      // Plain documents, as the content writes them.
      R"({"name":"Map","components":[{"type":"SpriteRenderer","size":[1,1],"order":0}],"children":[]})",
      " \t\r\n[ 1 , -2 , 3.5 , -0 , -0.0 , 0 , 1e3 , 1E-2 , 2.5e+2 , true , false , null , \"\" , { } , [ ] ]\n",
      // Numbers at the edges of their kinds: the largest of each, one past it, and floats read exactly.
      "[18446744073709551615, 18446744073709551616, 9223372036854775807, -9223372036854775808,"
      " -9223372036854775809, 0.1, 0.30000000000000004, 4.9e-324, 1.7976931348623157e308, 123456789012345678901234567890]",
      // Keys: order kept, a key given twice keeps its place and takes its last value, nested too.
      R"({"b":1,"a":2,"b":{"x":1,"x":[2]},"c":3})",
      // Strings: simple escapes, UTF-8 of every length, and the escapes of code points the reader leaves out.
      R"(["a\"b\\c\/d\be\ff\ng\rh\ti", "été", "漢字", "😀", "\u00e9\ud83d\ude00", "tab\u0009"])",
      // Not JSON: every one discarded, as the library does.
      "", "   ", "{", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "01", "-", "1.", ".5", "1e", "+1", "[1 2]", "tru", "nul",
      "{\"a\":1} x", "\"open", "\"bad \x01 control\"", "\"bad \xC3\x28 byte\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
      "[1e999]", "[-1e999]", "// note\n{}", "{'a':1}", "[NaN]", "\xEF\xBB\xBF{\"bom\":1}", std::string("[1]\0", 4),
      "[\"\\x\"]",
  };
  for (const std::string& text : texts) EXPECT_TRUE(Same(engine::ParseJson(text), Library(text), text)) << text;
  // Deeper than the reader goes.
  const std::string deep = std::string(3000, '[') + std::string(3000, ']');
  EXPECT_TRUE(Same(engine::ParseJson(deep), Library(deep)));
}

TEST(ParseJsonTest, ReadsEveryShippedJsonFileAsTheLibraryDoes) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DORVELIN_CONTENT_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".json" && ext != ".prefab")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_TRUE(Same(engine::ParseJson(text.str()), Library(text.str()), entry.path().string()));
    ++files;
  }
  EXPECT_GT(files, 100);
}

}  // namespace
