/*
 * Runs the fuse screen: the player picks a main piece, fills the remaining slots with copies of
 * the same EquipID and sends the fusion. InitUI copies the bag into mList and resets everything;
 * grid cells point into that list, and the slot row stores indexes into it. A click goes through
 * OnClickOne, which starts a flight, and the landing builds the slots or fills one; a full row
 * brings up the fuse button. OnClickCombine sends the request, and any answer leads to
 * EquipCombineRule::Fuse, the result window and a fresh InitUI. While bSent is set, clicks on
 * cells and slots are ignored.
 */
#include "src/screens/hero/EquipCombineUICtrl.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/SaveLinks.h"
#include "src/screens/hero/CraftTabLayout.h"
#include "src/screens/hero/EquipCombineProxy.h"
#include "src/screens/hero/EquipCombineRule.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/ui/ETips.h"
#include "src/ui/Facade.h"
#include "src/ui/InfinityScrollGroup.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Back at the place the template gives it: the centre of its cell, whatever pivot the grid gave the cell.
void RestAt(engine::Transform* t) {
  if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition({0, 0});
  else if (t != nullptr) t->SetLocalPosition({0, 0, 0});
}

constexpr const char* kTag = "EquipCombineUICtrl";
constexpr float kCandidateScale = 1.08f;  // the looping candidate pulse
constexpr float kCandidateSeconds = 0.4f;

void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}

// Creates the icon on first use and keeps it in the caller's reference, so reused cells and slots
// get the same icon again. Returns null when there is no parent to put it under or the icon could
// not be made, which is why callers test the result.
EquipOneCtrl* MakeIcon(engine::Ref<EquipOneCtrl>& icon, const engine::Ref<engine::Transform>& parent) {
  if (!icon && parent) {
    icon = UIResourceCreator::Instance().GetEquip(parent.get());
    if (icon) {
      icon->ShowAniEnable(false);
      icon->SetButtonEnable(false);
    }
  }
  return icon.get();
}

}  // namespace

// ---- EquipCombineOne ----

void EquipCombineOne::Awake() {
  if (mButton) {
    mButton->onClick = [this] {
      if (OnButtonClick) OnButtonClick(this);
    };
  }
}

EquipOneCtrl* EquipCombineOne::Equip() { return MakeIcon(mEquip, equiparent); }

// Keeps the pointer and not a copy, so the entry must live as long as the cell shows it. For grid
// cells it points into mList, which InitUI refills before it refreshes the grid.
void EquipCombineOne::Init(int32_t index, LocalSave::EquipOne* data) {
  mIndex = index;
  mData = data;
  if (mButton) mButton->SetEnable(true);
  if (EquipOneCtrl* icon = Equip()) {
    icon->Init(data);
    icon->UpdateWear();
    LocalSave* save = LocalSave::InstanceIfExists();
    if (data != nullptr && save != nullptr && save->Equip_can_combine(*data)) {
      icon->SetRedNodeType(240);
    } else if (icon->mRedCtrl) {
      // A reused cell may still carry the mark of the piece it showed before, so the mark is
      // cleared explicitly.
      icon->mRedCtrl->SetValue(0);
    }
    icon->SetButtonEnable(false);
  }
  // Choice mark and lock start cleared; for grid cells UpdateChildCallBack sets them again through
  // ApplyLock right afterwards.
  SetChoose(nullptr);
  ShowLock(false);
}

void EquipCombineOne::PlayAni(bool play) {
  if (!child_ani) return;
  if (play) {
    // A pulse already running is left alone, so repeated calls do not restart it out of step.
    if (mAni.IsActive()) return;
    child_ani->SetLocalScale({1, 1, 1});
    mAni = engine::TransformTweens::Scale(child_ani.get(), kCandidateScale, kCandidateSeconds);
    // Loops without end between scale 1 and 1.08, 0.4 seconds each way, until PlayAni(false).
    mAni.SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutQuad);
    return;
  }
  // Killed where it stands, so position and scale are put back by hand below; otherwise the cell
  // would stay at some size between 1 and 1.08.
  if (mAni.IsActive()) mAni.Kill(false);
  mAni = {};
  RestAt(child_ani.get());
  child_ani->SetLocalScale({1, 1, 1});
}

