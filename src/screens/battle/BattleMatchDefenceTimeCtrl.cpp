/*
 * Adds a score board and a revive countdown to the level HUD. The board is its own prefab under an
 * in-game layer, not part of the window, so OnOpen and OnClose switch it on and off themselves. A
 * gold notification becomes the own score, which goes to the challenge, the board and the match
 * link; the board then splits its bar by the two scores and pulses the leader's name. A death
 * notification leads through a short wait to a pause and the countdown, whose end resumes the game
 * and revives the hero. Delayed callbacks hold a Ref to their object and test it before acting.
 */
#include "src/screens/battle/BattleMatchDefenceTimeCtrl.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/GameTools.h"
#include "src/core/PlatformHelper.h"
#include "src/core/Utils.h"
#include "src/online/MatchDefenceTimeSocketCtrl.h"
#include "src/screens/battle/BattleHudWidgets.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"

namespace {

// Plays a clip forward from its start or backward from its end.
void PlayClip(engine::Animation* ani, const std::string& clip, bool forward) {
  if (ani == nullptr) return;
  engine::AnimationState* state = ani->GetState(clip);
  if (state == nullptr) return;
  // Backward play needs both settings: at speed -1 a clip started at 0 would already be at its
  // end, so it starts at 1.
  state->SetSpeed(forward ? 1.0f : -1.0f);
  state->SetNormalizedTime(forward ? 0.0f : 1.0f);
  ani->Play(clip);
}

float Width(const engine::Ref<engine::RectTransform>& r) { return r ? r->sizeDelta().x : 0.0f; }

}  // namespace

// --- BattleMatchDefenceTime_InfoCtrl ---

void BattleMatchDefenceTime_InfoCtrl::ShowInfo(const std::string& eventname, const std::any& body) {
  auto* textRect = Text_Content ? Text_Content->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  auto* iconRect = Image_Icon ? Image_Icon->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  auto centreText = [&] {
    if (Image_Icon) Image_Icon->gameObject()->SetActive(false);
    if (textRect) textRect->SetAnchoredPositionX(0.0f);
  };
  if (eventname == "MatchDefenceTime_other_learn_skill") {
    // The pointer form of any_cast gives null for a body of another type instead of throwing; the
    // icon then keeps its previous sprite.
    const int32_t* id = std::any_cast<int32_t>(&body);
    if (Image_Icon) {
      Image_Icon->gameObject()->SetActive(true);
      if (id != nullptr) Image_Icon->SetSprite(SpriteManager::GetSkillIconByID(*id));
    }
    if (Text_Content) Text_Content->SetText("学习了");
    // Text and icon centred together as one row, the text first.
    const float iconWidth = iconRect ? iconRect->sizeDelta().x : 0.0f;
    // Measured after SetText, because the width depends on the new text. With centred pivots, a
    // 100 wide text and a 40 wide icon go to -20 and 50: the text covers -70 to 30, the icon 30 to
    // 70, and the row is centred on 0.
    const float textWidth = Text_Content ? Text_Content->preferredWidth() : 0.0f;
    if (textRect) textRect->SetAnchoredPositionX(-iconWidth / 2.0f);
    if (iconRect) iconRect->SetAnchoredPositionX(textWidth / 2.0f);
  } else if (eventname == "MatchDefenceTime_other_dead") {
    centreText();
    if (Text_Content) Text_Content->SetText("死了");
  } else if (eventname == "MatchDefenceTime_other_reborn") {
    centreText();
    if (Text_Content) Text_Content->SetText("复活了");
  }
  // Each call restarts the three-second wait, so a second message is not hidden by the first one's
  // timer.
  seq.Kill();
  engine::Ref<BattleMatchDefenceTime_InfoCtrl> self = this;
  seq = engine::Tweens::DelayedCall(HideAfter, [self] {
    if (self) self->show(false);
  });
}

// Hiding is the show clip run backward; the object itself is not deactivated here.
void BattleMatchDefenceTime_InfoCtrl::show(bool value) { PlayClip(ani.get(), aniname, value); }

// --- BattleMatchDefenceTime_ConditionCtrl ---

void BattleMatchDefenceTime_ConditionCtrl::Awake() {
  // Both sizes come from the prefab's layout and must be read before the first UpdateProgress,
  // which overwrites the size of Progress_Me.
  allwidth = Width(Progress_BG);
  height = Progress_Me ? Progress_Me->sizeDelta().y : 0.0f;
  UpdateProgress();
}

void BattleMatchDefenceTime_ConditionCtrl::SetTime(int32_t seconds) {
  if (Text_Time) Text_Time->SetText(Utils::GetSecond2String(seconds));
}

