// An outline plus an outlined drop copy of a text, all in the effect colour, under the text. The drop
// offsets are in units of fontSize / 50. Placed on texts in view templates.
#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace Qor::UI {

class OutLineQor : public engine::Shadow {
 public:
  static constexpr float DOWNWIDTH = 6.0f;

  std::vector<engine::Vector2> shadowPosList{{0.0f, 0.0f}, {0.0f, -DOWNWIDTH}};

  // The shadow's fields, and shadowPosList as a flat [x0, y0, x1, y1, ...] list.
  static void ReadFields(OutLineQor& o, const engine::FieldReader& f);

  // The offsets of the copies, in drawing order, for a text of that font size.
  std::vector<engine::Vector2> CopyOffsets(int32_t fontSize) const;
  void ModifyText(std::vector<engine::TextPass>& passes, engine::TextStyle& main, int32_t fontSize) override;
};

}  // namespace Qor::UI
