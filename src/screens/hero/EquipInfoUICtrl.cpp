/*
 * Drives the window for one equipment entry, in a normal mode that works on the bag and a buy mode
 * that shows a shop preview. OnOpen takes the transfer from the proxy and sets the buttons for the
 * mode, then UpdateUI draws the entry by its kind. The methods share no entry pointer: each asks
 * mEquipData again, because spending, levelling or dismantling can change the bag. OnClickUpgrade
 * pays, raises the level, informs the opener and starts the animation, while currency and
 * connection notifications redraw just the parts that depend on them.
 */
#include "src/screens/hero/EquipInfoUICtrl.h"

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/save/Formula.h"
#include "src/save/LocalSave_Extra.h"
#include "src/screens/battle/encounters/BlackItemOnectrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ShopMysticModel.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr const char* kTag = "EquipInfoUICtrl";
constexpr const char* kUpgradeSource = "EEquip_page";  // EquipSource 0
constexpr float kGrow = 1.3f;
constexpr float kGrowSeconds = 0.24f;
constexpr float kShrinkSeconds = 0.07f;
constexpr float kPauseSeconds = 0.2f;
constexpr int32_t kRarityLines = 4;

GuideManager* Guide() { return MainScreenLinks::Get().Guide(); }
// Gives null for a null component and for one whose transform is not a RectTransform, so callers
// test the result.
engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}
template <typename T>
void SetText(const engine::Ref<T>& text, const std::string& value) {
  if (text) text->SetText(value);
}
template <typename T>
void Show(const engine::Ref<T>& c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}
void Show(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}
// The kinds held as stacks: they are drawn with a count in place of a level and get no wear,
// upgrade or dismantle button.
bool IsItem(EquipType type) {
  return type == EquipType::eScroll || type == EquipType::eSoul || type == EquipType::eFragment ||
         type == EquipType::eArtifactFragment || type == EquipType::eEvent;
}
EquipStatModel::OwnedEquip Owned(const LocalSave::EquipOne& one) { return {one.EquipID, one.Level}; }
}  // namespace

// ---- set-up ----

void EquipInfoUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [this] { Close(); };
  if (Button_Mask) Button_Mask->onClick = [this] { Close(); };
  if (Button_Upgrade) Button_Upgrade->onClick = [this] { OnClickUpgrade(); };
  if (Button_Wear) Button_Wear->onClick = [this] { OnClickWear(); };
  if (Button_LockClass) Button_LockClass->onClick = [] { TipsUIManager::Instance().Show(UiTexts::Get("wrongclassUI_btn")); };
  if (Button_Buy) Button_Buy->onClick = [this] { OnClickBuy(); };
  if (Button_Dismantle) Button_Dismantle->onClick = [this] { OnClickDismantle(); };
  // InitNormalButton moves this parent for a piece at its limit, so the template's position is
  // kept here to put it back.
  if (engine::RectTransform* parent = WearParent()) wearbuttonstartpos = parent->anchoredPosition();
}

void EquipInfoUICtrl::OnLanguageChange() {
  SetText(Text_Upgrade, UiTexts::Get("CardUI_Upgrade"));
  SetText(Text_Buy, UiTexts::Get("EquipUI_Buy"));
  SetText(Text_WrongClass, UiTexts::Get("wrongclassUI_btn"));
  SetText(Text_AttributeTitle, UiTexts::Get("EquipUI_AttributeTitle"));
  SetText(Text_MaterialTitle, UiTexts::Get("EquipUI_MaterialTitle"));
  SetText(textDismantle, UiTexts::Get("UI_DISMANTLE"));
  SetText(Text_IsMax, UiTexts::Get("EquipUI_IsMax"));
  // The name, quality and attribute texts are built from the entry, so a language change has to
  // redraw them too. Before an opening there is no entry and the fixed labels suffice.
  if (mEquipData() != nullptr) UpdateUI();
}

engine::RectTransform* EquipInfoUICtrl::WearParent() const {
  return Button_Wear ? dynamic_cast<engine::RectTransform*>(Button_Wear->transform()->parent()) : nullptr;
}

