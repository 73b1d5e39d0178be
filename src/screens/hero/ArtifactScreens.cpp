/*
 * Drives the artifact windows: info on the worn artifact, review of any one, the list and the
 * upgrade. Windows hand each other an ArtifactTransfer, an artifact id and a refresh callback,
 * through a proxy registered just before the next window is shown; the opened window copies it in
 * OnOpen. The artifacts themselves stay in the save's equip data, and the windows hold plain
 * pointers into it. After a change the callback tells the window underneath to refresh or close.
 */
#include "src/screens/hero/ArtifactScreens.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/FieldEnums.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/ArtifactOne.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/RedNodeType.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr const char* kEquipUpdate = "MainUI_EquipRedCountUpdate";

LocalSave::EquipData* Bag() { return LocalSave::Instance()->mEquip(); }

// Id 0 stands for "nothing worn", so null is a normal result here and callers must allow for it.
ArtifactOne* Equipped() {
  LocalSave::EquipData* bag = Bag();
  if (bag == nullptr || bag->ArtifactGetCurrentID() == 0) return nullptr;
  return bag->ArtifactGetByID(bag->ArtifactGetCurrentID());
}

std::string Id(int32_t id) { return std::to_string(id); }

template <typename T>
void SetText(const engine::Ref<T>& text, const std::string& value) {
  if (text) text->SetText(value);
}
// This overload takes components and switches the object they sit on; the one below takes a
// GameObject directly. Both skip an empty reference, so a prefab may leave a field out.
template <typename T>
void SetShown(const engine::Ref<T>& c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}
void SetShown(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}

// Only the owned amount is coloured: 3 of 10 gives "<color=red>3</color>/10", and with enough
// owned the colour is white.
std::string Colored(bool enough, const std::string& owned, const std::string& need) {
  return "<color=" + std::string(enough ? "white" : "red") + ">" + owned + "</color>/" + need;
}

// P picks the proxy name, and with it the window that will read the transfer.
template <typename P>
void Register(ArtifactTransfer transfer) {
  Facade::Instance().RegisterProxy(std::make_shared<P>(std::move(transfer)));
}
}  // namespace

// Gives a pointer into the proxy's own data, or null if the proxy is absent or holds another type.
// It stays usable only while that proxy lives, which is why the windows copy the transfer.
template <const char* const* Name>
const ArtifactTransfer* ArtifactProxyOf<Name>::Get() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(NAME);
  return proxy ? std::any_cast<ArtifactTransfer>(&proxy->Data) : nullptr;
}
// Get is defined in this source file, so each proxy name used elsewhere needs its explicit
// instantiation here; a new one without it fails to link.
template class ArtifactProxyOf<&artifact_proxy_names::kInfo>;
template class ArtifactProxyOf<&artifact_proxy_names::kList>;
template class ArtifactProxyOf<&artifact_proxy_names::kReview>;
template class ArtifactProxyOf<&artifact_proxy_names::kUpgrade>;

// ---- tier line ----

void ArtifactTierVO::SetData(bool isUnlock, const std::string& text) {
  SetShown(ImgBG, false);
  SetText(TxtInfo, "<color=#" + std::string(isUnlock ? "ffffff" : "4B4B4B") + ">" + text + "</color>");
}

// ---- shared panel ----

void ArtifactPanelCtrl::ShowPanel() {
  if (data == nullptr) return;
  if (ImgIcon) ImgIcon->SetSprite(SpriteManager::GetArtifactIcon(data->ID));
  SetText(TxtName, data->Name());
  SetText(TxtDesc, data->Desc());
  // Star i is lit while i is below the tier: tier 3 lights stars 0, 1 and 2.
  for (size_t i = 0; i < ListStars.size(); ++i) SetShown(ListStars[i], static_cast<int32_t>(i) < data->Tier());
  SetText(TxtStat_1, data->Stat_1_Info());
  SetText(TxtStat_2, data->Stat_2_Info());
  // The effects open at tiers 1, 3 and 5, written as above 0, 2 and 4. NextEffectTier uses the
  // same steps, so change them together.
  if (Tier_1) Tier_1->SetData(data->Tier() > 0, data->Tier_1_Info());
  if (Tier_3) Tier_3->SetData(data->Tier() > 2, data->Tier_3_Info());
  if (Tier_5) Tier_5->SetData(data->Tier() > 4, data->Tier_5_Info());
}

