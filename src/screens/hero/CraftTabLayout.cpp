/*
 * Adds the fringe and the extra page height to the current title position and view size, so each
 * page must be fitted once only; a second call would shift and stretch it again.
 */
#include "src/screens/hero/CraftTabLayout.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "src/core/PlatformHelper.h"
#include "src/ui/ScrollRectBase.h"

namespace {
constexpr float kDesignHeight = 1280.0f;
}  // namespace

engine::Vector2 FitCraftTab(engine::Transform* page, engine::RectTransform* title, ScrollRectBase* scroll) {
  const float fringe = static_cast<float>(PlatformHelper::GetFringeHeight());
  if (title != nullptr) {
    const engine::Vector2 p = title->anchoredPosition();
    title->SetAnchoredPosition({p.x, p.y - fringe});
  }
  float pageHeight = kDesignHeight;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(page)) pageHeight = rect->rect().height;
  engine::Vector2 size;
  if (scroll != nullptr) {
    if (auto* view = dynamic_cast<engine::RectTransform*>(scroll->transform())) {
      size = view->sizeDelta();
      // With a fringe of 60, a page 1400 high makes the view 60 + 120 = 180 taller, while a page
      // 1200 high adds just the 60.
      size.y += fringe + std::max(0.0f, pageHeight - kDesignHeight);
      view->SetSizeDelta(size);
    }
  }
  return size;
}
