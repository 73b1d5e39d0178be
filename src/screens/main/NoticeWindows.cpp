/*
 * Fills two pop-ups from data that the sender leaves in a proxy before the window opens. The
 * reward window copies its transfer, sizes its frame to the number of rows and plays the icons in
 * through a sequence, allowing the closing tap only at the end. The server notice turns an end
 * time into a rounded duration text and reports missing or mistyped data without stopping the
 * opening.
 */
#include "src/screens/main/NoticeWindows.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/core/DateTime.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/core/TimeSpan.h"
#include "src/ui/Facade.h"
#include "src/ui/PropOneEquip.h"
#include "src/ui/RewardUICtrls.h"
#include "src/ui/UIResourceCreator.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

// --- the push-reward window ---

void PushNotiRewardUICtrl::OnInit() {
  PropOneEquip* icon = UIResourceCreator::Instance().GetPropOneEquip(transform());
  mPool = LocalObjctPool::Create(transform());
  // The first icon becomes the pool's template and is hidden, so that it does not show as a reward
  // itself.
  if (icon != nullptr) {
    mPool->CreateCache<PropOneEquip>(icon->gameObject());
    icon->gameObject()->SetActive(false);
  }
  if (mTapCloseCtrl) mTapCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_PushNotiReward); };
  // Read once, before InitUI first changes the frame. InitUI adds to this stored height and not to
  // the current one, so repeated openings do not make the frame grow further.
  if (itembg) mFrameHeight = itembg->sizeDelta().y;
}

void PushNotiRewardUICtrl::OnOpen() {
  auto proxy = Facade::Instance().RetrieveProxy(PushNotiRewardProxy::NAME);
  if (!proxy || !proxy->Data.has_value()) return;
  if (const auto* transfer = std::any_cast<PushNotiRewardProxy::Transfer>(&proxy->Data)) {
    mTransfer = *transfer;
    // InitUI dereferences mTransfer without a test, so it may run only after the copy above.
    InitUI();
  } else {
    mTransfer.reset();
  }
}

void PushNotiRewardUICtrl::InitUI() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get(mTransfer->title));
  if (Text_Discription) Text_Discription->SetText(UiTexts::Get(mTransfer->text));
  if (mPool != nullptr) mPool->Collect<PropOneEquip>();
  // Closing by tap is held back until the callback at the end of the sequence shows the control
  // again.
  if (mTapCloseCtrl) mTapCloseCtrl->Show(false);
  const std::vector<DropModel::DropData>& list = mTransfer->list;
  const int32_t n = static_cast<int32_t>(list.size());
  // Up to three rewards make one row with as many columns as icons; from four on, rows have
  // LineCount columns. Five rewards give 4 columns and (5 + 3) / 4 = 2 rows, which moves the
  // content up by 70 and makes the frame 140 taller.
  const int32_t columns = n <= 3 ? n : LineCount;
  const int32_t rows = (n + LineCount - 1) / LineCount;
  // The block of rows stays centred: each row below the first moves the content up by half a row.
  if (child) child->SetAnchoredPosition({0.0f, static_cast<float>(rows - 1) * OneHeight * 0.5f});
  // The frame keeps its top edge and grows down by a row per row past the first.
  if (itembg) itembg->SetSizeDelta({itembg->sizeDelta().x, mFrameHeight + static_cast<float>(std::max(rows, 1) - 1) * OneHeight});
  engine::Sequence seq = mSeqPool.Get();
  engine::Ref<PushNotiRewardUICtrl> self(this);
  // The link reports whether the controller still exists; the final callback uses a bare this and
  // depends on it.
  seq.SetUpdate(true).SetLink([self] { return static_cast<bool>(self); });
  AppendRewardIcons(seq, mPool, itemparent.get(), list, columns, 0.0f, OneWidth, playTime);
  seq.AppendCallback([this] {
    if (mTapCloseCtrl) mTapCloseCtrl->Show(true);
  });
}

void PushNotiRewardUICtrl::OnClose() { mSeqPool.Clear(); }

// --- the server notice ---

void ServerAssertUICtrl::OnOpen() {
  mTransfer.reset();
  auto proxy = Facade::Instance().RetrieveProxy(ServerAssertProxy::NAME);
  if (!proxy || !proxy->Data.has_value()) {
    SdkManager::Bugly_Report("ServerAssertUICtrl", "proxy is null.");
  } else if (const auto* transfer = std::any_cast<ServerAssertProxy::Transfer>(&proxy->Data)) {
    mTransfer = *transfer;
  } else {
    SdkManager::Bugly_Report("ServerAssertUICtrl", "proxy.Data is not a ServerAssertProxy.Transfer.");
  }
  // This only reports. With an end time of 0 the text is still filled in, and DurationText then
  // gives its minimum of 10 minutes.
  if (!mTransfer || mTransfer->assertendtime == 0) {
    SdkManager::Bugly_Report("ServerAssertUICtrl", "mTransfer is invalid.");
  }
  if (Text_Content) {
    Text_Content->SetText(mTransfer ? UiTexts::Get("serverassert_content",
                                                   {DurationText(mTransfer->assertendtime, DateTime::Now().Ticks())})
                                    : std::string());
  }
  OnLanguageChange();
}

// Each division drops the remainder, so 47 hours read as 1 day and 90 minutes as 1 hour. Three
// minutes, or an end already past, read as 10 minutes.
std::string ServerAssertUICtrl::DurationText(int64_t endTicks, int64_t nowTicks) {
  const TimeSpan left(endTicks - nowTicks);
  const int64_t days = left.ticks / TimeSpan::TicksPerDay;
  if (days >= 1) return UiTexts::Get("time_day", {days});
  const int64_t hours = left.ticks / TimeSpan::TicksPerHour;
  if (hours >= 1) return UiTexts::Get("time_hour", {hours});
  const int64_t minutes = std::max<int64_t>(left.ticks / TimeSpan::TicksPerMinute, 10);
  return UiTexts::Get("time_minute", {minutes});
}

void ServerAssertUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("serverassert_title"));
}
