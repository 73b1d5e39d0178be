/*
 * Runs a countdown that loses the battle when it reaches 0. OnOpen reads the room's seconds, and
 * StartTime builds a sequence that calls OnUpdateSecond once a second. Each call first checks for
 * a cleared room, then lowers currentTime, redraws it and, near the end, adds the alarm effects.
 * Closing the window kills the sequence and both shakes.
 */
#include "src/screens/battle/BattleDefenceUICtrl.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/tables/GameEnums.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"

namespace {

constexpr int32_t kSoundTick = 1000014;
constexpr int32_t kRedFrom = 5;  // the last seconds are red, shaken and ticked
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 5.0f;
const engine::Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const engine::Color kRed(1.0f, 0.0f, 0.0f, 1.0f);

engine::Tween Shake(engine::Component* c) {
  return engine::TransformTweens::ShakePosition(c->transform(), kShakeSeconds, {kShakeStrength, kShakeStrength, 0.0f}, 10, 90.0f, true);
}

}  // namespace

// Falls back to 0 for a missing row, no arguments or a value of 0 or less; StartTime then shows 0
// and starts no ticks.
int32_t BattleDefenceUICtrl::TotalTime() {
  const DailyMissionStat* row =
      LocalModelManager::Instance().DailyMissionStatModel().GetBeanByType(static_cast<int32_t>(DailyTypeEnum::Defense));
  if (row == nullptr || row->GameArgs.empty() || row->GameArgs.front() <= 0) {
    SdkManager::Bugly_Report("BattleDefenceUICtrl", "no defence time for the current chapter: the room runs without a clock");
    return 0;
  }
  return row->GameArgs.front();
}

void BattleDefenceUICtrl::OnOpen() { StartTime(TotalTime()); }

// A closed clock never ticks on: the battle may close it with every in-battle window.
void BattleDefenceUICtrl::OnClose() {
  seq.Kill();
  shakeImage.Kill(true);
  shakeText.Kill(true);
}

void BattleDefenceUICtrl::StartTime(int32_t totalTime) {
  currentTime = totalTime;
  Tint(false);
  ShowTime();
  // Killed before the early return, so a restart with 0 also stops the previous countdown.
  seq.Kill();
  if (totalTime <= 0) return;
  // The callback tests the Ref before use, so a tick after the controller is gone does nothing.
  engine::Ref<BattleDefenceUICtrl> self = this;
  seq = engine::Tweens::NewSequence()
            .AppendInterval(1.0f)
            .AppendCallback([self] {
              if (self) self->OnUpdateSecond();
            })
            .SetLoops(totalTime);
}

void BattleDefenceUICtrl::StopTime() {
  seq.Kill();
  if (TxtTime) TxtTime->SetText("");
}

void BattleDefenceUICtrl::OnUpdateSecond() {
  ReleaseManager* release = GameLogic::Release();
  // The room is cleared: the clock goes, and the tick goes no further, so a room cleared on its last
  // second is not lost.
  if (release == nullptr || release->Entity()->GetActiveEntityCount() == 0) {
    StopTime();
    WindowUI::CloseWindow(WindowID::WindowID_Defence);
    return;
  }
  currentTime -= 1;
  ShowTime();
  // From 10 seconds, the fifth tick shows 5 and is the first red one; the tick that shows 0 still
  // shakes and sounds.
  if (currentTime <= kRedFrom) {
    Tint(true);
    // The running shakes end before new ones start, so two never move the same object at once.
    shakeImage.Kill(true);
    shakeText.Kill(true);
    if (ImgTime) shakeImage = Shake(ImgTime.get());
    if (TxtTime) shakeText = Shake(TxtTime.get());
    UiLinks::Get().PlaySound(kSoundTick);
  }
  if (currentTime > 0) return;
  seq.Kill();
  // The loss is recorded before the result window opens.
  if (BattleModuleData* data = BattleLinks::Get().BattleData()) data->SetWin(false);
  WindowUI::ShowWindow(WindowID::WindowID_GameOver);
}

void BattleDefenceUICtrl::ShowTime() {
  if (TxtTime) TxtTime->SetText(Utils::GetSecond2String(currentTime < 0 ? 0 : currentTime));
}

void BattleDefenceUICtrl::Tint(bool red) {
  if (ImgTime) ImgTime->SetColor(red ? kRed : kWhite);
  if (TxtTime) TxtTime->SetColor(red ? kRed : kWhite);
}
