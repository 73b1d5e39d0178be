/*
 * Fills the tower window from the save and draws each floor by its place relative to the current
 * one. OnInit sets the list's item callback, which has to be in place before OnOpen sets the item
 * count; the list then asks OnGetItemByIndex for a floor, and TowerVO::SetData redraws the
 * recycled view. The ticket count exists twice, in the save and in currentTicketCount for display.
 * A purchase arrives through OnHandleNotification, and PlayUpdateTicket raises the save at once
 * but the display only as each ticket lands.
 */
#include "src/screens/progression/TowerUICtrl.h"

#include <any>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/Utils.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DropModel.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr int32_t kFirstFloorID = 10010000;  // floor number = row id - this
constexpr const char* kRewardCell = "UIPanel/CharUI/TowerRewardPropOne";
constexpr const char* kFlyingTicket = "UIPanel/CurrencyUI/CurrencyFly_TowerTicket";

// Moves and fades that stand still once their object is gone, so the sequence still lands.
engine::Tween MoveTo(const engine::Ref<engine::Transform>& t, engine::Vector3 to, float duration) {
  return engine::Tweens::To([t] { return t ? t->position() : engine::Vector3{}; },
                            [t](engine::Vector3 v) {
                              if (t) t->SetPosition(v);
                            },
                            to, duration);
}
engine::Tween FadeTo(const engine::Ref<engine::CanvasGroup>& g, float to, float duration) {
  return engine::Tweens::To([g] { return g ? g->alpha() : 0.0f; },
                            [g](float a) {
                              if (g) g->SetAlpha(a);
                            },
                            to, duration);
}
void SetActive(const engine::Ref<engine::GameObject>& o, bool value) {
  if (o) o->SetActive(value);
}
}  // namespace

// --- One floor ---

void TowerVO::Init() {
  // OnGetItemByIndex calls this on every bind, and a recycled view is bound many times; the flag
  // lets only the first call through.
  if (mInited) return;
  mInited = true;
}

// Counts the cells in use, not the pool's size: with five pooled cells and three switched on the
// result is 3. activeSelf reads the cell's own flag, so hiding objRewardsParent does not change
// the count, and while the cells still appear one by one it grows with them.
int32_t TowerVO::RewardCount() const {
  int32_t n = 0;
  for (const auto& cell : mPool) n += cell && cell->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

// A recycled view may still show another floor, so everything is hidden first and then switched on
// by comparison with the current floor. With 10010005 as current, 10010006 gets door, blur and
// opponent, 10010004 only the cleared mark, and 10010005 itself door, opponent and rewards.
void TowerVO::SetData(const Tower* row) {
  SetActive(objBlur, false);
  SetActive(objCleared, false);
  SetActive(objRewardsParent, false);
  SetActive(objDoor, false);
  if (mMob) mMob->Show(false, -1);
  // Sequences of the floor shown before must stop here, or their pending callbacks would put old
  // rewards into this one.
  for (auto& seq : mSeqPool) seq.Kill();
  mSeqPool.clear();
  if (row == nullptr) return;
  // Row 10010007 gives floor 7.
  const int32_t floor = row->ID - kFirstFloorID;
  if (txtFloor) txtFloor->SetText(UiTexts::Get("UI_TOWER_FLOOR") + " " + std::to_string(floor));
  const int32_t current = LocalSave::Instance()->mTowerData()->CurrentFloorID;
  // Only the first monster is shown; an empty list gives -1, which the mob > 0 tests below turn
  // into no opponent.
  const int32_t mob = row->Monster.empty() ? -1 : row->Monster.front();
  if (row->ID > current) {
    SetActive(objDoor, true);
    SetActive(objBlur, true);
    if (mMob && mob > 0) mMob->Show(true, mob);
    return;
  }
  if (row->ID < current) {
    SetActive(objCleared, true);
    return;
  }
  SetActive(objDoor, true);
  SetActive(objRewardsParent, true);
  if (mMob && mob > 0) mMob->Show(true, mob);
  // Cells are switched off, not destroyed, and reused by slot; when this floor has fewer rewards,
  // the surplus cells stay hidden.
  for (auto& cell : mPool) {
    if (cell) cell->gameObject()->SetActive(false);
  }
  engine::Sequence seq = engine::Tweens::NewSequence();
  size_t used = 0;
  for (const DropModel::DropData& drop : DropModel::GetDropDatas(row->Reward)) {
    const size_t slot = used++;
    // The callbacks run later, when the item may be gone and the loop variables certainly are:
    // hence a Ref to test and copies of slot and drop.
    engine::Ref<TowerVO> self(this);
    seq.AppendCallback([self, slot, drop] {
      if (!self || !self->objRewardsParent) return;
      // A failed instantiation still adds a null entry, so the loop ends and slots keep matching
      // their rewards; that slot is then skipped.
      while (self->mPool.size() <= slot) {
        engine::GameObject* o = engine::Resources::Instantiate(kRewardCell, self->objRewardsParent->transform());
        self->mPool.emplace_back(o ? o->GetComponent<TowerRewardVO>() : nullptr);
      }
      TowerRewardVO* cell = self->mPool[slot].get();
      if (cell == nullptr) return;
      cell->transform()->SetParent(self->objRewardsParent->transform(), false);
      cell->gameObject()->SetActive(true);
      cell->InitProp(drop);
    });
    // The pause follows the callback, so the cells appear 0.03 s apart: slot 0 without delay, slot
    // 4 after 0.12 s.
    seq.AppendInterval(0.03f);
  }
  mSeqPool.push_back(seq);
}

// --- The window ---

void TowerUICtrl::OnInit() {
  if (mProgressCtrl) mProgressCtrl->SetMax(GameConfig::GetTowerMaxTicketCount());
  if (btnClose) btnClose->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_Tower); };
  if (btnInfo) btnInfo->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_TowerInfo); };
  if (btnTowerTicket) btnTowerTicket->onClick = [] { WindowUI::ShowWindow(WindowID::WindowID_TowerTicketBuy); };
  if (btnPlay) btnPlay->onClick = [this] { Play(); };
  if (LoopListView) {
    LoopListView->onItem = [this](int32_t index, engine::GameObject* view) { OnGetItemByIndex(LoopListView.get(), index, view); };
  }
}

