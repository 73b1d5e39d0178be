/*
 * Queues two-line toasts, takes their objects from the effect pool and keeps them off a chosen
 * screen area. A toast calls back twice: CanShowNext brings up the next waiting one, and Cache
 * returns its object. Place runs when a toast is fetched and again from each toast's Update, so it
 * follows changes in the area.
 */
#include "src/ui/TipsManager.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/ui/UiLinks.h"
#include "src/ui/TipsCtrl.h"
#include "src/ui/UiTexts.h"

// tipsCount covers the toast on show plus those waiting. Show A and then B: A appears and B is
// queued with the count at 2; A's CanShowNext lowers it to 1 and shows B.
void TipsManager::Show(const std::string& value1, const std::string& value2) {
  if (tipsCount != 0) mCacheList.push_back({value1, value2});
  else ShowMust(value1, value2);
  tipsCount += 1;
}

void TipsManager::ShowMust(const std::string& value1, const std::string& value2) {
  if (TipsCtrl* tips = GetTipsOne()) tips->Init(value1, value2);
}

void TipsManager::ShowSkill(int32_t skillId) {
  Show(UiLinks::Get().GetSkillName(skillId), UiLinks::Get().GetSkillContent(skillId));
}

// Appears at once in its own position, without entering the queue or the count.
void TipsManager::ShowFullRecharge() {
  if (TipsCtrl* tips = GetTipsTwo()) tips->Init(UiTexts::Get("UI_FULL_RECHARGE"), UiTexts::Get("UI_DOUBLE_TAP_USE_SKILL"));
}

void TipsManager::CanShowNext() {
  // Keeps the count from going below zero when a toast reports while none is counted.
  if (tipsCount < 1) return;
  tipsCount -= 1;
  if (mCacheList.empty()) return;
  // Copied out first, because pop_front destroys the element.
  TipsData next = mCacheList.front();
  mCacheList.pop_front();
  ShowMust(next.value1, next.value2);
}

void TipsManager::Clear() {
  if (engine::Transform* tips = GameNode::m_Tips()) GameTools::DestroyChildren(tips);
  // With the count back at zero, the next Show displays at once instead of queueing.
  tipsCount = 0;
  mCacheList.clear();
}

TipsCtrl* TipsManager::GetTips(const char* prefab, float y) {
  engine::GameObject* o = UiTexts::EffectGet(prefab);
  if (o == nullptr) return nullptr;
  GameTools::SetParentNormal(o->transform(), GameNode::m_Tips());
  o->transform()->SetLocalScale(engine::Vector3::one());
  if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) rt->SetAnchoredPosition({0.0f, y});
  o->SetActive(true);
  // Placed here already, so the toast need not wait for its first Update to avoid the area.
  if (auto* rt = dynamic_cast<engine::RectTransform*>(o->transform())) Place(rt, y);
  TipsCtrl* ctrl = o->GetComponent<TipsCtrl>();
  if (ctrl == nullptr) ctrl = o->AddComponent<TipsCtrl>();
  // Update passes this y to Place every frame, so it has to match the y used here.
  ctrl->homeY = y;
  return ctrl;
}

TipsCtrl* TipsManager::GetTipsOne() { return GetTips(kTipsOne, kOneAt); }
TipsCtrl* TipsManager::GetTipsTwo() { return GetTips(kTipsTwo, kTwoAt); }

void TipsManager::KeepClearOf(engine::RectTransform* area) { mKeepClear = area; }

namespace {

// The graphics below the area, asked for every frame a toast shows: while the scene keeps its shape
// (no object made, freed, moved or switched, no component added or removed) they are the same ones.
const std::vector<engine::Graphic*>& GraphicsBelow(const engine::GameObject* area) {
  static const engine::GameObject* lastArea = nullptr;
  static uint64_t lastShape = 0;
  static std::vector<engine::Graphic*> graphics;
  const uint64_t shape = engine::Scene::shapeVersion();
  // The cached pointers are raw, so the list must be rebuilt once the shape changes, before
  // anything reads it.
  if (area != lastArea || shape != lastShape) {
    graphics = area->GetComponentsInChildren<engine::Graphic>(false);
    lastArea = area;
    lastShape = shape;
  }
  return graphics;
}

// What a player sees of an area: the union of the shown graphics below it.
bool ShownRect(engine::RectTransform* area, engine::Rect& out) {
  bool any = false;
  for (engine::Graphic* g : GraphicsBelow(area->gameObject())) {
    engine::RectTransform* rt = g->rectTransform();
    if (rt == nullptr || !g->gameObject()->activeInHierarchy()) continue;
    const engine::Rect r = rt->worldRect();
    // An empty rectangle shows nothing but would still stretch the union.
    if (r.width <= 0.0f || r.height <= 0.0f) continue;
    // The union is one box and includes gaps: spans 0 to 10 and 20 to 30 give 0 to 30.
    out = any ? engine::Rect::MinMaxRect(std::min(out.xMin(), r.xMin()), std::min(out.yMin(), r.yMin()),
                                         std::max(out.xMax(), r.xMax()), std::max(out.yMax(), r.yMax()))
              : r;
    any = true;
  }
  return any;
}

}  // namespace

void TipsManager::Place(engine::RectTransform* tip, float home) const {
  if (tip == nullptr) return;
  // The toast's own place first, so that it returns there once the choice has closed.
  tip->SetAnchoredPosition({tip->anchoredPosition().x, home});
  auto* area = dynamic_cast<engine::RectTransform*>(mKeepClear.get());
  if (area == nullptr || !area->gameObject()->activeInHierarchy()) return;
  engine::Rect clear;
  if (!ShownRect(area, clear)) return;
  // Measured after the reset to home, because the result below is home plus a move; measuring a
  // shifted toast would give the wrong offset.
  const engine::Rect at = tip->worldRect();
  if (!at.Overlaps(clear) || at.height <= 0.0f) return;
  // The screen is the canvas the toast lies on.
  engine::Transform* top = tip->transform();
  while (top->parent() != nullptr && dynamic_cast<engine::RectTransform*>(top->parent()) != nullptr) top = top->parent();
  const engine::Rect screen = static_cast<engine::RectTransform*>(top)->worldRect();
  constexpr float kGap = 16.0f;
  // World units per anchored unit (the toast's parents may be scaled).
  const float scale = tip->sizeDelta().y > 0.0f ? at.height / tip->sizeDelta().y : 1.0f;
  float move = 0.0f;
  // Tries below the area first, then above, and stays at home if neither fits. With the area at y
  // 300 to 500, the toast at 350 to 430 and the screen bottom at 0, 300 - 16 - 80 = 204 fits, so
  // move is 300 - 16 - 430 = -146.
  if (clear.yMin() - kGap - at.height >= screen.yMin()) move = clear.yMin() - kGap - at.yMax();
  else if (clear.yMax() + kGap + at.height <= screen.yMax()) move = clear.yMax() + kGap - at.yMin();
  else return;
  // Converts the world distance to anchored units: -146 at scale 2 lowers the toast by 73 from
  // home.
  tip->SetAnchoredPosition({tip->anchoredPosition().x, home + move / scale});
}

void TipsManager::Cache(engine::GameObject* o) { UiTexts::EffectCache(o); }
