/*
 * Turns a JSON state machine into controller data and answers clip lookups by name for it and for
 * overrides layered on top. Load fetches the text, hands it to Parse and keeps each success in a
 * map by path. Parse reads parameters, then clips, then layers, and within a layer the states
 * before the transitions, because transitions are checked against the states already kept. Clips
 * are bound late: a state holds only a clip name, which ResolveClip looks up when asked. Calls
 * that change clips after parsing raise a counter shared by all controllers, which tells players
 * to resolve again.
 */
#include "engine/anim/AnimatorController.h"

#include <unordered_map>

#include "engine/anim/internal/TreeReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/JsonTree.h"

namespace engine {
namespace {

// Matches exactly, case included; on false, out keeps its old value.
bool ParseType(const std::string& s, AnimatorParameterType& out) {
  if (s == "Float") out = AnimatorParameterType::Float;
  else if (s == "Int") out = AnimatorParameterType::Int;
  else if (s == "Bool") out = AnimatorParameterType::Bool;
  else if (s == "Trigger") out = AnimatorParameterType::Trigger;
  else return false;
  return true;
}

// On false, out keeps its old value, so Parse must drop the transition rather than let the
// condition act as the default If.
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

// Linear search; of states sharing a name the first wins, so a later one can't be reached by name.
int32_t AnimatorLayer::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == stateName) return static_cast<int32_t>(i);
  }
  return -1;
}

void AnimatorController::AddClip(AnimationClipPtr clip) {
  if (clip) clips_[clip->name()] = std::move(clip);
  // Raised even for a null clip, which costs players no more than another lookup.
  NoteClipsChanged();
}

AnimationClipPtr AnimatorController::ResolveClip(const std::string& clipName) const {
  auto it = clips_.find(clipName);
  return it == clips_.end() ? nullptr : it->second;
}

