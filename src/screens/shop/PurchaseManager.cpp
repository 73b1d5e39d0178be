/*
 * Carries a purchase from the click to the grant. OnPurchaseClicked stores the callback, keeps a
 * personal offer's basket and hands the product to IAPManager; the outcome comes back through the
 * events attached in Subscribe. The success handler classifies the product, logs it and calls
 * Send, which pays gems through GrantGemPack and the other types through Rewarding. The failure
 * handlers grant nothing: they tell the player where needed and note the purchase in the failed
 * list. The in-progress flag and the Loading window are switched together by SetProgress, and each
 * outcome has to clear them or further clicks are refused.
 */
#include "src/screens/shop/PurchaseManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/crypto/Crypto.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/core/SdkManager.h"
#include "src/online/IAPManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/GrowthFundingData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/PersonalOfferData.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveLinks.h"
#include "src/save/StandInRecords.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/shop/PurchaseBaskets.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/OfferModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/GoldTextCtrl.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowUI.h"

namespace {

constexpr const char* kPrefix = "com.dorvelin.";

// True when the id is the prefix followed by exactly one of the words. The comparison is on the
// whole remainder, so "gempack1" does not match an id ending in "gempack10", and an id without the
// prefix matches nothing.
bool HasWord(const std::string& productId, std::initializer_list<const char*> words) {
  if (productId.rfind(kPrefix, 0) != 0) return false;
  const std::string word = productId.substr(std::char_traits<char>::length(kPrefix));
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == w; });
}

std::string UtcNowText() { return LocalSave::HarvestFastData::FormatUtc(engine::WallClock::UtcNowMs()); }

std::string Upper(std::string text) {
  // The unsigned char parameter matters: toupper is undefined for negative values, which a plain
  // char can hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Analytics events as log lines until the analytics catalogue is built.
void Analytics(const std::string& event, const std::string& params) { engine::Log::Info("analytics " + event + " " + params); }
void LogEventIap(ShopOpenSource source, const std::string& product, const std::string& result, const std::string& reason) {
  Analytics("iap", "step=FINISH ShopOpenSource=" + ShopOpenSourceName(source) + " product=" + product +
                       " result=" + result + " reason=" + reason);
}

void Notify(const std::string& name) { Facade::Instance().SendNotification(name); }

void ShowPop(const std::string& titleId, const std::string& contentId) {
  WindowUI::ShowPopWindowOneUI(UiTexts::Get(titleId), UiTexts::Get(contentId), UiTexts::Get("shopui_purchase_unavailable_ok"),
                               true, [] {});
}

// The failed list keeps no receipt (the list travels in the cloud save): the order id and a digest
// of the receipt identify the purchase for support.
std::string ReceiptTrace(const std::string& receipt) {
  // A receipt without an order id still gets a usable trace: a colon followed by the digest.
  return PurchaseBaskets::ReceiptOrderId(receipt) + ":" + engine::Crypto::ToHex(engine::Crypto::Md5(receipt));
}

}  // namespace

std::string ShopOpenSourceName(ShopOpenSource source) {
  // Indexed by the enum's numeric value, so the order here has to follow the enum. A value past
  // the end is written as its number; a negative one turns into a huge size_t and takes the same
  // path.
  static const std::array<const char*, 19> names = {
      "ESHOP_PAGE", "EREBORN", "EBLACK_SHOP", "EEQUIP_UPGRADE", "ETALENT", "EFIRST_SHOP", "EACTIVE",
      "EHERO_UPGRADE", "EHERO_BUY", "EDAILY_DEAL", "ESHOPOFFER", "EBATTLEPASS", "EGEMSFUND", "ESHARDSFUND",
      "ELIMIT_TIME_OFFER", "EEVENT", "ESHOPDAILY", "ERECURRING", "UNKNOWN"};
  const auto i = static_cast<size_t>(source);
  return i < names.size() ? names[i] : std::to_string(static_cast<int32_t>(source));
}

