/*
 * Shows one mystery-shop offer as a preview piece and hands the purchase back to whoever opened
 * the window. OnOpen takes the transfer from the proxy, builds a level 1 entry from the offer's
 * shop row and sets up the shop cell, then UpdateUI fills the texts, price and attribute lines.
 * Price and lines are refreshed again when the currency changes, as long as an offer is held. The
 * buy button itself spends nothing: it closes the window and runs the transfer's callback.
 */
#include "src/screens/hero/EquipBuyInfoUICtrl.h"

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "src/core/GameTools.h"
#include "src/core/Utils.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/hero/EquipInfoUICtrl.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr const char* kLines = "EquipBuyInfoLine";
constexpr const char* kShopCell = "UIPanel/CharUI/BlackItemOne";
void CloseOffer() { WindowUI::CloseWindow(WindowID::WindowID_EquipBuyInfo); }
}  // namespace

void EquipBuyInfoUICtrl::OnInit() {
  if (Text_Attribute) {
    mPool = LocalObjctPool::Create(transform());
    if (mPool) mPool->CreateCache(kLines, attributeParent ? attributeParent->transform() : nullptr, Text_Attribute->gameObject());
    // The template line stays hidden; only the lines taken from the pool are filled with text.
    Text_Attribute->gameObject()->SetActive(false);
  }
  if (Button_Close) Button_Close->onClick = [] { CloseOffer(); };
  if (Button_Mask) Button_Mask->onClick = [] { CloseOffer(); };
  if (Button_Buy) {
    Button_Buy->onClick = [this] {
      // The transfer is copied before closing, so the callback still has its offer whatever
      // closing or the callback itself does to transfer_.
      std::optional<EquipBuyInfoProxy::Transfer> transfer = transfer_;
      CloseOffer();
      if (transfer && transfer->callback) transfer->callback(transfer->itemone);
    };
  }
}

void EquipBuyInfoUICtrl::OnLanguageChange() {
  if (Text_Buy) Text_Buy->SetText(UiTexts::Get("EquipUI_Buy"));
}

void EquipBuyInfoUICtrl::OnOpen() {
  UiLinks::Get().PlaySound(EquipInfoUICtrl::kOpenSound);
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipBuyInfoProxy::NAME);
  if (!proxy) return;
  const auto* t = std::any_cast<EquipBuyInfoProxy::Transfer>(&proxy->Data);
  const ShopMystic* row = t != nullptr && t->itemone != nullptr ? t->itemone->mData : nullptr;
  if (row == nullptr) {
    // With no shop row the previous offer is forgotten, so neither a currency notification nor the
    // buy button can act on it.
    transfer_.reset();
    return;
  }
  transfer_ = *t;
  equip_ = LocalSave::EquipOne{};
  equip_.EquipID = row->ProductId;
  equip_.Level = 1;
  equip_.Count = 0;
  equip_.bNew = false;
  equip_.WearIndex = -1;
  // The shop cell is made on the first valid opening and kept; later openings only run Init on it
  // with the new row.
  if (!itemone_ && equipparent) {
    itemone_ = UIResourceCreator::Instance().Get<BlackItemOnectrl>(kShopCell, equipparent->transform());
  }
  if (itemone_) {
    itemone_->Init(0, row);
    itemone_->SetCurrencyShow(false);
    // The embedded cell is for display here, so its own buy button is off and buying goes through
    // this window's button.
    if (itemone_->Button_Buy) itemone_->Button_Buy->SetEnabled(false);
  }
  UpdateUI();
}

void EquipBuyInfoUICtrl::OnHandleNotification(const Notification& notification) {
  if (!transfer_ || notification.Name != NotifyConst::PUB_UI_UPDATE_CURRENCY) return;
  UpdatePrice();
  UpdateAttributes();
}

void EquipBuyInfoUICtrl::UpdateUI() {
  if (equipparent) equipparent->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (Text_SkillName) Text_SkillName->SetText(equip_.NameString());
  if (Text_Info) Text_Info->SetText(equip_.InfoString());
  UpdatePrice();
  UpdateAttributes();
}

void EquipBuyInfoUICtrl::UpdatePrice() {
  const ShopMystic* row = transfer_ && transfer_->itemone != nullptr ? transfer_->itemone->mData : nullptr;
  if (!mGoldTextCtrl || row == nullptr) return;
  mGoldTextCtrl->SetCurrencyType(row->PriceType);
  mGoldTextCtrl->SetValue(row->Price);
  LocalSave* save = LocalSave::Instance();
  // Every price type other than Diamond is compared with the gold held. The price turns red only
  // when short: at a price of 300, holding 299 is red and holding 300 is not.
  const int64_t have = row->PriceType == static_cast<int32_t>(CurrencyType::Diamond) ? save->GetDiamond() : save->GetGold();
  mGoldTextCtrl->SetTextRed(have < row->Price);
}

void EquipBuyInfoUICtrl::UpdateAttributes() {
  texts_.clear();
  if (!mPool) return;
  // Lines from the last fill go back to the pool first; otherwise each currency change would add
  // another set on top of the old one.
  mPool->Collect(kLines);
  const EquipStatModel& model = LocalModelManager::Instance().EquipStatModel();
  std::vector<std::string> lines;
  for (const MapGoods::GoodShowData& row : model.GetEquipShowAttrs({equip_.EquipID, equip_.Level})) lines.push_back(row.ToString());
  for (const std::string& add : model.GetEquipShowAddAttributes({equip_.EquipID, equip_.Level})) lines.push_back(add);
  float y = 0.0f;
  for (const std::string& line : lines) {
    engine::GameObject* o = mPool->DeQueueObject(kLines, "");
    engine::Text* text = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
    if (text == nullptr) continue;
    if (attributeParent) GameTools::SetParentNormal(o, attributeParent->transform());
    text->SetText(line);
    if (auto* rect = dynamic_cast<engine::RectTransform*>(o->transform())) rect->SetAnchoredPosition({0.0f, y});
    // Each line starts where the one before it ended, so wrapped text pushes the rest down.
    // Heights of 30 and 40 put the first three lines at 0, -30 and -70. A line without a Text is
    // skipped above and leaves no gap.
    y -= text->preferredHeight();
    texts_.emplace_back(text);
  }
}
