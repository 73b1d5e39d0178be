/*
 * Opens and closes the game's windows by id: ShowWindow checks a window's table row against the
 * battle state, and ShowWindowInternal makes its mediator and registers it with the facade, whose
 * list of mediators decides what counts as open. The ids are also kept in opening order in
 * mAllList, and per battle state in mOutGameList and mInGameList, which the bulk closes and the
 * back action read. Typed calls register a proxy with the arguments first, then show the window,
 * or wait in mPendingOpen until CloseWindow closes the one already open. A repeating tick, started
 * by Init, destroys cached views of closed windows.
 */
#include "src/ui/WindowUI.h"

#include <algorithm>
#include <map>
#include <array>
#include <memory>

#include "engine/base/ClassRegistry.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalPrefsConst.h"
#include "src/save/LocalSave.h"
#include "src/save/NetResponse.h"
#include "src/ui/Facade.h"
#include "src/ui/NetDoingProxy.h"
#include "src/ui/PopWindowOneProxy.h"
#include "src/ui/PopWindowProxy.h"
#include "src/ui/UIResourceDefine.h"
#include "src/ui/UiLinks.h"
#include "src/ui/View.h"
#include "src/ui/WindowMediator.h"

namespace {
// Values of a row's State. The first two are also the game states they are compared with in
// ShowWindow. A kAnyTime window is recorded in mAllList only, a kUnrecorded one in no list and
// without open or close events.
constexpr int32_t kOutOfBattle = 0;
constexpr int32_t kInBattle = 1;
constexpr int32_t kAnyTime = 2;
constexpr int32_t kUnrecorded = 3;

// Looks the row up and reports a missing one; callers still have to test for null. Code that may
// ask for an id without a row, or asks very often, calls UIResourceDefine::Get directly and so
// sends no report.
const UIResourceDefine::WindowData* Row(WindowID id) {
  const UIResourceDefine::WindowData* row = UIResourceDefine::Get(id);
  if (row == nullptr) {
    SdkManager::Bugly_Report("WindowUI", "no window row for id " + std::to_string(static_cast<int32_t>(id)));
  }
  return row;
}

// Removes one entry at most and does nothing when the id is absent, so closing a window that was
// never recorded is harmless to the lists.
void EraseFirst(std::vector<WindowID>& list, WindowID id) {
  auto it = std::find(list.begin(), list.end(), id);
  if (it != list.end()) list.erase(it);
}

engine::Sequence g_trimmer;

// The name a row's mediator registers under: its class name, but for the classes that register under
// a shared name (the currency bars all as "CurrencyModuleMediator").
const std::string& MediatorNameOf(const UIResourceDefine::WindowData& row) {
  // The result refers into the shared-name map or into the row itself, so the row passed in must
  // outlive its use.
  const auto& shared = WindowUI::SharedMediatorNames();
  auto it = shared.find(row.ClassName);
  return it != shared.end() ? it->second : row.ClassName;
}
// The member names of the windows whose opening is reported (logWindowList).
std::string LoggedWindowName(WindowID id) {
  // An id without a case here is reported as its number: WindowID_Pause would give "24". A window
  // added to logWindowList needs a case to be reported by name.
  switch (id) {
    case WindowID::WindowID_EventBlackShop: return "WindowID_EventBlackShop";
    case WindowID::WindowID_EventFirstShop: return "WindowID_EventFirstShop";
    case WindowID::WindowID_Shop: return "WindowID_Shop";
    case WindowID::WindowID_ShopSingle: return "WindowID_ShopSingle";
    case WindowID::WindowID_AdHarvestFast: return "WindowID_AdHarvestFast";
    case WindowID::WindowID_KeyBuy: return "WindowID_KeyBuy";
    case WindowID::WindowID_HeroList: return "WindowID_HeroList";
    case WindowID::WindowID_HeroUpgrade: return "WindowID_HeroUpgrade";
    default: return std::to_string(static_cast<int32_t>(id));
  }
}

}  // namespace