std::string PurchaseManager::TypeName(PurchaseType type) {
  // Indexed by the enum value as above, so a new type needs its name at the matching position.
  // Rewarding passes these names along with the drops it grants.
  static const std::array<const char*, 12> names = {"Gem",        "DailyDeal", "WeeklyDeal",     "ShopOffer",
                                                    "BattlePass", "GemsFund",  "ShardsFund",     "BuyHero",
                                                    "LimitTimeOffer", "PersonalOffer", "Recurring", "Event"};
  const auto i = static_cast<size_t>(type);
  return i < names.size() ? names[i] : std::to_string(static_cast<int32_t>(type));
}

bool PurchaseManager::isDailyDeal(const std::string& id) { return HasWord(id, {"dailygrowthpack", "dailyextrapack", "dailysuperpack"}); }
bool PurchaseManager::isWeeklyDeal(const std::string& id) { return HasWord(id, {"hugeartifact", "epicartifact", "mysticartifact"}); }
bool PurchaseManager::isShopOffer(const std::string& id) {
  return HasWord(id, {"chapter1pack", "chapter2pack", "chapter3pack", "chapter4pack", "chapter5pack", "chapter6pack",
                      "chapter7pack", "chapter8pack", "chapter9pack", "chapter10pack", "chapter11pack", "chapter12pack",
                      "chapter13pack", "beginnerpack", "starterpack", "warriorpack", "heropack", "masterypack"});
}
bool PurchaseManager::isHero(const std::string& id) {
  return HasWord(id, {"herotomee", "heroares", "herorurorevaz", "heroselene", "herozavirar"});
}
bool PurchaseManager::isEventDeal(const std::string& id) { return HasWord(id, {"beachparty", "hotsummer", "poolparty", "overnightparty"}); }
bool PurchaseManager::isLimitTimeOffer(const std::string& id) {
  return HasWord(id, {"tomeemarksman", "aresgodofwar", "mystictriden", "armorofgod", "littlespirits", "talariagodshoes",
                      "hatofdarkness", "rurorevazbaldemaster1", "selenegoddessofmoon1", "zavirartheshapeshifter1"});
}
bool PurchaseManager::isOneTimeLimitOffer(const std::string& id) {
  return HasWord(id, {"tomeemarksman", "aresgodofwar", "rurorevazbaldemaster", "selenegoddessofmoon", "zavirartheshapeshifter"});
}
// Decided by the offer table, not by a word list, so a change to the table changes which products
// keep a basket at the click and how they are granted.
bool PurchaseManager::isPersonalOffer(const std::string& id) {
  return LocalModelManager::Instance().PersonalOfferModel().isPersonalOffer(id);
}
bool PurchaseManager::isRecurring(const std::string& id) { return HasWord(id, {"returneventsmall", "returneventmedium", "returneventlarge"}); }
bool PurchaseManager::is_only_one_currency(const std::string& id) {
  return HasWord(id, {"gempack1", "gempack2", "gempack3", "gempack4", "gempack5", "gempack6"});
}

// Gives the type that decides how a product is granted; the first match wins. The word lists share
// no entry, so among them the order does not matter. It does for the table-driven personal offer
// check: a recurring or gem product that the table also claims would be treated as a personal
// offer. An id that matches nothing gives nullopt, and the success handler then grants nothing.
std::optional<PurchaseManager::PurchaseType> PurchaseManager::Classify(const std::string& id) {
  if (isDailyDeal(id)) return PurchaseType::DailyDeal;
  if (isWeeklyDeal(id)) return PurchaseType::WeeklyDeal;
  if (isShopOffer(id)) return PurchaseType::ShopOffer;
  if (HasWord(id, {"battlepass"})) return PurchaseType::BattlePass;
  if (HasWord(id, {"gemsfund"})) return PurchaseType::GemsFund;
  if (HasWord(id, {"shardsfund"})) return PurchaseType::ShardsFund;
  if (isHero(id)) return PurchaseType::BuyHero;
  if (isEventDeal(id)) return PurchaseType::Event;
  if (isLimitTimeOffer(id)) return PurchaseType::LimitTimeOffer;
  if (isPersonalOffer(id)) return PurchaseType::PersonalOffer;
  if (isRecurring(id)) return PurchaseType::Recurring;
  if (is_only_one_currency(id)) return PurchaseType::Gem;
  return std::nullopt;
}

