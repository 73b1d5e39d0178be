/*
 * Runs three end-of-battle screens: a tower floor, a boss event and a timed match. The tower and
 * boss screens share one path: OnOpen resets the view, Settle works out the result and writes it
 * to the save, BuildTimeline queues the reveal, and PlayGet turns the collected rewards into
 * cells. A run-wide flag taken in OnOpen decides whether Settle may grant anything, so a repeated
 * opening displays without paying again. The reset has to come first, because it sets the small
 * start scales and the values that Settle and the timeline then read. The match screen skips all
 * this and shows a result text, then a delayed close prompt.
 */
#include "src/screens/battle/GameOverModesCtrl.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/online/AnalyticsManager.h"
#include "src/online/NetManager.h"
#include "src/online/PlayFabManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/QuestData.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/QuestModels.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

// The pointer is dereferenced unchecked, so the battle data must still exist whenever one of these
// screens opens or settles.
BattleModuleData& Data() { return *BattleLinks::Get().BattleData(); }

// The small helpers here ignore null, which lets callers pass the raw pointer of a prefab field
// without checking that the part is present.
void Active(engine::GameObject* o, bool show) {
  if (o) o->SetActive(show);
}
void Active(engine::Component* c, bool show) {
  if (c) c->gameObject()->SetActive(show);
}
void Scale(engine::GameObject* o, float s) {
  if (o) o->transform()->SetLocalScale({s, s, s});
}
void Scale(engine::Component* c, float s) {
  if (c) c->transform()->SetLocalScale({s, s, s});
}
void SetText(engine::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

// Shows an object and scales it in (ease out-back) as one step of the timeline.
template <typename T>
void AppendPop(engine::Sequence& seq, const engine::Ref<T>& part, float to) {
  // A missing part adds no step at all, so the timeline closes up instead of pausing for it. The
  // growth starts from whatever scale ResetView left, for example from 0.3 to 1.0.
  if (!part) return;
  engine::Ref<T> p = part;
  seq.AppendCallback([p] { Active(p.get(), true); });
  seq.Append(engine::TransformTweens::Scale(p->transform(), to, 0.2f).SetEase(engine::Ease::OutBack));
}

// Whether this opening grants the run (the first opening of a run does; a second only shows again).
bool TakeSettlement() {
  // The flag is read before it is set: the first call returns true and later ones false. Nothing
  // here clears it, so a new run needs it reset before its own settlement.
  const bool grant = !GameOverModuleMediator::bRunSettled;
  GameOverModuleMediator::bRunSettled = true;
  return grant;
}

// Adds to the quest counters, so call it only when the opening grants; a second call for the same
// run would count the play and its kills twice.
void DailyQuests(QuestProp play) {
  QuestManager::QuestData* quest = LocalSave::Instance()->mQuest();
  quest->CheckQuest(play, 1);
  quest->CheckQuest(QuestProp::KillEnemy, Data().GetKillMonsters());
  quest->CheckQuest(QuestProp::KillBoss, Data().GetKillBoss());
}

// The cell of one reward entry, marked as received.
GameOverModeCtrlBase::CellInit PropCell(const DropModel::DropData& d) {
  // The closure owns its copy of the entry, so it stays valid after the reward list it came from
  // is cleared or refilled.
  DropModel::DropData copy(d.type, d.id, d.count);
  return [copy](PropOneEquip* c) {
    c->SetAlreadyGet(true);
    c->InitProp(copy);
  };
}

}  // namespace

// --- GameOverTowerCtrl ---

GameOverModeCtrlBase::Frame GameOverTowerCtrl::Parts() {
  // The tower prefab uses its own part names, so they are mapped by hand onto the frame that the
  // shared base code works with.
  Frame f;
  f.title = rectTittle.get();
  f.left = Title_Left.get();
  f.right = Title_Right.get();
  f.bg = rectBG.get();
  f.getparent = getparent.get();
  f.getparents = getparents.get();
  f.content = mScrollContent.get();
  f.viewpoint = viewpoint.get();
  f.textClose = Text_Close.get();
  f.buttonClose = Button_Close.get();
  return f;
}

