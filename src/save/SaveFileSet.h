// Writes several record files as one unit, for the cloud import: after a crash at any moment the save
// folder holds either every new file or every old one. Each new file is first written beside its target
// ("name.import"); a commit mark then makes the set count, and the files take their targets' places.
// Recover, run before the save folder is read, finishes a committed set and drops an uncommitted one.
#pragma once
#include <string>
#include <utility>
#include <vector>

class SaveFileSet {
 public:
  static constexpr const char* kCommitMark = "import.commit";

  // files: (file name, compact JSON) pairs. False, with every target untouched, when any file cannot be
  // enciphered or written.
  static bool WriteAll(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files);
  static void Recover(const std::string& folder);
};
