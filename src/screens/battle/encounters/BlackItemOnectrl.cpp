#include "src/screens/battle/encounters/BlackItemOnectrl.h"

#include <string>

#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/ui/ETips.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"

void BlackItemOnectrl::Init(int32_t index, const ShopMystic* row) {
  if (!bWired && Button_Buy) {
    bWired = true;
    Button_Buy->onClick = [this] { OnClick(); };
  }
  mIndex = index;
  mData = row;
  bBuy = false;
  ShowSold();
  if (row == nullptr) return;
  LocalSave::EquipOne one;
  one.EquipID = row->ProductId;
  one.Count = row->ProductNum;
  one.Level = 1;
  if (Image_Icon) Image_Icon->SetSprite(SpriteManager::GetEquip(one.data() != nullptr ? one.data()->EquipIcon : 0));
  if (Text_Name) Text_Name->SetText(one.NameOnlyString());
  if (mPrice) mPrice->SetCurrencyType(row->PriceType);
  UpdateCurrency();
  const bool discounted = row->Discount >= 1;
  if (discount) discount->SetActive(discounted);
  if (discounted && Text_Original) Text_Original->SetText(std::to_string(row->OriginalPrice));
  if (discounted && Text_Discount) Text_Discount->SetText("-" + std::to_string(row->Discount) + "%");
  LocalSave* save = LocalSave::InstanceIfExists();
  const bool fuses = save != nullptr && save->Equip_can_combine(one);
  if (OnNotiCallBack) OnNotiCallBack(fuses ? 1 : 0);
}

void BlackItemOnectrl::UpdateCurrency() {
  if (mPrice && mData) mPrice->SetValue(mData->Price);
}

void BlackItemOnectrl::Buy() {
  bBuy = true;
  ShowSold();
}

void BlackItemOnectrl::ShowSold() {
  if (soldmark) soldmark->SetActive(bBuy);
  if (bBuy && Text_Sold) Text_Sold->SetText(UiTexts::Get("BlackShop_Sold"));
}

void BlackItemOnectrl::OnClick() {
  if (bBuy) {
    TipsUIManager::Instance().Show(ETips::Tips_AlreadyBuy, {});
    return;
  }
  if (OnClickButton) OnClickButton(this);
}
