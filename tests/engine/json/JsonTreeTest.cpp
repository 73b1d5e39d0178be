// JsonTree reads what the library's parser reads, kind for kind and key for key, whether it reads the
// text itself or leaves it to the library.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/json/JsonTree.h"
#include "tests/engine/json/TreeByLibrary.h"

using engine::JsonTree;

namespace {

TEST(JsonTreeTest, ReadsWhatTheLibraryReads) {
  const std::vector<std::string> texts = {
      R"({"name":"Map","components":[{"type":"SpriteRenderer","size":[1,1],"order":0}],"children":[]})",
      " \t\r\n[ 1 , -2 , 3.5 , -0 , -0.0 , 0 , 1e3 , 1E-2 , 2.5e+2 , true , false , null , \"\" , { } , [ ] ]\n",
      "[18446744073709551615, 18446744073709551616, 9223372036854775807, -9223372036854775808,"
      " -9223372036854775809, 999999999999999999, 1000000000000000000, 9999999999999999999, -999999999999999999,"
      " -1000000000000000000, -9999999999999999999, 0.1, 0.30000000000000004, 4.9e-324, 1.7976931348623157e308, 123456789012345678901234567890]",
      // A key given twice keeps its place and takes its last value, nested too.
      R"({"b":1,"a":2,"b":{"x":1,"x":[2]},"c":3})",
      // Escapes undone, text of every UTF-8 length, and escapes of code points (the library's part).
      R"(["a\"b\\c\/d\be\ff\ng\rh\ti", "plain", "été", "漢字", "😀", "\u00e9\ud83d\ude00", "tab\u0009"])",
      R"({"k\ney":"v\"alue","plain":"x"})",
      "", "   ", "{", "[1,]", "{\"a\":1,}", "{\"a\" 1}", "01", "-", "1.", ".5", "1e", "+1", "[1 2]", "tru", "nul",
      "{\"a\":1} x", "\"open", "\"bad \x01 control\"", "\"bad \xC3\x28 byte\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"",
      "[1e999]", "[-1e999]", "// note\n{}", "{'a':1}", "[NaN]", "\xEF\xBB\xBF{\"bom\":1}", std::string("[1]\0", 4),
      "[\"\\x\"]", "7", "\"alone\"",
  };
  for (const std::string& text : texts) EXPECT_TRUE(ReadsAsTheLibrary(text)) << text;
  // Deeper than the reader goes: the library's values, copied without running out of stack.
  const std::string deep = std::string(3000, '[') + std::string(3000, ']');
  EXPECT_TRUE(ReadsAsTheLibrary(deep));
  const std::string deeper = std::string(100000, '[') + std::string(100000, ']');
  const JsonTree tree = JsonTree::Read(deeper);
  ASSERT_NE(tree.Root(), nullptr);
  int depth = 0;
  for (const JsonTree::Value* v = tree.Root(); v->count == 1; v = tree.begin(*v)) ++depth;
  EXPECT_EQ(depth, 99999);
  const std::string deepObjects = [] {
    std::string s;
    for (int i = 0; i < 300; ++i) s += "{\"a\":1,\"c\":";
    s += "{}";
    for (int i = 0; i < 300; ++i) s += "}";
    return s;
  }();
  EXPECT_TRUE(ReadsAsTheLibrary(deepObjects));
}

// Long texts and keys are read many bytes at a time: whatever stops a text (a quote, an escape, a
// control or a multi-byte character) at every place in the first two blocks and near the text's end, and
// keys of the same length, given twice or not.
TEST(JsonTreeTest, ReadsTextsAndKeysWhereverTheirBytesFall) {
  for (const std::string stop : {"\\\"", "\\n", "\x01", "\xC3\xA9", "\xC3\x28", "\""}) {
    for (size_t at = 0; at < 34; ++at) {
      const std::string text = "[\"" + std::string(at, 'x') + stop + std::string(9, 'y') + "\", \"tail\"]";
      EXPECT_TRUE(ReadsAsTheLibrary(text)) << text;
    }
  }
  const std::string longKey = "abcdefghijklmnopqrstuvwxyz0123456789ab";  // as long as "abcdef" in 32 bits
  const std::string text = R"({"ab":1,"ba":2,"ab":3,")" + longKey + R"(":4,"abcdef":5,")" + longKey + R"(":6})";
  EXPECT_TRUE(ReadsAsTheLibrary(text));
  const JsonTree tree = JsonTree::Read(text);
  ASSERT_NE(tree.Root(), nullptr);
  EXPECT_EQ(tree.Root()->count, 4u);
  for (const char* missing : {"aa", "abcdeg", "abc", "", "abcdefghijklmnopqrstuvwxyz0123456789ac"}) {
    EXPECT_EQ(tree.Find(*tree.Root(), missing), nullptr) << missing;
  }
  // A key of every length up to past two words is found, and a key one byte off anywhere is not, nor
  // taken for it when given after it.
  for (size_t length = 1; length <= 18; ++length) {
    const std::string key = longKey.substr(0, length);
    for (size_t at = 0; at < length; ++at) {
      std::string other = key;
      other[at] = '_';
      const std::string pair = "{\"" + key + "\":1,\"" + other + "\":2}";
      ASSERT_TRUE(ReadsAsTheLibrary(pair)) << pair;
      const JsonTree both = JsonTree::Read(pair);
      ASSERT_NE(both.Root(), nullptr);
      EXPECT_EQ(both.Root()->count, 2u) << pair;
      const std::string alone = "{\"" + key + "\":1}";
      const JsonTree one = JsonTree::Read(alone);
      EXPECT_EQ(one.Find(*one.Root(), other), nullptr) << pair;
      EXPECT_NE(one.Find(*one.Root(), key), nullptr) << pair;
    }
  }
}

