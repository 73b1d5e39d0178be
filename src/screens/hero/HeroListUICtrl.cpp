/*
 * Shows the hero roster and a page for the hero picked from it, and carries out selecting, buying,
 * unlocking and trying that hero. curHeroId is the shared state: a cell click sets it, Current
 * looks the hero up by it, and selecting, buying or unlocking changes the save and then redraws
 * the page through UpdateView. The upgrade and ascend windows are given OnChanged as their
 * callback. isRefresh notes a selection or such a change, and the close button then calls the
 * opener's onRefresh.
 */
#include "src/screens/hero/HeroListUICtrl.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/core/FormatArg.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Shop.h"
#include "src/screens/hero/HeroUpgradeWindows.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
// Price types a hero can carry; one that is neither of these two is shown and charged as coins.
constexpr int32_t kPriceCash = 3;
constexpr int32_t kPriceGem = 2;
constexpr int32_t kHeroSoundBase = 5000000;
constexpr int32_t kPassiveLevels = 5;
constexpr int32_t kActiveLevels = 4;
constexpr float kNameGap = 10.0f;
constexpr float kScrollGap = 20.0f;
constexpr const char* kUpdateHero = "HeroList_Update";

GuideManager::GuideHero* HeroGuide() {
  GuideManager* guide = MainScreenLinks::Get().Guide();
  return guide != nullptr ? &guide->mHero : nullptr;
}
engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
// 12 owned with 30 needed gives "12/30"; a need of -1, the top rarity, gives just "12".
std::string Fragments(const LocalSave::HeroOne& hero) {
  const int32_t need = hero.FragmentAscendNext();
  return need == -1 ? std::to_string(hero.Fragment()) : std::to_string(hero.Fragment()) + "/" + std::to_string(need);
}
// The store product of the hero's shop row; "" without one.
std::string HeroProduct(int32_t heroId) {
  const Shop* row = LocalModelManager::Instance().ShopModel().GetBeanById(heroId);
  return row != nullptr ? row->ProductID : std::string();
}
// The cap is tested before SoulUpNext, so the price of a next level is asked for only when there
// is one.
bool CanLevelUp(const LocalSave::HeroOne& hero) {
  return hero.IsUnlock && !HeroUpgradeUICtrl::AtLevelCap(hero) && LocalSave::Instance()->GetSoulCount() >= hero.SoulUpNext();
}
template <typename T>
void Shown(const engine::Ref<T>& c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}
void Shown(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}
// Taking each character as unsigned char matters: std::toupper is undefined for a negative char,
// which a non-ASCII byte can be.
std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}
}  // namespace

// ---- cell ----

void HeroListItemVO::Init() {
  mInited = true;
  if (ButtonHero) ButtonHero->onClick = [this] { OnClick(); };
  // Without a separate picture to tint, the grey of a locked hero goes on the portrait itself.
  if (!heroEffect) heroEffect = imgHero;
}

void HeroListItemVO::SetSelected(bool value) { Shown(selectedBoder, value); }

// Binds the cell to a hero, possibly after it showed another one, so both sides of a choice are
// written: a node one hero turns on has to be turned off for the next.
void HeroListItemVO::SetData(LocalSave::HeroOne* hero, int32_t curHeroId, std::function<void()> callback) {
  _data = hero;
  if (hero == nullptr) return;
  if (imgHero) imgHero->SetSprite(SpriteManager::GetHeroIcon(hero->HeroID));
  if (imgFragment) imgFragment->SetSprite(SpriteManager::GetHeroIcon(hero->HeroID));
  if (imgClass) imgClass->SetSprite(SpriteManager::GetClassIcon(hero->Class()));
  if (txtLevel) txtLevel->SetText("Lv." + std::to_string(hero->Level) + "/" + std::to_string(hero->LevelCap()));
  if (txtFragment) txtFragment->SetText(Fragments(*hero));
  if (imgRarity) imgRarity->SetSprite(SpriteManager::GetCharUI("CharUI_Quality" + std::to_string(hero->CurrentRarity)));
  // A locked hero's picture is greyed.
  if (heroEffect) heroEffect->SetColor(hero->IsUnlock ? engine::Color(1, 1, 1, 1) : engine::Color(0.45f, 0.45f, 0.45f, 1));
  Shown(objLevel, hero->IsUnlock);
  if (!hero->IsUnlock) {
    if (hero->PriceType() == kPriceCash) {
      Shown(objGameCurrency, false);
      Shown(txtCash, true);
      if (txtCash) txtCash->SetText(std::to_string(hero->Price()));
    } else {
      Shown(objGameCurrency, true);
      Shown(txtCash, false);
      if (txtGameCurrency) txtGameCurrency->SetText(std::to_string(hero->Price()));
      Shown(objGem, hero->PriceType() == kPriceGem);
      Shown(objCoin, hero->PriceType() != kPriceGem);
    }
  } else {
    Shown(objGameCurrency, false);
    Shown(txtCash, false);
  }
  Shown(nodeUpgrade, CanLevelUp(*hero));
  callBack = std::move(callback);
  // Selection goes by hero id, so a view reused after scrolling gets the border of the hero it
  // shows now.
  SetSelected(hero->HeroID == curHeroId);
  if (hero->IsUnlock && hero->HeroID != LocalSave::Instance()->GetHeroID()) {
    if (GuideManager::GuideHero* guide = HeroGuide()) guide->GoNext(2, RectOf(this));
  }
}

