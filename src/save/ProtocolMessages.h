// The game server protocol's messages: the message types, the sub-records written inside messages, the
// requests (each after the request header) and the replies (no header), with the status codes a reply
// carries. Every message reads back exactly what it writes; the frame is ProtocolBuffer.h.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/save/CProtocolBase.h"
#include "src/save/ProtocolBuffer.h"
#include "src/tables/models/DropModel.h"

// The message types of the frame. 3 is not assigned.
struct MessageType {
  static constexpr uint16_t MSG_HEADER_TAG = ProtocolBuffer::MSG_HEADER_TAG;
  static constexpr uint16_t MSG_REQ_BATTLE_RESULT_REQUEST = 1;
  static constexpr uint16_t MSG_GAME_SETTLEMENT_RESPONSE = 2;
  static constexpr uint16_t MSG_REQ_MAIL_LIST = 4;
  static constexpr uint16_t MSG_RESP_MAIL_LIST = 5;
  static constexpr uint16_t MSG_RESP_RETURN_MESSAGE = 6;
  static constexpr uint16_t MSG_REQ_ITEM_PACKET = 7;
  static constexpr uint16_t MSG_REQ_USER_LOGIN = 8;
  static constexpr uint16_t MSG_REQ_ITEM_UPGRADE = 9;
  static constexpr uint16_t MSG_REQ_DIAMOND_TO_COIN = 10;
  static constexpr uint16_t MSG_REQ_EQUIP_TRANS = 11;
  static constexpr uint16_t MSG_REQ_TRUNCATE_USER = 12;
  static constexpr uint16_t MSG_REQ_LIFE_TRANS = 13;
  static constexpr uint16_t MSG_REQ_OBTAIN_TREASURE = 14;
  static constexpr uint16_t MSG_REQ_APP_IN_PURCHASE = 15;
  static constexpr uint16_t MSG_QUERY_IN_APP_PURCHASE = 16;
  static constexpr uint16_t MSG_QUERY_FIRST_REWARD_INFO = 17;
  static constexpr uint16_t MSG_REQ_EQUIP_COMPOSITE_TRANS = 18;
  static constexpr uint16_t MSG_SYNC_GAME_SYSTEM_MASK = 19;
};

// ---- Sub-records: written inside messages, never framed alone ----

// One item the server holds for the account: equipment, materials or talent cards.
class CEquipmentItem : public IProtocol {
 public:
  static constexpr size_t UniqueIDLength = 37;  // 32 hex digits and 5 decimal digits, as the game makes them

  std::string m_nUniqueID;
  uint64_t m_nRowID = 0;
  uint32_t m_nEquipID = 0;
  uint32_t m_nLevel = 0;
  uint32_t m_nAmount = 0;

  uint16_t GetMsgType() const override { return SubRecordType; }
  // A unique id longer than UniqueIDLength characters is cut to that many.
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  std::vector<uint8_t> buildPacket() override { return {}; }
  bool operator==(const CEquipmentItem&) const = default;
};

// A material paid for an upgrade: its id and count.
class CMaterialItem : public IProtocol {
 public:
  uint32_t m_nEquipID = 0;
  uint32_t m_nMaterial = 0;

  uint16_t GetMsgType() const override { return SubRecordType; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  std::vector<uint8_t> buildPacket() override { return {}; }
  bool operator==(const CMaterialItem&) const = default;
};

// A hero as the server would hold it; no message carries it yet.
class CHeroItem : public IProtocol {
 public:
  uint32_t m_nHeroID = 0;
  uint32_t m_nLevel = 0;
  uint32_t m_nRarity = 0;
  uint32_t m_nShardCount = 0;

