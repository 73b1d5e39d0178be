// The battle camera rig "CameraControlM": it carries the orthographic main camera ("Child/Camera"), the
// UI camera ("Child/UICamera") and the music source ("backgroundmusic"). It sizes the camera for the
// screen's aspect so the room's visible width is the same on every screen, follows the hero at each
// physics step while a room is played (framing the room between the HUD's top bar and the joystick's band,
// so no wall-less band and no cell under the bar shows at rest), zooms out once when a battle's screen opens, and lets the defence
// build phase drag the view. One rig for the app's life; its component is the shared Instance().
#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/world/Camera.h"
#include "src/core/PauseObject.h"

class CameraStartCtrl;

#define CameraControlM_FIELDS(F) \
  F(engine::Ref<engine::Camera>, uiCamera) /* set in the template */

class CameraControlM : public PauseObject {
 public:
  enum class CameraMode : int32_t { Wait = 0, Follow = 1, Follow_Verticle = 2, MapEdit = 3 };

  CameraControlM();
  CameraControlM(const CameraControlM& other);
  ~CameraControlM() override;

  // The rig's component, none before the scene has one.
  static CameraControlM* Instance() { return sInstance; }
  // A developer switch: the rig sits on the hero instead of smoothing toward it.
  static inline bool CameraFollow = false;

  // r = (DesignWidth / DesignHeight) / (Width / Height), 1 on a 9:16 screen, larger on taller ones.
  static float AspectRatio();

  void ResetCameraSize();
  void PlayStartAnimate(std::function<void()> callback = nullptr);
  void RemoveStartAnimate();
  void DeInit() { RemoveStartAnimate(); }
  void ResetCameraPosition();
  void CameraPositionZero();
  void SetCameraPosition(float x, float y, float z);
  engine::Vector3 GetCameraPosition() const;
  void SetCameraMode(CameraMode value) { mode = value; }
  CameraMode GetCameraMode() const { return mode; }
  void SetCameraSpeed(float value) { speed = value; }
  void ResetCameraSpeed();
  // The hand-over after the hero's drop-in: the default speed, following vertically.
  void FollowDefault();
  float GetCameraSpeed() const { return speed; }
  void SetCurrentRoom(int32_t roomId);
  engine::Vector3 GetCameraEndPosition() const;
  // The rig's depth range that frames the current room at the camera's size: its rows and walls kept
  // between the HUD's top bar and the joystick's band. A room shorter than that band sits in its middle
  // (low = high), and so do rows that fit it without their walls; a taller one is followed but never past
  // its top or bottom wall. False without a room.
  bool FramedDepth(float& low, float& high) const;
  // The size the room is played at: the screen's played size, or more on a screen wider than 9:16 (a
  // tablet) too short for the room's rows between the HUD's top bar and the joystick's band: enough to frame them all
  // when the view then shows no more than the room's deep side walls, else (a room too tall for that)
  // widened up to the room with its walls' faces and followed.
  float PlaySize() const;
  // One step of the map-edit drag; the build phase calls it every frame.
  void DragCamera();
  engine::Camera* M_Camera() const;
  float CameraStartSize() const { return mCameraStartSize; }
  bool StartAnimating() const;
  // The follow of one physics step of dt seconds (FixedUpdate calls it with the step's time).
  void FollowStep(float dt);

  engine::Ref<engine::Camera> m_Camera;
  PREFAB_FIELDS(CameraControlM, CameraControlM_FIELDS)
  float minx = 0.0f, maxx = 0.0f, miny = 0.0f, maxy = 0.0f;
  engine::Vector3 velocity{1.0f, 1.0f, 1.0f};
  float distanceDamp = 0.15f;  // seconds
  float speed = 30.0f;
  float dragSpeed = 20.0f;
  engine::Vector3 dragOrigin;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void FixedUpdate() override;

 private:
  void Bounds();

  static inline CameraControlM* sInstance = nullptr;
  CameraMode mode = CameraMode::Follow_Verticle;
  float mCameraStartSize = 0.0f;
  std::unique_ptr<CameraStartCtrl> mStartCtrl;
};