void EquipCombineOne::ShowLock(bool value) { SetActive(mLock, value); }

// Links the cell to its slot and picks the mark by slot index: slot 0, the main piece, gets the
// first mark and any later slot the second. Null clears both.
void EquipCombineOne::SetChoose(EquipCombineChooseOne* choose) {
  mChoose = choose;
  SetActive(mChoose_First, choose != nullptr && choose->mIndex == 0);
  SetActive(mChoose_Second, choose != nullptr && choose->mIndex > 0);
}

// ---- EquipCombineChooseOne ----

void EquipCombineChooseOne::Awake() {
  if (mButton) {
    mButton->onClick = [this] {
      if (OnButtonClick) OnButtonClick(this);
    };
  }
}

EquipOneCtrl* EquipCombineChooseOne::Equip() { return MakeIcon(mEquip, child); }

// A masked slot is one still waiting for a copy. It is given the main piece's data to show which
// piece is needed, and its level is hidden because that level belongs to the main piece and not to
// a copy.
void EquipCombineChooseOne::Init(int32_t index, LocalSave::EquipOne* data, bool mask) {
  mIndex = index;
  mEquipData = data;
  if (EquipOneCtrl* icon = Equip()) {
    icon->Init(data);
    icon->ShowLevel(!mask);
    if (icon->mRedCtrl) icon->mRedCtrl->SetValue(0);
  }
  ShowMask(mask);
}

void EquipCombineChooseOne::ShowMask(bool value) {
  bMask = value;
  SetActive(mMask, value);
  if (mEquip) mEquip->ShowLevel(!value);
}

// ---- EquipCombineParent ----

void EquipCombineParent::Show(bool value, int32_t count, int32_t id, int32_t mainIndex) {
  // Old slots return to the pool before the row is set up again, so a new choice never inherits
  // slots from the last one.
  for (auto& choose : mChooses) {
    if (choose && mPool) mPool->EnQueue<EquipCombineChooseOne>(choose->gameObject());
  }
  mChooses.clear();
  mChooseIndexs.clear();
  mCount = value ? count : 0;
  equipid = value ? id : 0;
  if (value) {
    // One entry per needed piece, holding an index into mList, or -1 while empty. The main piece
    // is entered at once, before its flight lands: a count of 3 with main index 5 gives 5, -1, -1.
    mChooseIndexs.assign(static_cast<size_t>(std::max(count, 0)), -1);
    if (!mChooseIndexs.empty()) mChooseIndexs[0] = mainIndex;
    if (count > static_cast<int32_t>(mCombineBG.size()))
      SdkManager::Bugly_Report(kTag, "the slot row has " + std::to_string(mCombineBG.size()) + " backgrounds for " +
                                         std::to_string(count) + " copies");
  }
  // Idle shows as many backgrounds as the largest fusion needs; a choice one per copy it needs.
  const int32_t shown = value ? count : mIdleCount;
  for (size_t i = 0; i < mCombineBG.size(); ++i) {
    if (mCombineBG[i]) mCombineBG[i]->gameObject()->SetActive(static_cast<int32_t>(i) < shown);
  }
}

void EquipCombineParent::BuildSlots(EquipCombineOne* mainCell) {
  if (mainCell == nullptr || mPool == nullptr) return;
  // Runs when the main piece lands. Every slot starts with the main piece's data, slot 0 open and
  // linked to its cell, the others masked and without a link until FillSlot. A pool that runs dry
  // ends the row early.
  for (int32_t i = 0; i < mCount; ++i) {
    auto* choose = mPool->DeQueue<EquipCombineChooseOne>();
    if (choose == nullptr) break;
    // A slot beyond the available backgrounds is placed directly under the row.
    engine::Transform* parent = i < static_cast<int32_t>(mCombineBG.size()) && mCombineBG[static_cast<size_t>(i)]
                                    ? mCombineBG[static_cast<size_t>(i)].get()
                                    : transform();
    choose->transform()->SetParent(parent, false);
    choose->transform()->SetAsFirstSibling();
    choose->transform()->SetLocalPosition({0, 0, 0});
    choose->transform()->SetLocalScale({1, 1, 1});
    choose->Init(i, mainCell->mData, i > 0);
    choose->OnButtonClick = OnCombineDown;
    choose->mEquipChoose = i == 0 ? mainCell : nullptr;
    mChooses.emplace_back(choose);
  }
  if (!mChooses.empty()) mainCell->SetChoose(mChooses[0].get());
}

