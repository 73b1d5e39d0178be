/*
 * Runs the personal offer list, the pop-up for a single offer and the window where the player
 * fills an offer's selectable slots. The offer record in the local save is the shared state: cards
 * read it through offerData, and the selection window writes picks into it and copies it back.
 * Windows receive their arguments through proxies registered before they open. When the selection
 * window closes, it calls the opener's refresh callback, so the card can change from its customize
 * button to its purchase button. Expired offers leave the record through the card's Tick, which
 * notifies the list to rebuild.
 */
#include "src/screens/shop/PersonalOfferUICtrls.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "src/core/GameLogic.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/ProtocolMessages.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/screens/shop/ViewSet.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/Proxy.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

using viewset::SetActive;
using viewset::SetShown;
using viewset::SetText;

constexpr const char* kNotify = "MainUI_PersonalOffer";
using Item = PersonalOfferDataManager::PersonalOfferItem;
using Property = PersonalOfferDataManager::PersonalOfferProperty;

PersonalOfferDataManager::PersonalOfferData* Offers() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mPersonalOffer() : nullptr;
}

// Stored as a shared transfer or as the transfer itself; the message names what was wrong.
template <class T>
std::optional<T> Read(const char* name, const char* missing, const char* noData, const char* wrong) {
  // Returns a copy of the arguments, so the window's transfer does not depend on how long the
  // proxy stays registered. Each failure is logged with its own message and ends in an empty
  // optional.
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(name);
  if (!proxy) {
    engine::Log::Info(missing);
    return std::nullopt;
  }
  if (!proxy->Data.has_value()) {
    engine::Log::Info(noData);
    return std::nullopt;
  }
  // The pointer form of any_cast returns null on a type mismatch instead of throwing, which lets
  // both storage forms be tried in turn.
  if (const auto* t = std::any_cast<T>(&proxy->Data)) return *t;
  if (const auto* s = std::any_cast<std::shared_ptr<T>>(&proxy->Data); s != nullptr && *s) return **s;
  engine::Log::Info(wrong);
  return std::nullopt;
}

void OpenSelection(int32_t offerId, int32_t pos, std::function<void()> refresh) {
  PersonalOfferItemSelectProxy::Transfer t{offerId, pos, std::move(refresh)};
  // Registered before ShowWindow, because the selection window looks the proxy up in its OnOpen.
  Facade::Instance().RegisterProxy(std::make_shared<Proxy>(PersonalOfferItemSelectProxy::NAME, t));
  WindowUI::ShowWindow(WindowID::WindowID_PersonalOfferItemSelection);
}

}  // namespace

const Shop* PersonalOfferUIData::shopConfig() const { return LocalModelManager::Instance().ShopModel().GetBeanById(ID); }
// Looks the offer up afresh at each call and returns it by value, so changes made to the result do
// not reach the record. With no save it returns a default Property.
Property PersonalOfferUIData::offerData() const {
  const auto* offers = Offers();
  return offers != nullptr ? offers->GetPropertyByOfferID(ID) : Property{};
}

// --- a basket cell and the row of cells ---

void POItemOneShowInfo::Awake() {
  // Looks at the callback when tapped, so Lay can give the same cell a new one later.
  if (Button) Button->onClick = [this] {
    if (onClick) onClick(this);
  };
  SetActive(Obj_SelectBorder, false);
}

void POItemOneShowInfo::Init(const Item& item) {
  mItem = item;
  const bool slot = item.isSelectionItem();
  auto icon = [](const DropModel::DropData& d) { return RewardIconOf(d.type, d.id); };
  // A filled slot shows its pick, an entry that is not a slot shows its fixed reward, and an empty
  // slot shows neither. The count comes from baseData in all three cases.
  SetActive(Obj_Pick, slot && item.hasSelectedData());
  SetActive(Obj_Plain, !slot);
  if (slot && item.hasSelectedData() && Image_Pick) Image_Pick->SetSprite(icon(*item.selectedData));
  if (!slot && Image_Plain) Image_Plain->SetSprite(icon(item.baseData));
  SetText(Text_Count, "x" + std::to_string(item.baseData.count));
}

void POItemOneShowInfo::ShowSelected(bool value) { SetActive(Obj_SelectBorder, value); }

void POBasketLayout::Take(POItemOneShowInfo* cellTemplate) {
  // Only the first template is taken; a repeated call leaves the cells already made alone.
  if (cellTemplate == nullptr || !cells.empty()) return;
  // The template becomes cell 0 and the source of all clones. Its width feeds the layout in Lay,
  // and it stays hidden until an entry needs it.
  if (auto* rt = cellTemplate->gameObject()->GetComponent<engine::RectTransform>()) width = rt->sizeDelta().x;
  cells.emplace_back(cellTemplate);
  cellTemplate->gameObject()->SetActive(false);
}

