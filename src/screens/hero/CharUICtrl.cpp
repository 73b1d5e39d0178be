/*
 * Runs the equipment page: worn slots, the sorted bag, materials, hero and artifact.
 * UpdateEquipsList is the central refresh that the callbacks of other windows lead back to; it
 * rebuilds slots and layout at once and deals the cells over time through seq. Wearing goes from
 * OnClickEquip through the information window to WearCallBack, then into a flight whose landing
 * writes the save. ChangeState guards that path: while a piece flies, only a forced change can
 * return the page to normal. Callbacks that may outlive the page hold a Ref to it and test it
 * first.
 */
#include "src/screens/hero/CharUICtrl.h"

#include <algorithm>
#include <memory>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/core/GameTools.h"
#include "src/core/Utils.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/hero/EquipInfoModuleProxy.h"
#include "src/screens/hero/ArtifactScreens.h"
#include "src/screens/hero/EquipCombineProxy.h"
#include "src/screens/hero/HeroListUICtrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/MainScreenLinks.h"
#include "src/tables/GameConfig.h"
#include "src/ui/Facade.h"
#include "src/ui/MainUIScrollRectInsideCtrl.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kWearSound = 1000007;
constexpr float kLayoutDelay = 0.2f;
constexpr float kCellDelay = 0.02f;
constexpr float kHoldFly = 0.5f;
constexpr float kSlotFly = 0.3f;
// The flying cell ends slightly enlarged, so ShowWearCtrl has to set the scale back to 1 before
// the next use.
constexpr float kSlotScale = 1.1f;
constexpr float kMaterialHeaderGap = 70.0f;
constexpr float kMaterialRowGap = 50.0f;
constexpr float kContentTop = 13.0f;
constexpr float kNameGap = 10.0f;
// Parking place for the bag and the collections: they leave the view without being deactivated.
const engine::Vector2 kAway{10000.0f, 0.0f};

GuideManager* Guide() { return MainScreenLinks::Get().Guide(); }

// The equipment guide's second step leads from a bag piece into the equipment window, whose wear button
// is its last step.
constexpr bool kEquipWindowTakesTheGuide = true;
// Passes null through, so callers can hand over a Ref's raw pointer without testing it first.
engine::RectTransform* RectOf(engine::Component* c) {
  return c != nullptr ? c->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}
// Gives null for a null pointer as well as for a transform that is not a RectTransform.
engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }
template <typename T>
void SetText(const engine::Ref<T>& text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetShown(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}
template <typename T>
void SetShown(const engine::Ref<T>& c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}
// Rounds up to whole rows. If ColumnCount were 5, 11 pieces would give (11 + 4) / 5 = 3 rows; an
// empty list gives 0.
int32_t Rows(size_t count) { return static_cast<int32_t>((count + CharUICtrl::ColumnCount - 1) / CharUICtrl::ColumnCount); }
}  // namespace

// ---- sort ----

const char* const CharSortCtrl::sortstrings[CharSortCtrl::sorttypecount] = {"EquipUI_Sort_Quality",
                                                                           "EquipUI_Sort_Position"};

void CharSortCtrl::Awake() {
  if (Button_Sort) Button_Sort->onClick = [this] { OnClickSort(); };
}

// A stored value outside the known types falls back to 0, so the result can index sortstrings
// directly.
int32_t CharSortCtrl::GetSortType() {
  const int32_t type = LocalPrefsEncrypt::GetInt(kPrefKey, 0);
  return type >= 0 && type < sorttypecount ? type : 0;
}

// Both orders group by PropType first. Type 1 then sorts by position and, within it, by falling
// quality; other values use the quality order.
void CharSortCtrl::Sort(std::vector<LocalSave::EquipOne*>& list, int32_t type) {
  // The unique id ends both orders: two copies of one piece never compare equal, so the sort is a
  // strict weak order and the bag keeps the same order between refreshes.
  auto quality = [](const LocalSave::EquipOne* a, const LocalSave::EquipOne* b) {
    if (a->PropType() != b->PropType()) return a->PropType() < b->PropType();
    if (a->Quality() != b->Quality()) return a->Quality() > b->Quality();
    if (a->EquipID != b->EquipID) return a->EquipID < b->EquipID;
    return a->UniqueID < b->UniqueID;
  };
  auto position = [](const LocalSave::EquipOne* a, const LocalSave::EquipOne* b) {
    if (a->PropType() != b->PropType()) return a->PropType() < b->PropType();
    if (a->Position() != b->Position()) return a->Position() < b->Position();
    if (a->Quality() != b->Quality()) return a->Quality() > b->Quality();
    if (a->EquipID != b->EquipID) return a->EquipID < b->EquipID;
    return a->UniqueID < b->UniqueID;
  };
  // The comparators dereference both sides, so null entries have to go before the sort.
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
  if (type == 1)
    std::sort(list.begin(), list.end(), position);
  else
    std::sort(list.begin(), list.end(), quality);
}

