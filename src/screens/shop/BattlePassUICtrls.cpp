/*
 * Fills and drives the battle pass windows from the pass record, the level table and the save. A
 * list entry carries little more than its level; when a recycled cell comes into view, OnItem
 * picks the row kind and the row asks the record what is reached, claimed or for sale. Taps go to
 * the record first, and the list is redrawn only when it grants something. Experience gains and
 * purchases come back as one notification, on which each window redraws itself. OnInit must run
 * before SetUIBP, because it sets the experience from which the bar's animation starts.
 */
#include "src/screens/shop/BattlePassUICtrls.h"

#include <algorithm>
#include <charconv>

#include "engine/assets/FieldReader.h"
#include "engine/base/Log.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/core/Utils.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/save/ProtocolMessages.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/screens/shop/ViewSet.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/BattlePassModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/ui/ConfirmPopupProxy.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {

using viewset::SetActive;
using viewset::SetShown;
using viewset::SetText;

// Both windows redraw on this message, and the pass window also sends it when it closes.
constexpr const char* kNotify = "MainUI_BattlePass";
constexpr int32_t kExp = BattlePassManager::BattlePassData::kExpPerLevel;

// Null until a save exists, so callers test the result. It is fetched again at each use, in
// callbacks too, instead of being kept in a view.
BattlePassManager::BattlePassData* Pass() {
  LocalSave* save = LocalSave::InstanceIfExists();
  return save != nullptr ? save->mBattlePass() : nullptr;
}
BattlePassModel& PassModel() { return LocalModelManager::Instance().BattlePassModel(); }


