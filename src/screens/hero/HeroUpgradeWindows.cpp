/*
 * Runs the two windows that spend gold and materials on a hero, one raising the level and one the
 * rarity, plus the bonus rows of the first. Opening copies the caller's transfer from its proxy,
 * or falls back to the save's current hero, then fills the view and the counters. A click checks
 * the limit, the materials and the gold in that order, changes the save, redraws from the same
 * hero record and starts the shared StatAnimation. While that runs, isDelay turns further clicks
 * away and a mask is up. The window's close buttons call the refresh callback only if something
 * was raised.
 */
#include "src/screens/hero/HeroUpgradeWindows.h"

#include <set>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "src/core/FormatArg.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/screens/shop/PurchaseManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/HeroModels.h"
#include "src/tables/models/MapGoods.h"
#include "src/ui/Facade.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowProxies.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kPunch = 0.2f;
constexpr float kPunchTime = 0.5f;
constexpr float kCountTime = 0.5f;
constexpr float kStep = 0.1f;
// Must stay longer than kCountTime and kPunchTime. The last counter starts 0.2 s in and finishes
// at 0.7 s, and the mask comes down at 1.0 s, so no number is still moving when input returns.
constexpr float kSettle = 0.8f;
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Replaces {0}, {1} and so on by position, at every place they occur. The format "{0}:
// <color={1}>{2}</color>/{3}" with Stone, red, 3 and 10 gives "Stone: <color=red>3</color>/10". A
// placeholder without an argument stays as it is.
std::string Fill(const std::string& format, const std::vector<std::string>& args) {
  std::string out = format;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string key = "{" + std::to_string(i) + "}";
    // The search resumes after the inserted text. Starting again at the same spot would loop
    // forever on an argument that contains its own placeholder.
    for (size_t at = out.find(key); at != std::string::npos; at = out.find(key, at + args[i].size())) {
      out.replace(at, key.size(), args[i]);
    }
  }
  return out;
}

// An item the save has no stack for counts as 0, so callers can compare against a price without a
// null check.
int32_t ItemCount(int32_t itemId) {
  const LocalSave::EquipOne* stack = LocalSave::Instance()->GetPropByID(itemId);
  return stack != nullptr ? stack->Count : 0;
}

void Punch(engine::Component* c) {
  if (c != nullptr) engine::TransformTweens::PunchScale(c->transform(), {kPunch, kPunch, kPunch}, kPunchTime, 10, 1.0f);
}

// Reports a broken hero row once per hero and step, so a window reopened on it stays quiet.
void ReportOnce(const std::string& what, int32_t heroId, int32_t step) {
  static std::set<std::tuple<std::string, int32_t, int32_t>> reported;
  // The insert fails for a key already in the set, which lives as long as the program. The message
  // is part of the key, so a hero reported for one cap is reported again if the cap in the text
  // changes.
  if (!reported.insert({what, heroId, step}).second) return;
  SdkManager::Bugly_Report("HeroUpgrade", what + " hero " + std::to_string(heroId) + " at " + std::to_string(step));
}
}  // namespace

// ---- bonus row ----

void HeroStatItemVO::SetData(std::string stat, bool isUnlock) {
  const bool all = stat.find("All:") != std::string::npos;
  engine::RectTransform* textRect = txtStat ? txtStat->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (all) {
    // Drops the four characters of the marker, since the goods parser below expects the bare stat.
    // A string that is nothing but the marker becomes an empty stat.
    stat = stat.size() > 4 ? stat.substr(4) : std::string();
    if (allHeros) allHeros->SetText(UiTexts::Get("UI_All_hero"));
    if (objAllHero) objAllHero->SetActive(true);
    if (textRect != nullptr && offSetAll) textRect->SetAnchoredPosition(offSetAll->anchoredPosition());
  } else {
    if (objAllHero) objAllHero->SetActive(false);
    if (textRect != nullptr && offSetSelf) textRect->SetAnchoredPosition(offSetSelf->anchoredPosition());
  }
  if (txtStat) txtStat->SetText(MapGoods::GetGoodShowData(stat).ToString());
  if (objUnlock) objUnlock->SetActive(isUnlock);
  if (objLock) objLock->SetActive(!isUnlock);
}