void EquipInfoUICtrl::ShowParentOf(const engine::Ref<ButtonCtrl>& button, bool value) const {
  // Switches the button's parent, not the button itself, so whatever else sits under that parent
  // appears and disappears with it.
  if (button && button->transform()->parent() != nullptr) button->transform()->parent()->gameObject()->SetActive(value);
}

// Null before an opening, after a failed one, and once the piece has left the bag. In the normal
// mode the pointer leads into the save, so don't hold it across a call that may change the bag;
// ask again instead.
LocalSave::EquipOne* EquipInfoUICtrl::mEquipData() {
  if (!transfer_) return nullptr;
  if (Buying()) return &preview_;
  return LocalSave::Instance()->GetEquipByUniqueID(transfer_->one.UniqueID);
}

// ---- opening ----

void EquipInfoUICtrl::OnOpen() {
  // Everything that depends on the mode is hidden first, so the early returns below leave no
  // button of an earlier entry on screen.
  ShowParentOf(Button_Buy, false);
  ShowParentOf(Button_Wear, false);
  ShowParentOf(Button_Upgrade, false);
  Show(Button_LockClass, false);
  Show(Button_Dismantle, false);
  Show(Text_IsMax, false);  // the normal mode's buttons show it for a piece at its limit
  UiLinks::Get().PlaySound(kOpenSound);
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipInfoModuleProxy::NAME);
  if (!proxy) return;
  const auto* t = std::any_cast<EquipInfoModuleProxy::Transfer>(&proxy->Data);
  if (t == nullptr) {
    transfer_.reset();
    return;
  }
  transfer_ = *t;
  // The buy mode hands out a pointer to this member, which therefore has to live as long as the
  // window shows the offer.
  preview_ = t->one;
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr) {
    // The entry left the bag between the tap and the opening: nothing to act on.
    SdkManager::Bugly_Report(kTag, "OnOpen. Equip:" + transfer_->one.UniqueID + " is not in the bag");
    transfer_.reset();
    return;
  }
  if (Buying()) {
    if (typeparent.size() > 1) Show(typeparent[1], true);
    Show(mNeedCtrl, false);
    ShowParentOf(Button_Wear, false);
    Show(Button_LockClass, false);
    ShowParentOf(Button_Upgrade, false);
    ShowParentOf(Button_Buy, true);
    const ShopMystic* row = transfer_->buy_itemone != nullptr ? transfer_->buy_itemone->mData : nullptr;
    if (mBuyGold && row != nullptr) {
      mBuyGold->SetCurrencyType(row->PriceType);
      mBuyGold->SetValue(row->Price);
      LocalSave* save = LocalSave::Instance();
      // Any price type other than diamonds is compared with the gold balance. With 90 owned and a
      // price of 100 the price turns red; with exactly 100 it does not.
      const int64_t have = row->PriceType == static_cast<int32_t>(CurrencyType::Diamond) ? save->GetDiamond() : save->GetGold();
      mBuyGold->SetTextRed(have < row->Price);
    }
  } else {
    // These are shown for any entry of the bag; UpdateUI below hides the wear and upgrade buttons
    // again for a stack, and the upgrade button for a piece at its limit.
    ShowParentOf(Button_Wear, true);
    Show(Button_LockClass, !LocalSave::Instance()->Equip_is_same_Class(*one));
    ShowParentOf(Button_Upgrade, true);
    ShowParentOf(Button_Buy, false);
    Show(mNeedCtrl, true);
    if (typeparent.size() > 1) Show(typeparent[1], false);
  }
  UpdateUI();
}

void EquipInfoUICtrl::OnClose() {
  // A level-up animation cut short leaves the icon and the line at their own size.
  if (levelUpSeq_) levelUpSeq_.Kill(true);
}

void EquipInfoUICtrl::OnDestroy() {
  if (levelUpSeq_) levelUpSeq_.Kill(false);
}

