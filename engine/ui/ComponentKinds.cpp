#include "engine/ui/ComponentKinds.h"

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

bool Unchanged(const ComponentKinds& kinds, const std::vector<Component*>& components) {
  if (kinds.seen.size() != components.size()) return false;
  for (size_t i = 0; i < components.size(); ++i) {
    if (kinds.seen[i].component != components[i] || kinds.seen[i].type != &typeid(*components[i])) return false;
  }
  return true;
}

void Sort(ComponentKinds& kinds, const std::vector<Component*>& components) {
  kinds = ComponentKinds();
  for (Component* c : components) {
    kinds.seen.push_back({c, &typeid(*c)});
    auto* behaviour = dynamic_cast<const Behaviour*>(c);
    if (auto* g = dynamic_cast<Graphic*>(c)) kinds.graphics.push_back(g);
    if (auto* cg = dynamic_cast<CanvasGroup*>(c)) kinds.groups.push_back(cg);
    if (auto* m = dynamic_cast<Mask*>(c)) kinds.masks.push_back(m);
    if (auto* r = dynamic_cast<RectMask2D*>(c)) kinds.rectMasks.push_back(r);
    if (auto* cv = dynamic_cast<Canvas*>(c)) kinds.canvas = cv;
    if (auto* e = dynamic_cast<TextEffect*>(c)) kinds.effects.push_back(e);
    if (auto* f = dynamic_cast<const RaycastFilter*>(c)) kinds.filters.push_back({f, behaviour});
    if (auto* le = dynamic_cast<ILayoutElement*>(c)) kinds.layoutElements.push_back({le, behaviour});
    if (auto* lg = dynamic_cast<LayoutGroup*>(c)) {
      kinds.layoutGroups.push_back(lg);
    } else if (auto* ctl = dynamic_cast<ILayoutController*>(c)) {
      kinds.selfControllers.push_back({ctl, behaviour});
    }
    if (auto* el = dynamic_cast<LayoutElement*>(c); el && kinds.layoutElement == nullptr) kinds.layoutElement = el;
  }
}

}  // namespace

const ComponentKinds& KindsOf(const GameObject* go) {
  const std::vector<Component*>& components = go->components();
  auto* rt = AsRect(static_cast<const Transform*>(go->transform()));
  if (rt == nullptr) {
    // Objects without a RectTransform (rare under a canvas) keep theirs here. The sorting depends on
    // nothing but the components seen, so an entry left by a destroyed object is only re-sorted.
    static std::unordered_map<const GameObject*, ComponentKinds> plain;
    if (plain.size() > 4096) plain.clear();
    ComponentKinds& kinds = plain[go];
    if (!Unchanged(kinds, components)) Sort(kinds, components);
    return kinds;
  }
  if (!Unchanged(rt->kinds_, components)) Sort(rt->kinds_, components);
  return rt->kinds_;
}

bool IsLive(const Behaviour* behaviour) { return behaviour == nullptr || behaviour->isActiveAndEnabled(); }

}  // namespace engine
