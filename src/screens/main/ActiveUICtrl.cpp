/*
 * Connects the type picker, the difficulty row and the battle start. InitUI loads the type list
 * and starts the scroller, whose callbacks ask for cards by index into that list. The first card
 * filled, and later the card a scroll ends on, passes its type to ActiveInfoCtrl, which rebuilds
 * the difficulty cards from a pool. A click on one of those writes the activity into the shared
 * battle data and opens the battle window. The callbacks must be set in OnInit, before OnOpen
 * starts the scroller.
 */
#include "src/screens/main/ActiveUICtrl.h"

#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/BattlePageData.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kStartSound = 1000003;

// Shared by the card and the locked tip so that both name the same level: a LevelCondition of 5
// fills {0} with 5.
std::string UnlockText(const Activity& row) { return Utils::FormatString("开启等级:{0}", row.LevelCondition); }
}  // namespace

// --- ActiveOneCtrl ---

void ActiveOneCtrl::Init(const ActivityModel::ActivityTypeData* type) {
  mData = type;
  if (type == nullptr) return;
  const Activity* first = type->GetData(0);
  if (Text_Name) Text_Name->SetText(first != nullptr ? first->Notes : std::string());
  if (Text_Count) Text_Count->SetText(Utils::FormatString("剩余次数：{0}", LocalSave::Instance()->GetActiveCount(type->index)));
}

// --- ActiveDiffCtrl ---

void ActiveDiffCtrl::Awake() {
  // The whole card is the button unless the template names another.
  if (!mButton) mButton = GetComponent<ButtonCtrl>();
  engine::Ref<ActiveDiffCtrl> self(this);
  if (mButton) {
    mButton->onClick = [self] {
      if (self) self->OnClickButton();
    };
  }
}

void ActiveDiffCtrl::Init(int32_t index, const Activity* row) {
  mIndex = index;
  mData = row;
  if (row == nullptr) return;
  // The look is fixed at this moment, while OnClickButton asks the row again, so a level gained
  // since then counts at the click.
  const bool unlocked = row->Unlock();
  if (unlockobj) unlockobj->SetActive(unlocked);
  if (lockobj) lockobj->SetActive(!unlocked);
  if (Text_Diff) Text_Diff->SetText(Utils::FormatString("难度:{0}", row->Difficult));
  if (Text_Unlock) Text_Unlock->SetText(UnlockText(*row));
}

void ActiveDiffCtrl::OnClickButton() {
  if (mData == nullptr) return;
  // A locked difficulty would otherwise start a battle the player has not reached.
  if (!mData->Unlock()) {
    TipsUIManager::Instance().Show(UnlockText(*mData));
    return;
  }
  WindowUI::CloseWindow(WindowID::WindowID_Active);
  BattleModuleData& battle = BattlePageData::Battle();
  // The id and mode go into the shared battle data before the battle window is shown. The cast
  // needs the row's Type to use the same numbers as GameMode.
  battle.ActiveID(mData->ID);
  engine::Log::Debug("ActiveID = " + std::to_string(mData->ID));
  battle.SetMode(static_cast<GameMode>(mData->Type), BattleSource::eActivity);
  UiLinks::Get().PlaySound(kStartSound);
  WindowUI::ShowWindow(WindowID::WindowID_Battle);
}

// --- ActiveInfoCtrl ---

void ActiveInfoCtrl::Awake() {
  mObjPool = LocalObjctPool::Create(transform());
  if (mObjPool) mObjPool->CreateCache<ActiveDiffCtrl>(copyDiff.get());
  if (copyDiff) copyDiff->SetActive(false);
}