// Returns -1 for a full row and also when nothing is chosen, since the index list is then empty.
// Callers that need a full row must know that a choice exists.
int32_t EquipCombineParent::FirstEmpty() const {
  for (size_t i = 0; i < mChooseIndexs.size(); ++i)
    if (mChooseIndexs[i] < 0) return static_cast<int32_t>(i);
  return -1;
}

int32_t EquipCombineParent::SlotOf(int32_t listIndex) const {
  // Negative indexes are refused because empty slots hold -1; without this test, asking for -1
  // would find the first empty slot.
  if (equipid == 0 || listIndex < 0) return -1;
  for (size_t i = 0; i < mChooseIndexs.size(); ++i)
    if (mChooseIndexs[i] == listIndex) return static_cast<int32_t>(i);
  return -1;
}

EquipCombineChooseOne* EquipCombineParent::Choose(int32_t slot) const {
  // The slots are built only when the main piece lands, while the index list is filled earlier, so
  // a valid slot number can still give null here.
  if (slot < 0 || slot >= static_cast<int32_t>(mChooses.size())) return nullptr;
  return mChooses[static_cast<size_t>(slot)].get();
}

// ---- EquipCombineResultOne ----

void EquipCombineResultOne::InitResultEquip(const LocalSave::EquipOne& piece) {
  mEquipData = LocalSave::EquipOne();
  mEquipData.UniqueID = piece.UniqueID;
  // The preview takes the id one above the piece's: a piece with id 2003 is shown as 2004. Unique
  // id and level carry over, and nothing is written to the bag.
  mEquipData.EquipID = piece.EquipID + 1;
  mEquipData.Level = piece.Level;
  mEquipData.Count = 1;
  mEquipData.bNew = false;
  if (EquipOneCtrl* icon = MakeIcon(mEquip, child)) {
    icon->Init(&mEquipData);
    if (icon->mRedCtrl) icon->mRedCtrl->SetValue(0);
  }
  gameObject()->SetActive(true);
  if (child) child->gameObject()->SetActive(true);
}

void EquipCombineResultOne::Hide(bool value) {
  if (child) child->gameObject()->SetActive(!value);
  // Hiding also takes the mask away; showing does not bring it back, so callers use ShowMask for
  // that.
  if (value) SetActive(mMask, false);
}

void EquipCombineResultOne::ShowMask(bool value) { SetActive(mMask, value); }

// ---- EquipCombineUICtrl ----

