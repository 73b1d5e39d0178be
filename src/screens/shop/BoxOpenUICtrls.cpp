/*
 * Runs the chest-opening windows for one chest and for ten, and the buttons of the window where a
 * chest is chosen. An opening window fetches its transfer from a registered proxy, keeps it as a
 * shared pointer, resets its widgets to a hidden start state and plays timed sequences taken from
 * its pool. When the reveal ends, the close and repeat buttons appear, and a repeat checks the
 * player's balance before running the callback stored in the transfer. The chest animation is
 * shared by both opening windows, and its Awake has to record the rest positions before Init can
 * restore them.
 */
#include "src/screens/shop/BoxOpenUICtrls.h"

#include <algorithm>
#include <any>

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/tables/GameConfig.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/HeroModels.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/Proxy.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {

using Box = LocalSave::TimeBoxType;
using engine::TransformTweens;
using engine::UiTweens;

void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}

engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

// A quality below 1 is raised to 1 before the cast, so an item with quality 0 gets the colour of
// rarity 1.
engine::Color Rarity(const LocalSave::EquipOne& equip) {
  return Utils::GetColorByRarity(static_cast<RarityType>(std::max(1, equip.Quality())));
}

// An item without a table row uses its EquipID as the icon number, so the lookup still has an id
// to work with.
SpriteManager::SpritePtr IconOf(const LocalSave::EquipOne& equip) {
  return SpriteManager::GetEquip(equip.data() != nullptr ? equip.data()->EquipIcon : equip.EquipID);
}

// The window's arguments, or nothing (and a report in the window's own words).
template <class T>
std::shared_ptr<T> FetchTransfer(const char* proxyName, const char* tag, const char* wrongType) {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(proxyName);
  if (!proxy) {
    SdkManager::Bugly_Report(tag, "proxy is null");
    return nullptr;
  }
  if (!proxy->Data.has_value()) {
    SdkManager::Bugly_Report(tag, "proxy.Data is null");
    return nullptr;
  }
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. Data must hold
  // exactly a std::shared_ptr<T>; a plain T or a pointer to another type is reported as the wrong
  // type. The second test catches a pointer of the right type that is itself null.
  const auto* transfer = std::any_cast<std::shared_ptr<T>>(&proxy->Data);
  if (transfer == nullptr || !*transfer) {
    SdkManager::Bugly_Report(tag, wrongType);
    return nullptr;
  }
  // The caller gets a copy of the shared pointer, so it reads the same transfer object as whoever
  // registered it and sees later changes to its count or data.
  return *transfer;
}

}  // namespace

// --- the prices of a repeat ---

int32_t BoxOpenSingleProxy::Transfer::GetCurrentDiamond() const {
  // The empty case has to leave first: the clamp below would otherwise get an upper bound of -1
  // under its lower bound of 0, which std::clamp does not allow.
  if (diamonds.empty()) {
    SdkManager::Bugly_Report("BoxOpenSingleProxy", "diamonds is null");
    return 0;
  }
  // With the ladder {80, 120, 200}, count 0 gives 80, count 1 gives 120, and count 2 or more gives
  // 200.
  return diamonds[static_cast<size_t>(std::clamp<int32_t>(count, 0, static_cast<int32_t>(diamonds.size()) - 1))];
}

// The first ladder entry, whatever count is. The repeat button compares it with the current price
// to decide whether one price or two are shown.
int32_t BoxOpenSingleProxy::Transfer::GetStartDiamond() const {
  if (diamonds.empty()) {
    SdkManager::Bugly_Report("BoxOpenSingleProxy", "diamonds is null");
    return 0;
  }
  return diamonds.front();
}

// --- the chest ---

const char* BoxOpenBoxAniCtrl::StateName(BoxState state) {
  // These strings are the first half of an animation state name; Play adds an underscore and the
  // type's suffix. They must match the names in the animator.
  switch (state) {
    case BoxState::BoxOpenOpen: return "BoxOpenOpen";
    case BoxState::BoxOpenStand: return "BoxOpenStand";
    case BoxState::BoxOpenShow: return "BoxOpenShow";
  }
  return "";
}

const char* BoxOpenBoxAniCtrl::Suffix(Box type) {
  switch (type) {
    case Box::BoxChoose_DiamondLarge: return "eLarge";
    case Box::BoxChoose_DiamondNormal: return "eNormal";
  }
  return "";
}

