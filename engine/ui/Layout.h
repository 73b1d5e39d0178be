// Automatic layout of UI children: horizontal, vertical and grid layout groups, the size fitter that
// makes a rectangle as big as its content, and the per-element size wishes they read (LayoutElement,
// texts' and images' preferred sizes). Runs before drawing (Canvas::UpdateLayouts) where something
// marked the layout as changed, or on demand (LayoutRebuilder). Widths are settled for the whole
// tree before heights, so a text's height can follow the width it was given.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/LookKey.h"

namespace engine {

class FieldReader;

class RectTransform;

// Something that tells the layout how big it wants to be; -1 means "no wish" for min, preferred and
// flexible sizes. axis 0 is the width, 1 the height.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float GetMinSize(int axis) const { return -1.0f; }
  virtual float GetPreferredSize(int axis) const { return -1.0f; }
  virtual float GetFlexibleSize(int axis) const { return -1.0f; }
  // Higher wins when several components of one object answer.
  virtual int32_t layoutPriority() const { return 0; }
  // Called before the sizes of an axis are read (groups compute their totals here).
  virtual void CalculateLayoutInput(int axis) {}
};

// A component that places children (layout groups) or sizes itself (size fitter) during layout.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayout(int axis) = 0;
};

// A layout component whose settings are plain fields the game may change at any time: each frame,
// before the layout runs, the canvas compares what the layout reads of it with what it read last and
// marks its rectangle when that changed. Switching it on or off marks too.
class LayoutWatch {
 public:
  virtual ~LayoutWatch();
  // Compares every watched component with the last frame and marks the changed ones' rectangles.
  static void CheckAll();

 protected:
  // Writes every value the layout reads from this component.
  virtual void WriteLayoutState(LookKey& key) const = 0;
  void StartWatching(Behaviour* self);
  void StopWatching();

 private:
  void MarkOwner() const;
  Behaviour* owner_ = nullptr;
  LookKey last_;
};

// Explicit size wishes of one element, and leaving it out of its parent's layout.
class LayoutElement : public Behaviour, public ILayoutElement, public LayoutWatch {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(LayoutElement& e, const FieldReader& f);
  bool ignoreLayout = false;
  float minWidth = -1.0f, minHeight = -1.0f;
  float preferredWidth = -1.0f, preferredHeight = -1.0f;
  float flexibleWidth = -1.0f, flexibleHeight = -1.0f;
  int32_t priority = 1;

  float GetMinSize(int axis) const override { return axis == 0 ? minWidth : minHeight; }
  float GetPreferredSize(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
  float GetFlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
  int32_t layoutPriority() const override { return priority; }

 protected:
  void OnEnable() override { StartWatching(this); }
  void OnDisable() override { StopWatching(); }
  void WriteLayoutState(LookKey& key) const override;
};

struct RectOffset {
  int32_t left = 0, right = 0, top = 0, bottom = 0;
  int32_t horizontal() const { return left + right; }
  int32_t vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutController, public LayoutWatch {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(LayoutGroup& g, const FieldReader& f);
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float GetMinSize(int axis) const override { return totalMin_[axis]; }
  float GetPreferredSize(int axis) const override { return totalPreferred_[axis]; }
  float GetFlexibleSize(int axis) const override { return totalFlexible_[axis]; }

  RectTransform* rectTransform() const;
  // Active children with a RectTransform that do not ignore layout, in sibling order.
  std::vector<RectTransform*> LayoutChildren() const;

 protected:
  void OnEnable() override { StartWatching(this); }
  void OnDisable() override { StopWatching(); }
  // Padding, alignment and which children are laid out; groups add their own settings.
  void WriteLayoutState(LookKey& key) const override;
  void SetLayoutInput(float min, float preferred, float flexible, int axis);
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

  std::vector<RectTransform*> children_;  // gathered at the start of each layout call
  float totalMin_[2] = {0, 0};
  float totalPreferred_[2] = {0, 0};
  float totalFlexible_[2] = {0, 0};

 private:
  // The active rectangle children with their live LayoutElement, as the watch last found them: the
  // list holds while the scene keeps its shape (components coming and going included) and its live
  // behaviours, so the watch's check of every layout pass re-reads only their ignoreLayout fields.
  struct KeptChild {
    const RectTransform* rect;
    const LayoutElement* element;  // the one IgnoresLayout reads, when it is live
  };
  struct KeptChildren {
    uint64_t version = 0;  // 0: not gathered
    std::vector<KeptChild> list;
    KeptChildren() = default;
    KeptChildren(const KeptChildren&) {}  // a copy has children of its own
    KeptChildren& operator=(const KeptChildren&) {
      version = 0;
      list.clear();
      return *this;
    }
  };
  void WriteChildren(LookKey& key) const;
  mutable KeptChildren keptChildren_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(HorizontalOrVerticalLayoutGroup& g, const FieldReader& f);
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;

 protected:
  void WriteLayoutState(LookKey& key) const override;
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform* child, int axis, bool control, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(HorizontalLayoutGroup& g, const FieldReader& f);
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(VerticalLayoutGroup& g, const FieldReader& f);
  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(GridLayoutGroup& g, const FieldReader& f);
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int32_t constraintCount = 2;

  void CalculateLayoutInput(int axis) override;
  void SetLayout(int axis) override;

 protected:
  void WriteLayoutState(LookKey& key) const override;
};

// Sizes its own rectangle to its content's wish on each axis.
class ContentSizeFitter : public Behaviour, public ILayoutController, public LayoutWatch {
 public:
  // Sets the fields a prefab gives; the others keep their values (ComponentTypes calls it).
  static void ReadFields(ContentSizeFitter& c, const FieldReader& f);
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout(int axis) override;

 protected:
  void OnEnable() override { StartWatching(this); }
  void OnDisable() override { StopWatching(); }
  void WriteLayoutState(LookKey& key) const override;
};

struct LayoutUtility {
  // The wish of an element on an axis from its ILayoutElement components (highest priority wins;
  // -1 answers are skipped); min and preferred default to 0, preferred is at least min.
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static bool IgnoresLayout(const RectTransform* rect);
};

struct LayoutRebuilder {
  // Lays out the subtree below root now: widths first (inputs bottom-up, placement top-down), then
  // heights.
  static void ForceRebuildLayoutImmediate(RectTransform* root);
  // Asks for the layout around rect to run again before the next drawing (a component whose size
  // wishes changed in a way the layout cannot see).
  static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