std::vector<LocalSave::EquipOne*> CharSortCtrl::GetList(EquipType type) {
  // Remembered so that OnClickSort can fetch the same kind of list again.
  mEquipType = type;
  std::vector<LocalSave::EquipOne*> list = LocalSave::Instance()->GetProps(type, false);
  Sort(list, GetSortType());
  return list;
}

void CharSortCtrl::OnClickSort() {
  // Without a listener nothing could redraw the bag, so the stored type is left unchanged too.
  if (!OnButtonClick) return;
  const int32_t type = (GetSortType() + 1) % sorttypecount;
  // Stored before the listener runs: the page ignores the list it is given and sorts again by the
  // stored type.
  LocalPrefsEncrypt::SetInt(kPrefKey, type);
  SetText(Text_Sort, UiTexts::Get(sortstrings[type]));
  OnButtonClick(GetList(mEquipType));
}

void CharSortCtrl::OnLanguageChange() { SetText(Text_Sort, UiTexts::Get(sortstrings[GetSortType()])); }

// ---- chosen piece ----

void CharEquipChooseCtrl::Init(LocalSave::EquipOne* equip) {
  if (equip == nullptr) return;
  // bShow survives only if the same piece is chosen again in the same place; another id or a
  // changed WearIndex resets it. A null piece leaves the previous choice untouched.
  if (uniqueid.empty() || uniqueid != equip->UniqueID || wearindex != equip->WearIndex) bShow = false;
  uniqueid = equip->UniqueID;
  equipdata = equip;
  wearindex = equip->WearIndex;
}

// ---- page ----

engine::Vector2 CharUICtrl::CellPosition(int32_t i, float y) {
  // Fills rows from left to right and goes down from y. If ColumnCount were 5, cell 7 would sit in
  // column 2, one EquipHeight below the first row.
  return {kStartX + static_cast<float>(i % ColumnCount) * EquipWidth, y - static_cast<float>(i / ColumnCount) * EquipHeight};
}

void CharUICtrl::OnSetArgs(std::any o) {
  // The pointer form of any_cast gives null for an empty or differently typed argument instead of
  // throwing, and the page then has no outer scroll.
  ScrollRectBase* const* scroll = std::any_cast<ScrollRectBase*>(&o);
  mOuterScroll = scroll != nullptr ? *scroll : nullptr;
  if (mInsideCtrl) mInsideCtrl->anotherScrollRect = mOuterScroll;
}

void CharUICtrl::OnInit() {
  // These home positions are what SetParentsAway restores, so they must be read before a state
  // change moves the two parents.
  if (mCollectionsParent) collisionpos = mCollectionsParent->anchoredPosition();
  if (bagParent) bagparentpos = bagParent->anchoredPosition();
  if (mScrollRectBase) mScrollRectBase->bUseScrollEvent = false;
  SetShown(window, false);
  if (engine::RectTransform* rect = RectOf(mScrollRectBase.get())) {
    rect->SetAnchoredPosition({0.0f, fringeHeight});
    // The view is shifted by fringeHeight and grows by the same amount: a sizeDelta of 1000 with a
    // fringeHeight of -50 becomes 950.
    AllHeight = rect->sizeDelta().y + fringeHeight;
    rect->SetSizeDelta({rect->sizeDelta().x, AllHeight});
  }
  if (mInsideCtrl) mInsideCtrl->Event_OnClick = [this] { OnClickScrollView(); };
  if (Button_Light) Button_Light->onClick = [this] { OnClickScrollView(); };
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Char); };
  if (Button_Combine) Button_Combine->onClick = [this] { OnClickCombine(); };
  if (copyitems) {
    if (EquipOneCtrl* cell = UIResourceCreator::Instance().GetEquip<EquipOneCtrl>(copyitems.get())) {
      // One cell built under copyitems serves as the pool's pattern; its holder is hidden
      // afterwards so that the pattern does not show.
      mCachePool.Init(transform(), cell->gameObject());
    }
    copyitems->gameObject()->SetActive(false);
  }
  for (const auto& slot : mEquipBGList)
    if (slot) slot->SetClick([this](int32_t index) { OnClickWearAdd(index); });
  // The sorted list is not used, because UpdateEquipsList fetches its own and also rebuilds the
  // materials and the layout.
  if (mSortCtrl) mSortCtrl->OnButtonClick = [this](const std::vector<LocalSave::EquipOne*>&) { UpdateEquipsList(); };
  if (mCombineRedCtrl) mCombineRedCtrl->SetType(RedNodeType::eWarning);
  if (Button_HeroList) Button_HeroList->onClick = [this] { OnClickHeroList(); };
  if (Button_PlayAnim) Button_PlayAnim->onClick = [this] {
    if (mHeroCtrl) mHeroCtrl->PlayAnim();
  };
  if (BtnArtifact) BtnArtifact->onClick = [this] { OnClickArtifact(); };
  if (BtnSignature) BtnSignature->onClick = [] { TipsUIManager::Instance().Show(UiTexts::Get("Main_CommingSoon")); };
  OnLanguageChange();
}