void HeroListItemVO::OnClick() {
  SetSelected(true);
  if (GuideManager::GuideHero* guide = HeroGuide()) guide->CurrentOver(2);
  // The callback comes last: it can move the guide on to step 3, so step 2 is closed before it.
  if (callBack) callBack();
}

// ---- skill panel ----

void HeroSkillInfoVO::Awake() {
  if (btnBG) btnBG->onClick = [this] { Hide(); };
  // The template heights are taken here, and Show works from them rather than from the current
  // size, so opening the panel repeatedly does not add up.
  if (rectView) mViewHeight = rectView->sizeDelta().y;
  if (rectSkillDesc) mDescHeight = rectSkillDesc->sizeDelta().y;
}

void HeroSkillInfoVO::Hide() { gameObject()->SetActive(false); }

void HeroSkillInfoVO::ShowPassiveSkillInfo(LocalSave::HeroOne* hero) { Show(hero, true); }
void HeroSkillInfoVO::ShowActiveSkillInfo(LocalSave::HeroOne* hero) { Show(hero, false); }

// One coloured line per level: white below the current level, blue at it, grey with a red unlock
// note above it. At current 0 every line is grey and noted.
std::string HeroSkillInfoVO::LevelLines(const std::string& name, const std::string& kind, int32_t current,
                                        int32_t maxLevel, int32_t unlock, int32_t step) {
  std::string out;
  for (int32_t i = 1; i <= maxLevel; ++i) {
    out += i < current ? "<color=#ffffff>" : (i == current ? "<color=#00c8f8>" : "<color=#4B4B4B>");
    out += "Lv " + std::to_string(i) + ": ";
    out += UiTexts::Get(name + "_" + kind + "_LV" + std::to_string(i));
    out += "</color> ";
    if (i > current) {
      // Level i opens at unlock + step * (i - 1). With unlock 3 and step 2, level 1 opens at 3 and
      // level 4 at 9.
      out += "<color=#F01E1E>[" + UiTexts::Get("EquipUI_Unlock", {FormatArg(unlock + step * (i - 1))}) + "]</color>";
    }
    out += "\n";
  }
  return out;
}