// ---- shared ----

std::string HeroWindowBase::GainFormat(bool show, int32_t gain) {
  return show ? "{0} (<color=#00FF00>+" + std::to_string(gain) + "</color>)" : std::string("{0}");
}

// Closes the window first, so the opener refreshes after the close call. An empty callback is
// accepted.
void HeroWindowBase::Close(WindowID id, const std::function<void()>& onRefresh) {
  WindowUI::CloseWindow(id);
  if (isUpgrated && onRefresh) onRefresh();
}

void HeroWindowBase::SetGold(int32_t cost) {
  if (!txtGold) return;
  txtGold->SetText("x" + std::to_string(cost));
  // Gold equal to the cost is enough and stays white. The windows pass 0 when nothing more can be
  // bought.
  txtGold->SetColor(LocalSave::Instance()->GetGold() < cost ? kRed : kWhite);
}

// Plays the level, attack and HP counters one after another, 0.1 s apart. The strings are taken by
// value on purpose: callers pass temporaries, and references to them would dangle after the first
// wait. Run it only after the save has changed, because attack and HP are read from mHeroData when
// their turn comes.
engine::Routine HeroWindowBase::StatAnimation(std::string levelFormat, int32_t level, std::string hpFormat,
                                              std::string attackFormat) {
  WindowUI::ShowMask(true);
  if (txtLevel) {
    txtLevel->Init(level, levelFormat);
    Punch(txtLevel.get());
  }
  co_await engine::WaitForSeconds{kStep};
  if (txtAttack && mHeroData != nullptr) {
    txtAttack->RunCountTo(mHeroData->Attack(), kCountTime, attackFormat);
    Punch(txtAttack.get());
  }
  co_await engine::WaitForSeconds{kStep};
  if (txtHp && mHeroData != nullptr) {
    txtHp->RunCountTo(mHeroData->Hp(), kCountTime, hpFormat);
    Punch(txtHp.get());
  }
  co_await engine::WaitForSeconds{kSettle};
  // Clicks are accepted again only here, at the very end. The caller sets the flag when it starts
  // the routine.
  isDelay = false;
  WindowUI::ShowMask(false);
}

// ---- level-up window (78) ----

bool HeroUpgradeUICtrl::AtLevelCap(const LocalSave::HeroOne& hero) {
  const int32_t cap = hero.LevelCap();
  if (hero.Level >= cap) {
    if (hero.Level > cap || cap < 1) ReportOnce("level at or past a cap of " + std::to_string(cap), hero.HeroID, hero.Level);
    return true;
  }
  if (hero.GoldUpNext() < 0 || hero.SoulUpNext() < 0) {
    ReportOnce("no level cost row", hero.HeroID, hero.Level);
    return true;
  }
  return false;
}

void HeroUpgradeUICtrl::OnInit() {
  // The lambda reads mTransfer when clicked, so it can be wired here before OnOpen fills the
  // transfer, and it uses the callback of the latest opening.
  auto close = [this] { Close(WindowID::WindowID_HeroUpgrade, mTransfer ? mTransfer->onRefresh : nullptr); };
  if (BtnBG) BtnBG->onClick = close;
  if (BtnClose) BtnClose->onClick = close;
}

void HeroUpgradeUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(HeroUpgradeProxy::NAME);
  // The pointer form of any_cast gives null when the proxy holds another type, so a wrong payload
  // is handled like a missing proxy.
  const auto* transfer = proxy ? std::any_cast<HeroUpgradeProxy::Transfer>(&proxy->Data) : nullptr;
  mTransfer = transfer != nullptr ? std::optional<HeroUpgradeProxy::Transfer>(*transfer) : std::nullopt;
  LocalSave* save = LocalSave::Instance();
  heroID = mTransfer ? mTransfer->heroID : save->GetHeroID();
  mHeroData = save->GetHeroByID(heroID);
  // UpdateView and InitStat dereference mHeroData unchecked, so they must not run without a hero.
  // The click and language handlers test the pointer themselves.
  if (mHeroData == nullptr) {
    SdkManager::Bugly_Report("HeroUpgradeUICtrl", "no hero " + std::to_string(heroID));
    return;
  }
  // The starting point for AnnounceSkill. It has to be read before the first upgrade, or a rise in
  // skill level could not be noticed.
  currentPassiveLevel = mHeroData->PassiveSkillLevel();
  currentActiveLevel = mHeroData->ActiveSkillLevel();
  UpdateView();
  InitStat();
}