void ActiveInfoCtrl::Init(const ActivityModel::ActivityTypeData* type) {
  // The old cards go back to the pool before the null test, so a null type leaves an empty row.
  if (mObjPool) mObjPool->Collect<ActiveDiffCtrl>();
  mCards.clear();
  if (type == nullptr || !mObjPool) return;
  for (int32_t i = 0; i < static_cast<int32_t>(type->mIds.size()); ++i) {
    ActiveDiffCtrl* card = mObjPool->DeQueue<ActiveDiffCtrl>();
    if (card == nullptr) continue;
    // The template is hidden in Awake, so a card taken from the pool is switched on explicitly.
    card->gameObject()->SetActive(true);
    card->Init(i, type->GetData(i));
    engine::Transform* t = card->transform();
    t->SetParent(diffparent ? diffparent.get() : transform(), false);
    t->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    t->SetLocalScale(engine::Vector3::one());
    // The place follows from the index: 0, 1, 2 and 3 give x = -240, -70, 100 and 270. A card the
    // pool could not supply leaves its gap, and mCards then has fewer entries than the type has
    // ids.
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->SetAnchoredPosition({DiffX(i), 0.0f});
    mCards.emplace_back(card);
  }
}

// --- ActiveUICtrl ---

void ActiveUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Active); };
  if (mScrollInt) {
    mScrollInt->copyItem = copyitems;
    mScrollInt->mScrollChild = mScrollChild;
    engine::Ref<ActiveUICtrl> self(this);
    mScrollInt->OnUpdateOne = [self](int32_t i, ActiveOneCtrl* card) {
      if (self) self->UpdateActiveOne(i, card);
    };
    mScrollInt->OnUpdateSize = [self](int32_t i, ActiveOneCtrl* card) {
      if (self) self->UpdateActiveSize(i, card);
    };
    mScrollInt->OnBeginDragEvent = [self] {
      if (self) self->OnBeginDrag();
    };
    mScrollInt->OnScrollEnd = [self](int32_t i, ActiveOneCtrl* card) {
      if (self) self->OnScrollEnd(i, card);
    };
  }
  if (copyitems) copyitems->SetActive(false);
}

void ActiveUICtrl::OnOpen() { InitUI(); }

void ActiveUICtrl::OnClose() {
  if (mScrollInt) mScrollInt->DeInit();
}

void ActiveUICtrl::InitUI() {
  // The list must be filled before the scroller's Init, because the callbacks index into it.
  mDataList = LocalModelManager::Instance().ActivityModel().GetDifficults();
  currentChoose = 0;
  // An empty choice lets UpdateActiveOne select the first type again after a reopening.
  mChooseActive = nullptr;
  if (mScrollInt) mScrollInt->Init(static_cast<int32_t>(mDataList.size()));
}

void ActiveUICtrl::UpdateActiveOne(int32_t index, ActiveOneCtrl* card) {
  if (card == nullptr || index < 0 || index >= static_cast<int32_t>(mDataList.size())) return;
  card->gameObject()->SetActive(true);
  card->Init(mDataList[index]);
  // No scroll has ended yet when the screen opens, so filling card 0 makes the first choice. Once
  // a scroll has ended on, say, index 2, the choice is set and refilling card 0 leaves the
  // difficulty row alone.
  if (index == 0 && !mChooseActive) {
    mChooseActive = card;
    if (mInfoCtrl) mInfoCtrl->Init(mDataList[index]);
  }
}

void ActiveUICtrl::OnScrollEnd(int32_t index, ActiveOneCtrl* card) {
  if (index < 0 || index >= static_cast<int32_t>(mDataList.size())) return;
  // The row is rebuilt before Info_Show plays, so the clip reveals the new type's difficulties;
  // OnBeginDrag hid the old ones.
  if (mInfoCtrl) mInfoCtrl->Init(mDataList[index]);
  PlayInfo("Info_Show");
  currentChoose = index;
  mChooseActive = card;
}

void ActiveUICtrl::OnBeginDrag() { PlayInfo("Info_Hide"); }

void ActiveUICtrl::PlayInfo(const char* clip) {
  if (mInfoAni) mInfoAni->Play(clip);
}