// Records where the chest and its two children rest. Init writes these positions back, so Awake
// must run first and before an animation has moved the parts.
void BoxOpenBoxAniCtrl::Awake() {
  mRectTransform = gameObject()->GetComponent<engine::RectTransform>();
  if (mRectTransform) boxstartpos = mRectTransform->anchoredPosition();
  if (child_box) child_boxpos = child_box->anchoredPosition();
  if (child_box2d) child_box2dpos = child_box2d->anchoredPosition();
}

void BoxOpenBoxAniCtrl::Init() {
  if (mRectTransform) mRectTransform->SetAnchoredPosition(boxstartpos);
  if (child_box) child_box->SetAnchoredPosition(child_boxpos);
  if (child_box2d) child_box2d->SetAnchoredPosition(child_box2dpos);
}

// Remembers the type for ResetBox, picks the matching lower chest picture and builds the state
// name: BoxOpenShow with the large type becomes "BoxOpenShow_eLarge".
void BoxOpenBoxAniCtrl::Play(BoxState state, Box type) {
  _type = type;
  if (Image_Down && type == Box::BoxChoose_DiamondLarge) Image_Down->SetSprite(SpriteManager::GetUICommon("UICommon_Box01_Down"));
  if (Image_Down && type == Box::BoxChoose_DiamondNormal) Image_Down->SetSprite(SpriteManager::GetUICommon("UICommon_Box02_Down"));
  Play(std::string(StateName(state)) + "_" + Suffix(type));
}

void BoxOpenBoxAniCtrl::Play(const std::string& name) {
  if (Ani_Box) Ani_Box->Play(name, -1, 0.0f);
}

void BoxOpenBoxAniCtrl::ShowOpenEffect(bool value) { SetActive(effect_open, value); }
void BoxOpenBoxAniCtrl::ShowBoxOpeningEffect(bool value) { SetActive(boxshowing, value); }

// Turning the effect on also schedules its end after kFlash. That delayed call does not come from
// a window's sequence pool, so it captures the effect object instead of this and tests it before
// use.
void BoxOpenBoxAniCtrl::ShowBoxOneEffect(bool value) {
  SetActive(boxshowone, value);
  if (!value || !boxshowone) return;
  const engine::Ref<engine::GameObject> flash = boxshowone;
  engine::Tweens::DelayedCall(kFlash, [flash] {
    if (flash) flash->SetActive(false);
  });
}

// Returns to the standing pose of the type last given to Play(state, type). Playing by name leaves
// _type alone, so this call does not change what a later reset does.
void BoxOpenBoxAniCtrl::ResetBox() {
  if (_type == Box::BoxChoose_DiamondLarge) Play("BoxOpenStand_eLarge");
  else if (_type == Box::BoxChoose_DiamondNormal) Play("BoxOpenStand_eNormal");
}

// --- the repeat button ---

void BoxOpenSingleRetryCtrl::Awake() {
  if (Button_Retry) {
    Button_Retry->SetDepondNet(true);
    // onRetry is tested at the click, not here, because the owning window assigns it later, in its
    // OnOpen.
    Button_Retry->onClick = [this] {
      if (onRetry) onRetry();
    };
  }
  // The designed heights are kept because Init moves these rects for the single-price layout and
  // needs the originals to undo it.
  rect_now = RectOf(mGoldNow.get());
  rect_old = RectOf(mGoldOld.get());
  if (rect_now) now_y = rect_now->anchoredPosition().y;
  if (rect_old) old_y = rect_old->anchoredPosition().y;
  if (auto* rt = RectOf(Text_RetryNotFree.get())) retry_y = rt->anchoredPosition().y;
}

