// What the UI's per-frame walks (drawing, raycasts, layout, text effects) need to know about the
// components of one UI object, sorted by kind once and kept on its RectTransform until the object's
// components change. Owned by the RectTransform; filled by KindsOf.
#pragma once
#include <cstdint>
#include <vector>

namespace engine {

class Behaviour;
class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class ILayoutController;
class ILayoutElement;
class LayoutGroup;
class LayoutElement;
class Mask;
class RaycastFilter;
class RectMask2D;
class TextEffect;

struct ComponentKinds {
  template <typename T>
  struct Part {
    T* part;
    const Behaviour* behaviour;  // nullptr when the part is not a behaviour (always live)
  };

  Canvas* canvas = nullptr;  // the last canvas
  std::vector<CanvasGroup*> groups;
  std::vector<Mask*> masks;
  std::vector<RectMask2D*> rectMasks;
  std::vector<Graphic*> graphics;
  std::vector<TextEffect*> effects;
  std::vector<Part<const RaycastFilter>> filters;
  std::vector<Part<ILayoutElement>> layoutElements;
  std::vector<Part<ILayoutController>> selfControllers;  // controllers that are not layout groups
  std::vector<LayoutGroup*> layoutGroups;
  LayoutElement* layoutElement = nullptr;  // the first one

  uint64_t stamp = 0;  // the object's component stamp when sorted (stamps start at 1)
  // The raycasts' note that no live raycast target is at or below the object: the UI version
  // (Canvas.cpp) it was found at, 0 when none was found. Good while that version stays.
  mutable uint64_t noTargetsAt = 0;
};

// The kinds of go's components, sorted again only when its components changed since last asked.
const ComponentKinds& KindsOf(const GameObject* go);

// Whether a part is switched on (parts that are not behaviours always are).
bool IsLive(const Behaviour* behaviour);

}  // namespace engine
