// A sound effect or music file below the content root (ogg or wav), loaded by resource path and
// cached. A value handle: copies share the sound. Empty when the file is missing or unreadable.
#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioClip {
 public:
  AudioClip() = default;

  // "<content>/<resourcePath>"; without an extension ".ogg" then ".wav" are tried. Checked with
  // Paths::IsSafeRelative. A missing file gives an empty clip and one error line (once per path).
  static AudioClip Load(const std::string& resourcePath);
  static void ClearCache();

  bool empty() const { return data_ == nullptr; }
  explicit operator bool() const { return data_ != nullptr; }
  const std::string& path() const;
  // Seconds; 0 when the device is silent (the sound is not decoded then).
  float length() const;

  struct Data;
  const std::shared_ptr<Data>& data() const { return data_; }

 private:
  explicit AudioClip(std::shared_ptr<Data> data) : data_(std::move(data)) {}
  std::shared_ptr<Data> data_;
};

}  // namespace engine
