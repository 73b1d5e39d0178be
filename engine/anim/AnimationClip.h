// An animation clip as data: its length, how it wraps, the events it raises at given times (attack
// frames, footsteps, the end of a window's show) and the property curves it drives (scale, position,
// alpha of objects below the animated one). Clips are read from JSON in content/ so the game's timing
// runs without art; shared and immutable once loaded.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace engine {

enum class WrapMode { Once, Loop, PingPong, ClampForever };

struct AnimationEvent {
  float time = 0.0f;  // seconds from the clip's start
  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0.0f;
  int32_t intParameter = 0;
};

// A property of an object below the animated one, driven by a curve over the clip's time.
struct ClipCurve {
  std::string path;      // child path from the animated object ("" for itself)
  std::string property;  // a name known to AnimationBindings ("localScale.x", "alpha", ...)
  AnimationCurve curve;
};

// A component that hears the animation events of the players on its object.
class IAnimationEventHandler {
 public:
  virtual ~IAnimationEventHandler() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

class AnimationClip {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Once);

  // Reads the text asset of that resource path (a .json file below content/); nullptr with an error
  // line when missing or broken.
  // The clip's name is its "name" field, else the file name.
  static std::shared_ptr<const AnimationClip> Load(const std::string& resourcePath);
  static std::shared_ptr<AnimationClip> Parse(std::string_view json, const std::string& fallbackName);

  const std::string& name() const { return name_; }
  // Seconds; never below 0.
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  bool isLooping() const { return wrapMode_ == WrapMode::Loop || wrapMode_ == WrapMode::PingPong; }
  // Sorted by time.
  const std::vector<AnimationEvent>& events() const { return events_; }
  const std::vector<ClipCurve>& curves() const { return curves_; }

  void AddEvent(AnimationEvent event);
  void AddCurve(ClipCurve curve) { curves_.push_back(std::move(curve)); }
  void SetName(std::string name) { name_ = std::move(name); }

  // The time inside the clip for a play time (seconds since the clip started), by its wrap mode.
  float LocalTime(double playTime) const {
    // Asked every frame of every player: the clips that stop at their ends are answered here.
    if ((wrapMode_ == WrapMode::Once || wrapMode_ == WrapMode::ClampForever) && length_ > 0.0f) {
      const double len = length_;
      return static_cast<float>(playTime < 0.0 ? 0.0 : (len < playTime ? len : playTime));
    }
    return WrappedTime(playTime);
  }

 private:
  // LocalTime of a looping clip, or of one without length.
  float WrappedTime(double playTime) const;

  std::string name_;
  float length_ = 0.0f;
  WrapMode wrapMode_ = WrapMode::Once;
  std::vector<AnimationEvent> events_;
  std::vector<ClipCurve> curves_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// The engine's clip cache by resource path (a failed load is retried next time).
class AnimationClips {
 public:
  static AnimationClipPtr Get(const std::string& resourcePath);
  static void Clear();
};

}  // namespace engine
