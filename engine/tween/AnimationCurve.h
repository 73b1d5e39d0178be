// A value curve made of keyframes (time, value, in tangent, out tangent) with cubic Hermite segments:
// the design curves of the curve table, tween easings from data and the property curves of animation
// clips. A value type; before the first key and after the last the end values hold.
#pragma once
#include <string_view>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // Keys written as "time,value,in,out" texts (missing parts read as 0); false with no keys added
  // for a text that is not a number list.
  static bool ParseKey(std::string_view text, Keyframe& out);

  // Keeps the keys sorted by time; returns the key's index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  // Time of the last key (0 when empty).
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  // 0 for an empty curve; the key's value for a one-key curve.
  float Evaluate(float time) const;

 private:
  std::vector<Keyframe> keys_;
  // The segment (index of its later key) the last evaluation fell in, tried first: a clip or a tween
  // reads its curve at times close to the last, mostly in the same segment. Only ever a guess that
  // is checked, so copies and added keys need not keep it right.
  mutable unsigned segmentHint_ = 0;
};

}  // namespace engine
