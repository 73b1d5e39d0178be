// State machines as data: an animator controller names its parameters (float, int, bool, trigger),
// its layers with their states (each playing a clip at a speed) and the transitions between them
// (conditions on parameters, exit times). An override controller reuses another controller's machine
// with some clips replaced, the way each button style swaps its press and release clips. Read from
// JSON in content/; shared and immutable once made.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

class AnimatorController;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the source state
  float offset = 0.0f;    // normalized start time in the destination
};

struct AnimatorState {
  std::string name;
  std::string clip;            // clip name, resolved through the controller (and its overrides)
  float speed = 1.0f;
  std::string speedParameter;  // a float parameter multiplying the speed, or empty
};

struct AnimatorLayer {
  std::string name;
  std::string defaultState;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int32_t FindState(std::string_view name) const;
};

// What an Animator runs: a controller or an override of one.
class RuntimeAnimatorController {
 public:
  virtual ~RuntimeAnimatorController() = default;
  virtual const std::string& name() const = 0;
  // The machine (never null for a controller that loaded).
  virtual const AnimatorController* machine() const = 0;
  // The clip played under a clip name (an override's replacement when it has one).
  virtual AnimationClipPtr ResolveClip(const std::string& clipName) const = 0;
  // Changes whenever a clip is added to or replaced in any controller: a clip resolved under an
  // older value may be stale.
  static uint64_t clipsChanged() { return clipsChanged_; }

 protected:
  static void NoteClipsChanged() { ++clipsChanged_; }

 private:
  inline static uint64_t clipsChanged_ = 1;
};

class AnimatorController : public RuntimeAnimatorController {
 public:
  // Reads the text asset of that resource path (a .json file below content/; cached by path); nullptr with an error line when missing
  // or broken. Clips named in its "clips" table are loaded from their resource paths.
  static std::shared_ptr<const AnimatorController> Load(const std::string& resourcePath);
  static std::shared_ptr<AnimatorController> Parse(std::string_view json, const std::string& fallbackName);

  const std::string& name() const override { return name_; }
  const AnimatorController* machine() const override { return this; }
  AnimationClipPtr ResolveClip(const std::string& clipName) const override;

  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }

  // Building in code.
  void SetName(std::string name) { name_ = std::move(name); }
  void AddParameter(AnimatorParameter p) { parameters_.push_back(std::move(p)); }
  void AddLayer(AnimatorLayer layer) { layers_.push_back(std::move(layer)); }
  void AddClip(AnimationClipPtr clip);

 private:
  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  std::map<std::string, AnimationClipPtr> clips_;
};

class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  explicit AnimatorOverrideController(std::shared_ptr<const RuntimeAnimatorController> base, std::string name = {});

  const std::string& name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const AnimatorController* machine() const override { return base_ ? base_->machine() : nullptr; }
  AnimationClipPtr ResolveClip(const std::string& clipName) const override;
  const std::shared_ptr<const RuntimeAnimatorController>& base() const { return base_; }

  // Plays `clip` wherever the base plays the clip named originalClipName; nullptr removes the override.
  void SetClip(const std::string& originalClipName, AnimationClipPtr clip);
  AnimationClipPtr GetClip(const std::string& originalClipName) const;

 private:
  std::shared_ptr<const RuntimeAnimatorController> base_;
  std::string name_;
  std::map<std::string, AnimationClipPtr> overrides_;
};

}  // namespace engine