void PurchaseManager::Start() { mInstance = this; }

void PurchaseManager::OnEnable() { Subscribe(true); }
void PurchaseManager::OnDisable() { Subscribe(false); }

// OnDisable may already have unsubscribed, in which case the call here does nothing. The instance
// pointer is cleared just when it still points to this object, so destroying an old manager does
// not unhook a newer one.
void PurchaseManager::OnDestroy() {
  Subscribe(false);
  if (mInstance == this) mInstance = nullptr;
}

// Attaches or detaches the store events, at most once in a row each way. Without the guard a
// second Add would overwrite the tokens, the first handlers could no longer be removed, and one
// purchase would be granted twice. The handlers capture this, so they have to be gone before the
// object is. Each token index pairs an Add with the Remove below.
void PurchaseManager::Subscribe(bool on) {
  if (on == mSubscribed) return;
  mSubscribed = on;
  if (on) {
    mTokens[0] = IAPManager::OnBuyPurchaseSuccessed.Add(
        [this](const std::string& id, const StoreProduct& p) { IAPManager_OnBuyPurchaseSuccessed(id, p); });
    mTokens[1] = IAPManager::OnBuyPurchaseFailed.Add(
        [this](const StoreProduct& p, engine::StoreService::FailureReason r) { IAPManager_OnBuyPurchaseFailed(p, r); });
    mTokens[2] = IAPManager::OnVerifyServerFailed.Add(
        [this](const StoreProduct& p, const std::string& receipt, const std::string& error) {
          IAPManager_OnVerifyServerFailed(p, receipt, error);
        });
    // A purchase the wrapper ended without an outcome must not leave the Loading window up.
    mTokens[3] = IAPManager::OnPurchaseDropped.Add([this](const std::string&) { SetProgress(false); });
    return;
  }
  IAPManager::OnBuyPurchaseSuccessed.Remove(mTokens[0]);
  IAPManager::OnBuyPurchaseFailed.Remove(mTokens[1]);
  IAPManager::OnVerifyServerFailed.Remove(mTokens[2]);
  IAPManager::OnPurchaseDropped.Remove(mTokens[3]);
}

void PurchaseManager::OnPurchaseClicked(const std::string& productId, Callback callback) {
  if (SaveLinks::Get().GetPlayFabId().empty()) {
    WindowUI::ShowPopWindowOneUI("Server connection failed", "Please reload the game", "OK", true, [] {});
  }
  if (!SaveLinks::Get().IsNetConnect()) {
    TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
    return;
  }
  // One purchase runs at a time. The test comes before the callback is stored, so a refused click
  // leaves the running purchase's callback and kept basket untouched.
  if (m_PurchaseInProgress) {
    TipsUIManager::Instance().Show(UiTexts::Get("商店_正在支付"));
    return;
  }
  m_PurchaseCallback = std::move(callback);
  if (isPersonalOffer(productId)) {
    // The basket bought is the one on display now, whenever the store hands the purchase over.
    if (const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanByProductId(productId)) {
      // Has to be written before the store is asked, because Rewarding takes the basket back from
      // the file, possibly in a later run of the game. Changing the offer's slots after the click
      // therefore does not change what is paid.
      PurchaseBaskets::Keep(productId,
                            LocalSave::Instance()->mPersonalOffer()->GetPropertyByOfferID(row->ID).finalReward());
    }
  }
  // Set before the call to the wrapper: if an outcome event fires inside BuyProductByID, its
  // SetProgress(false) must come last, or the Loading window would stay up.
  SetProgress(true);
  IAPManager* iap = IAPManager::Instance();
  // A missing wrapper counts as answer 1. Answers 1 and 2 end the wait at once; after another
  // answer it lasts until one of the subscribed events arrives.
  const int32_t answer = iap != nullptr ? iap->BuyProductByID(productId) : 1;
  if (answer == 1 || answer == 2) SetProgress(false);
}

