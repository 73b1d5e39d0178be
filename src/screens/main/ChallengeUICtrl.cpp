/*
 * Builds the challenge ladder and the info card of one challenge, and starts its battle. InitUI
 * reads the current id from the save, fills the stops from a pool and then shows one of three
 * things: the last challenge as done, a move from the previous challenge to the current one, or
 * the current one directly. ChallengeInfoCtrl::Init loads the challenge into the shared battle
 * data, from which the success text and the condition lines are then read. Running tweens are kept
 * in mAdvance and mPop and killed before a new one replaces them.
 */
#include "src/screens/main/ChallengeUICtrl.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/screens/main/BattlePageData.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/EquipModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kStartSound = 1000003;
// Challenge number n is the Activity row kFirstChallenge - 1 + n.
const int32_t kFirstChallenge = ToId(GameMode::eChallenge101);

void SetShown(engine::Component* c, bool value) {
  if (c) c->gameObject()->SetActive(value);
}

// Leaving without a battle unloads the challenge from the battle data. OnClickChallenge closes the
// window directly instead, without this unloading.
void CloseWindow() {
  BattlePageData::Battle().Challenge_DeInit();
  WindowUI::CloseWindow(WindowID::WindowID_Challenge);
}
}  // namespace

// --- ChallengeOneCtrl ---

void ChallengeOneCtrl::Init(int32_t index, const Activity* row, int32_t allcount) {
  mIndex = index;
  mData = row;
  // The shown number counts from 1: the row whose ID is kFirstChallenge shows 1, and the ID four
  // higher shows 5.
  if (Text_ID && row) Text_ID->SetText(std::to_string(row->ID - (kFirstChallenge - 1)));
  // The dots lead to the next stop, so the last one has none: with 5 rows, index 4 hides them.
  if (dots) dots->SetActive(index < allcount - 1);
}

// --- ChallengeConditionUICtrl ---

void ChallengeConditionUICtrl::Init() {
  // The pool is made on the first call; later calls collect the old lines and reuse them.
  if (!mPool) {
    mPool = LocalObjctPool::Create(transform());
    if (mPool) mPool->CreateCache<ChallengeConditionOneCtrl>(copyitem.get());
    if (copyitem) copyitem->SetActive(false);
  }
  if (Text_ConditionContent) Text_ConditionContent->SetText(UiTexts::Get("Challenge_Condition"));
  if (mPool) mPool->Collect<ChallengeConditionOneCtrl>();
  mLines.clear();
  // The conditions belong to the challenge last loaded, so Challenge_Init must have run before
  // this.
  const std::vector<std::string> conditions = BattlePageData::Battle().Challenge_GetConditions();
  if (child) child->SetActive(!conditions.empty());
  if (!mPool) return;
  for (size_t i = 0; i < conditions.size(); ++i) {
    ChallengeConditionOneCtrl* line = mPool->DeQueue<ChallengeConditionOneCtrl>();
    if (line == nullptr) continue;
    line->gameObject()->SetActive(true);
    engine::Transform* t = line->transform();
    t->SetParent(child ? child->transform() : transform(), false);
    t->SetLocalScale(engine::Vector3::one());
    // Lines stack downwards from y = 0, each kLineSpacing below the one before; position and scale
    // are set anew because a pooled line may carry old ones.
    t->SetLocalPosition(engine::Vector3(0.0f, -kLineSpacing * static_cast<float>(i), 0.0f));
    line->Init(conditions[i]);
    mLines.emplace_back(line);
  }
}

// --- ChallengeInfoCtrl ---

void ChallengeInfoCtrl::Awake() {
  engine::Ref<ChallengeInfoCtrl> self(this);
  if (Button_Challenge) {
    Button_Challenge->onClick = [self] {
      if (self) self->OnClickChallenge();
    };
  }
}