void BattleMatchDefenceTime_ConditionCtrl::SetMeName(const std::string& name) {
  if (Text_Me_Name) Text_Me_Name->SetText(name);
}

void BattleMatchDefenceTime_ConditionCtrl::SetOtherName(const std::string& name) {
  if (Text_Other_Name) Text_Other_Name->SetText(name);
}

void BattleMatchDefenceTime_ConditionCtrl::SetMeScore(int32_t value) {
  score_me = value;
  if (Text_Me_Score) Text_Me_Score->SetText(std::to_string(value));
  UpdateProgress();
}

void BattleMatchDefenceTime_ConditionCtrl::SetOtherScore(int32_t value) {
  score_other = value;
  if (Text_Other_Score) Text_Other_Score->SetText(std::to_string(value));
  UpdateProgress();
}

void BattleMatchDefenceTime_ConditionCtrl::UpdateProgress() {
  if (!Progress_Me || !Progress_Other || !Progress_Light) return;
  // These start values stand for 0:0: two equal bars with the marker in the centre.
  float me = allwidth / 2.0f, light = 0.0f;
  if (score_me > 0 && score_other == 0) {
    me = allwidth;
    light = allwidth / 2.0f;
  } else if (score_me != 0 || score_other != 0) {
    // The casts avoid integer division, which would turn 30 / 40 into 0. For a width of 400 and
    // scores 30:10, the own bar gets 300, the other 100, and the marker sits 100 right of the
    // centre.
    me = static_cast<float>(score_me) / static_cast<float>(score_me + score_other) * allwidth;
    light = me - allwidth / 2.0f;
  }
  Progress_Me->SetSizeDelta({me, height});
  Progress_Other->SetSizeDelta({allwidth - me, height});
  Progress_Light->SetAnchoredPositionX(light);
  // At 0:0 nobody leads and the pulse is left as it is; a later tie passes a null leader to Pulse,
  // which stops it.
  if (score_me == 0 && score_other == 0) return;
  engine::Text* leader = score_other > score_me ? Text_Other_Name.get() : score_me > score_other ? Text_Me_Name.get() : nullptr;
  Pulse(leader);
}

void BattleMatchDefenceTime_ConditionCtrl::Pulse(engine::Text* leader) {
  // A score change that keeps the same leader leaves the running pulse alone, so frequent updates
  // do not restart it.
  if (leader == t_name.get() && (leader == nullptr || seq_name.IsActive())) return;
  // Has to come before t_name is replaced, since it resets the name that pulsed until now.
  KillSeq();
  if (leader == nullptr) return;
  t_name = leader;
  engine::Transform* t = leader->transform();
  t->SetLocalScale({PulseScale, PulseScale, PulseScale});
  // The scale swings from 1.35 to 1.5 and back, 0.1 s each way, with a shake alongside. Loop count
  // -1 means endless, so it goes on until KillSeq.
  seq_name = engine::Tweens::NewSequence()
                 .Append(engine::TransformTweens::Scale(t, 1.5f, 0.1f).SetEase(engine::Ease::OutQuad))
                 .Join(engine::TransformTweens::ShakeRotation(t, 0.1f, {0.0f, 0.0f, 5.0f}, 10, 90.0f).SetEase(engine::Ease::OutQuad))
                 .SetLoops(-1, engine::LoopType::Yoyo)
                 .SetUpdate(true);
}

void BattleMatchDefenceTime_ConditionCtrl::KillSeq() {
  seq_name.Kill();
  // A killed tween leaves the name at whatever scale and angle it had reached, so both are put
  // back by hand.
  if (t_name) {
    t_name->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    t_name->transform()->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  }
  t_name = nullptr;
}

void BattleMatchDefenceTime_ConditionCtrl::ShowInfo(const std::string& eventname, const std::any& body) {
  if (mInfoCtrl) mInfoCtrl->ShowInfo(eventname, body);
}

// --- BattleMatchDefenceTime_DeadCtrl ---

void BattleMatchDefenceTime_DeadCtrl::Show(bool value) {
  if (child) child->SetActive(value);
}

void BattleMatchDefenceTime_DeadCtrl::SetTime(int32_t time) {
  if (Text_DeadTime) Text_DeadTime->SetText(std::to_string(time));
}

void BattleMatchDefenceTime_DeadCtrl::SetTime(int32_t time, std::function<void()> callback) {
  mCallback = std::move(callback);
  mTime = mCurrentTime = time;
  KillSequence();
  engine::Ref<BattleMatchDefenceTime_DeadCtrl> self = this;
  // One loop is one second. For a time of 3 the label shows 3 at once, 2 and 1 after the first two
  // ticks, and the third tick ends the countdown.
  seq = engine::Tweens::NewSequence()
            .AppendInterval(1.0f)
            .AppendCallback([self] {
              if (self) self->OnUpdateSecond();
            })
            .SetLoops(mTime)
            .SetUpdate(true);
  SetTime(time);
}