void HeroSkillInfoVO::Show(LocalSave::HeroOne* hero, bool passive) {
  if (hero == nullptr) return;
  heroData = hero;
  gameObject()->SetActive(true);
  const int32_t skillId = passive ? hero->PassiveSkillID() : hero->ActiveSkillID();
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(skillId);
  // Text keys are built from the upper-case hero name, the kind and a suffix: a hero named Abc has
  // ABC_PASSIVE_NAME, ABC_PASSIVE_INFO and ABC_PASSIVE_LV1.
  const std::string name = Upper(hero->Name());
  const std::string kind = passive ? "PASSIVE" : "ACTIVE";
  const int32_t level = passive ? hero->PassiveSkillLevel() : hero->ActiveSkillLevel();
  if (txtSkillName) txtSkillName->SetText(UiTexts::Get(name + "_" + kind + "_NAME") + " - Lv " + std::to_string(level));
  if (txtSkillType) txtSkillType->SetText(UiTexts::Get(passive ? "UI_PASSIVE_SKILL" : "UI_ACTIVE_SKILL"));
  std::vector<FormatArg> args;
  if (row == nullptr) {
    // The description still shows, without its numbers.
    SdkManager::Bugly_Report("HeroSkillInfoVO", "no skill row " + std::to_string(skillId) + " for hero " +
                                                    std::to_string(hero->HeroID));
  } else {
    for (const std::string& a : row->AttsLang) args.emplace_back(a);
  }
  if (txtSkillDesc) txtSkillDesc->SetText(UiTexts::Get(name + "_" + kind + "_INFO", args));
  if (txtSkillLevelDesc) {
    txtSkillLevelDesc->SetText(LevelLines(name, kind, level, passive ? kPassiveLevels : kActiveLevels,
                                          passive ? hero->UnlockPassive() : hero->UnlockActive(), hero->SkillUpgradeStep()));
    // Puts the level text back to its start, in case the player had scrolled it for another skill.
    if (auto* r = RectOf(txtSkillLevelDesc.get())) r->SetAnchoredPosition({0.0f, 0.0f});
  }
  if (rectSkillDesc && txtSkillDesc) {
    // The description decides the layout below it. With its y at -40 and a height of 120 the line
    // goes to -160 and the level list to -180; a view of 300 built for a description of 80 grows
    // to 340.
    const float height = txtSkillDesc->preferredHeight();
    rectSkillDesc->SetSizeDelta({rectSkillDesc->sizeDelta().x, height});
    const float bottom = rectSkillDesc->anchoredPosition().y - height;
    if (line) line->SetAnchoredPosition({line->anchoredPosition().x, bottom});
    if (scrollSkillLevelInfo) scrollSkillLevelInfo->SetAnchoredPosition({scrollSkillLevelInfo->anchoredPosition().x, bottom - kScrollGap});
    if (rectView && mViewHeight > 0.0f) rectView->SetSizeDelta({rectView->sizeDelta().x, mViewHeight + height - mDescHeight});
  }
}

// ---- the list ----

LocalSave::HeroOne* HeroListUICtrl::Current() const { return LocalSave::Instance()->GetHeroByID(curHeroId); }

void HeroListUICtrl::OnInit() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(HeroListProxy::NAME);
  const auto* transfer = proxy ? std::any_cast<HeroListProxy::Transfer>(&proxy->Data) : nullptr;
  // The transfer is optional: without one the window works as usual and has nobody to call on
  // closing.
  if (transfer != nullptr) mTransfer = *transfer;
  if (BtnClose) BtnClose->onClick = [this] {
    WindowUI::CloseWindow(WindowID::WindowID_HeroList);
    if (isRefresh && mTransfer && mTransfer->onRefresh) mTransfer->onRefresh();
  };
  if (btnSelect) btnSelect->onClick = [this] { OnClickSelect(); };
  if (btnBuy) btnBuy->onClick = [this] { OnClickBuy(); };
  if (btnUpgrade) btnUpgrade->onClick = [this] { OnClickUpdate(); };
  if (BtnTrial) BtnTrial->onClick = [this] { OnClickTrial(); };
  if (btnFragment) btnFragment->onClick = [this] { OnClickFragment(); };
  // The hero is looked up at the click, so the panel follows the current pick; Show ignores a
  // null.
  if (btnSkillPassvive) btnSkillPassvive->onClick = [this] {
    if (skillInfoVO) skillInfoVO->ShowPassiveSkillInfo(Current());
  };
  if (btnSkillActive) btnSkillActive->onClick = [this] {
    if (skillInfoVO) skillInfoVO->ShowActiveSkillInfo(Current());
  };
  if (skillInfoVO) skillInfoVO->Hide();
  if (HeroLoopGridView && BottomDot) {
    engine::RectTransform* grid = RectOf(HeroLoopGridView.get());
    // Stretches the grid down to the marker: a grid at y 200 and a dot at -500 give 700, and a dot
    // above the grid gives 0.
    const float height = grid->localPosition().y - BottomDot->localPosition().y;
    grid->SetSizeDelta({grid->sizeDelta().x, std::max(0.0f, height)});
  }
  listData = LocalSave::Instance()->mHero()->GetHeroList(true);
  if (HeroLoopGridView) {
    engine::RecyclingGridView* grid = HeroLoopGridView.get();
    grid->onItem = [this, grid](int32_t index, engine::GameObject* view) { OnGetItemByRowColumn(grid, index, view); };
    grid->SetItemCount(static_cast<int32_t>(listData.size()));
  }
}