void ChallengeInfoCtrl::Init(int32_t id, bool done) {
  m_ID = id;
  BattleModuleData& battle = BattlePageData::Battle();
  // This load comes first, because the success text and the condition lines below are read from
  // the same battle data.
  battle.Challenge_Init(id);
  if (Text_Title) Text_Title->SetText(UiTexts::Get("Challenge_Title", {std::to_string(id - (kFirstChallenge - 1))}));
  if (Text_Success) Text_Success->SetText(battle.Challenge_GetSuccessString());
  if (mConditionUICtrl) mConditionUICtrl->Init();
  if (const Activity* row = LocalModelManager::Instance().ActivityModel().GetBeanById(id)) ShowReward(*row);
  if (Text_SuccessContent) Text_SuccessContent->SetText(UiTexts::Get("Challenge_Success"));
  if (Text_RewardContent) Text_RewardContent->SetText(UiTexts::Get("Challenge_Reward"));
  if (Text_ChallengeButton) Text_ChallengeButton->SetText(UiTexts::Get("Challenge_Button"));
  // A challenge already won can be looked at but not started.
  SetShown(Button_Challenge.get(), !done);
}

void ChallengeInfoCtrl::ShowReward(const Activity& row) {
  // A reward of fewer than three values would be read past its end: it is reported and none is shown.
  const bool valid = row.Reward.size() >= 3;
  SetShown(Image_RewardIcon.get(), valid);
  SetShown(Text_RewardCount.get(), valid);
  if (!valid) {
    SdkManager::Bugly_Report("ChallengeUICtrl", Utils::FormatString("ActiveData[{0}] reward.length < 3", row.ID));
    return;
  }
  // The reward is laid out as type, id, count; the type decides which table the id is looked up
  // in.
  const int32_t type = row.Reward[0], id = row.Reward[1], count = row.Reward[2];
  LocalModelManager& models = LocalModelManager::Instance();
  switch (static_cast<PropType>(type)) {
    case PropType::eCard: {
      // The picture belongs to the card's group, not to the id itself. Without a row the icon
      // keeps its sprite, but the count is still written.
      const TalentStat* card = models.TalentStatModel().GetBeanById(id);
      if (Image_RewardIcon && card) Image_RewardIcon->SetSprite(SpriteManager::GetCard(card->GroupID));
      if (Text_RewardCount) Text_RewardCount->SetText(UiTexts::Get("Challenge_RewardCount", {count}));
      break;
    }
    case PropType::eEquip: {
      const EquipStat* equip = models.EquipStatModel().GetBeanById(id);
      if (Image_RewardIcon && equip) Image_RewardIcon->SetSprite(SpriteManager::GetEquip(equip->EquipIcon));
      if (Text_RewardCount) Text_RewardCount->SetText(UiTexts::Get("Challenge_RewardCount", {count}));
      break;
    }
    case PropType::eCurrency:
      // A currency shows the bare number, so a count of 300 reads 300; the id is not used and the
      // icon's sprite is left as it is.
      if (Text_RewardCount) Text_RewardCount->SetText(std::to_string(count));
      break;
    default: break;
  }
}

void ChallengeInfoCtrl::OnClickChallenge() {
  WindowUI::CloseWindow(WindowID::WindowID_Challenge);
  // The mode is set from the stored id before the battle window is shown.
  BattlePageData::Battle().Challenge_UpdateMode(m_ID);
  UiLinks::Get().PlaySound(kStartSound);
  WindowUI::ShowWindow(WindowID::WindowID_Battle);
}

// --- ChallengeUICtrl ---

void ChallengeUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { CloseWindow(); };
  if (Button_Shadow) Button_Shadow->onClick = [] { CloseWindow(); };
  if (copyitems) copyitems->SetActive(false);
  mPool = LocalObjctPool::Create(transform());
  if (mPool) mPool->CreateCache<ChallengeOneCtrl>(copyitem.get());
  if (copyitem) copyitem->SetActive(false);
}

void ChallengeUICtrl::OnDestroy() {
  // Stops both tweens so that neither runs on after the window is destroyed.
  mAdvance.Kill();
  mPop.Kill();
}

