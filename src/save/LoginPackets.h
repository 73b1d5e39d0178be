// The game server's log-in messages as the save reads them: the log-in request, its answer with the
// account's wallet, progress, restore items (timed counters) and server item records, and the item
// answer. Also the send modes of the request client and the answer it hands to a caller. The protocol
// client owns how these travel; the save only builds requests and applies answers.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// How a request is sent.
enum class SendType : int32_t {
  eUDP = 0,
  eCache = 1,  // kept in the persisted must-deliver queue until delivered
  eLoop = 3,  // sent again until it is answered
};

// Base of every protocol message.
class CProtocolBase {
 public:
  virtual ~CProtocolBase() = default;
};

// A status reply, also the body of a few requests: a status code and an info text.
class CCommonRespMsg : public CProtocolBase {
 public:
  uint16_t m_nStatusCode = 0;
  std::string m_strInfo;
};

// Tells the server that a game system has just been opened (message type 19): the system's index in the
// status code, an empty info text.
class CReqSyncGameSystemMask : public CProtocolBase {
 public:
  static constexpr int32_t MsgType = 19;
  CCommonRespMsg m_syncMsg;
};

// The log-in request; the save sets none of its fields.
class CUserLoginPacket : public CProtocolBase {};

// One timed counter of the account on the server: the current count, its cap and the start of its
// refill period (server seconds).
class CRestoreItem {
 public:
  enum EItemIndex : int32_t {
    ELifeItemIndex = 0,           // energy keys
    ENormalDiamondItemIndex = 1,  // free openings of the normal gem chest
    ELargeDiamondItemIndex = 2,   // free openings of the large gem chest
    EAdGetLifeItemIndex = 3,      // energy-by-video uses
    EAdGetLuckyItemIndex = 4,     // in-battle video uses
    EInvalidItemIndex = 5,
  };

  int16_t m_nMin = 0;
  uint16_t m_nMax = 0;
  uint64_t m_i64Timestamp = 0;
};

// One item the server holds for the account: equipment, materials or talent cards.
class CEquipmentItem {
 public:
  std::string m_nUniqueID;
  uint64_t m_nRowID = 0;
  uint32_t m_nEquipID = 0;
  uint32_t m_nLevel = 0;
  uint32_t m_nAmount = 0;
};

// The server's answer to a log-in.
class CRespUserLoginPacket : public CProtocolBase {
 public:
  uint64_t m_nUserRawId = 0;  // the server user id
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;
  uint32_t m_nExperince = 0;
  uint32_t m_nLevel = 0;
  uint32_t m_nMaxLayer = 0;    // best cumulative stage
  uint32_t m_nLayerBoxID = 0;  // last claimed stage-progress chest
  uint32_t m_nExtraNormalDiamondItem = 0;
  uint32_t m_nExtraLargeDiamondItem = 0;
  uint16_t m_nBattleRebornCount = 0;
  uint32_t m_nTreasureRandomCount = 0;  // talent draws made
  uint32_t m_nTransID = 0;
  int64_t m_nGameSystemMask = 0;
  std::vector<CEquipmentItem> m_arrayEquipData;
  int64_t m_lServerTimestamp = 0;   // server seconds
  int64_t m_lHarvestTimestamp = 0;  // last idle-reward collection, server seconds
  std::array<CRestoreItem, CRestoreItem::EInvalidItemIndex> m_arrayRestoreItems{};

  int64_t GetServerTime() const { return m_lServerTimestamp; }
  int64_t GetHarvestTime() const { return m_lHarvestTimestamp; }
  const CRestoreItem& GetRestoreItem(CRestoreItem::EItemIndex index) const {
    static const CRestoreItem none;
    return index >= 0 && index < CRestoreItem::EInvalidItemIndex ? m_arrayRestoreItems[index] : none;
  }
};

// The server's answer carrying item records.
class CRespItemPacket : public CProtocolBase {
 public:
  std::vector<CEquipmentItem> m_arrayEquipItems;
};

// What the request client hands back for one request: whether it was answered, and the answer.
class NetResponse {
 public:
  bool IsSuccess = false;
  std::shared_ptr<CProtocolBase> data;
};