// Fixed captions only. They are apart from ShowPanel because they do not depend on an artifact and
// can be set when data is null.
void ArtifactPanelCtrl::SetLabels() {
  SetText(LabelArtifact, UiTexts::Get("ui_artifact"));
  SetText(LabelStat, UiTexts::Get("EquipUI_AttributeTitle"));
  SetText(LabelTier, UiTexts::Get("ui_artifact_effect"));
  SetText(LabelUnEquip, UiTexts::Get("EquipUI_ButtonUnwear"));
  SetText(LabelUpgrade, UiTexts::Get("CardUI_Upgrade"));
  SetText(LabelChange, UiTexts::Get("ui_change"));
}

// ---- info window (109) ----

void ArtifactInfoUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_ArtifactInfo); };
  if (BtnBG) BtnBG->onClick = close;
  if (BtnClose) BtnClose->onClick = close;
  if (BtnUnequip) BtnUnequip->onClick = [this] {
    if (data == nullptr) return;  // nothing worn: nothing to take off
    // Logged before the artifact is taken off, while the entry still describes what was worn.
    AnalyticsManager::LogEventArtifact("UNEQUIP", Id(data->ID), Id(LocalSave::Instance()->GetHeroID()));
    Bag()->ArtifactEquip(0);
    WindowUI::CloseWindow(WindowID::WindowID_ArtifactInfo);
  };
  if (BtnUpgrade) BtnUpgrade->onClick = [this] {
    if (data == nullptr || data->IsMax()) return;
    // Registered before the window is shown, because the upgrade window reads the proxy as it
    // opens. Its callback runs when that window closes and brings the new tier into this panel.
    Register<ArtifactUpgradeProxy>({data->ID, [this] { Refresh(); }});
    WindowUI::ShowWindow(WindowID::WindowID_ArtifactUpgrade);
  };
  if (BtnChange) BtnChange->onClick = [] {
    // Id 0, as the list needs no particular artifact. The list runs the callback after an artifact
    // is equipped, which closes this window as well.
    Register<ArtifactListProxy>({0, [] { WindowUI::CloseWindow(WindowID::WindowID_ArtifactInfo); }});
    WindowUI::ShowWindow(WindowID::WindowID_ArtifactList);
  };
}

void ArtifactInfoUICtrl::OnOpen() {
  const ArtifactTransfer* transfer = ArtifactInfoProxy::Get();
  mTranfer = transfer != nullptr ? std::optional<ArtifactTransfer>(*transfer) : std::nullopt;
  Refresh();
}

void ArtifactInfoUICtrl::Refresh() {
  // Looked up again on each refresh, since another artifact, or none, may be worn by now.
  data = Equipped();
  if (data == nullptr) return;  // an empty panel
  ShowPanel();
  if (BtnMax) BtnMax->SetActive(data->IsMax());
  SetText(LabelMaxed, UiTexts::Get("UI_Max"));
  UpdateBadges();
}

// Also called on its own by the notification handler, when data may still be null; the arrow is
// then hidden.
void ArtifactInfoUICtrl::UpdateBadges() {
  if (RedNodeArtifact) {
    RedNodeArtifact->SetType(RedNodeType::eRedNew);
    RedNodeArtifact->SetValue(std::max(0, Bag()->ArtifactGetNewCount()));
  }
  if (UpParentArtifact) {
    // The arrow looks at fragments only: with 12 owned of 10 needed it shows even when the gold is
    // short. IsMax is tested first, so the next tier's cost is not asked for at the top tier.
    UpParentArtifact->SetActive(data != nullptr && !data->IsMax() && data->HaveMatCount() >= data->FragmentUpNext());
  }
}