void ChallengeUICtrl::InitUI() {
  // An advance still waiting from an earlier call would move the rebuilt ladder, so it is stopped
  // first.
  mAdvance.Kill();
  if (mPool) mPool->Collect<ChallengeOneCtrl>();
  mStops.clear();
  LocalSave* save = LocalSave::Instance();
  mCurrentID = save->Challenge_GetID();
  // The card stays invisible at scale 0 until PlayInfo pops it up; with no rows it remains so.
  if (mInfoCtrl) mInfoCtrl->transform()->SetLocalScale(engine::Vector3(0.0f, 0.0f, 0.0f));
  mList = LocalModelManager::Instance().ActivityModel().GetChallengeList();
  const int32_t rows = static_cast<int32_t>(mList.size());
  engine::Transform* content = mScrollRect ? mScrollRect->content() : nullptr;
  for (int32_t i = 0; i < rows && mPool; ++i) {
    ChallengeOneCtrl* stop = mPool->DeQueue<ChallengeOneCtrl>();
    if (stop == nullptr) continue;
    stop->gameObject()->SetActive(true);
    stop->transform()->SetParent(content != nullptr ? content : transform(), false);
    stop->transform()->SetLocalScale(engine::Vector3::one());
    stop->Init(i, mList[i], rows);
    mStops.emplace_back(stop);
  }
  if (mScrollRect) {
    mScrollRect->SetWhole(scrollGroup.get(), rows);
    // With dragging off, the page changes only through the SetPage calls below.
    mScrollRect->SetUseDrag(false);
  }
  if (rows == 0) return;
  // Pages count from 0, so the challenge kFirstChallenge is page 0.
  const int32_t page = mCurrentID - kFirstChallenge;
  // Past the last row the whole ladder is won: the last challenge shows as done, with nothing to start.
  if (page >= rows) {
    // There is no next challenge to move to, so the pending advance is cleared without being
    // played.
    if (save->Challenge_IsFirstIn()) save->Challenge_SetFirstIn();
    if (mScrollRect) mScrollRect->SetPage(rows - 1, false, nullptr);
    if (mInfoCtrl) mInfoCtrl->Init(mList.back()->ID, true);
    PlayInfo(true);
    return;
  }
  // The page before the current one: for page 3 this is 2, and the move goes from 2 to 3. The
  // first challenge gives -1 and is shown directly.
  const int32_t before = mCurrentID - (kFirstChallenge + 1);
  if (save->Challenge_IsFirstIn() && before >= 0) {
    if (mScrollRect) mScrollRect->SetPage(before, false, nullptr);
    if (mInfoCtrl) mInfoCtrl->Init(mCurrentID - 1);
    PlayInfo(true);
    WindowUI::ShowMask(true);
    engine::Ref<ChallengeUICtrl> self(this);
    // The flag is cleared only when the wait is over, so a wait cut short leaves the advance for
    // the next opening. The link ties the sequence to this window's life.
    mAdvance = engine::Tweens::NewSequence();
    mAdvance.AppendInterval(kAdvanceWaitSeconds)
        .AppendCallback([self, before] {
          if (!self) return;
          LocalSave::Instance()->Challenge_SetFirstIn();
          self->PlayInfo(false);
          // Runs when the page move ends. Lowering the mask stands outside the test of self, so
          // this callback gives input back even if the window has gone by then.
          auto arrive = [self] {
            if (self) self->MoveToNext();
            WindowUI::ShowMask(false);
          };
          if (self->mScrollRect) {
            self->mScrollRect->SetPage(before + 1, true, arrive);
          } else {
            arrive();
          }
        })
        .SetLink([self] { return static_cast<bool>(self); });
    return;
  }
  // An id below the first challenge would give a negative page, so it is held at 0.
  if (mScrollRect) mScrollRect->SetPage(std::max(page, 0), false, nullptr);
  if (mInfoCtrl) mInfoCtrl->Init(mCurrentID);
  PlayInfo(true);
}

void ChallengeUICtrl::PlayInfo(bool show) {
  if (!mInfoCtrl) return;
  engine::Transform* card = mInfoCtrl->transform();
  mPop.Kill();
  // The scale starts from the opposite end whatever an interrupted pop left behind: showing runs
  // from 0 to 1 and overshoots slightly before settling, hiding runs from 1 to 0.
  card->SetLocalScale(show ? engine::Vector3(0.0f, 0.0f, 0.0f) : engine::Vector3::one());
  mPop = engine::TransformTweens::Scale(card, show ? 1.0f : 0.0f, kPopSeconds);
  mPop.SetEase(show ? engine::Ease::OutBack : engine::Ease::InBack);
}

void ChallengeUICtrl::MoveToNext() {
  // PlayInfo sets the scale to 0 at once, so the card is filled with the new challenge while it
  // cannot be seen.
  PlayInfo(true);
  if (mInfoCtrl) mInfoCtrl->Init(mCurrentID);
}
