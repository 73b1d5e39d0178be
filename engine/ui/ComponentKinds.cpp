#include "engine/ui/ComponentKinds.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using detail::AsRect;

// Where each kind sits in an object of one class: the distance from its Component to the kind's part, or
// kNot. A class's parts sit at the same distances in every object of it, so the class tree is walked by
// casts once per class, not once per object (a crowd's combat numbers are new objects by the hundred a
// frame, and every cast that misses compares type names along the tree).
constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
struct Layout {
  std::ptrdiff_t behaviour, graphic, group, mask, rectMask, canvas, effect, filter, layoutElement, layoutGroup,
      controller, element;
};

template <typename To, typename From>
std::ptrdiff_t Offset(From* c) {
  To* to = dynamic_cast<To*>(c);
  if (to == nullptr) return kNot;
  return reinterpret_cast<const char*>(to) - reinterpret_cast<const char*>(c);
}

template <typename To>
To* At(Component* c, std::ptrdiff_t offset) {
  if (offset == kNot) return nullptr;
  return reinterpret_cast<To*>(reinterpret_cast<char*>(c) + offset);
}

const Layout& LayoutOf(Component* c, const std::type_info& type) {
  static std::unordered_map<const std::type_info*, Layout> known;
  auto it = known.find(&type);
  if (it != known.end()) return it->second;
  Layout l{};
  l.behaviour = Offset<const Behaviour>(c);
  l.graphic = Offset<Graphic>(c);
  l.group = Offset<CanvasGroup>(c);
  l.mask = Offset<Mask>(c);
  l.rectMask = Offset<RectMask2D>(c);
  l.canvas = Offset<Canvas>(c);
  l.effect = Offset<TextEffect>(c);
  l.filter = Offset<const RaycastFilter>(c);
  l.layoutElement = Offset<ILayoutElement>(c);
  l.layoutGroup = Offset<LayoutGroup>(c);
  l.controller = Offset<ILayoutController>(c);
  l.element = Offset<LayoutElement>(c);
  return known.emplace(&type, l).first->second;
}

// Emptied in place: a copy's lists (a clone's rectangle brings its original's) keep their room.
void Empty(ComponentKinds& kinds) {
  kinds.canvas = nullptr;
  kinds.layoutElement = nullptr;
  kinds.groups.clear();
  kinds.masks.clear();
  kinds.rectMasks.clear();
  kinds.graphics.clear();
  kinds.effects.clear();
  kinds.filters.clear();
  kinds.layoutElements.clear();
  kinds.selfControllers.clear();
  kinds.layoutGroups.clear();
}

void Sort(ComponentKinds& kinds, const GameObject* go) {
  Empty(kinds);
  kinds.stamp = go->componentStamp();
  for (Component* c : go->components()) {
    const std::type_info& type = typeid(*c);
    const Layout& l = LayoutOf(c, type);
    auto* behaviour = At<const Behaviour>(c, l.behaviour);
    if (auto* g = At<Graphic>(c, l.graphic)) kinds.graphics.push_back(g);
    if (auto* cg = At<CanvasGroup>(c, l.group)) kinds.groups.push_back(cg);
    if (auto* m = At<Mask>(c, l.mask)) kinds.masks.push_back(m);
    if (auto* r = At<RectMask2D>(c, l.rectMask)) kinds.rectMasks.push_back(r);
    if (auto* cv = At<Canvas>(c, l.canvas)) kinds.canvas = cv;
    if (auto* e = At<TextEffect>(c, l.effect)) kinds.effects.push_back(e);
    if (auto* f = At<const RaycastFilter>(c, l.filter)) kinds.filters.push_back({f, behaviour});
    if (auto* le = At<ILayoutElement>(c, l.layoutElement)) kinds.layoutElements.push_back({le, behaviour});
    if (auto* lg = At<LayoutGroup>(c, l.layoutGroup)) {
      kinds.layoutGroups.push_back(lg);
    } else if (auto* ctl = At<ILayoutController>(c, l.controller)) {
      kinds.selfControllers.push_back({ctl, behaviour});
    }
    if (auto* el = At<LayoutElement>(c, l.element); el && kinds.layoutElement == nullptr) kinds.layoutElement = el;
  }
}

}  // namespace

const ComponentKinds& KindsOf(const GameObject* go) {
  auto* rt = AsRect(static_cast<const Transform*>(go->transform()));
  if (rt == nullptr) {
    // Objects without a RectTransform (rare under a canvas) keep theirs here. An entry left by a destroyed
    // object is only re-sorted: its address's new object has a stamp of its own.
    // When the map grows long it is put away whole (its entries stay where they are) and freed only at
    // the next putting away: a walk up or down the tree may still hold kinds it was lent a moment ago.
    static std::unordered_map<const GameObject*, ComponentKinds> plain;
    static std::unordered_map<const GameObject*, ComponentKinds> putAway;
    if (plain.size() > 4096) {
      putAway = std::move(plain);
      plain.clear();
    }
    ComponentKinds& kinds = plain[go];
    if (kinds.stamp != go->componentStamp()) Sort(kinds, go);
    return kinds;
  }
  if (rt->kinds_.stamp != go->componentStamp()) Sort(rt->kinds_, go);
  return rt->kinds_;
}

ComponentKinds* KeptKinds(const Transform* transform) {
  auto* rt = AsRect(transform);
  return rt != nullptr ? &rt->kinds_ : nullptr;
}

void ForgetTargetNotes(const GameObject* go) {
  const Transform* t = go->transform();
  if (t == nullptr) return;
  if (ComponentKinds* kinds = KeptKinds(t)) kinds->noTargets.set = false;
  for (t = t->parent(); t != nullptr; t = t->parent()) {
    ComponentKinds* kinds = KeptKinds(t);
    if (kinds == nullptr || !kinds->noTargets.set) break;
    kinds->noTargets.set = false;
  }
}

bool IsLive(const Behaviour* behaviour) { return behaviour == nullptr || behaviour->isActiveAndEnabled(); }

}  // namespace engine
