#include "src/battle/drop/EquipNameCtrl.h"

#include <algorithm>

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
  // Placed at once: a piece dropped by the kill that opens a window (the level-up choice pauses the
  // battle) would otherwise show its name where the pool left it until play goes on.
  Place();
}

void EquipNameCtrl::LateUpdate() { Place(); }

void EquipNameCtrl::Place() {
  FoodEquipBase* item = mItemObject ? equipitem : nullptr;
  if (item == nullptr) return;
  const engine::Vector3 p = Utils::World2Screen(item->transform()->position());
  float x = p.x, y = p.y + DropSettings::Get().labelRaise * GameLogic::HeightScale;
  // A piece lying at the room's edge keeps its whole name on the screen.
  engine::RectTransform* box = Image_BG ? Image_BG->rectTransform() : (Text_Name ? Text_Name->rectTransform() : nullptr);
  if (box != nullptr) {
    const float halfW = box->rect().width * 0.5f, halfH = box->rect().height * 0.5f;
    const float w = static_cast<float>(GameLogic::Width), h = static_cast<float>(GameLogic::Height);
    if (w > 2.0f * halfW) x = std::clamp(x, halfW, w - halfW);
    if (h > 2.0f * halfH) y = std::clamp(y, halfH, h - halfH);
  }
  // The point is the screen's (from its bottom left); the label's parent may hold its origin elsewhere
  // (the world's marks are laid out from the middle of the screen).
  const engine::Vector3 origin = transform()->parent() != nullptr ? transform()->parent()->position() : engine::Vector3();
  transform()->SetLocalPosition(engine::Vector3(x - origin.x, y - origin.y, 0));
}