void POBasketLayout::Lay(engine::RectTransform* panel, const std::vector<Item>& entries,
                         const std::function<void(POItemOneShowInfo*)>& onClick) {
  // Cells are reused between layouts. Hiding them all first means that a shorter basket leaves the
  // surplus cells hidden.
  for (auto& c : cells) SetShown(c, false);
  const float n = static_cast<float>(entries.size());
  // One gap before the first cell and one after each cell. With a spacing of 30 and a width of
  // 100, two entries give 30 + 130 * 2 = 290; the positions below then come to 50 + 30 - 145 = -65
  // and 65, a row centred on 0.
  const float panelWidth = spacing + (spacing + width) * n;
  if (panel != nullptr) panel->SetSizeDelta({panelWidth, panel->sizeDelta().y});
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i >= cells.size() && !cells.empty() && cells.front()) {
      engine::GameObject* made = engine::Object::Instantiate(cells.front()->gameObject(), panel != nullptr ? panel->transform() : nullptr);
      // A null is stored when the clone lacks the component, so that cell i still belongs to entry
      // i; the loop then skips it.
      cells.emplace_back(made != nullptr ? made->GetComponent<POItemOneShowInfo>() : nullptr);
    }
    POItemOneShowInfo* cell = i < cells.size() ? cells[i].get() : nullptr;
    if (cell == nullptr) continue;
    cell->gameObject()->SetActive(true);
    cell->Init(entries[i]);
    cell->onClick = onClick;
    if (auto* rt = cell->gameObject()->GetComponent<engine::RectTransform>())
      rt->SetAnchoredPosition({width / 2.0f + spacing + (width + spacing) * static_cast<float>(i) - panelWidth / 2.0f, 0.0f});
  }
}

// --- the offer card ---

void PersonalOfferOne::Awake() { layout.Take(baseReward.get()); }

void PersonalOfferOne::Init() {
  // Cards are initialised at each bind of a recycled view. The handlers are attached once and read
  // mData when tapped, so they follow the offer currently shown.
  if (bInit) return;
  bInit = true;
  if (Button_Customize) Button_Customize->onClick = [this] {
    // Passing -1 makes the selection window start at the first selectable slot.
    if (mData.offerData().haveSelectedItem()) OpenSelection(-1);
  };
  if (Button_Purchase) Button_Purchase->onClick = [this] {
    const Shop* row = mData.shopConfig();
    if (PurchaseManager* coordinator = PurchaseManager::Instance(); coordinator != nullptr && row != nullptr)
      coordinator->OnPurchaseClicked(row->ProductID, [](bool, const CRespInAppPurchase&) {});
  };
}

// The leading :: is needed: this member hides the helper of the same name, so an unqualified call
// with three arguments would not compile.
void PersonalOfferOne::OpenSelection(int32_t pos) { ::OpenSelection(mData.ID, pos, onRefresh); }

void PersonalOfferOne::SetItemData(const PersonalOfferUIData& data, std::function<void()> refresh) {
  mData = data;
  onRefresh = std::move(refresh);
  SetText(Text_Title, UiTexts::Get("PERSONAL_OFFER_TITLE_" + std::to_string(data.ID)));
  SetText(Text_TimeLeft, UiTexts::Get("Time_TimeLeft"));
  const Shop* row = data.shopConfig();
  SetText(Text_Multiplier, "X" + std::to_string(row != nullptr ? row->ValueMultiplier : 0) + " " + UiTexts::Get("discount_value"));
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  SetText(Text_Price, row != nullptr && coordinator != nullptr ? coordinator->GetProduct_localpricestring(row->ProductID) : std::string());
  SetText(Text_Customize, UiTexts::Get("UI_CUSTOMIZE"));
  const Property offer = data.offerData();
  // Exactly one of the two buttons shows. An offer whose haveSelectedItem is false can be bought
  // at once, any other only when allPOItemSelected holds.
  const bool ready = !offer.haveSelectedItem() || offer.allPOItemSelected();
  SetShown(Button_Purchase, ready);
  SetShown(Button_Customize, !ready);
  engine::Ref<PersonalOfferOne> self(this);
  layout.Lay(panelRewards.get(), offer.Basket, [self](POItemOneShowInfo* cell) {
    // Only selectable slots react to a tap, and the selection window opens on the one tapped.
    if (self && cell != nullptr && cell->mItem.isSelectionItem()) self->OpenSelection(cell->mItem.index);
  });
  Tick();
}

