#include "src/save/SaveFileSet.h"

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/crypto/Crypto.h"
#include "src/core/SdkManager.h"
#include "src/save/FileUtils.h"

using engine::Files;

namespace {

constexpr std::string_view kSuffix = ".import";

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Every waiting "name.import" of the folder, with its target name.
std::vector<std::string> Pending(const std::string& folder) {
  std::vector<std::string> targets;
  for (const std::string& name : Files::List(folder)) {
    if (EndsWith(name, kSuffix)) targets.push_back(name.substr(0, name.size() - kSuffix.size()));
  }
  return targets;
}

void DropPending(const std::string& folder) {
  for (const std::string& target : Pending(folder)) Files::Remove(Files::Join(folder, target + std::string(kSuffix)));
}

// Moves every waiting file to its target; the commit mark goes last, once all have moved.
bool Complete(const std::string& folder) {
  bool all = true;
  for (const std::string& target : Pending(folder)) {
    all = Files::Move(Files::Join(folder, target + std::string(kSuffix)), Files::Join(folder, target)) && all;
  }
  if (all) Files::Remove(Files::Join(folder, SaveFileSet::kCommitMark));
  return all;
}

}  // namespace

std::string SaveFileSet::DigestOf(const std::string& path) {
  std::optional<std::string> bytes = Files::Exists(path) ? Files::ReadAll(path) : std::nullopt;
  return bytes ? engine::Crypto::ToHex(engine::Crypto::Md5(*bytes)) : std::string(kNoFile);
}

namespace {

// The mark's lines as (file name, digest of the file the import replaces); empty for an older mark.
std::map<std::string, std::string> ReadMark(const std::string& mark) {
  std::map<std::string, std::string> digests;
  std::istringstream in(Files::ReadAll(mark).value_or(""));
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) digests[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return digests;
}

// Whether the target was written after the commit: by the digest the mark holds for it, or, for a mark
// without digests, by the file times.
bool WrittenSinceCommit(const std::string& folder, const std::string& target,
                        const std::map<std::string, std::string>& digests) {
  const std::string path = Files::Join(folder, target);
  if (auto it = digests.find(target); it != digests.end()) return SaveFileSet::DigestOf(path) != it->second;
  if (!digests.empty()) return false;  // a set the mark does not name: the import's own
  std::error_code markError, targetError;
  const auto markTime = std::filesystem::last_write_time(Files::Join(folder, SaveFileSet::kCommitMark), markError);
  const auto targetTime = std::filesystem::last_write_time(path, targetError);
  return !markError && !targetError && targetTime > markTime;
}

}  // namespace

bool SaveFileSet::WriteAll(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files) {
  Files::CreateDirectories(folder);
  DropPending(folder);
  for (const auto& [name, json] : files) {
    if (!FileUtils::WriteRecordText(Files::Join(folder, name + std::string(kSuffix)), json)) {
      SdkManager::Bugly_Report("LocalSave", "ImportFromCloud: " + name + " could not be written; nothing imported");
      DropPending(folder);
      return false;
    }
  }
  std::string mark;
  for (const auto& [name, json] : files) mark += name + "\t" + DigestOf(Files::Join(folder, name)) + "\n";
  if (!Files::WriteAtomic(Files::Join(folder, kCommitMark), mark)) {
    SdkManager::Bugly_Report("LocalSave", "ImportFromCloud: the import could not be committed; nothing imported");
    DropPending(folder);
    return false;
  }
  // Committed: from here the set counts, and an interruption is finished by Recover at the next start.
  if (!Complete(folder)) SdkManager::Bugly_Report("LocalSave", "ImportFromCloud: files left to place at the next start");
  return true;
}

void SaveFileSet::Recover(const std::string& folder) {
  const std::string mark = Files::Join(folder, kCommitMark);
  if (Files::Exists(mark)) {
    SdkManager::Bugly_Report("LocalSave", "finishing a cloud import cut short");
    // A target written after the mark holds what the player did since the import (the writer saved the
    // imported roots and later changes): the waiting copy is older than that and is dropped.
    const std::map<std::string, std::string> digests = ReadMark(mark);
    for (const std::string& target : Pending(folder)) {
      if (WrittenSinceCommit(folder, target, digests)) {
        SdkManager::Bugly_Report("LocalSave", "kept " + target + ": it is newer than the cut-short cloud import");
        Files::Remove(Files::Join(folder, target + std::string(kSuffix)));
      }
    }
    Complete(folder);
  } else {
    DropPending(folder);
  }
}