void TowerUICtrl::OnOpen() {
  LocalSave* save = LocalSave::Instance();
  currentTicketCount = save->GetTowerTicket();
  UpdateTicketCount();
  listData = save->mTowerData()->GetListTower();
  const int32_t count = static_cast<int32_t>(listData.size());
  if (LoopListView) {
    LoopListView->SetItemCount(0);
    LoopListView->SetItemCount(count);
    // Starts near the middle of the list: four floors give index 1, five give 2 and nine give 4.
    LoopListView->ScrollTo(ScrollIndex(count));
  }
  // Past the last floor the tower is cleared: nothing is left to play.
  const bool playable = LocalModelManager::Instance().TowerModel().GetBeanById(save->mTowerData()->CurrentFloorID) != nullptr;
  if (btnPlay) btnPlay->gameObject()->SetActive(playable);
  // Called by hand so that the countdown is already right when the window appears, without waiting
  // for the next frame.
  Update();
}

void TowerUICtrl::OnClose() {}

void TowerUICtrl::OnLanguageChange() {
  if (txtChallenge) txtChallenge->SetText(UiTexts::Get("UI_CHALLENGE"));
  // The floor labels are built in TowerVO::SetData, so the items must be bound again to change
  // language.
  if (LoopListView) LoopListView->Refresh();
}

void TowerUICtrl::UpdateTicketCount() {
  const int32_t max = GameConfig::GetTowerMaxTicketCount();
  if (mProgressCtrl) mProgressCtrl->SetCurrent(currentTicketCount);
  if (txtTicket) txtTicket->SetText(std::to_string(currentTicketCount) + "/" + std::to_string(max));
}

void TowerUICtrl::Update() {
  // The refill comes at the server-anchored midnight, the same one the save's day change uses.
  const int64_t left = Utils::GetNextDateOfTimeStamp() - Utils::GetTimeStamp();
  if (txtTime) txtTime->SetText(Utils::GetSecond3String(left < 0 ? 0 : left));
}

void TowerUICtrl::OnGetItemByIndex(engine::RecyclingGridView*, int32_t index, engine::GameObject* view) {
  if (view == nullptr || index < 0 || index >= static_cast<int32_t>(listData.size()) || listData[index] == nullptr) return;
  TowerVO* vo = view->GetComponent<TowerVO>();
  if (vo == nullptr) return;
  vo->Init();
  vo->SetData(listData[index]);
}