// Accepts a text only if all of it is one number: "12" gives 12, while "12a", " 12" and an empty
// text give nothing. SideIcon relies on this to tell a number from a sprite name.
std::optional<int32_t> AsInt(const std::string& text) {
  int32_t value = 0;
  const auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (err != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

std::string TimeLeft() {
  const BattlePassManager::BattlePassData* pass = Pass();
  // An unknown season end (no season data yet) reads as no time left.
  return Utils::GetSecond2DayAndHour(pass != nullptr ? std::max<int64_t>(0, pass->passExistTime - Utils::GetTimeStamp()) : 0);
}

const Shop* PassRow() { return LocalModelManager::Instance().ShopModel().GetBatllePassRecords(); }

// Empty when the shop row or the purchase manager is absent, so the price label is blank instead
// of showing a wrong amount.
std::string PassPrice() {
  const Shop* row = PassRow();
  const PurchaseManager* coordinator = PurchaseManager::Instance();
  return row != nullptr && coordinator != nullptr ? coordinator->GetProduct_localpricestring(row->ProductID) : std::string();
}

// Empty parts are dropped: "a;;b;" gives "a" and "b", and an empty text gives an empty list. The
// info window pairs two such lists by position, so a blank entry in one of them would shift its
// later entries against the other.
std::vector<std::string> SplitList(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const size_t end = text.find(';', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) out.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace

// --- the list's data ---

const BattlePass* BattlePassUIData::configData() const { return PassModel().GetBeanByLevel(Level); }
std::vector<DropModel::DropData> BattlePassUIData::listFreeReward() const { return PassModel().GetFreeReward(Level); }
std::vector<DropModel::DropData> BattlePassUIData::listPaidReward() const { return PassModel().GetPaidReward(Level); }
// A level without a table row counts as an ordinary one, so OnItem gives it a normal level row.
bool BattlePassUIData::isExtraReward() const {
  const BattlePass* row = configData();
  return row != nullptr && row->TypeReward != BattlePassRewardType::passReward;
}

namespace {
// A numeric name only marks the icon as a currency one; the number itself is not used, the first
// reward's id picks the sprite. Only this branch writes count. For a named sprite, or a numeric
// name without rewards, count keeps the caller's value, which is 1 in a fresh entry.
SpriteManager::SpritePtr SideIcon(const std::string& name, const std::vector<DropModel::DropData>& rewards, int32_t& count) {
  if (AsInt(name).has_value()) {
    if (rewards.empty()) return nullptr;
    count = rewards.front().count;
    return SpriteManager::GetUICommonCurrency(rewards.front().id);
  }
  return SpriteManager::GetBattlePassReward(name);
}
}  // namespace

SpriteManager::SpritePtr BattlePassUIData::freeRewardIcon() {
  const BattlePass* row = configData();
  return row != nullptr ? SideIcon(row->FreeRewardIcon, listFreeReward(), freeItemNum) : nullptr;
}
SpriteManager::SpritePtr BattlePassUIData::paidRewardIcon() {
  const BattlePass* row = configData();
  return row != nullptr ? SideIcon(row->PaidRewardIcon, listPaidReward(), paidItemNum) : nullptr;
}

// Only the first reward is looked at, the same one that Claim hands to the preview.
bool BattlePassUIData::isBattlePassChest(bool paid) const {
  const std::vector<DropModel::DropData> list = paid ? listPaidReward() : listFreeReward();
  return !list.empty() && isChest(list.front().id);
}

// --- the rows ---

void BattlePassTopItem::SetItemData() {
  SetText(Text_Paid, UiTexts::Get("UI_VeltorPass"));
  SetText(Text_Free, UiTexts::Get("BoxChoose_Free"));
}

// Must run before Draw on each fill. Draw only switches things on, so without this a recycled row
// would keep the lock, check mark or claim mark of the level it showed before.
void BattlePassSide::Reset(const SpriteManager::SpritePtr& normal) {
  SetShown(Image_Lock, false);
  SetActive(Obj_Claim, false);
  if (Image_BG) Image_BG->SetSprite(normal);
  SetText(Text_Claim, UiTexts::Get("LayerBox_Get"));
}

// The lock wins over the claimed state: a side that is not reached, or that still needs the pass,
// shows the lock whatever claimed says. The claimed background replaces the normal one that Reset
// has put in.
void BattlePassSide::Draw(bool reached, bool passNeeded, bool claimed, const SpriteManager::SpritePtr& claimedBG) {
  auto lock = [this](const char* sprite) {
    if (!Image_Lock) return;
    Image_Lock->gameObject()->SetActive(true);
    Image_Lock->SetSprite(SpriteManager::GetUICommon(sprite));
  };
  if (!reached || passNeeded) {
    lock("Combine_Lock");
  } else if (claimed) {
    lock("icon_check");
    if (Image_BG) Image_BG->SetSprite(claimedBG);
  } else {
    SetActive(Obj_Claim, true);
  }
}

// The handlers are set once per view and read mData at the moment of the tap, so a view reused for
// another level claims that level without being bound again.
void BattlePassOneItem::Bind() {
  if (bound) return;
  bound = true;
  if (mFree && mFree->Button) mFree->Button->onClick = [this] { Claim(false); };
  if (mPaid && mPaid->Button) mPaid->Button->onClick = [this] { Claim(true); };
  if (Button_BuyLevel) Button_BuyLevel->onClick = [] {
    // The record is looked up at the tap, so the pop-up quotes the price as it stands then, not as
    // it was when the row was drawn.
    const BattlePassManager::BattlePassData* pass = Pass();
    if (pass == nullptr) return;
    ConfirmPopupProxy::Transfer t;
    t.Title = UiTexts::Get("恢复战斗确定");
    t.price = pass->expRequireToNextLV();
    t.Summary = UiTexts::Get("UI_BP_UNLOCK_LEVEL", {t.price});
    t.priceType = PriceType::Gem;
    t.callback = [](bool confirm) { ConfirmBuyLevel(confirm); };
    // The proxy carries the pop-up's title, price and callback, so it is registered before the
    // window is shown.
    Facade::Instance().RegisterProxy(std::make_shared<ConfirmPopupProxy>(std::move(t)));
    WindowUI::ShowWindow(WindowID::WindowID_ConfirmPopup);
  };
}

// Price and balance are both read again here, since either may have changed while the pop-up was
// open. With too few gems nothing is bought; the gem shop opens with a tip instead.
void BattlePassOneItem::ConfirmBuyLevel(bool confirm) {
  BattlePassManager::BattlePassData* pass = Pass();
  if (!confirm || pass == nullptr) return;
  if (LocalSave::Instance()->GetDiamond() >= pass->expRequireToNextLV()) {
    pass->PurchaseBPLevel();
    return;
  }
  WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
  TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnough, {});
}

// The pass record decides whether the claim counts. When it refuses and the side's first reward is
// a pass chest, the tap opens the chest preview at that side's button, so locked and already
// claimed chests can still be looked into. onClaim is told the outcome either way.
void BattlePassOneItem::Claim(bool paid) {
  BattlePassManager::BattlePassData* pass = Pass();
  if (pass == nullptr) return;
  const bool granted = paid ? pass->OnClaimPaidReward(mData.Level) : pass->OnClaimFreeReward(mData.Level);
  if (!granted && mData.isBattlePassChest(paid) && onPreview) {
    const std::vector<DropModel::DropData> list = paid ? mData.listPaidReward() : mData.listFreeReward();
    BattlePassSide* side = paid ? mPaid.get() : mFree.get();
    onPreview(list.front().id, side != nullptr && side->Button ? side->Button->transform() : transform());
  }
  if (onClaim) onClaim(granted);
}

void BattlePassOneItem::SetItemData(const BattlePassUIData& data, std::function<void(bool)> callback,
                                    std::function<void(int32_t, engine::Transform*)> preview) {
  // A copy is kept because the icon calls below write the item counts into it; the list's own
  // entry keeps its defaults for the next fill.
  mData = data;
  onClaim = std::move(callback);
  onPreview = std::move(preview);
  const SpriteManager::SpritePtr normal = SpriteManager::GetUICommon(RowNormal);
  if (mFree) mFree->Reset(normal);
  if (mPaid) mPaid->Reset(normal);
  SetText(Text_Level, std::to_string(data.Level));
  const BattlePassManager::BattlePassData* pass = Pass();
  const int32_t exp = pass != nullptr ? pass->passExp : kExp;
  // The one buyable level is the next after those already reached. If kExp is 100, experience 250
  // gives 250 / 100 + 1 = 3, and the price shown is 100 - 50 = 50, the experience still missing.
  const bool buyable = data.Level == exp / kExp + 1;
  SetActive(Obj_BuyLevel, buyable);
  if (buyable) {
    if (Image_BuyIcon) Image_BuyIcon->SetSprite(SpriteManager::GetUICommonCurrency(CurrencyType::Diamond));
    SetText(Text_BuyPrice, std::to_string(kExp - exp % kExp));
  }
  // A single item shows no number; other counts read like "x5".
  auto icons = [](BattlePassSide* side, const SpriteManager::SpritePtr& icon, int32_t count) {
    if (side == nullptr) return;
    if (side->Image_Icon) side->Image_Icon->SetSprite(icon);
    SetText(side->Text_Value, count == 1 ? std::string() : "x" + std::to_string(count));
  };
  // Both icons are fetched before the counts are used, because fetching sets freeItemNum and
  // paidItemNum. Written as arguments of one call, icon and count would be evaluated in an
  // unspecified order and the count could be read too early.
  const SpriteManager::SpritePtr freeIcon = mData.freeRewardIcon();
  const SpriteManager::SpritePtr paidIcon = mData.paidRewardIcon();
  icons(mFree.get(), freeIcon, mData.freeItemNum);
  icons(mPaid.get(), paidIcon, mData.paidItemNum);
  // The cast only removes the const added by the local pointer; Pass() hands out a non-const
  // record, and the lookup is called on it as such.
  const BattlePassManager::BattlePassProperty* state = pass != nullptr ? const_cast<BattlePassManager::BattlePassData*>(pass)->GetBattlePassProperty(data.Level) : nullptr;
  const bool reached = state != nullptr && state->canClaim();
  const SpriteManager::SpritePtr claimed = SpriteManager::GetUICommon(RowClaimed);
  // The free side never needs the pass. The paid side stays locked until the pass is unlocked, and
  // also when there is no record at all.
  if (mFree) mFree->Draw(reached, false, state != nullptr && state->freeRewardClaimed, claimed);
  if (mPaid) mPaid->Draw(reached, pass == nullptr || !pass->PassUnlocked(), state != nullptr && state->paidRewardClaimed, claimed);
  if (Image_RowBG) Image_RowBG->SetSprite(SpriteManager::GetUICommon(reached ? RowUnlocked : RowLocked));
  SetActive(Obj_Mask, !reached);
}

void BattlePassExtraItem::Bind() {
  if (bound) return;
  bound = true;
  // The top and bottom buttons share one handler. The record decides whether an extra reward is
  // due, and a missing record counts as a refusal.
  auto claim = [this] {
    BattlePassManager::BattlePassData* pass = Pass();
    const bool granted = pass != nullptr && pass->GetExtraReward(mData.Level);
    if (onClaim) onClaim(granted);
  };
  if (Button_ClaimTop) Button_ClaimTop->onClick = claim;
  if (Button_ClaimBottom) Button_ClaimBottom->onClick = claim;
  if (Button_Sell) Button_Sell->onClick = [] { BattlePassUICtrl::BuyPass(); };
  // The slider works in experience points from 0 to kRange, so SetItemData can pass it the same
  // number that the text shows.
  if (Slider_Progress) {
    Slider_Progress->SetMinValue(0.0f);
    Slider_Progress->SetMaxValue(static_cast<float>(kRange));
  }
}

void BattlePassExtraItem::SetItemData(const BattlePassUIData& data, std::function<void(bool)> callback) {
  mData = data;
  onClaim = std::move(callback);
  const BattlePassManager::BattlePassData* pass = Pass();
  const bool unlocked = pass != nullptr && pass->PassUnlocked();
  // This counts the extra rewards already taken. At kMaxExtraRewards the bottom claim button gives
  // way to the completed text; below that, the button also needs the pass to be unlocked.
  const int32_t n = pass != nullptr ? pass->eRewardClaimTimes : 0;
  SetShown(Button_Sell, !unlocked);
  SetShown(Text_Unlock, !unlocked);
  SetText(Text_Unlock, UiTexts::Get("BP_Unlock"));
  SetShown(Button_ClaimBottom, n != BattlePassManager::BattlePassData::kMaxExtraRewards && unlocked);
  SetShown(Text_Complete, n == BattlePassManager::BattlePassData::kMaxExtraRewards);
  SetText(Text_Complete, UiTexts::Get("BP_Complete"));
  if (Image_ClaimBottom)
    Image_ClaimBottom->SetSprite(SpriteManager::GetUICommon(pass != nullptr && pass->CanClaimExtraReward() ? "ButtonSmall_Yellow" : "ButtonSmall_Grey"));
  const int32_t exp = pass != nullptr ? pass->passExp : 0;
  // Only experience beyond the last level counts here, held between 0 and 500. With 30 levels of
  // 100 points each, experience 3200 gives 200, while 2900 gives 0 instead of a negative number.
  const int32_t p = std::clamp(exp - PassModel().maxBPLevel() * kExp, 0, kRange);
  SetText(Text_Progress, std::to_string(p) + "/" + std::to_string(kRange));
  // The value is set without notifying, so a redraw does not look like the player moving the
  // slider.
  if (Slider_Progress) Slider_Progress->SetValueWithoutNotify(static_cast<float>(p));
  SetText(Text_ActiveNow, PassPrice());
  SetText(Text_ClaimedTime, UiTexts::Get("BP_ClaimedTime", {n}));
  SetText(Text_Title, UiTexts::Get("UI_BP_ExtraReward"));
  SetText(Text_Desc, UiTexts::Get("UI_BP_ExtraReward_Desc"));
  SetText(Text_Claim, UiTexts::Get("LayerBox_Get"));
}

// --- the experience bar ---

void BattlePassExpUpUICtrl::ShowLevel(int32_t level) {
  const BattlePassManager::BattlePassData* pass = Pass();
  const bool complete = pass != nullptr && pass->isComplete();
  // The label names the level being worked towards, one above the level reached. A complete pass
  // has no next level, so the text is emptied and the full background and extra icon take its
  // place.
  SetText(Text_Level, complete ? std::string() : std::to_string(level + 1));
  SetActive(Obj_FullBG, complete);
  SetActive(Obj_ExtraIcon, complete);
}

// The value is a fraction from 0 to 1: 0.5 half fills the bar and writes "50/100".
void BattlePassExpUpUICtrl::SetBar(float value) {
  if (mProgress) mProgress->SetValue(value);
  SetText(Text_Progress, std::to_string(static_cast<int32_t>(value * 100.0f)) + "/100");
}

void BattlePassExpUpUICtrl::Init(int32_t level, int32_t exp) {
  ShowLevel(level);
  const BattlePassManager::BattlePassData* pass = Pass();
  // A complete pass shows a full bar, where the remainder alone could leave it partly filled or
  // empty.
  const int32_t v = pass != nullptr && pass->isComplete() ? 100 : exp % 100;
  SetBar(static_cast<float>(v) / 100.0f);
}

// Splits the gain into one fill per level-up and a last partial fill. Take start 250, gain 180,
// kExp 100 and a top level above 4: the bar runs from 50 to 100 and level 3 is reached, then from
// 0 to 100 for level 4, then from 0 to 30, which matches 430 points in all. Each fill lasts in
// proportion to its length, with progresstime for a whole bar.
void BattlePassExpUpUICtrl::PlayAnimation(int32_t start, int32_t gain, engine::Sequence& parent) {
  const int32_t top = PassModel().maxBPLevel();
  // Past the last level the bar has nothing to fill, so nothing is added to the parent sequence.
  if (start / kExp >= top) return;
  engine::Sequence seq = engine::Tweens::NewSequence();
  seq.SetUpdate(true);
  int32_t s = start % kExp, l = start / kExp, g = gain;
  // The tweens run later, when this view may be gone, so each callback holds this reference and
  // tests it before use.
  engine::Ref<BattlePassExpUpUICtrl> self(this);
  while (s + g >= kExp && l < top) {
    ++l;
    const float from = static_cast<float>(s) / 100.0f;
    seq.Append(engine::Tweens::Float(from, 1.0f, (1.0f - from) * progresstime, [self](float v) {
      if (self) self->SetBar(v);
    }));
    seq.AppendInterval(0.03f);
    // The callback needs its own copy, since l goes on changing as the loop queues further levels.
    const int32_t shown = l;
    seq.AppendCallback([self, shown] {
      if (!self) return;
      if (self->Text_Level) engine::TransformTweens::PunchScale(self->Text_Level->transform(), {1.2f, 1.2f, 1.2f}, 0.2f, 10, 1.0f).SetUpdate(true);
      self->ShowLevel(shown);
      // At the last level the bar stays full, as a complete pass shows it.
      const BattlePassManager::BattlePassData* pass = Pass();
      self->SetBar(pass != nullptr && pass->isComplete() ? 1.0f : 0.0f);
    });
    seq.AppendInterval(0.03f);
    // Takes off what this fill used up; the next level then starts from an empty bar.
    g -= kExp - s;
    s = 0;
  }
  // Skipped once the top level is reached, so any experience left over adds no further fill.
  if (l < top) {
    const float to = static_cast<float>(s + g) / 100.0f;
    seq.Append(engine::Tweens::Float(static_cast<float>(s) / 100.0f, to, static_cast<float>(g) / 100.0f * progresstime, [self](float v) {
      if (self) self->SetBar(v);
    }));
  }
  parent.Append(seq);
  // The closing text is taken from the record, not from the animated figures, so it shows the
  // experience held when the animation ends.
  parent.AppendCallback([self] {
    const BattlePassManager::BattlePassData* pass = Pass();
    if (!self || pass == nullptr) return;
    if (pass->isComplete()) self->SetBar(1.0f);
    else SetText(self->Text_Progress, std::to_string(pass->passExp % kExp) + "/100");
  });
}

// --- the tooltip ---

void BattlePassToolTipCtrl::Show(engine::Transform* at) {
  SetActive(child, true);
  if (mAnimation) mAnimation->Play("Card_InfoShow");
  // Without an anchor the tooltip still opens, but stays where it was last and keeps its texts.
  if (at == nullptr || !bg) return;
  if (arrow) arrow->SetPosition({at->position().x, at->position().y, 0.0f});
  SetText(Text_Name, "");
  SetText(Text_Info, UiTexts::Get("BP_Info"));
  // The box is put at the button first, so that its edges are measured there, and is then pushed
  // back inside the range 0 to 720. A left edge at -30 shifts it by 30, a right edge at 750 by
  // -30. The arrow is not shifted and keeps pointing at the button.
  bg->SetPosition({at->position().x, at->position().y, 0.0f});
  float shift = 0.0f;
  if (leftEdge && leftEdge->position().x < 0.0f) shift = -leftEdge->position().x;
  else if (rightEdge && rightEdge->position().x > 720.0f) shift = 720.0f - rightEdge->position().x;
  bg->SetPosition({at->position().x + shift, at->position().y, 0.0f});
}

void BattlePassToolTipCtrl::Hide() { SetActive(child, false); }

// --- the chest preview ---

void BattlePassChestPreview::Awake() {
  // The template's width becomes the cell size for the whole layout. The template itself serves as
  // the first cell, so copies are made only from the second item on.
  if (itemTemplate) {
    if (auto* rt = itemTemplate->gameObject()->GetComponent<engine::RectTransform>()) size = rt->sizeDelta().x;
    cells.assign(1, itemTemplate);
    itemTemplate->gameObject()->SetActive(false);
  }
  if (Button_Mask) Button_Mask->onClick = [this] { Hide(); };
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0.0f);
  SetShown(Button_Mask, false);
}

// The mask goes at once, so it does not catch taps while the panel is still fading out.
void BattlePassChestPreview::Hide() {
  SetShown(Button_Mask, false);
  if (mCanvasGroup) fade = engine::UiTweens::Fade(mCanvasGroup.get(), 0.0f, 1.0f).SetUpdate(true);
}

void BattlePassChestPreview::Show(int32_t chest, engine::Transform* at) {
  // A fade left over from Hide would go on lowering the alpha of the panel being opened, so it is
  // stopped before the alpha is set.
  fade.Kill();
  if (mCanvasGroup) mCanvasGroup->SetAlpha(1.0f);
  SetShown(Button_Mask, true);
  // Cells are kept between chests; hiding them all first removes those left from a chest with more
  // items.
  for (auto& c : cells) SetShown(c, false);
  const std::vector<BattlePassChestDropData> items = LocalModelManager::Instance().BattlePassChestModel().GetPreviewChestItem(chest);
  const int32_t n = static_cast<int32_t>(items.size());
  // Six items give 4 columns and (6 - 1) / 4 + 1 = 2 rows. With cells 100 wide the panel becomes
  // 20 + 110 * 4 = 460 wide and 45 + 110 * 2 = 265 high. An empty chest gives no columns and no
  // rows, and the loop that divides by columns does not run.
  columns = std::min(n, maxColum);
  rowsShown = n > 0 ? (n - 1) / maxColum + 1 : 0;
  if (rewardPanel)
    rewardPanel->SetSizeDelta({defaultSpacing * 2.0f + (defaultSpacing + size) * static_cast<float>(columns),
                               topSpacing + (defaultSpacing + size) * static_cast<float>(rowsShown)});
  for (int32_t i = 0; i < n; ++i) {
    if (static_cast<size_t>(i) >= cells.size() && itemTemplate) {
      engine::GameObject* made = engine::Object::Instantiate(itemTemplate->gameObject(), cellGroup ? cellGroup->transform() : transform());
      cells.emplace_back(made != nullptr ? made->GetComponent<BattlePassChestPreviewOne>() : nullptr);
    }
    BattlePassChestPreviewOne* cell = static_cast<size_t>(i) < cells.size() ? cells[static_cast<size_t>(i)].get() : nullptr;
    if (cell == nullptr) continue;
    cell->gameObject()->SetActive(true);
    const BattlePassChestDropData& item = items[static_cast<size_t>(i)];
    cell->id = item.ItemData.id;
    if (cell->Text_Count) {
      // An item with a range shows both ends, such as "x5-x10"; otherwise its fixed count is
      // shown.
      cell->Text_Count->SetText(item.Range.size() >= 2 ? "x" + std::to_string(item.Range[0]) + "-x" + std::to_string(item.Range[1])
                                                       : "x" + std::to_string(item.ItemData.count));
    }
    if (cell->Image_Icon) cell->Image_Icon->SetSprite(RewardIconOf(item.ItemData.type, item.ItemData.id));
    if (auto* rt = cell->gameObject()->GetComponent<engine::RectTransform>()) {
      const float step = size + defaultSpacing;
      // Columns are centred around 0: with 4 columns and a step of 110 they lie at -165, -55, 55
      // and 165. A shorter last row fills from the left in the same columns.
      rt->SetAnchoredPosition({step * static_cast<float>(i % columns) - step * static_cast<float>(columns - 1) / 2.0f,
                               -topSpacing - step * static_cast<float>(i / columns)});
    }
  }
  if (at == nullptr) return;
  const engine::Vector3 b = at->position();
  if (arrow) arrow->SetPosition({b.x, arrow->position().y, 0.0f});
  auto* own = gameObject()->GetComponent<engine::RectTransform>();
  if (rewardPanel && own) {
    // The panel is centred on the button and then pushed back within this object's width. With
    // bounds 0 to 720, a half width of 230 and a button at 100, the left side would lie at -130,
    // so the centre moves to 230. The arrow stays at the button's own x.
    const float half = rewardPanel->sizeDelta().x / 2.0f;
    const float left = own->position().x - own->sizeDelta().x / 2.0f, right = own->position().x + own->sizeDelta().x / 2.0f;
    float x = b.x;
    if (x - half < left) x += left - (x - half);
    else if (x + half > right) x -= (x + half) - right;
    rewardPanel->SetPosition({x, rewardPanel->position().y, 0.0f});
  }
  // Only the height follows the tapped button; the horizontal placing was done on the panel and
  // arrow above.
  transform()->SetPosition({transform()->position().x, b.y, 0.0f});
}

// --- window 94 ---

void BattlePassUICtrl::BuyPass() {
  const Shop* row = PassRow();
  // The purchase callback is empty because the windows do not redraw from it; they wait for the
  // kNotify message.
  if (PurchaseManager* coordinator = PurchaseManager::Instance(); row != nullptr && coordinator != nullptr)
    coordinator->OnPurchaseClicked(row->ProductID, [](bool, const CRespInAppPurchase&) {});
}

void BattlePassUICtrl::OnInit() {
  // Starts from an empty list, so a second run does not double the rows. The header takes index 0
  // and the levels follow in table order.
  listData.clear();
  BattlePassUIData header;
  header.isHeader = true;
  listData.push_back(header);
  for (const BattlePass& row : PassModel().GetAllBeans()) {
    BattlePassUIData entry;
    entry.Level = row.Level;
    listData.push_back(entry);
  }
  if (loopList) {
    // The cell callback is set before the item count, so it is already there when the list starts
    // asking for cells.
    loopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
    loopList->SetItemCount(static_cast<int32_t>(listData.size()));
  }
  if (Button_Back) Button_Back->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_BattlePass); };
  if (Button_BattlePassInfo) Button_BattlePassInfo->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_BattlePassInfo); };
  if (Button_BuyPass) Button_BuyPass->onClick = [] { BuyPass(); };
  if (ButtonToolTips) ButtonToolTips->onClick = [this] {
    if (mToolTip) mToolTip->Show(ButtonToolTips->transform());
    SetShown(ButtonCloseToolTips, true);
  };
  if (ButtonCloseToolTips) ButtonCloseToolTips->onClick = [this] {
    if (mToolTip) mToolTip->Hide();
    SetShown(ButtonCloseToolTips, false);
  };
  if (mToolTip) mToolTip->Hide();
  SetShown(ButtonCloseToolTips, false);
  const BattlePassManager::BattlePassData* pass = Pass();
  // Remembers the experience the bar shows now; SetUIBP animates whatever has been gained beyond
  // it.
  originalExp = pass != nullptr ? pass->passExp : kExp;
  if (mExpCtrl) mExpCtrl->Init(originalExp / kExp, originalExp);
}

