/*
 * Draws the account level and its experience bar, and adds gained experience to the save.
 * UpdateLevel redraws both from the save. AddExpAnimation walks through the levels a gain covers,
 * builds the matching tweens when it has a parent sequence, and then writes the final level and
 * remainder, so the saved numbers do not depend on the tweens being played.
 */
#include "src/screens/main/MainUIBattleLevelCtrl.h"

#include <memory>

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/online/AnalyticsManager.h"
#include "src/screens/main/BattlePageThin.h"
#include "src/screens/main/LevelUpProxy.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ProgressModels.h"
#include "src/ui/Facade.h"
#include "src/ui/ProgressCtrl.h"
#include "src/ui/WindowUI.h"

namespace {
AccountLevelModel& Levels() { return LocalModelManager::Instance().AccountLevelModel(); }
}  // namespace

void MainUIBattleLevelCtrl::UpdateLevel() {
  LocalSave* save = LocalSave::Instance();
  const int32_t level = save->GetMainLevel();
  SetLevel(level);
  SetExp(save->GetExp(), Levels().GetExp(level));
}

void MainUIBattleLevelCtrl::SetLevel(int32_t level) {
  if (Text_Level) Text_Level->SetText(std::to_string(level));
}

void MainUIBattleLevelCtrl::SetExp(int64_t current, int64_t max) {
  // A level without a positive requirement shows an empty bar instead of dividing by zero.
  if (mProgress) mProgress->SetValue(max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f);
}

float MainUIBattleLevelCtrl::AddExpAnimation(int32_t addexp, engine::Sequence* seqparent) {
  LocalSave* save = LocalSave::Instance();
  const int32_t saved = std::max(save->GetMainLevel(), 1);
  int32_t level = saved;
  const int32_t top = Levels().GetMaxLevel();
  if (level >= top) return 0.0f;
  // A null pointer and an empty sequence are treated alike: no steps are built, but the save is
  // still written.
  const bool animate = seqparent != nullptr && static_cast<bool>(*seqparent);
  engine::Sequence sub;
  if (animate) sub = engine::Tweens::NewSequence().SetUpdate(true);
  // The parent owns the steps appended to it, so a step holds it weakly: a strong handle in a step's
  // callback would keep the parent and the step alive through each other forever.
  std::weak_ptr<engine::detail::TweenCore> parent;
  if (animate) parent = seqparent->core();
  int64_t exp = save->GetExp();
  int64_t gain = addexp;
  int32_t need = Levels().GetExp(level);
  float total = 0.0f;
  engine::Ref<MainUIBattleLevelCtrl> self = this;
  // Example with progresstime 1: level 3 holds 80 of 100, the gain is 150 and level 4 needs 200.
  // The pass fills 0.8 to 1 in 0.2 s and carries 150 + 80 - 100 = 130. The rest fills 0 to 0.65 in
  // 0.65 s, so level 4 with 130 is saved and 0.85 returned.
  while (exp + gain >= need) {
    const float duration = (1.0f - static_cast<float>(exp) / static_cast<float>(need)) * progresstime;
    if (animate) {
      sub.Append(engine::Tweens::Float(static_cast<float>(exp) / static_cast<float>(need), 1.0f, duration, [self](float v) {
                   if (self && self->mProgress) self->mProgress->SetValue(v);
                 }).SetUpdate(true));
      // Copied for the callbacks, which run after the loop has moved level on.
      const int32_t reached = level + 1;
      sub.AppendCallback([parent, reached] {
        // Pausing the parent also holds the later steps of sub, which is nested in it; the
        // window's onclose starts it again.
        if (auto core = parent.lock()) engine::Sequence(core).Pause();
        LevelUpProxy::Transfer transfer;
        transfer.level = reached;
        transfer.onclose = [parent] {
          if (auto core = parent.lock()) engine::Sequence(core).Play();
        };
        // Registered before the window is shown, because the proxy carries the level and the
        // onclose that the window needs.
        Facade::Instance().RegisterProxy(std::make_shared<LevelUpProxy>(std::move(transfer)));
        WindowUI::ShowWindow(WindowID::WindowID_LevelUp);
      });
      sub.AppendInterval(0.03f);
      sub.AppendCallback([self, reached] {
        if (!self) return;
        self->SetLevel(reached);
        if (self->mProgress) self->mProgress->SetValue(0.0f);
      });
      sub.AppendInterval(0.03f);
    }
    gain = gain + exp - need;
    // Only the fills are counted, not the 0.03 s gaps or the time a window stays open.
    total += duration;
    level += 1;
    exp = 0;
    // Leaves before a requirement is read for the top level; what is left of the gain stays in
    // gain and is saved below.
    if (level >= top) break;
    need = Levels().GetExp(level);
  }
  if (level < top) {
    const float end = static_cast<float>(gain + exp) / static_cast<float>(need);
    const float duration = (end - static_cast<float>(exp) / static_cast<float>(need)) * progresstime;
    total += duration;
    if (animate) {
      const float from = static_cast<float>(exp) / static_cast<float>(need);
      sub.Append(engine::Tweens::Float(from, end, duration, [self](float v) {
                   if (self && self->mProgress) self->mProgress->SetValue(v);
                 }).SetUpdate(true));
    }
  } else if (mProgress) {
    mProgress->SetValue(1.0f);
  }
  // At the top level too: the level-up steps built on the way hold the windows that grant each level's
  // rewards, so they must play.
  if (animate) seqparent->Append(sub);
  // One entry per level gained: going from 3 to 5 logs 4 and 5, and an unchanged level logs
  // nothing.
  for (int32_t n = saved + 1; n <= level; ++n) AnalyticsManager::LogLevelUp(n);
  save->SetLevel(level);
  save->SetExp(static_cast<int32_t>(gain + exp));
  return total;
}
