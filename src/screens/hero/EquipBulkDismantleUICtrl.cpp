/*
 * Runs the bulk dismantle page with its grid cells, by-quality panel and refund preview. InitUI
 * copies the low-quality pieces from the save into mList, sorts them, and lets the grid bind its
 * cells to those copies through UpdateChildCallBack. Taps on cells and toggles in the panel both
 * edit mListChosen, which the cells read through a pointer; the marks, the button and the sums are
 * then refreshed from it. OnClickDismantle hands the choice to EquipCombineRule, shows what was
 * granted and runs InitUI again.
 */
#include "src/screens/hero/EquipBulkDismantleUICtrl.h"

#include "engine/scene/GameObject.h"
#include "src/screens/hero/CraftTabLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/screens/hero/EquipCombineRule.h"
#include "src/ui/InfinityScrollGroup.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Back at the place the template gives it: the centre of its cell, whatever pivot the grid gave the cell.
void RestAt(engine::Transform* t) {
  if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition({0, 0});
  else if (t != nullptr) t->SetLocalPosition({0, 0, 0});
}


void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}

void Pop(SequencePool& pool, engine::Transform* t, float seconds) {
  if (t == nullptr) return;
  t->SetLocalScale({0, 0, 0});
  engine::Sequence pop = pool.Get();
  // OutBack overshoots the full size a little before settling at 1, which gives the pop its
  // bounce.
  pop.Append(engine::TransformTweens::Scale(t, 1.0f, seconds).SetEase(engine::Ease::OutBack));
}

}  // namespace

// ---- EquipDismantleOne ----

void EquipDismantleOne::Awake() {
  if (mButton) {
    mButton->onClick = [this] {
      if (OnButtonClick) OnButtonClick(this);
    };
  }
}

// Runs again whenever the grid gives the cell another piece, so it sets anew whatever the previous
// piece left: picture, worn mark, red dot, choice mark, position and scale. The equipment cell
// inside is created once and then refilled.
void EquipDismantleOne::Init(int32_t index, LocalSave::EquipOne* data, const std::vector<LocalSave::EquipOne>* chosen) {
  mIndex = index;
  mData = data;
  listSelected = chosen;
  if (mButton) mButton->SetEnable(true);
  if (!mEquip && equiparent) {
    mEquip = UIResourceCreator::Instance().GetEquip(equiparent.get());
    if (mEquip) mEquip->ShowAniEnable(false);
  }
  if (mEquip) {
    mEquip->Init(data);
    mEquip->UpdateWear();
    mEquip->SetButtonEnable(false);
    if (mEquip->mRedCtrl) mEquip->mRedCtrl->SetValue(0);
  }
  UpdateChoose();
  if (child_ani) {
    RestAt(child_ani.get());
    child_ani->SetLocalScale({1, 1, 1});
  }
}

bool EquipDismantleOne::isChoose() const {
  if (listSelected == nullptr || mData == nullptr) return false;
  const std::string& id = mData->UniqueID;
  // The chosen list holds copies, so a piece is recognised by its UniqueID and not by its address.
  return std::any_of(listSelected->begin(), listSelected->end(),
                     [&id](const LocalSave::EquipOne& one) { return one.UniqueID == id; });
}

void EquipDismantleOne::UpdateChoose() { SetActive(mChoose, isChoose()); }

// ---- EquipDismantleOption ----

engine::Toggle* EquipDismantleOption::ToggleOf(int32_t quality) const {
  switch (quality) {
    case 3: return EpicChoose.get();
    case 2: return RareChoose.get();
    case 1: return CommonChoose.get();
    default: return nullptr;
  }
}