void ArtifactInfoUICtrl::OnClose() {
  // Runs on each close, whatever the reason, so the callback must not assume that something
  // changed.
  if (mTranfer && mTranfer->onRefresh) mTranfer->onRefresh();
}

void ArtifactInfoUICtrl::OnHandleNotification(const Notification& notification) {
  // Only the badges follow this notification; the panel's texts are renewed through Refresh.
  if (notification.Name == kEquipUpdate) UpdateBadges();
}

void ArtifactInfoUICtrl::OnLanguageChange() {
  SetLabels();
  if (data != nullptr) ShowPanel();
}

// ---- review window (111) ----

void ArtifactReviewUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_ArtifactReview); };
  if (BtnBG) BtnBG->onClick = close;
  if (BtnClose) BtnClose->onClick = close;
  if (BtnUnequip) BtnUnequip->onClick = [this] {
    // Only the worn artifact shows the button; it takes off that one.
    if (data == nullptr || Bag()->ArtifactGetCurrentID() != data->ID) return;
    Bag()->ArtifactEquip(0);
    // The info window shows the worn artifact, and now there is none, so it is closed. This window
    // stays open, and Refresh hides its unequip button.
    WindowUI::CloseWindow(WindowID::WindowID_ArtifactInfo);
    Refresh();
  };
  if (BtnUpgrade) BtnUpgrade->onClick = [this] {
    // A locked artifact can be reviewed but not upgraded. Refresh hides the button under the same
    // conditions, so keep the two in step.
    if (data == nullptr || !data->IsUnlock || data->IsMax()) return;
    Register<ArtifactUpgradeProxy>({data->ID, [this] { Refresh(); }});
    WindowUI::ShowWindow(WindowID::WindowID_ArtifactUpgrade);
  };
  if (BtnChange) BtnChange->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_ArtifactList); };
}

void ArtifactReviewUICtrl::OnOpen() {
  const ArtifactTransfer* transfer = ArtifactReviewProxy::Get();
  mTranfer = transfer != nullptr ? std::optional<ArtifactTransfer>(*transfer) : std::nullopt;
  Refresh();
}

void ArtifactReviewUICtrl::Refresh() {
  // Found by the id from the transfer, not by what is worn, so locked and unworn artifacts can be
  // shown too.
  data = mTranfer ? Bag()->ArtifactGetByID(mTranfer->artifactID) : nullptr;
  if (data == nullptr) return;
  ShowPanel();
  // An unlocked artifact gets an empty text, which removes the hint left by an earlier refresh.
  SetText(TxtUnlock, data->IsUnlock ? std::string() : data->UnlockInfo());
  SetShown(BtnUnequip, Bag()->ArtifactGetCurrentID() == data->ID);
  SetShown(BtnUpgrade, data->IsUnlock && !data->IsMax());
}

void ArtifactReviewUICtrl::OnLanguageChange() {
  SetLabels();
  // A full refresh, because the unlock text is translated too and ShowPanel does not set it.
  if (data != nullptr) Refresh();
}

// ---- list row ----

void ArtifactListItemVO::Init(std::function<void(int32_t)> callBack) {
  equipCallBack = std::move(callBack);
  if (BtnIcon) BtnIcon->onClick = [this] {
    if (data == nullptr) return;
    Register<ArtifactReviewProxy>({data->ID, nullptr});
    WindowUI::ShowWindow(WindowID::WindowID_ArtifactReview);
  };
  if (BtnEquip) BtnEquip->onClick = [this] {
    if (data != nullptr && equipCallBack) equipCallBack(data->ID);
  };
}

// Keeps the pointer without owning it; the artifact belongs to the save's equip data.
void ArtifactListItemVO::SetData(ArtifactOne* artifact) {
  data = artifact;
  UpdateView();
}