void EquipInfoUICtrl::OnHandleNotification(const Notification& notification) {
  // Notifications can arrive with nothing shown or after the piece was dismantled; there is
  // nothing to redraw then.
  if (mEquipData() == nullptr) return;
  if (notification.Name == NotifyConst::PUB_NETCONNECT_UPDATE) {
    // The connection affects whether the upgrade button is enabled, not the texts or prices, so a
    // full redraw isn't needed.
    UpdateButtonUpgrade();
  } else if (notification.Name == NotifyConst::PUB_UI_UPDATE_CURRENCY) {
    // In the buy mode this call returns at once, and InitAttributes does the same for a stack, so
    // neither needs a check here.
    InitNormalButton();
    InitAttributes();
  }
}

// ---- redraw ----

void EquipInfoUICtrl::UpdateUI() {
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr) return;
  if (engine::RectTransform* rect = RectOf(this)) rect->SetAnchoredPosition({0.0f, 0.0f});
  // Undoes a scale that the level-up animation may have left on the icon's parent.
  if (equipparent) equipparent->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  const engine::Color color = Utils::GetColorByRarity(static_cast<RarityType>(one->Quality()));
  if (mTitleCtrl) {
    mTitleCtrl->SetColor(color);
    mTitleCtrl->SetText(one->NameOnlyString());
  }
  if (Text_Quality) {
    Text_Quality->SetColor(color);
    Text_Quality->SetText(one->QualityString());
  }
  SetText(Text_Info, one->InfoString());
  // Hidden up front and shown again in the equipment branch alone, so a stack never keeps the
  // attributes of an earlier piece.
  Show(equipattparent, false);
  const EquipType kind = one->PropType();
  if (kind == EquipType::eEquip) {
    if (!Buying()) InitNormalButton();
    InitAttributes();
    if (Buying()) {
      if (bg) bg->SetSizeDelta({bg->sizeDelta().x, kBuyHeight});
    } else {
      Show(Button_Dismantle, true);
      if (bg) bg->SetSizeDelta({bg->sizeDelta().x, kNormalHeight});
    }
    Show(equipattparent, true);
  } else if (IsItem(kind)) {
    Show(Button_Dismantle, false);
    // A stack is neither worn nor levelled: its window keeps no wear or upgrade button of an earlier
    // piece, whose wear would try to put the stack into a slot.
    ShowParentOf(Button_Wear, false);
    ShowParentOf(Button_Upgrade, false);
    Show(mNeedCtrl, false);
    if (bg) bg->SetSizeDelta({bg->sizeDelta().x, kItemHeight});
  } else {
    SdkManager::Bugly_Report(kTag, Utils::FormatString("UpdateUI. Equip:{0} PropType:{1} is not achieve!", one->EquipID,
                                                       static_cast<int32_t>(kind)));
  }
  update_equipinfo();
  // The equipment guide's last step: the wear button, when it is there to be pressed.
  if (!Buying() && Button_Wear && Button_Wear->gameObject()->activeInHierarchy() &&
      !(Button_LockClass && Button_LockClass->gameObject()->activeSelf())) {
    if (GuideManager* guide = Guide()) guide->mEquip.GoNext(2, RectOf(Button_Wear.get()));
  }
}

void EquipInfoUICtrl::update_equipinfo() {
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr) return;
  // Created once per window and reused; Init below rebinds it to the current entry each time.
  if (!equipCtrl_ && equipparent) {
    equipCtrl_ = UIResourceCreator::Instance().GetEquip<EquipOneCtrl>(equipparent->transform());
    if (equipCtrl_) equipCtrl_->SetButtonEnable(false);
  }
  if (equipCtrl_) {
    equipCtrl_->Init(one);
    equipCtrl_->SetButtonEnable(false);
    // The level or count is written in Text_EquipInfo instead, so the cell shows neither.
    equipCtrl_->ShowLevel(false);
    equipCtrl_->SetCountShow(false);
  }
  const EquipType kind = one->PropType();
  if (kind == EquipType::eEquip) {
    if (!typeparent.empty()) Show(typeparent[0], true);
    // A level 3 piece with a current limit of 20 reads "3/20" after the label.
    SetText(Text_EquipInfo, Utils::FormatString("{0}: {1}/{2}", UiTexts::Get("EquipUI_Level"), one->Level, one->CurrentMaxLevel()));
  } else if (IsItem(kind)) {
    if (!typeparent.empty()) Show(typeparent[0], false);
    SetText(Text_EquipInfo, Utils::FormatString("{0}: {1}", UiTexts::Get("EquipUI_Count"), one->Count));
  } else {
    SdkManager::Bugly_Report(kTag, Utils::FormatString("update_equipinfo. Equip:{0} PropType:{1} is not achieve!",
                                                       one->EquipID, static_cast<int32_t>(kind)));
  }
}

