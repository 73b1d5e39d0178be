/*
 * Fills one shop cell from a table row and tracks whether it has been sold. Init can run again on
 * the same cell with another row: it wires the button and builds the item once, then resets the
 * sold state and redraws. A tap goes through OnClick to the owner's OnClickButton, and the cell
 * turns sold only when Buy is called, which sets bBuy and has SetBuy show the stamp. The row is
 * held by pointer, so it must outlive the cell's use of it.
 */
#include "src/screens/battle/encounters/BlackItemOnectrl.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/ui/ETips.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"

namespace {
constexpr float kStampSeconds = 0.5f;

void SetHeight(engine::RectTransform* rect, float height) {
  if (rect != nullptr) rect->SetSizeDelta({rect->sizeDelta().x, height});
}
}  // namespace

void BlackItemOnectrl::Init(int32_t index, const ShopMystic* row) {
  if (!bWired && Button_Buy) {
    bWired = true;
    Button_Buy->onClick = [this] { OnClick(); };
  }
  if (mRedNode) mRedNode->SetType(RedNodeType::eWarning);
  if (mItem == nullptr && objIcon) {
    mItem = UIResourceCreator::Instance().GetPropOneEquip(objIcon->transform());
    if (mItem != nullptr) mItem->SetButtonEnable(false);
  }
  mIndex = index;
  bBuy = false;
  mData = row;
  // Without a row the cell keeps its old look, and UpdateCurrency does nothing because mData is
  // null.
  if (row == nullptr) return;
  if (mItem != nullptr) mItem->InitProp(DropModel::DropData(PropType::eEquip, row->ProductId, row->ProductNum));
  LocalSave::EquipOne one;
  one.EquipID = row->ProductId;
  one.Count = row->ProductNum;
  // An equipment id without a stat row is reported and ends the setup here, before the prices, the
  // red dot and OnNotiCallBack.
  if (LocalModelManager::Instance().EquipStatModel().GetBeanById(row->ProductId) == nullptr) {
    SdkManager::Bugly_Report("BlackItemOneCtrl", Utils::FormatString("Init Equip_equip:{0} is null", row->ID));
    return;
  }
  SetBuy(false);
  // A Discount of 30 shows the list price, a -30% badge and a button 100 high; at 0 both are
  // hidden and the height goes back to 80.
  const bool discounted = row->Discount >= 1;
  if (objOriginal) objOriginal->SetActive(discounted);
  if (discount) discount->SetActive(discounted);
  SetHeight(BgButton.get(), discounted ? kHeightDiscounted : kHeight);
  if (discounted) {
    if (OriginalPrice) {
      OriginalPrice->UseTextRed();
      OriginalPrice->SetCurrencyType(row->PriceType);
      OriginalPrice->SetValue(row->OriginalPrice);
    }
    if (textSale) textSale->SetText(Utils::FormatString("-{0}%", row->Discount));
  }
  if (mPrice) {
    mPrice->UseTextRed();
    mPrice->SetCurrencyType(row->PriceType);
    mPrice->SetValue(row->Price);
  }
  LocalSave* save = LocalSave::InstanceIfExists();
  // The result is 0 or 1, and 0 without a save; the callback gets the 0 too, so the owner also
  // hears of cells that can't fuse.
  const int32_t fuses = save != nullptr && save->mEquip() != nullptr && save->mEquip()->combine_can(one, true) ? 1 : 0;
  if (mRedNode) mRedNode->SetValue(fuses);
  if (OnNotiCallBack) OnNotiCallBack(fuses);
  if (Text_Sold) Text_Sold->SetText(UiTexts::Get("BlackShop_Sold"));
  if (Image_Buy) Image_Buy->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (Text_Name) {
    Text_Name->SetText(one.NameOnlyString());
    Text_Name->SetColor(Utils::GetColorByRarity(static_cast<RarityType>(one.Quality())));
  }
}

void BlackItemOnectrl::SetBuy(bool bought) {
  if (soldmark) soldmark->SetActive(bought);
  if (objNotBuy) objNotBuy->SetActive(!bought);
  if (!bought || !Image_Buy) return;
  // The stamp lands even while the battle is paused.
  engine::Transform* stamp = Image_Buy->transform();
  stamp->SetLocalScale({0.0f, 0.0f, 0.0f});
  // The previous tween is killed first so that two of them don't scale the same stamp.
  mStampTween.Kill();
  mStampTween = engine::TransformTweens::Scale(stamp, 1.0f, kStampSeconds).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void BlackItemOnectrl::UpdateCurrency() {
  if (mData == nullptr) return;
  if (OriginalPrice) OriginalPrice->SetValue(mData->OriginalPrice);
  if (mPrice) mPrice->SetValue(mData->Price);
}

void BlackItemOnectrl::SetCurrencyShow(bool value) {
  // The price's parent is switched, so whatever shares it disappears with the price.
  if (mPrice && mPrice->transform()->parent() != nullptr) mPrice->transform()->parent()->gameObject()->SetActive(value);
}

void BlackItemOnectrl::Buy() {
  bBuy = true;
  SetBuy(true);
}

void BlackItemOnectrl::OnClick() {
  if (bBuy) {
    TipsUIManager::Instance().Show(ETips::Tips_AlreadyBuy, {});
    return;
  }
  if (OnClickButton) OnClickButton(this);
}
