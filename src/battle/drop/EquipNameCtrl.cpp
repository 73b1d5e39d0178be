#include "src/battle/drop/EquipNameCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/drop/DropSettings.h"
#include "src/battle/drop/FoodEquipBase.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"

std::string EquipNameCtrl::LabelText(const std::string& name, int32_t count, bool stack) {
  return stack ? Utils::FormatString("{0} x {1}", name, count) : name;
}

void EquipNameCtrl::Follow(FoodEquipBase* item) {
  equipitem = item;
  mItemObject = item != nullptr ? item->gameObject() : nullptr;
}

void EquipNameCtrl::Init(FoodEquipBase* equip) {
  Follow(equip);
  const LocalSave::EquipOne* one = equip != nullptr ? equip->GetEquip() : nullptr;
  if (one == nullptr || !Text_Name) return;
  Text_Name->SetText(LabelText(BattleLinks::Get().EquipNameText(one->EquipID), one->Count, one->Overlying()));
  const auto colour = LocalSave::QualityColors.find(one->Quality());
  if (colour != LocalSave::QualityColors.end()) Text_Name->SetColor(colour->second);
  if (Image_BG) {
    engine::RectTransform* bg = Image_BG->rectTransform();
    bg->SetSizeDelta(engine::Vector2(Text_Name->preferredWidth() + DropSettings::Get().labelPadding, bg->sizeDelta().y));
  }
}

void EquipNameCtrl::LateUpdate() {
  FoodEquipBase* item = mItemObject ? equipitem : nullptr;
  if (item == nullptr) return;
  const engine::Vector3 p = Utils::World2Screen(item->transform()->position());
  transform()->SetLocalPosition(engine::Vector3(p.x, p.y + DropSettings::Get().labelRaise * GameLogic::HeightScale, 0));
}