void CharUICtrl::OnOpen() {
  bOpened = true;
  SetShown(mMaterialLineCtrl, false);
  if (window && !window->activeSelf()) window->SetActive(true);
  LocalSave* save = LocalSave::Instance();
  // An open without a close in between would otherwise leave two update actions registered, with a
  // token for just one of them.
  if (mUpdateToken) save->Equip_RemoveUpdateAction(*mUpdateToken);
  // The save keeps this callback, so it holds a Ref and tests it instead of relying on a raw this.
  engine::Ref<CharUICtrl> self(this);
  mUpdateToken = save->Equip_AddUpdateAction([self] {
    if (self) self->UpdateAttribute();
  });
  UpdateAttribute();
  // Not forced: if a flight from before a close is still running, its state stays until the
  // landing resets it.
  ChangeState(UIState::eNormal);
  mClickEquip = nullptr;
  if (mChooseCtrl) mChooseCtrl->transform()->SetPosition({9999.0f, 0.0f, 0.0f});
  UpdateEquipsList();
  if (mScrollRectBase) mScrollRectBase->SetVerticalNormalizedPosition(1.0f);
  if (GuideManager* guide = Guide()) guide->mHero.GoNext(1, RectOf(Button_HeroList.get()));
  UpdateArtifact();
  if (GuideManager* guide = Guide()) guide->mArtifact.GoNext(1, RectOf(BtnArtifact.get()));
}

void CharUICtrl::OnClose() {
  // Cells are released and seq is killed below, so no pending callback deals cells into the closed
  // page.
  mCachePool.clear();
  bOpened = false;
  if (mHeroCtrl) mHeroCtrl->Show(false, false);
  if (mUpdateToken) LocalSave::Instance()->Equip_RemoveUpdateAction(*mUpdateToken);
  mUpdateToken.reset();
  seq.Kill();
}

void CharUICtrl::OnDestroy() {
  // The page can go without a close (the home screen torn down): nothing may call back into it.
  if (mUpdateToken) {
    // During teardown the save may be gone already; this accessor's result is therefore tested
    // before use.
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->Equip_RemoveUpdateAction(*mUpdateToken);
  }
  mUpdateToken.reset();
  seq.Kill();
}

void CharUICtrl::OnLanguageChange() {
  if (LocalSave::HeroOne* hero = LocalSave::Instance()->GetHero()) SetText(TxtHeroName, hero->ShowName());
  SetText(mLineCtrl, UiTexts::Get("EquipUI_MyEquip"));
  SetText(mMaterialLineCtrl, UiTexts::Get("EquipUI_Materials"));
  SetText(Text_Combine, UiTexts::Get("UI_BLACKSMITH"));
  SetText(Text_MyCollections, UiTexts::Get("EquipUI_MyCollections"));
  SetText(txtHeroList, UiTexts::Get("UI_HeroList"));
  if (mSortCtrl) mSortCtrl->OnLanguageChange();
}

void CharUICtrl::UpdateAttribute() {
  std::unique_ptr<SelfAttributeData> shown = BattleLogic::SelfAttributeShow();
  if (!shown) return;
  SetText(HpAttribute, std::to_string(shown->attribute.HPValue.Value));
  SetText(AttAttribute, std::to_string(shown->attribute.AttackValue.Value));
}

