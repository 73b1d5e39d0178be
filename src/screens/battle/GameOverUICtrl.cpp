/*
 * Ends a battle run: the mediator finds or creates the controller view for the run's mode, pauses
 * the game, opens the view and then fills in its texts. The general controller first resets its
 * parts, then settles the run into the save, and finally builds a tween timeline from the settled
 * numbers. That timeline ends in one of two ways, through the reward cells or straight to the end
 * step, and both bring up the close button. The battle data is the shared input, while the
 * mediator's static flag decides whether an opening may grant anything. Reset, settlement and
 * timeline must keep this order, since each works on what the one before left behind.
 */
#include "src/screens/battle/GameOverUICtrl.h"

#include <cmath>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/QuestData.h"
#include "src/screens/battle/BattleScreenLinks.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/screens/main/MainUIBattleLevelCtrl.h"
#include "src/tables/GameConfig.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// Key of a stored counter: 0 at a new best, one higher at an opening of the general result without
// one. It goes to analytics as part of the game-end event.
constexpr const char* kNewBestPref = "game_end_newbest";
// Artifacts unlocked by a stage reached, by their position in the artifact list.
struct StageArtifact {
  int32_t daily, stage, artifact;
};
// Stages are minimums and entries add up: an Endless run that ends on layer 25 checks artifact 1
// (from 10) and artifact 6 (from 25).
constexpr StageArtifact kDailyArtifacts[] = {
    {ToId(DailyTypeEnum::Endless), 10, 1}, {ToId(DailyTypeEnum::Endless), 25, 6}, {ToId(DailyTypeEnum::Defense), 20, 7}};
// Checked when a chapter run has reached the last stage of that chapter, not merely entered it.
struct ChapterArtifact {
  int32_t chapter, artifact;
};
constexpr ChapterArtifact kChapterArtifacts[] = {{5, 3}, {2, 4}};

// Battle data must exist whenever this is called, because the pointer is dereferenced directly.
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }

// An inclusive range test, so it relies on the challenge modes having consecutive ids with no
// other mode between them.
bool IsChallengeMode(int32_t mode) { return mode >= ToId(GameMode::eChallenge101) && mode <= ToId(GameMode::eChallenge104); }
// The run was the ladder's current challenge, started from the challenge window, and it was won.
bool IsLadderChallengeWon(const BattleModuleData& data, LocalSave& save) {
  // The null test on Challenge() comes first, so an ordinary run is ruled out before its source,
  // result and id are looked at.
  return data.Challenge() != nullptr && data.mEnterSource == BattleSource::eActivity && data.Win() &&
         data.ActiveID() == save.Challenge_GetID();
}

// This and the helpers below accept null, so a prefab that leaves a part unassigned just skips
// that step.
void SetScale(engine::Transform* t, float s) {
  if (t) t->SetLocalScale({s, s, s});
}
template <typename T>
engine::Transform* T_(const engine::Ref<T>& r) {
  return r ? r->transform() : nullptr;
}
void Show(engine::GameObject* o, bool show) {
  if (o) o->SetActive(show);
}
template <typename T>
void ShowC(const engine::Ref<T>& r, bool show) {
  if (r) r->gameObject()->SetActive(show);
}
// OutBack overshoots the target a little and then settles on it, which gives the parts their pop.
engine::Tween ScaleTo(engine::Transform* t, float to, float seconds) {
  return engine::TransformTweens::Scale(t, to, seconds).SetEase(engine::Ease::OutBack);
}

}  // namespace

// --- widgets ---

void GameOverChallengeCtrl::Show(bool show) {
  if (child) child->SetActive(show);
}

void GameOverChallengeCtrl::SetContent(const std::string& text) {
  if (Text_Content) Text_Content->SetText(text);
}

// Fades the icon out over one second and back in over the next, without end. A pass ends at full
// alpha, so the next one starts without a jump.
void GameOver_NoNetCtrl::Start() {
  if (!Image_NoNet) return;
  mFade = engine::Tweens::NewSequence()
              .Append(engine::UiTweens::Fade(Image_NoNet.get(), 0.0f, 1.0f))
              .Append(engine::UiTweens::Fade(Image_NoNet.get(), 1.0f, 1.0f))
              .SetLoops(-1)
              .SetUpdate(true);
}

// The fade loops forever and holds this object's image, so it has to be stopped here.
void GameOver_NoNetCtrl::OnDestroy() { mFade.Kill(); }

void GameOver_NoNetCtrl::SetShow(bool show) {
  if (child) child->SetActive(show);
}

void GameOver_NoNetCtrl::OnLanguageUpdate() {
  if (Text_NoNet) Text_NoNet->SetText(UiTexts::Get("GameOver_NoNet"));
}