bool PersonalOfferOne::Tick() {
  // An ID of 0 means the card has no offer. Expiry returns it to that state, so the removal and
  // the notification happen once.
  if (mData.ID == 0) return false;
  const Property offer = mData.offerData();
  const int64_t remaining = offer.ExpiredTime - engine::WallClock::UtcNowSeconds();
  if (remaining < 1) {
    const Shop* row = mData.shopConfig();
    const PurchaseManager* coordinator = PurchaseManager::Instance();
    // The store may still hand this purchase over: the grant keeps its basket, the offer stays put.
    if (row != nullptr && coordinator != nullptr && coordinator->m_PurchaseInProgress && PurchaseManager::HasKeptBasket(row->ProductID)) {
      // The countdown rests at zero and mData is kept, so each later Tick asks again; the offer is
      // removed once the purchase is no longer in progress or no basket is kept for it.
      SetText(Text_Time, Utils::GetSecond3String(0));
      return false;
    }
    // Copied before mData is cleared. The notification comes last because the list window rebuilds
    // on it and may bind this card to another offer.
    const int32_t id = mData.ID;
    mData = {};
    if (auto* offers = Offers()) offers->RemoveOffer(id);
    Facade::Instance().SendNotification(kNotify);
    return true;
  }
  SetText(Text_Time, Utils::GetSecond3String(remaining));
  return false;
}

// --- window 121 ---

void PersonalOfferUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferPanel); };
  Fill();
  if (loopList) {
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
}

void PersonalOfferUICtrl::Fill() {
  // The record's map order: ascending offer id.
  listData.clear();
  if (const auto* offers = Offers()) {
    // Entries whose Durationable is false stay in the record but are not listed.
    for (const auto& [id, offer] : offers->PlayerPersonalOfferData())
      if (offer.Durationable()) listData.push_back(PersonalOfferUIData{id});
  }
  countOffer = static_cast<int32_t>(listData.size());
}

void PersonalOfferUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size()) || view == nullptr) {
    engine::Log::Info(std::to_string(index));
    engine::Log::Info("Reward index not found");
    return;
  }
  auto* card = view->GetComponent<PersonalOfferOne>();
  if (card == nullptr) return;
  card->Init();
  engine::Ref<PersonalOfferUICtrl> self(this);
  card->SetItemData(listData[static_cast<size_t>(index)], [self] {
    // Called when the selection window closes; refreshing the list binds the cards again, so they
    // show the new picks and the right button.
    if (self && self->loopList) self->loopList->Refresh();
  });
}

void PersonalOfferUICtrl::OnOpen() {
  const auto* offers = Offers();
  const int32_t now = offers != nullptr ? static_cast<int32_t>(offers->PlayerPersonalOfferData().size()) : 0;
  // countOffer holds the entries Fill kept, while now is the size of the whole record. With 3 on
  // record and 1 filtered out, 2 is compared with 3 and the list is rebuilt.
  if (now == countOffer) {
    if (loopList) loopList->Refresh();
  } else {
    Rebuild();
  }
}

void PersonalOfferUICtrl::Rebuild() {
  Fill();
  if (loopList) {
    // The count is set before the refresh, so the list binds no index past the end of the new
    // listData.
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
    loopList->Refresh();
  }
}

void PersonalOfferUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == kNotify) Rebuild();
}

void PersonalOfferUICtrl::OnLanguageChange() { SetText(Text_Title, UiTexts::Get("UI_PERSONAL_OFFER_TIT")); }

// --- window 122 ---

void PersonalOfferPopupUICtrl::OnInit() {
  mData = {};
  if (Button_Close) Button_Close->onClick = [this] { Dismiss(); };
  if (mTapCloseCtrl) mTapCloseCtrl->OnClose = [this] { Dismiss(); };
  if (mCard) mCard->Init();
}

void PersonalOfferPopupUICtrl::OnOpen() {
  mTransfer = Read<PersonalOfferPopupProxy::Transfer>(PersonalOfferPopupProxy::NAME, "PersonalOfferPopupProxy null",
                                                      "PersonalOfferPopupProxy.Data null", "PersonalOfferPopupProxy tranfer data null");
  // Without arguments or a card the window stays unfilled; Read has already logged the reason for
  // missing arguments.
  if (!mTransfer || !mCard) return;
  mData.ID = mTransfer->OfferID;
  engine::Ref<PersonalOfferPopupUICtrl> self(this);
  mCard->SetItemData(mData, [self] {
    // The card's own callback is passed by value, so SetItemData receives a copy and the card
    // still has a working refresh for the next visit to the selection window.
    if (self && self->mCard) self->mCard->SetItemData(self->mData, self->mCard->onRefresh);
  });
  if (mTapCloseCtrl) mTapCloseCtrl->Show(true);
}