// Rebuilds the page from the save. Old cells, the item list and the pending sequence are dropped
// first, because queued callbacks hold record pointers from the previous lists.
void CharUICtrl::UpdateEquipsList() {
  LocalSave* save = LocalSave::Instance();
  mCachePool.clear();
  if (mCombineRedCtrl) {
    const bool fusible = save->Equip_can_combine_count() > 0;
    mCombineRedCtrl->gameObject()->SetActive(fusible);
    if (fusible) mCombineRedCtrl->SetValue(1);
  }
  save->Equip_SetRefresh();
  mEquipItemList.clear();
  seq.Kill();
  seq = engine::Tweens::NewSequence();
  seq.SetTarget(this);

  // Slots are emptied before the worn pieces are put in, so that a slot whose piece was taken off
  // does not keep showing it.
  for (const auto& slot : mEquipBGList)
    if (slot) slot->Init(nullptr);
  for (LocalSave::EquipOne* one : save->GetHaveEquips(true)) {
    // A WearIndex outside the slot list, such as the negative one of an unworn piece, has no slot
    // to fill.
    if (one == nullptr || one->WearIndex < 0 || one->WearIndex >= static_cast<int32_t>(mEquipBGList.size())) continue;
    if (const auto& slot = mEquipBGList[static_cast<size_t>(one->WearIndex)]) slot->Init(one);
  }

  const std::vector<LocalSave::EquipOne*> bag = mSortCtrl ? mSortCtrl->GetList(EquipType::eEquip)
                                                          : save->GetProps(EquipType::eEquip, false);
  // The first cell appears 0.2 s after the rebuild; headers and content size are set right away.
  seq.AppendInterval(kLayoutDelay);
  AddBags(bag, kStartY, 0);
  const float h1 = static_cast<float>(Rows(bag.size()) * EquipHeight);
  // The lower edge of the bag rows. With an EquipHeight of 150, two rows put it 300 below kStartY;
  // an empty bag leaves it at kStartY.
  const float y1 = kStartY - h1;

  const std::vector<LocalSave::EquipOne*> materials = save->GetAllMaterials();
  float h2 = 0.0f;
  if (!materials.empty()) {
    // The header lies 70 above the bag's lower edge and the first material row 50 below it, so 120
    // separate the two.
    materialLineY = y1 + kMaterialHeaderGap;
    if (mMaterialLineCtrl) {
      mMaterialLineCtrl->gameObject()->SetActive(true);
      if (engine::RectTransform* rect = RectOf(mMaterialLineCtrl.get()))
        rect->SetAnchoredPosition({rect->anchoredPosition().x, materialLineY});
    }
    // Passing the bag's size continues the cell numbering: after 7 bag pieces the first material
    // cell is named EquipOne7.
    AddBags(materials, y1 - kMaterialRowGap, bag.size());
    h2 = static_cast<float>(Rows(materials.size()) * EquipHeight);
  } else {
    SetShown(mMaterialLineCtrl, false);
  }
  SetText(Text_EmptyHolder, bag.empty() && materials.empty() ? UiTexts::Get("no_equipment_UI") : std::string());
  mCachePool.hold(static_cast<int32_t>(bag.size() + materials.size()));

  if (mScrollRectBase && mScrollRectBase->content() && board) {
    engine::RectTransform* content = mScrollRectBase->content();
    // Height is computed from the row counts, not from the cells, which do not exist yet. A board
    // at y -400 adds 400, since its offset is subtracted.
    const float height = kContentTop + h1 + h2 - board->anchoredPosition().y + board->sizeDelta().y +
                         static_cast<float>(BottomHeight) - fringeHeight;
    content->SetSizeDelta({content->sizeDelta().x, height});
  }
  UpdateHero();
  if (NodeHeroList) NodeHeroList->SetActive(save->GetCanUpgradeHeroCount() > 0);
}

// Appends one callback and one 0.02 s pause for each piece to seq, so 20 pieces take 0.4 s.
// Positions are fixed now, while pool cells are taken when the callback runs. The record pointers
// are captured as they are, so seq must be killed before the list it was built from goes out of
// date.
void CharUICtrl::AddBags(const std::vector<LocalSave::EquipOne*>& list, float y, size_t first) {
  for (size_t i = 0; i < list.size(); ++i) {
    LocalSave::EquipOne* one = list[i];
    const engine::Vector2 at = CellPosition(static_cast<int32_t>(i), y);
    const size_t index = first + i;
    seq.AppendCallback([this, one, at, index] {
      EquipOneCtrl* cell = mCachePool.get();
      if (cell == nullptr || !bagParent) return;
      // Each cell by its place in the bag: a path names one cell, not the first of many copies.
      cell->gameObject()->SetName("EquipOne" + std::to_string(index));
      GameTools::SetParentNormal(cell->gameObject(), bagParent.get());
      if (engine::RectTransform* rect = RectOf(cell->transform())) rect->SetAnchoredPosition(at);
      cell->Init(one);
      cell->UpdateRedShow();
      // Slot -1 marks a bag piece, so OnClickEquip sets no slot index for it.
      cell->OnClickEvent = [this](EquipOneCtrl* c) { OnClickEquip(c, -1); };
      mEquipItemList.push_back(cell);
      // Only a piece the hero can wear: the window's class lock would cover the wear button the guide
      // points at next.
      if (kEquipWindowTakesTheGuide && one->PropType() == EquipType::eEquip && !bGuide1 &&
          LocalSave::Instance()->Equip_is_same_Class(*one))
        if (GuideManager* guide = Guide()) guide->mEquip.GoNext(1, RectOf(cell->transform()));
    });
    seq.AppendInterval(kCellDelay);
  }
}

