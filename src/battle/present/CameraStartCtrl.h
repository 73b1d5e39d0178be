// The opening zoom of a battle: the main camera's orthographic size grows from startsize to endsize
// over time seconds of battle time (so it stands still while paused), then OnEnd runs. Owned by the
// battle camera, which restarts it on every call of its PlayStartAnimate.
#pragma once
#include <functional>

#include "engine/scene/Ref.h"
#include "engine/world/Camera.h"

class CameraStartCtrl {
 public:
  CameraStartCtrl(engine::Camera* camera, float startsize, float endsize, float time, std::function<void()> onEnd);
  ~CameraStartCtrl();
  CameraStartCtrl(const CameraStartCtrl&) = delete;
  CameraStartCtrl& operator=(const CameraStartCtrl&) = delete;

  // Notes the start time and registers the per-frame step, unless it already runs.
  void Begin();
  // Stops without finishing (the size stays where it is).
  void DeInit();
  void OnUpdate(float delta);

  engine::Ref<engine::Camera> camera;
  float startsize = 0.0f;
  float endsize = 0.0f;
  float time = 0.0f;       // seconds
  float starttime = 0.0f;  // battle time at Begin
  bool bInit = false;
  std::function<void()> OnEnd;
};
