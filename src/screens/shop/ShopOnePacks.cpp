/*
 * Decides which real-money pack sections show, fills their texts and reward cells, and sends
 * purchases to PurchaseManager. The static hasPacked methods take fresh facts from the save and
 * test them with ShopPackRules against a Shop row. In the single packs and the battle pass,
 * OnAwake finds the row and binds the buttons, so it must run before OnInit fills the view from
 * that row. The chapter offers instead collect their open rows in listData, which the carousel
 * reads by index while the arrows follow its scroll position.
 */
#include "src/screens/shop/ShopOnePacks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "src/core/SdkManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ShopModels.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Facts without a purchase check, as in a default-built ShopPackFacts, count every row as not
// bought.
bool Bought(const ShopPackFacts& facts, int32_t id) { return facts.isPackPurchased != nullptr && facts.isPackPurchased(id); }

// A section without its row stays hidden; the table is told about once per section.
bool RowPresent(const Shop* row, std::string_view section) {
  if (row != nullptr) return true;
  // Static, so it outlives the call: the rules can be asked again and again and a missing row is
  // still reported once per section name. insert().second is true just for the first insertion.
  static std::set<std::string> reported;
  if (reported.insert(std::string(section)).second)
    SdkManager::Bugly_Report("ShopUICtrl", std::string(section) + " has no Shop row and stays hidden");
  return false;
}

const ShopModel& Shops() { return LocalModelManager::Instance().ShopModel(); }

}  // namespace

// The numbers are copied now, but isPackPurchased reads the save at the time it is called. Without
// a save the defaults stay: no stages cleared, season closed, nothing bought.
ShopPackFacts ShopPackFacts::FromSave() {
  ShopPackFacts facts;
  facts.StaterPackSessionID = Shops().StaterPackSessionID();
  // Captures nothing because the field is a plain function pointer, so it has to look up the save
  // itself. A missing save or missing offer data reads as not bought.
  facts.isPackPurchased = [](int32_t id) {
    LocalSave* save = LocalSave::InstanceIfExists();
    const LocalSave::ShopOfferData* offers = save != nullptr ? save->mShopOffer() : nullptr;
    return offers != nullptr && offers->isPackPurchased(id);
  };
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    if (LocalSave::Stage* stage = save->mStage()) facts.TotalStageCleared = stage->TotalStageCleared;
    if (const auto* pass = save->mBattlePass()) facts.BattlePassSeasonOpen = pass->isBattlePassSeasonOpen();
  }
  return facts;
}

// RowPresent comes first because the later tests read the row. The bound is inclusive: with
// ShowCond 3, three cleared stages show the pack and two do not.
bool ShopPackRules::ByProgress(const Shop* row, const ShopPackFacts& facts, std::string_view section) {
  return RowPresent(row, section) && !Bought(facts, row->ID) && facts.TotalStageCleared >= row->ShowCond;
}

// Cleared stages play no part here. The facts hold a single session ID, so sections whose rows
// have different IDs cannot pass together.
bool ShopPackRules::BySession(const Shop* row, const ShopPackFacts& facts, std::string_view section) {
  return RowPresent(row, section) && !Bought(facts, row->ID) && facts.StaterPackSessionID == row->ID;
}

// Null rows are skipped without a report, and no rows at all gives false. Keep this test equal to
// the filter in ReInitData, or the section could show with an empty carousel.
bool ShopPackRules::AnyChapterOffer(const ShopPackFacts& facts) {
  for (const Shop* row : Shops().GetChapterOfferRecords()) {
    if (row != nullptr && !Bought(facts, row->ID) && row->ShowCond <= facts.TotalStageCleared) return true;
  }
  return false;
}

// The row is tested before the season, so a missing row is reported even while the season is
// closed.
bool ShopPackRules::BattlePass(const ShopPackFacts& facts) {
  return ByProgress(Shops().GetBatllePassRecords(), facts, "ShopOneBattlePass") && facts.BattlePassSeasonOpen;
}

