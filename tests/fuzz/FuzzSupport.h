// What every fuzz target shares: a data folder of its own for the process (removed at exit), the content
// folder it reads, and a draw source that repeats for the same input, so that a found input replays.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Makes a fresh data folder and points the engine at it and at contentDir. Call once, from
// LLVMFuzzerInitialize.
void SetUpFolders(const std::string& contentDir);
const std::string& DataFolder();
// Removes every file and folder inside the data folder (the folder stays).
void EmptyDataFolder();

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// Splits the input at its first byte: the selector (0 for an empty input) and the rest as text.
inline uint8_t TakeSelector(std::string_view& text) {
  if (text.empty()) return 0;
  const auto selector = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  return selector;
}

// Seeds the engine's random generator (the tables' draws) from the input.
void SeedDraws(std::string_view input);

}  // namespace fuzz