// Redraws what depends on the piece's level and the player's gold: the wear label, the upgrade
// price, and either the upgrade controls or the notice that the limit is reached. It does nothing
// in the buy mode.
void EquipInfoUICtrl::InitNormalButton() {
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr || Buying()) return;
  SetText(Text_Wear, UiTexts::Get(one->IsWear() ? "EquipUI_ButtonUnwear" : "EquipUI_ButtonWear"));
  if (mGoldTextCtrl) {
    mGoldTextCtrl->SetCurrencyType(CurrencyType::Gold);
    mGoldTextCtrl->SetValue(one->NeedGold());
    mGoldTextCtrl->SetTextRed(!one->GoldEnough());
  }
  engine::RectTransform* wear = WearParent();
  if (one->IsMax()) {
    ShowParentOf(Button_Upgrade, false);
    Show(mNeedCtrl, false);
    Show(Text_IsMax, true);
    // With the upgrade button gone, the wear button moves to x 0 and keeps its height. The other
    // branch restores the stored position, as the same window may show a piece below its limit
    // next.
    if (wear) wear->SetAnchoredPosition({0.0f, wearbuttonstartpos.y});
  } else {
    if (wear) wear->SetAnchoredPosition(wearbuttonstartpos);
    ShowParentOf(Button_Upgrade, true);
    Show(mNeedCtrl, true);
    UpdateButtonUpgrade();
    Show(Text_IsMax, false);
  }
  if (mNeedCtrl) mNeedCtrl->Init(*one);
}

void EquipInfoUICtrl::UpdateButtonUpgrade() {
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr || Buying()) return;
  // Gold is left out on purpose of this condition: a player with the material but too little gold
  // can still tap, and OnClickUpgrade then offers to buy the missing gold.
  const bool enabled = NetManager::IsNetConnect() && one->CountEnough();
  if (Button_Upgrade) Button_Upgrade->SetGray(enabled);
  if (mGoldTextCtrl) mGoldTextCtrl->SetButtonEnable(enabled);
}

std::string EquipInfoUICtrl::GetAttributeBase(int32_t index) const {
  // mEquipData is not const because it hands out a pointer for changes; this method just reads
  // through it.
  auto* self = const_cast<EquipInfoUICtrl*>(this);
  const LocalSave::EquipOne* one = self->mEquipData();
  if (one == nullptr) return {};
  const EquipStatModel& model = LocalModelManager::Instance().EquipStatModel();
  const std::vector<MapGoods::GoodShowData> rows = model.GetEquipShowAttrs(Owned(*one));
  // With two rows, indexes 0 and 1 give text; -1 and 2 give an empty string.
  if (index < 0 || index >= static_cast<int32_t>(rows.size())) return {};
  std::string text = rows[static_cast<size_t>(index)].ToString();
  // The gain appears when the piece is below its limit and the material suffices. Gold is not
  // asked, so the green text can stand beside a red price.
  if (!one->IsMax() && one->CountEnough()) {
    const std::vector<std::string> next = model.GetEquipAttributesNext(Owned(*one));
    // The next-level list may be shorter than the rows; a row without a partner keeps its plain
    // text.
    if (index < static_cast<int32_t>(next.size()))
      text = Utils::FormatString("{0} (<color=#00ff00ff>{1}</color>)", text, next[static_cast<size_t>(index)]);
  }
  return text;
}

std::string EquipInfoUICtrl::GetAttributeBase() const {
  auto* self = const_cast<EquipInfoUICtrl*>(this);
  const LocalSave::EquipOne* one = self->mEquipData();
  if (one == nullptr) return {};
  const size_t n = LocalModelManager::Instance().EquipStatModel().GetEquipShowAttrs(Owned(*one)).size();
  std::string lines;
  // The break goes before each line but the first, so three attributes give two breaks and no
  // trailing one.
  for (size_t i = 0; i < n; ++i) lines += (i == 0 ? "" : "\n") + GetAttributeBase(static_cast<int32_t>(i));
  return lines;
}

