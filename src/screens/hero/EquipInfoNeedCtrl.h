// The material line of the equipment information window: the upgrade item a piece's next level
// consumes, drawn as a cell, with the owned count against the need (red when short).
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/hero/EquipOneCtrl.h"

#define EquipInfoNeedCtrl_FIELDS(F)           \
  F(engine::Ref<engine::Text>, Text_Title)    \
  F(engine::Ref<engine::GameObject>, itemparent) \
  F(engine::Ref<engine::Text>, Text_Info)

class EquipInfoNeedCtrl : public engine::Behaviour {
 public:
  // Shows what levelling one up consumes: the bag's stack of its upgrade item, or that item at count 0.
  void Init(const LocalSave::EquipOne& one);
  const LocalSave::EquipOne& mMaterialData() const { return material_; }
  EquipOneCtrl* mMaterial() const { return cell_.get(); }

  PREFAB_FIELDS(EquipInfoNeedCtrl, EquipInfoNeedCtrl_FIELDS)

 private:
  LocalSave::EquipOne material_;  // a copy: a display entry is never in the bag
  engine::Ref<EquipOneCtrl> cell_;
};
