/*
 * Turns atlas and video clip text into plain structs and strings by walking the JSON library's
 * values. The three public functions share no state: each passes its text through Parse first,
 * then copies what it needs out of the tree, so nothing returned refers to the parsed JSON.
 */
#include "tests/engine/sprite/AtlasFilesByLibrary.h"

#include <stdexcept>

#include "engine/json/Json.h"
#include "tests/engine/anim/LibraryParse.h"

using engine::Json;

namespace {

// The text's values; text that is not JSON throws, which fails the test that reads it.
Json Parse(const std::string& text) {
  Json root = ParseByLibrary(text);
  // The parse reports bad text as a discarded value, so it is turned into an exception here before
  // a caller indexes into it.
  if (root.is_discarded()) throw std::invalid_argument("not JSON");
  return root;
}

}  // namespace

std::vector<AtlasEntryByLibrary> AtlasEntriesByLibrary(const std::string& text) {
  const Json root = Parse(text);
  std::vector<AtlasEntryByLibrary> entries;
  for (const auto& [name, entry] : root["sprites"].items()) {
    AtlasEntryByLibrary e;
    e.name = name;
    const Json border = entry.value("border", Json::array({0, 0, 0, 0}));
    for (int i = 0; i < 4; ++i) e.border[i] = border[i].get<float>();
    const Json pivot = entry.value("pivot", Json::array({0.5, 0.5}));
    for (int i = 0; i < 2; ++i) e.pivot[i] = pivot[i].get<float>();
    // A rect wins over a size: an entry with both keeps hasSize false and size at {0, 0}.
    if (entry.contains("rect")) {
      e.hasRect = true;
      for (int i = 0; i < 4; ++i) e.rect[i] = entry["rect"][i].get<float>();
    } else if (entry.contains("size")) {
      e.hasSize = true;
      for (int i = 0; i < 2; ++i) e.size[i] = entry["size"][i].get<float>();
    }
    entries.push_back(e);
  }
  return entries;
}

std::vector<std::string> SvgPicturesByLibrary(const std::string& atlasText) {
  Json root = Parse(atlasText);
  std::vector<std::string> pictures;
  for (const auto& [sprite, entry] : root["sprites"].items()) {
    // Entries without a picture are skipped, and a file named by two entries is listed twice.
    if (entry.contains("svg")) pictures.push_back(entry["svg"].get<std::string>());
  }
  return pictures;
}

std::vector<std::string> VideoPicturesByLibrary(const std::string& clipText) {
  const Json clip = Parse(clipText);
  std::vector<std::string> pictures;
  for (const auto& frame : clip["frames"]) pictures.push_back(frame["picture"].get<std::string>());
  return pictures;
}
