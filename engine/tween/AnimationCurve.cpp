/*
 * Keeps keyframes sorted by time and reads a value between them as a cubic Hermite curve. The
 * constructor and AddKey both leave the keys in ascending time order, and Evaluate depends on that
 * order for its binary search. Evaluate is const but still moves the segment hint, which it checks
 * again before each use. ParseKey only turns a text into a key; adding it to a curve is left to
 * the caller.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace engine {

// The sort is stable, so keys at one time keep their given order. Between other keys, the pair (1,
// 0) and (1, 5) makes a jump: the value runs to 0 just before time 1 and is 5 from time 1 on.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Equal times would divide by zero below, so one key with the start value is kept and valueEnd
  // is dropped.
  if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart, 0, 0}});
  float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
  // With both inner tangents equal to the slope, the Hermite formula reduces to a straight line:
  // (0, 0) to (2, 10) has tangent 5 and gives 2.5 at time 0.5.
  return AnimationCurve({Keyframe{timeStart, valueStart, 0.0f, tangent}, Keyframe{timeEnd, valueEnd, tangent, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({Keyframe{timeStart, value, 0, 0}, Keyframe{timeEnd, value, 0, 0}});
}

bool AnimationCurve::ParseKey(std::string_view text, Keyframe& out) {
  float parts[4] = {0, 0, 0, 0};
  int index = 0;
  size_t pos = 0;
  while (index < 4 && pos <= text.size()) {
    size_t comma = text.find(',', pos);
    std::string_view cell = text.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos);
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '"')) cell.remove_prefix(1);
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '"')) cell.remove_suffix(1);
    // A gap such as "1,,2" fails here, and so does "1,2," because the loop runs once more with pos
    // at the end of the text.
    if (cell.empty()) return false;
    // from_chars for float is there in g++ 12; strtof would follow the C locale anyway.
    auto result = std::from_chars(cell.data(), cell.data() + cell.size(), parts[index]);
    // The number must fill the whole cell, so "1.5s" is refused.
    if (result.ec != std::errc() || result.ptr != cell.data() + cell.size()) return false;
    ++index;
    if (comma == std::string_view::npos) break;
    pos = comma + 1;
  }
  // Time and value are required; only the tangents may be left out.
  if (index < 2) return false;
  out = Keyframe{parts[0], parts[1], parts[2], parts[3]};
  return true;
}

int AnimationCurve::AddKey(Keyframe key) {
  // The new key goes after those already at the same time, as in the constructor's sort.
  auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  int index = static_cast<int>(it - keys_.begin());
  keys_.insert(it, key);
  return index;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1 || time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The segment is the first key later than time; the hint is that key when the one before it is not.
  size_t i = segmentHint_;
  if (!(i > 0 && i < keys_.size() && keys_[i - 1].time <= time && time < keys_[i].time)) {
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    i = static_cast<size_t>(it - keys_.begin());
    segmentHint_ = static_cast<unsigned>(i);
  }
  const Keyframe& b = keys_[i];
  const Keyframe& a = keys_[i - 1];
  float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  float t = (time - a.time) / dt;
  // An infinite tangent is a step: the value holds until the next key.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float t2 = t * t;
  float t3 = t2 * t;
  float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
  float h10 = t3 - 2.0f * t2 + t;
  float h01 = -2.0f * t3 + 3.0f * t2;
  float h11 = t3 - t2;
  // Tangents are slopes per unit of time, so they are scaled by dt to fit the 0..1 range of t.
  // With flat tangents, values 0 to 10 give 1.5625 at t = 0.25.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