  uint16_t GetMsgType() const override { return SubRecordType; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  std::vector<uint8_t> buildPacket() override { return {}; }
  bool operator==(const CHeroItem&) const = default;
};

// One regenerating counter of the account: the current count, its cap and the time of the next step
// (server seconds).
class CRestoreItem {
 public:
  // Positions in the log-in reply's restore list.
  enum EItemIndex : int32_t {
    ELifeItemIndex = 0,           // keys
    ENormalDiamondItemIndex = 1,  // free openings of the normal gem box
    ELargeDiamondItemIndex = 2,   // free openings of the large gem box
    EAdGetLifeItemIndex = 3,      // keys by advert
    EAdGetLuckyItemIndex = 4,     // lucky spins by advert
    EInvalidItemIndex = 5,
  };

  int16_t m_nMin = 0;
  uint16_t m_nMax = 0;
  uint64_t m_i64Timestamp = 0;

  void ReadFromStream(CustomBinaryReader& reader);
  void WriteToStream(CustomBinaryWriter& writer);
  bool operator==(const CRestoreItem&) const = default;
};

// One server time (seconds) of the log-in reply's timestamp list.
class CTimestampItem {
 public:
  enum EItemIndex : int32_t {
    ECurSrvItemIndex = 0,   // the server's current time
    EHarvestItemIndex = 1,  // start of the idle-reward period
    EInvalidItemIndex = 2,
  };

  uint64_t m_i64Timestamp = 0;

  void ReadFromStream(CustomBinaryReader& reader) { m_i64Timestamp = reader.ReadUInt64(); }
  void WriteToStream(CustomBinaryWriter& writer) { writer.Write(m_i64Timestamp); }
  bool operator==(const CTimestampItem&) const = default;
};

// ---- Replies: no header, no request base ----

// A status reply, also the body of the game-system request: a status code and an info text.
class CCommonRespMsg : public IProtocol {
 public:
  // Declared signed; the wire field is u16, so the negative codes travel as 65535 down to 65518.
  static constexpr int16_t MSG_RESPONSE_OK = 0;
  static constexpr int16_t MSG_RESP_DATA_EXIST = 1;
  static constexpr int16_t MSG_SELECT_DATA_FAILED = 2;
  static constexpr int16_t MSG_EXPIRED_LOGIN_INFO = 5;
  static constexpr int16_t MSG_USER_LOGIN_FAILED = 6;
  static constexpr int16_t MSG_ARG_INVALID = 7;
  static constexpr int16_t MSG_NOT_ENOUGH_CURRENCY = 8;
  static constexpr int16_t MSG_NOT_ENOUGH_EXP_UPGRADE = 9;
  static constexpr int16_t MSG_NOT_ENOUGH_MATERIAL = 10;
  static constexpr int16_t MSG_NOT_ENOUGH_LIFE = 11;
  static constexpr int16_t MSG_CLIENT_JSON_FORMAT_FAILED = 12;
  static constexpr int16_t MSG_IAP_VERIFY_SERVER_UNAVAILABLE = 13;
  static constexpr int16_t MSG_IAP_VERIFY_PRODUCT_ID_INVALID = 14;
  static constexpr int16_t MSG_IAP_VERIFY_FAILED = 15;
  static constexpr int16_t MSG_APP_VERSION_TOO_LOW = 16;
  static constexpr int16_t MSG_IOS_IAP_JSON_PARSE_FAILED = 21000;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_DATA_MALFORMED = 21002;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_AUTHENTICATED_FAILED1 = 21003;
  static constexpr int16_t MSG_IOS_IAP_SECRET_NOT_MATCH = 21004;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_SERVER_UNAVAILABLE = 21005;
  static constexpr int16_t MSG_IOS_IAP_RECEIPT_AUTHENTICATED_FAILED2 = 21010;
  static constexpr int16_t MSG_FORMAT_ERROR = -1;
  static constexpr int16_t MSG_REGEX_ERROR = -2;
  static constexpr int16_t MSG_THREADING_DATABASE_FAILED = -3;
  static constexpr int16_t MSG_STORE_RESULT_FAILED = -4;
  static constexpr int16_t MSG_BAD_LEXICAL_EXCEPTION = -5;
  static constexpr int16_t MSG_COLUMN_UNEXPECTED = -6;
  static constexpr int16_t MSG_SQL_FETCH_FAILED = -7;
  static constexpr int16_t MSG_SQL_QUERY_FAILED = -8;
  static constexpr int16_t MSG_COMMIT_DATA_FAILED = -9;
  static constexpr int16_t MSG_INTERNAL_ARG_FAILED = -10;
  static constexpr int16_t MSG_WRONG_NUM_COL_FIELDS = -11;
  static constexpr int16_t MSG_INSERT_DATA_FAILED = -12;
  static constexpr int16_t MSG_UPDATE_DATA_FAILED = -13;
  static constexpr int16_t MSG_DELETE_DATA_FAILED = -14;
  static constexpr int16_t MSG_IAP_REQUEST_FAILED = -15;
  static constexpr int16_t MSG_BASE64_ENCODE_FAILED = -16;
  static constexpr int16_t MSG_INTERNAL_JSON_LOADS_FAILED = -17;
  static constexpr int16_t MSG_PARSE_STRING_VALUE_FAILED = -18;