void BattlePassUICtrl::OnOpen() {
  const BattlePassManager::BattlePassData* pass = Pass();
  // The header at index 0 moves the levels on by one, so with levels counted from 1 this index is
  // the last level reached. With no full level yet it is the header.
  if (loopList && pass != nullptr) loopList->ScrollTo(pass->passExp / kExp);
  SetUIBP();
}

void BattlePassUICtrl::SetUIBP() {
  const BattlePassManager::BattlePassData* pass = Pass();
  if (pass == nullptr) return;
  // Runs on opening and on each notification, but animates only new experience; other changes just
  // redraw the rows.
  const int32_t gained = pass->passExp - originalExp;
  if (gained >= 1 && mExpCtrl) {
    // Stops an animation still running, so that two sequences do not move the same bar.
    mSeq.Kill();
    mSeq = engine::Tweens::NewSequence();
    mSeq.SetUpdate(true).AppendInterval(0.2f);
    mExpCtrl->PlayAnimation(originalExp, gained, mSeq);
    // Moved on only after PlayAnimation has taken the old value as its start. Left unchanged, the
    // same gain would play again on the next notification.
    originalExp += gained;
  }
  SetText(Text_TimeLeft, TimeLeft());
  SetActive(BuyBattlePass, !pass->PassUnlocked());
  if (loopList) loopList->Refresh();
}

void BattlePassUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  if (index < 0 || index >= static_cast<int32_t>(listData.size()) || view == nullptr) {
    engine::Log::Info(std::to_string(index));
    engine::Log::Error("Reward index not found");
    return;
  }
  BattlePassUIData& data = listData[static_cast<size_t>(index)];
  // One cell template holds the three row kinds; the entry shows the one it needs.
  auto* top = view->GetComponentInChildren<BattlePassTopItem>(true);
  // The lookups include inactive children, because an earlier use of the recycled cell may have
  // switched this row kind off.
  auto* one = view->GetComponentInChildren<BattlePassOneItem>(true);
  auto* extra = view->GetComponentInChildren<BattlePassExtraItem>(true);
  const bool isExtra = !data.isHeader && data.isExtraReward();
  if (top != nullptr) top->gameObject()->SetActive(data.isHeader);
  if (one != nullptr) one->gameObject()->SetActive(!data.isHeader && !isExtra);
  if (extra != nullptr) extra->gameObject()->SetActive(isExtra);
  engine::Ref<BattlePassUICtrl> self(this);
  // A refused claim changes nothing in the record, so the list is refreshed only after a grant.
  // The window is tested first, as the callback stays in the row.
  auto redraw = [self](bool granted) {
    if (granted && self && self->loopList) self->loopList->Refresh();
  };
  if (data.isHeader) {
    if (top != nullptr) top->SetItemData();
  } else if (isExtra) {
    if (extra != nullptr) {
      extra->Bind();
      extra->SetItemData(data, redraw);
    }
  } else if (one != nullptr) {
    one->Bind();
    one->SetItemData(data, redraw, [self](int32_t chest, engine::Transform* at) {
      if (self && self->mChestPreview) self->mChestPreview->Show(chest, at);
    });
    const BattlePassManager::BattlePassData* pass = Pass();
    // The buyable level's cell becomes the last sibling and so is drawn over its neighbours.
    if (pass != nullptr && data.Level == pass->passExp / kExp + 1) view->transform()->SetAsLastSibling();
  }
}

void BattlePassUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == kNotify) SetUIBP();
}

void BattlePassUICtrl::OnClose() { Facade::Instance().SendNotification(kNotify); }

void BattlePassUICtrl::OnLanguageChange() {
  const BattlePassManager::BattlePassData* pass = Pass();
  SetText(Text_ActiveNow, UiTexts::Get("BP_ActiveNow"));
  SetText(Text_PassTitle, UiTexts::Get("UI_VeltorPass"));
  SetText(Text_SeasonEnd, UiTexts::Get("BP_SeasonEnd"));
  SetText(Text_Season, UiTexts::Get("UI_BP_SEASON", {pass != nullptr ? pass->Season : 0}));
  SetText(Text_SeasonDesc, UiTexts::Get("UI_BP_SEASON_DESC"));
  if (mChestPreview) SetText(mChestPreview->Text_Chance, UiTexts::Get("UI_Chance_To_Get"));
}

// --- window 96 ---

void BattlePassInfoUICtrl::ReadLists(BattlePassInfoUICtrl& self, const engine::FieldReader& f) {
  self.listIcon = SplitList(f.String("listIcon"));
  self.listKeyLocalize = SplitList(f.String("listKeyLocalize"));
}

void BattlePassInfoUICtrl::OnInit() {
  if (Button_Buy) Button_Buy->onClick = [] { BattlePassUICtrl::BuyPass(); };
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_BattlePassInfo); };
  SetText(Text_Price, PassPrice());
  if (infoAttribute) infoAttribute->gameObject()->SetActive(false);
  InitAttribute();
}