// Types 18 and 19 appear both here and in ItemFactor, so reward 19 triples gold and items alike. A
// type not listed leaves the amount unchanged.
int32_t GameOverModeCtrlBase::GoldFactor(int32_t t) {
  switch (t) {
    case 14: case 18: return 2;  // Reward_Gold2, Reward_All2
    case 15: case 19: return 3;  // Reward_Gold3, Reward_All3
    default: return 1;
  }
}

int32_t GameOverModeCtrlBase::ItemFactor(int32_t t) {
  switch (t) {
    case 16: case 18: return 2;  // Reward_Item2, Reward_All2
    case 17: case 19: return 3;  // Reward_Item3, Reward_All3
    default: return 1;
  }
}

// Column is k % 5 and row is k / 5, with the middle column at x = 0. Cell 7 is column 2, row 1: x
// = 2 * 130 - 260 = 0 and y = -10 - 130 = -140.
engine::Vector2 GameOverModeCtrlBase::CellPosition(int32_t k) {
  return {static_cast<float>(k % LineCount) * DropWidth - 2.0f * DropWidth,
          -DropTop - static_cast<float>(k / LineCount) * DropHeight};
}

// Rounds up to whole rows: 5 cells give one row (130), 6 give two (260), and 0 cells give height
// 0.
float GameOverModeCtrlBase::ContentHeight(int32_t n) {
  return static_cast<float>((n + LineCount - 1) / LineCount) * DropHeight;
}

// --- GameOverModeCtrlBase: the parts every result plays alike ---

void GameOverModeCtrlBase::InitFrame(std::function<void()> onClose) {
  // The design sizes must be read before the first ResetFrame, which collapses the title's width
  // and the background's height to 0. AppendTitle later grows them back to these values.
  const Frame f = Parts();
  if (f.bg) imagebgy = f.bg->sizeDelta().y;
  if (f.title) imagetitlex = f.title->sizeDelta().x;
  PropOneEquip* cell = UIResourceCreator::Instance().GetPropOneEquip(transform());
  // The cell stays hidden and serves as the pool's template. Without it mPool stays null, and
  // Reveal then runs its timeline without placing cells.
  if (cell != nullptr) {
    copyitem = cell->gameObject();
    cell->gameObject()->SetActive(false);
    mPool = LocalObjctPool::Create(transform());
    mPool->CreateCache<PropOneEquip>(cell->gameObject());
  }
  if (f.buttonClose) f.buttonClose->onClick = std::move(onClose);
}

void GameOverModeCtrlBase::ResetFrame() {
  // Timelines of an earlier opening stop first, or their tweens would keep changing the parts that
  // are being reset below.
  KillFrame();
  // Undoes CloseFrame, which hides the parent object rather than this one.
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
  mNetBackState = 0;
  bShowGot = false;
  bClosable = false;
  CollectCells();
  const Frame f = Parts();
  // Both start enlarged at 1.5 and shrink to 1 when Reveal shows them.
  for (engine::GameObject* o : {f.getparent, f.getparents}) {
    Show(o, false);
    SetScale(o ? o->transform() : nullptr, TextStartScale);
  }
  for (engine::Component* c : std::initializer_list<engine::Component*>{f.buttonClose, f.textClose, f.title, f.bg, f.left, f.right})
    if (c) c->gameObject()->SetActive(false);
  // Only the animated dimension is zeroed: the title keeps its height and the background its
  // width.
  if (f.title) f.title->SetSizeDelta({0.0f, f.title->sizeDelta().y});
  if (f.bg) f.bg->SetSizeDelta({f.bg->sizeDelta().x, 0.0f});
  SetScale(f.left ? f.left->transform() : nullptr, 1.0f);
  SetScale(f.right ? f.right->transform() : nullptr, 1.0f);
}

void GameOverModeCtrlBase::CollectCells() {
  // The pool takes the cells back before the list forgets them, so a reopened view starts with no
  // old rewards.
  if (mPool) mPool->Collect<PropOneEquip>();
  mDropList.clear();
}

