/*
 * Registers the pick-up component types by name, then calls the family functions for the rest.
 * FoodBase and EquipNameCtrl pass a reader that fills their fields from the template; the kinds
 * without one register a null reader.
 */
#include "src/battle/drop/DropRegistration.h"

#include "engine/scene/GameObject.h"

#include "src/battle/drop/EquipNameCtrl.h"
#include "src/battle/drop/FoodBase.h"
#include "src/battle/drop/GoodsDrop.h"

void RegisterDrop(Registries&) {
  RegisterDropKind<FoodBase>("FoodBase", [](FoodBase& f, const engine::FieldReader& r) { f.FoodID = r.Int("FoodID", f.FoodID); });
  RegisterDropKind<GoodsDrop>("GoodsDrop");
  RegisterDropKind<EquipDrop>("EquipDrop");
  RegisterDropKind<EquipNameCtrl>("EquipNameCtrl", [](EquipNameCtrl& c, const engine::FieldReader& r) {
    r.Ref("child", c.child);
    r.Ref("Image_BG", c.Image_BG);
    r.Ref("Text_Name", c.Text_Name);
  });
  RegisterFood1001_3002();
  RegisterFoodEquipBase();
  RegisterEquipBase();
}