  uint16_t m_nStatusCode = 0;
  std::string m_strInfo;

  uint16_t GetMsgType() const override { return MessageType::MSG_RESP_RETURN_MESSAGE; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  // "MsgType: 6", CR LF, "m_nStatusCode: " and the code.
  std::string dump() const;
  bool operator==(const CCommonRespMsg&) const = default;
};

// The item reply (to types 7, 11 and 18): a status and the account's items. Only a whole, successful
// reply (status 0 or 1) replaces the save's equipment: an error reply with an empty list must not wipe
// it. A read that fails is reported and keeps what was read before the failure.
class CRespItemPacket : public IProtocol {
 public:
  CCommonRespMsg m_commMsg;
  std::vector<CEquipmentItem> m_arrayEquipItems;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_ITEM_PACKET; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  bool operator==(const CRespItemPacket&) const = default;
};

// The server's answer to a log-in: inventory, restore counters, server times and the account's wallet
// and progress.
class CRespUserLoginPacket : public IProtocol {
 public:
  std::vector<CEquipmentItem> m_arrayEquipData;
  std::vector<CRestoreItem> m_arrayRestoreData;      // by CRestoreItem::EItemIndex
  std::vector<CTimestampItem> m_arrayTimestampData;  // by CTimestampItem::EItemIndex
  uint32_t m_nTransID = 0;                           // the server's transaction counter
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;
  uint16_t m_nMaxLayer = 0;    // the highest stage reached
  uint16_t m_nLayerBoxID = 0;  // the next stage reward box
  uint16_t m_nLevel = 0;
  uint32_t m_nExperince = 0;
  uint32_t m_nTreasureRandomCount = 0;
  uint16_t m_nBattleRebornCount = 0;
  std::string m_strUserAccessToken;
  uint64_t m_nUserRawId = 0;  // the server user id
  uint16_t m_nExtraNormalDiamondItem = 0;
  uint16_t m_nExtraLargeDiamondItem = 0;
  int64_t m_nGameSystemMask = 0;  // one bit per opened game system

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_USER_LOGIN; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;

