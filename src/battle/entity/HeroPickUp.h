// A pick-up as the hero taking it sees it (EntityHero::AbsorbFoods and AbsorbEquips): a food, an
// equipment drop or an equipment item arriving at the hero. The drops' pick-up classes implement it,
// so the hero applies one without knowing the drop classes.
#pragma once
#include <cstdint>

class EntityBase;

class HeroPickUp {
 public:
  virtual ~HeroPickUp() = default;

  // The pick-up's effect on the taker.
  virtual void GetGoods(EntityBase* entity) = 0;
  // The id of its kind: the key of the hero's effect and sound throttle.
  virtual int32_t PickUpID() const = 0;
  // The get-sound of its goods row; 0 for none.
  virtual int32_t GetSound() const = 0;
  // An equipment drop is not applied to the hero: AddEquip puts the item it carries into the run's loot.
  virtual bool IsEquipDrop() const { return false; }
  virtual void AddEquip() {}
};
