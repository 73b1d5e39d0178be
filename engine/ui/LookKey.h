// The look of a UI graphic as a key: the raw values its picture depends on, and whether it has stayed
// the same long enough to be drawn from the picture cache (ImageBakery). Graphics keep one of each as
// fields; only the drawing code needs the cache itself.
#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

// The key of a cached picture, written from the raw values the look depends on (no text formatting,
// which cost a measurable share of every frame); a graphic keeps one and rewrites it each frame,
// reusing its storage.
class LookKey {
 public:
  void Start(char kind) {
    bytes_.clear();
    bytes_ += kind;
  }
  // Plain values without padding (numbers, pointers, Color32, Vector2).
  template <typename T>
  void Add(const T& value) {
    static_assert(std::is_trivially_copyable_v<T>, "keys hold plain values");
    bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  // A text with its length first, so that what follows cannot be mistaken for part of it.
  void AddText(const std::string& text) {
    Add(text.size());
    bytes_ += text;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// Counts the frames a graphic's look has stayed the same; a look is drawn from the cache once it has
// settled, so tweens that fade or grow a graphic every frame do not fill the cache.
class SettledLook {
 public:
  static constexpr int32_t kSettledFrames = 2;
  // Records this frame's key; true when it is settled.
  bool Observe(const std::string& key);

 private:
  std::string key_;
  int32_t frames_ = 0;
};

}  // namespace engine