// Draws everything except the level, HP and attack counters. Those belong to InitStat on opening
// and to StatAnimation after an upgrade, so that this redraw does not jump ahead of the animation.
void HeroUpgradeUICtrl::UpdateView() {
  LocalSave::HeroOne& hero = *mHeroData;
  if (mHeroCtrl) mHeroCtrl->InitSkin(heroID);
  if (txtHeroName) txtHeroName->SetText(hero.ShowName());
  if (txtRarity) {
    txtRarity->SetText(hero.QualityString());
    txtRarity->SetColor(Utils::GetColorByRarity(static_cast<RarityType>(hero.CurrentRarity)));
  }
  // Each bonus opens on reaching its level exactly: at level 40 the first two rows are unlocked
  // and the last two still locked.
  if (Stat20) Stat20->SetData(hero.Atts20(), hero.Level >= 20);
  if (Stat40) Stat40->SetData(hero.Atts40(), hero.Level >= 40);
  if (Stat60) Stat60->SetData(hero.Atts60(), hero.Level >= 60);
  if (Stat80) Stat80->SetData(hero.Atts80(), hero.Level >= 80);
  const bool capped = AtLevelCap(hero);
  // Capped alone is not the end, since an ascent can raise the cap. The maximum labels show only
  // when no ascent is left either.
  const bool maxed = capped && hero.IsMaxAscend();
  if (objMax) objMax->SetActive(maxed);
  if (labelAscend) labelAscend->gameObject()->SetActive(maxed);
  // At the cap there may be no next cost row, so 0 is shown in place of a negative cost.
  SetGold(capped ? 0 : hero.GoldUpNext());
  if (txtSoul) {
    const int32_t have = ItemCount(hero.UpgradeNeed());
    const int32_t need = capped ? 0 : hero.SoulUpNext();
    txtSoul->SetText(Fill("{0}: <color={1}>{2}</color>/{3}", {UiTexts::Get("装备名称" + std::to_string(kSoulStone)),
                                                               have < need ? "red" : "white", std::to_string(have),
                                                               std::to_string(need)}));
  }
  if (BtnUpgrade) BtnUpgrade->onClick = [this] { OnClickUpgrade(); };
}

// Sets the counters without animation. The level text is already complete, with no {0} in it, so
// the number passed beside it is just 0. Level 0 is shown as 1, for example "1/20" with a cap of
// 20.
void HeroUpgradeUICtrl::InitStat() {
  const LocalSave::HeroOne& hero = *mHeroData;
  const bool below = !AtLevelCap(hero);
  const std::string level = std::to_string(hero.Level == 0 ? 1 : hero.Level) + "/" + std::to_string(hero.LevelCap());
  if (txtLevel) txtLevel->Init(0, level);
  if (txtHp) txtHp->Init(hero.Hp(), GainFormat(below, hero.HpUpNext()));
  if (txtAttack) txtAttack->Init(hero.Attack(), GainFormat(below, hero.AttackUpNext()));
}