void EquipCombineUICtrl::OnInit() {
  // OnOpen calls this as well, so the guard keeps pools, handlers and the grid from being set up
  // twice.
  if (bInited) return;
  bInited = true;
  mPool = LocalObjctPool::Create(transform());
  if (copyone) mPool->CreateCache<EquipCombineOne>(copyone->gameObject());
  SetActive(copyitems, false);
  if (mCombineParent) {
    mCombineParent->mPool = LocalObjctPool::Create(mCombineParent->transform());
    if (mCombineParent->copychoose) {
      mCombineParent->mPool->CreateCache<EquipCombineChooseOne>(mCombineParent->copychoose.get());
      mCombineParent->copychoose->SetActive(false);
    }
    mCombineParent->OnCombineDown = [this](EquipCombineChooseOne* slot) { OnCombineDown(slot); };
    // The idle row is sized by the largest BreakNeed in the table: if rows need 2 and 3 pieces,
    // three backgrounds show while nothing is chosen.
    int32_t largest = 0;
    for (const EquipStat& row : LocalModelManager::Instance().EquipStatModel().GetAllBeans())
      largest = std::max(largest, row.BreakNeed);
    mCombineParent->mIdleCount = largest;
  }
  if (Button_Combine) Button_Combine->onClick = [this] { OnClickCombine(); };
  if (ButtonQuickCombine) ButtonQuickCombine->onClick = [this] { OnClickQuickCombine(); };

  const engine::Vector2 fitted = FitCraftTab(transform(), titletransform.get(), mScrollRect.get());
  if (mScrollRect) scrollsize = fitted;
  if (mInfinity) {
    if (!mInfinity->infinity) mInfinity->infinity = mInfinity->GetComponent<Qor::UI::InfinityScrollGroup>();
    mInfinity->copyItem = copyone ? engine::Ref<engine::GameObject>(copyone->gameObject()) : engine::Ref<engine::GameObject>();
    // Enough cells for the visible rows plus one, as a scrolled list can show part of a row at
    // both ends. With 5 cells a line, a height of 150 and a view of 700, ceil(4.67) + 1 = 6 rows,
    // so 30 cells.
    mInfinity->initDisplayCount = LineCount * (static_cast<int32_t>(std::ceil(scrollsize.y / height)) + 1);
    mInfinity->updatecallback = [this](int32_t index, EquipCombineOne* cell) { UpdateChildCallBack(index, cell); };
    // Starts empty; InitUI sets the real count once the list is built.
    mInfinity->Init(0);
  }
}

void EquipCombineUICtrl::OnOpen() {
  OnInit();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(EquipCombineProxy::NAME);
  if (const auto* transfer = proxy ? std::any_cast<EquipCombineProxy::Transfer>(&proxy->Data) : nullptr) {
    onClose = transfer->onClose;
  }
  InitUI();
}

void EquipCombineUICtrl::OnClose() {
  // Flights are dropped before anything else, so no landing changes the selection of a closed
  // window.
  mSeqPool.Clear();
  SetActive(mMaskparent, false);
  if (mPlayOne) mPlayOne->gameObject()->SetActive(false);
  if (onClose) onClose();
  if (mEquipResult) mEquipResult->Hide(true);
}

void EquipCombineUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("EquipUI_CombineTitle"));
  if (Text_Combine) Text_Combine->SetText(UiTexts::Get("EquipUI_Combine"));
  if (Text_QuickCombine) Text_QuickCombine->SetText(UiTexts::Get("UI_FUSE_ALL"));
}

void EquipCombineUICtrl::InitUI() {
  // A flight still under way would fill a slot of the selection dropped here.
  mSeqPool.Clear();
  if (mScrollRect && mScrollRect->content()) {
    engine::Vector2 p = mScrollRect->content()->anchoredPosition();
    mScrollRect->content()->SetAnchoredPosition({p.x, 0});
  }
  SetActive(mMaskparent, false);
  bLock = false;
  bSent = false;
  ShowButtonRow(false);
  if (mEquipResult) mEquipResult->ShowMask(true);
  if (mCombineParent) mCombineParent->Show(false);

  LocalSave* save = LocalSave::Instance();
  mList.clear();
  // The screen works on copies, so bag changes do not disturb the list while it is shown. Cells
  // hold pointers into it and slots hold indexes, so it must not be reordered or resized without
  // resetting both, as this method does.
  for (LocalSave::EquipOne* one : save->GetHaveEquips(true)) mList.push_back(*one);
  bool anyFusible = false;
  for (const LocalSave::EquipOne& one : mList) anyFusible = anyFusible || save->Equip_can_combine(one);
  if (ButtonQuickCombine) ButtonQuickCombine->gameObject()->SetActive(anyFusible);
  std::erase_if(mList, [](const LocalSave::EquipOne& one) { return !one.QualityCanUp(); });
  std::vector<bool> fusible;
  auto key = [save](const LocalSave::EquipOne& one) {
    // Sorts pieces that can be fused first, then by position and icon, and by falling quality and
    // level. The negation turns the order round: levels 12 and 7 become -12 and -7, so level 12
    // comes first.
    return std::make_tuple(save->Equip_can_combine(one) ? 0 : 1, one.Position(), one.IconBase(), -one.Quality(),
                           -one.Level);
  };
  // Equal keys fall back on the unique id, so that the order is a strict one and stays the same.
  std::sort(mList.begin(), mList.end(), [&key](const LocalSave::EquipOne& a, const LocalSave::EquipOne& b) {
    const auto ka = key(a), kb = key(b);
    return ka != kb ? ka < kb : a.UniqueID < b.UniqueID;
  });

  mChoose = nullptr;
  if (!mPlayOne && mPool) {
    // One cell is taken from the pool for good as the flying copy; it is not part of the grid and
    // is only shown during a flight.
    if (auto* one = mPool->DeQueue<EquipCombineOne>()) {
      mPlayOne = one;
      if (mMaskparent) one->transform()->SetParent(mMaskparent->transform(), false);
    }
  }
  if (mPlayOne) mPlayOne->gameObject()->SetActive(false);
  // Emptied here because UpdateChildCallBack adds the cells again as the grid fills them.
  mItemList.clear();
  if (mInfinity) {
    mInfinity->SetItemCount(static_cast<int32_t>(mList.size()));
    mInfinity->Refresh();
  }
  Guide(0);
}