bool PurchaseManager::HasKeptBasket(const std::string& productId) { return PurchaseBaskets::Has(productId); }

std::string PurchaseManager::GetProduct_localpricestring(const std::string& productId) const {
  IAPManager* iap = IAPManager::Instance();
  return iap != nullptr ? iap->GetProductPriceStringById(productId) : std::string();
}

std::string PurchaseManager::GetProduct_localpricestring(int32_t index) const {
  IAPManager* iap = IAPManager::Instance();
  const auto info = iap != nullptr ? iap->GetProductInfoByIndex(index) : std::nullopt;
  // info can hold a value just when iap is not null, so this one test covers the dereference too.
  // An index without a product gives the fixed text, unlike the overload by product id, which
  // gives an empty one when there is no wrapper.
  return info ? iap->GetProductPriceStringById(info->Id) : std::string("0.01$");
}

std::string PurchaseManager::GetNonPromotionPriceString(const std::string& productId, float multiplier) const {
  IAPManager* iap = IAPManager::Instance();
  return iap != nullptr ? iap->GetNonPromotionProductPriceById(productId, multiplier) : std::string();
}

std::string PurchaseManager::GetProductID(int32_t index) const {
  IAPManager* iap = IAPManager::Instance();
  const auto info = iap != nullptr ? iap->GetProductInfoByIndex(index) : std::nullopt;
  return info ? info->Id : std::string();
}

// False both when there is no wrapper and while it has not finished initialising.
bool PurchaseManager::IsValid() const {
  IAPManager* iap = IAPManager::Instance();
  return iap != nullptr && iap->IsInitialized();
}

// Switches the Loading window and the in-progress flag together. Clearing may happen with no
// Loading window open, for instance when the store hands over a purchase that was not clicked in
// this run, hence the test before closing.
void PurchaseManager::SetProgress(bool value) {
  if (value) {
    WindowUI::ShowWindow(WindowID::WindowID_Loading);
  } else if (WindowUI::IsWindowOpened(WindowID::WindowID_Loading)) {
    WindowUI::CloseWindow(WindowID::WindowID_Loading);
  }
  m_PurchaseInProgress = value;
}

void PurchaseManager::IAPManager_OnBuyPurchaseSuccessed(const std::string& productId, const StoreProduct& product) {
  // Comes first so that the wait ends on the early return below as well, and the pop-up or reward
  // window is not shown during it.
  SetProgress(false);
  LocalSave* save = LocalSave::Instance();
  const std::optional<PurchaseType> type = Classify(productId);
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanByProductId(productId);
  if (!type || row == nullptr) {
    // Nothing to grant: the purchase stays with the store (handed over again at the next start) for a
    // catalogue fix or support to settle; the player is told it did not go through.
    SdkManager::Bugly_Report("PurchaseManager", "no grant for the product " + productId + " (" +
                                                    (type ? "no Shop row" : "in no list") + ")");
    // The fields are product id, result, transaction id and UTC time, separated by semicolons. The
    // transaction id lets the entry be matched with the store's purchase.
    save->mPurchase()->AddFailedPurchase(productId + ";GRANT_FAIL;" + product.transactionID + ";" + UtcNowText());
    IAPManager::KeepUnconfirmed();
    LogEventIap(opensource, productId, "GRANT_FAIL", "");
    ShowPop("shopui_purchase_fail_title", "shopui_purchase_fail_content");
    return;
  }
  {
    // The log line and the grant reach the disk together, before the wrapper confirms to the store: a
    // purchase cut off before this returns is handed over again and granted then; one cut off after it
    // finds its transaction in the log and is confirmed without a second grant.
    LocalSave::OneChange change(save);
    // Has to be asked before the next line adds this purchase, after which the log is no longer
    // empty.
    if (save->mPurchase()->IsEmpty()) Analytics("first_purchase", "id=" + productId);
    save->mPurchase()->AddSuccessPurchase(productId + ";" + product.transactionID + ";" + UtcNowText());
    Send(productId);
  }
  // Requested after the block above has ended, so the log line and the grant are already complete
  // when the save goes to the server.
  PlayFabManager::Instance().SetUserDataToServer(false);
  Analytics("iap_done", "revenue=" + std::to_string(product.localizedPrice) + " currency=" + product.isoCurrencyCode +
                            " id=" + product.transactionID);
  LogEventIap(opensource, productId, "SUCCESS", "");
}

