#include "engine/ui/Canvas.h"

#include "engine/ui/FieldEnums.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageBakery.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

struct Registry {
  std::vector<Canvas*> canvases;
  uint64_t changes = 0;  // a canvas came or went
  Renderer::LayerToken layer = 0;
  bool hooked = false;
};
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

// What one object contributes to drawing and raycasts, found in one pass over its components.
struct NodeParts {
  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  bool clips = false;
  bool hideOwnGraphic = false;
  Graphic* graphics[4] = {nullptr, nullptr, nullptr, nullptr};
  int graphicCount = 0;
};

NodeParts Inspect(const GameObject* go) {
  NodeParts parts;
  const ComponentKinds& kinds = KindsOf(go);
  for (Graphic* g : kinds.graphics) {
    if (parts.graphicCount < 4) parts.graphics[parts.graphicCount++] = g;
  }
  for (CanvasGroup* cg : kinds.groups) {
    if (cg->enabled()) parts.group = cg;
  }
  for (Mask* m : kinds.masks) {
    if (m->enabled()) {
      parts.clips = true;
      parts.hideOwnGraphic = !m->showMaskGraphic();
    }
  }
  for (RectMask2D* r : kinds.rectMasks) {
    if (r->enabled()) parts.clips = true;
  }
  parts.canvas = kinds.canvas;
  return parts;
}

struct Batch {
  Canvas* canvas;
  int32_t order;
  size_t sequence;
  bool root;  // no enabled canvas above it
};

// The canvases on an active canvas's parents, nearest first: whether any of them is enabled makes it a
// nested canvas. Which canvases they are changes only with the scene's shape.
void CanvasesAbove(const Canvas* c, std::vector<Canvas*>& above) {
  for (const Transform* t = c->transform()->parent(); t != nullptr; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (KindsOf(go).canvas == nullptr) continue;  // no canvas at all: most of the parents
    for (Component* part : go->components()) {
      if (auto* other = dynamic_cast<Canvas*>(part); other != nullptr) above.push_back(other);
    }
  }
}

bool AnyEnabled(const std::vector<Canvas*>& canvases, size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (canvases[i]->enabled()) return true;
  }
  return false;
}

// Whether an object of an enabled canvas's parents has an enabled canvas of its own (as isRootCanvas
// asks it, without gathering the parents' canvases into a list).
bool ParentCanvasEnabled(const Canvas* c) {
  for (const Transform* t = c->transform()->parent(); t != nullptr; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (KindsOf(go).canvas == nullptr) continue;  // no canvas at all: most of the parents
    for (Component* part : go->components()) {
      if (auto* other = dynamic_cast<Canvas*>(part); other != nullptr && other->enabled()) return true;
    }
  }
  return false;
}

// The live canvases with the canvases above each, as the scene's shape and the canvases that came and
// went leave them: the walk up every canvas's parents is made again only when one of these changed.
// Whether a canvas is live, which of those above it are enabled, and the sorting fields are read fresh.
struct Candidates {
  struct One {
    Canvas* canvas;
    size_t sequence;           // place in the registry
    size_t aboveFrom, aboveTo;  // its canvases in `above`
  };
  uint64_t shape = 0;
  uint64_t changes = 0;
  bool known = false;
  std::vector<One> list;
  std::vector<Canvas*> above;

  void Refresh() {
    const Registry& r = TheRegistry();
    const uint64_t nowShape = Scene::shapeVersion();
    if (known && shape == nowShape && changes == r.changes) return;
    known = true;
    shape = nowShape;
    changes = r.changes;
    list.clear();
    above.clear();
    for (size_t i = 0; i < r.canvases.size(); ++i) {
      Canvas* c = r.canvases[i];
      if (!c->isActiveAndEnabled()) continue;
      const size_t from = above.size();
      CanvasesAbove(c, above);
      list.push_back({c, i, from, above.size()});
    }
  }
};

Candidates& TheCandidates() {
  static Candidates candidates;
  return candidates;
}

