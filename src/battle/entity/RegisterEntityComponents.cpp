#include "src/battle/entity/RegisterEntityComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/FieldReader.h"
#include "src/battle/entity/AutoDespawn.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/EntityStandIns.h"

void RegisterEntityComponents() {
  using engine::ComponentTypes;
  using engine::FieldReader;
  ComponentTypes::Register<EntityBase>("EntityBase", [](EntityBase& e, const FieldReader& f) {
    e.ClassName = f.String("ClassName", e.ClassName);
    e.HPSliderName = f.String("HPSliderName", e.HPSliderName);
    f.Ref("CantHitTarget", e.CantHitTarget);
    f.Ref("HitTarget", e.HitTarget);
  });
  ComponentTypes::Register<HitEdit>("HitEdit");
  ComponentTypes::Register<HpSlider>("HpSlider");
  ComponentTypes::Register<BodyMask>("BodyMask");
  ComponentTypes::Register<AutoDespawn>("AutoDespawn", [](AutoDespawn& a, const FieldReader& f) {
    a.DespawnTime = f.Float("DespawnTime", a.DespawnTime);
  });
}