void HeroListUICtrl::OnOpen() {
  LocalSave::HeroData* roster = LocalSave::Instance()->mHero();
  // CurrentHeroID is used on the first opening, when curHeroId is still 0, and whenever no
  // CurrentSelectHeroID is set; a later opening takes CurrentSelectHeroID.
  if (curHeroId == 0 || roster->CurrentSelectHeroID == 0) curHeroId = roster->CurrentHeroID;
  else curHeroId = roster->CurrentSelectHeroID;
  listData = roster->GetHeroList(true);
  if (HeroLoopGridView) HeroLoopGridView->SetItemCount(static_cast<int32_t>(listData.size()));
  UpdateView(true);
  OnLanguageChange();
}

void HeroListUICtrl::OnGetItemByRowColumn(engine::RecyclingGridView*, int32_t itemIndex, engine::GameObject* view) {
  if (itemIndex < 0 || itemIndex >= static_cast<int32_t>(listData.size()) || view == nullptr) return;
  auto* cell = view->GetComponent<HeroListItemVO>();
  if (cell == nullptr) return;
  if (!cell->Inited()) {
    cell->Init();
    if (itemIndex == 0) lastSelected = cell;
  }
  LocalSave::HeroOne* hero = listData[static_cast<size_t>(itemIndex)];
  engine::Ref<HeroListItemVO> ref = cell;
  // The handler keeps the id, not the index or the hero pointer, because listData is replaced on
  // each opening.
  const int32_t id = hero->HeroID;
  cell->SetData(hero, curHeroId, [this, ref, id] {
    OnClickHeroItem(id);
    lastSelected = ref;
  });
}

void HeroListUICtrl::OnClickHeroItem(int32_t heroId) {
  if (heroId == curHeroId) return;
  curHeroId = heroId;
  if (lastSelected) lastSelected->SetSelected(false);
  UpdateView(false);
  if (GuideManager::GuideHero* guide = HeroGuide(); guide != nullptr && btnSelect) guide->GoNext(3, RectOf(btnSelect.get()));
}