// The canvases drawn in their own turn, lowest order first. Asked several times a frame (the layout
// pass, the settling of an undrawn frame, every held finger's raycast): the lists are lent from a few
// kept ones, so that a frame makes none, and a walk started inside another one gets a list of its own.
class Batches {
 public:
  Batches() {
    if (Spare().empty()) {
      list_ = std::make_unique<std::vector<Batch>>();
    } else {
      list_ = std::move(Spare().back());
      Spare().pop_back();
    }
    Candidates& candidates = TheCandidates();
    candidates.Refresh();
    for (const Candidates::One& one : candidates.list) {
      Canvas* c = one.canvas;
      if (!c->isActiveAndEnabled()) continue;
      // An active canvas has active parents: any enabled canvas above it makes it a nested one.
      const bool root = !AnyEnabled(candidates.above, one.aboveFrom, one.aboveTo);
      if (root || c->overrideSorting()) list_->push_back({c, c->sortingOrder(), one.sequence, root});
    }
    // Lowest order first, equal orders in the registry's order: an insertion sort, for a handful of
    // canvases, without the buffer a stable sort asks for.
    std::vector<Batch>& list = *list_;
    for (size_t i = 1; i < list.size(); ++i) {
      const Batch b = list[i];
      size_t j = i;
      for (; j > 0 && list[j - 1].order > b.order; --j) list[j] = list[j - 1];
      list[j] = b;
    }
  }
  ~Batches() {
    list_->clear();
    Spare().push_back(std::move(list_));
  }
  Batches(const Batches&) = delete;
  Batches& operator=(const Batches&) = delete;
  std::vector<Batch>::const_iterator begin() const { return list_->begin(); }
  std::vector<Batch>::const_iterator end() const { return list_->end(); }
  std::vector<Batch>::const_reverse_iterator rbegin() const { return list_->rbegin(); }
  std::vector<Batch>::const_reverse_iterator rend() const { return list_->rend(); }

 private:
  static std::vector<std::unique_ptr<std::vector<Batch>>>& Spare() {
    static std::vector<std::unique_ptr<std::vector<Batch>>> spare;
    return spare;
  }
  std::unique_ptr<std::vector<Batch>> list_;
};

void DrawNode(GameObject* go, UIDrawContext& ctx, bool batchRoot) {
  if (!go->activeInHierarchy()) return;
  NodeParts parts = Inspect(go);
  // A nested canvas that is switched off hides its subtree (tab pages are shown this way); one with
  // its own order is drawn in its own turn.
  if (!batchRoot && parts.canvas && (!parts.canvas->enabled() || parts.canvas->overrideSorting())) return;
  auto* rt = detail::AsRect(go->transform());
  if (rt) rt->anchoredPosition();  // takes over any placement made through the Transform interface
  if (parts.group && parts.group->alpha() <= 0.0f) return;
  if (parts.group) ctx.painter.PushAlpha(parts.group->alpha());
  for (int i = 0; i < parts.graphicCount; ++i) {
    Graphic* g = parts.graphics[i];
    if (!g->isActiveAndEnabled() || (parts.hideOwnGraphic && i == 0)) continue;
    g->Draw(ctx);
    ++ctx.drawn;
  }
  bool clip = parts.clips && rt != nullptr;
  if (clip) ctx.painter.PushClip(ctx.ToPainter(rt->worldRect()));
  for (Transform* child : go->transform()->children()) DrawNode(child->gameObject(), ctx, false);
  if (clip) ctx.painter.PopClip();
  if (parts.group) ctx.painter.PopAlpha();
}

// DrawNode's walk without the drawing.
void OrderNode(GameObject* go, bool batchRoot, std::vector<Graphic*>& order) {
  if (!go->activeInHierarchy()) return;
  NodeParts parts = Inspect(go);
  if (!batchRoot && parts.canvas && (!parts.canvas->enabled() || parts.canvas->overrideSorting())) return;
  if (parts.group && parts.group->alpha() <= 0.0f) return;
  for (int i = 0; i < parts.graphicCount; ++i) {
    Graphic* g = parts.graphics[i];
    if (g->isActiveAndEnabled() && !(parts.hideOwnGraphic && i == 0)) order.push_back(g);
  }
  for (Transform* child : go->transform()->children()) OrderNode(child->gameObject(), false, order);
}

bool FiltersAllow(const Graphic* g, Vector2 point, const GameObject* stopAt) {
  for (const Transform* t = g->transform(); t != nullptr; t = t->parent()) {
    for (const auto& f : KindsOf(t->gameObject()).filters) {
      if (!IsLive(f.behaviour)) continue;
      if (!f.part->IsRaycastLocationValid(point)) return false;
    }
    if (t->gameObject() == stopAt) break;
  }
  return true;
}

