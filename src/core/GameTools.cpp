/*
 * Places, finds and clears objects by walking the transform tree. The overloads for game objects
 * turn their arguments into transforms and hand over to the transform versions, which do the work
 * and the null checks. The searches and the layer change recurse through children, so their cost
 * grows with the subtree.
 */
#include "src/core/GameTools.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {
// Both anchors get the same point, so the rectangle keeps its size when its parent's size changes.
void SetRect(engine::Transform* t, engine::Vector2 anchor, engine::Vector2 pivot) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) {
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(pivot);
  }
}
}  // namespace

void GameTools::SetParentNormal(engine::Transform* child, engine::Transform* parent) {
  if (child == nullptr) return;
  // The parent comes first because the values set below are relative to it. A null parent puts the
  // child at the scene's root.
  child->SetParent(parent, false);
  child->SetLocalPosition(engine::Vector3::zero());
  child->SetLocalScale(engine::Vector3::one());
  child->SetLocalEulerAngles(engine::Vector3::zero());
  // Comes after the local position so that the anchors decide where a UI rectangle ends up.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(child)) rect->SetAnchoredPosition(engine::Vector2::zero());
}

void GameTools::SetParentNormal(engine::GameObject* child, engine::GameObject* parent) {
  SetParentNormal(child ? child->transform() : nullptr, parent ? parent->transform() : nullptr);
}
void GameTools::SetParentNormal(engine::GameObject* child, engine::Transform* parent) {
  SetParentNormal(child ? child->transform() : nullptr, parent);
}
void GameTools::SetParentNormal(engine::Transform* child, engine::GameObject* parent) {
  SetParentNormal(child, parent ? parent->transform() : nullptr);
}

void GameTools::DestroyChildren(engine::Transform* t) {
  if (t == nullptr) return;
  while (t->childCount() > 0) {
    engine::Transform* child = t->GetChild(0);
    // Detaching is what lowers childCount. Destroy acts only at the end of the frame, so without
    // this line the loop would never finish.
    child->SetParent(nullptr, true);
    engine::Object::Destroy(child->gameObject());
  }
}

void GameTools::SetLeft(engine::Transform* t) { SetRect(t, {0.0f, 1.0f}, {0.0f, 0.5f}); }
void GameTools::SetLeft(engine::GameObject* o) {
  if (o) SetLeft(o->transform());
}
void GameTools::SetLeftTop(engine::Transform* t) { SetRect(t, {0.0f, 1.0f}, {0.0f, 1.0f}); }
void GameTools::SetLeftTop(engine::GameObject* o) {
  if (o) SetLeftTop(o->transform());
}
void GameTools::SetTop(engine::Transform* t) { SetRect(t, {0.5f, 1.0f}, {0.5f, 1.0f}); }

void GameTools::CollectInDescendants(engine::Transform* t, engine::detail::ComponentCast cast,
                                     std::vector<void*>& out) {
  for (engine::Transform* child : t->children()) {
    // A child is added before its own descendants are visited, so parents precede their children
    // in the result.
    if (void* c = engine::detail::FindComponent(child->gameObject(), cast, engine::detail::Reach::Self, true)) {
      out.push_back(c);
    }
    CollectInDescendants(child, cast, out);
  }
}

// The result carries no type, so cast must belong to the same T the template wrapper converts back
// to. The name alone picks the object; if that one lacks the component, the answer is none.
void* GameUtility::FindDeepChildComponent(engine::Transform* target, const std::string& childName,
                                          engine::detail::ComponentCast cast) {
  engine::Transform* found = FindDeepChild(target, childName);
  return found ? engine::detail::FindComponent(found->gameObject(), cast, engine::detail::Reach::Self, true) : nullptr;
}

engine::Transform* GameUtility::FindDeepChild(engine::Transform* target, const std::string& childName) {
  if (target == nullptr) return nullptr;
  // A direct child wins over a deeper one. With children A and B, where A also holds a B, a search
  // for "B" gives the direct child, though A comes first.
  if (engine::Transform* direct = target->Find(childName)) return direct;
  for (engine::Transform* child : target->children()) {
    if (engine::Transform* found = FindDeepChild(child, childName)) return found;
  }
  return nullptr;
}

void GameUtility::AddChildToTarget(engine::Transform* target, engine::Transform* child) {
  if (target == nullptr || child == nullptr) return;
  // The world placement kept here is overwritten by the three resets that follow. Unlike
  // SetParentNormal, a null target does nothing, and a UI rectangle's anchored position is not set
  // separately.
  child->SetParent(target, true);
  child->SetLocalScale(engine::Vector3::one());
  child->SetLocalPosition(engine::Vector3::zero());
  child->SetLocalEulerAngles(engine::Vector3::zero());
  ChangeChildLayer(child, target->gameObject()->layer());
}

void GameUtility::ChangeChildLayer(engine::Transform* t, int32_t layer) {
  if (t == nullptr) return;
  t->gameObject()->SetLayer(layer);
  for (engine::Transform* child : t->children()) ChangeChildLayer(child, layer);
}

void GameUtility::ChangeChildLayer(engine::GameObject* o, int32_t layer) {
  if (o) ChangeChildLayer(o->transform(), layer);
}

namespace Quib::Utils {
// Takes the direct children only, not deeper descendants; a null object gives an empty list.
std::vector<engine::GameObject*> QuibExtension::GetAllChilds(engine::GameObject* go) {
  std::vector<engine::GameObject*> out;
  if (go)
    for (engine::Transform* child : go->transform()->children()) out.push_back(child->gameObject());
  return out;
}
std::vector<engine::Transform*> QuibExtension::GetAllChilds(engine::Transform* trans) {
  return trans ? trans->children() : std::vector<engine::Transform*>();
}
}  // namespace Quib::Utils
