#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "engine/anim/internal/TreeReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/JsonTree.h"

namespace engine {
namespace {

bool ParseWrap(const std::string& text, WrapMode& out) {
  if (text == "Once") out = WrapMode::Once;
  else if (text == "Loop") out = WrapMode::Loop;
  else if (text == "PingPong") out = WrapMode::PingPong;
  else if (text == "ClampForever") out = WrapMode::ClampForever;
  else return false;
  return true;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(std::max(0.0f, length)), wrapMode_(wrapMode) {}

void AnimationClip::AddEvent(AnimationEvent event) {
  auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(it, std::move(event));
}

namespace {

// std::fmod(x, len), to the bit, for len a float's value (a float's 24 bits, as a clip's length and
// twice it are) and x a play time of fewer than 2^29 lengths, without fmod's bit-by-bit division.
// n, the whole lengths in x, comes from the division: rounded to nearest, it never falls below a whole
// number the exact quotient reaches, but may round up to the next one. n * len has at most 53 bits, so
// it is exact, and so is x - n * len: it is fmod's remainder, or that less len when n rounded up, and
// both fit a double (multiples of the finer of x's and len's last bits, fewer than 2^53 of them). The
// step back up by len then gives the remainder exactly too.
double Remainder(double x, double len) {
  const double q = x / len;
  if (!(q >= 0.0 && q < 536870912.0)) return std::fmod(x, len);  // negative, huge or not a number
  const double n = static_cast<double>(static_cast<int64_t>(q));
  const double r = x - n * len;
  return r < 0.0 ? r + len : r;
}

}  // namespace

float AnimationClip::WrappedTime(double playTime) const {
  if (length_ <= 0.0f) return 0.0f;
  double len = length_;
  switch (wrapMode_) {
    case WrapMode::Loop: {
      double t = Remainder(playTime, len);
      return static_cast<float>(t < 0 ? t + len : t);
    }
    case WrapMode::PingPong: {
      double t = Remainder(playTime, 2.0 * len);
      if (t < 0) t += 2.0 * len;
      return static_cast<float>(t > len ? 2.0 * len - t : t);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return static_cast<float>(std::clamp(playTime, 0.0, len));
  }
  return 0.0f;
}

namespace {
using Value = JsonTree::Value;
using Kind = JsonTree::Kind;
using anim_files::BadFile;
using ClipReader = anim_files::TreeReader;
}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view json, const std::string& fallbackName) {
  const JsonTree tree = JsonTree::Read(json);
  const Value* root = tree.Root();
  if (root == nullptr || root->kind != Kind::kObject) {
    Log::Error("AnimationClip " + fallbackName + ": not a JSON object");
    return nullptr;
  }
  const ClipReader r(tree);
  try {
    WrapMode wrap = WrapMode::Once;
    std::string wrapText = r.TextOr(*root, "wrapMode", "Once");
    if (!ParseWrap(wrapText, wrap)) Log::Error("AnimationClip " + fallbackName + ": unknown wrapMode \"" + wrapText + "\"");
    float length = r.NumberOr(*root, "length", 0.0f);
    if (length < 0.0f) {
      Log::Error("AnimationClip " + fallbackName + ": negative length");
      length = 0.0f;
    }
    auto clip = std::make_shared<AnimationClip>(r.TextOr(*root, "name", fallbackName), length, wrap);
    if (const Value* events = r.Find(*root, "events")) {
      for (auto [e, end] = r.Members(*events); e != end; ++e) {
        AnimationEvent ev;
        ev.time = r.NumberOr(*e, "time", 0.0f);
        ev.functionName = r.TextOr(*e, "function", std::string());
        ev.stringParameter = r.TextOr(*e, "string", std::string());
        ev.floatParameter = r.NumberOr(*e, "float", 0.0f);
        ev.intParameter = r.NumberOr(*e, "int", 0);
        if (ev.time < 0.0f || ev.time > length) {
          Log::Error("AnimationClip " + clip->name() + ": event \"" + ev.functionName + "\" outside the clip, skipped");
          continue;
        }
        clip->AddEvent(std::move(ev));
      }
    }
    if (const Value* curves = r.Find(*root, "curves")) {
      for (auto [c, end] = r.Members(*curves); c != end; ++c) {
        ClipCurve curve;
        curve.path = r.TextOr(*c, "path", std::string());
        curve.property = r.TextOr(*c, "property", std::string());
        std::vector<Keyframe> keys;
        if (const Value* list = r.Find(*c, "keys"); list != nullptr && list->kind != Kind::kNull) {
          // Only arrays of two to four numbers are keys; anything else in the list is passed over.
          const auto [first, last] = r.Members(*list);
          keys.reserve(static_cast<size_t>(last - first));
          for (const Value* k = first; k != last; ++k) {
            if (k->kind != Kind::kArray || k->count < 2) continue;
            const Value* parts = tree.begin(*k);
            Keyframe key;
            key.time = ClipReader::Number(parts[0], "a key's time");
            key.value = ClipReader::Number(parts[1], "a key's value");
            if (k->count > 2) key.inTangent = ClipReader::Number(parts[2], "a key's in tangent");
            if (k->count > 3) key.outTangent = ClipReader::Number(parts[3], "a key's out tangent");
            keys.push_back(key);
          }
        }
        curve.curve = AnimationCurve(std::move(keys));
        if (curve.property.empty()) {
          Log::Error("AnimationClip " + clip->name() + ": curve without a property, skipped");
          continue;
        }
        clip->AddCurve(std::move(curve));
      }
    }
    return clip;
  } catch (const BadFile& e) {
    Log::Error("AnimationClip " + fallbackName + ": " + e.what);
    return nullptr;
  }
}

AnimationClipPtr AnimationClip::Load(const std::string& resourcePath) {
  auto text = Resources::LoadText(resourcePath);  // checks the path, reports a missing file
  if (!text) return nullptr;
  return Parse(*text, resourcePath.substr(resourcePath.find_last_of('/') + 1));
}

namespace {
std::unordered_map<std::string, AnimationClipPtr>& ClipCache() {
  static std::unordered_map<std::string, AnimationClipPtr> cache;
  return cache;
}
}  // namespace

AnimationClipPtr AnimationClips::Get(const std::string& resourcePath) {
  auto& cache = ClipCache();
  auto it = cache.find(resourcePath);
  if (it != cache.end()) return it->second;
  AnimationClipPtr clip = AnimationClip::Load(resourcePath);
  if (clip) cache[resourcePath] = clip;
  return clip;
}

void AnimationClips::Clear() { ClipCache().clear(); }

}  // namespace engine