// Grants a classified product and shows the success tip. Gem packs are paid here through
// GrantGemPack, the rest through Rewarding. For gems the result tells whether a positive amount
// was added; for other types it is true once Rewarding has run, and for an unknown product it is
// false.
bool PurchaseManager::Send(const std::string& productId) {
  engine::Log::Info("SdkManager.GameCenter_clear_login_count");
  const std::optional<PurchaseType> type = Classify(productId);
  bool granted = false;
  if (type && *type != PurchaseType::Gem) {
    // Most types are marked as bought. A limited-time offer is marked just when it is also in the
    // one-time list: "aresgodofwar" is, while "mystictriden" is not, so that one is paid and taken
    // off display without a mark.
    const bool saveRecord = *type != PurchaseType::LimitTimeOffer || isOneTimeLimitOffer(productId);
    Rewarding(productId, *type, saveRecord);
    granted = true;
  } else if (type) {
    const int64_t gems = GrantGemPack(productId);
    granted = gems > 0;
    CRespInAppPurchase reply;
    reply.product_id = productId;
    if (m_PurchaseCallback) {
      // The card that started it flies the icons from where it stands; the gems are already added.
      m_PurchaseCallback(true, reply);
    } else if (gems > 0) {
      // Without a callback, as when the purchase is handed over after a restart, no card can play
      // the effect, so it is started here, and just when gems were added.
      CurrencyFlyCtrl::PlayGet(static_cast<CurrencyType>(2), gems, nullptr, nullptr, false);
    }
  }
  TipsUIManager::Instance().Show(ETips::Tips_PurchaseSuccess, {});
  return granted;
}

// Adds the gems of one pack and returns how many. The Shop row is found by position, not by
// product id: "gempack3" has index 2 and so reads row 203, which ties the order of the array to
// the row ids. An unknown product, a missing row or a row with less than one gem adds nothing and
// returns 0.
int64_t PurchaseManager::GrantGemPack(const std::string& productId) {
  static constexpr std::array<const char*, 6> packs = {"gempack1", "gempack2", "gempack3", "gempack4", "gempack5", "gempack6"};
  for (size_t i = 0; i < packs.size(); ++i) {
    if (productId != std::string(kPrefix) + packs[i]) continue;
    const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanById(201 + static_cast<int32_t>(i));
    if (row == nullptr || row->ProductNum < 1) {
      SdkManager::Bugly_Report("PurchaseManager", "the gem pack " + productId + " holds no gems");
      return 0;
    }
    LocalSave::Instance()->Modify_Diamond(row->ProductNum, true, "Buy Diamond");
    return row->ProductNum;
  }
  return 0;
}

