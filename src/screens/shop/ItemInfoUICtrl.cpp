/*
 * Shows one item, either for information or as a daily shop good with a quantity slider. OnOpen
 * copies the request from the proxy and fills dropData, maxAttempt and totalPrice, then UpdateUI
 * draws from them. Each slider move goes through SliderValueChangeCheck, which renews amount,
 * price and quote; OnClickBuy charges totalPrice and grants as many copies as the slider shows.
 * Price and quantity therefore have to change together.
 */
#include "src/screens/shop/ItemInfoUICtrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/culture/Culture.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/screens/hero/ItemInfoAttributes.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/ShopDailyModels.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
// Upper limit on the rarity lines filled by InitAttributes.
constexpr int32_t kRarityLines = 4;

// Changes the height alone and keeps the current width; a null rect is ignored.
void SetHeight(engine::RectTransform* rect, float height) {
  if (rect != nullptr) rect->SetSizeDelta({rect->sizeDelta().x, height});
}
}  // namespace

void ItemInfoUICtrl::OnInit() {
  mRectTransform = dynamic_cast<engine::RectTransform*>(transform());
  // The buttons below only move the slider, so this handler is the one place that reacts to a new
  // quantity.
  if (SliderAttempt) SliderAttempt->onValueChanged += [this](float value) { SliderValueChangeCheck(value); };
  if (BtnMinus) {
    BtnMinus->onClick = [this] {
      // Does nothing at 1, the smallest quantity that can be bought.
      if (SliderAttempt && SliderAttempt->value() != 1.0f) SliderAttempt->SetValue(SliderAttempt->value() - 1.0f);
    };
  }
  if (BtnPlus) {
    BtnPlus->onClick = [this] {
      // Tests no limit itself; the upper end is the maximum that OnOpen gives the slider.
      if (SliderAttempt) SliderAttempt->SetValue(SliderAttempt->value() + 1.0f);
    };
  }
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_ItemInfo); };
  if (BtnBG) BtnBG->onClick = close;
  if (BtnClose) BtnClose->onClick = close;
  if (BtnBuy) BtnBuy->onClick = [this] { OnClickBuy(); };
  // Both widths are measured once, with the prefab's own text, as the starting point for
  // ShowQuote.
  if (RectQuote) widthQuote = RectQuote->sizeDelta().x;
  if (TxtQuote) baseWidthTxtQuote = TxtQuote->preferredWidth();
}

void ItemInfoUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(ItemInfoModuleProxy::NAME);
  if (!proxy) return;
  const auto* transfer = std::any_cast<ItemInfoModuleProxy::Transfer>(&proxy->Data);
  if (transfer == nullptr) {
    // Forgets the previous item's request, so OnClickBuy returns at once instead of selling it.
    mTransfer.reset();
    return;
  }
  mTransfer = *transfer;
  const bool buy = mTransfer->OpenType == ItemInfoModuleProxy::InfoType::eBuy;
  if (ObjBuy) ObjBuy->SetActive(buy);
  if (ObjSlider) ObjSlider->SetActive(buy);
  if (buy) {
    const ShopDailyItemData& item = mTransfer->ShopItemData;
    const ShopDailyItemModel* row = item.Model();
    dropData = item.GetDropData();
    // A good without a table row shows price 0, but OnClickBuy refuses it.
    const int32_t price = row != nullptr ? row->Price : 0;
    if (mPriceCtrl) {
      mPriceCtrl->SetCurrencyType(row != nullptr ? static_cast<int32_t>(row->PriceType) : 0);
      mPriceCtrl->UseTextRed();
      mPriceCtrl->SetValue(price);
    }
    maxAttempt = item.Attempt;
    if (SliderAttempt) {
      SliderAttempt->SetMinValue(0.0f);
      SliderAttempt->SetMaxValue(static_cast<float>(maxAttempt));
      // Set without notifying, so the change handler does not run halfway through the set-up;
      // amount and total for quantity 1 are set by hand just below.
      SliderAttempt->SetValueWithoutNotify(1.0f);
    }
    ShowAmount(1);
    totalPrice = price;
  } else {
    // Information only: the item the opener names.
    dropData = mTransfer->DropData;
  }
  // Comes last because it reads dropData and, for a purchase, the slider.
  UpdateUI();
}

int32_t ItemInfoUICtrl::Quantity() const {
  // The cast cuts off any fraction; without a slider the quantity is 1.
  return SliderAttempt ? static_cast<int32_t>(SliderAttempt->value()) : 1;
}