// Fails on two levels: a bad entry is logged and left out while the rest loads, but a BadFile
// exception or a root that isn't an object gives nullptr. Absent sections are no error, so {}
// yields a controller with no layers.
std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view json, const std::string& fallbackName) {
  using anim_files::BadFile;
  using Kind = JsonTree::Kind;
  using Value = JsonTree::Value;
  const JsonTree tree = JsonTree::Read(json);
  const Value* root = tree.Root();
  if (root == nullptr || root->kind != Kind::kObject) {
    Log::Error("AnimatorController " + fallbackName + ": not a JSON object");
    return nullptr;
  }
  const anim_files::TreeReader r(tree);
  auto c = std::make_shared<AnimatorController>();
  // Lives outside the try so the catch can use it, and starts with the fallback name in case
  // reading "name" itself throws.
  std::string where = "AnimatorController " + fallbackName + ": ";
  try {
    c->name_ = r.TextOr(*root, "name", fallbackName);
    where = "AnimatorController " + c->name_ + ": ";
    if (const Value* parameters = r.Find(*root, "parameters")) {
      for (auto [p, end] = r.Members(*parameters); p != end; ++p) {
        AnimatorParameter param;
        param.name = r.TextOr(*p, "name", std::string());
        std::string type = r.TextOr(*p, "type", "Float");
        if (param.name.empty() || !ParseType(type, param.type)) {
          Log::Error(where + "parameter \"" + param.name + "\" of unknown type \"" + type + "\" skipped");
          continue;
        }
        param.defaultValue = r.NumberOr(*p, "default", 0.0f);  // true and false read as 1 and 0
        c->parameters_.push_back(param);
      }
    }
    if (const Value* clips = r.Find(*root, "clips")) {
      // An array's members are named by their places, any other single value has the empty name.
      int32_t place = 0;
      // place advances for skipped entries too: if the second of three array clips fails, the
      // others are still "0" and "2".
      for (auto [entry, end] = r.Members(*clips); entry != end; ++entry, ++place) {
        const std::string clipName = clips->kind == Kind::kObject  ? std::string(entry->key)
                                     : clips->kind == Kind::kArray ? std::to_string(place)
                                                                   : std::string();
        AnimationClipPtr clip = entry->kind == Kind::kString ? AnimationClips::Get(std::string(entry->text)) : nullptr;
        if (!clip) {
          Log::Error(where + "clip \"" + clipName + "\" could not be loaded");
          continue;
        }
        c->clips_[clipName] = clip;  // a new controller: no player has resolved a clip of it yet
      }
    }
    if (const Value* layers = r.Find(*root, "layers")) {
      for (auto [l, lend] = r.Members(*layers); l != lend; ++l) {
        AnimatorLayer layer;
        layer.name = r.TextOr(*l, "name", "Base Layer");
        if (const Value* states = r.Find(*l, "states")) {
          for (auto [s, send] = r.Members(*states); s != send; ++s) {
            AnimatorState state;
            state.name = r.TextOr(*s, "name", std::string());
            // Without "clip" a state plays the clip of its own name. The name isn't checked
            // against the table here, since an override may supply it.
            state.clip = r.TextOr(*s, "clip", state.name);
            state.speed = r.NumberOr(*s, "speed", 1.0f);
            state.speedParameter = r.TextOr(*s, "speedParameter", std::string());
            if (state.name.empty()) {
              Log::Error(where + "state without a name skipped");
              continue;
            }
            layer.states.push_back(state);
          }
        }
        // Falls back to the first state kept, so nameless ones skipped above don't count; with no
        // states it is empty.
        layer.defaultState = r.TextOr(*l, "default", layer.states.empty() ? std::string() : layer.states.front().name);
        if (const Value* transitions = r.Find(*l, "transitions")) {
          for (auto [t, tend] = r.Members(*transitions); t != tend; ++t) {
            AnimatorTransition tr;
            tr.from = r.TextOr(*t, "from", std::string());
            // "Any" and a missing "from" both become the empty name, so a state called "Any" can't
            // be named as a source.
            if (tr.from == "Any") tr.from.clear();
            tr.to = r.TextOr(*t, "to", std::string());
            tr.hasExitTime = r.FlagOr(*t, "hasExitTime", false);
            tr.exitTime = r.NumberOr(*t, "exitTime", 1.0f);
            tr.offset = r.NumberOr(*t, "offset", 0.0f);
            // An empty "to" fails as well, because no nameless state was kept.
            bool ok = layer.FindState(tr.to) >= 0 && (tr.from.empty() || layer.FindState(tr.from) >= 0);
            if (const Value* conditions = r.Find(*t, "conditions")) {
              for (auto [cj, cend] = r.Members(*conditions); cj != cend; ++cj) {
                AnimatorCondition cond;
                cond.parameter = r.TextOr(*cj, "parameter", std::string());
                cond.threshold = r.NumberOr(*cj, "threshold", 0.0f);
                std::string mode = r.TextOr(*cj, "mode", "If");
                if (!ParseMode(mode, cond.mode)) {
                  Log::Error(where + "unknown condition mode \"" + mode + "\"");
                  ok = false;
                }
                // Kept even when its mode is unknown, so the check below doesn't also report
                // missing conditions; ok already rules the transition out.
                tr.conditions.push_back(cond);
              }
            }
            // Such a transition would have nothing to wait for.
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
        }
        c->layers_.push_back(std::move(layer));
      }
    }
  } catch (const BadFile& e) {
    Log::Error(where + e.what);
    // The partly filled controller is released here, so callers get a whole one or none.
    return nullptr;
  }
  return c;
}

// The cache holds its controllers until the program ends. Failures aren't stored, so a later call
// reads the file and logs again. The map has no lock: calls must not overlap.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& resourcePath) {
  static std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> cache;
  auto it = cache.find(resourcePath);
  if (it != cache.end()) return it->second;
  auto text = Resources::LoadText(resourcePath);  // checks the path, reports a missing file
  if (!text) return nullptr;
  // The fallback name is the part after the last slash: "ui/Button" gives "Button". With no slash,
  // npos + 1 wraps to 0 and the whole path is used.
  std::shared_ptr<const AnimatorController> c = Parse(*text, resourcePath.substr(resourcePath.find_last_of('/') + 1));
  if (c) cache[resourcePath] = c;
  return c;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base,
                                                       std::string name)
    : base_(std::move(base)), name_(std::move(name)) {}

AnimationClipPtr AnimatorOverrideController::ResolveClip(const std::string& clipName) const {
  auto it = overrides_.find(clipName);
  // SetClip never stores null, so an entry found here is a real clip. Otherwise the base is asked,
  // which may itself be an override, and so on down the chain.
  if (it != overrides_.end()) return it->second;
  return base_ ? base_->ResolveClip(clipName) : nullptr;
}

void AnimatorOverrideController::SetClip(const std::string& originalClipName, AnimationClipPtr clip) {
  if (clip) overrides_[originalClipName] = std::move(clip);
  else overrides_.erase(originalClipName);
  // The counter is global, so players of other controllers also resolve their clips again.
  NoteClipsChanged();
}

// Without an override this gives the base's clip, so a non-null result doesn't mean the clip was
// replaced.
AnimationClipPtr AnimatorOverrideController::GetClip(const std::string& originalClipName) const {
  return ResolveClip(originalClipName);
}

}  // namespace engine