void WindowUI::Init() {
  // A second call must not start a second trimmer beside the first.
  if (Update_bInit) return;
  Update_bInit = true;
  g_trimmer = engine::Tweens::NewSequence();
  g_trimmer.AppendInterval(TrimPeriod).AppendCallback(&WindowUI::OnUpdate).SetLoops(-1).SetUpdate(true);
}

void WindowUI::ShowWindow(WindowID id) {
  // The report is made on the request, before the checks below can turn it down.
  if (std::find(logWindowList.begin(), logWindowList.end(), id) != logWindowList.end()) {
    AnalyticsManager::LogScreenShow(LoggedWindowName(id), "SHOW");
  }
  if (id == WindowID::WindowID_Invaild) return;
  const UIResourceDefine::WindowData* row = Row(id);
  if (row == nullptr) return;
  UiLinks& links = UiLinks::Get();
  // The state changes before it is read below, so that the battle and main windows are judged by
  // the state they bring in, not the one they end.
  if (id == WindowID::WindowID_Battle) {
    links.SetGameState(kInBattle);
    GameBegin();
  } else if (id == WindowID::WindowID_Main) {
    links.SetGameState(kOutOfBattle);
    GameOver();
  }
  // Windows the battle state forbids are ignored without a word: callers ask freely.
  const int32_t gameState = links.GetGameState();
  if (row->State == kInBattle && gameState != kInBattle) return;
  if (row->State == kOutOfBattle && gameState != kOutOfBattle) return;
  ShowWindowInternal(id);
}

void WindowUI::ShowWindowInternal(WindowID id) {
  const UIResourceDefine::WindowData* row = Row(id);
  // The test goes by registered name, not by id: of several windows sharing one name, a second
  // cannot open while the first is there.
  if (row == nullptr) return;
  // An open window is not opened again: recording it twice would leave a closed window in the lists.
  if (Facade::Instance().HasMediator(MediatorNameOf(*row))) return;
  // The mediator is made before anything is recorded, so an unknown class leaves the lists as they
  // were.
  std::unique_ptr<WindowMediator> mediator = engine::ClassRegistry<WindowMediator>::Instance().Create(row->ClassName);
  if (!mediator) {
    SdkManager::Bugly_Report("WindowUI", "window " + std::to_string(static_cast<int32_t>(id)) + " has no class " +
                                             row->ClassName);
    return;
  }
  // Recorded first: listeners of OnInGameWindowOpen run before the mediator is registered, and
  // already find the id at the end of the list they are given.
  AddOpenWindow(id, row->State);
  Facade::Instance().RegisterMediator(std::shared_ptr<WindowMediator>(std::move(mediator)));
}

void WindowUI::AddOpenWindow(WindowID id, int32_t state) {
  if (state == kUnrecorded) return;
  if (state == kOutOfBattle) mOutGameList.push_back(id);
  if (state == kInBattle) mInGameList.push_back(id);
  mAllList.push_back(id);
  OnInGameWindowOpen.Invoke(id, mAllList);
}

void WindowUI::CloseWindow(WindowID id) {
  const UIResourceDefine::WindowData* row = Row(id);
  if (row == nullptr) return;
  // CloseWindowInternal handles the mediator, mAllList and the close event; AddCloseWindow then
  // handles the list of the battle state. The bulk closes call the first part alone and clear
  // their list themselves.
  CloseWindowInternal(id);
  AddCloseWindow(id, row->State);
  // One waiting call runs per close, oldest first. With A shown and B and C queued for the same
  // id, closing A opens B, and closing B opens C.
  for (auto it = mPendingOpen.begin(); it != mPendingOpen.end(); ++it) {
    if (it->first != id) continue;
    // The call is moved out and erased before it runs, because opening a window may queue or close
    // others and change this vector; for the same reason the loop ends right after it.
    std::function<void()> open = std::move(it->second);
    mPendingOpen.erase(it);
    open();
    break;
  }
}