void CharUICtrl::UpdateHero() {
  LocalSave* save = LocalSave::Instance();
  if (mHeroCtrl) {
    // The model gets its weapon, clothes, skin and both pets before Show, so it appears fully
    // dressed.
    mHeroCtrl->InitWeapon(save->Equip_GetWeapon());
    mHeroCtrl->InitCloth(save->Equip_GetCloth());
    mHeroCtrl->InitSkin(save->GetHeroID());
    mHeroCtrl->InitPet(0, save->Equip_GetPet(0));
    mHeroCtrl->InitPet(1, save->Equip_GetPet(1));
    mHeroCtrl->Show(true, false);
  }
  LocalSave::HeroOne* hero = save->GetHero();
  if (hero == nullptr) return;
  if (TxtHeroName) {
    TxtHeroName->SetText(hero->ShowName());
    TxtHeroName->SetColor(Utils::GetColorByRarity(static_cast<RarityType>(hero->CurrentRarity)));
  }
  if (ImgClass) {
    ImgClass->SetSprite(SpriteManager::GetClassIcon(hero->Class()));
    if (TxtHeroName) {
      const engine::Vector3 name = TxtHeroName->transform()->localPosition();
      // Places the icon left of the centred name: with the name at x 0 and 200 wide, x = 0 - 100 -
      // 10 = -110. The width depends on the text, so this has to follow SetText.
      ImgClass->transform()->SetLocalPosition({name.x - TxtHeroName->preferredWidth() / 2.0f - kNameGap, name.y, name.z});
    }
  }
}

// Shows one of three states: locked, open with nothing worn (id 0), or open with a worn artifact.
// Stars and the upgrade mark are hidden first, so the early returns below leave nothing from an
// earlier state.
void CharUICtrl::UpdateArtifact() {
  const bool open = GameConfig::GetOpenArtifact();
  LocalSave::EquipData* bag = LocalSave::Instance()->GetEquips();
  const int32_t id = bag != nullptr ? bag->CurrentArtifactID : 0;
  SetShown(ArtLock, !open);
  SetShown(ArtPlus, open && id == 0);
  SetShown(ImgArtifact, open && id != 0);
  for (const auto& star : ArtStars) SetShown(star, false);
  SetShown(UpParentArtifact, false);
  if (!open || bag == nullptr) {
    if (RedNodeArtifact) {
      RedNodeArtifact->SetType(RedNodeType::eRedCount);
      RedNodeArtifact->SetValue(0);
    }
    return;
  }
  if (RedNodeArtifact) {
    // One mark has to serve two messages, so artifacts that can be worn go before new ones; n is
    // reused for the second count. With 2 wearable and 5 new, the mark shows 2.
    if (int32_t n = bag->ArtifactGetCanWearCount(); n >= 1) {
      RedNodeArtifact->SetType(RedNodeType::eRedWear);
      RedNodeArtifact->SetValue(n);
    } else if (n = bag->ArtifactGetNewCount(); n >= 1) {
      RedNodeArtifact->SetType(RedNodeType::eRedNew);
      RedNodeArtifact->SetValue(n);
    } else {
      RedNodeArtifact->SetValue(0);
    }
  }
  if (id == 0) return;
  SetShown(UpParentArtifact, bag->ArtifactGetCanUpCount() > 0);
  if (ImgArtifact) ImgArtifact->SetSprite(SpriteManager::GetArtifactIcon(id));
  const ArtifactOne* worn = bag->ArtifactGetEquipped();
  const int32_t tier = worn != nullptr ? worn->CurrentTier : 0;
  // Lights the stars below the tier: tier 3 shows stars 0, 1 and 2. A missing record counts as
  // tier 0.
  for (size_t i = 0; i < ArtStars.size(); ++i) SetShown(ArtStars[i], static_cast<int32_t>(i) < tier);
}

void CharUICtrl::OnClickHeroList() {
  if (GuideManager* guide = Guide()) guide->mHero.CurrentOver(1);
  LocalSave* save = LocalSave::Instance();
  // The list opens with the current hero selected, whatever was selected there before.
  if (LocalSave::HeroData* roster = save->mHero()) roster->SetSelectedHero(roster->CurrentHeroID);
  Facade::Instance().RegisterProxy(std::make_shared<HeroListProxy>(HeroListProxy::Transfer{[this] {
    UpdateAttribute();
    UpdateEquipsList();
    // Runs last because a change of hero can leave a weapon of the wrong class in the slot; it
    // rebuilds the list again if it takes the weapon off.
    CheckHeroWeapon();
  }}));
  WindowUI::ShowWindow(WindowID::WindowID_HeroList);
}

void CharUICtrl::OnClickCombine() {
  Facade::Instance().RegisterProxy(std::make_shared<EquipCombineProxy>(EquipCombineProxy::Transfer{[this] {
    // The window may report back after this page has closed; rebuilding then would restart seq and
    // take cells from the pool.
    if (bOpened) UpdateEquipsList();
  }}));
  WindowUI::ShowWindow(WindowID::WindowID_EquipCombine);
}