void ItemInfoUICtrl::ShowAmount(int32_t value) {
  if (TxtAttemp) TxtAttemp->SetText(Utils::FormatString("{0}/{1}\n{2}", value, maxAttempt, UiTexts::Get("UI_AMOUNT")));
}

void ItemInfoUICtrl::ShowQuote(int32_t value) {
  if (!TxtQuote) return;
  // Widened before multiplying: a count of 50 at quantity 3 shows "x150".
  TxtQuote->SetText(Utils::FormatString("x{0}", int64_t{dropData.count} * value));
  const float width = TxtQuote->preferredWidth();
  // The box grows by the difference to the last text, not to the first. With a box of 100 and a
  // text of 20, a text of 32 gives 112, and going back to 20 gives 100 again, so nothing adds up
  // over many moves.
  widthQuote += width - baseWidthTxtQuote;
  baseWidthTxtQuote = width;
  if (RectQuote) RectQuote->SetSizeDelta({widthQuote, RectQuote->sizeDelta().y});
}

void ItemInfoUICtrl::UpdateUI() {
  // Hidden and shrunk first, because the window may have shown equipment with attributes before;
  // only that case turns them on again below.
  if (ObjEquipAtts) ObjEquipAtts->SetActive(false);
  SetHeight(BG.get(), kHeight);
  if (mRectTransform) mRectTransform->SetAnchoredPosition({0.0f, 0.0f});
  if (mItem) {
    mItem->InitProp(dropData);
    if (ImgQuote && mItem->Image_Icon) ImgQuote->SetSprite(mItem->Image_Icon->sprite());
  }
  // The slider counts only for a purchase; in information mode it may still hold an older
  // quantity.
  ShowQuote(mTransfer && mTransfer->OpenType == ItemInfoModuleProxy::InfoType::eBuy ? Quantity() : 1);
  equipOne.reset();
  engine::Color color = engine::Color::white();
  if (dropData.type == PropType::eEquip) {
    equipOne = LocalSave::Instance()->GetNewEquipByID(dropData.id, dropData.count);
    color = Utils::GetColorByRarity(static_cast<RarityType>(equipOne->Quality()));
  }
  if (TxtTitle) TxtTitle->SetColor(color);
  if (TxtRarity) TxtRarity->SetColor(color);
  if (equipOne) {
    if (TxtTitle) TxtTitle->SetText(equipOne->NameOnlyString());
    if (TxtRarity) TxtRarity->SetText(equipOne->QualityString());
    if (TxtInfo) TxtInfo->SetText(equipOne->InfoString());
    if (equipOne->PropType() == EquipType::eEquip) {
      if (ObjEquipAtts) ObjEquipAtts->SetActive(true);
      InitAttributes();
      SetHeight(BG.get(), kHeightWithAttributes);
    }
    // Equipment has its own name and description, so the currency texts below must not overwrite
    // them.
    return;
  }
  // The id completes the text keys: id 1 looks up "currency_title_1" and "currency_desc_1".
  const std::string id = engine::Culture::ToString(dropData.id);
  if (TxtTitle) TxtTitle->SetText(UiTexts::Get("currency_title_" + id));
  if (TxtRarity) TxtRarity->SetText("");
  if (TxtInfo) TxtInfo->SetText(UiTexts::Get("currency_desc_" + id));
}