// Runs at opening setup and again on a language change, since translated texts need different row
// heights. Existing rows are hidden and reused, and new ones are made only when there are too few.
void BattlePassInfoUICtrl::InitAttribute() {
  for (auto& row : rows) SetShown(row, false);
  float y = 0.0f;
  // An entry needs both an icon and a text, so the shorter list sets the number of rows.
  const size_t n = std::min(listIcon.size(), listKeyLocalize.size());
  for (size_t i = 0; i < n; ++i) {
    if (i >= rows.size() && infoAttribute) {
      engine::GameObject* made = engine::Object::Instantiate(infoAttribute->gameObject(), attributeParent ? attributeParent->transform() : transform());
      rows.emplace_back(made != nullptr ? made->GetComponent<BattlePassInfoAttributes>() : nullptr);
    }
    BattlePassInfoAttributes* row = i < rows.size() ? rows[i].get() : nullptr;
    if (row == nullptr) continue;
    row->gameObject()->SetActive(true);
    SetText(row->Text_Info, UiTexts::Get(listKeyLocalize[i]));
    // Measured after the text is set, because the height depends on it. Rows stack downwards:
    // heights of 100 and 140 put them at 0 and -100, and the parent becomes 20 + 240 = 260 high.
    const float height = std::max(row->Text_Info ? row->Text_Info->preferredHeight() : 0.0f, BattlePassInfoAttributes::minHeight);
    if (auto* rt = row->gameObject()->GetComponent<engine::RectTransform>()) {
      rt->SetSizeDelta({rt->sizeDelta().x, height});
      rt->SetAnchoredPosition({0.0f, -y});
    }
    if (row->Image_Icon) row->Image_Icon->SetSprite(SpriteManager::GetBattlePassReward(listIcon[i]));
    y += height;
  }
  if (attributeParent) attributeParent->SetSizeDelta({attributeParent->sizeDelta().x, 20.0f + y});
  SetText(Text_TimeLeft, TimeLeft());
}