void EquipDismantleOption::Init() {
  if (bInit) return;
  bInit = true;
  if (deselectButton) deselectButton->gameObject()->SetActive(false);
  SetActive(childObj, false);
  // The toggles are cleared silently and before the listeners are added below, so this reset
  // cannot reach the page as a change of the choice.
  for (int32_t quality : {3, 2, 1}) {
    if (engine::Toggle* toggle = ToggleOf(quality)) toggle->SetIsOnWithoutNotify(false);
  }
  for (int32_t quality : {3, 2, 1}) {
    if (engine::Toggle* toggle = ToggleOf(quality)) {
      toggle->onValueChanged.Add([this, quality](bool on) {
        if (OnInvokeOption) OnInvokeOption(quality, on);
      });
    }
  }
  if (deselectButton) deselectButton->onClick = [this] { Show(false); };
}

void EquipDismantleOption::Show(bool value) {
  SetActive(childObj, value);
  if (deselectButton) deselectButton->gameObject()->SetActive(value);
  if (value && ani) ani->Play(kShowClip);
}

// ---- EquipDismantleResult ----

void EquipDismantleResult::SetRewardValue(int64_t gold, int64_t material) {
  // Hides both groups, even if there is material, and returns before the counters are touched. The
  // old sums therefore stay as the next starting point: after 300 and then an empty choice, a new
  // sum of 120 counts down from 300.
  if (gold < 1) {
    SetActive(GoldGO, false);
    SetActive(EnhanceGO, false);
    return;
  }
  // Only the step from hidden to shown makes the groups grow in; further changes while they are
  // visible just move the numbers.
  if (GoldGO && !GoldGO->activeSelf()) {
    for (const auto& group : {GoldGO, EnhanceGO}) {
      if (!group) continue;
      group->SetActive(true);
      engine::Transform* parent = group->transform()->parent();
      if (parent == nullptr) continue;
      parent->SetLocalScale({0, 0, 0});
      engine::TransformTweens::Scale(parent, 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
    }
  }
  auto count = [](engine::Tween& tween, const engine::Ref<engine::Text>& text, int64_t& shown, int64_t to) {
    if (tween.IsActive()) tween.Kill(false);
    const int64_t from = shown;
    // The target is stored at once, not when the count ends. A count to 100 that is cut off at 40
    // by a new sum of 250 goes on from 100 to 250.
    shown = to;
    engine::Ref<engine::Text> label = text;
    tween = engine::Tweens::Float(static_cast<float>(from), static_cast<float>(to), kCountSeconds, [label](float v) {
      if (label) label->SetText(std::to_string(static_cast<int64_t>(std::lround(v))));
    });
  };
  count(mGoldTween, GoldNum, goldTW, gold);
  count(mEnhanceTween, EnhanceNum, enhanceTW, material);
}

// ---- EquipBulkDismantleUICtrl ----

void EquipBulkDismantleUICtrl::OnInit() {
  // The set-up must not run twice: FitCraftTab adds to the title position and view size it finds,
  // and would shift them again.
  if (bInited) return;
  bInited = true;
  mPool = LocalObjctPool::Create(transform());
  SetActive(copyitems, false);
  if (BtnOption) BtnOption->onClick = [this] { OnClickOption(); };
  if (Button_Dismantle) Button_Dismantle->onClick = [this] { OnClickDismantle(); };
  if (mOptionCtrl) {
    mOptionCtrl->Init();
    mOptionCtrl->OnInvokeOption = [this](int32_t quality, bool on) { OnInvokeOption(quality, on); };
  }
  const engine::Vector2 fitted = FitCraftTab(transform(), titletransform.get(), mScrollRect.get());
  if (mScrollRect) scrollsize = fitted;
  if (mInfinity) {
    if (!mInfinity->infinity) mInfinity->infinity = mInfinity->GetComponent<Qor::UI::InfinityScrollGroup>();
    mInfinity->copyItem = copyone ? engine::Ref<engine::GameObject>(copyone->gameObject()) : engine::Ref<engine::GameObject>();
    // Enough rows to fill the view, plus one for the rows cut at its edges while scrolling. For a
    // view 900 high, 900 / 140 is about 6.4, rounded up to 7, plus 1 makes 8 rows of 5, or 40
    // cells.
    mInfinity->initDisplayCount = LineCount * (static_cast<int32_t>(std::ceil(scrollsize.y / height)) + 1);
    mInfinity->updatecallback = [this](int32_t index, EquipDismantleOne* cell) { UpdateChildCallBack(index, cell); };
    mInfinity->Init(0);
  }
}

void EquipBulkDismantleUICtrl::InitUI() {
  OnInit();
  if (mScrollRect && mScrollRect->content()) {
    engine::Vector2 p = mScrollRect->content()->anchoredPosition();
    mScrollRect->content()->SetAnchoredPosition({p.x, 0});
  }
  SetActive(mMaskparent, false);
  // The choice is not emptied by InitUI itself; OnClose and OnClickDismantle do that, so the
  // button is drawn here from whatever is still chosen.
  UpdateButton();
  // The cells' mData pointers lead into this vector, so refilling it leaves them dangling until
  // UpdateChildCallBack binds the cells again. Nothing may read a cell's piece between here and
  // the refresh below.
  mList.clear();
  for (LocalSave::EquipOne* one : LocalSave::Instance()->GetLowRarityEquip(false)) mList.push_back(*one);
  // Tuples sort in ascending order, so quality and level are negated to put the higher first:
  // quality 3 before 2, and among pieces of equal quality, icon and position, level 8 before level
  // 5.
  auto key = [](const LocalSave::EquipOne& one) {
    return std::make_tuple(-one.Quality(), one.IconBase(), one.Position(), -one.Level);
  };
  std::sort(mList.begin(), mList.end(), [&key](const LocalSave::EquipOne& a, const LocalSave::EquipOne& b) {
    const auto ka = key(a), kb = key(b);
    // UniqueID settles ties, so that otherwise equal pieces keep the same order each time the page
    // is filled.
    return ka != kb ? ka < kb : a.UniqueID < b.UniqueID;
  });
  // Emptied before the grid is updated, because the update callback collects the bound cells
  // again.
  mItemList.clear();
  if (mInfinity) {
    mInfinity->SetItemCount(static_cast<int32_t>(mList.size()));
    mInfinity->Refresh();
  }
}

void EquipBulkDismantleUICtrl::OnClose() {
  mSeqPool.Clear();
  if (mOptionCtrl) mOptionCtrl->Show(false);
  // Must precede the two calls below, which read the list: an empty choice hides the button row
  // and the refund preview.
  mListChosen.clear();
  UpdateButton();
  ShowReward();
}

void EquipBulkDismantleUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UI_DISMANTLE"));
  if (Text_Dismantle) Text_Dismantle->SetText(UiTexts::Get("UI_DISMANTLE"));
  if (Text_Guide) Text_Guide->SetText(UiTexts::Get("UI_DISMANTLE_DESC"));
  if (textByRarity) textByRarity->SetText(UiTexts::Get("EquipUI_Sort_Quality"));
  if (mOptionCtrl) {
    if (mOptionCtrl->txtCommon) mOptionCtrl->txtCommon->SetText(UiTexts::Get("equip_quality_1"));
    if (mOptionCtrl->txtRare) mOptionCtrl->txtRare->SetText(UiTexts::Get("equip_quality_2"));
    if (mOptionCtrl->txtEpic) mOptionCtrl->txtEpic->SetText(UiTexts::Get("equip_quality_3"));
  }
}

