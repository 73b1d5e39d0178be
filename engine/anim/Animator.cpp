/*
 * Runs a layered state machine over animation clips. Rebind turns the controller into layers,
 * parameters and index tables, and each update then moves a layer's time, raises the events
 * passed, samples the curves and takes at most one transition. The code relies on layers_ and
 * index_ having the size and order of the controller's layers. The layers share one set of
 * parameters, so a trigger used up by one layer is gone for the layers after it. Event handlers
 * run in the middle of an update and may replace the controller or destroy the animator, so both
 * are checked after events are raised.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
namespace {
// Slack for comparing exit times, in clip lengths: summed frame deltas can land a hair short of
// the point they are meant to reach.
constexpr double kEpsilon = 1e-5;

// Samples a layer's clip at the layer's time (ApplyCurves holds its own copy of the clip).
void SampleClip(const AnimationClipPtr& clip, GameObject* object, double time, std::vector<detail::CurveSetters>& setters,
                size_t layers, int32_t layer) {
  // A clip without curves returns before setters grows, so the vector may be shorter than the
  // layer count; Update checks for that.
  if (!clip || clip->curves().empty()) return;
  if (setters.size() < layers) setters.resize(layers);
  detail::ApplyCurves(clip, object, clip->LocalTime(time), setters[layer]);
}
}  // namespace

// The copy goes on from the same states, times and parameter values. setters_ is left out, so the
// copy makes its own curve bindings when it first samples.
Animator::Animator(const Animator& other)
    : Behaviour(other), updateMode(other.updateMode), speed(other.speed), controller_(other.controller_),
      layers_(other.layers_), params_(other.params_), index_(other.index_) {}

// The ticker was given a bare pointer to this object, so it has to be taken out before the memory
// goes.
Animator::~Animator() { AnimationTicker::Remove(this); }

void Animator::OnEnable() { AnimationTicker::Add(this); }
void Animator::OnDisable() { AnimationTicker::Remove(this); }

void Animator::SetController(std::shared_ptr<const RuntimeAnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// Puts all parameters back to their defaults and all layers at time 0 of their default state.
// Nothing is sampled here: Enter marks each layer fresh, and the next update poses it.
void Animator::Rebind() {
  layers_.clear();
  params_.clear();
  // Runs before the null check, so that dropping the controller empties the index together with
  // the layers.
  IndexMachine();
  const AnimatorController* m = machine();
  if (m == nullptr) return;
  for (const AnimatorParameter& p : m->parameters()) params_[p.name] = Param{p.type, p.defaultValue};
  layers_.resize(m->layers().size());
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& l = m->layers()[i];
    int32_t state = l.FindState(l.defaultState);
    // An unknown default state falls back to the first one. A layer with no states keeps a
    // negative state, which the other methods take as nothing to play.
    if (state < 0 && !l.states.empty()) state = 0;
    Enter(static_cast<int32_t>(i), state, 0.0);
  }
}

// Resolves the names in states and transitions to indices once, so that an update compares no
// strings to find the ways out of a state.
void Animator::IndexMachine() {
  index_.clear();
  const AnimatorController* m = machine();
  if (m == nullptr) return;
  index_.resize(m->layers().size());
  for (size_t i = 0; i < index_.size(); ++i) {
    const AnimatorLayer& l = m->layers()[i];
    LayerIndex& x = index_[i];
    // States that share a name get the same id here, so a transition from that name leaves any of
    // them.
    for (const AnimatorState& s : l.states) x.stateName.push_back(l.FindState(s.name));
    for (const AnimatorTransition& t : l.transitions) {
      x.from.push_back(t.from.empty() ? -1 : l.FindState(t.from));
      x.to.push_back(l.FindState(t.to));
    }
    x.outgoing.resize(l.states.size());
    for (size_t s = 0; s < l.states.size(); ++s) {
      // The first pass takes the transitions from any state, the second those from this state,
      // each in the controller's order. With 0: Idle to Run, 1: any to Hit, 2: Idle to Jump, the
      // list for Idle is 1, 0, 2.
      for (int pass = 0; pass < 2; ++pass) {
        for (size_t t = 0; t < l.transitions.size(); ++t) {
          const bool anyState = l.transitions[t].from.empty();
          if ((pass == 0) != anyState) continue;
          if (!anyState && x.from[t] != x.stateName[s]) continue;
          // Transitions to an unknown state are dropped here, which lets UpdateLayer use the
          // target as an index without checking it.
          if (x.to[t] < 0) continue;
          x.outgoing[s].push_back(static_cast<int32_t>(t));
        }
      }
    }
  }
}

AnimationClipPtr Animator::ClipOf(const AnimatorState& s) const {
  return controller_ ? controller_->ResolveClip(s.clip) : nullptr;
}

// Needs a layer with a valid state. The state and the clipsChanged count are stored beside the
// clip because the cached answer holds only for that pair.
const AnimationClipPtr& Animator::ResolveStateClip(int32_t layerIndex) {
  Layer& layer = layers_[layerIndex];
  layer.clip = ClipOf(machine()->layers()[layerIndex].states[layer.state]);
  layer.clipState = layer.state;
  layer.clipsChanged = RuntimeAnimatorController::clipsChanged();
  // Quiet means that no transition can leave the state and its clip, if there is one, has no
  // events. A usable transition from any state therefore keeps every state of its layer from being
  // quiet.
  layer.quiet = index_[layerIndex].outgoing[layer.state].empty() && (!layer.clip || layer.clip->events().empty());
  return layer.clip;
}

// Multiplies the state's speed, the animator's speed and an optional Float parameter: 2 * 0.5 *
// 1.5 gives 1.5. A missing parameter, or one of another type, is left out of the product.
float Animator::StateSpeed(const AnimatorState& s) const {
  float v = s.speed * speed;
  if (!s.speedParameter.empty()) {
    const Param* p = FindParam(s.speedParameter);
    if (p != nullptr && p->type == AnimatorParameterType::Float) v *= p->value;
  }
  return v;
}

void Animator::Enter(int32_t layerIndex, int32_t state, double time) {
  Layer& layer = layers_[layerIndex];
  layer.state = state;
  layer.time = time;
  // A fresh layer is updated even when the frame delta is 0, and an exit time that lies right at
  // its starting point still counts.
  layer.fresh = true;
}

void Animator::Sample(int32_t layerIndex) {
  const AnimatorController* m = machine();
  if (m == nullptr || layers_[layerIndex].state < 0) return;
  SampleClip(StateClip(layerIndex), gameObject(), layers_[layerIndex].time, setters_, layers_.size(), layerIndex);
}

Animator::Param* Animator::FindParam(const std::string& name, AnimatorParameterType type, bool warn) {
  auto it = params_.find(name);
  if (it != params_.end() && it->second.type == type) return &it->second;
  if (warn) {
    // Once per animator and name: a missing parameter is a content fault, not worth a flood.
    static std::unordered_map<std::string, bool> reported;
    // The key starts with the controller's name, so animators whose controllers have the same name
    // share one warning per parameter.
    std::string key = (controller_ ? controller_->name() : std::string("?")) + "/" + name;
    if (!reported[key]) {
      reported[key] = true;
      Log::Warning("Animator " + key + ": no parameter of that name and type");
    }
  }
  return nullptr;
}

const Animator::Param* Animator::FindParam(const std::string& name) const {
  auto it = params_.find(name);
  return it == params_.end() ? nullptr : &it->second;
}

void Animator::SetFloat(const std::string& name, float value) {
  if (Param* p = FindParam(name, AnimatorParameterType::Float, true)) p->value = value;
}
float Animator::GetFloat(const std::string& name) const {
  const Param* p = FindParam(name);
  return p ? p->value : 0.0f;
}
void Animator::SetInteger(const std::string& name, int32_t value) {
  // Parameters of every type are held as a float, so whole numbers are exact only up to 16777216.
  if (Param* p = FindParam(name, AnimatorParameterType::Int, true)) p->value = static_cast<float>(value);
}
int32_t Animator::GetInteger(const std::string& name) const {
  const Param* p = FindParam(name);
  // The getters do not check the type: a Float of 2.7 reads as 2 here, and an unknown name as 0.
  return p ? static_cast<int32_t>(p->value) : 0;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Param* p = FindParam(name, AnimatorParameterType::Bool, true)) p->value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
  const Param* p = FindParam(name);
  return p && p->value != 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimatorParameterType::Trigger, true)) p->value = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Param* p = FindParam(name, AnimatorParameterType::Trigger, false)) p->value = 0.0f;
}
bool Animator::HasParameter(const std::string& name) const { return params_.count(name) > 0; }

bool Animator::HasState(int32_t layer, const std::string& stateName) const {
  const AnimatorController* m = machine();
  if (m == nullptr || layer < 0 || layer >= static_cast<int32_t>(m->layers().size())) return false;
  return m->layers()[layer].FindState(stateName) >= 0;
}

// A negative layer means each layer that has the state. The result is true once one is found, even
// if that layer was already playing it and was left alone.
bool Animator::Play(const std::string& stateName, int32_t layer, float normalizedTime) {
  const AnimatorController* m = machine();
  if (m == nullptr) return false;
  bool played = false;
  for (int32_t i = 0; i < static_cast<int32_t>(layers_.size()); ++i) {
    if (layer >= 0 && i != layer) continue;
    int32_t state = m->layers()[i].FindState(stateName);
    if (state < 0) continue;
    played = true;
    bool keep = normalizedTime == kKeepTime || std::isnan(normalizedTime);
    if (keep && layers_[i].state == state) continue;  // goes on where it is
    AnimationClipPtr clip = ClipOf(m->layers()[i].states[state]);
    // Turns the normalized time into seconds: 0.5 on a clip of 2 seconds starts at 1. Without a
    // clip the state counts as 1 second long.
    double len = clip ? clip->length() : 1.0;
    float at = keep || std::isinf(normalizedTime) ? 0.0f : normalizedTime;
    Enter(i, state, static_cast<double>(at) * len);
    // Poses the objects at once instead of at the next update; the clip's events wait for that
    // update.
    Sample(i);
  }
  return played;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
  AnimatorStateInfo info;
  const AnimatorController* m = machine();
  if (m == nullptr || layer < 0 || layer >= static_cast<int32_t>(layers_.size()) || layers_[layer].state < 0) return info;
  const AnimatorState& s = m->layers()[layer].states[layers_[layer].state];
  AnimationClipPtr clip = ClipOf(s);
  info.name = s.name;
  info.length = clip ? clip->length() : 1.0f;
  info.loop = clip && clip->isLooping();
  info.speed = StateSpeed(s);
  // Not wrapped: a looping clip that has run two and a half times gives 2.5.
  info.normalizedTime = info.length > 0.0f ? static_cast<float>(layers_[layer].time / info.length) : 0.0f;
  return info;
}

// All conditions must hold, so a transition without any always passes. An unknown parameter fails
// the transition, even under IfNot.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  using M = AnimatorCondition::Mode;
  for (const AnimatorCondition& c : t.conditions) {
    const Param* p = FindParam(c.parameter);
    if (p == nullptr) return false;
    float v = p->value;
    switch (c.mode) {
      case M::If: if (v == 0.0f) return false; break;
      case M::IfNot: if (v != 0.0f) return false; break;
      case M::Greater: if (!(v > c.threshold)) return false; break;
      case M::Less: if (!(v < c.threshold)) return false; break;
      case M::Equals: if (v != c.threshold) return false; break;
      case M::NotEqual: if (v == c.threshold) return false; break;
    }
  }
  return true;
}

// Called only once a transition is certain to be taken, so one that fails leaves its triggers set
// for a later try. Bools keep their value.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions) {
    auto it = params_.find(c.parameter);
    if (it != params_.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0.0f;
  }
}

void Animator::Raise(const AnimationEvent& e) {
  onEvent.Invoke(e);
  detail::SendToHandlers(gameObject(), e);
}

void Animator::Tick(float deltaTime, float unscaledDeltaTime) {
  if (!isActiveAndEnabled()) return;
  Update(updateMode == UpdateMode::UnscaledTime ? unscaledDeltaTime : deltaTime);
}

void Animator::Update(float dt) {
  const AnimatorController* m = machine();
  if (m == nullptr) return;
  for (int32_t li = 0; li < static_cast<int32_t>(layers_.size()); ++li) {
    Layer& layer = layers_[li];
    if (layer.state < 0) continue;
    // With no time passing only a newly entered state is handled, so it gets its pose even while
    // time stands still.
    if (dt <= 0.0f && !layer.fresh) continue;
    // The clip is asked for before layer.quiet is read, because resolving a clip rewrites that
    // flag.
    if (const AnimationClip* quiet = StateClip(li).get(); layer.quiet) {
      // Nothing but the time moves while the clip would set what its objects already hold.
      const double to = layer.time + static_cast<double>(dt) * StateSpeed(m->layers()[li].states[layer.state]);
      if (quiet == nullptr || quiet->curves().empty()) {
        layer.fresh = false;
        layer.time = to;
        continue;
      }
      if (static_cast<size_t>(li) < setters_.size()) {
        detail::CurveSetters& bound = setters_[li];
        const float at = quiet->LocalTime(to);
        if (detail::HoldsPose(*quiet, gameObject(), at, bound)) {
          layer.fresh = false;
          layer.time = to;
          continue;
        }
        // A clip bound to transform axes only runs no game code while it is sampled, and a quiet
        // state raises nothing and goes nowhere: a frame moves the time and samples the clip, no more.
        if (bound.clip.get() == quiet && bound.axesOnly && bound.registrations == AnimationBindings::registrations()) {
          layer.fresh = false;
          layer.time = to;
          detail::ApplyCurves(layer.clip, gameObject(), at, bound);
          continue;
        }
      }
    }
    // False means that a handler destroyed this animator or changed its controller, so neither the
    // members nor m may be touched again.
    if (!UpdateLayer(m, li, dt)) return;
  }
}

bool Animator::UpdateLayer(const AnimatorController* m, int32_t li, float dt) {
  // Watches for a handler destroying this animator; made only when a clip has events to raise.
  std::optional<Ref<Animator>> self;
  Layer& layer = layers_[li];
  const AnimatorLayer& def = m->layers()[li];
  const LayerIndex& ids = index_[li];
  const AnimatorState& state = def.states[layer.state];
  AnimationClipPtr clip = StateClip(li);  // held: event handlers may change the layer
  // Without a clip, or with one of zero length, a length of 1 avoids dividing by zero and makes
  // exit times count in seconds.
  double len = clip && clip->length() > 0.0f ? clip->length() : 1.0;
  float stateSpeed = StateSpeed(state);
  double from = layer.time;
  double to = from + static_cast<double>(dt) * stateSpeed;
  bool fresh = layer.fresh;
  // The flag and the time are stored before events are raised, so that a handler calling Play has
  // the last word on both.
  layer.fresh = false;
  layer.time = to;
  if (clip) {
    if (!clip->events().empty()) {
      if (!self) self.emplace(this);
      detail::RaiseEvents(*clip, from, to, fresh, [&](const AnimationEvent& e) { Raise(e); });
      // The reference is tested first, because the other two tests read members of an object that
      // may be gone.
      if (self->get() == nullptr || machine() != m || layers_.size() <= static_cast<size_t>(li)) return false;
      Sample(li);  // a handler may have moved the layer to another state
    } else {
      SampleClip(clip, gameObject(), layer.time, setters_, layers_.size(), li);
    }
  }
  // Transitions: from any state first, then from this state; the first that can go, goes.
  double nFrom = from / len, nTo = to / len;
  bool loops = clip && clip->isLooping();
  for (const int32_t ti : ids.outgoing[layer.state]) {
    const AnimatorTransition& t = def.transitions[ti];
    const bool anyState = t.from.empty();
    const int32_t target = ids.to[ti];
    // Without this, an unconditional transition from any state would enter its own target again at
    // each update.
    if (anyState && target == layer.state && t.conditions.empty()) continue;
    double crossAt = 0.0;
    if (t.hasExitTime) {
      double e = t.exitTime;
      if (loops && e < 1.0) {
        // Each loop passes the exit time once.
        double k = std::floor(nTo - e + kEpsilon);
        // With an exit time of 0.75, a step from 1.6 to 1.8 lengths raises the floor from 0 to 1
        // and crosses at 1.75; the next step, to 1.95, leaves it at 1 and is skipped. A state
        // entered right at its exit time sees no such rise, hence the test for fresh.
        if (k <= std::floor(nFrom - e + kEpsilon) && !(fresh && std::fabs(nFrom - e) < kEpsilon)) continue;
        crossAt = k + e;
      } else {
        if (nTo + kEpsilon < e) continue;
        // Once passed, this exit stays open while the conditions wait. With an exit time of 1, a
        // step from 0.95 to 1.05 crosses at 1, but one from 1.5 to 1.6 counts from 1.5, so only
        // time of this frame carries over.
        crossAt = std::max(e, nFrom);
      }
    }
    if (!ConditionsHold(t)) continue;
    ConsumeTriggers(t);
    const AnimatorState& next = def.states[target];
    AnimationClipPtr nextClip = ClipOf(next);
    double nextLen = nextClip && nextClip->length() > 0.0f ? nextClip->length() : 1.0;
    // Time past the exit point carries into the next state, so chains of timed states keep
    // exactly to the frame deltas.
    double overflowSeconds = 0.0;
    // Dividing by the speed gives frame seconds: 0.1 lengths past the exit of a 2 second clip at
    // speed 2 is 0.1 seconds. The lower bound of 0 covers an exit let through by the epsilon just
    // before its point.
    if (t.hasExitTime && stateSpeed != 0.0f) overflowSeconds = std::max(0.0, (nTo - crossAt) * len / stateSpeed);
    // The offset is a fraction of the next clip's length, and the time carried over runs at the
    // next state's speed.
    Enter(li, target, t.offset * nextLen + overflowSeconds * StateSpeed(next));
    if (overflowSeconds > 0.0 && nextClip) {
      // The next state has already used part of this frame. Its events up to the new time are
      // raised right here, and the next update continues from there instead of treating the state
      // as newly entered.
      layer.fresh = false;
      if (!nextClip->events().empty()) {
        if (!self) self.emplace(this);
        detail::RaiseEvents(*nextClip, t.offset * nextLen, layer.time, true,
                            [&](const AnimationEvent& e) { Raise(e); });
        if (self->get() == nullptr || machine() != m) return false;
      }
    }
    // Replaces the old state's pose in the same frame.
    Sample(li);
    // The list being walked belongs to the state just left, so the new state's own transitions
    // wait for the next update.
    break;
  }
  return true;
}

}  // namespace engine
