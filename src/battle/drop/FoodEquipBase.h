// The pick-up of an equipment piece or stackable item that a monster dropped: its icon spins in the
// template "Game/Food/1010101", a name label follows it on screen and a glow marks it once it has
// landed; it rises and flies slower than other pick-ups and does not turn to the hero. The hero adds
// what it carries to the run's loot.
#pragma once
#include <optional>

#include "engine/scene/Ref.h"
#include "src/battle/drop/FoodBase.h"
#include "src/save/LocalSave_Equip.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine
class EquipNameCtrl;

class FoodEquipBase : public FoodBase {
 public:
  FoodEquipBase() : FoodBase("FoodEquipBase") {}

  // The label and the glow together.
  void SetNameShow(bool show);
  void EffectShow(bool show);
  // The item carried; none for a drop whose data was not an item (reported).
  const LocalSave::EquipOne* GetEquip() const { return equipone ? &*equipone : nullptr; }
  // The label while it is out; none before the item was set up and after it was taken.
  EquipNameCtrl* NameCtrl() const;
  bool IsEquipDrop() const override { return true; }
  void AddEquip() override;

  engine::Ref<engine::Transform> effectparent;  // set in the template
  engine::Ref<engine::Transform> meshparent;    // set in the template
  engine::SpriteRenderer* sprite = nullptr;
  engine::Ref<engine::GameObject> effect;
  engine::Ref<engine::GameObject> mNameCtrl;  // the label object (its EquipNameCtrl)
  std::optional<LocalSave::EquipOne> equipone;

 protected:
  void OnAwakeInit() override;
  void OnInit() override;
  void OnDropEnd() override;
  void OnAbsorbStart() override;
  void OnGetGoodsEnd() override { CacheLabel(); }
  void OnDestroy() override { CacheLabel(); }

 private:
  void CacheLabel();
};
