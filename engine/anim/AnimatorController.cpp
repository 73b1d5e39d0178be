#include "engine/anim/AnimatorController.h"

#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"

namespace engine {
namespace {

bool ParseType(const std::string& s, AnimatorParameterType& out) {
  if (s == "Float") out = AnimatorParameterType::Float;
  else if (s == "Int") out = AnimatorParameterType::Int;
  else if (s == "Bool") out = AnimatorParameterType::Bool;
  else if (s == "Trigger") out = AnimatorParameterType::Trigger;
  else return false;
  return true;
}

bool ParseMode(const std::string& s, AnimatorCondition::Mode& out) {
  using M = AnimatorCondition::Mode;
  if (s == "If") out = M::If;
  else if (s == "IfNot") out = M::IfNot;
  else if (s == "Greater") out = M::Greater;
  else if (s == "Less") out = M::Less;
  else if (s == "Equals") out = M::Equals;
  else if (s == "NotEqual") out = M::NotEqual;
  else return false;
  return true;
}

}  // namespace

int32_t AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int32_t>(i);
  }
  return -1;
}

void AnimatorController::AddClip(AnimationClipPtr clip) {
  if (clip) clips_[clip->name()] = std::move(clip);
  NoteClipsChanged();
}

AnimationClipPtr AnimatorController::ResolveClip(const std::string& clipName) const {
  auto it = clips_.find(clipName);
  return it == clips_.end() ? nullptr : it->second;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& fallbackName) {
  Json root = Json::parse(json, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    Log::Error("AnimatorController " + fallbackName + ": not a JSON object");
    return nullptr;
  }
  auto c = std::make_shared<AnimatorController>();
  c->name_ = root.value("name", fallbackName);
  const std::string where = "AnimatorController " + c->name_ + ": ";
  try {
    for (const Json& p : root.value("parameters", Json::array())) {
      AnimatorParameter param;
      param.name = p.value("name", std::string());
      std::string type = p.value("type", std::string("Float"));
      if (param.name.empty() || !ParseType(type, param.type)) {
        Log::Error(where + "parameter \"" + param.name + "\" of unknown type \"" + type + "\" skipped");
        continue;
      }
      const Json& d = p.contains("default") ? p["default"] : Json(0);
      param.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
      c->parameters_.push_back(param);
    }
    if (root.contains("clips")) {
      for (const auto& [clipName, path] : root["clips"].items()) {
        AnimationClipPtr clip = path.is_string() ? AnimationClips::Get(path.get<std::string>()) : nullptr;
        if (!clip) {
          Log::Error(where + "clip \"" + clipName + "\" could not be loaded");
          continue;
        }
        c->clips_[clipName] = clip;  // a new controller: no player has resolved a clip of it yet
      }
    }
    for (const Json& l : root.value("layers", Json::array())) {
      AnimatorLayer layer;
      layer.name = l.value("name", std::string("Base Layer"));
      for (const Json& s : l.value("states", Json::array())) {
        AnimatorState state;
        state.name = s.value("name", std::string());
        state.clip = s.value("clip", state.name);
        state.speed = s.value("speed", 1.0f);
        state.speedParameter = s.value("speedParameter", std::string());
        if (state.name.empty()) {
          Log::Error(where + "state without a name skipped");
          continue;
        }
        layer.states.push_back(state);
      }
      layer.defaultState = l.value("default", layer.states.empty() ? std::string() : layer.states.front().name);
      for (const Json& t : l.value("transitions", Json::array())) {
        AnimatorTransition tr;
        tr.from = t.value("from", std::string());
        if (tr.from == "Any") tr.from.clear();
        tr.to = t.value("to", std::string());
        tr.hasExitTime = t.value("hasExitTime", false);
        tr.exitTime = t.value("exitTime", 1.0f);
        tr.offset = t.value("offset", 0.0f);
        bool ok = layer.FindState(tr.to) >= 0 && (tr.from.empty() || layer.FindState(tr.from) >= 0);
        for (const Json& cj : t.value("conditions", Json::array())) {
          AnimatorCondition cond;
          cond.parameter = cj.value("parameter", std::string());
          cond.threshold = cj.value("threshold", 0.0f);
          std::string mode = cj.value("mode", std::string("If"));
          if (!ParseMode(mode, cond.mode)) {
            Log::Error(where + "unknown condition mode \"" + mode + "\"");
            ok = false;
          }
          tr.conditions.push_back(cond);
        }
        if (tr.conditions.empty() && !tr.hasExitTime) {
          Log::Error(where + "transition " + tr.from + " -> " + tr.to + " has neither conditions nor exit time");
          ok = false;
        }
        if (!ok) {
          Log::Error(where + "transition " + tr.from + " -> " + tr.to + " skipped");
          continue;
        }
        layer.transitions.push_back(tr);
      }
      c->layers_.push_back(std::move(layer));
    }
  } catch (const Json::exception& e) {
    Log::Error(where + e.what());
    return nullptr;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
  auto it = cache.find(resourcePath);
  if (it != cache.end()) return it->second;
  auto text = Resources::LoadText(resourcePath);  // checks the path, reports a missing file
  if (!text) return nullptr;
  std::shared_ptr<const AnimatorController> c = Parse(*text, resourcePath.substr(resourcePath.find_last_of('/') + 1));
  if (c) cache[resourcePath] = c;
  return c;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base,
                                                       std::string name)
    : base_(std::move(base)), name_(std::move(name)) {}

AnimationClipPtr AnimatorOverrideController::ResolveClip(const std::string& clipName) const {
  auto it = overrides_.find(clipName);
  if (it != overrides_.end()) return it->second;
  return base_ ? base_->ResolveClip(clipName) : nullptr;
}

void AnimatorOverrideController::SetClip(const std::string& originalClipName, AnimationClipPtr clip) {
  if (clip) overrides_[originalClipName] = std::move(clip);
  else overrides_.erase(originalClipName);
  NoteClipsChanged();
}

AnimationClipPtr AnimatorOverrideController::GetClip(const std::string& originalClipName) const {
  return ResolveClip(originalClipName);
}

}  // namespace engine