// Redraws the page from the save. The flag redraws the cells too; a mere change of pick passes
// false, as only the borders differ then. The grid is refreshed before the lookup, so it is
// redrawn even when no hero is found.
void HeroListUICtrl::UpdateView(bool isRefreshListView) {
  if (isRefreshListView && HeroLoopGridView) HeroLoopGridView->Refresh();
  LocalSave::HeroOne* hero = Current();
  if (hero == nullptr) {
    SdkManager::Bugly_Report("HeroListUICtrl", "no hero " + std::to_string(curHeroId));
    return;
  }
  LocalSave* save = LocalSave::Instance();
  if (mHeroCtrl) mHeroCtrl->InitSkin(curHeroId);
  if (txtHeroName) txtHeroName->SetText(hero->ShowName());
  if (imgClass) {
    imgClass->SetSprite(SpriteManager::GetClassIcon(hero->Class()));
    if (txtHeroName) {
      const engine::Vector3 at = txtHeroName->transform()->localPosition();
      // The name must be set by now, since its width places the icon. A name at x 0 that is 120
      // wide puts it at -(60 + 10) = -70, left of the text.
      imgClass->transform()->SetLocalPosition({at.x - (txtHeroName->preferredWidth() / 2.0f + kNameGap), at.y, at.z});
    }
  }
  if (txtRarity) {
    txtRarity->SetText(hero->QualityString());
    txtRarity->SetColor(Utils::GetColorByRarity(static_cast<RarityType>(hero->CurrentRarity)));
  }
  if (txtHp) txtHp->SetText(std::to_string(hero->Hp()));
  if (txtAttack) txtAttack->SetText(std::to_string(hero->Attack()));
  if (txtLevel) txtLevel->SetText(std::to_string(hero->Level == 0 ? 1 : hero->Level) + "/" + std::to_string(hero->LevelCap()));

  const int32_t need = hero->FragmentAscendNext();
  Shown(btnFragment, hero->Available());
  if (sliderFragment) {
    // At the top rarity the bar reads full.
    sliderFragment->SetMinValue(0.0f);
    sliderFragment->SetMaxValue(need > 0 ? static_cast<float>(need) : 1.0f);
    // Set without notifying, so a redraw does not raise the slider's change event. 12 of 30 gives
    // a range of 30 and a value of 12.
    sliderFragment->SetValueWithoutNotify(need > 0 ? static_cast<float>(hero->Fragment()) : 1.0f);
  }
  if (txtFragment) txtFragment->SetText(Fragments(*hero));
  if (labelAscend) labelAscend->SetText(UiTexts::Get(hero->IsUnlock ? "UI_Ascend" : "UI_Unlock"));
  // The -1 test is needed because any amount is at least -1: without it the mark would show at the
  // top rarity.
  Shown(nodeFragment, need != -1 && hero->Fragment() >= need);

  // Select has two looks: pressable, or covered and marked as selected for the hero in use. For a
  // locked hero the button is hidden altogether and the buy button takes over.
  const bool current = curHeroId == save->GetHeroID();
  if (btnSelect) btnSelect->SetEnable(!current);
  Shown(objCoverSelect, current);
  Shown(txtSelected, current);
  Shown(txtSelect, !current);
  Shown(btnSelect, hero->IsUnlock);
  Shown(btnUpgrade, hero->IsUnlock);
  Shown(nodeUpgrade, CanLevelUp(*hero));

  Shown(btnBuy, !hero->IsUnlock);
  if (!hero->IsUnlock) {
    if (hero->PriceType() == kPriceCash) {
      Shown(objCash, true);
      Shown(objGameCurrency, false);
      if (txtCash) {
        PurchaseManager* purchase = PurchaseManager::Instance();
        const std::string product = HeroProduct(hero->HeroID);
        // The store supplies the local price text; a price of 0 or an absent purchase manager
        // falls back to a fixed text.
        txtCash->SetText(hero->Price() == 0 || purchase == nullptr ? UiTexts::Get("Main_event")
                                                                   : purchase->GetProduct_localpricestring(product));
      }
    } else {
      Shown(objCash, false);
      Shown(objGameCurrency, true);
      if (txtGameCurrency) txtGameCurrency->SetText(std::to_string(hero->Price()));
      Shown(objGem, hero->PriceType() == kPriceGem);
      Shown(objCoin, hero->PriceType() != kPriceGem);
    }
  }
  if (imgSkillPassive) imgSkillPassive->SetSprite(SpriteManager::GetSkillIcon(hero->Name() + "Passive"));
  if (imgSkillActive) imgSkillActive->SetSprite(SpriteManager::GetSkillIcon(hero->Name() + "Active"));
  Shown(objSkillPassiveLock, hero->PassiveSkillLevel() == 0);
  Shown(objSkillActiveLock, hero->ActiveSkillLevel() == 0);
  Shown(BtnTrial, !hero->IsUnlock);
}

void HeroListUICtrl::OnChanged() {
  isRefresh = true;
  UpdateView(true);
}

void HeroListUICtrl::OnClickSelect() {
  if (GuideManager::GuideHero* guide = HeroGuide()) guide->CurrentOver(3);
  LocalSave::HeroOne* hero = Current();
  if (hero == nullptr || !hero->IsUnlock) return;
  LocalSave::Instance()->mHero()->SelectHero(curHeroId);
  isRefresh = true;
  // The sound id is worked out from the hero: 12 gives 12 * 10 + 5000000 = 5000120.
  UiLinks::Get().PlaySound(curHeroId * 10 + kHeroSoundBase);
  UpdateView(true);
}