// Shows one of three faces, in this order of priority: a timed free opening, an extra opening,
// then the diamond price. Timed 1 with extra 3 shows the free face; timed 0 with extra 3 shows
// "3/1"; with both at 0 the prices appear.
void BoxOpenSingleRetryCtrl::Init(Box type, int32_t now, int32_t old) {
  LocalSave& save = *LocalSave::Instance();
  if (Image_Extra) Image_Extra->SetSprite(SpriteManager::GetUICommonCurrency(type == Box::BoxChoose_DiamondLarge ? 22 : 21));
  const int32_t timed = save.GetTimeBoxCount(type);
  if (mRedNodeCtrl) {
    mRedNodeCtrl->SetType(RedNodeType::eRedCount);
    mRedNodeCtrl->SetValue(timed);
  }
  // Undoes the raised single-price layout of an earlier call, so a later repeat with two prices
  // starts from the designed heights. The x position is set to 0 each time.
  if (rect_now) rect_now->SetAnchoredPosition({0.0f, now_y});
  if (rect_old) rect_old->SetAnchoredPosition({0.0f, old_y});
  engine::RectTransform* retryText = RectOf(Text_RetryNotFree.get());
  if (retryText) retryText->SetAnchoredPosition({0.0f, retry_y});
  SetActive(freeparent, false);
  SetActive(notfreeparent, false);
  SetActive(extraparent, false);
  const int32_t extra = save.GetDiamondExtraCount(type);
  if (timed > 0) {
    SetActive(freeparent, true);
  } else if (extra >= 1) {
    SetActive(extraparent, true);
    if (Text_Extra) Text_Extra->SetText(std::to_string(extra) + "/1");
  } else {
    SetActive(notfreeparent, true);
    // Prices 80 and 80 leave one number in the old price's place. Prices 120 and 80 keep both
    // visible, each at its own height.
    if (now == old) {
      // One price only: it takes the old price's place and the text moves up.
      if (retryText) retryText->SetAnchoredPosition({0.0f, kRaisedTextY});
      if (rect_now) rect_now->SetAnchoredPosition({0.0f, old_y});
      if (mGoldOld) mGoldOld->gameObject()->SetActive(false);
    } else if (mGoldOld) {
      mGoldOld->gameObject()->SetActive(true);
    }
    if (mGoldNow) {
      mGoldNow->gameObject()->SetActive(true);
      mGoldNow->SetValue(now);
    }
    if (mGoldOld) mGoldOld->SetValue(old);
  }
  OnLanguageChange();
}

void BoxOpenSingleRetryCtrl::Show(bool value) { SetActive(child, value); }

void BoxOpenSingleRetryCtrl::OnLanguageChange() {
  if (Text_RetryFree) Text_RetryFree->SetText(UiTexts::Get("商店_免费抽取"));
  if (Text_RetryExtra) Text_RetryExtra->SetText(UiTexts::Get("shopui_buy_again"));
  if (Text_RetryNotFree) Text_RetryNotFree->SetText(UiTexts::Get("shopui_buy_again"));
}

// --- one chest ---

engine::GameObject* BoxOpenSingleUICtrl::CloseParent() const {
  // The close button is hidden through its parent object, so whatever else sits under that parent
  // appears and disappears with it.
  engine::Transform* parent = Button_Close ? Button_Close->transform()->parent() : nullptr;
  return parent != nullptr ? parent->gameObject() : nullptr;
}

void BoxOpenSingleUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_BoxOpenSingle); };
  if (Button_Close) Button_Close->onClick = close;
  if (Button_Shadow) Button_Shadow->onClick = close;
}

// Validates before it stores: if the transfer is missing or its item id is 0, mTransfer keeps its
// former value and Present does not run.
void BoxOpenSingleUICtrl::OnOpen() {
  std::shared_ptr<BoxOpenSingleProxy::Transfer> transfer = FetchTransfer<BoxOpenSingleProxy::Transfer>(
      BoxOpenSingleProxy::NAME, "BoxOpenSingleUICtrl", "proxy is not a BoxOpenSingleProxy.Transfer.");
  if (!transfer) return;
  if (transfer->data.id == 0) {
    SdkManager::Bugly_Report("BoxOpenUICtrl", "Transfer.data is null.");
    return;
  }
  mTransfer = transfer;
  if (mRetryCtrl) mRetryCtrl->onRetry = [this] { Retry(); };
  Present();
}