void EquipBulkDismantleUICtrl::UpdateChildCallBack(int32_t index, EquipDismantleOne* cell) {
  if (cell == nullptr || index < 0 || index >= static_cast<int32_t>(mList.size())) return;
  cell->Init(index, &mList[static_cast<size_t>(index)], &mListChosen);
  cell->OnButtonClick = [this](EquipDismantleOne* c) { OnClickOne(c); };
  // The grid can bind the same cell many times while scrolling; it is listed once, so RefreshCells
  // visits it once.
  if (std::none_of(mItemList.begin(), mItemList.end(), [cell](const auto& r) { return r.get() == cell; }))
    mItemList.emplace_back(cell);
}

bool EquipBulkDismantleUICtrl::IsChosen(const std::string& uniqueID) const {
  return std::any_of(mListChosen.begin(), mListChosen.end(),
                     [&uniqueID](const LocalSave::EquipOne& one) { return one.UniqueID == uniqueID; });
}

void EquipBulkDismantleUICtrl::OnClickOne(EquipDismantleOne* cell) {
  if (cell == nullptr || cell->mData == nullptr) return;
  const std::string id = cell->mData->UniqueID;
  if (IsChosen(id)) {
    std::erase_if(mListChosen, [&id](const LocalSave::EquipOne& one) { return one.UniqueID == id; });
  } else {
    // A copy is stored, so the choice does not depend on mList, which InitUI refills.
    mListChosen.push_back(*cell->mData);
  }
  cell->UpdateChoose();
  UpdateButton();
  ShowReward();
}

