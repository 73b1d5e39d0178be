/*
 * Fills the energy-key window and grants keys by one of two routes. The gem route checks the
 * balance, adds the keys and takes the gems at once. The video route only asks for the advert; the
 * keys come later, when the advert service raises its rewarded event and OnAdReward accepts it.
 * The subscription to that event lasts from OnOpen to OnClose, with mRewardToken as its handle and
 * mOpen as a second gate. Amounts and price are read when the window opens and reused when the
 * player pays.
 */
#include "src/screens/shop/KeyBuyUICtrl.h"

#include "engine/base/Log.h"
#include "engine/platform/AdvertService.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/save/LocalSave.h"
#include "src/save/ProtocolMessages.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/shop/ShopVideo.h"
#include "src/tables/GameConfig.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kOpenSound = 1000013;    // the window-opening sound of the Sound table
constexpr int32_t kPurchaseEnergy = 8;     // QuestProp PurchaseEnergy
constexpr float kAdIconGap = 10.0f;

void CloseSelf() { WindowUI::CloseWindow(WindowID::WindowID_KeyBuy); }
std::string Times(int64_t n) { return "x" + std::to_string(n); }
// The member name the analytics event carries.
std::string SourceName(KeyBuySource source) {
  switch (source) {
    case KeyBuySource::EMAIN_BATTLE: return "EMAIN_BATTLE";
    case KeyBuySource::ECURRENCY: return "ECURRENCY";
    case KeyBuySource::EDAILY_MISSION: return "EDAILY_MISSION";
  }
  // A value outside the enum is still logged, as its number: 7 becomes "7".
  return std::to_string(static_cast<int32_t>(source));
}
}  // namespace

void KeyBuyUICtrl::OnInit() {
  // The pointer form of dynamic_cast yields null when the transform is not a RectTransform;
  // Text_AdGetX then keeps its 0.
  if (auto* rt = Text_AdGet ? dynamic_cast<engine::RectTransform*>(Text_AdGet->transform()) : nullptr) {
    Text_AdGetX = rt->anchoredPosition().x;
  }
  KeyCount = GameConfig::GetMaxKeyCount();
  adCount = GameConfig::GetAdKeyCount();
  if (Button_Close) Button_Close->onClick = [] { CloseSelf(); };
  if (Button_Shadow) Button_Shadow->onClick = [] { CloseSelf(); };
  if (Button_Ad) {
    Button_Ad->SetDepondNet(true);
    Button_Ad->onClick = [this] { RequestVideo(); };
  }
  if (Button_Buy) Button_Buy->onClick = [this] { BuyWithGems(); };
  if (Button_BuyNotFree) Button_BuyNotFree->onClick = [this] { BuyWithGems(); };
}

void KeyBuyUICtrl::OnOpen() {
  mOpen = true;
  bAdReward = false;
  // Zero means not subscribed. Without this test a second OnOpen with no OnClose between would
  // overwrite the token, and the first handler could no longer be removed.
  if (mRewardToken == 0) {
    engine::Ref<KeyBuyUICtrl> self = this;
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->OnAdReward(placement);
    };
  }
  UiLinks::Get().PlaySound(kOpenSound);
  // The key count follows the battle pass, which may have been bought since the window was made.
  KeyCount = GameConfig::GetMaxKeyCount();
  // BuyWithGems charges this same stored value, so the price shown and the price taken agree for
  // as long as the window is open.
  needdiamond = GameConfig::GetKeyBuyDiamond();
  if (Text_Content) Text_Content->SetText(UiTexts::Get("key_buy_content", {KeyCount}));
  if (Text_DiamondCount) Text_DiamondCount->SetText(Times(KeyCount));
  if (Text_NotFreeCount) Text_NotFreeCount->SetText(Times(KeyCount));
  if (Text_AdCount) Text_AdCount->SetText(Times(adCount));
  if (Text_AdLast) {
    Text_AdLast->SetText(engine::AdvertService::IsRewardedVideoPlacementCapped(AdPlacement) ? UiTexts::Get("UI_Ad_Not_Available") : "");
  }
  if (Image_Ad) Image_Ad->gameObject()->SetActive(true);
  if (mAdCtrl) {
    mAdCtrl->SetInterval(kAdIconGap);
    mAdCtrl->SetValue(std::string("Ads"));
  }
  // The window opens on the free panel with the other one hidden. The texts and gem prices of both
  // are filled all the same, and both buy buttons lead to BuyWithGems.
  if (freeparent) freeparent->SetActive(true);
  if (notfreeparent) notfreeparent->SetActive(false);
  for (const auto& gems : {mDiamondCtrl, mNotFreeDiamondCtrl}) {
    if (!gems) continue;
    gems->SetCurrencyType(CurrencyType::Diamond);
    gems->UseTextRed();
    gems->SetValue(static_cast<int32_t>(needdiamond));
  }
}

void KeyBuyUICtrl::OnClose() {
  mOpen = false;
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  // Zeroing the token after removal keeps OnDestroy from removing the handler a second time, and
  // lets the next OnOpen subscribe again.
  mRewardToken = 0;
}

void KeyBuyUICtrl::OnDestroy() {
  if (mRewardToken != 0) engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
  mRewardToken = 0;
  MediatorCtrlBase::OnDestroy();
}

void KeyBuyUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("key_buy_title"));
  if (Text_AdGet) Text_AdGet->SetText(UiTexts::Get("BoxChoose_Free"));
}

void KeyBuyUICtrl::BuyWithGems() {
  LocalSave* save = LocalSave::Instance();
  // A balance equal to the price is enough: 100 gems buy at a price of 100, while 99 open the gem
  // shop. In that case nothing is granted and this window is not closed.
  if (save->GetDiamond() < needdiamond) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  save->Modify_Key(KeyCount, true);
  save->Modify_Diamond(-needdiamond, true, "Buy Energy");
  CurrencyFlyCtrl::PlayGet(CurrencyType::Key, KeyCount, nullptr, nullptr, false);
  CloseSelf();
  BattlePageThin::Quest_CheckQuest(kPurchaseEnergy, 1);
  AnalyticsManager::LogEventStrength("FINISH", SourceName(mSource), "SUCCESS", "", static_cast<int32_t>(needdiamond));
}

void KeyBuyUICtrl::RequestVideo() { RequestShopVideo(AdPlacement, "eKey", "KeyBuy"); }

void KeyBuyUICtrl::OnAdReward(const std::string& placement) {
  // A reward event that arrives once the window has closed grants nothing here.
  if (!mOpen) return;
  // The rewarded event carries the placement's name, so a video watched for something else has to
  // be turned away before any keys are given.
  if (placement != AdPlacement) {
    engine::Log::Info("KeyBuy reward of another placement: " + placement);
    return;
  }
  bAdReward = true;
  // The advert's item request, built for the record and not sent; the keys are granted here.
  const std::vector<DropModel::DropData> keys{{PropType::eCurrency, static_cast<int32_t>(CurrencyType::Key), adCount}};
  NetManager::GetItemPacket(&keys, false)->m_nPacketType = static_cast<uint16_t>(eItemType::EAdGetLifeType);
  // With an advert amount of zero the save is left alone, yet the quest step, the fly effect and
  // the closing still follow.
  if (adCount > 0) LocalSave::Instance()->Modify_Key(adCount, true);
  BattlePageThin::Quest_CheckQuest(kPurchaseEnergy, 1);
  CurrencyFlyCtrl::PlayGet(CurrencyType::Key, adCount, nullptr, nullptr, false);
  CloseSelf();
}