bool ShopOneStageDiscount::hasPacked() { return ShopPackRules::AnyChapterOffer(ShopPackFacts::FromSave()); }
bool ShopOneBeginnerPack::hasPacked() {
  return ShopPackRules::ByProgress(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneBeginnerPack");
}
// Goes by progress, unlike the warrior, hero and mastery packs below, which follow the session ID.
bool ShopOneStaterPack::hasPacked() {
  return ShopPackRules::ByProgress(Shops().GetStarterPackRecords(), ShopPackFacts::FromSave(), "ShopOneStaterPack");
}
bool ShopOneWarriorPack::hasPacked() {
  return ShopPackRules::BySession(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneWarriorPack");
}
bool ShopOneHeroPack::hasPacked() {
  return ShopPackRules::BySession(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneHeroPack");
}
bool ShopOneMasteryPack::hasPacked() {
  return ShopPackRules::BySession(Shops().GetBeanByProductId(Product), ShopPackFacts::FromSave(), "ShopOneMasteryPack");
}
bool ShopOneBattlePass::hasPacked() { return ShopPackRules::BattlePass(ShopPackFacts::FromSave()); }

// Each FindRow has to pick the same row as its section's hasPacked, otherwise the section would be
// shown by one row's conditions and sell another.
const Shop* ShopOneBeginnerPack::FindRow() const { return Shops().GetBeanByProductId(Product); }
const Shop* ShopOneStaterPack::FindRow() const { return Shops().GetStarterPackRecords(); }
const Shop* ShopOneWarriorPack::FindRow() const { return Shops().GetBeanByProductId(Product); }
const Shop* ShopOneHeroPack::FindRow() const { return Shops().GetBeanByProductId(Product); }
const Shop* ShopOneMasteryPack::FindRow() const { return Shops().GetBeanByProductId(Product); }

std::string ShopOneWarriorPack::PriceText(const std::string& price) const {
  return UiTexts::Get("discount_buy") + " " + price;
}

// --- reward cells ---

void ShopRewardCells::Fill(engine::RectTransform* panel, std::vector<engine::Ref<ItemOneShowInfo>>& cells, float width,
                           const std::vector<DropModel::DropData>& rewards, bool ownType) {
  // Hides all cells first, so when five rewards are followed by three, the last two cells stay
  // hidden.
  for (const auto& cell : cells)
    if (cell) cell->gameObject()->SetActive(false);
  // The first cell is the template for copies; without it there is nothing to show.
  if (cells.empty() || !cells.front()) return;
  // Three rewards with width 100 give a panel of 20 + 120 * 3 = 380, and CellX then yields -120, 0
  // and 120, centred on the panel.
  const float panelWidth = PanelWidth(rewards.size(), width);
  if (panel != nullptr) panel->SetSizeDelta({panelWidth, panel->sizeDelta().y});
  for (size_t i = 0; i < rewards.size(); ++i) {
    if (i >= cells.size()) {
      engine::GameObject* copy = engine::Object::Instantiate(cells.front()->gameObject(),
                                                             panel != nullptr ? static_cast<engine::Transform*>(panel) : nullptr);
      // A failed copy is still stored, as null, to keep cell i matched with reward i. Later fills
      // skip that slot.
      cells.push_back(copy != nullptr ? copy->GetComponent<ItemOneShowInfo>() : nullptr);
      if (!cells.back()) continue;
    }
    ItemOneShowInfo* cell = cells[i].get();
    if (cell == nullptr) continue;
    cell->gameObject()->SetActive(true);
    const DropModel::DropData& r = rewards[i];
    cell->Init(r.id, r.count, ownType ? r.type : PropType::eCurrency);
    cell->transform()->SetLocalPosition({CellX(i, width, panelWidth), 0.0f, 0.0f});
  }
}

// --- single packs ---

void ShopOneSinglePack::OnAwake() {
  if (baseReward) {
    // The cell width is measured from the template, which then becomes the first reward cell and
    // stays hidden until Fill shows it.
    if (auto* rt = baseReward->gameObject()->GetComponent<engine::RectTransform>()) width = rt->sizeDelta().x;
    listRewards.push_back(baseReward);
    baseReward->gameObject()->SetActive(false);
  }
  _data = FindRow();
  if (Button_Click && _data != nullptr) {
    // The handler keeps its own copy of the product ID, so a tap depends on neither this section
    // nor its row.
    const std::string product = _data->ProductID;
    Button_Click->onClick = [product] { OnClickButtonInternal(product); };
  }
}

// Title and content are set even without a row; everything below them reads the row.
void ShopOneSinglePack::SetItemData(const Shop* itemData) {
  if (Text_Title) Text_Title->SetText(UiTexts::Get(TitleKey()));
  if (Text_Content) Text_Content->SetText(UiTexts::Get(ContentKey()));
  if (itemData == nullptr) return;  // the page hides a section without its row
  if (Text_Value) Text_Value->SetText("X" + std::to_string(itemData->ValueMultiplier) + " " + UiTexts::Get("discount_value"));
  // Without a PurchaseManager both prices are given as empty strings.
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  if (Text_Price) Text_Price->SetText(PriceText(coordinator != nullptr ? coordinator->GetProduct_localpricestring(itemData->ProductID) : ""));
  if (Text_OriginalPrice) {
    Text_OriginalPrice->SetText(coordinator != nullptr ? coordinator->GetNonPromotionPriceString(
                                                             itemData->ProductID, static_cast<float>(itemData->ValueMultiplier))
                                                       : "");
  }
  // Must follow the original price text, whose preferred width it measures: a text 120 wide gets a
  // line of 130.
  if (priceStrikeThroughtBox && Text_OriginalPrice) {
    priceStrikeThroughtBox->SetSizeDelta({Text_OriginalPrice->preferredWidth() + 10.0f, priceStrikeThroughtBox->sizeDelta().y});
  }
  SetBaseRewardData(itemData->ID);
}

void ShopOneSinglePack::SetBaseRewardData(int32_t packID) {
  ShopRewardCells::Fill(panelRewards.get(), listRewards, width, Shops().GetReward(packID));
}

// Static so that the battle pass and the chapter offers start purchases the same way. The result
// callback is empty, so nothing here reacts to the outcome; without a PurchaseManager the tap does
// nothing.
void ShopOneSinglePack::OnClickButtonInternal(const std::string& productID) {
  if (PurchaseManager* coordinator = PurchaseManager::Instance()) coordinator->OnPurchaseClicked(productID, [](bool, const CRespInAppPurchase&) {});
}

// --- the battle pass ---

void ShopOneBattlePass::OnAwake() {
  _data = Shops().GetBatllePassRecords();
  // The info button works without a row, while the buy button below is bound when there is a
  // product to sell.
  if (Button_Info) Button_Info->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_BattlePassInfo); };
  if (Button_Buy && _data != nullptr) {
    const std::string product = _data->ProductID;
    Button_Buy->onClick = [product] { ShopOneSinglePack::OnClickButtonInternal(product); };
  }
}

// As in the single packs, the fixed texts come before the null check and the row's values after
// it.
void ShopOneBattlePass::SetItemData(const Shop* itemData) {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UI_VeltorPass"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("battlepass_content"));
  if (Text_ActiveNow) Text_ActiveNow->SetText(UiTexts::Get("BP_ActiveNow"));
  if (itemData == nullptr) return;
  if (Text_Value) Text_Value->SetText("X" + std::to_string(itemData->ValueMultiplier) + " " + UiTexts::Get("discount_value"));
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  if (Text_Price) Text_Price->SetText(coordinator != nullptr ? coordinator->GetProduct_localpricestring(itemData->ProductID) : "");
}

// --- the chapter offers ---

std::string ShopChapterOfferOne::BackgroundName(int32_t position) {
  // The second step keeps negatives in range, as % in C++ keeps the sign: -1 gives -1, then 2, so
  // "BG_offer2". Position 4 gives "BG_offer1".
  return "BG_offer" + std::to_string(((position % 3) + 3) % 3);
}

// The carousel calls this each time it hands over a view, hence the guard. The handler reads
// _itemData at tap time, so a reused card buys the offer it shows now.
void ShopChapterOfferOne::Init() {
  if (bInit) return;
  bInit = true;
  if (Button_Click) Button_Click->onClick = [this] {
    if (_itemData != nullptr) ShopOneSinglePack::OnClickButtonInternal(_itemData->ProductID);
  };
}

void ShopChapterOfferOne::SetItemData(const Shop* itemData) {
  // Stored before anything else because OnLanguageChange and the tap handler read it. A null row
  // therefore also turns the tap off.
  _itemData = itemData;
  // A zero width marks a card whose template has not been measured yet. Once it has, reuse skips
  // this block and keeps the cells already copied.
  if (width == 0.0f && baseReward) {
    if (auto* rt = baseReward->gameObject()->GetComponent<engine::RectTransform>()) width = rt->sizeDelta().x;
    listRewards.assign(1, baseReward);
    baseReward->gameObject()->SetActive(false);
  }
  if (itemData == nullptr) return;
  if (Image_BG) Image_BG->SetSprite(SpriteManager::GetMain(BackgroundName(itemData->Position)));
  OnLanguageChange(itemData->Position);
  ShopRewardCells::Fill(panelRewards.get(), listRewards, width, Shops().GetReward(itemData->ID));
}

// Position 4 reads "discount_package_4" and "discount_package_4_content". Value and prices come
// from _itemData, so SetItemData stores the row before calling this.
void ShopChapterOfferOne::OnLanguageChange(int32_t position) {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("discount_package_" + std::to_string(position)));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("discount_package_" + std::to_string(position) + "_content"));
  if (_itemData == nullptr) return;
  if (Text_Value) Text_Value->SetText("X" + std::to_string(_itemData->ValueMultiplier) + " " + UiTexts::Get("discount_value"));
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  if (coordinator != nullptr) {
    if (Text_Price) Text_Price->SetText(coordinator->GetProduct_localpricestring(_itemData->ProductID));
    if (Text_OriginalPrice)
      Text_OriginalPrice->SetText(coordinator->GetNonPromotionPriceString(_itemData->ProductID, static_cast<float>(_itemData->ValueMultiplier)));
  }
  if (priceStrikeThroughtBox && Text_OriginalPrice)
    priceStrikeThroughtBox->SetSizeDelta({Text_OriginalPrice->preferredWidth() + 10.0f, priceStrikeThroughtBox->sizeDelta().y});
}

