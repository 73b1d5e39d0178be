/*
 * Turns a count of seconds and a fraction into the dial's fill, arrow angle and text, rebuilding
 * the string only when the kept one no longer matches.
 */
#include "src/ui/CountDownCtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/TimeSpan.h"
#include "src/core/Utils.h"
#include "src/ui/UiTexts.h"

// The largest nonzero unit picks the format and the smaller remainders are dropped: 93784 seconds
// gives days 1 and hours 2.
CountDownCtrl::TimeText CountDownCtrl::TimeTextOf(int64_t seconds) {
  const TimeSpan t = Utils::GetTime(static_cast<int32_t>(seconds));
  if (t.Days() >= 1) return {"倒计时_dh", {t.Days(), t.Hours()}};
  if (t.Hours() >= 1) return {"倒计时_hm", {t.Hours(), t.Minutes()}};
  if (t.Minutes() >= 1) return {"倒计时_ms", {t.Minutes(), t.Seconds()}};
  return {"倒计时_s", {t.Seconds()}};
}

void CountDownCtrl::Show(bool show) {
  if (show == bShow) return;
  bShow = show;
  if (child) child->SetActive(show);
}

void CountDownCtrl::Refresh(int64_t seconds, float percent, const char* around) {
  if (Image_Fill) Image_Fill->SetFillAmount(percent);
  // A full dial puts the arrow at -270 degrees, a quarter at 0 and an empty one at 90.
  if (Image_Arrow) Image_Arrow->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, percent * -360.0f + 90.0f));
  // The kept text is checked by its seconds, not by its wrapper, so a new wrapper must drop it.
  if (around != mAround) {
    mShown.Forget();
    mAround = around;
  }
  if (mShown.Shows(Text_Time.get(), seconds)) return;
  const TimeText time = TimeTextOf(seconds);
  std::vector<FormatArg> args;
  for (int32_t a : time.args) args.emplace_back(a);
  timestring = UiTexts::Get(time.tid, args);
  mShown.Show(Text_Time.get(), seconds, around != nullptr && Text_Time ? UiTexts::Get(around, {timestring}) : timestring);
}
