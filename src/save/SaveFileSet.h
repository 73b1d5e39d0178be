// Writes several record files as one unit, for the cloud import: after a crash at any moment the save
// folder holds either every new file or every old one. Each new file is first written beside its target
// ("name.import"); a commit mark then makes the set count, and the files take their targets' places.
// Recover, run before the save folder is read, finishes a committed set and drops an uncommitted one.
// The mark names, per file, a digest of the file the import replaces: a target that no longer matches it
// was written since the commit (the game went on after a failed move) and keeps what it holds. The
// device clock decides nothing (it can be set back); only a mark from an older build, which holds no
// digests, falls back to comparing file times.
#pragma once
#include <string>
#include <utility>
#include <vector>

class SaveFileSet {
 public:
  // One line per file of the set: its name, a tab, and the hex MD5 of the file it replaces ("-": none).
  static constexpr const char* kCommitMark = "import.commit";
  static constexpr const char* kNoFile = "-";
  // The digest the mark holds for the file at path now.
  static std::string DigestOf(const std::string& path);

  // files: (file name, compact JSON) pairs. False, with every target untouched, when any file cannot be
  // enciphered or written.
  static bool WriteAll(const std::string& folder, const std::vector<std::pair<std::string, std::string>>& files);
  static void Recover(const std::string& folder);
};
