#include "engine/ui/ScreenLabels.h"

#include <cmath>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

struct ScreenLabel {
  Rect rect;  // device pixels, top-left origin
  std::string text;
  int32_t fontSize;
  Color color;
  TextAnchor alignment;
};

struct LabelState {
  std::vector<ScreenLabel> labels;
  Renderer::LayerToken layer = 0;
  bool hooked = false;
};

LabelState& State() {
  static LabelState state;
  return state;
}

}  // namespace

void ScreenLabels::Label(const Rect& screenRect, std::string text, int32_t fontSize, Color color, TextAnchor alignment) {
  LabelState& s = State();
  if (!s.hooked) {
    s.hooked = true;
    // Immediate mode: what the last frame gave is gone when the next one starts. The layer goes with
    // the labels, so a frame without any draws nothing of them (and a Renderer reset is survived).
    FrameLoop::AddHook(FramePhase::PreUpdate, [] { ScreenLabels::Clear(); }, -1000);
  }
  if (s.layer == 0) s.layer = Renderer::AddLayer(kRenderOrder, [](Painter& p) { ScreenLabels::DrawAll(p); });
  s.labels.push_back({screenRect, std::move(text), fontSize, color, alignment});
}

size_t ScreenLabels::count() { return State().labels.size(); }

void ScreenLabels::DrawAll(Painter& painter) {
  // The frame is the design canvas: device pixels scale by the same factor on both axes.
  const float scale = Screen::designScale();
  for (const ScreenLabel& label : State().labels) {
    if (label.text.empty() || label.fontSize <= 0) continue;
    Rect box(label.rect.x * scale, label.rect.y * scale, label.rect.width * scale, label.rect.height * scale);
    TextSettings settings;
    settings.fontSize = std::max(1, static_cast<int32_t>(std::lround(label.fontSize * scale)));
    settings.alignment = label.alignment;
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    auto layout = TextLayout::Cached(label.text, settings, box.size());
    if (!layout) continue;
    TextStyle style;
    style.color = label.color;
    painter.DrawTextLayout(*layout, box, style);
  }
}

void ScreenLabels::Clear() {
  LabelState& s = State();
  s.labels.clear();
  if (s.layer != 0) Renderer::RemoveLayer(s.layer);
  s.layer = 0;
}

}  // namespace engine