void PersonalOfferPopupUICtrl::OnClose() {
  // Done in OnClose and not in Dismiss, so the offer leaves the pop-up queue whichever way the
  // window is closed.
  if (mTransfer)
    if (auto* offers = Offers()) offers->RemovePOPopupQueue(mTransfer->OfferID);
}

void PersonalOfferPopupUICtrl::Dismiss() {
  // Read before the window closes. The transform is not owned here, so it has to outlive the
  // pop-up; with none given, the window closes without the fly effect.
  engine::Transform* target = mTransfer ? mTransfer->UIdestinationPos : nullptr;
  WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferPopup);
  if (target == nullptr) return;
  CurrencyFlyCtrl::SendCurrencyFromTo(CurrencyType::CustomParticle, 1,
                                      {GameLogic::DesignWidth / 2.0f, GameLogic::DesignHeight / 2.0f, 0.0f}, target->position(),
                                      nullptr, nullptr, false);
}

void PersonalOfferPopupUICtrl::OnLanguageChange() { SetText(Text_Banner, UiTexts::Get("UI_PERSONAL_OFFER_TIT")); }

// --- window 123 ---

void POAvailableSelectItem::Show(int32_t id, bool selected) {
  itemId = id;
  // A made-up level 1 piece for display only. It is a member because the icon control is given its
  // address, which has to stay valid after this call.
  equip = LocalSave::EquipOne{};
  equip.EquipID = id;
  equip.Level = 1;
  equip.Count = 1;
  if (mEquipCtrl) {
    mEquipCtrl->Init(&equip);
    mEquipCtrl->SetCountShow(false);
  }
  SetActive(Obj_SelectBorder, selected);
}

void PersonalOfferItemSelect::OnInit() {
  created.clear();
  // Replaces the layout's default gap before the first Lay uses it.
  layout.spacing = 30.0f;
  layout.Take(baseSlot.get());
  if (Button_Confirm) Button_Confirm->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_PersonalOfferItemSelection); };
  if (Button_Next) Button_Next->onClick = [this] { SelectFirstEmpty(); };
  if (gridView) {
    gridView->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    gridView->SetItemCount(static_cast<int32_t>(listIds.size()));
  }
}

// Finds a slot by its basket index, not by its place among the cells shown. The pointer leads into
// offer.Basket and must not be kept across LaySlots, which may replace offer.
const Item* PersonalOfferItemSelect::Slot(int32_t index) const {
  for (const Item& item : offer.Basket)
    if (item.index == index) return &item;
  return nullptr;
}

void PersonalOfferItemSelect::OnOpen() {
  mTransfer = Read<PersonalOfferItemSelectProxy::Transfer>(PersonalOfferItemSelectProxy::NAME, "Personal Offer proxy null",
                                                           "Personal Offer proxy.Data null", "Personal Offer tranfer data null");
  if (!mTransfer) return;
  const auto* offers = Offers();
  offer = offers != nullptr ? offers->GetPropertyByOfferID(mTransfer->OfferID) : Property{};
  currentIndex = mTransfer->Pos;
  // Resolves -1 to the first selectable entry in basket order. If there is none it stays -1, and
  // SelectSlot will normally find no such slot and do nothing.
  if (currentIndex == -1) {
    for (const Item& item : offer.Basket) {
      if (item.isSelectionItem()) {
        currentIndex = item.index;
        break;
      }
    }
  }
  // The cells must be laid out before SelectSlot runs, because it moves the selection border among
  // them.
  LaySlots();
  SelectSlot(currentIndex);
}

// Copies back only while the record still has the offer. Otherwise GetPropertyByOfferID would have
// nothing to find, so the window goes on with the copy it already holds.
void PersonalOfferItemSelect::LaySlots() {
  // The record holds the picks; the window keeps its copy in step with it.
  if (const auto* offers = Offers(); offers != nullptr && offers->PlayerPersonalOfferData().count(offer.ID) > 0)
    offer = offers->GetPropertyByOfferID(offer.ID);
  // Confirm appears once the slots are filled; until then Next leads to the first empty one.
  SetShown(Button_Confirm, offer.allPOItemSelected());
  SetShown(Button_Next, !offer.allPOItemSelected());
  // Fixed rewards are left out here, so a cell's place in this row can differ from its basket
  // index; taps therefore pass on mItem.index.
  std::vector<Item> slots;
  for (const Item& item : offer.Basket)
    if (item.isSelectionItem()) slots.push_back(item);
  engine::Ref<PersonalOfferItemSelect> self(this);
  layout.Lay(panelSlots.get(), slots, [self](POItemOneShowInfo* cell) {
    if (self && cell != nullptr) self->SelectSlot(cell->mItem.index);
  });
  for (auto& cell : layout.cells)
    if (cell && cell->gameObject()->activeSelf()) cell->ShowSelected(cell->mItem.index == currentIndex);
}

