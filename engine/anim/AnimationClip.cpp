#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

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

float AnimationClip::LocalTime(double playTime) const {
  if (length_ <= 0.0f) return 0.0f;
  double len = length_;
  switch (wrapMode_) {
    case WrapMode::Loop: {
      double t = std::fmod(playTime, len);
      return static_cast<float>(t < 0 ? t + len : t);
    }
    case WrapMode::PingPong: {
      double t = std::fmod(playTime, 2.0 * len);
      if (t < 0) t += 2.0 * len;
      return static_cast<float>(t > len ? 2.0 * len - t : t);
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      return static_cast<float>(std::clamp(playTime, 0.0, len));
  }
  return 0.0f;
}

std::shared_ptr<AnimationClip> AnimationClip::Parse(std::string_view json, const std::string& fallbackName) {
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("AnimationClip " + fallbackName + ": not a JSON object");
    return nullptr;
  }
  try {
    WrapMode wrap = WrapMode::Once;
    std::string wrapText = root.value("wrapMode", std::string("Once"));
    if (!ParseWrap(wrapText, wrap)) Log::Error("AnimationClip " + fallbackName + ": unknown wrapMode \"" + wrapText + "\"");
    float length = root.value("length", 0.0f);
    if (length < 0.0f) {
      Log::Error("AnimationClip " + fallbackName + ": negative length");
      length = 0.0f;
    }
    auto clip = std::make_shared<AnimationClip>(root.value("name", fallbackName), length, wrap);
    if (root.contains("events")) {
      for (const Json& e : root["events"]) {
        AnimationEvent ev;
        ev.time = e.value("time", 0.0f);
        ev.functionName = e.value("function", std::string());
        ev.stringParameter = e.value("string", std::string());
        ev.floatParameter = e.value("float", 0.0f);
        ev.intParameter = e.value("int", 0);
        if (ev.time < 0.0f || ev.time > length) {
          Log::Error("AnimationClip " + clip->name() + ": event \"" + ev.functionName + "\" outside the clip, skipped");
          continue;
        }
        clip->AddEvent(std::move(ev));
      }
    }
    if (root.contains("curves")) {
      for (const Json& c : root["curves"]) {
        ClipCurve curve;
        curve.path = c.value("path", std::string());
        curve.property = c.value("property", std::string());
        std::vector<Keyframe> keys;
        for (const Json& k : c.value("keys", Json::array())) {
          if (!k.is_array() || k.size() < 2) continue;
          Keyframe key;
          key.time = k[0].get<float>();
          key.value = k[1].get<float>();
          if (k.size() > 2) key.inTangent = k[2].get<float>();
          if (k.size() > 3) key.outTangent = k[3].get<float>();
          keys.push_back(key);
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
  } catch (const Json::exception& e) {
    Log::Error("AnimationClip " + fallbackName + ": " + e.what());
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
