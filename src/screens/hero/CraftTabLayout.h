// The shared fitting of the craft window's two tab pages to the screen.
#pragma once
#include "engine/math/Vector2.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
class ScrollRectBase;

// The title moves below the screen's fringe; the scroll view takes the fringe and whatever height the page
// has past the design height. Returns the scroll view's size (zero without one).
engine::Vector2 FitCraftTab(engine::Transform* page, engine::RectTransform* title, ScrollRectBase* scroll);
