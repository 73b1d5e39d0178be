#include "src/screens/battle/encounters/EncountersThin.h"

#include "engine/base/Log.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace EncountersThin {

void SetPurchaseOpenSource(int32_t source) {
  engine::Log::Info("purchase opensource=" + std::to_string(source));
}

void LogEventMysteries(const std::string& step, int32_t shoptype, int32_t id, int32_t equipment1, int32_t equipment2,
                       int32_t equipment3, int64_t gold, int64_t diamond, const std::string& result,
                       const std::string& reason) {
  engine::Log::Info("analytics black_shop step=" + step + " shoptype=" + std::to_string(shoptype) +
                    " id=" + std::to_string(id) + " equipment1=" + std::to_string(equipment1) +
                    " equipment2=" + std::to_string(equipment2) + " equipment3=" + std::to_string(equipment3) +
                    " gold=" + std::to_string(gold) + " diamond=" + std::to_string(diamond) + " result=" + result +
                    " reason=" + reason);
}

}  // namespace EncountersThin

void EncounterThinUICtrl::OnInit() {
  if (Button_Ok) Button_Ok->onClick = [this] { Confirm(); };
  if (Button_Close) Button_Close->onClick = [this] { Close(); };
}

void EncounterThinUICtrl::OnOpen() {
  mProxy.reset();
  std::string content;
  bool canConfirm = false;
  if (windowID == WindowID::WindowID_EquipInfo) {
    mProxy = Facade::Instance().RetrieveProxy(EquipInfoModuleProxy::NAME);
    const auto* t = mProxy ? std::any_cast<EquipInfoModuleProxy::Transfer>(&mProxy->Data) : nullptr;
    if (t != nullptr) {
      content = t->one.NameOnlyString();
      if (Image_Icon) Image_Icon->SetSprite(SpriteManager::GetEquip(t->one.data() ? t->one.data()->EquipIcon : 0));
      canConfirm = t->type == EquipInfoModuleProxy::InfoType::eBuy && t->buy_callback != nullptr;
    }
  }
  if (Text_Content) Text_Content->SetText(content);
  if (Button_Ok) Button_Ok->gameObject()->SetActive(canConfirm);
  if (Image_Icon) Image_Icon->gameObject()->SetActive(windowID == WindowID::WindowID_EquipInfo);
}

void EncounterThinUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("EncounterThin_BuyTitle"));
  if (Text_Ok) Text_Ok->SetText(UiTexts::Get("EncounterThin_Buy"));
}

void EncounterThinUICtrl::Confirm() {
  std::shared_ptr<Proxy> proxy = mProxy;
  WindowUI::CloseWindow(windowID);
  const auto* t = proxy ? std::any_cast<EquipInfoModuleProxy::Transfer>(&proxy->Data) : nullptr;
  if (t != nullptr && t->buy_callback) t->buy_callback(t->buy_itemone);
}

void EncounterThinUICtrl::Close() { WindowUI::CloseWindow(windowID); }