// Lays out the start state and schedules the show. The pool is cleared first, before new sequences
// are taken from it. The times on the main sequence are absolute positions, and the reveal and End
// then run as sequences of their own.
void BoxOpenSingleUICtrl::Present() {
  mSeqPool.Clear();
  const DropModel::DropData& reward = mTransfer->data;
  if (mBoxCtrl) mBoxCtrl->Init();
  // Logged with each presentation, so a repeat that reopens the window sends its own event for the
  // new item.
  AnalyticsManager::LogEventEquipment("GET", reward.id, reward.count, 1, EquipSourceName(mTransfer->source), 0);
  if (mRetryCtrl) mRetryCtrl->transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  // A temporary item with just the id set, used to derive the name, quality, info and colour. It
  // is a member because the reveal callback needs it again for the icon, after this method has
  // returned.
  equipdata = std::make_shared<LocalSave::EquipOne>();
  equipdata->EquipID = reward.id;
  SetActive(effect_light, false);
  const engine::Color rarity = Rarity(*equipdata);
  if (Text_Name) {
    Text_Name->SetText(equipdata->NameOnlyString());
    Text_Name->SetColor(rarity);
  }
  if (Text_Quality) {
    Text_Quality->SetText(equipdata->QualityString());
    Text_Quality->SetColor(rarity);
  }
  if (Text_Info) {
    Text_Info->SetText(equipdata->InfoString());
    Text_Info->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
  }
  SetActive(titleparent, false);
  if (equipparent) {
    equipparent->SetAlpha(0.0f);
    equipparent->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (nameparent) {
    nameparent->SetAlpha(0.0f);
    nameparent->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  }
  // Hidden until End shows it again, so it stays away while the reveal plays.
  if (engine::GameObject* closeParent = CloseParent()) closeParent->SetActive(false);
  const Box type = mTransfer->boxtype;
  if (mBoxCtrl) {
    mBoxCtrl->ShowOpenEffect(false);
    mBoxCtrl->ShowBoxOpeningEffect(false);
    mBoxCtrl->ShowBoxOneEffect(false);
    mBoxCtrl->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  UiLinks::Get().PlaySound(kShowSound);
  if (mBoxCtrl) mBoxCtrl->Play(BoxOpenBoxAniCtrl::BoxState::BoxOpenShow, type);

  // The callbacks run after this method has returned, when the window may already be gone. They
  // hold this reference and test it before touching members.
  const engine::Ref<BoxOpenSingleUICtrl> self(this);
  engine::Sequence seq = mSeqPool.Get();
  seq.InsertCallback(kOpenAt, [self, type] {
    if (self && self->mBoxCtrl) self->mBoxCtrl->Play(BoxOpenBoxAniCtrl::BoxState::BoxOpenOpen, type);
  });
  seq.InsertCallback(kBurstAt, [self] {
    UiLinks::Get().PlaySound(kOpenSound);
    if (self && self->mBoxCtrl) self->mBoxCtrl->ShowBoxOneEffect(true);
  });
  seq.InsertCallback(kRevealAt, [self] {
    if (!self) return;
    BoxOpenSingleUICtrl& w = *self;
    if (w.mBoxCtrl) w.mBoxCtrl->ShowBoxOpeningEffect(true);
    SetActive(w.titleparent, true);
    if (w.Image_Icon) w.Image_Icon->SetSprite(IconOf(*w.equipdata));
    // Background and icon start black, so the item fades in as a silhouette and gains its colours
    // in the second step.
    if (w.Image_BG) w.Image_BG->SetColor(engine::Color::black());
    if (w.Image_Icon) w.Image_Icon->SetColor(engine::Color::black());
    SetActive(w.effect_light, true);
    // With all widgets present: 0 to 0.6 s fades in and grows to 1.1; 0.6 to 1.2 s turns the
    // colours on and settles at 1.0; the name then shrinks into place until 1.3 s, the info text
    // fades in until 1.6 s, and End follows.
    engine::Sequence reveal = w.mSeqPool.Get();
    if (w.equipparent) {
      reveal.Append(UiTweens::Fade(w.equipparent.get(), 1.0f, 0.6f));
      reveal.Join(TransformTweens::Scale(w.equipparent->transform(), 1.1f, 0.6f));
    }
    if (w.Image_BG) reveal.Append(UiTweens::ColorTo(w.Image_BG.get(), engine::Color::white(), 0.6f));
    if (w.Image_Icon) reveal.Join(UiTweens::ColorTo(w.Image_Icon.get(), engine::Color::white(), 0.6f));
    if (w.equipparent) reveal.Join(TransformTweens::Scale(w.equipparent->transform(), 1.0f, 0.6f));
    // The name becomes visible in one step just before its shrink from 1.5 to 1.0, so it seems to
    // drop onto the screen.
    reveal.AppendCallback([self] {
      if (self && self->nameparent) self->nameparent->SetAlpha(1.0f);
    });
    if (w.nameparent) reveal.Append(TransformTweens::Scale(w.nameparent->transform(), 1.0f, 0.1f).SetEase(engine::Ease::Linear));
    if (w.Text_Info) reveal.Append(UiTweens::Fade(w.Text_Info.get(), 1.0f, 0.3f).SetEase(engine::Ease::Linear));
    reveal.AppendCallback([self] {
      if (self) self->End();
    });
  });
}

// Shrinks the chest, then grows the repeat button, 0.25 s each. The button is filled at once,
// while its scale is still 0, so its prices are in place before it can be seen.
void BoxOpenSingleUICtrl::End() {
  const engine::Ref<BoxOpenSingleUICtrl> self(this);
  engine::Sequence seq = mSeqPool.Get();
  if (mBoxCtrl) seq.Append(TransformTweens::Scale(mBoxCtrl->transform(), 0.0f, 0.25f).SetEase(engine::Ease::Linear));
  if (mRetryCtrl) seq.Append(TransformTweens::Scale(mRetryCtrl->transform(), 1.0f, 0.25f).SetEase(engine::Ease::Linear));
  // By now the chest is scaled to 0, so the jump back to its standing pose is not visible.
  seq.OnComplete([self] {
    if (self && self->mBoxCtrl) self->mBoxCtrl->ResetBox();
  });
  if (mRetryCtrl && mTransfer) {
    // Without a free opening, the ladder {80, 120} at count 1 passes 120 as the current price and
    // 80 as the old one. With a free opening both are 0.
    const bool free = LocalSave::Instance()->GetDiamondBoxFreeCount(mTransfer->boxtype) > 0;
    // A free repeat shows no price, so an empty ladder is not reported for it.
    const int32_t now = free || mTransfer->diamonds.empty() ? 0 : mTransfer->GetCurrentDiamond();
    const int32_t old = free || mTransfer->diamonds.empty() ? 0 : mTransfer->GetStartDiamond();
    mRetryCtrl->Init(mTransfer->boxtype, now, old);
    mRetryCtrl->Show(true);
  }
  if (engine::GameObject* closeParent = CloseParent()) closeParent->SetActive(true);
}

void BoxOpenSingleUICtrl::Retry() {
  if (!mTransfer || !mTransfer->retry_callback) return;
  LocalSave& save = *LocalSave::Instance();
  // The shop opens when there is no free opening and the balance is below the current price; a
  // balance equal to the price goes on. Nothing is deducted here, the callback is simply run.
  if (save.GetDiamondBoxFreeCount(mTransfer->boxtype) == 0 && save.GetDiamond() < mTransfer->GetCurrentDiamond()) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    return;
  }
  // Called through a copy: the card reopens this window, which replaces the transfer's callback owner.
  std::function<void()> retry = mTransfer->retry_callback;
  retry();
}

void BoxOpenSingleUICtrl::OnClose() { mSeqPool.Clear(); }

void BoxOpenSingleUICtrl::OnLanguageChange() {
  if (mRetryCtrl) mRetryCtrl->OnLanguageChange();
}

// --- ten chests ---

void BoxOpen10ItemOne::Init() {
  if (fxCard) fxCard->SetEnabled(false);
}

void BoxOpen10ItemOne::PlayCardEffect() {
  if (!fxCard) return;
  // Init and Present leave the effect disabled, so it has to be enabled before its state is
  // played.
  fxCard->SetEnabled(true);
  fxCard->Play("fxOpenChestCard", -1, 0.0f);
}

engine::GameObject* BoxOpen10UICtrl::CloseParent() const {
  engine::Transform* parent = Button_Close ? Button_Close->transform()->parent() : nullptr;
  return parent != nullptr ? parent->gameObject() : nullptr;
}

void BoxOpen10UICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowId_BoxOpen10); };
  if (Button_Retry) Button_Retry->onClick = [this] { Retry(); };
  for (const auto& tile : listItem)
    if (tile) tile->Init();
}