void GameOverTowerCtrl::OnInit() {
  InitFrame([this] { OnClickClose(); });
}

void GameOverTowerCtrl::ResetView() {
  // Stopped first, or a ticket sequence left from an earlier opening could switch the ticket back
  // on after the reset below has hidden it.
  mTicketSeq.Kill();
  ResetFrame();
  gostage = 0;
  getExp = 0;
  // A repeated opening does not refill this list or getExp, so its timeline has no experience step
  // and its reward step is told there is nothing to show.
  mDropDatas.clear();
  if (mNoNetCtrl) mNoNetCtrl->SetShow(false);
  if (topnode) topnode->SetAnchoredPosition({0.0f, -200.0f});
  Active(labelFloor.get(), false);
  Active(stageparent.get(), false);
  Active(mLevelCtrl.get(), false);
  Active(objTicket.get(), false);
  for (const auto& o : wins) Active(o.get(), false);
  for (const auto& o : loses) Active(o.get(), false);
  Scale(labelFloor.get(), startscale);
  Scale(stageparent.get(), 0.3f);
  Scale(mLevelCtrl.get(), 0.3f);
  if (mLevelCtrl) mLevelCtrl->UpdateLevel();
}

void GameOverTowerCtrl::OnOpen() {
  ResetView();
  Settle(TakeSettlement());
}

void GameOverTowerCtrl::Settle(bool grant) {
  LocalSave* save = LocalSave::Instance();
  // The floor's result, its ticket, its reward and the cleared snapshot reach the disk together.
  LocalSave::OneChange change(save);
  const Tower* row = Data().TowerData();
  LocalSave::TowerData* tower = save->mTowerData();
  // Copied before UnlockNextFloor moves the record on, so the label, the analytics events and the
  // artifact checks below all refer to the floor just fought.
  floor = tower ? tower->GetCurrentFloor() : 0;
  SetText(txtCurrentFloor.get(), std::to_string(floor));
  gostage = Data().layer;
  // A layer below 1 means the floor was lost. It is normalised to 0 because the ticket step in
  // BuildTimeline tests for exactly that value.
  if (gostage < 1) {
    gostage = 0;
    if (grant) {
      AnalyticsManager::LogEventTower("over", "lose", floor);
      save->Modify_TowerTicket(-1, true);
    }
    for (const auto& o : loses) Active(o.get(), true);
  } else {
    if (grant) {
      AnalyticsManager::LogEventTower("over", "win", floor);
      // Without a table row the reward list stays empty, yet the floor still counts as won and the
      // next one is unlocked.
      if (row != nullptr) mDropDatas = save->GetDropFromString(row->Reward, true, "Tower");
      for (const DropModel::DropData& d : mDropDatas) {
        // Takes the count of the first experience entry and stops; a second such entry would not
        // be added to the animated amount.
        if (d.id == ToId(CurrencyType::LevelExp)) {
          getExp = d.count;
          break;
        }
      }
      if (tower) tower->UnlockNextFloor();
      if (floor == 10) save->mEquip()->ArtifactCheckUnlock(ArtifactFloor10);
      if (floor == 25) save->mEquip()->ArtifactCheckUnlock(ArtifactFloor25);
    }
    for (const auto& o : wins) Active(o.get(), true);
  }
  if (grant) DailyQuests(QuestProp::PlayExpeditionMode);
  // Has to follow the reward loop, which sets getExp, and stay within the lifetime of the change
  // object above so that the experience is saved with the rest.
  BuildTimeline();  // writes the account experience
  if (grant) {
    if (!mDropDatas.empty()) {
      // Built for the record and not sent: the rewards were granted above.
      auto packet = NetManager::GetItemPacket(&mDropDatas, false);
      packet->m_nPacketType = static_cast<uint16_t>(eItemType::EBattleType);
      packet->m_nExtraInfo = 1;
    }
    save->BattleIn_DeInit();
  }
}