void EquipCombineUICtrl::UpdateChildCallBack(int32_t index, EquipCombineOne* cell) {
  if (cell == nullptr || index < 0 || index >= static_cast<int32_t>(mList.size())) return;
  cell->Init(index, &mList[static_cast<size_t>(index)]);
  cell->PlayAni(false);
  cell->OnButtonClick = [this](EquipCombineOne* c) { OnClickOne(c); };
  // The grid hands the same cell back for other indexes while scrolling, so it is entered only
  // once.
  if (std::none_of(mItemList.begin(), mItemList.end(), [cell](const auto& r) { return r.get() == cell; }))
    mItemList.emplace_back(cell);
  // A cell scrolled into view during a choice must show the same locks and pulses as those already
  // visible.
  ApplyLock(cell, bLock);
}

// Brings one cell in line with the current choice. Say piece 2003 at index 4 is the main one: the
// cell for index 4 gets its slot's mark, other 2003 cells pulse as candidates, and the rest are
// locked. With value false, or with nothing chosen, all three effects are removed.
void EquipCombineUICtrl::ApplyLock(EquipCombineOne* cell, bool value) {
  if (cell == nullptr) return;
  const int32_t equipid = mCombineParent ? mCombineParent->equipid : 0;
  if (value && equipid != 0 && cell->mData != nullptr) {
    const int32_t slot = mCombineParent->SlotOf(cell->mIndex);
    if (slot >= 0) {
      // The grid reuses cells while it scrolls: the cell showing a chosen piece takes that slot's link.
      EquipCombineChooseOne* choose = mCombineParent->Choose(slot);
      cell->SetChoose(choose);
      if (choose) choose->mEquipChoose = cell;
      cell->ShowLock(false);
      cell->PlayAni(false);
    } else if (cell->mData->EquipID == equipid) {
      cell->SetChoose(nullptr);
      cell->ShowLock(false);
      cell->PlayAni(true);
    } else {
      cell->SetChoose(nullptr);
      cell->ShowLock(true);
      cell->PlayAni(false);
    }
    return;
  }
  cell->ShowLock(false);
  cell->SetChoose(nullptr);
  cell->PlayAni(false);
}

void EquipCombineUICtrl::ApplyLockAll(bool value) {
  // Remembered so that cells filled later by the grid get the same treatment.
  bLock = value;
  for (auto& cell : mItemList) ApplyLock(cell.get(), value);
}

void EquipCombineUICtrl::Guide(int32_t step) {
  if (Text_Guide) Text_Guide->SetText(UiTexts::Get(Utils::FormatString("combine_guide_{0}", step)));
}

void EquipCombineUICtrl::ShowButtonRow(bool value) {
  if (!Button_Combine) return;
  // The button's parent is switched, not the button alone, so whatever shares that row appears and
  // disappears with it.
  engine::Transform* row = Button_Combine->transform()->parent();
  if (row == nullptr) return;
  row->gameObject()->SetActive(value);
  // The pop plays only on the change from hidden to shown; a repeated call leaves a visible row as
  // it is.
  if (value && !bButtonShown) {
    row->SetLocalScale({0, 0, 0});
    engine::Sequence pop = mSeqPool.Get();
    pop.Append(engine::TransformTweens::Scale(row, 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack));
  }
  // A pop cut short would leave the row partly scaled, so hiding puts it back to full size.
  if (!value) row->SetLocalScale({1, 1, 1});
  bButtonShown = value;
}