// The proxy has to be registered inside the passed call, not before it: registering replaces the
// proxy of the same name, which would swap the arguments under the window still open. The call may
// run much later, so it must capture its values by copy.
void WindowUI::OpenOrQueue(WindowID id, std::function<void()> open) {
  if (IsWindowOpened(id)) {
    mPendingOpen.emplace_back(id, std::move(open));
    return;
  }
  open();
}

namespace {
// P cannot be deduced from its nested Transfer, so callers name it. Their braced lists fill
// Transfer in member order, which may differ from the order of the calling function's parameters.
template <typename P>
void Register(typename P::Transfer transfer) {
  Facade::Instance().RegisterProxy(std::make_shared<P>(std::move(transfer)));
}
}  // namespace

void WindowUI::ShowPopWindowUI(const std::string& title, const std::string& content, std::function<void()> callback) {
  OpenOrQueue(WindowID::WindowID_PopWindow, [title, content, callback] {
    Register<PopWindowProxy>({title, content, callback});
    ShowWindow(WindowID::WindowID_PopWindow);
  });
}

void WindowUI::ShowPopWindowOneUI(const std::string& title, const std::string& content, const std::string& sure,
                                  bool closebuttonshow, std::function<void()> callback) {
  OpenOrQueue(WindowID::WindowID_PopWindowOne, [title, content, sure, closebuttonshow, callback] {
    Register<PopWindowOneProxy>({title, content, sure, callback, closebuttonshow});
    ShowWindow(WindowID::WindowID_PopWindowOne);
  });
}

void WindowUI::ShowRewardSimple(const std::vector<DropModel::DropData>& list, std::function<void()> callback) {
  // With nothing to show, no window opens and the callback is not run.
  if (list.empty()) return;
  OpenOrQueue(WindowID::WindowID_RewardSimple, [list, callback] {
    Register<RewardSimpleProxy>({list, callback});
    ShowWindow(WindowID::WindowID_RewardSimple);
  });
}

void WindowUI::ShowPushNotiReward(const std::vector<DropModel::DropData>& list, const std::string& text,
                                  const std::string& title) {
  if (list.empty()) return;
  OpenOrQueue(WindowID::WindowID_PushNotiReward, [list, text, title] {
    Register<PushNotiRewardProxy>({list, text, title});
    ShowWindow(WindowID::WindowID_PushNotiReward);
  });
}

void WindowUI::ShowGoldBuy(CoinExchangeSource buytype, int64_t gold, std::function<void(int32_t)> callback) {
  OpenOrQueue(WindowID::WindowID_GoldBuy, [buytype, gold, callback] {
    Register<GoldBuyModuleProxy>({buytype, gold, callback});
    ShowWindow(WindowID::WindowID_GoldBuy);
  });
}

void WindowUI::ShowShopSingle(ShopSingleProxy::SingleType type, std::function<void()> onclose) {
  OpenOrQueue(WindowID::WindowID_ShopSingle, [type, onclose] {
    // Built by hand instead of through Register, since the close callback is set on the proxy
    // itself and must be there before the window can read it.
    auto proxy = std::make_shared<ShopSingleProxy>(ShopSingleProxy::Transfer{type});
    proxy->Event_Para0 = onclose;
    Facade::Instance().RegisterProxy(proxy);
    ShowWindow(WindowID::WindowID_ShopSingle);
  });
}

void WindowUI::ShowServerAssert(int64_t assertendtime) {
  OpenOrQueue(WindowID::WindowID_ServerAssert, [assertendtime] {
    Register<ServerAssertProxy>({assertendtime});
    ShowWindow(WindowID::WindowID_ServerAssert);
  });
}

void WindowUI::ShowRewardUI(const std::vector<DropModel::DropData>& list) {
  OpenOrQueue(WindowID::WindowID_RewardShow, [list] {
    Register<RewardShowProxy>({list});
    ShowWindow(WindowID::WindowID_RewardShow);
  });
}

