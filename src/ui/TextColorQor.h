// A vertical two-colour gradient over a text: its lowest glyphs take the bottom colour, its highest the
// top colour, replacing the text's own colour. Placed on texts in view templates.
#pragma once
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace Qor::UI {

#define TextColorQor_FIELDS(F) \
  F(engine::Color32, topColor, 255, 255, 255, 255) \
  F(engine::Color32, bottomColor, 255, 255, 255, 255)

class TextColorQor : public engine::TextEffect {
 public:
  PREFAB_FIELDS(TextColorQor, TextColorQor_FIELDS)

  // The colour at height y between the lowest and highest vertex: each channel truncated. A zero span
  // (every vertex at one height) gives the top colour.
  static engine::Color32 ColorAt(engine::Color32 top, engine::Color32 bottom, float y, float lowest, float highest);

  void ModifyText(std::vector<engine::TextPass>& passes, engine::TextStyle& main, int32_t fontSize) override;
};

}  // namespace Qor::UI