// Buys the current hero in one of three ways. A cash hero is left to the store and the method
// returns; gems and gold are taken here, and with too few of them a shop opens and nothing is
// bought yet.
void HeroListUICtrl::OnClickBuy() {
  LocalSave* save = LocalSave::Instance();
  LocalSave::HeroOne* hero = Current();
  // Only a locked hero is for sale: a second purchase callback must not take the price again.
  if (hero == nullptr || hero->IsUnlock) return;
  const int32_t price = hero->Price();
  if (hero->PriceType() == kPriceCash) {
    const std::string product = HeroProduct(hero->HeroID);
    // A price of 0 or a hero without a store product starts no purchase.
    if (price != 0 && !product.empty()) {
      if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->OnPurchaseClicked(product, [](bool, const CRespInAppPurchase&) {});
    }
    return;
  }
  if (hero->PriceType() == kPriceGem) {
    if (save->GetDiamond() < price) {
      if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::EHERO_BUY);
      WindowUI::ShowShopSingle(ShopSingleProxy::SingleType::eDiamond, nullptr);
      return;
    }
    save->BuyHero(curHeroId);
    save->Modify_Diamond(-price, true, "Buy Hero");
  } else {
    if (save->GetGold() < price) {
      if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::EHERO_BUY);
      // The window is told how much is missing: a price of 5000 with 3200 held asks for 1800.
      WindowUI::ShowGoldBuy(CoinExchangeSource::EHERO_BUY, price - save->GetGold(),
                            [this](int32_t amount) { OnGoldBuyCallback(amount); });
      return;
    }
    save->BuyHero(curHeroId);
    save->Modify_Gold(-price, true, "Buy Hero");
  }
  AnalyticsManager::LogEventBuyHero("shop", curHeroId);
  TipsUIManager::Instance().Show(UiTexts::Get("Tips_PurchaseSuccess"));
  UpdateView(true);
  if (GuideManager::GuideHero* guide = HeroGuide(); guide != nullptr && guide->process != 3) {
    // Puts the guide at step 2 first, so that a player who was not there yet goes straight on to
    // selecting; a guide already at step 3 is left alone.
    guide->process = 2;
    if (btnSelect) guide->GoNext(3, RectOf(btnSelect.get()));
  }
}

void HeroListUICtrl::OnClickUpdate() {
  // Registered before the window is shown, as the windows here look their proxy up while they are
  // being set up or opened.
  Facade::Instance().RegisterProxy(std::make_shared<HeroUpgradeProxy>(
      HeroUpgradeProxy::Transfer{curHeroId, [this] { OnChanged(); }}));
  WindowUI::ShowWindow(WindowID::WindowID_HeroUpgrade);
}

// One button, two jobs: ascending for an owned hero, unlocking with fragments for a locked one. A
// locked hero with 12 of 30 fragments gets only the tip.
void HeroListUICtrl::OnClickFragment() {
  LocalSave::HeroOne* hero = Current();
  if (hero == nullptr) return;
  if (hero->IsUnlock) {
    Facade::Instance().RegisterProxy(std::make_shared<HeroAscendProxy>(
        HeroAscendProxy::Transfer{curHeroId, [this] { OnChanged(); }}));
    WindowUI::ShowWindow(WindowID::WindowID_HeroAscend);
    return;
  }
  if (hero->Fragment() < hero->FragmentAscendNext()) {
    TipsUIManager::Instance().Show(UiTexts::Get("UI_UnlockError"));
    return;
  }
  LocalSave::Instance()->mHero()->UnlockHero(curHeroId);
  UpdateView(true);
}

void HeroListUICtrl::OnClickTrial() {
  LocalSave* save = LocalSave::Instance();
  LocalSave::HeroOne* hero = Current();
  if (hero == nullptr) return;
  save->mHero()->SetSelectedHero(curHeroId);
  AnalyticsManager::LogEventTryHero(curHeroId);
  if (const int32_t offer = LocalSave::LimitTimeOfferData::HeroOfferID(hero->Name()); offer != 0) {
    if (save->mLimitTimeOffer() != nullptr) save->mLimitTimeOffer()->TriggerHeroOffer(offer);
  }
  WindowUI::ShowMask(true);
  // The mask stays up during the delay. The callback captures nothing, so it does not depend on
  // this window still being there.
  engine::Tween wait = engine::Tweens::DelayedCall(kTrialDelay, [] {
    WindowUI::ShowMask(false);
    BattleLinks::Get().PlayBattle_TestHero();
  });
  (void)wait;
}

void HeroListUICtrl::OnClose() {
  if (mHeroCtrl) mHeroCtrl->Show(false, false);
}

void HeroListUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name == kUpdateHero) UpdateView(true);
}

// OnOpen calls this as well, which is where the fixed labels get their first text. Without a hero
// they are still set.
void HeroListUICtrl::OnLanguageChange() {
  if (LocalSave::HeroOne* hero = Current()) {
    if (txtHeroName) txtHeroName->SetText(hero->ShowName());
    if (txtRarity) txtRarity->SetText(hero->QualityString());
  }
  if (textUpgrade) textUpgrade->SetText(UiTexts::Get("CardUI_Upgrade"));
  if (txtSelected) txtSelected->SetText(UiTexts::Get("UI_Selected"));
  if (txtSelect) txtSelect->SetText(UiTexts::Get("选择"));
  if (txtTrial) txtTrial->SetText(UiTexts::Get("ui_try_hero"));
}