void PersonalOfferItemSelect::SelectSlot(int32_t index) {
  const Item* slot = Slot(index);
  // An unknown index leaves the current slot, the list of candidates and the borders as they were.
  if (slot == nullptr) return;
  listIds = LocalModelManager::Instance().EquipStatModel().GetSIDPersonalOffer(slot->baseData.id);
  // Set before the grid refreshes, since OnItem uses it to decide which candidate gets the border.
  currentIndex = index;
  if (gridView) {
    gridView->SetItemCount(static_cast<int32_t>(listIds.size()));
    gridView->Refresh();
  }
  for (auto& cell : layout.cells)
    if (cell && cell->gameObject()->activeSelf()) cell->ShowSelected(cell->mItem.index == currentIndex);
}

void PersonalOfferItemSelect::SelectFirstEmpty() {
  // Goes through the basket from its start, not from the current slot, so a slot skipped earlier
  // is offered again first.
  for (const Item& item : offer.Basket) {
    if (item.isSelectionItem() && !item.hasSelectedData()) {
      SelectSlot(item.index);
      return;
    }
  }
}

void PersonalOfferItemSelect::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listIds.size()) || view == nullptr) return;
  auto* item = view->GetComponent<POAvailableSelectItem>();
  if (item == nullptr) return;
  // The grid hands the same views back for other indices. The flag keeps each view wired once and
  // listed once in created; the id a tap picks comes from itemId, which Show updates at every
  // bind.
  if (!item->bound) {
    item->bound = true;
    engine::Ref<PersonalOfferItemSelect> self(this);
    item->onPick = [self](POAvailableSelectItem* picked) {
      if (self) self->Pick(picked);
    };
    // The icon's own button takes the tap when the item shows one.
    if (item->mEquipCtrl) {
      item->mEquipCtrl->OnClickEvent = [item](EquipOneCtrl*) {
        if (item->onPick) item->onPick(item);
      };
    } else if (item->Button_Select) {
      item->Button_Select->onClick = [item] {
        if (item->onPick) item->onPick(item);
      };
    }
    created.emplace_back(item);
  }
  const Item* slot = Slot(currentIndex);
  // 0 stands for no pick yet, in which case no candidate should carry the border.
  const int32_t picked = slot != nullptr && slot->hasSelectedData() ? slot->selectedData->id : 0;
  const int32_t id = listIds[static_cast<size_t>(index)];
  item->Show(id, id == picked);
}

void PersonalOfferItemSelect::Pick(POAvailableSelectItem* item) {
  if (item == nullptr) return;
  // The pick goes into the record first; LaySlots below then copies the record back into offer, so
  // the slot icon and the Confirm and Next buttons reflect it.
  if (auto* offers = Offers()) offers->SetSelectedRecord(offer.ID, currentIndex, DropModel::DropData(PropType::eEquip, item->itemId, 1));
  // Moves the border directly on the views made so far, without binding the whole grid again.
  for (auto& c : created)
    if (c) SetActive(c->Obj_SelectBorder, c.get() == item);
  LaySlots();
}

void PersonalOfferItemSelect::OnClose() {
  // The opener's card reads the picks from the record in memory, so it can be refreshed before the
  // save. Saving here and not in Pick means one save call from this window however many picks were
  // made.
  if (mTransfer && mTransfer->onRefresh) mTransfer->onRefresh();
  if (auto* offers = Offers()) offers->SavePersonalOfferData();
}

void PersonalOfferItemSelect::OnLanguageChange() {
  // The Chinese string is a lookup key like the others, so translating it here would break the
  // lookup.
  SetText(Text_Confirm, UiTexts::Get("恢复战斗确定"));
  SetText(Text_Next, UiTexts::Get("UI_NEXT"));
  SetText(Text_Title, UiTexts::Get("UI_PERSONAL_OFFER_TIT"));
  SetText(Text_Guide, UiTexts::Get("UI_SELECT_DESIRED_ITEM"));
  SetText(Text_Available, UiTexts::Get("UI_AVAILABLE_ITEM"));
}
