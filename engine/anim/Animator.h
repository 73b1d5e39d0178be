// The state-machine animator of an object: runs a controller (or an override of one), keeps its
// parameters, plays each layer's current state's clip, follows transitions when their conditions
// hold and their exit time has come, raises clip events and drives clip curves. Windows, buttons and
// effects use it; it runs on scaled time, or on unscaled time for UI that animates while paused.
#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct AnimatorStateInfo {
  std::string name;
  float normalizedTime = 0.0f;  // whole loops included (2.5: half way through the third loop)
  float length = 0.0f;          // seconds of the state's clip
  float speed = 1.0f;
  bool loop = false;
  bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour, public detail::AnimationTicker {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  Event<const AnimationEvent&> onEvent;
  UpdateMode updateMode = UpdateMode::Normal;
  // Multiplies every state's speed.
  float speed = 1.0f;

  const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Sets the machine: parameters to their defaults, every layer in its default state. nullptr stops.
  void SetController(std::shared_ptr<const RuntimeAnimatorController> controller);
  bool hasController() const { return controller_ && controller_->machine(); }

  // Parameters. Unknown names (and names of another type) are ignored with one warning.
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int32_t value);
  int32_t GetInteger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  // Stays set until a transition uses it or ResetTrigger.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool HasParameter(const std::string& name) const;

  // Given for normalizedTime: a state already playing goes on where it is, another starts at 0.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  // Jumps to a state (layer -1: every layer that has it) at a normalized time (1 is its end);
  // false when no layer has it.
  bool Play(const std::string& stateName, int32_t layer = -1, float normalizedTime = kKeepTime);
  // Switches at once (the state starts at normalizedTime); the fade is not blended.
  bool CrossFade(const std::string& stateName, float normalizedDuration, int32_t layer = -1,
                 float normalizedTime = kKeepTime) {
    return Play(stateName, layer, normalizedTime);
  }
  bool HasState(int32_t layer, const std::string& stateName) const;
  int32_t layerCount() const { return static_cast<int32_t>(layers_.size()); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
  bool IsInTransition(int32_t layer) const { return false; }
  // Back to the default states and parameter values.
  void Rebind();

  // Advances by dt seconds (what a frame does with its delta).
  void Update(float dt);
  void Tick(float deltaTime, float unscaledDeltaTime) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Layer {
    int32_t state = -1;
    double time = 0.0;  // seconds of play in the state (state speed applied)
    bool fresh = true;
    // The state's clip as last resolved, for that state and while no controller's clips changed.
    AnimationClipPtr clip;
    int32_t clipState = -1;
    uint64_t clipsChanged = 0;
    // With that clip: it raises no events and no transition leaves the state, so a frame only moves
    // the time and samples the clip.
    bool quiet = false;
  };
  struct Param {
    AnimatorParameterType type;
    float value;
  };
  // A layer's states and transitions by index, found by name once per machine: per state the first
  // state of its name (what a transition's "from" names), per transition its source (-1: any state)
  // and destination, and per state the transitions that can leave it, in the order they are tried (those
  // from any state first).
  struct LayerIndex {
    std::vector<int32_t> stateName;
    std::vector<int32_t> from;
    std::vector<int32_t> to;
    std::vector<std::vector<int32_t>> outgoing;
  };

  const AnimatorController* machine() const { return controller_ ? controller_->machine() : nullptr; }
  AnimationClipPtr ClipOf(const AnimatorState& s) const;
  // The clip of the layer's current state (the layer has one).
  const AnimationClipPtr& StateClip(int32_t layerIndex) {
    const Layer& layer = layers_[layerIndex];
    if (layer.clipState == layer.state && layer.clipsChanged == RuntimeAnimatorController::clipsChanged()) return layer.clip;
    return ResolveStateClip(layerIndex);
  }
  const AnimationClipPtr& ResolveStateClip(int32_t layerIndex);
  float StateSpeed(const AnimatorState& s) const;
  // A frame of a layer that is not quiet, or whose clip must be sampled with its events and
  // transitions: false when a handler destroyed the animator or changed its machine.
  bool UpdateLayer(const AnimatorController* m, int32_t layerIndex, float dt);
  void Enter(int32_t layerIndex, int32_t state, double time);
  void Sample(int32_t layerIndex);
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  void Raise(const AnimationEvent& e);
  void IndexMachine();
  Param* FindParam(const std::string& name, AnimatorParameterType type, bool warn);
  const Param* FindParam(const std::string& name) const;

  std::shared_ptr<const RuntimeAnimatorController> controller_;
  std::vector<Layer> layers_;
  std::unordered_map<std::string, Param> params_;
  std::vector<LayerIndex> index_;
  // Per layer; only ever grows, so a setter's game code that rebinds the machine mid-sample leaves the
  // one being read in place.
  std::vector<detail::CurveSetters> setters_;
};

}  // namespace engine