// Handles a click on a grid cell in three ways: a piece already in a slot is taken out, a copy
// flies to the next empty slot when a main piece is chosen, and otherwise the piece becomes the
// main one.
void EquipCombineUICtrl::OnClickOne(EquipCombineOne* cell) {
  if (cell == nullptr || cell->mData == nullptr || !mCombineParent || bSent) return;
  const int32_t slot = mCombineParent->SlotOf(cell->mIndex);
  if (slot >= 0) {
    if (EquipCombineChooseOne* choose = mCombineParent->Choose(slot)) OnCombineDown(choose);
    ApplyLock(cell, false);
    return;
  }
  if (mChoose) {
    // With a main piece chosen, a click on another EquipID or on a full row does nothing.
    if (mCombineParent->FirstEmpty() < 0 || cell->mData->EquipID != mCombineParent->equipid) return;
    const int32_t target = mCombineParent->FirstEmpty();
    // The list index is captured and not the cell, because the grid may give that cell another
    // piece during the flight. The landing looks up the cell that shows the index by then.
    const int32_t index = cell->mIndex;
    play_combine(target, cell, [this, index] {
      for (auto& c : mItemList) {
        if (c && c->mIndex == index) return FillSlot(c.get());
      }
    });
    return;
  }
  // The number of pieces needed includes the main one: 3 means the main piece and two copies. Zero
  // or less means the piece cannot start a fusion.
  const int32_t n = cell->mData->BreakNeed();
  if (n <= 0) return;
  mChoose = cell;
  Guide(1);
  if (mEquipResult) mEquipResult->InitResultEquip(*cell->mData);
  // Must come before ApplyLockAll, which reads the chosen EquipID and the slot indexes from the
  // row.
  mCombineParent->Show(true, n, cell->mData->EquipID, cell->mIndex);
  ApplyLockAll(true);
  const int32_t index = cell->mIndex;
  play_combine(0, cell, [this, index] {
    for (auto& c : mItemList) {
      if (c && c->mIndex == index) {
        mCombineParent->BuildSlots(c.get());
        // The slots exist only from this point on, so the main cell is updated once more to get
        // its mark and link.
        ApplyLock(c.get(), true);
        return;
      }
    }
  });
}

void EquipCombineUICtrl::FillSlot(EquipCombineOne* cell) {
  const int32_t slot = mCombineParent->FirstEmpty();
  if (slot < 0) return;
  // Recorded before the row is tested for being full below. A row of 5, 2, -1 filled with index 7
  // becomes 5, 2, 7, FirstEmpty gives -1 and the fuse button appears.
  mCombineParent->mChooseIndexs[static_cast<size_t>(slot)] = cell->mIndex;
  if (EquipCombineChooseOne* choose = mCombineParent->Choose(slot)) {
    choose->Init(slot, cell->mData, false);
    choose->mEquipChoose = cell;
    cell->SetChoose(choose);
  }
  cell->PlayAni(false);
  if (mCombineParent->FirstEmpty() < 0) {
    ShowButtonRow(true);
    if (mEquipResult) mEquipResult->ShowMask(false);
    Guide(2);
  }
}