  // The timestamp at that position (server seconds), 0 when there is none.
  uint64_t GetTime(int32_t index) const;
  uint64_t GetServerTime() const { return GetTime(CTimestampItem::ECurSrvItemIndex); }
  uint64_t GetHarvestTime() const { return GetTime(CTimestampItem::EHarvestItemIndex); }
  // The restore item at that position, nullptr when there is none.
  const CRestoreItem* GetRestore(int32_t index) const;
  bool operator==(const CRespUserLoginPacket&) const = default;
};

// The new wallet totals after gems were exchanged for gold.
class CRespDimaonToCoin : public IProtocol {
 public:
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_DIAMOND_TO_COIN; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  bool operator==(const CRespDimaonToCoin&) const = default;
};

// A purchase's result: the store transaction and the account's totals after it.
class CRespInAppPurchase : public IProtocol {
 public:
  std::string m_strIAPTransID;
  uint32_t m_nTotalCoins = 0;
  uint32_t m_nTotalDiamonds = 0;
  uint16_t m_nBattleRebornCount = 0;
  uint16_t m_nNormalDiamondItems = 0;
  uint16_t m_nLargeDiamondItems = 0;
  std::vector<CEquipmentItem> m_arrEquipInfo;
  std::string product_id;  // kept by the purchase flow; not on the wire

  uint16_t GetMsgType() const override { return MessageType::MSG_REQ_APP_IN_PURCHASE; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;
  bool operator==(const CRespInAppPurchase&) const = default;
};

// The first-purchase reward of a product: a JSON array of reward texts "type,id,count".
class CRespFirstRewardInfo : public IProtocol {
 public:
  std::string m_strProductId;
  std::string m_strRewardinfo;

  uint16_t GetMsgType() const override { return MessageType::MSG_QUERY_FIRST_REWARD_INFO; }
  void ReadFromStream(CustomBinaryReader& reader) override;
  void WriteToStream(CustomBinaryWriter& writer) override;

  // Both texts set and the reward info a non-empty JSON array of texts; keeps those texts.
  bool IsValid();
  // The rewards of the kept texts with exactly three non-zero integers; empty when not valid.
  std::vector<DropModel::DropData> GetList();
  bool operator==(const CRespFirstRewardInfo& other) const {
    return m_strProductId == other.m_strProductId && m_strRewardinfo == other.m_strRewardinfo;
  }