void ArtifactListItemVO::UpdateView() {
  if (data == nullptr) return;
  if (ImgIcon) ImgIcon->SetSprite(SpriteManager::GetArtifactIcon(data->ID));
  SetText(TxtName, data->Name());
  SetText(TxtUnlock, data->UnlockInfo());
  SetText(LabelEquip, UiTexts::Get("EquipUI_ButtonWear"));
  SetText(LabelEquiped, UiTexts::Get("EquipUI_Equiped"));
  // The view may have shown another artifact before, so all three optional parts are hidden first
  // and each branch then turns on its own.
  SetShown(ObjEquiped, false);
  SetShown(BtnEquip, false);
  SetShown(TxtUnlock, false);
  if (data->IsUnlock) {
    if (TxtName) TxtName->SetAlignment(engine::TextAnchor::MiddleLeft);
    SetShown(BtnEquip, true);
    SetShown(ObjEquiped, Bag()->ArtifactGetCurrentID() == data->ID);
  } else {
    if (TxtName) TxtName->SetAlignment(engine::TextAnchor::UpperLeft);
    SetShown(TxtUnlock, true);
  }
  for (size_t i = 0; i < Stars.size(); ++i) SetShown(Stars[i], static_cast<int32_t>(i) < data->Tier());
  UpdateRed();
}

// Expects data to be set, which UpdateView has checked. With nothing worn, each unlocked row asks
// to be worn, and this wins over the "new" badge. Both badge cases also pass the id to
// ArtifactSetNew, so drawing a row has an effect on the equip data.
void ArtifactListItemVO::UpdateRed() {
  if (!mRedCtrl) return;
  LocalSave::EquipData* bag = Bag();
  if (data->IsUnlock && bag->ArtifactGetCurrentID() == 0) {
    mRedCtrl->SetType(RedNodeType::eRedWear);
    mRedCtrl->SetValue(1);
    bag->ArtifactSetNew(data->ID);
  } else if (data->IsNew) {
    mRedCtrl->SetType(RedNodeType::eRedNew);
    mRedCtrl->SetValue(1);
    bag->ArtifactSetNew(data->ID);
  } else {
    mRedCtrl->SetType(RedNodeType::eRedCount);
    mRedCtrl->SetValue(0);
    // A reused row may still carry the previous artifact's badge, so the badge object is removed
    // as well as set to zero.
    mRedCtrl->DestroyChild();
  }
}

// ---- list window (108) ----

std::vector<ArtifactOne*> ArtifactListUICtrl::SortedList() {
  std::vector<ArtifactOne*> worn, unlocked, locked;
  LocalSave::EquipData* bag = Bag();
  for (ArtifactOne& a : bag->Artifacts) {
    if (a.IsUnlock && a.ID == bag->ArtifactGetCurrentID()) worn.push_back(&a);
    else if (a.IsUnlock) unlocked.push_back(&a);
    else locked.push_back(&a);
  }
  worn.insert(worn.end(), unlocked.begin(), unlocked.end());
  worn.insert(worn.end(), locked.begin(), locked.end());
  return worn;
}

void ArtifactListUICtrl::OnInit() {
  auto close = [] { WindowUI::CloseWindow(WindowID::WindowID_ArtifactList); };
  if (BtnBG) BtnBG->onClick = close;
  if (BtnClose) BtnClose->onClick = close;
  if (ArtifactLoopList) {
    ArtifactLoopList->onItem = [this](int32_t index, engine::GameObject* view) { OnItem(index, view); };
  }
}

void ArtifactListUICtrl::OnOpen() {
  const ArtifactTransfer* transfer = ArtifactListProxy::Get();
  mTranfer = transfer != nullptr ? std::optional<ArtifactTransfer>(*transfer) : std::nullopt;
  // The order is fixed at opening; equipping redraws the rows but does not sort them again.
  listData = SortedList();
  if (ArtifactLoopList) {
    ArtifactLoopList->SetItemCount(static_cast<int32_t>(listData.size()));
    ArtifactLoopList->ScrollTo(0);
    ArtifactLoopList->Refresh();
  }
  OnLanguageChange();
}