// Takes a piece out of the row. A later slot frees only itself and goes back to waiting for a
// copy; slot 0 holds the main piece, so removing it drops the whole choice. Either way the row is
// no longer complete, and the button and the open result are withdrawn.
void EquipCombineUICtrl::OnCombineDown(EquipCombineChooseOne* slot) {
  if (slot == nullptr || !mCombineParent || bSent) return;
  if (slot->mIndex > 0) {
    const size_t i = static_cast<size_t>(slot->mIndex);
    // Read before the slot is cleared, since the linked cell is compared with it below.
    const int32_t listIndex = i < mCombineParent->mChooseIndexs.size() ? mCombineParent->mChooseIndexs[i] : -1;
    if (i < mCombineParent->mChooseIndexs.size()) mCombineParent->mChooseIndexs[i] = -1;
    // The linked cell, when it still shows that piece (the grid may have reused it).
    if (EquipCombineOne* cell = slot->mEquipChoose.get(); cell != nullptr && cell->mIndex == listIndex) {
      cell->SetChoose(nullptr);
      cell->PlayAni(true);
    }
    slot->mEquipChoose = nullptr;
    // The slot goes back to its masked look with the main piece's data, as BuildSlots made it.
    if (EquipCombineChooseOne* main = mCombineParent->Choose(0)) slot->Init(slot->mIndex, main->mEquipData, true);
    else slot->ShowMask(true);
    Guide(1);
  } else {
    DropSelection();
  }
  ShowButtonRow(false);
  if (mEquipResult) mEquipResult->ShowMask(true);
}

// Ends the choice but, unlike InitUI, keeps the list, its order and the scroll position.
void EquipCombineUICtrl::DropSelection() {
  mCombineParent->Show(false);
  ApplyLockAll(false);
  mChoose = nullptr;
  Guide(0);
  if (mEquipResult) mEquipResult->Hide(true);
}

void EquipCombineUICtrl::play_combine(int32_t slot, EquipCombineOne* cell, std::function<void()> onArrive) {
  engine::Transform* target = slot >= 0 && slot < static_cast<int32_t>(mCombineParent->mCombineBG.size())
                                  ? mCombineParent->mCombineBG[static_cast<size_t>(slot)].get()
                                  : nullptr;
  // Without a flying copy or a background to fly to, the landing step runs at once, so choosing
  // works without the animation.
  if (!mPlayOne || target == nullptr) {
    if (onArrive) onArrive();
    return;
  }
  EquipCombineOne* fly = mPlayOne.get();
  fly->gameObject()->SetActive(true);
  // Index -1 matches no slot and no list entry, so the flying copy is never taken for a grid cell.
  fly->Init(-1, cell->mData);
  // Init has just enabled the button, so this has to follow it.
  if (fly->mButton) fly->mButton->SetEnable(false);
  fly->transform()->SetPosition(cell->transform()->position());
  fly->transform()->SetLocalScale(target->localScale());
  SetActive(mMaskparent, true);
  engine::Ref<EquipCombineUICtrl> self(this);
  engine::Sequence seq = mSeqPool.Get();
  seq.Append(engine::TransformTweens::Move(fly->transform(), target->position(), kFlySeconds).SetEase(engine::Ease::OutQuad));
  seq.AppendCallback([self, onArrive] {
    // The screen is tested again at landing, before any of its members are touched.
    if (!self) return;
    SetActive(self->mMaskparent, false);
    if (self->mPlayOne) self->mPlayOne->gameObject()->SetActive(false);
    if (onArrive) onArrive();
  });
}