void TowerUICtrl::Play() {
  LocalSave* save = LocalSave::Instance();
  // Asks the save, not currentTicketCount, which lags behind while bought tickets are still
  // flying. This only checks for a ticket; it takes none.
  if (save->GetTowerTicket() < 1) {
    WindowUI::ShowWindow(WindowID::WindowID_TowerTicketBuy);
    return;
  }
  AnalyticsManager::LogEventTower("play", "", save->mTowerData()->GetCurrentFloor());
  WindowUI::ShowMask(true);
  // The mask covers the wait so that a second tap can't start another battle. The callback
  // captures nothing of the window, so it lifts the mask even if the window has gone.
  engine::Tweens::DelayedCall(0.4f, [] {
    WindowUI::ShowMask(false);
    BattleLinks::Get().PlayBattle_Tower();
  }, true);
}

void TowerUICtrl::OnHandleNotification(const Notification& notification) {
  if (notification.Name != NotifyConst::TowerUI::UpdateTicket) return;
  // The pointer form of any_cast gives null for a body of another type instead of throwing. The
  // type must match exactly: a count sent as int64_t is ignored.
  const int32_t* count = std::any_cast<int32_t>(&notification.Body);
  if (count != nullptr) PlayUpdateTicket(*count);
}

engine::GameObject* TowerUICtrl::GetObject(engine::Vector3 startpos) {
  // Parented to a front layer and not to this window, so closing the window does not remove the
  // ticket; the landing callback has to.
  engine::GameObject* o = engine::Resources::Instantiate(kFlyingTicket, GameNode::m_Front3());
  if (o == nullptr) return nullptr;
  o->transform()->SetPosition(startpos);
  if (auto* group = o->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.0f);
  return o;
}

void TowerUICtrl::PlayUpdateTicket(int32_t count) {
  // Must return before the mask goes up: with no flights there would be no last one to lift it.
  if (count <= 0) return;
  const engine::Vector3 startpos = transform()->position();
  const engine::Vector3 endpos = objTicket ? objTicket->transform()->position() : startpos;
  // Each ticket first scatters by up to a seventh of the screen width on both axes; a width of 700
  // gives -100 to 100. The design width stands in while Width is not set.
  const float range = static_cast<float>(GameLogic::Width > 0 ? GameLogic::Width : GameLogic::DesignWidth) / 7.0f;
  WindowUI::ShowMask(true);
  engine::Ref<TowerUICtrl> self(this);
  for (int32_t i = 0; i < count; ++i) {
    engine::GameObject* o = GetObject(startpos);
    // If the ticket could not be created both Refs are empty, yet the sequence still runs: the
    // count must rise and the last flight must lift the mask.
    engine::Ref<engine::Transform> t(o ? o->transform() : nullptr);
    engine::Ref<engine::CanvasGroup> group(o ? o->GetComponent<engine::CanvasGroup>() : nullptr);
    const engine::Vector3 offset{GameLogic::Random(-range, range), GameLogic::Random(-range, range), 0.0f};
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.SetUpdate(true);
    seq.AppendInterval(static_cast<float>(i) * 0.03f);
    seq.Append(MoveTo(t, startpos + offset, 0.2f).SetUpdate(true));
    seq.Join(FadeTo(group, 1.0f, 0.4f).SetUpdate(true));
    seq.Append(MoveTo(t, endpos, 0.7f).SetEase(engine::Ease::InBack).SetUpdate(true));
    seq.AppendCallback([self, t] {
      // Destroyed before self is tested, as the ticket has to go even when the window no longer
      // exists.
      if (t) engine::Object::Destroy(t->gameObject());
      if (!self) return;
      ++self->currentTicketCount;
      self->UpdateTicketCount();
    });
    // Flight i starts i * 0.03 s late, so the last one also lands last and the mask stays until
    // all have arrived. It needs no window to lift it.
    if (i == count - 1) seq.AppendCallback([] { WindowUI::ShowMask(false); });
  }
  // The save holds the whole purchase at once; only the display waits for the flights.
  LocalSave::Instance()->Modify_TowerTicket(count, true);
}
