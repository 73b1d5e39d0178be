// A settings file of content/settings: tuning numbers and fixed ids read by name. The file is read on
// first use; a missing or broken file, a missing name or a value of the wrong kind is reported under
// the owner's tag and reads as 0, an empty text or an empty list.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class SettingsFile {
 public:
  // path is relative to the content folder ("settings/skills.json").
  SettingsFile(std::string path, std::string tag);
  ~SettingsFile();
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  float Float(const std::string& name) const;
  int32_t Int(const std::string& name) const;
  std::vector<float> Floats(const std::string& name) const;
  std::string Text(const std::string& name) const;
  // A value of a section ({"section": {"key": value}}) into out; a missing key or a value of another
  // kind is reported and leaves out as it was.
  void Read(const char* section, const char* key, float& out) const;
  void Read(const char* section, const char* key, int32_t& out) const;
  void Read(const char* section, const char* key, std::string& out) const;

  // Reads the file again (tests that change it).
  void Reload();

 private:
  struct Doc;
  const Doc& Read() const;

  std::string path_;
  std::string tag_;
  mutable std::unique_ptr<Doc> doc_;
};