void CharUICtrl::OnClickArtifact() {
  // Stops before the guide step is completed, so a tap on the locked button does not use it up.
  if (!GameConfig::GetOpenArtifact()) {
    TipsUIManager::Instance().Show(UiTexts::Get("EquipUI_Unlock", {GameConfig::GetOpenArtifactRequirement()}));
    return;
  }
  if (GuideManager* guide = Guide()) guide->mArtifact.CurrentOver(1);
  LocalSave::EquipData* bag = LocalSave::Instance()->GetEquips();
  const int32_t id = bag != nullptr ? bag->CurrentArtifactID : 0;
  auto refresh = [this] {
    UpdateArtifact();
    UpdateAttribute();
  };
  // A worn artifact opens its own information; without one the list opens to choose from. Both
  // return through refresh, as attributes can change with the artifact.
  if (id != 0) {
    Facade::Instance().RegisterProxy(std::make_shared<ArtifactInfoProxy>(ArtifactTransfer{id, refresh}));
    WindowUI::ShowWindow(WindowID::WindowID_ArtifactInfo);
  } else {
    Facade::Instance().RegisterProxy(std::make_shared<ArtifactListProxy>(ArtifactTransfer{0, refresh}));
    WindowUI::ShowWindow(WindowID::WindowID_ArtifactList);
  }
}

// Records the tapped cell and its piece for the callbacks, then opens the information window. Slot
// is the worn slot's index, or -1 for a bag piece. The choice is stored before the fling test, so
// a tap that ends a fling changes it without opening the window.
void CharUICtrl::OnClickEquip(EquipOneCtrl* cell, int32_t slot) {
  if (cell == nullptr || cell->equipdata() == nullptr) return;
  if (GuideManager* guide = Guide()) guide->mEquip.CurrentOver(1);
  if (mChooseCtrl) {
    mChooseCtrl->Init(cell->equipdata());
    if (slot >= 0) mChooseCtrl->SetIndex(slot);
  }
  mClickEquip = cell;
  // A tap that ends a fling is not a choice.
  if (mScrollRectBase && (mScrollRectBase->velocity().x != 0.0f || mScrollRectBase->velocity().y != 0.0f)) return;
  EquipInfoModuleProxy::Transfer transfer;
  transfer.one = *cell->equipdata();
  transfer.updatecallback = [this] { UpgradeCallBack(); };
  transfer.wearcallback = [this] { WearCallBack(); };
  transfer.dismantlecallback = [this] { DismantleCallBack(); };
  Facade::Instance().RegisterProxy(std::make_shared<EquipInfoModuleProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipInfo);
}

void CharUICtrl::OnClickScrollView() {
  // A tap on empty space cancels the choice of a slot. In the flying states it does nothing, so
  // the landing is not disturbed.
  if (state == UIState::eWear) ChangeState(UIState::eNormal);
}

void CharUICtrl::UpgradeCallBack() {
  if (mClickEquip) {
    // The tapped cell is redrawn from its record before the list is rebuilt; a worn piece's cell
    // keeps its own button off, since the slot takes the tap.
    mClickEquip->Init();
    if (mClickEquip->equipdata() != nullptr && mClickEquip->equipdata()->IsWear()) mClickEquip->SetButtonEnable(false);
  }
  UpdateEquipsList();
}

void CharUICtrl::DismantleCallBack() {
  if (mClickEquip) UpdateEquipsList();
}

// One button serves both directions: a worn piece is taken off, another is put on. Both work from
// the piece that OnClickEquip stored in mChooseCtrl.
void CharUICtrl::WearCallBack() {
  if (mClickEquip && mChooseCtrl && mChooseCtrl->equipdata != nullptr) {
    if (mChooseCtrl->equipdata->IsWear()) {
      // The slot comes from the record, because OnClickUnwear reads it back with GetIndex.
      mChooseCtrl->SetIndex(mChooseCtrl->equipdata->WearIndex);
      OnClickUnwear();
    } else {
      OnClickWear();
    }
  }
  LocalSave* save = LocalSave::Instance();
  if (GuideManager* guide = Guide(); guide != nullptr && guide->mHero.process != 3 && save->GetUnlockedHeroCount() > 1) {
    guide->mHero.process = 2;
    guide->mHero.GoNext(1, RectOf(Button_HeroList.get()));
  }
}

// Creates the flying cell on first use and reuses it afterwards. It sits under the bag's parent,
// not the bag itself, so SetParentsAway can move the bag without taking the cell along. Gives null
// when there is no parent or no cell could be made.
EquipOneCtrl* CharUICtrl::WearCtrl() {
  if (!_WearCtrl && bagParent && bagParent->parent()) {
    _WearCtrl = UIResourceCreator::Instance().GetEquip<EquipOneCtrl>(bagParent->parent());
    if (_WearCtrl) {
      _WearCtrl->SetButtonEnable(false);
      _WearCtrl->transform()->SetLocalPosition({10000.0f, 0.0f, 0.0f});
    }
  }
  return _WearCtrl.get();
}

void CharUICtrl::ShowWearCtrl(LocalSave::EquipOne* equip, engine::Transform* from) {
  EquipOneCtrl* cell = WearCtrl();
  if (cell == nullptr) return;
  cell->gameObject()->SetActive(true);
  cell->Init(equip);
  // Set again after Init, so the cell does not catch taps meant for the slots.
  cell->SetButtonEnable(false);
  // Uses the world position, as the tapped cell has a different parent. Without a source the cell
  // starts from where it was last.
  if (from != nullptr) cell->transform()->SetPosition(from->position());
  cell->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
}