// The base stat comes from the item's own row, while the rarity lines come from the highest-rarity
// row of the same id, so the player also sees lines of higher rarities.
void ItemInfoUICtrl::InitAttributes() {
  if (!equipOne || !mEquipAtts) return;
  const EquipStatModel& model = LocalModelManager::Instance().EquipStatModel();
  const EquipStat* row = equipOne->data();
  if (row == nullptr) return;
  // Shows the first attribute only; an empty list clears the text.
  mEquipAtts->SetBaseStat(row->Attributes.empty() ? std::string() : MapGoods::GetGoodShowData(row->Attributes.front()).ToString());
  const EquipStat* top = model.GetMaxRarityOfId(row->Id);
  if (top == nullptr || top->AdditionSkills.empty()) return;
  // Bounded by both the limit and the list: six entries fill four lines, two entries fill two.
  for (int32_t i = 0; i < kRarityLines && i < static_cast<int32_t>(top->AdditionSkills.size()); ++i) {
    const std::string& entry = top->AdditionSkills[static_cast<size_t>(i)];
    std::string text;
    // An entry is either a skill number or an attribute string. "0" shows "empty", "1200" looks up
    // the skill text ending in 1200, and what does not parse as a number is read as an attribute.
    if (const std::optional<int32_t> skill = engine::Culture::ParseInt32(entry)) {
      text = *skill == 0 ? std::string("empty") : UiTexts::Get("技能描述" + engine::Culture::ToString(*skill));
    } else {
      MapGoods::GoodShowData show = MapGoods::GetGoodShowData(entry);
      // For the pet position, an attribute without "EquipBaby:" gets an extra text in front of its
      // name.
      if (top->Position == EquipStat::kPetPosition && entry.find("EquipBaby:") == std::string::npos) {
        show.goodType = UiTexts::Get("Attr_BabyParentContent") + show.goodType;
      }
      text = show.ToString();
    }
    // Passes the quality of the shown item, not that of the top row the text came from.
    mEquipAtts->SetText(text, i, equipOne->Quality());
  }
}

void ItemInfoUICtrl::SliderValueChangeCheck(float value) {
  if (value < 1.0f) {
    // Setting the slider to 1 runs this handler again with 1, and that second run updates the
    // texts; this one stops here.
    if (SliderAttempt) SliderAttempt->SetValue(1.0f);
    return;
  }
  const int32_t n = static_cast<int32_t>(value);
  ShowAmount(n);
  const ShopDailyItemModel* row = mTransfer ? mTransfer->ShopItemData.Model() : nullptr;
  const int32_t price = row != nullptr ? row->Price : 0;
  // Quantity 3 at a price of 120 makes 360, the sum that OnClickBuy tests and charges.
  totalPrice = static_cast<int64_t>(static_cast<double>(price) * value);
  // The plain number (no "x"); the red test keeps the unit price.
  if (mPriceCtrl) mPriceCtrl->SetValue(static_cast<float>(price) * value);
  ShowQuote(n);
}

void ItemInfoUICtrl::OnClickBuy() {
  if (!mTransfer) return;
  const ShopDailyItemModel* row = mTransfer->ShopItemData.Model();
  if (row == nullptr) return;
  LocalSave* save = LocalSave::Instance();
  // Gems are one case; any other price type is paid in gold.
  if (row->PriceType == PriceType::Gem) {
    if (save->GetDiamond() < totalPrice) {
      WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
      TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnough, {});
      return;
    }
    save->Modify_Diamond(-totalPrice, true, "Shop Daily");
  } else {
    const int64_t gold = save->GetGold();
    if (gold < totalPrice) {
      if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::ESHOPDAILY);
      engine::Ref<ItemInfoUICtrl> self(this);
      // Asks only for the shortfall: a total of 500 with 320 gold held asks for 180. The retry
      // starts from the top, so balance and total are tested again.
      WindowUI::ShowGoldBuy(CoinExchangeSource::EHERO_UPGRADE, totalPrice - gold, [self](int32_t) {
        // Bought while this window still shows the good: the purchase goes on with the quantity now chosen.
        if (self && WindowUI::IsWindowOpened(WindowID::WindowID_ItemInfo)) self->OnClickBuy();
      });
      return;
    }
    save->Modify_Gold(-totalPrice, true, "Shop Daily");
  }
  const int32_t amount = Quantity();
  // Runs after the payment and before the goods are granted, so the opener hears only of paid
  // purchases.
  if (mTransfer->BuyCallBack) mTransfer->BuyCallBack(amount);
  // One product string per unit, so quantity 3 grants the drop three times. The max keeps a
  // negative amount from turning into a huge size.
  const std::vector<std::string> copies(static_cast<size_t>(std::max(amount, 0)), dropData.ToProductString());
  const std::vector<DropModel::DropData> got = save->GetDropFromString(copies, true, "Shop Daily");
  WindowUI::ShowRewardSimple(got, nullptr);
  WindowUI::CloseWindow(WindowID::WindowID_ItemInfo);
}

// Renews the two fixed labels only; title, rarity and description are written by UpdateUI.
void ItemInfoUICtrl::OnLanguageChange() {
  if (LabelAttributes) LabelAttributes->SetText(UiTexts::Get("EquipUI_AttributeTitle"));
  if (TxtBuy) TxtBuy->SetText(UiTexts::Get("EquipUI_Buy"));
}