void RaycastNode(GameObject* go, Vector2 point, bool batchRoot, bool blocked, const GameObject* root,
                 std::vector<Graphic*>& hits) {
  if (!go->activeInHierarchy()) return;
  NodeParts parts = Inspect(go);
  if (!batchRoot && parts.canvas && (!parts.canvas->enabled() || parts.canvas->overrideSorting())) return;
  if (parts.group) {
    blocked = parts.group->ignoreParentGroups() ? !parts.group->blocksRaycasts()
                                                 : (blocked || !parts.group->blocksRaycasts());
  }
  // Below a group that takes no raycasts (it lets them through) only a group that ignores its parents'
  // could take them again.
  if (blocked && !CanvasGroup::AnyIgnoresParents()) return;
  if (!blocked) {
    for (int i = 0; i < parts.graphicCount; ++i) {
      Graphic* g = parts.graphics[i];
      if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
      if (g->Raycast(point) && FiltersAllow(g, point, root)) hits.push_back(g);
    }
  }
  // A mask ends the search below it for points outside its rectangle.
  if (parts.clips) {
    const RectTransform* rt = detail::AsRect(go->transform());
    if (rt != nullptr && !rt->ContainsWorldPoint(point)) return;
  }
  for (Transform* child : go->transform()->children()) RaycastNode(child->gameObject(), point, false, blocked, root, hits);
}

struct TopmostWalk {
  Vector2 point;
  const GameObject* root;  // the batch's canvas object, where raycast filters stop
};

// RaycastNode's walk backwards, children before their object's own graphics and the last child first:
// the first hit met is the top-most of all of them, and nothing drawn under it is looked at.
// `open` comes back false when the object and everything active below it were looked at and none of
// their graphics is a live raycast target: a rectangle notes it, and until the scene reports something
// new in its subtree (ForgetTargetNotes) the walk passes it by at once (the battle's health bars and
// panels drawn above the joystick hold none). A plain transform keeps no note and is always open, so
// that a note is only ever written over notes on everything active below.
// The caller has looked at the note already and passes the object's kinds.
Graphic* TopmostNode(GameObject* go, const ComponentKinds& kinds, const TopmostWalk& walk, bool batchRoot, bool blocked,
                     bool& open) {
  // Inspect's findings read straight from the sorted kinds: this walk runs for every held finger every
  // frame, through every active object above the one hit.
  open = true;
  if (!batchRoot && kinds.canvas && (!kinds.canvas->enabled() || kinds.canvas->overrideSorting())) return nullptr;
  CanvasGroup* group = nullptr;
  for (CanvasGroup* cg : kinds.groups) {
    if (cg->enabled()) group = cg;
  }
  if (group) {
    blocked = group->ignoreParentGroups() ? !group->blocksRaycasts() : (blocked || !group->blocksRaycasts());
  }
  // A subtree whose group lets raycasts through hides nothing: its leaves are not walked unless a group
  // in it could take raycasts again.
  if (blocked && !CanvasGroup::AnyIgnoresParents()) return nullptr;
  bool clips = false;
  for (Mask* m : kinds.masks) clips = clips || m->enabled();
  for (RectMask2D* r : kinds.rectMasks) clips = clips || r->enabled();
  const RectTransform* rt = clips ? detail::AsRect(go->transform()) : nullptr;
  bool anyOpen = false;  // below: a live target met, or a part not looked at
  if (!(rt != nullptr && !rt->ContainsWorldPoint(walk.point))) {
    const std::vector<Transform*>& children = go->transform()->children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      GameObject* below = (*child)->gameObject();
      if (!below->activeInHierarchy()) continue;
      const ComponentKinds& belowKinds = KindsOf(below);
      if (belowKinds.noTargets.set) continue;
      bool childOpen = true;
      if (Graphic* hit = TopmostNode(below, belowKinds, walk, false, blocked, childOpen)) return hit;
      anyOpen = anyOpen || childOpen;
    }
  } else {
    anyOpen = true;  // the mask kept the children out of this point's walk
  }
  // Only the first four graphics of an object take part, as in drawing.
  const int count = static_cast<int>(std::min<size_t>(kinds.graphics.size(), 4));
  for (int i = count - 1; i >= 0; --i) {
    Graphic* g = kinds.graphics[static_cast<size_t>(i)];
    if (!g->isActiveAndEnabled() || !g->raycastTarget()) continue;
    anyOpen = true;
    if (blocked) break;
    if (g->Raycast(walk.point) && FiltersAllow(g, walk.point, walk.root)) return g;
  }
  open = anyOpen || detail::AsRect(go->transform()) == nullptr;
  if (!open) kinds.noTargets.set = true;
  return nullptr;
}