void HeroUpgradeUICtrl::OnClickUpgrade() {
  if (isDelay || mHeroData == nullptr) return;
  LocalSave::HeroOne& hero = *mHeroData;
  if (AtLevelCap(hero)) {
    TipsUIManager::Instance().Show(UiTexts::Get(hero.IsMaxAscend() ? "UI_Max_Level_2" : "UI_Max_Level_1"));
    return;
  }
  // Materials come before gold, so the player is not offered gold for an upgrade that would still
  // fail for lack of stones.
  if (ItemCount(hero.UpgradeNeed()) < hero.SoulUpNext()) {
    TipsUIManager::Instance().Show(UiTexts::Get("Tips_EquipMaterialNotEnough"));
    return;
  }
  LocalSave* save = LocalSave::Instance();
  if (save->GetGold() < hero.GoldUpNext()) {
    if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::EHERO_UPGRADE);
    // Asks only for the shortfall: a cost of 500 with 320 gold in hand requests 180.
    WindowUI::ShowGoldBuy(CoinExchangeSource::EHERO_UPGRADE, hero.GoldUpNext() - save->GetGold(),
                          [this](int32_t amount) { OnGoldBuyCallback(amount); });
    return;
  }
  isUpgrated = true;
  if (particleUpgrade) particleUpgrade->Play();
  UiLinks::Get().PlaySound(kSound);
  // Everything below reads hero again and relies on this call having updated that same record.
  save->UpgradeHero(heroID);
  UpdateView();
  // Asked again because this upgrade may have reached the cap. Going from 19 to 20 with a cap of
  // 20 must drop the green gain from the counters.
  const bool below = !AtLevelCap(hero);
  const std::string level = std::to_string(hero.Level == 0 ? 1 : hero.Level) + "/" + std::to_string(hero.LevelCap());
  mAnim = StartCoroutine(StatAnimation(level, 0, GainFormat(below, hero.HpUpNext()), GainFormat(below, hero.AttackUpNext())));
  AnnounceSkill("Passive", currentPassiveLevel, hero.PassiveSkillLevel());
  AnnounceSkill("Active", currentActiveLevel, hero.ActiveSkillLevel());
  // The routine clears this only after its waits, so setting it after the start is not
  // overwritten.
  isDelay = true;
}

// Shows a notice such as "Lv.1  >  Lv.2" when a skill has risen. The old level comes in by
// reference and is moved up at the end, so the same rise is not announced again at the next
// upgrade.
void HeroUpgradeUICtrl::AnnounceSkill(const std::string& suffix, int32_t& current, int32_t now) {
  if (now <= current) return;
  TipsUIManager::Instance().ShowWindow(UiTexts::Get("UI_SKILL_UP_TITTLE"),
                                       "Lv." + std::to_string(current) + "  >  Lv." + std::to_string(now),
                                       SpriteManager::GetSkillIcon(mHeroData->Name() + suffix));
  current = now;
}

void HeroUpgradeUICtrl::OnClose() {
  if (mHeroCtrl) mHeroCtrl->Show(false, false);
  if (isDelay) {
    // Closed by the back key mid-animation: the level is saved; the mask must come down.
    StopCoroutine(mAnim);
    // The stopped routine can no longer clear the flag, and if it stayed true, OnClickUpgrade
    // would ignore every later click.
    isDelay = false;
    WindowUI::ShowMask(false);
  }
}

void HeroUpgradeUICtrl::OnLanguageChange() {
  // The language can change while no hero is loaded, so only the hero's own texts depend on this
  // check.
  if (mHeroData != nullptr) {
    if (txtHeroName) txtHeroName->SetText(mHeroData->ShowName());
    if (txtRarity) txtRarity->SetText(mHeroData->QualityString());
  }
  if (materialRequire) materialRequire->SetText(UiTexts::Get("EquipUI_MaterialTitle"));
  if (statAttribute) statAttribute->SetText(UiTexts::Get("EquipUI_AttributeTitle"));
  if (textUpgrade) textUpgrade->SetText(UiTexts::Get("CardUI_Upgrade"));
  if (labelAscend) labelAscend->SetText(UiTexts::Get("UI_Max_Level_2"));
  if (labelMax) labelMax->SetText(UiTexts::Get("UI_Max"));
}

// ---- ascent window (91) ----

bool HeroAscendUICtrl::AtTopRarity(const LocalSave::HeroOne& hero) const {
  if (hero.CurrentRarity >= static_cast<int32_t>(maxRarity)) return true;
  if (hero.FragmentAscendNext() < 0 || hero.GoldAscendNext() < 0 || hero.NextLevelCap() < 1) {
    ReportOnce("no ascent row", hero.HeroID, hero.CurrentRarity);
    return true;
  }
  return false;
}

