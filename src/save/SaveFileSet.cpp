#include "src/save/SaveFileSet.h"

#include <filesystem>
#include <string_view>

#include "engine/base/Files.h"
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
  if (!Files::WriteAtomic(Files::Join(folder, kCommitMark), "")) {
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
    std::error_code error;
    const auto markTime = std::filesystem::last_write_time(mark, error);
    for (const std::string& target : Pending(folder)) {
      const std::string path = Files::Join(folder, target);
      std::error_code targetError;
      const auto targetTime = std::filesystem::last_write_time(path, targetError);
      if (!error && !targetError && targetTime > markTime) {
        SdkManager::Bugly_Report("LocalSave", "kept " + target + ": it is newer than the cut-short cloud import");
        Files::Remove(Files::Join(folder, target + std::string(kSuffix)));
      }
    }
    Complete(folder);
  } else {
    DropPending(folder);
  }
}