void GameOverTowerCtrl::BuildTimeline() {
  engine::Ref<GameOverTowerCtrl> self = this;
  mSeq = engine::Tweens::NewSequence().SetUpdate(true);
  AppendTitle();
  mSeq.AppendInterval(0.3f);
  if (labelFloor) {
    mSeq.AppendCallback([self] { Active(self ? self->labelFloor.get() : nullptr, true); });
    mSeq.Append(engine::TransformTweens::Scale(labelFloor->transform(), 1.0f, 0.2f).SetEase(engine::Ease::OutBack));
  }
  AppendPop(mSeq, stageparent, 1.0f);
  AppendPop(mSeq, mLevelCtrl, 0.9f);
  mSeq.AppendInterval(0.1f);
  // Called while the timeline is being built, not from a callback, so its steps land after the
  // pause above and before the reward step.
  if (getExp > 0 && mLevelCtrl) mLevelCtrl->AddExpAnimation(getExp, &mSeq);
  // A lost floor shows its spent ticket for a second at the end.
  AppendRewardStep(!mDropDatas.empty(), topnode.get(), [self] {
    // Checked when the step runs, not when it is queued, as the screen may be gone by then.
    if (!self || self->gostage != 0 || !self->objTicket) return;
    engine::Ref<engine::GameObject> ticket = self->objTicket;
    // A sequence separate from mSeq, so ResetView and OnClose must kill it themselves. The ticket
    // appears after 0.2 seconds and disappears at 1.2.
    self->mTicketSeq = engine::Tweens::NewSequence()
                           .AppendInterval(0.2f)
                           .AppendCallback([ticket] { Active(ticket.get(), true); })
                           .AppendInterval(1.0f)
                           .AppendCallback([ticket] { Active(ticket.get(), false); })
                           .SetUpdate(true);
  });
}

void GameOverTowerCtrl::PlayGet() {
  std::vector<CellInit> cells;
  for (const DropModel::DropData& d : mDropDatas) cells.push_back(PropCell(d));
  Reveal(std::move(cells), false);
}