void HeroAscendUICtrl::OnInit() {
  auto close = [this] { Close(WindowID::WindowID_HeroAscend, mTransfer ? mTransfer->onRefresh : nullptr); };
  if (BtnBG) BtnBG->onClick = close;
  if (BtnClose) BtnClose->onClick = close;
  if (BtnAscend) BtnAscend->onClick = [this] { OnClickAscend(); };
  // Read once from the table here; every later check in this window compares against this copy.
  maxRarity = LocalModelManager::Instance().HeroAscendModel().MaxRarity();
}

void HeroAscendUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(HeroAscendProxy::NAME);
  const auto* transfer = proxy ? std::any_cast<HeroAscendProxy::Transfer>(&proxy->Data) : nullptr;
  // Assigned on every opening, so a transfer left from an earlier one is cleared when there is
  // none now.
  mTransfer = transfer != nullptr ? std::optional<HeroAscendProxy::Transfer>(*transfer) : std::nullopt;
  LocalSave* save = LocalSave::Instance();
  heroID = mTransfer ? mTransfer->heroID : save->GetHeroID();
  mHeroData = save->GetHeroByID(heroID);
  if (mHeroData == nullptr) {
    SdkManager::Bugly_Report("HeroAscendUICtrl", "no hero " + std::to_string(heroID));
    return;
  }
  UpdateView();
  InitStat();
}

// Shows either the pair of current and next rarity with the arrow, or the single top rarity with
// its note. Pass false to change only the words: a language change leaves the rarity as it was, so
// the colours from UpdateView still hold.
void HeroAscendUICtrl::SetRarityTexts(bool colours) {
  const LocalSave::HeroOne& hero = *mHeroData;
  const bool top = AtTopRarity(hero);
  if (txtRarityFrom) txtRarityFrom->gameObject()->SetActive(!top);
  if (txtRarityTo) txtRarityTo->gameObject()->SetActive(!top);
  if (ObjArrow) ObjArrow->SetActive(!top);
  if (txtRarityMax) txtRarityMax->gameObject()->SetActive(top);
  if (objMax) objMax->SetActive(top);
  if (labelNote) labelNote->gameObject()->SetActive(top);
  const auto colour = [](int32_t rarity) { return Utils::GetColorByRarity(static_cast<RarityType>(rarity)); };
  if (top) {
    if (txtRarityMax) {
      txtRarityMax->SetText(hero.QualityString());
      if (colours) txtRarityMax->SetColor(colour(hero.CurrentRarity));
    }
    return;
  }
  if (txtRarityFrom) {
    txtRarityFrom->SetText(hero.QualityString());
    if (colours) txtRarityFrom->SetColor(colour(hero.CurrentRarity));
  }
  if (txtRarityTo) {
    // The next rarity is named by key, so rarity 3 looks up "equip_quality_4". The return above
    // keeps this from asking for a step beyond the top.
    txtRarityTo->SetText(UiTexts::Get("equip_quality_" + std::to_string(hero.CurrentRarity + 1)));
    if (colours) txtRarityTo->SetColor(colour(hero.CurrentRarity + 1));
  }
}

void HeroAscendUICtrl::SetMaterial() {
  const LocalSave::HeroOne& hero = *mHeroData;
  const int32_t have = ItemCount(hero.AscendNeed());
  const int32_t need = hero.FragmentAscendNext();
  if (!txtMaterialValue) return;
  // With no further ascent there is nothing to compare with, so only the owned count is shown, as
  // in "Fragment: 12", without colour or slash.
  if (need == -1) {
    txtMaterialValue->SetText(UiTexts::Get("UI_Fragment") + ": " + std::to_string(have));
  } else {
    txtMaterialValue->SetText(Fill("{0}: <color={1}>{2}</color>/{3}", {UiTexts::Get("UI_Fragment"),
                                                                        have < need ? "red" : "white",
                                                                        std::to_string(have), std::to_string(need)}));
  }
}