// Moves the flying cell into a slot and writes the save on landing. A bad slot, missing cell or
// null piece returns before the flight starts.
void CharUICtrl::FlyIntoSlot(int32_t slot, LocalSave::EquipOne* equip) {
  EquipOneCtrl* cell = WearCtrl();
  EquipBGCtrl* bg = slot >= 0 && slot < static_cast<int32_t>(mEquipBGList.size()) ? mEquipBGList[static_cast<size_t>(slot)].get() : nullptr;
  if (cell == nullptr || bg == nullptr || equip == nullptr) return;
  // The id is kept instead of the pointer, since the record may be gone by the time the flight
  // lands.
  const std::string uniqueid = equip->UniqueID;
  // The flight is not killed by a close: it still wears the piece and saves.
  engine::Sequence fly = engine::Tweens::NewSequence();
  fly.Append(engine::TransformTweens::Move(cell->transform(), bg->transform()->position(), kSlotFly));
  // Joined, so move and scale run together and the landing comes after 0.3 s, not 0.6 s.
  fly.Join(engine::TransformTweens::Scale(cell->transform(), {kSlotScale, kSlotScale, 1.0f}, kSlotFly));
  engine::Ref<CharUICtrl> self(this);
  engine::Ref<EquipBGCtrl> target(bg);
  fly.OnComplete([self, target, slot, uniqueid] {
    LocalSave* save = LocalSave::Instance();
    LocalSave::EquipOne* piece = save->GetEquipByUniqueID(uniqueid);
    if (piece == nullptr) return;  // gone meanwhile: the record reports it
    if (target) target->Init(piece);
    // The save is written before self is tested: the piece is worn even if the page has gone
    // during the flight.
    save->EquipWear(*piece, slot);
    if (!self) return;
    // Has to be forced, because ChangeState refuses to leave the two flying states otherwise.
    // Without it the page would stay deaf to slot taps.
    self->ChangeState(UIState::eNormal, true);
    self->UpdateEquipsList();
  });
}

// Puts on the chosen piece. If the save names a slot, the piece flies there at once; if slot stays
// negative, the piece moves to the hold position and the page waits in eWear for a tap on a slot.
void CharUICtrl::OnClickWear() {
  if (!mChooseCtrl || mChooseCtrl->equipdata == nullptr) return;
  LocalSave::EquipOne* piece = mChooseCtrl->equipdata;
  if (mScrollRectBase) mScrollRectBase->SetEnabled(true);
  int32_t slot = -1;
  LocalSave::Instance()->Equip_GetCanWearIndex(*piece, slot);
  engine::Transform* from = mClickEquip ? mClickEquip->transform() : nullptr;
  if (slot < 0) {
    // The cell is placed on the tapped piece before eWear moves the bag away; afterwards the start
    // position would be off screen.
    ShowWearCtrl(piece, from);
    ChangeState(UIState::eWear);
    if (wearctrlpos && WearCtrl() != nullptr)
      engine::TransformTweens::Move(WearCtrl()->transform(), wearctrlpos->position(), kHoldFly);
    return;
  }
  UiLinks::Get().PlaySound(kWearSound);
  if (slot < static_cast<int32_t>(mEquipBGList.size()) && mEquipBGList[static_cast<size_t>(slot)] && wearctrlpos) {
    const engine::Vector3 hold = wearctrlpos->position();
    // The old piece moves out towards the hold position. No callback is passed, as the save
    // changes when the new piece lands.
    mEquipBGList[static_cast<size_t>(slot)]->Unwear(hold.x, hold.y, hold.z, nullptr);
  }
  // Entered before the flight starts, so slot taps are ignored until FlyIntoSlot's landing forces
  // the normal state.
  ChangeState(UIState::eEmptyWearing);
  ShowWearCtrl(piece, from);
  FlyIntoSlot(slot, piece);
  MissAllAdd();
}

// A slot tap depends on the state. In eWear it puts the held piece into that slot, in eNormal it
// opens the information of the piece worn there, and during a flight it does nothing.
void CharUICtrl::OnClickWearAdd(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(mEquipBGList.size()) || !mEquipBGList[static_cast<size_t>(index)]) return;
  EquipBGCtrl* bg = mEquipBGList[static_cast<size_t>(index)].get();
  if (state == UIState::eWear) {
    EquipOneCtrl* cell = WearCtrl();
    if (cell == nullptr || cell->equipdata() == nullptr) return;
    UiLinks::Get().PlaySound(kWearSound);
    // Leaves eWear before the flight begins, so a second tap cannot send the same piece to another
    // slot.
    ChangeState(UIState::eWearing);
    if (wearctrlpos) {
      const engine::Vector3 hold = wearctrlpos->position();
      bg->Unwear(hold.x, hold.y, hold.z, nullptr);
    }
    FlyIntoSlot(index, cell->equipdata());
    MissAllAdd();
    for (const auto& slot : mEquipBGList)
      if (slot) slot->UpdateButtonEnable();
  } else if (state == UIState::eNormal && bg->GetIsWear() && bg->ctrl() != nullptr) {
    OnClickEquip(bg->ctrl(), index);
  }
}