void EquipCombineUICtrl::OnClickCombine() {
  engine::Log::Info("@LOG EquipCombineUICtrl.Button_Combine.onClick");
  if (bSent || !mCombineParent || !mCombineParent->Full()) return;
  LocalSave* save = LocalSave::Instance();
  auto request = std::make_shared<CEquipCompositeTrans>();
  request->m_nTransID = save->SaveExtra()->GetTransID();
  std::string rowids;
  bool zeroRow = false;
  bool sameId = true;
  std::string mainUniqueID;
  int32_t mainEquipID = 0;
  std::vector<std::string> mats;
  // Follows slot order, so the main piece is first in the request and the others become the
  // materials in the order their slots show them.
  for (size_t i = 0; i < mCombineParent->mChooseIndexs.size(); ++i) {
    const int32_t listIndex = mCombineParent->mChooseIndexs[i];
    // An empty slot or an index outside the list ends the click here, before anything is sent or
    // marked as sent.
    if (listIndex < 0 || listIndex >= static_cast<int32_t>(mList.size())) return;
    const LocalSave::EquipOne& one = mList[static_cast<size_t>(listIndex)];
    CEquipmentItem item;
    item.m_nUniqueID = one.UniqueID;
    item.m_nRowID = one.RowID;
    request->m_arrCompositeInfo.push_back(item);
    if (i == 0) {
      mainUniqueID = one.UniqueID;
      mainEquipID = one.EquipID;
    } else {
      mats.push_back(one.UniqueID);
      sameId = sameId && one.EquipID == mainEquipID;
    }
    // Row ids are joined with a dot after each, for the report: 12 and 15 give "12.15.".
    rowids += std::to_string(one.RowID) + ".";
    zeroRow = zeroRow || one.RowID == 0;
  }
  engine::Log::Info(std::string("@LOG EquipCombineUICtrl.Button_Combine.onClick flag:") + (zeroRow ? "True" : "False"));
  if (!sameId) {
    TipsUIManager::Instance().Show(static_cast<ETips>(kCombineTip), {});
    SdkManager::Bugly_Report(kTag, Utils::FormatString("combinerror:{0}", rowids));
    return;
  }
  // Set before sending and cleared in OnCombineAnswer, so the row cannot change and no second
  // request goes out while this one is open.
  bSent = true;
  engine::Ref<EquipCombineUICtrl> self(this);
  // The ids are captured by value, so the fusion can still be applied when the screen is gone or
  // its list has been rebuilt.
  auto callback = [self, mainUniqueID, mainEquipID, mats](const NetResponse&) {
    // The answer is never read: offline or not, the fusion is the player's.
    if (self) self->OnCombineAnswer(mainUniqueID, mainEquipID, mats);
    else EquipCombineRule::Fuse(mainUniqueID, mainEquipID, mats, kTag);
  };
  SaveLinks::Get().SendInternal(request, SendType::eForceOnce, callback);
}

void EquipCombineUICtrl::OnCombineAnswer(const std::string& mainUniqueID, int32_t mainEquipID,
                                         const std::vector<std::string>& mats) {
  // Cleared first, so the screen accepts clicks again whether the fusion succeeds or is refused.
  bSent = false;
  std::optional<EquipCombineRule::Fused> fused = EquipCombineRule::Fuse(mainUniqueID, mainEquipID, mats, kTag);
  if (!fused) {
    // A refusal means the shown copies no longer match the bag, or the piece has no next quality,
    // so the screen is rebuilt from the bag.
    InitUI();
    return;
  }
  EquipCombineRule::LogFuse(fused->equip);
  EquipCombineUpProxy::Transfer transfer;
  transfer.equip = fused->equip;
  engine::Ref<EquipCombineUICtrl> self(this);
  transfer.onClose = [self] {
    if (self) self->InitUI();
  };
  for (const std::string& id : mats) transfer.AddMatUniqueID(id);
  transfer.refunds = fused->refunds;
  // The proxy is registered before the window is shown, so its data is in place when the window
  // opens.
  Facade::Instance().RegisterProxy(std::make_shared<EquipCombineUpProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipCombineUp);
  // The bag has just changed, so the old copies in mList are out of date; the list is rebuilt now
  // and once more when the result window closes.
  InitUI();
  // After InitUI, which switches the result's mask on; hiding removes both the icon and that mask.
  if (mEquipResult) mEquipResult->Hide(true);
}

void EquipCombineUICtrl::OnClickQuickCombine() {
  LocalSave* save = LocalSave::Instance();
  EquipQuickCombineProxy::Transfer transfer;
  // Going through mList keeps the order the player sees, and the window receives its own copies of
  // the pieces.
  for (const LocalSave::EquipOne& one : mList) {
    if (save->Equip_can_combine(one)) transfer.listEquip.push_back(one);
  }
  engine::Ref<EquipCombineUICtrl> self(this);
  transfer.onCombine = [self] {
    // Rebuilds this screen when the quick fuse window calls back, since its copies may no longer
    // match the bag.
    if (self) self->InitUI();
  };
  Facade::Instance().RegisterProxy(std::make_shared<EquipQuickCombineProxy>(std::move(transfer)));
  WindowUI::ShowWindow(WindowID::WindowID_EquipQuickCombine);
}
