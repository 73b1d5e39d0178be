/*
 * Maps prefab fields onto Animation and Animator components through reader callbacks; for the
 * optional settings, a field left out keeps the component's current value.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"

namespace engine {

void RegisterAnimComponents() {
  ComponentTypes::Register<Animation>("Animation", [](Animation& a, const FieldReader& f) {
    for (const std::string& path : f.Strings("clips")) {
      // A path that yields no clip is skipped, so the first one that loads becomes the default.
      if (AnimationClipPtr clip = AnimationClips::Get(path)) a.AddClip(clip);
    }
    // Read after the list so that an explicit clip replaces that default; an empty result leaves
    // no default to play.
    if (f.Has("clip")) a.SetClip(AnimationClips::Get(f.String("clip")));
    a.playAutomatically = f.Bool("playAutomatically", a.playAutomatically);
    a.unscaledTime = f.Bool("unscaledTime", a.unscaledTime);
  });
  ComponentTypes::Register<Animator>("Animator", [](Animator& a, const FieldReader& f) {
    if (f.Has("controller")) a.SetController(AnimatorController::Load(f.String("controller")));
    std::string mode = f.String("updateMode", "Normal");
    if (mode == "UnscaledTime") a.updateMode = Animator::UpdateMode::UnscaledTime;
    else if (mode != "Normal") Log::Error("Animator prefab field updateMode: unknown value \"" + mode + "\"");
    a.speed = f.Float("speed", a.speed);
  });
}

}  // namespace engine
