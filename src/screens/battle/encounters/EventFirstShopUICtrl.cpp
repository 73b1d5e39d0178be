/*
 * Lays out the stall's rows, takes payment for a potion and applies it to the hero. OnOpen pairs
 * the leading shop rows with pooled items; a click goes from the item through OnClickButton to
 * OnClickBuy, which checks the balance, takes the currency and then calls the item's Buy. Buy
 * resolves the product to a potion, applies its attributes and records it. Sold state lives in two
 * places that a sale must both update: the flag in BattleModuleData, set by Buy, and the goodbuy
 * list in the save, written at the end of OnClickBuy.
 */
#include "src/screens/battle/encounters/EventFirstShopUICtrl.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveLinks.h"
#include "src/screens/battle/encounters/EncountersThin.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/ETips.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {

BattleModuleData* Data() { return BattleLinks::Get().BattleData(); }

const ShopItem* ItemRow(int32_t id) { return LocalModelManager::Instance().ShopItemModel().GetBeanById(id); }

// A whole number of a lucky potion's entry; unparsable text counts as 0.
int32_t Whole(const std::string& text) {
  try {
    // std::stoi throws on text with no leading number or out of range, but accepts trailing
    // characters. Comparing the used length rejects those too: "12" gives 12, "12x" gives 0.
    size_t used = 0;
    const int32_t v = std::stoi(text, &used);
    return used == text.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}

}  // namespace

// --- FirstItemOnectrl ---

void FirstItemOnectrl::Awake() {
  if (Text_Value) Text_Value->gameObject()->SetActive(false);
  if (!alreadybuy) return;
  if (engine::Transform* t = alreadybuy->transform()->Find("Text")) {
    if (auto* label = t->gameObject()->GetComponent<engine::Text>()) label->SetText(UiTexts::Get("FirstShop_Bought"));
  }
}

void FirstItemOnectrl::Init(int32_t index, const ShopReady* row, bool bought) {
  // Items come from a pool and pass through Init at each opening, so the handler is attached once.
  // It reads bBuy, mData and OnClickButton at click time and so follows whatever row the item
  // shows now.
  if (!bWired && Button_Buy) {
    bWired = true;
    // Short of money the button still answers: it opens the gem shop or the gold purchase.
    Button_Buy->SetCanRed(false);
    Button_Buy->onClick = [this] {
      if (bBuy) {
        TipsUIManager::Instance().Show(ETips::Tips_AlreadyBuy, {});
        return;
      }
      if (OnClickButton) OnClickButton(this);
    };
  }
  mIndex = index;
  bBuy = bought;
  // Has to be stored before ShowBuy, which reads the price and its currency from mData.
  mData = row;
  if (row == nullptr) return;
  ShowBuy(bought);
  if (Text_Value) Text_Value->SetText(std::to_string(row->ProductId));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("药水效果描述" + std::to_string(row->ProductId)));
  if (Image_Icon) Image_Icon->SetSprite(SpriteManager::GetBattle("ShopStart_" + std::to_string(row->ProductId)));
}

void FirstItemOnectrl::ShowBuy(bool bought) {
  if (alreadybuy) alreadybuy->SetActive(bought);
  if (!Button_Buy) return;
  Button_Buy->gameObject()->SetActive(!bought);
  if (!bought && mData != nullptr) {
    Button_Buy->SetCurrency(mData->PriceType);
    Button_Buy->SetGold(mData->Price);
  }
}

