// The tutorial's record in the save files, read as the next start finds it on disk (by the reader the
// game reads its files with: the same values as the library's parser, which would be compiled here anew).
#include <cstdint>
#include <string>

#include "engine/json/JsonText.h"
#include "src/save/FileUtils.h"
#include "tests/e2e/wholegame/GuidedRuns.h"

namespace tutorial {
namespace {

// A value of the first object member named `key` anywhere in a JSON tree.
const engine::Json* FindKey(const engine::Json& j, const std::string& key) {
  if (j.is_object()) {
    if (auto it = j.find(key); it != j.end()) return &*it;
    for (const auto& [k, v] : j.items()) {
      if (const engine::Json* found = FindKey(v, key)) return found;
    }
  } else if (j.is_array()) {
    for (const auto& v : j)
      if (const engine::Json* found = FindKey(v, key)) return found;
  }
  return nullptr;
}

}  // namespace

int64_t SavedInt(const std::string& file, const std::string& key) {
  engine::Json j = engine::ParseJson(FileUtils::GetXmlFileString(file));
  if (j.is_discarded()) return -1;
  const engine::Json* v = FindKey(j, key);
  return v != nullptr && v->is_number_integer() ? v->get<int64_t>() : -1;
}

}  // namespace tutorial
