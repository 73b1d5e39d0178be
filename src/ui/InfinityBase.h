// The front end a screen's long list uses: a recycling grid of cells of component type T, filled by
// the screen's per-cell callback. A screen's list derives from it with its cell type and adds nothing;
// Init once per view, then SetItemCount and Refresh on each opening.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/ui/InfinityScrollGroup.h"

template <typename T>
class InfinityBase : public engine::Behaviour {
 public:
  // Set in the view template.
  engine::Ref<Qor::UI::InfinityScrollGroup> infinity;
  engine::Ref<engine::GameObject> copyItem;
  int32_t initDisplayCount = 40;

  std::function<void(int32_t index, T* cell)> updatecallback;

  void Init(int32_t itemcount) {
    if (!infinity) return;
    engine::Ref<InfinityBase<T>> self(this);
    infinity->template RegUpdateCallback<T>([self](int32_t index, T* cell) {
      if (self) self->UpdateChildCallbak(index, cell);
    });
    infinity->Init(initDisplayCount, itemcount, copyItem.get());
  }
  void SetItemCount(int32_t itemcount) {
    if (infinity) infinity->SetItemCount(itemcount, true);
  }
  void Refresh() {
    if (infinity) infinity->RefreshAll();
  }
  void UpdateChildCallbak(int32_t index, T* cell) {
    if (updatecallback) updatecallback(index, cell);
  }
};
