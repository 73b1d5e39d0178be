// A canvas: the root of a UI tree drawn over the battle view, the size of the design canvas (720 wide
// on a phone, the height following the screen's shape; 1280 tall on a tablet, the width following). Canvases draw by sorting order;
// a nested canvas with its own order (override sorting) draws in that order among the others. The
// first enabled canvas registers the UI's draw layer with the Renderer and its frame hooks. A nested
// canvas that is disabled hides its subtree.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class FieldReader;

class GameObject;
class Graphic;
class Painter;
class RectTransform;

class Canvas : public Behaviour {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Canvas& c, const FieldReader& f);
  // The Renderer layer order of the UI (the battle view draws below it).
  static constexpr int32_t kRenderOrder = 1000;
  static constexpr float kReferenceWidth = 720.0f;
  static constexpr float kReferenceHeight = 1280.0f;

  Canvas() = default;
  Canvas(const Canvas& other);

  int32_t sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }
  // A nested canvas draws with its own sorting order instead of inside its parent canvas.
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }
  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // Design pixels per canvas unit (1: the canvas is laid out in design pixels).
  float scaleFactor() const { return 1.0f; }
  RectTransform* rectTransform() const;
  // The area the canvas covers on the device, in device pixels (the whole screen).
  Rect pixelRect() const;

  // The root canvas size: the screen's design width x design height.
  static Vector2 DesignSize();
  // Every enabled canvas, in the order they were enabled.
  static const std::vector<Canvas*>& All();

  // Runs the layout of every canvas (layout groups, size fitters, root sizes). The frame does it
  // after LateUpdate and before drawing; tests call it to read positions.
  static void UpdateLayouts();
  // Draws every canvas, lowest sorting order first; returns the number of graphics drawn.
  static int32_t DrawAll(Painter& painter);
  // The graphics a frame would draw, in the order it draws them (the last one on top): hidden subtrees
  // and faded-out groups left out, as DrawAll leaves them. Nothing is drawn.
  static std::vector<Graphic*> DrawOrder();
  // The top-most raycast target under a world point (design pixels, y up), honouring canvas order,
  // masks, canvas groups and raycast filters; nullptr when none.
  static Graphic* RaycastTop(Vector2 worldPoint);
  // Every raycast target under the point, top-most first.
  static std::vector<Graphic*> RaycastAll(Vector2 worldPoint);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int32_t sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

// Fades, disables or lets clicks through a whole subtree.
class CanvasGroup : public Behaviour {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(CanvasGroup& g, const FieldReader& f);
  CanvasGroup() = default;
  CanvasGroup(const CanvasGroup& other);
  ~CanvasGroup() override;
  CanvasGroup& operator=(const CanvasGroup&) = delete;
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
  // Ignores the groups above it for interactable and raycasts (not for alpha).
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool value);
  // Whether any group in existence (templates and disabled ones included) ignores the groups above
  // it: if none does, nothing below a group with blocksRaycasts off can be hit, and raycasts skip it.
  static bool AnyIgnoresParents() { return ignoring_ > 0; }

  // Whether the groups from obj up allow interaction (enabled groups only).
  static bool AllowsInteraction(const GameObject* obj);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
  static inline int32_t ignoring_ = 0;  // the groups with ignoreParentGroups on
};

// Clips its children to its rectangle (drawing and raycasts); with showMaskGraphic off its own
// graphic is not drawn.
class Mask : public Behaviour {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(Mask& m, const FieldReader& f);
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool value) { showMaskGraphic_ = value; }

 private:
  bool showMaskGraphic_ = true;
};

// Clips its children to its rectangle, without a graphic of its own.
class RectMask2D : public Behaviour {};

}  // namespace engine
