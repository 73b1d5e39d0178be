/*
 * Draws the effect by queuing extra passes of the same text: CopyOffsets turns each drop position
 * into up to five offsets, and ModifyText appends one pass in the effect style for each.
 */
#include "src/ui/OutLineQor.h"

#include "engine/assets/FieldReader.h"

namespace Qor::UI {

std::vector<engine::Vector2> OutLineQor::CopyOffsets(int32_t fontSize) const {
  std::vector<engine::Vector2> out;
  out.reserve(shadowPosList.size() * 5);
  const float dx = effectDistance.x, dy = effectDistance.y;
  for (engine::Vector2 e : shadowPosList) {
    // At font size 25 the default drop of -6 becomes -6 * 25 * 0.02 = -3. effectDistance is not
    // scaled.
    const engine::Vector2 o(e.x * fontSize * 0.02f, e.y * fontSize * 0.02f);
    // A zero drop would lie exactly under the text, so it gets only its four corners; the default
    // list therefore gives 4 + 5 = 9 copies.
    if (e.sqrMagnitude() >= 1e-10f) out.push_back(o);
    out.push_back({o.x + dx, o.y + dy});
    out.push_back({o.x + dx, o.y - dy});
    out.push_back({o.x - dx, o.y + dy});
    out.push_back({o.x - dx, o.y - dy});
  }
  return out;
}

void OutLineQor::ModifyText(std::vector<engine::TextPass>& passes, engine::TextStyle& main, int32_t fontSize) {
  const engine::TextStyle style = EffectStyle(main);
  for (engine::Vector2 offset : CopyOffsets(fontSize)) passes.push_back({offset, style});
}

void OutLineQor::ReadFields(OutLineQor& o, const engine::FieldReader& f) {
  engine::Shadow::ReadFields(o, f);
  if (f.Has("shadowPosList")) {
    o.shadowPosList.clear();
    const std::vector<float> values = f.Floats("shadowPosList");
    // Reads pairs; an unpaired last value is dropped.
    for (size_t i = 0; i + 1 < values.size(); i += 2) o.shadowPosList.push_back({values[i], values[i + 1]});
  }
}

}  // namespace Qor::UI