// Indents are passed many spaces at a time: runs of every length up to past two blocks, broken by
// another kind of space, between tokens, at the end of the text and before what is not JSON. Plain text
// like this is read by the tree itself (its texts are views of the document), not left to the library.
TEST(JsonTreeTest, ReadsSpaceRunsOfEveryLength) {
  for (size_t length = 0; length < 40; ++length) {
    const std::string run(length, ' ');
    for (const std::string breaker : {"", "\t", "\n", "\r\n"}) {
      const std::string text = "{" + run + breaker + run + "\"ab\"" + run + ":" + run + "[" + run + breaker + "12" + run +
                               "," + run + "\"cd\"" + run + "]" + run + "}" + run + breaker;
      ASSERT_TRUE(ReadsAsTheLibrary(text)) << "[" << text << "]";
      const JsonTree tree = JsonTree::Read(text);
      const JsonTree::Value* list = tree.Find(*tree.Root(), "ab");
      ASSERT_NE(list, nullptr);
      const std::string_view cd = tree.begin(*list)[1].text;
      EXPECT_TRUE(cd.data() > text.data() && cd.data() < text.data() + text.size()) << "[" << text << "]";
    }
    EXPECT_TRUE(ReadsAsTheLibrary("[1" + run + "x]"));
  }
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(JsonTreeTest, ReadsEveryShippedPrefabAsTheLibraryDoes) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(DORVELIN_CONTENT_DIR)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".json" && ext != ".prefab")) continue;
    ASSERT_TRUE(ReadsAsTheLibrary(FileText(entry.path()))) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 100);
}

// The loaders' fuzz seeds: what the fuzzers found once (deep trees, big numbers, broken texts) among them.
TEST(JsonTreeTest, ReadsEveryFuzzSeedAsTheLibraryDoes) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(DORVELIN_FIXTURES_DIR) / ".." / "fuzz" / "corpus")) {
    if (!entry.is_regular_file()) continue;
    EXPECT_TRUE(ReadsAsTheLibrary(FileText(entry.path()))) << entry.path();
    ++files;
  }
  EXPECT_GT(files, 100);
}

// Texts a byte or a few away from real ones (the edges the reader must give up at or read as the
// library does lie there): a fixed seed, so a failure is the same on every run.
TEST(JsonTreeTest, ReadsNearMissesOfRealTextsAsTheLibraryDoes) {
  const std::vector<std::string> seeds = {
      FileText(std::filesystem::path(DORVELIN_FIXTURES_DIR) / "engine" / "Prefabs" / "Enemy.prefab"),
      R"({"a":[1,-2,3.5e2,true,null,"x\"y\u00e9"],"a":{"b":[]},"c":"\n"})",
  };
  const std::string alphabet = "{}[]:,\"\\ 0123456789-+.eEtrufalsn\x01\xC3\xA9\xF0";
  std::mt19937 random(52);
  for (int round = 0; round < 3000; ++round) {
    std::string text = seeds[round % seeds.size()];
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const size_t at = random() % text.size();
      const char c = alphabet[random() % alphabet.size()];
      switch (random() % 3) {
        case 0: text[at] = c; break;
        case 1: text.insert(text.begin() + static_cast<std::ptrdiff_t>(at), c); break;
        default: text.erase(at, 1); break;
      }
    }
    ASSERT_TRUE(ReadsAsTheLibrary(text)) << text;
  }
}

}  // namespace
