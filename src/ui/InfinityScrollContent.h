// Keeps a scroll content's length along the scroll direction equal to its recycling grid's, so that
// the scroll view's limits follow the list. Optional; on the scroll content.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/InfinityScrollGroup.h"
#include "engine/base/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"


namespace Qor::UI {

#define InfinityScrollContent_FIELDS(F) \
  F(engine::Ref<InfinityScrollGroup>, mGroup) /* set in the template, or the first one found below */

class InfinityScrollContent : public engine::Behaviour {
 public:
  PREFAB_FIELDS(InfinityScrollContent, InfinityScrollContent_FIELDS)

  void FitContent(engine::Vector2 size);

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> m_Rect;
};

}  // namespace Qor::UI