// A root canvas covers the design canvas.
void DriveRoot(Canvas* canvas, Vector2 size) {
  RectTransform* rt = canvas->rectTransform();
  if (rt == nullptr) return;
  if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) rt->SetAnchors(Vector2::zero(), Vector2::zero());
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot(Vector2(0.5f, 0.5f));
  if (rt->sizeDelta().x != size.x || rt->sizeDelta().y != size.y) rt->SetSizeDelta(size);
  Vector3 local = rt->localPosition();
  if (local.x != size.x * 0.5f || local.y != size.y * 0.5f) rt->SetAnchoredPosition(size * 0.5f);
}

// Rebuilds the layout where something was marked as changed since the layout last ran: from each
// marked layout root that has layout controllers, its whole subtree. Controlled objects above a root
// that only lead to it keep their layout (nothing they read changed).
void LayoutSubtrees(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  // The layout pass asks it of every child of every marked object (a battle's layer of combat
  // numbers has thousands).
  auto* rt = detail::AsRect(go->transform());
  if (rt != nullptr && !rt->layoutDirty()) return;
  if (rt != nullptr && rt->layoutRoot()) {
    const ComponentKinds& kinds = KindsOf(go);
    bool controlled = false;
    for (const auto& ctl : kinds.selfControllers) controlled = controlled || (ctl.behaviour && IsLive(ctl.behaviour));
    for (LayoutGroup* group : kinds.layoutGroups) controlled = controlled || group->isActiveAndEnabled();
    if (controlled) {
      LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
      return;
    }
  }
  for (Transform* child : go->transform()->children()) LayoutSubtrees(child->gameObject());
  if (rt != nullptr) rt->ClearLayoutDirty();
}

}  // namespace

Canvas::Canvas(const Canvas& other)
    : Behaviour(other), sortingOrder_(other.sortingOrder_), overrideSorting_(other.overrideSorting_) {}

