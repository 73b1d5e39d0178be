#include "src/screens/hero/ItemInfoAttributes.h"

#include "engine/scene/GameObject.h"
#include "src/core/Debugger.h"
#include "src/core/Utils.h"
#include "src/ui/UiTexts.h"

namespace {
// The text key is built from the number, so quality 3 looks up "equip_quality_3".
std::string QualityName(int32_t quality) { return UiTexts::Get(Utils::FormatString("equip_quality_{0}", quality)); }
void ShowImage(const engine::Ref<engine::Image>& image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}
}  // namespace

void ItemInfoAttributes::SetBaseStat(const std::string& value) {
  if (CommonAttribute) CommonAttribute->SetText(value);
}

void ItemInfoAttributes::ShowOutLine(engine::Outline* outline, bool value) {
  if (outline != nullptr) outline->SetEnabled(value);
}

void ItemInfoAttributes::SetUnlock(engine::Text* text) {
  if (text == nullptr) return;
  text->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
  ShowOutLine(text->gameObject()->GetComponent<engine::Outline>(), true);
}

void ItemInfoAttributes::Lock(engine::Text* text) {
  if (text == nullptr) return;
  text->SetColor(LockTextColor);
  ShowOutLine(text->gameObject()->GetComponent<engine::Outline>(), false);
}

void ItemInfoAttributes::SetText(const std::string& value, int32_t index, int32_t rarity) {
  switch (index) {
    case 0:
      if (!RareAttribute) return;
      RareAttribute->SetText(value);
      // Only the literal word "empty" hides the line; a string of length zero leaves it active.
      RareAttribute->gameObject()->SetActive(value != "empty");
      return;
    case 1: {
      if (!EpicAtrribute) return;
      EpicAtrribute->SetText(value);
      // The threshold itself counts as open: rarity 2 locks this line, rarity 3 opens it.
      const bool open = rarity >= kEpicOpens;
      if (open) SetUnlock(EpicAtrribute.get()); else Lock(EpicAtrribute.get());
      if (LockEpic) {
        // An open line blanks the label, so a panel filled again for a better piece does not keep
        // the earlier lock text.
        LockEpic->SetText(open ? std::string()
                               : Utils::FormatString("<color=#f09eff>{0}({1})</color>", QualityName(kEpicOpens),
                                                     UiTexts::Get("EquipUI_Unlocked")));
      }
      return;
    }
    case 2: {
      if (!LegendAttribute) return;
      LegendAttribute->SetText(value);
      const bool open = rarity >= kLegendOpens;
      if (open) SetUnlock(LegendAttribute.get()); else Lock(LegendAttribute.get());
      ShowImage(LockLegend, !open);
      if (!open && TextLLegend) TextLLegend->SetText(Utils::FormatString("<color=#ffbb6a>{0}</color>", QualityName(kLegendOpens)));
      return;
    }
    case 3: {
      if (!UltimateAtrribute) return;
      UltimateAtrribute->SetText(value);
      // Rarity 5 opens the epic and legendary lines but still locks this one, as the threshold
      // here is 6.
      const bool open = rarity >= kUltimateOpens;
      if (open) SetUnlock(UltimateAtrribute.get()); else Lock(UltimateAtrribute.get());
      ShowImage(LockUltimate, !open);
      if (!open && TextLUltimate) {
        TextLUltimate->SetText(Utils::FormatString("<color=#ffe970>{0}</color>", QualityName(kUltimateOpens)));
      }
      return;
    }
    default:
      Debugger::Log("string not found");
      return;
  }
}
