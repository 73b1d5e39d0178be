/*
 * Keeps one tag per file name in the engine's preferences. Reads and writes both form the key with
 * GetTagName, so they meet at the same entry.
 */
#include "src/tables/IAMazonS3Manager.h"

#include "engine/base/Preferences.h"

std::string IAMazonS3Manager::GetLocalTag(const std::string& filename) {
  return engine::Preferences::GetString(GetTagName(filename));
}

void IAMazonS3Manager::SetLocalTag(const std::string& filename, const std::string& tag) {
  engine::Preferences::SetString(GetTagName(filename), tag);
}

// Overwrites the entry, does not remove it: for "a.json" the key "a.json1" stays in the
// preferences.
void IAMazonS3Manager::ClearFileName(const std::string& filename) { SetLocalTag(filename, ""); }

void IAMazonS3Manager::DownloadObject(const std::string& bucketname, const std::string& filename, const std::string& tag) {
  [[maybe_unused]] const bool current = GetLocalTag(filename) == tag;
}
