/*
 * Advances the game one frame at a time: Step moves the shared clock, then runs starts, behaviour
 * lists, hooks and routines in a fixed order, and destroys queued objects last. Quitting uses two
 * flags: one records the request, the other makes RunQuit broadcast once until BeginRun clears
 * both.
 */
#include "engine/scene/FrameLoop.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/internal/SceneInternals.h"

namespace engine {

namespace detail {
void SetApplicationFocused(bool focused);
}

namespace {
struct LoopState {
  bool quitRequested = false;
  bool quitSent = false;
};
LoopState& Loop() {
  static LoopState state;
  return state;
}
}  // namespace

using detail::Clock;
using detail::RoutineTask;
using detail::SceneInternals;

int FrameLoop::AddHook(FramePhase phase, std::function<void()> hook, int order) {
  return SceneInternals::Get().AddHook(phase, std::move(hook), order);
}

void FrameLoop::RemoveHook(int id) { SceneInternals::Get().RemoveHook(id); }

void FrameLoop::Step(float unscaledDelta) {
  SceneInternals& scene = SceneInternals::Get();
  detail::ClockState& clock = Clock();
  // A negative delta counts as zero, so unscaled time can't run backwards.
  const float delta = std::max(0.0f, unscaledDelta);
  ++clock.frameCount;
  clock.unscaledDeltaTime = delta;
  clock.unscaledTime += delta;
  // The cap applies before the scale: with a maximum of 0.1 and timeScale 2, a 0.5 s frame adds
  // 0.2 to time but 0.5 to unscaledTime.
  clock.deltaTime = std::min(delta, clock.maximumDeltaTime) * clock.timeScale;
  clock.time += clock.deltaTime;

  scene.RunStarts();
  // As many fixed steps as the scaled clock has moved past the last one; none while time stands.
  while (clock.time - clock.fixedTime >= clock.fixedDeltaTime - 1e-7) {
    // Advanced before the callbacks, so they see this step's own time. With a step of 0.02 and
    // time 0.05 ahead, two steps run and 0.01 carries over to the next frame.
    clock.fixedTime += clock.fixedDeltaTime;
    clock.inFixedStep = true;
    scene.RunList(SceneInternals::kFixed);
    scene.RunHooks(FramePhase::FixedStep);
    clock.inFixedStep = false;
    // Behaviours queued during this step start before the next step or Update.
    scene.RunStarts();
  }
  scene.RunHooks(FramePhase::PreUpdate);
  scene.RunStarts();
  scene.RunList(SceneInternals::kUpdate);
  RoutineTask::RunPass();
  scene.RunHooks(FramePhase::PostUpdate);
  scene.RunList(SceneInternals::kLate);
  scene.RunHooks(FramePhase::PostLateUpdate);
  RoutineTask::RunEndOfFramePass();
  scene.DestroyQueued();
}

void FrameLoop::RequestQuit() { Loop().quitRequested = true; }
bool FrameLoop::QuitRequested() { return Loop().quitRequested; }

void FrameLoop::BeginRun() {
  Loop().quitRequested = false;
  Loop().quitSent = false;
}

void FrameLoop::RunQuit() {
  if (Loop().quitSent) return;
  // Set before sending, so a RunQuit made from inside a callback returns at once.
  Loop().quitSent = true;
  SceneInternals::Get().SendToLive("OnApplicationQuit", [](Behaviour* b) { SceneInternals::SendQuit(b); });
}

void FrameLoop::SendApplicationPause(bool paused) {
  SceneInternals::Get().SendToLive("OnApplicationPause", [paused](Behaviour* b) { SceneInternals::SendPause(b, paused); });
}

void FrameLoop::SendApplicationFocus(bool focused) {
  // Stored first, so Application::isFocused already gives the new value inside the callbacks.
  detail::SetApplicationFocused(focused);
  SceneInternals::Get().SendToLive("OnApplicationFocus", [focused](Behaviour* b) { SceneInternals::SendFocus(b, focused); });
}

void FrameLoop::ResetForTest() {
  Scene::Clear();
  Clock() = detail::ClockState();
  Loop() = LoopState();
}

}  // namespace engine