void EquipBulkDismantleUICtrl::OnClickOption() {
  if (!mOptionCtrl) return;
  mOptionCtrl->Show(true);
  for (int32_t quality : {3, 2, 1}) {
    const bool chosen = std::any_of(mListChosen.begin(), mListChosen.end(),
                                    [quality](const LocalSave::EquipOne& one) { return one.Quality() == quality; });
    // A toggle stays on while at least one piece of its quality is chosen, and goes off once the
    // last was tapped away. Choosing pieces one by one never turns a toggle on.
    if (engine::Toggle* toggle = mOptionCtrl->ToggleOf(quality); toggle != nullptr && !chosen) toggle->SetIsOn(false);
  }
}

void EquipBulkDismantleUICtrl::OnInvokeOption(int32_t quality, bool on) {
  if (on) {
    for (const LocalSave::EquipOne& one : mList) {
      // Pieces already tapped one by one are skipped, which keeps each piece in the list once and
      // its refund counted once.
      if (one.Quality() == quality && !IsChosen(one.UniqueID)) mListChosen.push_back(one);
    }
  } else {
    // Drops the whole quality, including pieces that were chosen by a tap and not by the toggle.
    std::erase_if(mListChosen, [quality](const LocalSave::EquipOne& one) { return one.Quality() == quality; });
  }
  RefreshCells();
  UpdateButton();
  ShowReward();
}

void EquipBulkDismantleUICtrl::RefreshCells() {
  for (auto& cell : mItemList) {
    if (cell) cell->UpdateChoose();
  }
}

void EquipBulkDismantleUICtrl::UpdateButton() {
  if (!Button_Dismantle) return;
  engine::Transform* row = Button_Dismantle->transform()->parent();
  if (row == nullptr) return;
  const bool show = !mListChosen.empty();
  row->gameObject()->SetActive(show);
  // Pops only when the first piece is chosen; a second or third choice leaves the visible row
  // alone.
  if (show && !bButtonShown) Pop(mSeqPool, row, kPopSeconds);
  // Restores the full size in case the row is hidden while still growing.
  if (!show) row->SetLocalScale({1, 1, 1});
  bButtonShown = show;
}

// Adds up the whole choice afresh on each change, so no running total can drift from the list. An
// empty choice gives 0 gold, which hides the preview.
void EquipBulkDismantleUICtrl::ShowReward() {
  int64_t gold = 0;
  int64_t material = 0;
  for (const LocalSave::EquipOne& one : mListChosen) {
    gold += EquipCombineRule::GoldRefund(one);
    material += EquipCombineRule::MaterialRefund(one);
  }
  if (mResult) mResult->SetRewardValue(gold, material);
}

void EquipBulkDismantleUICtrl::OnClickDismantle() {
  // The choice is taken out of the member first, so code called below does not find pieces still
  // chosen while they are being dismantled.
  const std::vector<LocalSave::EquipOne> chosen = std::move(mListChosen);
  mListChosen.clear();
  const std::vector<DropModel::DropData> granted = EquipCombineRule::DismantleAll(chosen);
  WindowUI::ShowRewardSimple(granted, nullptr);
  ShowReward();
  // Has to follow DismantleAll, since it reads the pieces from the save again; it also hides the
  // button row, as nothing is chosen now.
  InitUI();
}
