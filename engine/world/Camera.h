// The battle camera: orthographic, looking straight down on the ground plane with +x to the right and
// +z up the screen. It shows 2 x orthographicSize world units of depth (z) over the design canvas's
// height and as much width as the canvas's aspect gives (see Screen), centred on its world x and z: a rig that moves or shakes moves the view. A point's height y
// lifts it up the screen by y x heightLean. Enabled cameras draw by depth in one Renderer layer
// below the UI canvases; each clears to its colour and draws the renderers of its culling mask.
//
// Viewport points run 0..1 from the bottom left of the view; screen points are device pixels from
// the bottom left (as touches arrive); design points are the painter's pixels (top left, y down).
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Painter;

enum class CameraClearFlags { SolidColor, Nothing };

class Camera : public Behaviour {
 public:
  // The Renderer layer order of the world (the UI canvases draw at 1000, over it).
  static constexpr int32_t kRenderOrder = 0;

  Camera();

  // The enabled camera tagged "MainCamera", else the first enabled one; nullptr when none.
  static Camera* main();
  // Every enabled camera, lowest depth first (equal depths in the order enabled).
  static const std::vector<Camera*>& allCameras();

  bool orthographic() const { return true; }
  // Half the visible height in world units; values <= 0 are refused with an error line.
  float orthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float size);
  // Visible width over height: 720 over the design height of the screen.
  float aspect() const;
  // Screen lift of one unit of height (world z units per unit of y).
  float heightLean() const { return heightLean_; }
  void SetHeightLean(float lean) { heightLean_ = lean; }
  // Bit i draws renderers on objects of layer i.
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t mask) { cullingMask_ = mask; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  // Cameras draw from low depth to high.
  float depth() const { return depth_; }
  void SetDepth(float depth);

  // The world point at the centre of the view (the camera's world x and z, on the ground).
  Vector3 viewCenter() const;
  // Design pixels per world unit.
  float pixelsPerUnit() const;

  // x, y in 0..1 over the view; z is the camera's height above the point (its distance).
  Vector3 WorldToViewportPoint(Vector3 world) const;
  // The ground point (y = 0) under a viewport point (its z is ignored).
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // Device pixels from the bottom left; z as for the viewport.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The ground point (y = 0) under a device pixel.
  Vector3 ScreenToGroundPoint(Vector2 screen) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const { return ScreenToGroundPoint(Vector2(screen.x, screen.y)); }
  // Design pixels (top left, y down), as the painter and input count.
  Vector2 WorldToDesignPoint(Vector3 world) const;
  Vector3 DesignToGroundPoint(Vector2 design) const;

  // Draws what this camera sees into the painter (the world layer does it for every camera).
  void Render(Painter& painter);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographicSize_ = 5.0f;
  float heightLean_;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 1.0f};
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  float depth_ = 0.0f;
};

}  // namespace engine
