/*
 * Turns the stored Transfer into visible parts each time PropOneBase::Init calls OnInit. The steps
 * common to all kinds come first, namely text sizing, clearing the caption and enabling the
 * images; then the branch for the kind casts the payload, sets amount, frame and icon, and decides
 * on the two equipment markers. Because one widget can be initialised again with another kind, a
 * branch also has to switch off what an earlier one may have left showing.
 */
#include "src/ui/PropOneEquip.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/QuestModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr const char* kTag = "PropOneEquip";
constexpr int32_t kQualityGold = 7;

// Quality 7 gives the sprite name "CharUI_Quality7"; 0 is the frame used for currencies and reward
// selections.
std::string Frame(int32_t quality) { return "CharUI_Quality" + std::to_string(quality); }
void Show(engine::Image* image, bool on) {
  if (image != nullptr) image->gameObject()->SetActive(on);
}
}  // namespace

engine::Vector3 PropOneEquip::GetMiddlePosition() const {
  // Without a frame image the widget's own position stands in for the middle.
  return Image_BG ? Image_BG->transform()->position() : transform()->position();
}

void PropOneEquip::SetIcon(const std::shared_ptr<const engine::Sprite>& sprite, float size) {
  if (!Image_Icon) return;
  // The currency branch hides the icon object, so it has to be made active again here, not just
  // given a sprite.
  Image_Icon->gameObject()->SetActive(true);
  Image_Icon->SetSprite(sprite);
  if (auto* rt = dynamic_cast<engine::RectTransform*>(Image_Icon->transform())) rt->SetSizeDelta({size, size});
}

void PropOneEquip::OnInit() {
  if (!data) {
    SdkManager::Bugly_Report(kTag, "OnInit data == null.");
    return;
  }
  if (Text_Value) {
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    const float iconWidth = own != nullptr ? own->rect().width : 0.0f;
    // The amount's font grows with the widget's width, 30 for a width of 150. A width of 120 gives
    // 24, with best-fit limits of 12 and 24; a transform that is not a RectTransform counts as
    // width 0.
    const int32_t size = static_cast<int32_t>(std::trunc(iconWidth * 30.0f / 150.0f));
    Text_Value->SetFontSize(size);
    Text_Value->SetResizeTextMinSize(size / 2);
    Text_Value->SetResizeTextMaxSize(size);
  }
  // Clears a revive caption left by an earlier Init, since the other branches do not touch this
  // text.
  if (Text_Content) Text_Content->SetText("");
  if (Image_Icon) Image_Icon->SetEnabled(true);
  if (Image_BG) Image_BG->SetEnabled(true);
  auto setValue = [this](const std::string& text) {
    if (Text_Value) Text_Value->SetText(text);
  };
  auto setFrame = [this](int32_t quality) {
    if (Image_BG) Image_BG->SetSprite(SpriteManager::GetCharUI(Frame(quality)));
  };

  switch (data->type) {
    case PropType::eCurrency: {
      auto* currency = dynamic_cast<const CurrencyData*>(data->data.get());
      if (currency == nullptr) {
        SdkManager::Bugly_Report(kTag, "OnInit data.data is not a CurrencyData.");
        return;
      }
      // Both markers belong to equipment and may still be on from an earlier reward.
      Show(Image_Type.get(), false);
      Show(Image_QualityGold.get(), false);
      gold = currency->count;
      setValue("x" + std::to_string(currency->count));
      setFrame(0);
      // Hidden before the revive test, because that case returns without an icon; for other
      // currencies SetIcon shows it again.
      Show(Image_Icon.get(), false);
      // Revives have a caption instead of an icon.
      if (currency->id == static_cast<int32_t>(CurrencyType::Reborn)) {
        if (Text_Content) Text_Content->SetText(UiTexts::Get("currency_reborn"));
        return;
      }
      // GoldPerHour is drawn at 120, other currencies at 90.
      SetIcon(SpriteManager::GetUICommonCurrency(currency->id),
              isFullSizeCurrency(static_cast<CurrencyType>(currency->id)) ? kIconLarge : kIconSmall);
      return;
    }
    case PropType::eEquip: {
      auto* equip = dynamic_cast<const EquipData*>(data->data.get());
      if (equip == nullptr) {
        SdkManager::Bugly_Report(kTag, "OnInit data.data is not a EquipData.");
        return;
      }
      // A temporary record with only its EquipID filled in gives access to the piece's table row,
      // quality and slot. Nothing here adds it to the player's save.
      LocalSave::EquipOne one;
      one.EquipID = equip->id;
      const bool stacks = one.data() != nullptr && one.Overlying();
      // A stacking item with a count of 5 shows "x5"; a count of 0, or a piece that does not
      // stack, shows an empty text.
      setValue(equip->count != 0 && stacks ? "x" + std::to_string(equip->count) : std::string());
      setFrame(one.Quality());
      // With no table row, the equipment id itself serves as the icon number.
      SetIcon(SpriteManager::GetEquip(one.data() != nullptr ? one.data()->EquipIcon : equip->id), kIconLarge);
      if (Image_Type) {
        // The slot marker of a wearable piece; stacking items have none.
        std::shared_ptr<const engine::Sprite> slot =
            stacks ? nullptr : SpriteManager::GetCharUI("CharUI_Type" + std::to_string(one.Position()));
        Image_Type->SetSprite(slot);
        Image_Type->gameObject()->SetActive(slot != nullptr);
      }
      // The gold marker needs all three: a table row, a piece that does not stack, and quality 7.
      Show(Image_QualityGold.get(), one.data() != nullptr && !stacks && one.Quality() == kQualityGold);
      return;
    }
    case PropType::eHero: {
      auto* hero = dynamic_cast<const HeroData*>(data->data.get());
      if (hero == nullptr) return;
      const HeroStat* row = LocalModelManager::Instance().HeroStatModel().GetBeanById(hero->id);
      // Heroes show no amount, whatever count the payload carries. An id without a table row falls
      // back to frame 0 and a null sprite.
      setValue("");
      setFrame(row != nullptr ? row->Rarity : 0);
      SetIcon(row != nullptr ? SpriteManager::GetHeroIcon(row->HeroIcon) : nullptr, kIconLarge);
      Show(Image_Type.get(), false);
      Show(Image_QualityGold.get(), false);
      return;
    }
    case PropType::eRewardSelection: {
      auto* selection = dynamic_cast<const RewardSelectionData*>(data->data.get());
      if (selection == nullptr) {
        SdkManager::Bugly_Report(kTag, "OnInit data.data is not a SelectionData.");
        return;
      }
      const RewardSelection* row = LocalModelManager::Instance().RewardSelectionModel().GetBeanById(selection->id);
      Show(Image_Type.get(), false);
      Show(Image_QualityGold.get(), false);
      gold = selection->count;
      setValue("x" + std::to_string(selection->count));
      setFrame(0);
      SetIcon(row != nullptr ? SpriteManager::GetRewardSelectionIcon(row->Icon) : nullptr, kIconSmall);
      return;
    }
    default:
      return;
  }
}