// Works like the single window's OnOpen, but the transfer is rejected when its list of rolls is
// empty.
void BoxOpen10UICtrl::OnOpen() {
  std::shared_ptr<BoxOpen10Proxy::Transfer> transfer = FetchTransfer<BoxOpen10Proxy::Transfer>(
      BoxOpen10Proxy::NAME, "BoxOpen10Proxy", "proxy is not a BoxOpen10Proxy.Transfer.");
  if (!transfer) return;
  if (transfer->data.empty()) {
    SdkManager::Bugly_Report("BoxOpen10UICtrl", "Transfer.data is null.");
    return;
  }
  mTransfer = transfer;
  Present();
}

// The ten-chest counterpart of the single window's Present. One main sequence times the chest, the
// names, each tile's flight and the ending, and the flights run in sequences of their own so that
// they can overlap.
void BoxOpen10UICtrl::Present() {
  mSeqPool.Clear();
  if (mBoxCtrl) mBoxCtrl->Init();
  SetActive(titleparent, false);
  if (nameparent) {
    nameparent->SetAlpha(0.0f);
    nameparent->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
  }
  if (engine::GameObject* closeParent = CloseParent()) closeParent->SetActive(false);
  if (Text_Gems) Text_Gems->SetText(std::to_string(mTransfer->gems));
  if (Button_Retry) Button_Retry->gameObject()->SetActive(false);
  if (mBoxCtrl) {
    mBoxCtrl->ShowOpenEffect(false);
    mBoxCtrl->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    mBoxCtrl->ShowBoxOpeningEffect(false);
    mBoxCtrl->ShowBoxOneEffect(false);
  }
  UiLinks::Get().PlaySound(BoxOpenSingleUICtrl::kShowSound);
  if (mBoxCtrl) mBoxCtrl->Play(BoxOpenBoxAniCtrl::BoxState::BoxOpenShow, Box::BoxChoose_DiamondLarge);

  // A tile without a roll stays hidden: fewer rolls than tiles show only the rolls.
  shownTiles = std::min(listItem.size(), mTransfer->data.size());
  // Sized by the tiles, not the rolls, so that index i means the same tile in both lists even when
  // an empty slot is skipped.
  std::vector<engine::Vector2> places(listItem.size());
  for (size_t i = 0; i < listItem.size(); ++i) {
    BoxOpen10ItemOne* tile = listItem[i].get();
    if (tile == nullptr) continue;
    // With 7 rolls and 10 tiles, tiles 0 to 6 are prepared and tiles 7 to 9 are switched off.
    tile->gameObject()->SetActive(i < shownTiles);
    if (engine::RectTransform* rt = RectOf(tile)) places[i] = rt->anchoredPosition();
    if (i >= shownTiles) continue;
    LocalSave::EquipOne equip;
    equip.EquipID = mTransfer->data[i].id;
    if (tile->canvasGroup) tile->canvasGroup->SetAlpha(0.0f);
    if (tile->EquipIcon) tile->EquipIcon->SetSprite(IconOf(equip));
    tile->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (tile->EquipName) {
      tile->EquipName->SetText(equip.NameOnlyString());
      tile->EquipName->SetColor(Rarity(equip));
    }
    if (tile->fxCard) tile->fxCard->SetEnabled(false);
  }

  const engine::Ref<BoxOpen10UICtrl> self(this);
  engine::Sequence seq = mSeqPool.Get();
  seq.InsertCallback(kOpenAt, [self] {
    if (!self || !self->mBoxCtrl) return;
    self->mBoxCtrl->Play(BoxOpenBoxAniCtrl::BoxState::BoxOpenOpen, Box::BoxChoose_DiamondLarge);
    UiLinks::Get().PlaySound(BoxOpenSingleUICtrl::kOpenSound);
    self->mBoxCtrl->ShowBoxOneEffect(true);
  });
  seq.InsertCallback(kNamesAt, [self] {
    if (!self || !self->nameparent) return;
    self->nameparent->SetAlpha(1.0f);
    self->mSeqPool.Get().Append(TransformTweens::Scale(self->nameparent->transform(), 1.0f, 0.1f).SetEase(engine::Ease::Linear));
  });
  // The common starting point of all flights, read after Init has put the chest back at its rest
  // position. Without a chest rect it is the default Vector2.
  const engine::Vector2 from = mBoxCtrl && mBoxCtrl->mRectTransform ? mBoxCtrl->mRectTransform->anchoredPosition() : engine::Vector2{};
  for (size_t i = 0; i < shownTiles; ++i) {
    const engine::Vector2 place = places[i];
    // Flights start kTileStep apart: tile 3 leaves three steps after tile 0. The index, start and
    // target are captured by value because the loop is long over when the callback runs.
    seq.InsertCallback(kFirstTileAt + kTileStep * static_cast<float>(i) + 0.1f, [self, i, from, place] {
      if (!self || i >= self->listItem.size() || !self->listItem[i]) return;
      BoxOpen10ItemOne* tile = self->listItem[i].get();
      if (self->mBoxCtrl) self->mBoxCtrl->ShowBoxOpeningEffect(true);
      SetActive(self->titleparent, true);
      if (tile->EquipIcon) tile->EquipIcon->SetColor(engine::Color::black());
      engine::RectTransform* rt = RectOf(tile);
      if (rt) rt->SetAnchoredPosition(from);
      const engine::Ref<BoxOpen10ItemOne> t(tile);
      // The tile reaches its place after 0.3 s but keeps fading in and growing to 1.8 until 0.6 s.
      // Then the card effect plays while the icon turns from black to its colours and the tile
      // settles at 1.0, ending at 1.2 s.
      engine::Sequence fly = self->mSeqPool.Get();
      if (tile->canvasGroup) fly.Append(UiTweens::Fade(tile->canvasGroup.get(), 1.0f, 0.6f));
      fly.Join(TransformTweens::Scale(tile->transform(), 1.8f, 0.6f));
      if (rt) fly.Join(UiTweens::AnchorPos(rt, place, 0.3f));
      fly.AppendCallback([t] {
        if (t) t->PlayCardEffect();
      });
      if (tile->EquipIcon) fly.Append(UiTweens::ColorTo(tile->EquipIcon.get(), engine::Color::white(), 0.6f).SetEase(engine::Ease::InOutExpo));
      fly.Join(TransformTweens::Scale(tile->transform(), 1.0f, 0.6f).SetEase(engine::Ease::InOutExpo));
    });
  }
  // The end time is computed from the number of tiles shown, so it can follow a shorter list of
  // rolls.
  seq.InsertCallback(EndTime(shownTiles), [self] {
    if (!self) return;
    if (engine::GameObject* closeParent = self->CloseParent()) closeParent->SetActive(true);
    engine::Sequence shrink = self->mSeqPool.Get();
    if (self->mBoxCtrl) shrink.Append(TransformTweens::Scale(self->mBoxCtrl->transform(), 0.0f, 0.25f).SetEase(engine::Ease::Linear));
    shrink.AppendCallback([self] {
      if (!self) return;
      // The price face is chosen before the repeat button is shown, so the button does not appear
      // with the state of an earlier opening.
      self->UpdateKeys();
      if (self->Button_Retry) self->Button_Retry->gameObject()->SetActive(true);
    });
    shrink.OnComplete([self] {
      if (self && self->mBoxCtrl) self->mBoxCtrl->ResetBox();
    });
  });
}