void BattleMatchDefenceTime_DeadCtrl::OnUpdateSecond() {
  mCurrentTime -= 1;
  if (mCurrentTime >= 1) {
    SetTime(mCurrentTime);
    return;
  }
  KillSequence();
  // A copy is called because the callback may start another countdown, and SetTime would then
  // overwrite mCallback while it runs.
  std::function<void()> callback = mCallback;
  if (callback) callback();
  // The panel is hidden after the callback, so it is still visible while the callback runs.
  Show(false);
}

void BattleMatchDefenceTime_DeadCtrl::OnLanguageChange() {
  if (Text_DeadContent) Text_DeadContent->SetText("复活倒计时");
}

// --- BattleMatchDefenceTimeCtrl ---

void BattleMatchDefenceTimeCtrl::OnInit() {
  BattleLevelUICtrl::OnInit();
  engine::GameObject* board = engine::Resources::Instantiate(ConditionPath);
  if (board != nullptr) {
    if (engine::Transform* layer = GameNode::m_InGame2()) GameTools::SetParentNormal(board, layer->gameObject());
    if (auto* rect = board->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({0.0f, static_cast<float>(PlatformHelper::GetFringeHeight())});
    parent = board->transform();
    // The argument true includes inactive children in the search.
    mCtrl = board->GetComponentInChildren<BattleMatchDefenceTime_ConditionCtrl>(true);
  }
  if (mExpCtrl) mExpCtrl->SetFringe();
  if (mDeadCtrl) mDeadCtrl->Show(false);
}

void BattleMatchDefenceTimeCtrl::OnOpen() {
  mPool.Clear();
  BattleModuleData* data = BattleLinks::Get().BattleData();
  if (mExpCtrl) mExpCtrl->SetDropExp(data->Challenge_DropExp());
  if (parent) parent->gameObject()->SetActive(true);
  BattleLevelUICtrl::OnOpen();
  if (parent) data->Challenge_SetUIParent(parent->gameObject());
}

void BattleMatchDefenceTimeCtrl::OnClose() {
  // A death wait still pending would otherwise pause the game after the HUD has closed.
  mPool.Clear();
  if (parent) parent->gameObject()->SetActive(false);
  BattleLevelUICtrl::OnClose();
}

void BattleMatchDefenceTimeCtrl::OnHandleNotification(const Notification& n) {
  BattleLevelUICtrl::OnHandleNotification(n);
  if (n.Name == NotifyConst::BATTLE_GET_GOLD) {
    BattleModuleData* data = BattleLinks::Get().BattleData();
    // The score is read from the battle data, not from the notification's body, and the cast drops
    // any fraction: 12.9 would count as 12. The same integer goes to all three receivers.
    const int32_t score = static_cast<int32_t>(data->gold);
    data->Challenge_SendEvent("MatchDefenceTime_me_updatescore", score);
    // The board shows the own score at once; the match rules keep their own count for the result.
    if (mCtrl) mCtrl->SetMeScore(score);
    MatchSend(MatchMessageType::eScoreUpdate, score);
  } else if (n.Name == "MatchDefenceTime_me_dead") {
    engine::Ref<BattleMatchDefenceTimeCtrl> self = this;
    // The wait comes from the pool so that opening or closing the HUD can clear it.
    engine::Sequence wait = mPool.Get();
    wait.AppendInterval(DeadDelay).AppendCallback([self] {
      if (!self) return;
      GameLogic::SetPause(true);
      if (!self->mDeadCtrl) return;
      self->mDeadCtrl->Show(true);
      // The countdown's tween ignores the pause set above. When it ends, the game resumes first
      // and then the hero, if there is one, is revived.
      self->mDeadCtrl->SetTime(ReviveSeconds, [] {
        GameLogic::SetPause(false);
        if (EntityHero* hero = BattleLogic::Self()) hero->DoRebornInternal();
      });
    });
  }
}

// --- DefenseModeInfoUICtrl ---

void DefenseModeInfoUICtrl::Show(bool value) {
  if (childObj) childObj->SetActive(value);
  if (!value) return;
  PlayClip(ani.get(), "Card_InfoShow", true);
  // Being the selected object is what lets OnDeselect hide the panel once the selection moves
  // elsewhere.
  if (engine::EventSystem* events = engine::EventSystem::current()) events->SetSelectedGameObject(gameObject());
}

void DefenseModeInfoUICtrl::OnDeselect() {
  if (childObj) childObj->SetActive(false);
}