bool Canvas::isRootCanvas() const {
  // Every parent of an active canvas is active: the quick walk sees what the search below would.
  if (gameObject()->activeInHierarchy()) return !ParentCanvasEnabled(this);
  Transform* p = transform()->parent();
  if (p == nullptr) return true;
  for (Canvas* c : p->gameObject()->GetComponentsInParent<Canvas>()) {
    if (c->enabled()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  for (Canvas* c : gameObject()->GetComponentsInParent<Canvas>()) {
    if (c->enabled()) root = c;
  }
  return root;
}

RectTransform* Canvas::rectTransform() const { return detail::AsRect(transform()); }

Rect Canvas::pixelRect() const {
  return Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

Vector2 Canvas::DesignSize() {
  return Vector2(static_cast<float>(Screen::designWidth()), static_cast<float>(Screen::designHeight()));
}

const std::vector<Canvas*>& Canvas::All() { return TheRegistry().canvases; }

void Canvas::OnEnable() {
  Registry& r = TheRegistry();
  // The raycasts' notes are wiped by what the scene reports as new below them.
  Scene::SetGrowthListener(&ForgetTargetNotes);
  if (!r.hooked) {
    r.hooked = true;
    FrameLoop::AddHook(FramePhase::PreUpdate, [] { EventSystem::ProcessCurrent(); });
    FrameLoop::AddHook(FramePhase::PostLateUpdate, [] { Canvas::UpdateLayouts(); });
  }
  // A frame not drawn still lays the canvases out, as drawing would: what is tapped next is where it shows.
  if (r.canvases.empty()) {
    r.layer = Renderer::AddLayer(kRenderOrder, [](Painter& p) { Canvas::DrawAll(p); }, [] { Canvas::UpdateLayouts(); });
  }
  r.canvases.push_back(this);
  ++r.changes;
}

void Canvas::OnDisable() {
  Registry& r = TheRegistry();
  r.canvases.erase(std::remove(r.canvases.begin(), r.canvases.end(), this), r.canvases.end());
  ++r.changes;
  if (r.canvases.empty() && r.layer != 0) {
    Renderer::RemoveLayer(r.layer);
    r.layer = 0;
  }
}

void Canvas::UpdateLayouts() {
  LayoutWatch::CheckAll();
  const Vector2 design = DesignSize();  // the same for every root canvas of the pass
  for (const Batch& b : Batches()) {
    if (b.root) DriveRoot(b.canvas, design);
    LayoutSubtrees(b.canvas->gameObject());
  }
}

int32_t Canvas::DrawAll(Painter& painter) {
  UpdateLayouts();
  UIDrawContext ctx{painter, static_cast<float>(painter.height())};
  // One pass of the picture cache: what it draws anew in this frame is bounded.
  struct Pass {
    Pass() { ImageBakery::BeginPass(); }
    ~Pass() { ImageBakery::EndPass(); }
  } pass;
  for (const Batch& b : Batches()) DrawNode(b.canvas->gameObject(), ctx, true);
  return ctx.drawn;
}

std::vector<Graphic*> Canvas::DrawOrder() {
  UpdateLayouts();
  std::vector<Graphic*> order;
  for (const Batch& b : Batches()) OrderNode(b.canvas->gameObject(), true, order);
  return order;
}

std::vector<Graphic*> Canvas::RaycastAll(Vector2 worldPoint) {
  std::vector<Graphic*> hits;
  for (const Batch& b : Batches()) RaycastNode(b.canvas->gameObject(), worldPoint, true, false, b.canvas->gameObject(), hits);
  std::reverse(hits.begin(), hits.end());  // drawn last = top-most
  return hits;
}

Graphic* Canvas::RaycastTop(Vector2 worldPoint) {
  // Asked for every held finger every frame: the walk stops at the first hit from the top.
  const Batches batches;
  for (auto b = batches.rbegin(); b != batches.rend(); ++b) {
    GameObject* root = b->canvas->gameObject();
    if (!root->activeInHierarchy()) continue;
    const ComponentKinds& kinds = KindsOf(root);
    if (kinds.noTargets.set) continue;
    bool open = true;
    if (Graphic* hit = TopmostNode(root, kinds, TopmostWalk{worldPoint, root}, true, false, open)) return hit;
  }
  return nullptr;
}

CanvasGroup::CanvasGroup(const CanvasGroup& other)
    : Behaviour(other),
      alpha_(other.alpha_),
      interactable_(other.interactable_),
      blocksRaycasts_(other.blocksRaycasts_),
      ignoreParentGroups_(other.ignoreParentGroups_) {
  if (ignoreParentGroups_) ++ignoring_;
}

CanvasGroup::~CanvasGroup() {
  if (ignoreParentGroups_) --ignoring_;
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
  if (value == ignoreParentGroups_) return;
  ignoreParentGroups_ = value;
  ignoring_ += value ? 1 : -1;
}

bool CanvasGroup::AllowsInteraction(const GameObject* obj) {
  for (const Transform* t = obj->transform(); t != nullptr; t = t->parent()) {
    for (CanvasGroup* g : KindsOf(t->gameObject()).groups) {
      if (!g->enabled()) continue;
      if (!g->interactable()) return false;
      if (g->ignoreParentGroups()) return true;
    }
  }
  return true;
}

void Canvas::ReadFields(Canvas& c, const FieldReader& f) {
  c.SetSortingOrder(f.Int("sortingOrder", c.sortingOrder()));
  c.SetOverrideSorting(f.Bool("overrideSorting", c.overrideSorting()));
}

void CanvasGroup::ReadFields(CanvasGroup& g, const FieldReader& f) {
  g.SetAlpha(f.Float("alpha", g.alpha()));
  g.SetInteractable(f.Bool("interactable", g.interactable()));
  g.SetBlocksRaycasts(f.Bool("blocksRaycasts", g.blocksRaycasts()));
  g.SetIgnoreParentGroups(f.Bool("ignoreParentGroups", g.ignoreParentGroups()));
}

void Mask::ReadFields(Mask& m, const FieldReader& f) {
  m.SetShowMaskGraphic(f.Bool("showMaskGraphic", m.showMaskGraphic()));
}

}  // namespace engine