// Ten extra openings pay for a repeat: 12 shows "12/10" and the key face, 9 shows the gem price.
// Retry tests the same limit, and the two must stay in step or the button would show one price and
// check another.
void BoxOpen10UICtrl::UpdateKeys() {
  const int32_t e = LocalSave::Instance()->GetDiamondExtraCount(Box::BoxChoose_DiamondLarge);
  if (e >= 10 && Text_KeyCount) Text_KeyCount->SetText(std::to_string(e) + "/10");
  SetActive(KeyParent, e >= 10);
  SetActive(GemParent, e < 10);
}

void BoxOpen10UICtrl::Retry() {
  if (!mTransfer || !mTransfer->retry_callback) return;
  LocalSave& save = *LocalSave::Instance();
  // With 9 extra openings, a price of 2000 and a balance of 1999, the shop and a tip open instead.
  // With 10 extra openings the balance is not looked at.
  if (save.GetDiamondExtraCount(Box::BoxChoose_DiamondLarge) < 10 && save.GetDiamond() < mTransfer->gems) {
    WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
    TipsUIManager::Instance().Show(ETips::Tips_DiamondNotEnough, {});
    return;
  }
  // A copy, as in the single window: the function object must outlive its own call even if the
  // transfer is replaced meanwhile.
  std::function<void()> retry = mTransfer->retry_callback;
  retry();
}