void BattlePassInfoUICtrl::CheckStateBP() {
  const Shop* row = PassRow();
  LocalSave* save = LocalSave::InstanceIfExists();
  // This window takes the purchase from the shop offer record by the row's ID, where the pass
  // window asks PassUnlocked. A missing row or save reads as not bought, which leaves the buy
  // button showing.
  const bool bought = row != nullptr && save != nullptr && save->mShopOffer()->isPackPurchased(row->ID);
  SetShown(text_unlock, !bought);
  SetShown(Button_Buy, !bought);
  SetShown(text_unlocked, bought);
}

void BattlePassInfoUICtrl::OnOpen() { CheckStateBP(); }

void BattlePassInfoUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == kNotify) CheckStateBP();
}

void BattlePassInfoUICtrl::OnLanguageChange() {
  // Rebuilds the rows first, which also rewrites the time left in the new language.
  InitAttribute();
  SetText(Text_Title, UiTexts::Get("UI_VeltorPass"));
  SetText(Text_SeasonEnd, UiTexts::Get("BP_SeasonEnd"));
  SetText(text_unlock, UiTexts::Get("BP_info_unlock"));
  SetText(text_unlocked, UiTexts::Get("BP_info_unlocked"));
  const Shop* row = PassRow();
  SetText(Text_Multiplier, "X" + std::to_string(row != nullptr ? row->ValueMultiplier : 0) + " " + UiTexts::Get("discount_value"));
}