void EquipInfoUICtrl::InitAttributes() {
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr || !aTexts || one->PropType() != EquipType::eEquip) return;
  aTexts->SetBaseStat(GetAttributeBase());
  const std::optional<std::vector<std::string>> stats =
      LocalModelManager::Instance().EquipStatModel().GetEquipStats(Owned(*one));
  // A family without a quality-6 version has no rarity lines to show.
  const std::vector<std::string> texts = stats.value_or(std::vector<std::string>{});
  // All four slots are written each time, so no text of an earlier piece remains. With two texts,
  // slots 0 and 1 take them and slots 2 and 3 get "empty".
  for (int32_t i = 0; i < kRarityLines; ++i)
    aTexts->SetText(i < static_cast<int32_t>(texts.size()) ? texts[static_cast<size_t>(i)] : "empty", i, one->Quality());
}

// ---- buttons ----

void EquipInfoUICtrl::Close() { WindowUI::CloseWindow(WindowID::WindowID_EquipInfo); }

void EquipInfoUICtrl::OnClickWear() {
  // Ends the guide step that UpdateUI started with GoNext(2).
  if (GuideManager* guide = Guide()) guide->mEquip.CurrentOver(2);
  // The callback may reopen this window through its opener: it runs on a copy.
  std::function<void()> wear = transfer_ ? transfer_->wearcallback : nullptr;
  // The opener does the actual wearing or taking off; this window just calls it and closes.
  if (wear) wear();
  Close();
}

void EquipInfoUICtrl::OnClickBuy() {
  // Copied before Close, so the callback and its item no longer depend on the window's state when
  // the purchase runs.
  std::optional<EquipInfoModuleProxy::Transfer> transfer = transfer_;
  Close();
  if (transfer && transfer->buy_callback) transfer->buy_callback(transfer->buy_itemone);
}

void EquipInfoUICtrl::OnClickDismantle() {
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr || Buying()) return;
  EquipDismantleProxy::Transfer t;
  t.one = *one;
  // transfer_ is certain to be set here, since mEquipData returns null without it.
  t.onDismantleComplete = transfer_->dismantlecallback;
  // The dismantle window runs onClose before onDismantleComplete, so this window is closed by the
  // time the opener refreshes.
  t.onClose = [] { WindowUI::CloseWindow(WindowID::WindowID_EquipInfo); };
  // Registered before ShowWindow, because the dismantle window reads this proxy in its OnOpen.
  Facade::Instance().RegisterProxy(std::make_shared<EquipDismantleProxy>(std::move(t)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipDismantle);
}