// Unlike the single window, closing this one also calls SetUserDataToServer.
void BoxOpen10UICtrl::OnClose() {
  mSeqPool.Clear();
  PlayFabManager::Instance().SetUserDataToServer(false);
}

void BoxOpen10UICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("Shop_Epic_Chest_x10_Result"));
  if (Text_retry) Text_retry->SetText(UiTexts::Get("shopui_buy_again"));
}

// --- the chest-choice window ---

void BoxChooseUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_BoxChoose); };
  if (Button_Close) Button_Close->onClick = close;
  if (Button_Shadow) Button_Shadow->onClick = close;
}

void BoxChooseUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("宝箱_标题"));
}

// Finds the widgets by their path in the hierarchy. A renamed or moved child raises no error here:
// its field is not set, and the null tests in later methods skip it.
void BoxChooseButtonCtrl::Awake() {
  auto find = [this](const char* path) -> engine::GameObject* {
    engine::Transform* t = transform()->Find(path);
    return t != nullptr ? t->gameObject() : nullptr;
  };
  if (auto* o = find("Button/fg/Text_Get")) Text_Get = o->GetComponent<engine::Text>();
  if (auto* o = find("Button/fg/Text_FreeGet")) Text_FreeGet = o->GetComponent<engine::Text>();
  if (auto* o = find("Button/Text_FreeTime")) Text_FreeTime = o->GetComponent<engine::Text>();
  if (auto* o = find("Button/fg/ResourceText")) mGoldCtrl = o->GetComponent<GoldTextCtrl>();
  if (auto* o = find("Button")) mButton = o->GetComponent<ButtonCtrl>();
}

