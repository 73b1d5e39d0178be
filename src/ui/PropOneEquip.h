// The standard reward icon: a quality frame from the character-screen atlas, the reward's icon at its
// kind's size, "x" and the amount, and the slot and top-quality markers of equipment.
#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "src/ui/PropOneBase.h"

class PropOneEquip : public PropOneBase {
 public:
  static constexpr float kIconSmall = 90.0f;
  static constexpr float kIconLarge = 120.0f;

  void SetAlreadyGet(bool value) { bAlreadyGot = value; }
  engine::Vector3 GetMiddlePosition() const;
  static bool isFullSizeCurrency(CurrencyType type) { return type == CurrencyType::GoldPerHour; }
  int64_t Gold() const { return gold; }

 protected:
  void OnInit() override;
  void OnClicked() override {}

 private:
  void SetIcon(const std::shared_ptr<const engine::Sprite>& sprite, float size);

  bool bAlreadyGot = true;
  int64_t gold = 0;
};
