// The row of reward cells that the event's deal, calendar and boss views share: the template cell is
// the first cell and is hidden; a list of n drops widens the panel to spacing + (spacing + width) x n and
// centres the cells in it, cloning the template for cells that do not exist yet.
#pragma once
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/tables/models/DropModel.h"

// The x of cell i in a panel of the given width.
inline float RewardRowCellX(float width, float spacing, size_t i, float panelWidth) {
  return width / 2 + spacing + (width + spacing) * static_cast<float>(i) - panelWidth / 2;
}

template <class Cell>
struct EventRewardRow {
  engine::Ref<Cell> baseReward;
  engine::Ref<engine::RectTransform> panelRewards;
  float defaultSpacing = 20.0f;
  std::vector<engine::Ref<Cell>> listRewards;
  float width = 0.0f;
  bool prepared = false;

  // Takes the view's fields the first time: a view placed in an inactive section is filled before it wakes.
  void Prepare(const engine::Ref<Cell>& base, const engine::Ref<engine::RectTransform>& panel, float spacing) {
    if (prepared) return;
    baseReward = base;
    panelRewards = panel;
    defaultSpacing = spacing;
    Prepare();
  }

  void Prepare() {
    if (prepared) return;
    prepared = true;
    if (!baseReward) return;
    if (auto* rect = baseReward->template GetComponent<engine::RectTransform>()) width = rect->sizeDelta().x;
    listRewards.push_back(baseReward);
    baseReward->gameObject()->SetActive(false);
  }

  // fill(cell, drop) fills one shown cell.
  template <class Fill>
  void Show(const std::vector<DropModel::DropData>& drops, Fill fill) {
    Prepare();
    for (auto& cell : listRewards) {
      if (cell) cell->gameObject()->SetActive(false);
    }
    if (!baseReward || !panelRewards) return;
    const float panelWidth = defaultSpacing + (defaultSpacing + width) * static_cast<float>(drops.size());
    panelRewards->SetSizeDelta({panelWidth, panelRewards->sizeDelta().y});
    for (size_t i = 0; i < drops.size(); ++i) {
      while (listRewards.size() <= i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(baseReward->gameObject(), panelRewards->transform());
        listRewards.push_back(copy->GetComponent<Cell>());
      }
      engine::Ref<Cell>& cell = listRewards[i];
      if (!cell) continue;
      cell->gameObject()->SetActive(true);
      fill(*cell, drops[i]);
      cell->transform()->SetLocalPosition({RewardRowCellX(width, defaultSpacing, i, panelWidth), 0.0f, 0.0f});
    }
  }
};