// Remembers the last state in shown and skips SetActive when nothing changes, which keeps repeated
// UpdateTime calls cheap. The flags must match the real objects, so code that switches these
// objects directly would make later calls skip a needed change.
void BoxChooseButtonCtrl::Show(engine::Component* c, bool& shown, bool value) {
  if (shown == value) return;
  shown = value;
  if (c != nullptr) c->gameObject()->SetActive(value);
}

// Starts with the price visible and the free texts hidden, then loads the waiting time and the
// stored start time. bInit is set last because UpdateTime does nothing before it.
void BoxChooseButtonCtrl::Init(Box type) {
  chooseType = type;
  const bool chest = type == Box::BoxChoose_DiamondLarge || type == Box::BoxChoose_DiamondNormal;
  if (Text_Get) Text_Get->SetText(UiTexts::Get(chest ? "BoxChoose_Name1" : "BoxChoose_Name10"));
  needgold = GameConfig::GetBoxChooseGold(static_cast<int32_t>(type));
  if (mGoldCtrl) mGoldCtrl->SetValue(needgold);
  Show(Text_FreeGet.get(), textgetshow, false);
  Show(Text_FreeTime.get(), freetimeshow, false);
  Show(mGoldCtrl.get(), goldshow, true);
  needtime = GameConfig::GetBoxChooseTime(static_cast<int32_t>(type));
  // A snapshot: UpdateTime does not read it again, so after the stored time changes Init has to
  // run once more to restart the countdown.
  localtime = LocalSave::Instance()->GetTimeBoxTime(type);
  bInit = true;
}

void BoxChooseButtonCtrl::UpdateTime() {
  // At the maximum count the method leaves early and the texts stay as they were last set.
  if (!bInit || LocalSave::Instance()->IsTimeBoxMax(chooseType)) return;
  // Times are in milliseconds, as the division by 1000 below shows. A wait of 3600000 started at
  // 1000000 has 600000 left at 4000000, so 600 seconds are shown. At 0 or less the free text
  // replaces both the countdown and the price.
  const int64_t remaining = needtime + localtime - Utils::GetTimeStamp();
  if (remaining >= 1) {
    if (Text_FreeTime) Text_FreeTime->SetText(UiTexts::Get("BoxChoose_FreeTime", {Utils::GetSecond3String(remaining / 1000)}));
    Show(Text_FreeTime.get(), freetimeshow, true);
    Show(mGoldCtrl.get(), goldshow, true);
    Show(Text_FreeGet.get(), textgetshow, false);
  } else {
    Show(Text_FreeGet.get(), textgetshow, true);
    Show(Text_FreeTime.get(), freetimeshow, false);
    Show(mGoldCtrl.get(), goldshow, false);
  }
}