void ArtifactListUICtrl::OnItem(int32_t index, engine::GameObject* view) {
  auto* vo = view != nullptr ? view->GetComponent<ArtifactListItemVO>() : nullptr;
  if (vo == nullptr || index < 0 || index >= static_cast<int32_t>(listData.size())) return;
  // Views are reused while scrolling, so the handlers are attached only the first time a view is
  // seen.
  if (!vo->Inited()) vo->Init([this](int32_t id) { OnEquip(id); });
  vo->SetData(listData[static_cast<size_t>(index)]);
}

void ArtifactListUICtrl::OnEquip(int32_t id) {
  // Equipped first, because the redraw and the callback both read which artifact is worn. The list
  // closes last, after the opener's callback has run.
  Bag()->ArtifactEquip(id);
  if (ArtifactLoopList) ArtifactLoopList->Refresh();
  if (mTranfer && mTranfer->onRefresh) mTranfer->onRefresh();
  AnalyticsManager::LogEventArtifact("EQUIP", Id(id), Id(LocalSave::Instance()->GetHeroID()));
  WindowUI::CloseWindow(WindowID::WindowID_ArtifactList);
}

void ArtifactListUICtrl::OnLanguageChange() { SetText(TxtTittle, UiTexts::Get("ui_list_artifact")); }

// ---- upgrade window (110) ----

int32_t ArtifactUpgradeUICtrl::NextEffectTier(int32_t tier) {
  if (tier < 1) return 1;
  if (tier < 3) return 3;
  return 5;
}

// The stat as it will be one tier up: the base value raised by StatAdd percent per tier. With
// StatAdd 25 at tier 1 the factor is 1 + 25 * 2 / 100 = 1.5, so a base of 200 becomes 300. A
// percent stat is stored in hundredths, so the same 300 reads "3%". Without a table row the base
// value is shown unchanged.
std::string ArtifactUpgradeUICtrl::NextValue(const ArtifactOne& artifact, int32_t stat) {
  const Artifact* row = artifact.ArtifactData();
  const MapGoods::GoodData good = stat == 1 ? artifact.BaseStat_1() : artifact.BaseStat_2();
  const int32_t add = row != nullptr ? row->StatAdd : 0;
  const float factor = 1.0f + static_cast<float>(add * (artifact.Tier() + 1)) / 100.0f;
  const float value = factor * static_cast<float>(good.value);
  if (good.percent) return engine::Culture::ToString(value / 100.0f) + "%";
  return engine::Culture::ToString(value);
}

void ArtifactUpgradeUICtrl::OnInit() {
  if (BtnClose) BtnClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_ArtifactUpgrade); };
  if (BtnUpgrade) BtnUpgrade->onClick = [this] { OnClickUpgrade(); };
}

void ArtifactUpgradeUICtrl::OnOpen() {
  const ArtifactTransfer* transfer = ArtifactUpgradeProxy::Get();
  data = transfer != nullptr ? Bag()->ArtifactGetByID(transfer->artifactID) : nullptr;
  if (data == nullptr) {
    // Dropped before closing, so that OnClose does not run the callback of an earlier opening.
    mTransfer.reset();
    WindowUI::CloseWindow(WindowID::WindowID_ArtifactUpgrade);
    return;
  }
  // transfer cannot be null here, because data was found through it.
  mTransfer = *transfer;
  UpdateView();
  OnLanguageChange();
}