void HeroAscendUICtrl::UpdateView() {
  const LocalSave::HeroOne& hero = *mHeroData;
  if (mHeroCtrl) mHeroCtrl->InitSkin(heroID);
  if (txtHeroName) txtHeroName->SetText(hero.ShowName());
  SetGold(AtTopRarity(hero) ? 0 : hero.GoldAscendNext());
  SetRarityTexts(true);
  SetMaterial();
  if (imgFragment) imgFragment->SetSprite(SpriteManager::GetEquip(hero.AscendNeed()));
}

// The level counter of this window shows the level cap and not the level. A cap of 20 rising to 30
// reads 20 with a green +10. At the top the next cap is not read at all and the gain is 0.
void HeroAscendUICtrl::InitStat() {
  const LocalSave::HeroOne& hero = *mHeroData;
  const bool below = !AtTopRarity(hero);
  if (txtHp) txtHp->Init(hero.Hp(), GainFormat(below, hero.HpAscendNext()));
  if (txtAttack) txtAttack->Init(hero.Attack(), GainFormat(below, hero.AttackAscendNext()));
  if (txtLevel) txtLevel->Init(hero.LevelCap(), GainFormat(below, below ? hero.NextLevelCap() - hero.LevelCap() : 0));
}

void HeroAscendUICtrl::OnClickAscend() {
  if (isDelay || mHeroData == nullptr) return;
  LocalSave::HeroOne& hero = *mHeroData;
  if (AtTopRarity(hero)) {
    TipsUIManager::Instance().Show(UiTexts::Get("UI_Max_Ascend"));
    return;
  }
  // Fragments are checked before gold for the same reason as in the level-up window: gold alone
  // would not help.
  if (hero.Fragment() < hero.FragmentAscendNext()) {
    TipsUIManager::Instance().Show(UiTexts::Get("UI_Not_Enough_Fragment"));
    return;
  }
  LocalSave* save = LocalSave::Instance();
  if (save->GetGold() < hero.GoldAscendNext()) {
    if (PurchaseManager* purchase = PurchaseManager::Instance()) purchase->SetOpenSource(ShopOpenSource::EHERO_UPGRADE);
    WindowUI::ShowGoldBuy(CoinExchangeSource::EHERO_ASCEND, hero.GoldAscendNext() - save->GetGold(),
                          [this](int32_t amount) { OnGoldBuyCallback(amount); });
    return;
  }
  isUpgrated = true;
  if (particleUpgrade) particleUpgrade->Play();
  UiLinks::Get().PlaySound(kSound);
  save->AscendHero(heroID);
  UpdateView();
  isDelay = true;
  // The ascent may have reached the top rarity, so the gains are worked out again from the new
  // state. The counters then end on plain numbers.
  const bool below = !AtTopRarity(hero);
  mAnim = StartCoroutine(StatAnimation(GainFormat(below, below ? hero.NextLevelCap() - hero.LevelCap() : 0), hero.LevelCap(),
                                       GainFormat(below, hero.HpAscendNext()), GainFormat(below, hero.AttackAscendNext())));
}

void HeroAscendUICtrl::OnLanguageChange() {
  if (labelAscend) labelAscend->SetText(UiTexts::Get("UI_Ascend"));
  if (labelMaterialRequire) labelMaterialRequire->SetText(UiTexts::Get("UI_Ascension_Material"));
  if (labelLevelCap) labelLevelCap->SetText(UiTexts::Get("UI_Level_Cap"));
  if (labelAttack) labelAttack->SetText(UiTexts::Get("Attr_Attack"));
  if (labelHP) labelHP->SetText(UiTexts::Get("HP_stat"));
  if (labelMax) labelMax->SetText(UiTexts::Get("UI_Max"));
  if (labelNote) labelNote->SetText(UiTexts::Get("UI_Max_Ascend"));
  // The fixed labels above are translated even with no hero loaded, but the calls below
  // dereference mHeroData and need one.
  if (mHeroData == nullptr) return;
  if (txtHeroName) txtHeroName->SetText(mHeroData->ShowName());
  SetRarityTexts(false);
  SetMaterial();
}
