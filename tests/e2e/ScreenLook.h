// What a player would see wrong on a screen of the running game: a mark of the battle's world (an HP bar,
// a combat number, a floating battle tip) drawn on top of a window's panel, read from the frame's real
// drawing order. Texts past the screen's edge are UiTestDriver::TextsThatDoNotFit's.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameNode.h"

namespace e2e {

inline std::string LookPath(const engine::Transform* t) {
  std::string path;
  for (; t != nullptr; t = t->parent()) path = "/" + t->gameObject()->name() + path;
  return path.empty() ? path : path.substr(1);
}

inline bool Below(const engine::Transform* t, const engine::Transform* parent) {
  for (; t != nullptr && parent != nullptr; t = t->parent())
    if (t == parent) return true;
  return false;
}

// "mark over panel" for every world mark drawn after (so over) a visible graphic of a window whose
// rectangle it overlaps.
inline std::vector<std::string> WorldMarksOverWindows() {
  const engine::Transform* world[] = {GameNode::m_HP(), GameNode::m_Tips()};
  const engine::Transform* windows[] = {GameNode::m_InGame(), GameNode::m_InGame2(), GameNode::m_Front(),
                                        GameNode::m_FrontEvent(), GameNode::m_Front2(), GameNode::m_Front3()};
  struct Drawn {
    engine::Rect rect;
    const engine::Graphic* graphic;
  };
  std::vector<Drawn> panels;
  std::vector<std::string> faults;
  for (engine::Graphic* g : engine::Canvas::DrawOrder()) {
    engine::RectTransform* rt = g->rectTransform();
    if (rt == nullptr || g->drawColor().a <= 0.02f) continue;
    const engine::Rect rect = rt->worldRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) continue;
    bool isWorld = false, isWindow = false;
    for (const engine::Transform* w : world) isWorld = isWorld || Below(g->transform(), w);
    for (const engine::Transform* w : windows) isWindow = isWindow || Below(g->transform(), w);
    if (isWindow) panels.push_back({rect, g});
    if (!isWorld) continue;
    for (const Drawn& panel : panels) {
      if (!panel.rect.Overlaps(rect)) continue;
      faults.push_back(LookPath(g->transform()) + " over " + LookPath(panel.graphic->transform()));
      break;
    }
  }
  return faults;
}

// "tip over card" for every shown graphic of a battle tip whose rectangle overlaps a shown graphic below
// `area` (a choice's cards and their names): a tip drawn under a window still hides what it says.
inline std::vector<std::string> TipsOver(const engine::Transform* area) {
  std::vector<std::string> faults;
  if (area == nullptr || !area->gameObject()->activeInHierarchy() || GameNode::m_Tips() == nullptr) return faults;
  auto shown = [](const engine::Transform* below) {
    std::vector<const engine::Graphic*> out;
    for (engine::Graphic* g : below->gameObject()->GetComponentsInChildren<engine::Graphic>(false)) {
      engine::RectTransform* rt = g->rectTransform();
      if (rt == nullptr || g->drawColor().a <= 0.02f || !g->gameObject()->activeInHierarchy()) continue;
      const engine::Rect r = rt->worldRect();
      if (r.width > 0.0f && r.height > 0.0f) out.push_back(g);
    }
    return out;
  };
  const std::vector<const engine::Graphic*> cards = shown(area);
  for (const engine::Graphic* tip : shown(GameNode::m_Tips())) {
    for (const engine::Graphic* card : cards) {
      if (!tip->rectTransform()->worldRect().Overlaps(card->rectTransform()->worldRect())) continue;
      faults.push_back(LookPath(tip->transform()) + " over " + LookPath(card->transform()));
      break;
    }
  }
  return faults;
}

}  // namespace e2e