void WindowUI::ShowAdInsideUI(AdInsideProxy::EnterSource source, std::function<void()> finish_callback) {
  OpenOrQueue(WindowID::WindowID_AdInside, [source, finish_callback] {
    Register<AdInsideProxy>({source, finish_callback});
    ShowWindow(WindowID::WindowID_AdInside);
  });
}

void WindowUI::TryLogin() {
  LocalSave* save = LocalSave::Instance();
  save->TryLogin([](bool same, std::shared_ptr<CRespUserLoginPacket> answer) {
    LocalSave* save = LocalSave::Instance();
    const uint64_t saved = save->GetServerUserID();
    // The choice is offered only when the answer names another account than the saved one: saved 5
    // and answered 7 asks the player, while saved 0 or answered 5 does not.
    if (same || saved == 0 || !answer || answer->m_nUserRawId == saved) return;
    ChangeAccountProxy::Transfer transfer;
    // Holding the answer by shared pointer keeps the packet alive until the player decides, long
    // after this login callback has returned.
    transfer.callback_sure = [answer] {
      LocalSave* save = LocalSave::Instance();
      save->RefreshUserIDFromTemp();
      engine::Preferences::DeleteKey(LocalPrefsConst::Level_CurrentChapter_Local);
      save->DoLoginCallBack(answer.get(), [] { ReOpenMain(); });
    };
    transfer.callback_confirm = [] { LocalSave::Instance()->SetUserTemp("", ""); };
    Register<ChangeAccountProxy>(std::move(transfer));
    ShowWindow(WindowID::WindowID_ChangeAccount);
  });
}

void WindowUI::CloseWindowInternal(WindowID id) {
  const UIResourceDefine::WindowData* row = Row(id);
  if (row == nullptr) return;
  Facade::Instance().RemoveMediator(MediatorNameOf(*row));
  if (row->State == kUnrecorded) return;
  // The close event is sent only for an id that was still recorded, so closing a window twice
  // notifies once. Listeners get the list with the id already gone.
  auto it = std::find(mAllList.begin(), mAllList.end(), id);
  if (it == mAllList.end()) return;
  mAllList.erase(it);
  OnInGameWindowClose.Invoke(id, mAllList);
}

void WindowUI::AddCloseWindow(WindowID id, int32_t state) {
  if (state == kOutOfBattle) EraseFirst(mOutGameList, id);
  if (state == kInBattle) EraseFirst(mInGameList, id);
}

namespace {
// Whether a window is open is asked many times a frame (the game's own checks, the test players). The
// answer only changes when a mediator comes or goes, a facade is replaced or a shared name is given, so
// each window's last answer is kept with the counts it was found at.
uint64_t gSharedNameChanges = 0;
// The counts start at the largest value, which no real count has reached, so the first question
// about each window is looked up.
struct OpenAnswer {
  uint64_t views = ~uint64_t{0};
  uint64_t names = ~uint64_t{0};
  bool open = false;
};
std::array<OpenAnswer, 256> gOpenAnswers;
}  // namespace

void WindowUI::ShareMediatorName(const std::string& className, const std::string& mediatorName) {
  mSharedNames[className] = mediatorName;
  // The new count makes every kept answer stale at once, since any of them may have been found
  // under the old name.
  ++gSharedNameChanges;
}

bool WindowUI::IsWindowOpened(WindowID id) {
  // A negative id turns into a huge unsigned number (-1 becomes 4294967295), so it falls outside
  // the array like any id from 256 up; such ids are looked up each time.
  const auto slot = static_cast<uint32_t>(id);
  OpenAnswer* answer = slot < gOpenAnswers.size() ? &gOpenAnswers[slot] : nullptr;
  if (answer != nullptr && answer->views == View::Changes() && answer->names == gSharedNameChanges) return answer->open;
  const UIResourceDefine::WindowData* row = UIResourceDefine::Get(id);
  // Asking may make the facade (and count that): the counts are read after it.
  const bool open = row != nullptr && Facade::Instance().HasMediator(MediatorNameOf(*row));
  if (answer != nullptr) *answer = OpenAnswer{View::Changes(), gSharedNameChanges, open};
  return open;
}