const ShopItem* FirstItemOnectrl::PotionOf(const ShopItem* item) {
  if (item == nullptr) return nullptr;
  if (item->EffectType == 1) return item;
  if (item->EffectType != 2) return nullptr;
  std::vector<std::pair<int32_t, int32_t>> entries;  // weight, item id
  int64_t total = 0;
  // An entry is "weight,id". Without a comma the text is a weight for id 0, which stands for
  // drawing nothing. Entries of zero, negative or unreadable weight are left out of both the list
  // and the total, so the two stay in step.
  for (const std::string& arg : item->EffectArgs) {
    const size_t comma = arg.find(',');
    const int32_t weight = Whole(comma == std::string::npos ? arg : arg.substr(0, comma));
    const int32_t id = comma == std::string::npos ? 0 : Whole(arg.substr(comma + 1));
    if (weight > 0) {
      entries.emplace_back(weight, id);
      total += weight;
    }
  }
  if (total <= 0) {
    SdkManager::Bugly_Report("FirstItemOnectrl",
                             "lucky potion " + std::to_string(item->ItemID) + " has no entry of positive weight: nothing");
    return nullptr;
  }
  // Walks the weights, taking each one passed off the roll. With "30,101" and "70,102" the total
  // is 100; a roll of 45 is not below 30, becomes 15, and is below 70, so 102 is drawn.
  int32_t r = GameLogic::Random(0, static_cast<int32_t>(total));
  int32_t drawn = 0;
  for (const auto& [weight, id] : entries) {
    if (r < weight) {
      drawn = id;
      break;
    }
    r -= weight;
  }
  return drawn < 1 ? nullptr : ItemRow(drawn);
}

// Shared by a purchase and by the resume link. It takes a potion that is already resolved: a lucky
// item must go through PotionOf first, as its strings are draw entries and not attributes.
void FirstItemOnectrl::GetOnePotion(const ShopItem* item) {
  EntityHero* hero = EncounterFrame::Hero();
  if (item == nullptr || hero == nullptr || hero->m_EntityData == nullptr) return;
  for (const std::string& args : item->EffectArgs) hero->m_EntityData->ExcuteAttributes(args);
}

void FirstItemOnectrl::Buy() {
  // Marked as bought before the potion is drawn, so a lucky draw that gives nothing still uses up
  // the row.
  bBuy = true;
  ShowBuy(true);
  if (BattleModuleData* data = Data()) data->SetFirstShopBuy(mIndex);
  const ShopItem* potion = PotionOf(mData ? ItemRow(mData->ProductId) : nullptr);
  if (potion == nullptr) return;
  GetOnePotion(potion);
  // Stores the id of the potion drawn, not of the product sold, so a resumed run gets the same
  // potion without a second draw.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdatePotions(potion->ItemID);
  TipsUIManager::Instance().ShowPotion(potion->ItemID, potion->Quality);
}

// --- EventFirstShopUICtrl ---

void EventFirstShopUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_EventFirstShop); };
  if (Button_Close) Button_Close->onClick = close;
  if (Button_Shadow) Button_Shadow->onClick = close;
  if (copyitems) copyitems->SetActive(false);
  // Without the template there is no pool, and OnOpen then lists no items.
  if (copyitem) {
    mPool = LocalObjctPool::Create(transform());
    mPool->CreateCache<FirstItemOnectrl>(copyitem.get());
  }
}

void EventFirstShopUICtrl::OnOpen() {
  mPause.Hold();
  WindowUI::ShowCurrency(WindowID::WindowID_Currency);
  // Items of an earlier opening go back to the pool before new ones are taken; mItems holds plain
  // pointers to them and is emptied along with it.
  if (mPool) mPool->Collect<FirstItemOnectrl>();
  mItems.clear();
  const auto& rows = LocalModelManager::Instance().ShopReadyModel().GetAllBeans();
  // Capped by the table and by FirstShopCount, so i stays a valid index into both rows and
  // goodbuy.
  const int32_t n = std::min(static_cast<int32_t>(rows.size()), FirstShopCount);
  LocalSave* save = LocalSave::InstanceIfExists();
  goodbuy = save ? save->BattleIn_GetFirstShop() : std::vector<bool>(FirstShopCount, false);
  goodbuy.resize(FirstShopCount, false);
  BattleModuleData* data = Data();
  for (int32_t i = 0; i < n && mPool != nullptr; ++i) {
    FirstItemOnectrl* item = mPool->DeQueueWithName<FirstItemOnectrl>(std::to_string(i));
    if (item == nullptr) continue;
    const ShopReady* row = &rows[static_cast<size_t>(i)];
    item->Init(i, row, data ? data->GetFirstShopBuy(i) : true);
    item->OnClickButton = [this](FirstItemOnectrl* one) { OnClickBuy(one); };
    // Runs after Init, so the look of the item follows the saved list, while bBuy, which the click
    // handler tests, follows the run's flag.
    item->ShowBuy(goodbuy[static_cast<size_t>(i)]);
    if (itemsparent) GameTools::SetParentNormal(item->gameObject(), itemsparent->gameObject());
    if (auto* rect = item->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0.0f, -ItemStep * static_cast<float>(i)});
    mItems.push_back(item);
  }
}

