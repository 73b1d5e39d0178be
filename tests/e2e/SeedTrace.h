// A seeded run's record, for holding two builds of the game side by side: once a second, the room, the hero's
// position and HP, the run's gold, kills and level, the monsters alive and their HP; at the end the wallet and
// the save files written. Written only when DORVELIN_SEED_TRACE names a folder (one file per run), so that a
// reshaping of the code can be shown to play the same frames: diff the folders of the two builds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

class SeedTrace {
 public:
  explicit SeedTrace(const std::string& name);
  ~SeedTrace();

  // After each frame's step; samples every 60th frame.
  void Sample(int64_t frame);

  // At the run's end: the wallet and the names of the save files on disk (their bytes are enciphered afresh).
  void Finish(const std::string& dataDir);

 private:
  static std::string Fixed(float v);
  void Write();

  std::filesystem::path path_;
  std::vector<std::string> lines_;
  bool written_ = false;
};

}  // namespace e2e
