// The request protocol's client state: the senders of requests (one HTTPSendClient on the network node
// per send), the must-deliver queue, whether the game counts as online, and the server time of the
// protocol's log-in reply. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "src/save/NetCaches.h"
#include "src/save/NetResponse.h"
#include "src/tables/models/DropModel.h"

class CReqItemPacket;

class NetManager {
 public:
  static constexpr int32_t TimeOut = 10;  // seconds between two attempts of a send
  using Callback = std::function<void(const NetResponse&)>;

  // A request with its send type (2 attempts 10 s apart unless given); the callback hears back once,
  // after the call returned.
  static void SendInternal(std::shared_ptr<CProtocolBase> packet, SendType sendtype, Callback callback);
  static void SendInternal(std::shared_ptr<CProtocolBase> packet, SendType sendtype, int32_t count, int32_t time,
                           Callback callback);
  // A queued entry sent again.
  static void SendInternal(const NetCacheOne& senddata, Callback callback);

  // The must-deliver queue, made on first use.
  static NetCaches* mNetCache();
  // The launcher's start of the queue's poll.
  static void InitNetCaches() { mNetCache()->Init(); }

  // Online unless the plain preference "ServerTimestamp" holds "-1" (a missing one counts as online).
  static bool IsNetConnect();
  // Re-reads the online state; on a change to online the queue of user 0 is deleted and a log-in sent
  // (eLoop); every change sends "PUB_NETCONNECT_UPDATE".
  static void UpdateNetConnect();

  // Unix seconds. Set by the log-in reply; when none was set yet, the first read stores the device time
  // (Utils::GetLocalTime) and every later read returns that same value.
  static int64_t NetTime();
  static void SetNetTime(int64_t unixSeconds);
  // Real time since start-up at the last SetNetTime.
  static float NetTimeUpdateTime();
  // The device's Unix time, taken at the first read.
  static int64_t LocalTime();
  static int32_t PingCount() { return 0; }
  static void StartPing() {}

  // The item request of a reward list: its totals (u16 fields keep their low 16 bits; callers apply the
  // list's own sums, DropModel::GetDropGold and kin), and one new equipment item per equipment entry,
  // added to the bag at once with addequipmust. Takes the save's next transaction id.
  static std::shared_ptr<CReqItemPacket> GetItemPacket(const std::vector<DropModel::DropData>* list,
                                                       bool addequipmust);

  // Back to the state of a fresh start, the queue dropped (tests).
  static void ResetForTest();
};