// Does the bookkeeping of each type in the switch, then pays the row's PackValue in one shared
// step at the end. A case that pays in another way has to clear packValue, or the player would get
// the pack on top. saveRecord decides just whether the purchase is marked as bought; the grant
// itself does not depend on it, except for Recurring, where BuyPack does both.
void PurchaseManager::Rewarding(const std::string& productId, PurchaseType type, bool saveRecord) {
  LocalSave* save = LocalSave::Instance();
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanByProductId(productId);
  if (row == nullptr) {
    SdkManager::Bugly_Report("PurchaseManager", "Rewarding: no Shop row for " + productId);
    return;
  }
  const int32_t id = row->ID;
  const std::string rowId = std::to_string(id);
  bool packValue = true;
  std::vector<DropModel::DropData> granted;
  switch (type) {
    case PurchaseType::DailyDeal:
      if (saveRecord) save->mDailyDeal()->MarkAsBuyed(id);
      save->mQuest()->CheckQuest(QuestProp::PurchaseDailyPack, 1);
      Analytics("daily_deal", "step=end id=" + rowId);
      Notify("MainUI_DailyDeal");
      break;
    case PurchaseType::WeeklyDeal:
      if (saveRecord) save->mWeeklyDeal()->MarkAsBuyed(id);
      Analytics("weekly_deal", "step=end id=" + rowId);
      Notify("MainUI_WeeklyDeal");
      break;
    case PurchaseType::ShopOffer:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(id);
      Analytics("special_offer", "step=end id=" + rowId);
      Notify("ShopUI_Update");
      break;
    case PurchaseType::BattlePass:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(id);
      if (save->mBattlePass() != nullptr) save->mBattlePass()->UnlockPass();
      Analytics("battle_pass", "step=end id=" + rowId);
      Notify("ShopUI_Update");
      Notify("MainUI_BattlePass");
      break;
    // Both funds share the mark and the notifications and differ just in which pass is unlocked.
    case PurchaseType::GemsFund:
    case PurchaseType::ShardsFund:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(id);
      if (type == PurchaseType::GemsFund) {
        save->mGemFunding()->UnlockPass();
      } else {
        save->mShardFunding()->UnlockPass();
      }
      Notify("GrowthPass_UpdateUI");
      Notify("GrowthPass_UpdateNoti");
      break;
    // Leaves no bought mark, so saveRecord has no effect here; what the product gives comes from
    // PackValue after the switch.
    case PurchaseType::BuyHero:
      Analytics("buy_hero", "step=cash id=" + rowId);
      Notify("HeroList_Update");
      break;
    case PurchaseType::LimitTimeOffer:
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(id);
      // The offer leaves the display and its hero record is saved even when saveRecord is false;
      // just the bought mark above depends on that flag.
      save->mLimitTimeOffer()->RemoveOffer(id);
      save->mLimitTimeOffer()->SaveLimitHeroOfferRecord(id);
      Analytics("limit_time_offer", "step=end id=" + rowId);
      Notify("MainUI_LimitTimeOffer");
      break;
    case PurchaseType::PersonalOffer: {
      if (saveRecord) save->mShopOffer()->MarkAsBuyed(id);
      // The basket kept at the click; the live offer's when none was kept (a purchase of an earlier build).
      std::vector<DropModel::DropData> basket;
      // Take also deletes the kept basket, so a later purchase of the same product cannot be paid
      // from an old one.
      if (std::optional<std::vector<DropModel::DropData>> kept = PurchaseBaskets::Take(productId)) {
        basket = std::move(*kept);
      } else {
        basket = save->mPersonalOffer()->GetPropertyByOfferID(id).finalReward();
      }
      granted = save->GetDropFromString(basket, true, TypeName(type));
      // Has to follow the basket lookup, since the fallback above reads the live offer that is
      // removed here.
      save->mPersonalOffer()->RemoveOffer(id);
      SaveLinks::Get().LogPersonalOffer("BUY", id, -1);
      Notify("MainUI_PersonalOffer");
      // The basket was the whole payment, so the row's PackValue is left out.
      packValue = false;
      break;
    }
    case PurchaseType::Recurring:
      // The pack pays its ProductNum as season points, once a day.
      if (saveRecord && save->mRecurringEventData() != nullptr) save->mRecurringEventData()->BuyPack(*row);
      packValue = false;
      break;
    case PurchaseType::Event:
      if (saveRecord) save->mEventDealData()->MarkAsBuyed(id);
      save->mQuest()->CheckQuest(QuestProp::PurchaseRMPack, 1);
      Notify("Event_Deal");
      break;
    // Send pays gem packs through GrantGemPack before it would get here, so this case pays
    // nothing.
    case PurchaseType::Gem:
      packValue = false;
      break;
  }
  if (packValue) granted = save->GetDropFromString(row->PackValue, true, TypeName(type));
  // Recurring leaves the list empty, as BuyPack pays it elsewhere, so no reward window opens for
  // it.
  if (!granted.empty()) WindowUI::ShowRewardSimple(granted, nullptr);
}