bool WindowUI::isRootWindow() { return !mAllList.empty() && mAllList.back() == WindowID::WindowID_Main; }

void WindowUI::CloseGameOut() {
  // Walks a copy, as listeners of the close event may change the list meanwhile. Calls waiting in
  // mPendingOpen are not run by this path.
  const std::vector<WindowID> ids = mOutGameList;
  for (WindowID id : ids) CloseWindowInternal(id);
  mOutGameList.clear();
}

void WindowUI::CloseGameIn() {
  const std::vector<WindowID> ids = mInGameList;
  for (WindowID id : ids) CloseWindowInternal(id);
  mInGameList.clear();
}

// Windows that belong to neither battle state are in neither list and stay open.
void WindowUI::CloseAllWindows() {
  CloseGameOut();
  CloseGameIn();
}

void WindowUI::ShowCurrency(WindowID id) {
  mBeforeCurrencyID = mCurrentCurrencyID;
  // The old bar goes before the new one is shown: bars sharing a mediator name would otherwise
  // make the new one look open already.
  if (mCurrentCurrencyID != WindowID::WindowID_Invaild && mCurrentCurrencyID != id) CloseWindow(mCurrentCurrencyID);
  mCurrentCurrencyID = id;
  ShowWindow(id);
}

void WindowUI::CloseCurrency() {
  if (mCurrentCurrencyID != WindowID::WindowID_Invaild) {
    CloseWindow(mCurrentCurrencyID);
    mCurrentCurrencyID = WindowID::WindowID_Invaild;
  }
  if (mBeforeCurrencyID != WindowID::WindowID_Invaild) {
    const WindowID before = mBeforeCurrencyID;
    // One step of history is kept. After showing A then B, closing shows A again, and the next
    // close leaves no bar; after A, B and C, closing brings back B and A is forgotten.
    ShowCurrency(before);
    mBeforeCurrencyID = WindowID::WindowID_Invaild;
  }
}

void WindowUI::ShowMask(bool value) {
  // Requests nest, so each true needs its own false. Two requests give 1 then 2, the first release
  // leaves 1 with the mask still up, and the second reaches 0 and closes it.
  mMaskCount += value ? 1 : -1;
  if (value && mMaskCount == 1) ShowWindow(WindowID::WindowID_Mask);
  if (!value && mMaskCount == 0) CloseWindow(WindowID::WindowID_Mask);
}

void WindowUI::ShowNetDoing(bool value, int32_t type) {
  mNetDoingCount += value ? 1 : -1;
  if (value && mNetDoingCount == 1) {
    // The type of the first request holds until the count is back at 0; nested requests do not
    // change it.
    Facade::Instance().RegisterProxy(
        std::make_shared<NetDoingProxy>(NetDoingProxy::Transfer{static_cast<NetDoingType>(type)}));
    ShowWindow(WindowID::WindowID_NetDoing);
  }
  if (!value && mNetDoingCount == 0) CloseWindow(WindowID::WindowID_NetDoing);
}

void WindowUI::ShowLoading(std::function<void()> loading, std::function<void()> end1, std::function<void()> end2,
                           BattleLoadProxy::LoadingType type) {
  auto proxy = std::make_shared<BattleLoadProxy>(
      BattleLoadProxy::BattleLoadData{std::move(loading), std::move(end1), std::move(end2), type});
  Facade::Instance().RegisterProxy(proxy);
  ShowWindow(WindowID::WindowID_BattleLoad);
  // Until the battle-loading window is built, nobody else would run the loading: run it here, so that a
  // battle still starts.
  if (!IsWindowOpened(WindowID::WindowID_BattleLoad)) {
    // The local proxy pointer keeps this data alive even if the loading registers another proxy
    // under the same name.
    const auto& data = std::any_cast<const BattleLoadProxy::BattleLoadData&>(proxy->Data);
    if (data.LoadingDo) data.LoadingDo();
  }
}

