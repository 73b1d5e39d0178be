/*
 * Holds the run-time behaviour of several small screen widgets, most of them independent of each
 * other. Three groups do cooperate: UILineCtrl finds or creates a UILineCtrlOne and passes its
 * setters on to it, SimpleTabButton hands pointer events to its SimpleTabGroup, which calls back
 * into the buttons, and HighLightMask measures its target in Refresh for Draw to paint around. The
 * parts are joined by references that may be empty, so missing ones are tested for and the step
 * that needs them is skipped.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/ui/AutoApplySafeArea.h"
#include "src/ui/EventSystemCtrl.h"
#include "src/ui/HUDTouchFeedBack.h"
#include "src/ui/HighLightMask.h"
#include "src/ui/SimpleTab.h"
#include "src/ui/SpriteField.h"
#include "src/ui/UIBlur.h"
#include "src/ui/UICameraCtrl.h"
#include "src/ui/UILineCtrl.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UIWidthScaler.h"

// Scales the drag threshold with the screen, so a threshold of 10 at a width scale of 1.5 becomes
// 15, any fraction being cut off. A scale of zero or less counts as 1. Instance is set only once
// an event system was found.
void EventSystemCtrl::Start() {
  mEventSystem = engine::EventSystem::current();
  if (mEventSystem == nullptr) return;
  const float scale = GameLogic::WidthScale > 0.0f ? GameLogic::WidthScale : 1.0f;
  defaultDragThreshold = static_cast<int32_t>(static_cast<float>(mEventSystem->pixelDragThreshold()) * scale);
  mEventSystem->SetPixelDragThreshold(defaultDragThreshold);
  Instance = this;
}

void EventSystemCtrl::OnDestroy() {
  // Clears only its own registration, so a later instance that has taken the place stays
  // reachable.
  if (Instance == this) Instance = nullptr;
}

void EventSystemCtrl::SetDragEnable(bool value) {
  if (value == bEnable) return;
  bEnable = value;
  if (mEventSystem == nullptr) return;
  // Dragging is switched off by raising the threshold to the largest int, a distance no pointer
  // travels; switching it on again restores the value kept by Start.
  mEventSystem->SetPixelDragThreshold(value ? defaultDragThreshold : std::numeric_limits<int32_t>::max());
}

void AutoApplySafeArea::Start() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (rect == nullptr) return;
  // Anchors in the parent's opposite corners and zero offsets make the rectangle fill its parent
  // exactly, with no inset.
  rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->SetOffsetMin({0.0f, 0.0f});
  rect->SetOffsetMax({0.0f, 0.0f});
}

// --- HUDTouchFeedBack ---

void HUDTouchFeedBack::Update() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  // The pointer in the viewport (0..1, lower-left origin), then in the effect's own size.
  const engine::Vector2 pointer = engine::Input::mousePosition();
  // The pointer is measured from the top, hence the flip of y. On a 1000 by 2000 design, a press
  // at (250, 500) gives (0.25, 0.75), and an effect sized 400 by 800 is then placed at (100, 600).
  const float x = pointer.x / static_cast<float>(engine::Screen::designWidth());
  const float y = 1.0f - pointer.y / static_cast<float>(engine::Screen::designHeight());
  if (engine::RectTransform* fx = fxTouch.get()) {
    const engine::Vector2 size = fx->rect().size();
    fx->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    fx->SetAnchoredPosition({x * size.x, y * size.y});
    if (auto* clip = fx->gameObject()->GetComponent<engine::Animation>()) clip->Play();
  }
  // Runs on every press, even when no effect is assigned.
  if (OnTouch) OnTouch();
}

// --- UIBlur ---

void UIBlur::Awake() {
  image = gameObject()->GetComponent<engine::Image>();
  if (image != nullptr) mMat = image->material();
}

// Each enabling starts the blur again from startBlur.
void UIBlur::OnEnable() {
  startTime = engine::Time::time();
  endTime = startTime + blurTime;
  bStartUpdate = true;
}

void UIBlur::Update() {
  if (!bStartUpdate) return;
  // A blurTime of zero or less counts as finished, which avoids the division and goes straight to
  // endBlur. Otherwise the value runs linearly: from 0 to 4, a quarter of the time gives 1.
  const float t = blurTime > 0.0f ? (engine::Time::time() - startTime) / blurTime : 1.0f;
  if (t < 1.0f) {
    if (mMat) mMat->SetFloat(Shader_Size, startBlur + t * (endBlur - startBlur));
    return;
  }
  // Written once more at the end, because the last frame seldom falls exactly on t = 1; after that
  // Update does nothing until the next enabling.
  if (mMat) mMat->SetFloat(Shader_Size, endBlur);
  bStartUpdate = false;
}

// --- UICameraCtrl, UIWidthScaler ---

void UICameraCtrl::Start() { engine::Object::Destroy(this); }

void UIWidthScaler::Start() {
  const float s = GameLogic::WidthScaleAll;
  // Replaces the local scale and does not multiply it, so a scale set beforehand is lost.
  transform()->SetLocalScale({s, s, s});
  SetEnabled(false);
}

// --- UILineCtrlOne, UILineCtrl ---

void UILineCtrlOne::Awake() { rectTransform = gameObject()->GetComponent<engine::RectTransform>(); }

void UILineCtrlOne::SetText(const std::string& value) {
  mValue = value;
  if (text) text->SetText(value);
  RefreshUI();
}

void UILineCtrlOne::SetFontSize(int32_t size) {
  if (text) text->SetFontSize(size);
  RefreshUI();
}

void UILineCtrlOne::SetColor(engine::Color color) {
  if (text) text->SetColor(color);
}

void UILineCtrlOne::SetInterval(float value) {
  interval = value;
  // Goes through SetText, which lays the lines out again but also rewrites the label with mValue,
  // so words put there by other means are replaced.
  SetText(mValue);
}

void UILineCtrlOne::SetOutInterval(float value) {
  outinterval = value;
  SetText(mValue);
}

void UILineCtrlOne::SetY(float y) {
  if (rectTransform != nullptr) rectTransform->SetAnchoredPosition({0.0f, y});
}

// Lays a line on each side of the centred text, with interval between text and line and
// outinterval between line and outer edge. Nothing happens until the parent, the text and both
// images are set.
void UILineCtrlOne::RefreshUI() {
  if (!mParent || !text || !Image_Left || !Image_Right) return;
  const float W = mParent->rect().width;
  const float T = text->preferredWidth();
  const float i = interval;
  const float o = outinterval;
  // With W 600, T 200, i 10 and o 20, L is (600 - 200 - 20 - 40) / 2 = 170. The centres land at
  // -195 and 195, so with centred pivots the left line covers -280 to -110 and the right one 110
  // to 280.
  const float L = (W - T - 2.0f * i - 2.0f * o) / 2.0f;
  const float height = Image_Left->sizeDelta().y;
  Image_Left->SetSizeDelta({L, height});
  Image_Right->SetSizeDelta({L, height});
  Image_Left->SetAnchoredPosition({-W / 2.0f + L / 2.0f + o, 0.0f});
  Image_Right->SetAnchoredPosition({T / 2.0f + L / 2.0f + i, 0.0f});
}

void UILineCtrl::Awake() {
  rectTransform = gameObject()->GetComponent<engine::RectTransform>();
  // The search includes inactive children, so a line placed in the prefab but hidden is used and
  // no second one is made.
  if (UILineCtrlOne* one = gameObject()->GetComponentInChildren<UILineCtrlOne>(true)) {
    _one = one;
    if (rectTransform != nullptr && one->rectTransform != nullptr) {
      one->rectTransform->SetSizeDelta(rectTransform->rect().size());
    }
  }
}

// Creates the line on first need and keeps it. When creation fails nothing is stored, so the
// calling setter has no effect and the next one tries again.
UILineCtrlOne* UILineCtrl::One() {
  if (!_one) {
    UILineCtrlOne* one = UIResourceCreator::Instance().GetUILineOne(transform());
    if (one == nullptr) return nullptr;
    _one = one;
    if (rectTransform != nullptr && one->rectTransform != nullptr) {
      one->rectTransform->SetSizeDelta(rectTransform->rect().size());
    }
  }
  return _one.get();
}

void UILineCtrl::SetText(const std::string& value) {
  if (UILineCtrlOne* one = One()) one->SetText(value);
}
void UILineCtrl::SetFontSize(int32_t size) {
  if (UILineCtrlOne* one = One()) one->SetFontSize(size);
}
void UILineCtrl::SetColor(engine::Color color) {
  if (UILineCtrlOne* one = One()) one->SetColor(color);
}
void UILineCtrl::SetInterval(float interval) {
  if (UILineCtrlOne* one = One()) one->SetInterval(interval);
}
void UILineCtrl::SetOutInterval(float outinterval) {
  if (UILineCtrlOne* one = One()) one->SetOutInterval(outinterval);
}
void UILineCtrl::SetY(float y) {
  if (UILineCtrlOne* one = One()) one->SetY(y);
}

// --- SimpleTabGroup, SimpleTabButton ---

SimpleTabGroup* SimpleTabButton::group() const { return dynamic_cast<SimpleTabGroup*>(simpleTabGroup.get()); }

void SimpleTabButton::Start() {
  if (SimpleTabGroup* g = group()) g->Subscribe(this);
}

void SimpleTabButton::OnPointerClick(engine::PointerEventData&) {
  if (SimpleTabGroup* g = group()) g->OnTabSelected(this);
}

void SimpleTabButton::OnPointerExit(engine::PointerEventData&) {
  if (SimpleTabGroup* g = group()) g->OnTabExit(this);
}

// Without an OnTabSelected callback the button does not react at all, and the icon keeps its size
// too; Deselect has the same rule for its own callback.
void SimpleTabButton::Select() {
  if (!OnTabSelected) return;
  if (iconIMG) engine::TransformTweens::Scale(iconIMG->transform(), focusScaleSize, 0.2f);
  OnTabSelected();
}

void SimpleTabButton::Deselect() {
  if (!OnTabDeselected) return;
  if (iconIMG) engine::TransformTweens::Scale(iconIMG->transform(), 1.0f, 0.2f);
  OnTabDeselected();
}

void SimpleTabGroup::Subscribe(SimpleTabButton* button) { simpleTabButton.emplace_back(button); }

// The old tab is deselected before the new one is stored and selected. A click on the tab already
// selected therefore runs its Deselect and then its Select again.
void SimpleTabGroup::OnTabSelected(SimpleTabButton* button) {
  if (selectedTab) selectedTab->Deselect();
  selectedTab = button;
  button->Select();
  // Must follow the assignment of selectedTab, since the reset passes over that button and sets
  // the others to idle.
  ResetTabs();
  if (button->buttonSprite) button->buttonSprite->SetSprite(tabActive);
  // Pages are matched by the button's place among its siblings, not by subscription order: the
  // third child shows subTab[2]. Reordering the buttons in the scene changes their pages, and an
  // index past the list hides every page.
  const int32_t index = button->transform()->GetSiblingIndex();
  for (size_t i = 0; i < subTab.size(); ++i) {
    engine::GameObject* page = subTab[i].get();
    if (page == nullptr) continue;
    if (auto* pageCanvas = page->GetComponent<engine::Canvas>()) {
      // Only the canvas is switched, so a hidden page's object stays active.
      pageCanvas->SetEnabled(static_cast<int32_t>(i) == index);
    }
  }
}

void SimpleTabGroup::OnTabExit(SimpleTabButton* button) {
  ResetTabs();
  // The reset has already covered subscribed buttons; this reaches one that is not in the list.
  if (button != selectedTab.get() && button->buttonSprite) button->buttonSprite->SetSprite(tabIdle);
}

void SimpleTabGroup::ResetTabs() {
  for (const auto& ref : simpleTabButton) {
    SimpleTabButton* b = ref.get();
    if (b == nullptr || b == selectedTab.get()) continue;
    if (b->buttonSprite) b->buttonSprite->SetSprite(tabIdle);
  }
}

// --- HighLightMask ---

void HighLightMask::Awake() { _cacheTrans = gameObject()->GetComponent<engine::RectTransform>(); }

void HighLightMask::SetTarget(engine::RectTransform* target) {
  _target = target;
  _canRefresh = true;
  Refresh();
}

// Measures once per SetTarget call, as the flag is used up here; a target that moves later needs
// another SetTarget. The corners are stored in the mask's own local space, and both stay zero
// without a target, which Draw reads as no hole.
void HighLightMask::Refresh() {
  _dirty = false;
  if (!_canRefresh) return;
  _canRefresh = false;
  engine::Vector3 min;
  engine::Vector3 max;
  if (_target && _cacheTrans != nullptr) {
    engine::Vector3 corners[4];
    _target->GetWorldCorners(corners);
    const engine::Rect bounds = engine::RectTransform::BoundsOf(corners);
    const engine::Vector2 lo = _cacheTrans->WorldToLocal({bounds.x, bounds.y});
    const engine::Vector2 hi = _cacheTrans->WorldToLocal({bounds.x + bounds.width, bounds.y + bounds.height});
    min = {lo.x, lo.y, 0.0f};
    max = {hi.x, hi.y, 0.0f};
  }
  auto sq = [](engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d{a.x - b.x, a.y - b.y, a.z - b.z};
    return d.x * d.x + d.y * d.y + d.z * d.z;
  };
  // Both corners within 0.00001 units of the stored ones count as unchanged, so _dirty stays
  // false.
  if (sq(min, _targetMin) < 1e-10f && sq(max, _targetMax) < 1e-10f) return;
  _targetMin = min;
  _targetMax = max;
  _dirty = true;
}

// The mask takes hits everywhere except over the target, which lets a press there through to what
// lies below. Without a target it takes them all.
bool HighLightMask::IsRaycastLocationValid(engine::Vector2 worldPoint) const {
  if (!_target) return true;
  return !_target->ContainsWorldPoint(worldPoint);
}

void HighLightMask::Draw(engine::UIDrawContext& context) {
  engine::Rect own;
  if (!PainterRect(context, own)) return;
  const engine::Color c = drawColor();
  const engine::Vector3 zero;
  if (_targetMin == zero && _targetMax == zero) {
    context.painter.FillRect(own, c);
    ++context.drawn;
    return;
  }
  // The frame around the hole: the four bands between the rectangle's edges and the hole's.
  const engine::Vector3 lo = _cacheTrans->TransformPoint(_targetMin);
  const engine::Vector3 hi = _cacheTrans->TransformPoint(_targetMax);
  const engine::Vector2 a = context.ToPainter({lo.x, hi.y});  // the hole's top-left in the painter
  const engine::Vector2 b = context.ToPainter({hi.x, lo.y});  // its bottom-right
  // Clamping keeps a hole that reaches past the mask from giving bands of negative size. For a 100
  // by 200 mask at the origin and a hole from (20, 50) to (60, 90), the bands are 100 by 50 above,
  // 100 by 110 below, 20 by 40 left and 40 by 40 right.
  const float left = std::clamp(a.x, own.x, own.x + own.width);
  const float right = std::clamp(b.x, own.x, own.x + own.width);
  const float top = std::clamp(a.y, own.y, own.y + own.height);
  const float bottom = std::clamp(b.y, own.y, own.y + own.height);
  context.painter.FillRect(engine::Rect(own.x, own.y, own.width, top - own.y), c);
  context.painter.FillRect(engine::Rect(own.x, bottom, own.width, own.y + own.height - bottom), c);
  context.painter.FillRect(engine::Rect(own.x, top, left - own.x, bottom - top), c);
  context.painter.FillRect(engine::Rect(right, top, own.x + own.width - right, bottom - top), c);
  // The four bands count as one drawn element.
  ++context.drawn;
}

void SimpleTabGroup::ReadSprites(SimpleTabGroup& g, const engine::FieldReader& f) {
  g.tabIdle = ReadSpriteField(f, "tabIdle");
  g.tabActive = ReadSpriteField(f, "tabActive");
}
