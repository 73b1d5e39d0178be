/*
 * Trades a fixed number of gems for gold, with the backend settling the amounts. OnOpen works out
 * the gold from the shop table's rate, Buy checks the gem balance and sends one request, and
 * OnExchangeAnswer turns the totals of the reply into changes of the local save. OnOpen has to run
 * before Buy, because gold is 0 until then. bSent links the last two: set on sending, cleared by
 * the answer.
 */
#include "src/screens/shop/GoldBuyActiveUICtrl.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "src/online/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/NetResponse.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int16_t kTipKind = 2;  // status codes read as for a gem request
void CloseSelf() { WindowUI::CloseWindow(WindowID::WindowID_GoldBuyActive); }
}  // namespace

void GoldBuyActiveUICtrl::OnInit() {
  BindGoldBuyButtons(Button_Buy.get(), Button_Close.get(), Button_Shadow.get(), WindowID::WindowID_GoldBuyActive,
                     [this] { Buy(); });
}

void GoldBuyActiveUICtrl::OnOpen() {
  needdiamond = kDiamonds;
  // Widened before multiplying, so the product cannot overflow 32 bits; a rate of 30 gives 30 * 50
  // = 1500 gold.
  gold = int64_t{LocalModelManager::Instance().ShopGoldModel().GetDiamond2Gold()} * kDiamonds;
  // Has to follow the line above, because the description prints gold.
  OnLanguageChange();
  if (mGoldCtrl) {
    mGoldCtrl->SetCurrencyType(CurrencyType::Diamond);
    mGoldCtrl->SetValue(static_cast<int32_t>(needdiamond));
  }
}

void GoldBuyActiveUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("金币购买标题"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("金币购买描述", {gold}));
}

void GoldBuyActiveUICtrl::Buy() {
  if (bSent) return;
  LocalSave* save = LocalSave::Instance();
  if (save->GetDiamond() < needdiamond) {
    if (PurchaseManager* coordinator = PurchaseManager::Instance()) coordinator->SetOpenSource(ShopOpenSource::EACTIVE);
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  auto request = std::make_shared<CDiamondToCoin>();
  request->m_nTransID = save->SaveExtra()->GetTransID();
  request->m_nCoins = static_cast<uint32_t>(gold);
  request->m_nDiamonds = static_cast<uint32_t>(needdiamond);
  engine::Log::Debug("Send DiamondToCoin Request " + std::to_string(request->m_nCoins) + " transid " +
                     std::to_string(request->m_nTransID));
  bSent = true;
  // The answer may come after the window is gone, so the callback holds a Ref that can be tested
  // instead of a bare this.
  const engine::Ref<GoldBuyActiveUICtrl> self(this);
  NetManager::SendInternal(request, SendType::eForceOnce,
                           [self](const NetResponse& response) { OnExchangeAnswer(response, self); });
}

void GoldBuyActiveUICtrl::OnExchangeAnswer(NetResponse response, engine::Ref<GoldBuyActiveUICtrl> window) {
  // Cleared before the result is looked at, so a failed exchange can be tried again.
  if (window) window->bSent = false;
  const bool ok = response.IsSuccess();
  // Gives null for missing data or another reply type, which is then handled as a failure.
  auto reply = std::dynamic_pointer_cast<CRespDimaonToCoin>(response.data);
  if (!ok || reply == nullptr) {
    if (response.error) TipsUIManager::Instance().ShowCode(static_cast<int16_t>(response.error->m_nStatusCode), kTipKind);
    return;
  }
  LocalSave* save = LocalSave::Instance();
  const int64_t goldBefore = save->GetGold();
  // Measured before the wallet changes: a reply of 5200 coins over 5000 held gives 200. Zero or
  // less plays no flight.
  const int64_t goldAdded = int64_t{reply->m_nCoins} - goldBefore;
  {
    // The backend's totals, taken in 64 bits and saved as one change.
    LocalSave::OneChange change(save);
    save->Modify_Diamond(int64_t{reply->m_nDiamonds} - save->GetDiamond(), true, "Buy Gold");
    save->Modify_Gold(goldAdded, false, "Buy Gold");  // shown by the flight
  }
  if (goldAdded > 0) CurrencyFlyCtrl::PlayGet(CurrencyType::Gold, goldAdded, nullptr, nullptr, true);
  if (window) CloseSelf();
}