void EventFirstShopUICtrl::OnClickBuy(FirstItemOnectrl* item) {
  const ShopReady* row = item ? item->mData : nullptr;
  LocalSave* save = LocalSave::Instance();
  if (row == nullptr || save == nullptr) return;
  if (row->PriceType == 2) {
    // A balance equal to the price is enough. Returning here leaves the item, the run's flag and
    // the saved list untouched.
    if (save->GetDiamond() < row->Price) {
      EncountersThin::SetPurchaseOpenSource(OpenSourceFirstShop);
      WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
      return;
    }
    save->Modify_Diamond(-row->Price, true, "First Shop");
    Paid(item, TradeGems, row->Price);
    item->Buy();
  } else if (row->PriceType == 1) {
    if (save->GetGold() < row->Price) {
      EncountersThin::SetPurchaseOpenSource(OpenSourceFirstShop);
      // The gold purchase may answer after the window or the item is gone, so both are held as
      // Refs and tested in the callback; the price is copied so that it doesn't depend on the row.
      engine::Ref<EventFirstShopUICtrl> self = this;
      engine::Ref<FirstItemOnectrl> target = item;
      const int64_t price = row->Price;
      // Asks only for the missing part: with a price of 500 and 320 gold, it is 180.
      WindowUI::ShowGoldBuy(CoinExchangeSource::EFIRST_SHOP, price - save->GetGold(), [self, target, price](int32_t) {
        // Tried again only once the bought gold covers the price.
        LocalSave* s = LocalSave::InstanceIfExists();
        if (self && target && s != nullptr && s->GetGold() >= price) self->OnClickBuy(target.get());
      });
      return;
    }
    save->Modify_Gold(-row->Price, true, "First Shop");
    Paid(item, TradeGold, row->Price);
    item->Buy();
  } else {
    // Not expected in the table: such a row sells nothing.
    SdkManager::Bugly_Report("EventFirstShopUICtrl", "row " + std::to_string(row->ID) + " has price kind " +
                                                         std::to_string(row->PriceType) + ": nothing is sold");
    return;
  }
  // Reached only after a completed sale, as the branches for too little money and for an unknown
  // price kind have returned.
  if (item->mIndex >= 0 && item->mIndex < static_cast<int32_t>(goodbuy.size()))
    goodbuy[static_cast<size_t>(item->mIndex)] = true;
  save->BattleIn_UpdateFirstShop(goodbuy);
}

// Moves no currency: the balance was already reduced by the caller, and this fills a packet and
// logs its number.
void EventFirstShopUICtrl::Paid(FirstItemOnectrl*, uint8_t tradeKind, int32_t price) {
  // The potion trade is built for the backend and, as every request today, not sent.
  CLifeTransPacket packet;
  if (LocalSave* save = LocalSave::InstanceIfExists()) packet.m_nTransID = save->SaveExtra()->GetTransID();
  packet.m_nType = tradeKind;
  packet.m_nMaterial = static_cast<uint16_t>(price);
  engine::Log::Info("net CLifeTransPacket trans=" + std::to_string(packet.m_nTransID) + " (not sent)");
}

void EventFirstShopUICtrl::OnClose() {
  mPause.Resume();
  WindowUI::CloseCurrency();
}

void EventFirstShopUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("初始商店标题"));
}

void InstallEncounterLinks() {
  // Has to be installed before a resume uses the link. The id is looked up and applied directly,
  // with no payment and no draw.
  SaveLinks::Get().restore.GetOnePotion = [](int32_t id) { FirstItemOnectrl::GetOnePotion(ItemRow(id)); };
}
