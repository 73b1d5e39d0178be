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
class Transform;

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
  // The raycasts' note that no live raycast target is at or below the object. Kept on rectangles only,
  // and wiped (there and up the parents) whenever the scene says something may have brought one into
  // the subtree (Canvas.cpp). A copy starts without one: its object is new to the scene.
  struct Note {
    bool set = false;
    Note() = default;
    Note(const Note&) {}
    Note& operator=(const Note&) {
      set = false;
      return *this;
    }
  };
  mutable Note noTargets;
};

// The kinds of go's components, sorted again only when its components changed since last asked.
const ComponentKinds& KindsOf(const GameObject* go);

// The kinds a rectangle keeps, as they are (not sorted again); nullptr for a plain transform.
ComponentKinds* KeptKinds(const Transform* transform);

// Wipes the raycasts' notes that something new in go's subtree may have made wrong: go's own and
// those of the rectangles above it up to the first without one. The first rectangle above a
// rectangle without a note has none either, unless the way down to it passes an object switched
// off: a note is written only over notes below it, and a wipe always goes on up. Plain transforms
// never keep one (nor do rectangles above them), so a wipe stops at the first. The scene calls it
// for every object placed, switched on, given a component or with a behaviour switched on.
void ForgetTargetNotes(const GameObject* go);

// Whether a part is switched on (parts that are not behaviours always are).
bool IsLive(const Behaviour* behaviour);

}  // namespace engine
