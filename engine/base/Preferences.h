// The platform's key-value preference store: strings, ints and floats by key, kept in one file in the
// data folder ("prefs.json"), always written atomically. While the app runs, a writer thread writes the
// file soon after each change (a kill loses at most the last moment's changes); the app also saves at
// pause and quit. A file that does not read is kept aside (the newest three copies) and the store
// starts empty.
#pragma once
#include <cstdint>
#include <string>

namespace engine {

class Preferences {
 public:
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& fallback = "");
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t fallback = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float fallback = 0.0f);
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the store now; false when the write failed (the values stay in memory and are written again later).
  static bool Save();
  // The background writer: from Start on, a change is written delayMs after the first unwritten one
  // (changes in between go with it). Stop ends the thread without writing (Save does).
  static void StartWriter(int32_t delayMs);
  static void StopWriter();
  static bool WriterRunning();
  // Forgets what is in memory; the next access reads the file again (tests simulate a restart with it).
  static void Reload();
};

}  // namespace engine
