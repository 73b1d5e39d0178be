/*
 * Subscribes in Awake to the grid's size event and, after each of its layouts, gives its own
 * rectangle the grid's length along the scroll direction; without a grid nothing is subscribed.
 */
#include "src/ui/InfinityScrollContent.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/InfinityScrollGroup.h"

namespace Qor::UI {

void InfinityScrollContent::Awake() {
  if (!mGroup) mGroup = gameObject()->GetComponentInChildren<InfinityScrollGroup>(true);
  if (!mGroup) return;
  engine::Ref<InfinityScrollContent> self(this);
  mGroup->onSizeChange.Add([self](engine::Vector2 size) {
    if (self) self->FitContent(size);
  });
}

void InfinityScrollContent::FitContent(engine::Vector2 size) {
  if (!m_Rect) m_Rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!m_Rect || !mGroup) return;
  // Vertical sets the rows side by side, so the list runs along x and its width is the length to
  // follow.
  if (mGroup->sortAxis == InfinityScrollGroup::Axis::Vertical) {
    m_Rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
  } else {
    m_Rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
  }
}

}  // namespace Qor::UI