void ArtifactUpgradeUICtrl::UpdateView() {
  if (data == nullptr) return;
  if (ImgIcon) ImgIcon->SetSprite(SpriteManager::GetArtifactIcon(data->ID));
  if (data->IsMax()) {
    SetShown(PanelMax, true);
    SetShown(BtnUpgrade, false);
    SetShown(PanelRequire, false);
    // Leaves before the costs and the next values are asked for, as they describe a tier above the
    // current one.
    return;
  }
  SetShown(PanelMax, false);
  SetShown(BtnUpgrade, true);
  SetShown(PanelRequire, true);
  if (ImgFragmentIcon) ImgFragmentIcon->SetSprite(SpriteManager::GetEquip(data->FragmentID()));
  const int32_t have = data->HaveMatCount();
  SetText(TxtFragmentRequire, Colored(have >= data->FragmentUpNext(), std::to_string(have), std::to_string(data->FragmentUpNext())));
  const int64_t gold = LocalSave::Instance()->GetGold();
  SetText(TxtCoinRequire, Colored(gold >= data->GoldUpNext(), std::to_string(gold), std::to_string(data->GoldUpNext())));
  for (size_t i = 0; i < listStarAfter.size(); ++i) {
    if (i < listStarBefore.size()) SetShown(listStarBefore[i], static_cast<int32_t>(i) < data->Tier());
    // The "after" row uses <= and so lights one star more: at tier 2 the left row shows two stars
    // and the right row three.
    SetShown(listStarAfter[i], static_cast<int32_t>(i) <= data->Tier());
  }
  SetText(TxtStat_1_Info, data->Stat_1_Type());
  SetText(TxtStat_1_Before, data->Stat_1_Value());
  SetText(TxtStat_1_After, NextValue(*data, 1));
  SetText(TxtStat_2_Info, data->Stat_2_Type());
  SetText(TxtStat_2_Before, data->Stat_2_Value());
  SetText(TxtStat_2_After, NextValue(*data, 2));
  const int32_t t = NextEffectTier(data->Tier());
  SetText(TxtTierUnlock, UiTexts::Get("ui_tier_unlock", {FormatArg(t)}));
  SetText(TxtTierEffect, data->GetTierEffectInfo(t));
}

void ArtifactUpgradeUICtrl::OnClickUpgrade() {
  // The flag ignores further taps until the wait is over, so one tap cannot pay for two upgrades.
  if (data == nullptr || data->IsMax() || bUpgrading) return;
  if (data->HaveMatCount() < data->FragmentUpNext()) {
    TipsUIManager::Instance().Show(ETips::Tips_EquipMaterialNotEnough, {});
    return;
  }
  LocalSave* save = LocalSave::Instance();
  if (save->GetGold() < data->GoldUpNext()) {
    if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::EHERO_UPGRADE);
    // Asks for the missing amount only: a cost of 500 with 320 owned requests 180. The callback
    // goes through this whole method again, so fragments and gold are checked anew before the
    // upgrade.
    WindowUI::ShowGoldBuy(CoinExchangeSource::EHERO_UPGRADE, data->GoldUpNext() - save->GetGold(),
                          [this](int32_t) { OnClickUpgrade(); });
    return;
  }
  const int32_t id = data->ID;
  // The upgrade is made at once; what follows is only presentation. The panel keeps the old tier
  // until the wait ends and UpdateView draws the new one.
  Bag()->ArtifactUpgrade(id);
  AnalyticsManager::LogEventArtifact("UPGRADE", Id(id), "Empty");
  bUpgrading = true;
  WindowUI::ShowMask(true);
  if (EffectUpgrade) EffectUpgrade->Play();
  // Any earlier sequence is stopped first, so only one callback at a time can clear the flag and
  // the mask.
  mSeq.Kill();
  mSeq = engine::Tweens::NewSequence();
  mSeq.SetTarget(this);
  mSeq.AppendInterval(kUpgradeWait);
  mSeq.AppendCallback([this] {
    bUpgrading = false;
    WindowUI::ShowMask(false);
    UpdateView();
  });
}

void ArtifactUpgradeUICtrl::OnClose() {
  if (bUpgrading) {
    // Closed during the upgrade's wait: the upgrade is saved; the mask must not stay.
    mSeq.Kill();
    bUpgrading = false;
    WindowUI::ShowMask(false);
  }
  // The opener is refreshed once, on closing, however many upgrades were made while the window was
  // open.
  if (mTransfer && mTransfer->onRefresh) mTransfer->onRefresh();
}

// Sets captions only; the tier text and the stat names come from UpdateView.
void ArtifactUpgradeUICtrl::OnLanguageChange() {
  SetText(LabelTittle, UiTexts::Get("ui_upgrade_artifact"));
  SetText(LabelStat, UiTexts::Get("EquipUI_AttributeTitle"));
  SetText(LabelUpgrade, UiTexts::Get("CardUI_Upgrade"));
}