 private:
  std::vector<std::string> rewards_;
};

// ---- Requests: each body is the request header, then these fields ----

// Item transaction kinds (m_nPacketType).
enum class eItemType : uint16_t {
  EBattleType = 1, ETimeType, ELevelType, ELayerType, EDiamondType, EMailType, EDiamondToCoinType,
  EItemUpgrade, EEquipItemTrans, EDiamondToLifeTrans, ECoinToPotionTrans, EDiamondToPotionTrans,
  EObtainTreasureTrans, EBuyDiamondsFromShop, EFirstRewardFromShop, EEquipCompositeTrans, EGameHarvestType,
  EAdGetLifeType, EAdGetLuckyType, EInvalidType,
};
enum class eLifeTransType : uint8_t {
  ETransSpendLife = 1, ETransDiamondToLife, ETransCoinToPotion, ETransDiamondToPotion, ETransDiamondToRevival,
  EInvalidType,
};
enum class eEquipTransType : uint8_t { ETransBuyType = 1, ETransSellType, ETransInvalidType };

// The mail list since a mail id.
class CReqAnnonceMailList : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_MAIL_LIST;
  uint32_t m_nLastMailID = 0;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CReqAnnonceMailList&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// A grant of currencies and items (a level's end, a box, an advert reward...). The u16 totals keep only
// their low 16 bits: whoever applies totals takes them from the reward list, never from here.
class CReqItemPacket : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_ITEM_PACKET;
  uint32_t m_nTransID = 0;
  uint16_t m_nPacketType = 0;  // eItemType
  uint16_t m_nFromType = 0;
  uint32_t m_nExtraInfo = 0;
  uint32_t m_nCoinAmount = 0;
  uint32_t m_nDiamondAmount = 0;
  uint16_t m_nLife = 0;  // keys
  uint16_t m_nExperince = 0;
  std::vector<CEquipmentItem> arrayEquipItems;
  uint16_t m_nNormalDiamondItem = 0;
  uint16_t m_nLargeDiamondItem = 0;
  uint16_t m_nRebornCount = 0;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CReqItemPacket&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Requests that are the header alone.
template <uint16_t Type>
class CHeaderOnlyRequest : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = Type;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CHeaderOnlyRequest&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader&) override {}
  void OnWriteToStream(CustomBinaryWriter&) override {}
};
// The log-in request.
class CUserLoginPacket : public CHeaderOnlyRequest<MessageType::MSG_REQ_USER_LOGIN> {};
// Drops the server account.
class CTruncateUser : public CHeaderOnlyRequest<MessageType::MSG_REQ_TRUNCATE_USER> {};
// Asks for the first-purchase rewards.
class CQueryFirstRewardInfoPacket : public CHeaderOnlyRequest<MessageType::MSG_QUERY_FIRST_REWARD_INFO> {};

// An equipment upgrade: the item's row, its gold and gem cost and the materials paid.
class CItemUpgarde : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_ITEM_UPGRADE;
  uint32_t m_nTransID = 0;
  uint64_t m_nRowID = 0;
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;
  std::vector<CMaterialItem> arrayItems;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CItemUpgarde&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Gems exchanged for gold.
class CDiamondToCoin : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_DIAMOND_TO_COIN;
  uint32_t m_nTransID = 0;
  uint32_t m_nCoins = 0;
  uint32_t m_nDiamonds = 0;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CDiamondToCoin&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// One equipment item bought or sold.
class CEquipTrans : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_EQUIP_TRANS;
  uint32_t m_nTransID = 0;
  CEquipmentItem m_stEquipItem;
  uint16_t m_nCoins = 0;
  uint16_t m_nDiamonds = 0;
  uint8_t m_nType = 0;  // eEquipTransType
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CEquipTrans&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Keys spent, or keys, potions or revivals bought.
class CLifeTransPacket : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_LIFE_TRANS;
  uint32_t m_nTransID = 0;
  uint16_t m_nMaterial = 0;  // the amount paid: keys, gems or gold
  uint8_t m_nType = 0;       // eLifeTransType
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CLifeTransPacket&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// A card obtained for gold.
class CReqObtainTreasure : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_OBTAIN_TREASURE;
  uint32_t m_nTransID = 0;
  uint32_t m_nCoin = 0;
  CEquipmentItem m_stTreasureItems;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CReqObtainTreasure&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// A store purchase with its receipt.
class CInAppPurchase : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_APP_IN_PURCHASE;
  uint32_t m_nTransID = 0;
  uint16_t m_nPlatformIndex = 0;
  std::string m_nProductID;
  std::string m_strReceiptData;  // the store receipt
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CInAppPurchase&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// A purchase looked up by its receipt's digest; an empty digest travels as count 0.
class CQueryIAPInfo : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_QUERY_IN_APP_PURCHASE;
  uint16_t m_nPlatformIndex = 0;
  std::string m_strProductID;
  std::vector<uint8_t> m_arrSHA256;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CQueryIAPInfo&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// An equipment combine: the items used up.
class CEquipCompositeTrans : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS;
  uint32_t m_nTransID = 0;
  std::vector<CEquipmentItem> m_arrCompositeInfo;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CEquipCompositeTrans&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override;
  void OnWriteToStream(CustomBinaryWriter& writer) override;
};

// Tells the server that a game system has just been opened: the system's index in the status code, an
// empty info text.
class CReqSyncGameSystemMask : public CProtocolBase {
 public:
  static constexpr uint16_t MsgType = MessageType::MSG_SYNC_GAME_SYSTEM_MASK;
  CCommonRespMsg m_syncMsg;
  uint16_t GetMsgType() const override { return MsgType; }
  bool operator==(const CReqSyncGameSystemMask&) const = default;

 protected:
  void OnReadFromStream(CustomBinaryReader& reader) override { m_syncMsg.ReadFromStream(reader); }
  void OnWriteToStream(CustomBinaryWriter& writer) override { m_syncMsg.WriteToStream(writer); }
};