void ShopOneStageDiscount::OnAwake() {
  // The arrows step from the item nearest now, so they also work after a drag. MoveTo clamps the
  // result at both ends.
  if (LeftArrow) LeftArrow->onClick = [this] { MoveTo(curNearestItemIndex() - 1); };
  if (RightArrow) RightArrow->onClick = [this] { MoveTo(curNearestItemIndex() + 1); };
  if (loopList) loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnGetItemByIndex(index, view); };
}

// Opening the section clears the offer notification. OnRefresh goes straight to ReInitData and
// leaves that flag alone.
void ShopOneStageDiscount::OnInit() {
  ReInitData();
  LocalSave* save = LocalSave::InstanceIfExists();
  if (LocalSave::ShopOfferData* offers = save != nullptr ? save->mShopOffer() : nullptr) offers->SetNotify(false);
}

// Rebuilds the list from scratch, so a bought offer drops out on the next refresh. It holds
// pointers to the table's rows and does not own them.
void ShopOneStageDiscount::ReInitData() {
  listData.clear();
  const ShopPackFacts facts = ShopPackFacts::FromSave();
  for (const Shop* row : Shops().GetChapterOfferRecords()) {
    if (row != nullptr && facts.TotalStageCleared >= row->ShowCond && !facts.isPackPurchased(row->ID)) listData.push_back(row);
  }
  RefreshView();
}

