// The window manager: every subsystem opens and closes screens, pop-ups and overlays here by id. It reads
// the window table, filters by the battle state, records open windows in its lists, makes each window's
// mediator from its class name and registers it with the facade. Static; main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/BattleLoadProxy.h"
#include "src/ui/WindowID.h"
#include "src/ui/WindowProxies.h"

class WindowUI {
 public:
  static constexpr float WindowCheckTime = 180.0f;  // seconds since a closed view's last opening
  static constexpr float TrimPeriod = 34.5f;        // unscaled seconds between trimmer ticks

  static void Init();
  static void ShowWindow(WindowID id);
  static void CloseWindow(WindowID id);
  static bool IsWindowOpened(WindowID id);
  static bool isRootWindow();
  static void ReturnPreviousWindow();
  static void GameBegin() { CloseGameOut(); }
  static void GameOver() { CloseGameIn(); }
  static void CloseGameOut();
  static void CloseGameIn();
  static void CloseAllWindows();
  static void ShowCurrency(WindowID id);
  static void CloseCurrency();
  // The counted input mask: opens the mask window when the count reaches 1, closes it at 0; unclamped.
  static void ShowMask(bool value);
  static int32_t MaskCount() { return mMaskCount; }
  // The counted network-busy overlay; its message is fixed by the show that opens it (1 http, 10 purchase).
  static void ShowNetDoing(bool value, int32_t type);
  static int32_t NetDoingCount() { return mNetDoingCount; }
  static void ShowLoading(std::function<void()> loading, std::function<void()> end1, std::function<void()> end2,
                          BattleLoadProxy::LoadingType type);
  // The message windows. Opened while open, the window keeps the new message and shows it with its
  // callback once the shown one closes.
  static void ShowPopWindowUI(const std::string& title, const std::string& content, std::function<void()> callback);
  static void ShowPopWindowOneUI(const std::string& title, const std::string& content, const std::string& sure,
                                 bool closebuttonshow, std::function<void()> callback);
  // The other typed openings: the arguments in the window's proxy, then the window. Opened while open,
  // the window opens again with the new arguments once it closes. Empty reward lists open nothing
  // (the reveal window excepted).
  static void ShowRewardSimple(const std::vector<DropModel::DropData>& list, std::function<void()> callback);
  static void ShowPushNotiReward(const std::vector<DropModel::DropData>& list, const std::string& text,
                                 const std::string& title);
  static void ShowGoldBuy(CoinExchangeSource buytype, int64_t gold, std::function<void(int32_t)> callback);
  static void ShowShopSingle(ShopSingleProxy::SingleType type, std::function<void()> onclose);
  static void ShowServerAssert(int64_t assertendtime);
  static void ShowRewardUI(const std::vector<DropModel::DropData>& list);
  static void ShowAdInsideUI(AdInsideProxy::EnterSource source, std::function<void()> finish_callback);
  // Logs in again; when the server names another account than the saved one, asks the player which to
  // keep (ChangeAccount), and taking the server's reopens the main screen.
  static void TryLogin();
  // The main screen anew behind the loading window: every window closed but the mask, the battle
  // loading and the busy overlay, the lists emptied, Main opened.
  static void ReOpenMain();
  static bool GetOnlyMain();
  static bool GetReOpenMainClose(WindowID id);
  static void ShowPop(WindowID id) {}
  static void Pop_MissBefore() {}
  static void PopClose() {}
  // One trimmer tick: destroys at most one cached view closed and last opened over WindowCheckTime ago.
  static void OnUpdate();

  static const std::vector<WindowID>& AllList() { return mAllList; }
  static const std::vector<WindowID>& InGameList() { return mInGameList; }
  static const std::vector<WindowID>& OutGameList() { return mOutGameList; }
  static WindowID CurrentCurrencyID() { return mCurrentCurrencyID; }
  static WindowID BeforeCurrencyID() { return mBeforeCurrencyID; }

  static inline engine::Event<WindowID, const std::vector<WindowID>&> OnInGameWindowOpen;
  static inline engine::Event<WindowID, const std::vector<WindowID>&> OnInGameWindowClose;

  // Classes whose mediators register under another name than their class's (the window's row names
  // the class; the facade knows the name).
  static void ShareMediatorName(const std::string& className, const std::string& mediatorName);
  static const std::map<std::string, std::string>& SharedMediatorNames() { return mSharedNames; }

  // No window open, counters at 0, the view cache forgotten (tests).
  static void ResetForTest();

 private:
  static void ShowWindowInternal(WindowID id);
  static void CloseWindowInternal(WindowID id);
  static void AddOpenWindow(WindowID id, int32_t state);
  static void AddCloseWindow(WindowID id, int32_t state);
  // Runs the opening now, or after the window closes when it is open.
  static void OpenOrQueue(WindowID id, std::function<void()> open);

  static inline WindowID mCurrentCurrencyID = WindowID::WindowID_Invaild;
  static inline WindowID mBeforeCurrencyID = WindowID::WindowID_Invaild;
  static inline int32_t mMaskCount = 0;
  static inline int32_t mNetDoingCount = 0;
  static inline std::vector<WindowID> mInGameList;
  static inline std::vector<WindowID> mOutGameList;
  static inline std::vector<WindowID> mAllList;
  static inline bool Update_bInit = false;
  static inline std::map<std::string, std::string> mSharedNames;
  // Typed openings waiting for their window to close, in call order.
  static inline std::vector<std::pair<WindowID, std::function<void()>>> mPendingOpen;
  static inline const std::vector<WindowID> logWindowList = {
      WindowID::WindowID_EventBlackShop, WindowID::WindowID_EventFirstShop, WindowID::WindowID_Shop,
      WindowID::WindowID_ShopSingle,     WindowID::WindowID_AdHarvestFast,  WindowID::WindowID_KeyBuy,
      WindowID::WindowID_HeroList,       WindowID::WindowID_HeroUpgrade};
  static inline const std::vector<WindowID> ignoreReturnWindows = {WindowID::WindowID_BattleReborn,
                                                                   WindowID::WindowID_GameOver};
};
