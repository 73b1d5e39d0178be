/*
 * Builds the guide overlay from its view and fits the hole, arrow, ring, container and copied
 * control to one target. Create makes the object, parents it and passes a given target on to Init,
 * which can be called again to move the overlay to another control. After that Update moves only
 * the effect along with the target; sizes and the copy stay as the last Init left them.
 */
#include "src/screens/main/GuideOneCtrl.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/ParticleSystem.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/SdkManager.h"
#include "src/screens/main/GuideSettings.h"
#include "src/ui/HighLightMask.h"

namespace {

// The world centre of a control's rectangle: its pivot need not be its centre (grid cells hang from a
// corner).
engine::Vector3 CentreOf(engine::RectTransform* t) {
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (0, 0) and (200, 100)
  // give (100, 50).
  engine::Vector3 corners[4];
  t->GetWorldCorners(corners);
  return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

GuideOneCtrl* GuideOneCtrl::Create(engine::RectTransform* target, engine::Transform* parent) {
  const std::string& path = GuideSettings::Get().overlayTemplate;
  if (parent == nullptr) parent = GameNode::m_Front3();
  engine::GameObject* o = engine::Resources::Exists(path) ? engine::Resources::Instantiate(path, nullptr) : nullptr;
  GuideOneCtrl* ctrl = o != nullptr ? o->GetComponent<GuideOneCtrl>() : nullptr;
  if (ctrl == nullptr) {
    SdkManager::Bugly_Report("GuideOneCtrl", "the overlay view " + path + " is missing or has no GuideOneCtrl");
    // A view without the component is destroyed again, so a failed Create leaves no stray object
    // in the scene.
    if (o != nullptr) engine::Object::Destroy(o);
    return nullptr;
  }
  // Parented before Init, because Init sets the effect's world position and a later change of
  // parent would shift it.
  if (parent != nullptr) GameTools::SetParentNormal(o, parent);
  if (target != nullptr) ctrl->Init(target);
  return ctrl;
}

void GuideOneCtrl::Awake() {
  // Init overwrites the ring's start size, so the authored value is kept here; scaling from it
  // stops repeated calls from multiplying up.
  if (ring) ringStartSize = ring->startSize;
}

void GuideOneCtrl::Init(engine::RectTransform* newTarget) {
  target = newTarget;
  if (mHighLight) mHighLight->SetTarget(newTarget);
  if (ring) ring->Clear();
  const engine::Vector2 size = newTarget != nullptr ? newTarget->sizeDelta() : engine::Vector2();
  // The larger side drives both arrow and ring: a 300 by 120 control puts the arrow at 150 and,
  // with a reference size of 200, makes the ring 1.5 times its authored size.
  const float max = GetSizeMax(size.x, size.y);
  if (arrow) arrow->SetAnchoredPosition({0.0f, max * 0.5f});
  if (container) {
    container->SetSizeDelta(size);
    container->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (ring) ring->startSize = max * ringStartSize / GuideSettings::Get().ringReferenceSize;
  if (effect && newTarget != nullptr) effect->SetPosition(CentreOf(newTarget));
  if (!FakeParent) return;
  // The old copy goes before the null test, so Init with no target also clears it.
  GameTools::DestroyChildren(FakeParent.get());
  if (newTarget == nullptr) return;
  engine::GameObject* copy = engine::Object::Instantiate(newTarget->gameObject(), FakeParent.get());
  if (copy == nullptr) return;
  // At the parent's origin: the rectangle keeps its size, not the place it had under its own parent.
  GameTools::SetParentNormal(copy, FakeParent.get());
  if (auto* rect = copy->GetComponent<engine::RectTransform>()) {
    // The real width and height are taken, since the size delta of a stretched control is only its
    // difference from the parent. With both anchors on one point, the size delta set below is the
    // size itself.
    const engine::Rect r = newTarget->rect();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({r.width, r.height});
    rect->SetAnchoredPosition({0.0f, 0.0f});
  }
  // Only seen: a tap on it must fall through the hole to the control itself.
  engine::CanvasGroup* group = copy->GetComponent<engine::CanvasGroup>();
  if (group == nullptr) group = copy->AddComponent<engine::CanvasGroup>();
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  copy->SetActive(true);
}

void GuideOneCtrl::Update() {
  if (effect && target) effect->SetPosition(CentreOf(target.get()));
}