// The count is set first, so that scrolling and refreshing work with the new list, and the
// carousel returns to its first offer.
void ShopOneStageDiscount::RefreshView() {
  if (loopList) {
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
    loopList->ScrollTo(0);
    loopList->Refresh();
  }
  mLastSnapped = -1;
  UpdateArrowState();
}

void ShopOneStageDiscount::OnGetItemByIndex(int32_t index, engine::GameObject* view) {
  // The index comes from the carousel, so it is checked against the list before use; a bad one is
  // logged and the view left as it is.
  if (index < 0 || index >= static_cast<int32_t>(listData.size()) || listData[static_cast<size_t>(index)] == nullptr ||
      view == nullptr) {
    engine::Log::Info(std::to_string(index) + " Reward index not found");
    return;
  }
  ShopChapterOfferOne* card = view->GetComponent<ShopChapterOfferOne>();
  if (card == nullptr) return;
  card->SetItemData(listData[static_cast<size_t>(index)]);
  card->Init();
}

int32_t ShopOneStageDiscount::curNearestItemIndex() const {
  // The empty list must leave here: TotalIndex would be -1, and std::clamp needs its upper bound
  // not below the lower.
  if (!loopList || listData.empty()) return 0;
  const engine::ScrollRect* scroll = loopList->gameObject()->GetComponent<engine::ScrollRect>();
  const engine::RectTransform* content = scroll != nullptr ? scroll->content() : nullptr;
  const float step = loopList->cellSize.x + loopList->spacing.x;
  // Also keeps the division below from a zero step.
  if (content == nullptr || step <= 0.0f) return 0;
  // The content moves left as the list advances, hence the minus. With cells of 600 and spacing
  // 20, x = -700 gives 700 / 620 = 1.13, so item 1. The clamp covers dragging past either end.
  const int32_t nearest = static_cast<int32_t>(std::lround(-content->anchoredPosition().x / step));
  return std::clamp(nearest, 0, TotalIndex());
}

// Out-of-range targets stop at the ends: with three offers, 3 becomes 2 and -1 becomes 0. An empty
// list returns first, as the clamp needs at least one item.
void ShopOneStageDiscount::MoveTo(int32_t index) {
  if (!loopList || listData.empty()) return;
  loopList->ScrollTo(std::clamp(index, 0, TotalIndex()));
  UpdateArrowState();
}

// With three offers, item 0 shows the right arrow, item 1 both and item 2 the left. One offer or
// none shows neither.
void ShopOneStageDiscount::UpdateArrowState() {
  const int32_t snapped = curNearestItemIndex();
  mLastSnapped = snapped;
  if (LeftArrow) LeftArrow->gameObject()->SetActive(snapped > 0);
  if (RightArrow) RightArrow->gameObject()->SetActive(snapped < TotalIndex());
}

// Compares with the index the arrows were last set for, so they are touched when the nearest item
// changes and not on every frame.
void ShopOneStageDiscount::LateUpdate() {
  // The carousel settles on an item by dragging too; the arrows follow it.
  if (curNearestItemIndex() != mLastSnapped) UpdateArrowState();
}