// Ends the wait and sorts the reason into four outcomes. An unavailable store or product gets a
// pop-up but no failed entry; a pending or duplicate purchase gets both, with its own text; a
// cancelled or declined payment gets neither, as the player already knows; any other reason gets
// an entry and the general failure text. All of them are sent to analytics and followed by an
// upload of the save.
void PurchaseManager::IAPManager_OnBuyPurchaseFailed(const StoreProduct& product,
                                                     engine::StoreService::FailureReason reason) {
  using R = engine::StoreService::FailureReason;
  SetProgress(false);
  const std::string name = engine::StoreService::ReasonName(reason);
  LogEventIap(opensource, product.id, "CLIENT_FAIL", Upper(name));
  LocalSave* save = LocalSave::Instance();
  // Keeps the reason's name as the store service spells it, while the analytics event above gets
  // it in upper case.
  auto line = [&] { save->mPurchase()->AddFailedPurchase(product.id + ";CLIENT_FAIL;" + name + ";" + UtcNowText()); };
  switch (reason) {
    case R::PurchasingUnavailable:
    case R::ProductUnavailable:
      ShowPop("shopui_purchase_unavailable_title", "shopui_purchase_unavailable_content");
      break;
    case R::ExistingPurchasePending:
    case R::DuplicateTransaction:
      line();
      ShowPop("shopui_purchase_duplicate_title", "shopui_purchase_duplicate_content");
      break;
    case R::UserCancelled:
    case R::PaymentDeclined:
      break;
    default:
      line();
      ShowPop("shopui_purchase_fail_title", "shopui_purchase_fail_content");
      break;
  }
  PlayFabManager::Instance().SetUserDataToServer(false);
}

// Handles a purchase whose server check failed: nothing is granted, and the player gets a pop-up
// of its own.
void PurchaseManager::IAPManager_OnVerifyServerFailed(const StoreProduct& product, const std::string& receipt,
                                                      const std::string& error) {
  SetProgress(false);
  engine::Log::Error("IAPManager_OnVerifyServerFailed " + product.id + " " + error);
  LogEventIap(opensource, product.id, "SERVER_FAIL", Upper(error));
  // The entry reads id;SERVER_FAIL;error;time;trace, where the trace is the order id, a colon and
  // the receipt's digest. It has one field more than the other failed entries, so code that splits
  // them cannot rely on a fixed count.
  LocalSave::Instance()->mPurchase()->AddFailedPurchase(product.id + ";SERVER_FAIL;" + error + ";" + UtcNowText() + ";" +
                                                        ReceiptTrace(receipt));
  WindowUI::ShowPopWindowOneUI(UiTexts::Get("shopui_purchase_server_failed_title"),
                               UiTexts::Get("shopui_purchase_server_failed_content"),
                               UiTexts::Get("shopui_purchase_unavailable_ok"), true, [] {});
  // Sent after the entry is added, so that the upload can carry it to where support looks.
  PlayFabManager::Instance().SetUserDataToServer(false);
}