void WindowUI::ReturnPreviousWindow() {
  const WindowID last = mAllList.empty() ? WindowID::WindowID_Invaild : mAllList.back();
  const UIResourceDefine::WindowData* row = UIResourceDefine::Get(last);
  const bool canGoBack = row != nullptr && row->canGoBack;
  // In battle, a window that cannot be gone back from leads to the pause window; outside battle it
  // simply stays.
  if (UiLinks::Get().GetGameState() != kOutOfBattle) {
    if (UiLinks::Get().BattleNeedGuide()) return;
    if (std::find(ignoreReturnWindows.begin(), ignoreReturnWindows.end(), last) != ignoreReturnWindows.end()) return;
    if (last == WindowID::WindowID_Battle || mAllList.empty() || !canGoBack) {
      ShowWindow(WindowID::WindowID_Pause);
    } else {
      CloseWindow(last);
    }
    return;
  }
  if (last == WindowID::WindowID_Main || mAllList.empty() || !canGoBack) return;
  CloseWindow(last);
}

void WindowUI::ReOpenMain() {
  ShowLoading(
      [] {
        for (const auto& row : UIResourceDefine::Rows()) {
          // The internal close is used so that no waiting pop-up opens in the middle of the
          // rebuild.
          if (GetReOpenMainClose(row.first)) CloseWindowInternal(row.first);
        }
        mOutGameList.clear();
        mInGameList.clear();
        // Cleared before the main window is shown, so that it becomes the first entry and
        // isRootWindow and GetOnlyMain hold again.
        mAllList.clear();
        ShowWindow(WindowID::WindowID_Main);
      },
      nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
}

bool WindowUI::GetOnlyMain() { return mOutGameList.size() == 1 && mOutGameList[0] == WindowID::WindowID_Main; }

bool WindowUI::GetReOpenMainClose(WindowID id) {
  // The mask and the net window follow their counters: closed here while a count stands above 0,
  // they would not come back for the requests still held. The loading window is the one running
  // the rebuild.
  return id != WindowID::WindowID_Mask && id != WindowID::WindowID_BattleLoad && id != WindowID::WindowID_NetDoing;
}

void WindowUI::OnUpdate() {
  const float now = WindowMediator::Now();
  for (const WindowMediator::WindowCacheData& data : WindowMediator::CacheList()) {
    if (Facade::Instance().HasMediator(data.name)) continue;
    // The age counts from the last opening, not from the closing, so a view whose window stayed
    // open longer than WindowCheckTime goes at the first tick after it closes.
    if (now - data.lasttime > WindowCheckTime) {
      const std::string name = data.name;  // the entry goes with the view
      WindowMediator::RemoveCache(name);
      // One view at most is destroyed per tick; the loop cannot go on anyway, as RemoveCache
      // erases from the list being walked.
      return;
    }
  }
}

void WindowUI::ResetForTest() {
  // Mediators go first, because removing a pop-up starts a hide sequence on its cached frame,
  // which WindowMediator::ResetForTest then kills with the caches.
  for (const auto& row : UIResourceDefine::Rows()) Facade::Instance().RemoveMediator(MediatorNameOf(row.second));
  mInGameList.clear();
  mOutGameList.clear();
  mAllList.clear();
  mMaskCount = 0;
  mNetDoingCount = 0;
  mPendingOpen.clear();
  mCurrentCurrencyID = mBeforeCurrencyID = WindowID::WindowID_Invaild;
  OnInGameWindowOpen.Clear();
  OnInGameWindowClose.Clear();
  WindowMediator::ResetForTest();
}