void GameOverTowerCtrl::OnClickClose() {
  engine::Log::Debug("@LOG GameOverLevelCtrl.OnClickClose");
  WindowUI::ShowLoading(
      [] {
        engine::Log::Debug("@LOG GameOverLevelCtrl.OnClickClose");
        WindowUI::ShowWindow(WindowID::WindowID_Main);
        WindowUI::ShowWindow(WindowID::WindowID_Tower);
      },
      nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
}

void GameOverTowerCtrl::OnClose() {
  mTicketSeq.Kill();
  CloseFrame();
  engine::Log::Info("[PlayFab SetUserData] OnClose, GameOverTowerCtrl");
  PlayFabManager::Instance().SetUserDataToServer(false);
}

void GameOverTowerCtrl::OnLanguageChange() {
  for (const auto& o : wins)
    if (o) SetText(o->GetComponent<engine::Text>(), UiTexts::Get("GameOver_TowerWin"));
  for (const auto& o : loses)
    if (o) SetText(o->GetComponent<engine::Text>(), UiTexts::Get("GameOver_TowerLose"));
  SetText(labelFloor.get(), UiTexts::Get("UI_TOWER_FLOOR"));
  SetText(Text_Close.get(), UiTexts::Get("TapToClose"));
  SetText(Text_Get.get(), UiTexts::Get("GameOver_Items"));
  if (mNoNetCtrl) mNoNetCtrl->OnLanguageUpdate();
}

// --- GameOverBossEvent ---

void GameOverBossEvent::OnInit() {
  InitFrame([this] { OnClickClose(); });
}

void GameOverBossEvent::ResetView() {
  ResetFrame();
  // Must be read before Settle, which picks the boss rewards from it. The slider treats it as a
  // fraction of a full bar of 1.
  bossHP = Data().GetEventBossHP();
  if (mChallengeCtrl) mChallengeCtrl->Show(Data().Challenge_ismainchallenge());
  if (mNoNetCtrl) mNoNetCtrl->SetShow(false);
  if (topnode) topnode->SetAnchoredPosition({0.0f, -200.0f});
  Active(stageparent.get(), false);
  Scale(stageparent.get(), 0.3f);
  if (BossHPSlider) {
    BossHPSlider->SetMaxValue(1.0f);
    BossHPSlider->SetValueWithoutNotify(1.0f);
    Active(BossHPSlider.get(), false);
    Scale(BossHPSlider.get(), 0.3f);
  }
}

void GameOverBossEvent::OnOpen() {
  ResetView();
  Settle(TakeSettlement());
}

void GameOverBossEvent::Settle(bool grant) {
  BattleModuleData& data = Data();
  LocalSave* save = LocalSave::Instance();
  LocalSave::OneChange change(save);
  gostage = data.layer;
  mode = data.mMode;
  allStage = 0;
  // The cast drops the fraction before the factor is applied: 99.7 gold becomes 99, and a factor
  // of 2 then gives 198, not 199.
  getgold = static_cast<int32_t>(data.gold);
  mBossRewardData = LocalModelManager::Instance().EventBossRewardModel().GetRewardByBossHpPercent(bossHP);
  const int32_t reward = static_cast<int32_t>(data.mRewardType);
  getgold *= GoldFactor(reward);
  mEquipDatas = GameOverLevelCtrl::ApplyItemFactor(data.mEquips, reward);
  // With these emptied, the combined list below is empty too, the reward step is told there is
  // nothing to show, and closing passes on 0 gold.
  if (!grant) {
    // Settled by an earlier opening: shown again, granted once.
    getgold = 0;
    mEquipDatas.clear();
    mBossRewardData.clear();
  }
  // Cleared first, or reopening the screen would append to the old entries. Equipment goes in
  // before boss rewards, and PlayGet keeps that order behind the gold cell.
  mFinalRewardData.clear();
  for (const LocalSave::EquipOne& e : mEquipDatas) mFinalRewardData.emplace_back(PropType::eEquip, e.EquipID, e.Count);
  for (const DropModel::DropData& d : mBossRewardData) mFinalRewardData.emplace_back(d.type, d.id, d.count);
  getgem = 0;
  // Sums every diamond entry, so 20 and 30 give 50. This is a tally only: the diamonds themselves
  // are granted with the boss rewards below, and adding it to the save would pay them twice.
  for (const DropModel::DropData& d : mFinalRewardData)
    if (d.type == PropType::eCurrency && d.id == ToId(CurrencyType::Diamond)) getgem += d.count;
  if (grant) {
    AnalyticsManager::LogEventBoss("end", bossHP);
    DailyQuests(QuestProp::PlayNormalMode);
  }
  BuildTimeline();
  if (grant) {
    for (const LocalSave::EquipOne& e : mEquipDatas) AnalyticsManager::LogEventEquipment("GET", e.EquipID, e.Count, 1, "EMain_battle", 0);
    std::vector<DropModel::DropData> loot;
    // Holds the equipment alone. The boss rewards are granted by their own call below, so putting
    // mFinalRewardData in here would grant them twice.
    for (const LocalSave::EquipOne& e : mEquipDatas) loot.emplace_back(PropType::eEquip, e.EquipID, e.Count);
    // The loot's pieces go into the bag through the (unsent) item request; every boss reward, gold and
    // gems included, and the run's gold are granted here as well, so a quit on this screen keeps them.
    auto packet = NetManager::GetItemPacket(&loot, true);
    packet->m_nPacketType = static_cast<uint16_t>(eItemType::EBattleType);
    packet->m_nExtraInfo = static_cast<uint32_t>(allStage);
    if (!mBossRewardData.empty()) save->GetDropFromString(mBossRewardData, true, "EventBoss");
    save->Modify_Gold(getgold, false, "Game Over");
    save->BattleIn_DeInit();
  }
  mNetBackState = 2;
}

void GameOverBossEvent::BuildTimeline() {
  engine::Ref<GameOverBossEvent> self = this;
  mSeq = engine::Tweens::NewSequence().SetUpdate(true);
  AppendTitle();
  mSeq.AppendInterval(0.3f);
  AppendPop(mSeq, stageparent, 1.0f);
  AppendPop(mSeq, BossHPSlider, 0.9f);
  mSeq.AppendInterval(0.1f);
  if (BossHPSlider) {
    engine::Slider* slider = BossHPSlider.get();
    const float to = bossHP;
    mSeq.AppendCallback([self, slider, to] {
      // Started from a callback, the bar's one-second move runs beside the sequence, which goes on
      // after 0.04 seconds. With bossHP at 0.35 the bar falls from 1 to 0.35.
      if (self) engine::UiTweens::Value(slider, to, 1.0f).SetUpdate(true);
    });
  }
  mSeq.AppendInterval(0.04f);
  AppendRewardStep(getgold >= 1 || !mEquipDatas.empty(), topnode.get());
}

void GameOverBossEvent::PlayGet() {
  std::vector<CellInit> cells;
  const bool gold = getgold > 0;
  // The gold cell must come first, and the same flag tells Reveal whether there is one.
  if (gold) cells.push_back(GoldCell(getgold));
  for (const DropModel::DropData& d : mFinalRewardData) cells.push_back(PropCell(d));
  Reveal(std::move(cells), gold);
}

// Gold and gems were written at the settlement; the close plays the gold's flight to the counter.
void GameOverBossEvent::OnClickClose() { GameOverLevelCtrl::CloseToMain(mode, getgold); }

void GameOverBossEvent::OnClose() { CloseFrame(); }

void GameOverBossEvent::OnLanguageChange() {
  // The title's text has no prefab field of its own, so it is looked up as the child named "Text";
  // renaming that child would leave the title untranslated.
  if (Image_Title)
    if (engine::Transform* t = Image_Title->transform()->Find("Text"))
      SetText(t->gameObject()->GetComponent<engine::Text>(), UiTexts::Get("GameOver_Title"));
  SetText(Text_GoldName.get(), UiTexts::Get("GameOver_Gold"));
  SetText(Text_BossHP.get(), UiTexts::Get("GameOver_BossHP"));
  SetText(Text_Close.get(), UiTexts::Get("TapToClose"));
  SetText(Text_Get.get(), UiTexts::Get("GameOver_Items"));
  if (mNoNetCtrl) mNoNetCtrl->OnLanguageUpdate();
}

// --- GameOverMatchDefenceTimeCtrl ---

void GameOverMatchDefenceTimeCtrl::OnInit() {
  if (mCloseCtrl) mCloseCtrl->OnClose = [this] { OnClickClose(); };
}

void GameOverMatchDefenceTimeCtrl::OnOpen() {
  if (engine::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(true);
  if (mCloseCtrl) mCloseCtrl->Show(false);
  SetText(Text_Result.get(), Data().Win() ? WinText : LossText);
  // Cancels the delay of an earlier opening, which could otherwise bring up the close prompt
  // before this opening's full second has passed.
  mShowClose.Kill();
  engine::Ref<GameOverMatchDefenceTimeCtrl> self = this;
  mShowClose = engine::Tweens::DelayedCall(
      1.0f,
      [self] {
        if (!self || !self->mCloseCtrl) return;
        self->mCloseCtrl->Show(true);
        self->mCloseCtrl->Play();
      },
      true);
}

void GameOverMatchDefenceTimeCtrl::OnClickClose() {
  WindowUI::ShowLoading([] { WindowUI::ShowWindow(WindowID::WindowID_Main); }, nullptr, nullptr,
                        BattleLoadProxy::LoadingType::eMiss);
}

// OnClose does nothing for this screen, so a pending delay is cancelled here or by the next
// OnOpen.
void GameOverMatchDefenceTimeCtrl::OnDestroy() { mShowClose.Kill(); }
