// The attribute panel of the equipment and shop item information windows: the common attribute line
// and the four rarity lines, each open or locked by the piece's quality with the quality that opens it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#define ItemInfoAttributes_FIELDS(F)              \
  F(engine::Ref<engine::Text>, CommonAttribute)   \
  F(engine::Ref<engine::Text>, RareAttribute)     \
  F(engine::Ref<engine::Text>, EpicAtrribute)     \
  F(engine::Ref<engine::Text>, LegendAttribute)   \
  F(engine::Ref<engine::Text>, UltimateAtrribute) \
  F(engine::Ref<engine::Text>, LockEpic)          \
  F(engine::Ref<engine::Image>, LockLegend)       \
  F(engine::Ref<engine::Text>, TextLLegend)       \
  F(engine::Ref<engine::Image>, LockUltimate)     \
  F(engine::Ref<engine::Text>, TextLUltimate)     \
  F(engine::Color, LockTextColor, 0.55f, 0.55f, 0.55f, 1.0f)

class ItemInfoAttributes : public engine::Behaviour {
 public:
  // The qualities that open the epic, legendary and ultimate lines (the rare line is always open).
  static constexpr int32_t kEpicOpens = 3;
  static constexpr int32_t kLegendOpens = 4;
  static constexpr int32_t kUltimateOpens = 6;

  void SetBaseStat(const std::string& value);
  // Line index (0 rare .. 3 ultimate) with value, open or locked by rarity, the piece's quality.
  void SetText(const std::string& value, int32_t index, int32_t rarity);
  // White with its outline on.
  void SetUnlock(engine::Text* text);
  // LockTextColor with its outline off.
  void Lock(engine::Text* text);
  static void ShowOutLine(engine::Outline* outline, bool value);

  PREFAB_FIELDS(ItemInfoAttributes, ItemInfoAttributes_FIELDS)
};