// Checks the material first, since a shortage there ends with a tip, and then the gold, where a
// shortage leads to a purchase offer. Payment starts after both checks pass, and from there the
// entry is looked up again after each step that can change the bag.
void EquipInfoUICtrl::OnClickUpgrade() {
  LocalSave::EquipOne* one = mEquipData();
  if (one == nullptr || Buying() || one->PropType() != EquipType::eEquip || one->IsMax()) return;
  if (!one->CountEnough()) {
    TipsUIManager::Instance().Show(ETips::Tips_EquipMaterialNotEnough, {});
    return;
  }
  LocalSave* save = LocalSave::Instance();
  if (!one->GoldEnough()) {
    // Just the shortfall is offered: a price of 500 with 320 owned asks for 180.
    const int64_t missing = one->NeedGold() - save->GetGold();
    if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::EEQUIP_UPGRADE);
    // The purchase may finish after this window has closed or moved on to another piece, so the
    // callback holds a reference it can test and the piece's unique id instead of the entry
    // pointer.
    engine::Ref<EquipInfoUICtrl> self(this);
    const std::string uid = one->UniqueID;
    WindowUI::ShowGoldBuy(CoinExchangeSource::EEQUIP_UPGRADE, missing, [self, uid](int32_t) {
      // Bought while this window still shows the same piece: the upgrade goes on without a second tap.
      if (!self || !WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo)) return;
      LocalSave::EquipOne* shown = self->mEquipData();
      // Starts again from the top, so the material, the limit and the gold are checked anew
      // against the current save.
      if (shown != nullptr && shown->UniqueID == uid) self->OnClickUpgrade();
    });
    // Both fields describe the pending gold purchase and are reset at the end of a completed
    // upgrade.
    diamondforcoin = Formula::GetNeedDiamond(missing);
    bGoldBuy = true;
    return;
  }
  if (LocalSave::LocalSaveExtra* extra = save->SaveExtra()) extra->GetTransID();
  // Both costs are read before the level rises, so the payment, the material and the analytics
  // entry refer to the level being left.
  const int32_t gold = one->NeedGold();
  const int32_t need = one->NeedMatCount();
  save->Modify_Gold(-gold, true, "Item Upgrade");
  // The gold's notification redrew at the old level; the entry is looked up again after it.
  one = mEquipData();
  if (one == nullptr) return;
  if (LocalSave::EquipOne* stack = save->GetPropByID(one->NeedMatID())) stack->Count -= need;
  save->EquipLevelUp(*one);
  one = mEquipData();
  if (one == nullptr) return;
  if (transfer_ && transfer_->updatecallback) {
    // Copied first, because the opener's refresh may replace transfer_ while the function is still
    // running.
    std::function<void()> update = transfer_->updatecallback;
    update();
  }
  // Draws the price and material for the new level, or the limit notice if this was the last one.
  InitNormalButton();
  PlayLevelUp();
  // The entry already has its new level here, while gold is the amount paid to reach it.
  AnalyticsManager::LogEventEquipment("UPGRADE", one->EquipID, 0, one->Level, kUpgradeSource, gold);
  bGoldBuy = false;
  diamondforcoin = 0;
}

// Grows and shrinks the icon, pauses, then does the same with the attribute line. With both
// present the sequence lasts 0.24 + 0.07 + 0.2 + 0.24 + 0.07 = 0.82 seconds; without the icon it
// starts with the pause.
void EquipInfoUICtrl::PlayLevelUp() {
  // Finishes a running animation first, so quick upgrades don't leave two sequences scaling the
  // same transforms.
  if (levelUpSeq_) levelUpSeq_.Kill(true);
  if (aTexts) aTexts->SetBaseStat(GetAttributeBase());
  // The callbacks run later, so they hold a reference and test it before touching the window.
  engine::Ref<EquipInfoUICtrl> self(this);
  auto play = [self] {
    if (self && self->mAni) self->mAni->Play(kLevelUpClip);
  };
  engine::Sequence seq = engine::Tweens::NewSequence();
  if (equipparent) {
    engine::Transform* icon = equipparent->transform();
    seq.Append(engine::TransformTweens::Scale(icon, kGrow, kGrowSeconds).SetEase(engine::Ease::OutQuad));
    // The new level is drawn when the icon is at its largest, between growing and shrinking.
    seq.AppendCallback([self, play] {
      play();
      if (self) self->update_equipinfo();
    });
    seq.Append(engine::TransformTweens::Scale(icon, 1.0f, kShrinkSeconds).SetEase(engine::Ease::OutQuad));
  }
  seq.AppendInterval(kPauseSeconds);
  if (aTexts && aTexts->CommonAttribute) {
    engine::Transform* line = aTexts->CommonAttribute->transform();
    seq.Append(engine::TransformTweens::Scale(line, kGrow, kGrowSeconds).SetEase(engine::Ease::OutQuad));
    seq.AppendCallback([self, play] {
      // Built again at this moment, so the line shows the state of the bag when it is emphasised.
      if (self && self->aTexts) self->aTexts->SetBaseStat(self->GetAttributeBase());
      play();
    });
    seq.Append(engine::TransformTweens::Scale(line, 1.0f, kShrinkSeconds).SetEase(engine::Ease::OutQuad));
  }
  seq.SetTarget(this);
  // Kept so that OnClose, OnDestroy or the next level-up can end the sequence.
  levelUpSeq_ = seq;
}