void GameOverModeCtrlBase::CloseFrame() {
  KillFrame();
  CollectCells();
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

void GameOverModeCtrlBase::KillFrame() {
  // The timeline's tweens hold this view's parts: they end with it.
  mSeq.Kill();
  // Three separate timelines can be running: the main one, the reward reveal and the blinking
  // close hint. Each needs its own kill.
  mGetSeq.Kill();
  mCloseFade.Kill();
}

// Keeps the ornaments 20 units outside the title's edges: a width of 400 puts them at -220 and
// 220, a width of 0 at -20 and 20.
void GameOverModeCtrlBase::PlaceTitle() {
  const Frame f = Parts();
  if (!f.title) return;
  const float w = f.title->sizeDelta().x;
  if (f.left) f.left->SetAnchoredPositionX(-(w / 2.0f) - 20.0f);
  if (f.right) f.right->SetAnchoredPositionX(w / 2.0f + 20.0f);
}

// The caller must have created mSeq already, since everything here is appended to it.
void GameOverModeCtrlBase::AppendTitle(const std::function<void()>& beforeTitle) {
  // The callbacks run long after this method returns, so they hold a reference and test it before
  // touching the view.
  engine::Ref<GameOverModeCtrlBase> self = this;
  const Frame f = Parts();
  PlaceTitle();
  mSeq.AppendInterval(0.2f);
  // Runs now, while the timeline is being built, not during playback. Whatever it appends to mSeq
  // therefore plays between the 0.2 s wait and the title.
  if (beforeTitle) beforeTitle();
  mSeq.AppendCallback([self] {
    if (!self) return;
    const Frame p = self->Parts();
    for (engine::Component* c : std::initializer_list<engine::Component*>{p.title, p.left, p.right})
      if (c) c->gameObject()->SetActive(true);
  });
  if (f.title) {
    // The width changes on each update, so the ornaments are placed again each time to ride on the
    // title's edges.
    mSeq.Append(engine::UiTweens::SizeDelta(f.title, {imagetitlex, f.title->sizeDelta().y}, 0.4f)
                    .SetEase(engine::Ease::OutBack)
                    .OnUpdate([self] {
                      if (self) self->PlaceTitle();
                    }));
  }
  if (f.bg) {
    // A nested sequence gives the background its own delay: it finishes at 0.25 + 0.3 = 0.55 s, a
    // little after the title's 0.4 s.
    engine::Sequence second = engine::Tweens::NewSequence();
    second.AppendInterval(0.25f).AppendCallback([self] {
      if (self && self->Parts().bg) self->Parts().bg->gameObject()->SetActive(true);
    });
    second.Append(engine::UiTweens::SizeDelta(f.bg, {f.bg->sizeDelta().x, imagebgy}, 0.3f).SetEase(engine::Ease::OutBack));
    mSeq.Join(second);
  }
}

void GameOverModeCtrlBase::Reveal(std::vector<CellInit> cells, bool firstIsGold) {
  // A repeated call would hand out the cells a second time. The flag is lowered again by
  // ResetFrame.
  if (bShowGot) return;
  bShowGot = true;
  engine::Ref<GameOverModeCtrlBase> self = this;
  const Frame f = Parts();
  mGetSeq = engine::Tweens::NewSequence().SetUpdate(true);
  mGetSeq.AppendCallback([self] {
    if (self) Show(self->Parts().getparent, true);
  });
  if (f.getparent) mGetSeq.Append(engine::TransformTweens::Scale(f.getparent->transform(), 1.0f, playTime));
  mGetSeq.AppendInterval(playTime);
  mGetSeq.AppendCallback([self] {
    if (self) Show(self->Parts().getparents, true);
  });
  if (f.getparents) mGetSeq.Append(engine::TransformTweens::Scale(f.getparents->transform(), 1.0f, playTime));
  mGetSeq.AppendInterval(playTime);
  const int32_t n = static_cast<int32_t>(cells.size());
  // The content gets its full height and returns to the top before the first cell is placed, so
  // the list does not grow or jump as cells arrive.
  mGetSeq.AppendCallback([self, n] {
    if (!self) return;
    const Frame p = self->Parts();
    if (p.content) {
      p.content->SetSizeDelta({p.content->sizeDelta().x, ContentHeight(n)});
      p.content->SetAnchoredPositionY(0.0f);
    }
    // Turned on once the rewards need more than two rows: 10 cells leave it off, 11 turn it on.
    if (p.viewpoint) p.viewpoint->SetEnabled(n > 2 * LineCount);
  });
  for (int32_t k = 0; k < n; ++k) {
    // Each initializer is moved out of the local vector and then captured by value, because the
    // vector is gone when the callback runs.
    CellInit init = std::move(cells[static_cast<size_t>(k)]);
    mGetSeq.AppendCallback([self, k, init] {
      if (!self || self->mPool == nullptr) return;
      engine::RectTransform* content = self->Parts().content;
      if (content == nullptr) return;
      // Cells are taken from the pool at their moment in the timeline, not when it is built, so a
      // reveal that is cut short has taken just the cells already shown.
      PropOneEquip* cell = self->mPool->DeQueue<PropOneEquip>();
      if (cell == nullptr) return;
      GameTools::SetParentNormal(cell->gameObject(), content->gameObject());
      init(cell);
      // Listed here so that the view can refer to the cells on show; CollectCells empties the
      // list.
      self->mDropList.push_back(cell);
      if (auto* rect = cell->gameObject()->GetComponent<engine::RectTransform>()) {
        // Rows hang from the top of the list, however many there are.
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetPivot({0.5f, 1.0f});
        rect->SetAnchoredPosition(CellPosition(k));
      }
      // A pooled cell may still have its scale from an earlier use. It is set to 1.5 and then
      // shrinks to 0.9 over 0.12 s.
      cell->transform()->SetLocalScale({TextStartScale, TextStartScale, TextStartScale});
      engine::TransformTweens::Scale(cell->transform(), EquipScale, DropTime).SetUpdate(true);
    });
    // With gold and two items the waits are 0.12 + 0.22 + 0.22 = 0.56 s before the end step.
    // Without gold the first cell waits 0.22 s too.
    mGetSeq.AppendInterval(k == 0 && firstIsGold ? DropTime : 0.22f);
  }
  mGetSeq.AppendCallback([self] {
    if (self) self->EndStep();
  });
}

// Both branches have to reach EndStep, or the close button stays hidden. Without a reward it is
// called directly; with one, PlayGet must lead to Reveal, whose last callback calls it.
void GameOverModeCtrlBase::AppendRewardStep(bool hasReward, engine::RectTransform* topnode, std::function<void()> noReward) {
  engine::Ref<GameOverModeCtrlBase> self = this;
  if (hasReward) {
    if (topnode) mSeq.Append(engine::UiTweens::AnchorPosY(topnode, -30.0f, 0.2f));
    mSeq.AppendInterval(0.1f);
    mSeq.AppendCallback([self] {
      if (self) self->PlayGet();
    });
    return;
  }
  mSeq.AppendCallback([self, noReward] {
    if (!self) return;
    if (noReward) noReward();
    self->EndStep();
  });
}

GameOverModeCtrlBase::CellInit GameOverModeCtrlBase::GoldCell(int32_t amount) {
  return [amount](PropOneEquip* c) { c->InitCurrency(static_cast<int32_t>(CurrencyType::Gold), amount); };
}

void GameOverModeCtrlBase::EndStep() {
  engine::Ref<GameOverModeCtrlBase> self = this;
  // The button becomes visible here and not earlier, so the player cannot close the result while
  // the timeline is still playing.
  engine::Tweens::DelayedCall(
      0.2f,
      [self] {
        if (!self) return;
        const Frame f = self->Parts();
        if (f.textClose) f.textClose->gameObject()->SetActive(true);
        if (f.buttonClose) f.buttonClose->gameObject()->SetActive(true);
        self->bClosable = true;
        if (f.textClose) {
          // Starting from alpha 0, the yoyo loop fades in for 1.5 s and out for 1.5 s, over and
          // over.
          f.textClose->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
          self->mCloseFade = engine::Tweens::NewSequence()
                                 .Append(engine::UiTweens::Fade(f.textClose, 1.0f, 1.5f))
                                 .SetLoops(-1, engine::LoopType::Yoyo)
                                 .SetUpdate(true);
        }
      },
      true);
}

// --- GameOverLevelCtrl ---

void GameOverLevelCtrl::OnInit() {
  InitFrame([this] { OnClickClose(); });
}

void GameOverLevelCtrl::ResetView() {
  // The shared frame is reset first, which also stops the old timelines, before this view's own
  // parts are touched.
  ResetFrame();
  if (mChallengeCtrl) mChallengeCtrl->Show(Data().Challenge_ismainchallenge());
  if (mNoNetCtrl) mNoNetCtrl->SetShow(false);
  if (topnode) topnode->SetAnchoredPosition({0.0f, -200.0f});
  Show(Image_NewBest.get(), false);
  ShowC(Text_ReachLevel, false);
  Show(stageparent.get(), false);
  Show(bestparent.get(), false);
  ShowC(mLevelCtrl, false);
  // These two texts belong to chapter runs: Settle shows them again for that mode, and other modes
  // leave them hidden.
  ShowC(Text_Beat, false);
  ShowC(Text_Stage, false);
  // Start scales for the pop-in tweens in BuildTimeline, which bring these parts to 1.0 and the
  // level panel to 0.9.
  SetScale(Image_NewBest ? Image_NewBest->transform() : nullptr, startscale);
  SetScale(T_(Text_ReachLevel), startscale);
  SetScale(stageparent ? stageparent->transform() : nullptr, 0.3f);
  SetScale(bestparent ? bestparent->transform() : nullptr, 0.3f);
  SetScale(T_(mLevelCtrl), 0.3f);
}

void GameOverLevelCtrl::OnOpen() {
  // Must come before Settle, which shows the chapter texts and starts the timeline; a later reset
  // would hide the former and kill the latter.
  ResetView();
  Settle();
}

void GameOverLevelCtrl::Settle() {
  BattleModuleData& data = Data();
  LocalModelManager& models = LocalModelManager::Instance();
  LocalSave* save = LocalSave::Instance();
  // The settlement is one change: its gold, loot, experience, best stage and the cleared battle snapshot
  // are on disk together when this returns, so a kill at any moment on this screen neither loses the run
  // nor lets it be resumed and paid again.
  LocalSave::OneChange change(save);
  // The challenge modes end on a result alone: their runs grant nothing.
  const bool firstSettle = !GameOverModuleMediator::bRunSettled;
  // Kept apart from firstSettle because a challenge run grants nothing and yet, when won, still
  // has to advance the ladder.
  const bool grant = firstSettle && !IsChallengeMode(data.mMode);
  GameOverModuleMediator::bRunSettled = true;
  // A won ladder challenge advances the ladder once; the challenge window shows the advance next time.
  if (firstSettle && IsLadderChallengeWon(data, *save)) save->ChallengeSucceed();

  gostage = data.layer;
  mode = data.mMode;
  const int32_t daily = data.dailyID;
  // The controller is reused for later runs of the same mode, so the last run's experience must
  // not carry over.
  getexp = 0;
  if (mode == static_cast<int32_t>(GameMode::eDaily)) {
    getexp = models.DailyMissionStatModel().GetExp();
    if (grant) {
      for (const StageArtifact& a : kDailyArtifacts)
        if (daily == a.daily && gostage >= a.stage) save->mEquip()->ArtifactCheckUnlock(a.artifact);
    }
  } else if (mode == static_cast<int32_t>(GameMode::eLevel)) {
    ShowC(Text_Beat, true);
    ShowC(Text_Stage, true);
    getexp = models.ChapterStatModel().GetExp();
    gochapter = data.Level_CurrentChapter();
    // Turns a stage within the chapter into a count over all chapters: if the earlier chapters
    // hold 60 stages, stage 12 of this one becomes 72.
    allStage = gostage + models.ChapterStatModel().GetTotalStage(gochapter - 1);
    if (grant) {
      // The running total equals the chapter's own total exactly when the run stands on the
      // chapter's last stage.
      if (allStage == models.ChapterStatModel().GetTotalStage(gochapter)) {
        for (const ChapterArtifact& a : kChapterArtifacts)
          if (gochapter == a.chapter) save->mEquip()->ArtifactCheckUnlock(a.artifact);
      }
      save->mStage()->UpdateMaxLevel(allStage);
    }
  }
  // Zeroed before the timeline is built, because BuildTimeline both animates and writes whatever
  // experience is left here.
  if (!grant) getexp = 0;
  if (mLevelCtrl) mLevelCtrl->UpdateLevel();
  getgold = static_cast<int32_t>(data.gold);
  // Read after UpdateMaxLevel above and cleared at once, so the same new best is not announced
  // again at a later opening.
  bNewBest = save->mStage()->bNewBestLevel;
  save->mStage()->bNewBestLevel = false;

  const int32_t reward = static_cast<int32_t>(data.mRewardType);
  // The factor is applied to an amount already cut to a whole number: 10.9 gold tripled is 30, not
  // 32.
  getgold *= GoldFactor(reward);
  mEquipDatas = ApplyItemFactor(data.mEquips, reward);
  // With gold, loot and experience all empty, the timeline takes its no-reward branch and goes
  // straight to the close button.
  if (!grant) {
    // The run was settled by an earlier opening: the result is shown again, nothing is granted twice.
    getgold = 0;
    mEquipDatas.clear();
  }

  // Three results in a row without a new best take a stored 0 to 1, 2 and 3; a new best sets it
  // back to 0.
  const int32_t newbest = bNewBest ? 0 : LocalPrefsEncrypt::GetInt(kNewBestPref, 0) + 1;
  LocalPrefsEncrypt::SetInt(kNewBestPref, newbest);

  if (grant) {
    if (mode == static_cast<int32_t>(GameMode::eDaily)) {
      if (daily == ToId(DailyTypeEnum::Endless)) AnalyticsManager::LogEventEndless("end", gostage);
      if (daily == ToId(DailyTypeEnum::Defense)) AnalyticsManager::LogEventDefense("finish", gostage);
      if (daily == ToId(DailyTypeEnum::DualBoss))
        AnalyticsManager::LogEventDualBoss("finish", gostage, save->mStage()->CurrentChapter);
    } else if (mode == static_cast<int32_t>(GameMode::eLevel)) {
      // Worked out before BuildTimeline writes the experience. The event adds this count to the
      // present level to report the level after the run, so doing it later would count the gain
      // twice.
      const int32_t levelupcount = models.AccountLevelModel().GetLevelUpCount(getexp);
      // The event below reads the first two entries, so the list must hold at least two strings.
      const std::vector<std::string> gear = save->mEquip()->GetEquipString();
      AnalyticsManager::LogGameEnd(GameConfig::GetRebornCount() - data.mRebornCount, "eWorld", "EMAIN_GAMEOVER",
                                   static_cast<int32_t>(getgold), static_cast<int32_t>(mEquipDatas.size()), gochapter,
                                   gostage, newbest, static_cast<int32_t>(getexp), levelupcount,
                                   save->GetMainLevel() + levelupcount, gear[0], gear[1], save->mHero()->GetHeroString());
    }
    QuestManager::QuestData* quest = save->mQuest();
    quest->CheckQuest(QuestProp::PlayNormalMode, 1);
    quest->CheckQuest(QuestProp::KillEnemy, data.GetKillMonsters());
    quest->CheckQuest(QuestProp::KillBoss, data.GetKillBoss());
  }

  // Needs the final getgold, getexp and mEquipDatas, so it comes after the factors and after the
  // clearing for a repeated opening.
  BuildTimeline();  // writes the account experience

  if (grant) {
    // Holds experience and equipment but no gold, which is granted on its own by Modify_Gold
    // below; adding it here as well would list it twice.
    std::vector<DropModel::DropData> list;
    if (!mEquipDatas.empty()) {
      for (const LocalSave::EquipOne& e : mEquipDatas)
        AnalyticsManager::LogEventEquipment("GET", e.EquipID, e.Count, 1, "EMain_battle", 0);
    }
    if (getexp > 0) list.emplace_back(PropType::eCurrency, ToId(CurrencyType::LevelExp), getexp);
    for (const LocalSave::EquipOne& e : mEquipDatas) list.emplace_back(PropType::eEquip, e.EquipID, e.Count);
    // The request is built for the record and not sent; its equipment goes into the bag now.
    auto packet = NetManager::GetItemPacket(&list, true);
    packet->m_nPacketType = static_cast<uint16_t>(eItemType::EBattleType);
    // Set by chapter runs alone. Since each mode has its own controller, it remains 0 for the
    // others.
    packet->m_nExtraInfo = static_cast<uint32_t>(allStage);
    // The gold is granted now, so that leaving the game on this screen keeps it; the close only plays
    // its flight into the home screen's counter.
    save->Modify_Gold(getgold, false, "Game Over");
    // Settled: the run can no longer be resumed and granted again (written with the grant).
    save->BattleIn_DeInit();
  }
  mNetBackState = 2;
}

std::vector<LocalSave::EquipOne> GameOverLevelCtrl::ApplyItemFactor(const std::vector<LocalSave::EquipOne>& loot,
                                                                     int32_t rewardType) {
  // With a factor of 2, a stack of 5 becomes one entry of 10, while a single piece that does not
  // stack becomes two entries. A factor of 1 copies the loot unchanged.
  const int32_t items = ItemFactor(rewardType);
  std::vector<LocalSave::EquipOne> out;
  for (const LocalSave::EquipOne& e : loot) {
    if (e.Overlying()) {
      LocalSave::EquipOne stack = e;
      stack.Count *= items;
      out.push_back(stack);
    } else {
      for (int32_t i = 0; i < items; ++i) out.push_back(e);
    }
  }
  return out;
}

void GameOverLevelCtrl::BuildTimeline() {
  engine::Ref<GameOverLevelCtrl> self = this;
  if (Text_Stage) Text_Stage->SetText(UiTexts::Get("ChapterIndex_x", {gochapter}));
  if (Text_Layer) Text_Layer->SetText(std::to_string(gostage));
  mSeq = engine::Tweens::NewSequence().SetUpdate(true);
  // This outer function runs at once inside AppendTitle, so it may use the members directly. The
  // callback nested in it plays later and goes through self.
  AppendTitle([this, self] {
    if (!bNewBest || !Image_NewBest) return;
    mSeq.AppendCallback([self] {
      if (self && self->Image_NewBest) self->Image_NewBest->SetActive(true);
    });
    mSeq.Append(ScaleTo(Image_NewBest->transform(), 1.0f, 0.3f));
  });
  mSeq.AppendInterval(0.3f);
  mSeq.AppendCallback([self] {
    if (!self) return;
    ShowC(self->Text_ReachLevel, true);
    Show(self->stageparent.get(), true);
    ShowC(self->mLevelCtrl, true);
  });
  // These are appended, not joined, so the three parts pop in one after another, 0.2 s each.
  if (Text_ReachLevel) mSeq.Append(ScaleTo(Text_ReachLevel->transform(), 1.0f, 0.2f));
  if (stageparent) mSeq.Append(ScaleTo(stageparent->transform(), 1.0f, 0.2f));
  if (mLevelCtrl) mSeq.Append(ScaleTo(mLevelCtrl->transform(), 0.9f, 0.2f));
  mSeq.AppendInterval(0.1f);
  // The animation gets the sequence itself, so its steps fall between the level panel's appearance
  // and the best-stage block. With no experience it is skipped and nothing is written.
  if (getexp > 0 && mLevelCtrl) mLevelCtrl->AddExpAnimation(getexp, &mSeq);
  mSeq.AppendCallback([self] {
    if (self) Show(self->bestparent.get(), true);
  });
  if (bestparent) mSeq.Append(ScaleTo(bestparent->transform(), 1.0f, 0.2f));
  mSeq.AppendInterval(0.1f);
  // Either gold or loot is enough for the reward branch; gold alone yields a list of one cell.
  AppendRewardStep(getgold >= 1 || !mEquipDatas.empty(), topnode.get());
}

void GameOverLevelCtrl::PlayGet() {
  std::vector<CellInit> cells;
  const bool gold = getgold > 0;
  if (gold) cells.push_back(GoldCell(getgold));
  for (const LocalSave::EquipOne& e : mEquipDatas) {
    // Copied out of the entry because the cell is filled later in the timeline, when the loop's
    // reference no longer exists.
    const int32_t id = e.EquipID, count = e.Count;
    cells.push_back([id, count](PropOneEquip* c) {
      c->SetAlreadyGet(true);
      c->InitEquip(id, count);
    });
  }
  // Gold goes in first, and the flag tells Reveal to use the shorter wait after it.
  Reveal(std::move(cells), gold);
}

void GameOverLevelCtrl::OnClickClose() { CloseToMain(mode, getgold); }

// Static and fed by value, so the work done behind the loading screen does not depend on this
// view, which may be closed by then.
void GameOverLevelCtrl::CloseToMain(int32_t runMode, int32_t gold) {
  engine::Log::Debug("@LOG GameOverLevelCtrl.OnClickClose");
  WindowUI::ShowLoading(
      [gold, runMode] {
        engine::Log::Debug("@LOG GameOverLevelCtrl.OnClickClose");
        WindowUI::ShowWindow(WindowID::WindowID_Main);
        if (runMode == static_cast<int32_t>(GameMode::eDaily))
          Facade::Instance().SendNotification(NotifyConst::MainUI::GotoPage_4);
        if (runMode == static_cast<int32_t>(GameMode::eTestHero))
          Facade::Instance().SendNotification(NotifyConst::MainUI::BackToTestHero);
        // The gold was written at the settlement; this plays its flight to the home screen's counter.
        if (gold >= 1) Facade::Instance().SendNotification(NotifyConst::MainUI::GetGold, gold);
        // The upload comes last, after the window change and its notifications. The save itself
        // was already settled when the result opened.
        engine::Log::Info("[PlayFab SetUserData] OnClickClose, GameOverLevelCtrl");
        PlayFabManager::Instance().SetUserDataToServer(false);
      },
      nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
}

void GameOverLevelCtrl::OnClose() { CloseFrame(); }

// All three numbers start at 0, so the test for a positive chapter keeps a view that has settled
// no chapter run from counting as cleared.
bool GameOverLevelCtrl::ClearedChapter() const {
  return mode == static_cast<int32_t>(GameMode::eLevel) && gochapter > 0 &&
         allStage == LocalModelManager::Instance().ChapterStatModel().GetTotalStage(gochapter);
}

// Called by the mediator after each opening as well as on a change of language. It relies on
// Settle having set mode, chapter and stage, which pick the title and the beat text.
void GameOverLevelCtrl::OnLanguageChange() {
  LocalModelManager& models = LocalModelManager::Instance();
  // The labels for the title and the new-best badge are children named "Text", found by name; if
  // such a child is missing, its text is skipped.
  if (Image_Title)
    if (engine::Transform* t = Image_Title->transform()->Find("Text")) {
      if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->SetText(UiTexts::Get(ClearedChapter() ? "GameOver_Cleared" : "GameOver_Title"));
    }
  if (Image_NewBest)
    if (engine::Transform* t = Image_NewBest->transform()->Find("Text")) {
      if (auto* text = t->gameObject()->GetComponent<engine::Text>()) text->SetText(UiTexts::Get("GameOver_NewBest"));
    }
  if (Text_ReachLevel) Text_ReachLevel->SetText(UiTexts::Get("GameOver_Reach"));
  if (Text_GoldName) Text_GoldName->SetText(UiTexts::Get("GameOver_Gold"));
  if (Text_Beat)
    Text_Beat->SetText(UiTexts::Get(
        "击败", {models.BeatModel().GetBeat(models.ChapterStatModel().GetTotalStage(gochapter - 1) + gostage)}));
  if (Text_Close) Text_Close->SetText(UiTexts::Get("TapToClose"));
  if (Text_Get) Text_Get->SetText(UiTexts::Get("GameOver_Items"));
  if (mNoNetCtrl) mNoNetCtrl->OnLanguageUpdate();
}

// --- GameOverModuleMediator ---

const char* GameOverModuleMediator::TemplateName(int32_t m, int32_t daily) {
  // Tested before the switch, so the challenge modes share one view without being listed there.
  if (IsChallengeMode(m)) return "GameOverChallenge";
  switch (static_cast<GameMode>(m)) {
    case GameMode::eMatchDefenceTime: return "GameOverMatchDefenceTime";
    case GameMode::eTower: return "GameOverTower";
    case GameMode::eDaily: return daily == ToId(DailyTypeEnum::Event) ? "GameOverBossEvent" : "GameOverLevel";
    case GameMode::eLevel: case GameMode::eGold1: case GameMode::eChest1: case GameMode::eBomberman:
    case GameMode::eBombDodge: case GameMode::eFlyDodge: case GameMode::eTestHero: return "GameOverLevel";
    // Null tells the caller that the mode has no view of its own; it then reports this and falls
    // back to the general one.
    default: return nullptr;
  }
}

void GameOverModuleMediator::OnRegisterEvery() {
  BattleModuleData& data = Data();
  GameOverMode key{data.mMode, data.dailyID};
  // The key joins mode and daily type, so two daily types get separate controllers even when both
  // use the general template.
  auto it = mModeCtrlList.find(key);
  mCurrentModeCtrl = it != mModeCtrlList.end() ? it->second : engine::Ref<MediatorCtrlBase>();
  if (!mCurrentModeCtrl && View() != nullptr) {
    const char* name = TemplateName(key.mMode, key.mDailyType);
    if (name == nullptr) {
      SdkManager::Bugly_Report(NAME, std::string("OnRegisterOnce In ") + NAME + " the GameNode." +
                                         std::to_string(key.mMode) + " is not achieve!");
      name = "GameOverLevel";
    }
    // A missing view is reported by the asset store; the window then shows nothing and settles nothing,
    // rather than settling the run by another mode's rules.
    engine::GameObject* view = engine::Resources::Instantiate(std::string("UIPanel/GameOverUI/") + name);
    if (view != nullptr) {
      GameTools::SetParentNormal(view, View());
      MediatorCtrlBase* ctrl = view->GetComponentInChildren<MediatorCtrlBase>(true);
      if (ctrl != nullptr) {
        // Init runs once per created view, before it is cached; later openings find it in the map
        // and go straight to Open.
        ctrl->Init();
        mCurrentModeCtrl = ctrl;
        mModeCtrlList[key] = ctrl;
      }
    }
  }
  GameLogic::SetPause(true);
  if (mCurrentModeCtrl) {
    // Open settles the run and sets the numbers that the texts are built from, so the language
    // pass must follow it.
    mCurrentModeCtrl->Open();
    mCurrentModeCtrl->OnLanguageChange();
  }
  LocalSave* save = LocalSave::Instance();
  // Counts openings of this window, including those where no controller could be created.
  save->SaveExtra()->overopencount += 1;
  save->SaveExtra()->Refresh();
}

void GameOverModuleMediator::OnRemoveAfter() {
  BattleModuleData& data = Data();
  // The run's challenge state is dropped only at removal, because Settle and ResetView still read
  // it while the result is open.
  data.activeid = 0;
  data.Challenge_DeInit();
  GameLogic::SetInGame(false);
  GameLogic::SetPause(false);
  if (mCurrentModeCtrl) mCurrentModeCtrl->Close();
}

void GameOverModuleMediator::OnHandleNotification(const Notification& n) {
  if (mCurrentModeCtrl) mCurrentModeCtrl->OnHandleNotification(n);
}

void GameOverModuleMediator::OnLanguageChange() {
  if (mCurrentModeCtrl) mCurrentModeCtrl->OnLanguageChange();
}

void GameOverModuleMediator::ResetForTest() {
  // The map, the current controller and the flag are static and outlive a mediator object, so one
  // test's state would otherwise reach the next.
  mModeCtrlList.clear();
  mCurrentModeCtrl = nullptr;
  bRunSettled = false;
}