// Takes off the piece in the slot stored by SetIndex. The slot plays the move first and the save
// changes in its callback.
void CharUICtrl::OnClickUnwear() {
  if (!mChooseCtrl) return;
  const int32_t slot = mChooseCtrl->GetIndex();
  if (slot < 0 || slot >= static_cast<int32_t>(mEquipBGList.size()) || !mEquipBGList[static_cast<size_t>(slot)]) return;
  EquipBGCtrl* bg = mEquipBGList[static_cast<size_t>(slot)].get();
  // Without a hold position the piece moves to the slot's own place, that is, it stays where it
  // is.
  const engine::Vector3 hold = wearctrlpos ? wearctrlpos->position() : bg->transform()->position();
  engine::Ref<CharUICtrl> self(this);
  bg->Unwear(hold.x, hold.y, hold.z, [self](LocalSave::EquipOne* piece) {
    // The save is changed whether or not the page still exists; the refresh needs the page.
    if (piece != nullptr) LocalSave::Instance()->EquipUnwear(piece->UniqueID);
    if (self) self->UpdateEquipsList();
  });
  bg->MissAdd();
  UiLinks::Get().PlaySound(kWearSound);
}

// Takes off a weapon that the current hero's class cannot use. An empty weapon slot, an unknown id
// and a fitting weapon leave everything as it is, without a rebuild.
void CharUICtrl::CheckHeroWeapon() {
  LocalSave* save = LocalSave::Instance();
  const std::optional<std::string> weapon = save->Equip_GetWeaponUniqueID();
  if (!weapon) return;
  // A class-0 weapon fits every hero.
  const LocalSave::EquipOne* one = save->GetEquipByUniqueID(*weapon);
  if (one == nullptr || one->Class() == 0 || save->Equip_Weapon_SameClass(*weapon)) return;
  save->EquipUnwear(*weapon);
  UpdateEquipsList();
}

void CharUICtrl::MissAllAdd() {
  for (const auto& slot : mEquipBGList)
    if (slot) slot->MissAdd();
}

void CharUICtrl::SetParentsAway(bool away) {
  if (mCollectionsParent) mCollectionsParent->SetAnchoredPosition(away ? kAway : collisionpos);
  if (bagParent) bagParent->SetAnchoredPosition(away ? kAway : bagparentpos);
}

// Asking for the current state does nothing, even with force. Leaving eWearing or eEmptyWearing
// needs force, which the landing in FlyIntoSlot passes; so an unforced eNormal from OnOpen during
// a flight is refused, while eWear to eNormal on a cancelling tap goes through.
void CharUICtrl::ChangeState(UIState value, bool force) {
  if (value == state) return;
  if ((state == UIState::eWearing || state == UIState::eEmptyWearing) && !force) return;
  state = value;
  switch (value) {
    case UIState::eNormal:
      SetParentsAway(false);
      // Tests the field instead of calling WearCtrl(), which would create the cell just to hide
      // it.
      if (_WearCtrl) _WearCtrl->gameObject()->SetActive(false);
      for (const auto& slot : mEquipBGList)
        if (slot) slot->UpdateButtonEnable();
      MissAllAdd();
      break;
    case UIState::eWear: {
      SetParentsAway(true);
      if (mScrollRectBase) mScrollRectBase->SetVerticalNormalizedPosition(1.0f);
      MissAllAdd();
      // The buttons are switched off for the whole slot list first, then on again for the slots
      // that fit the piece, so a tap can land on a fitting slot only. Going back to eNormal
      // restores them through UpdateButtonEnable.
      for (const auto& slot : mEquipBGList)
        if (slot) slot->SetButtonEnable(false);
      const LocalSave::EquipOne* piece = mChooseCtrl ? mChooseCtrl->equipdata : nullptr;
      if (piece == nullptr) break;
      for (int32_t index : LocalSave::Instance()->Equip_GetCanWears(piece->Position())) {
        if (index < 0 || index >= static_cast<int32_t>(mEquipBGList.size()) || !mEquipBGList[static_cast<size_t>(index)]) continue;
        mEquipBGList[static_cast<size_t>(index)]->ShowAdd(true);
        mEquipBGList[static_cast<size_t>(index)]->SetButtonEnable(true);
      }
      break;
    }
    case UIState::eWearing:
      // Nothing to redraw: the state exists to block taps and unforced changes during the flight.
      break;
    case UIState::eEmptyWearing:
      if (mScrollRectBase) mScrollRectBase->SetVerticalNormalizedPosition(1.0f);
      break;
  }
}
