/*
 * Moves protocol messages between their fields and a binary stream, and turns some replies into
 * results. Fields are told apart by position alone, so each read method must take them in the
 * order and widths its write partner uses; a change to one side needs the same change on the
 * other. Nested items handle their own fields, and most lists go through ReadList and WriteList.
 * The item reply does more than parse: reading it with a success status hands it to the save.
 * NetResponse::IsSuccess later judges the same status for the sender.
 */
#include "src/save/ProtocolMessages.h"

#include <charconv>
#include <exception>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/save/NetResponse.h"

namespace {

// The first `count` characters of a UTF-8 text (all of it when shorter).
std::string FirstCharacters(const std::string& text, size_t count) {
  // NextCodepoint moves i past one whole character, so the cut never splits a multi-byte one. With
  // a count of 2, a text of three 2-byte letters is cut after byte 4.
  size_t i = 0;
  for (size_t n = 0; n < count && i < text.size(); ++n) engine::NextCodepoint(text, i);
  return text.substr(0, i);
}

// A status the sender counts as success.
bool IsSuccessCode(uint16_t code) {
  // Used both when an item reply is read and in NetResponse::IsSuccess, so applying the items and
  // reporting the result follow one rule.
  return code == CCommonRespMsg::MSG_RESPONSE_OK || code == CCommonRespMsg::MSG_RESP_DATA_EXIST;
}

}  // namespace

void CEquipmentItem::ReadFromStream(CustomBinaryReader& reader) {
  // Whatever lies beyond UniqueIDLength characters is lost here, so a longer id is not written
  // back in full.
  m_nUniqueID = FirstCharacters(reader.ReadString(), UniqueIDLength);
  m_nRowID = reader.ReadUInt64();
  m_nEquipID = reader.ReadUInt32();
  m_nLevel = reader.ReadUInt32();
  m_nAmount = reader.ReadUInt32();
}

// Write is given no width, so the field's type decides it. Changing a type in the header therefore
// needs the matching Read call changed too.
void CEquipmentItem::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nUniqueID);
  writer.Write(m_nRowID);
  writer.Write(m_nEquipID);
  writer.Write(m_nLevel);
  writer.Write(m_nAmount);
}

void CMaterialItem::ReadFromStream(CustomBinaryReader& reader) {
  m_nEquipID = reader.ReadUInt32();
  m_nMaterial = reader.ReadUInt32();
}

void CMaterialItem::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nEquipID);
  writer.Write(m_nMaterial);
}

void CHeroItem::ReadFromStream(CustomBinaryReader& reader) {
  m_nHeroID = reader.ReadUInt32();
  m_nLevel = reader.ReadUInt32();
  m_nRarity = reader.ReadUInt32();
  m_nShardCount = reader.ReadUInt32();
}

void CHeroItem::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nHeroID);
  writer.Write(m_nLevel);
  writer.Write(m_nRarity);
  writer.Write(m_nShardCount);
}

void CRestoreItem::ReadFromStream(CustomBinaryReader& reader) {
  // Read as signed, so a negative value keeps its sign; the next field is unsigned and reaches
  // 65535.
  m_nMin = reader.ReadInt16();
  m_nMax = reader.ReadUInt16();
  m_i64Timestamp = reader.ReadUInt64();
}

void CRestoreItem::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nMin);
  writer.Write(m_nMax);
  writer.Write(m_i64Timestamp);
}

// ---- Replies ----

void CCommonRespMsg::ReadFromStream(CustomBinaryReader& reader) {
  // CRespItemPacket starts with this same pair of fields, so a change of layout here moves
  // everything in that reply as well.
  m_nStatusCode = reader.ReadUInt16();
  m_strInfo = reader.ReadString();
}

void CCommonRespMsg::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nStatusCode);
  writer.Write(m_strInfo);
}

// Gives the type and the status on two lines; m_strInfo is left out.
std::string CCommonRespMsg::dump() const {
  return "MsgType: " + std::to_string(MessageType::MSG_RESP_RETURN_MESSAGE) + "\r\nm_nStatusCode: " +
         std::to_string(m_nStatusCode);
}

// A read error ends here and is not passed on, so the caller cannot tell from this call that the
// reply was cut off. The other replies have no such catch and let the exception through.
void CRespItemPacket::ReadFromStream(CustomBinaryReader& reader) {
  try {
    m_commMsg.ReadFromStream(reader);
    const uint16_t count = reader.ReadUInt16();
    // Cleared only after the status and the count were read; a failure before this point leaves
    // the earlier list in place.
    m_arrayEquipItems.clear();
    // Items are read one by one because an exception inside ReadList would lose the ones already
    // read.
    for (uint16_t i = 0; i < count; ++i) {
      CEquipmentItem item;
      item.ReadFromStream(reader);
      m_arrayEquipItems.push_back(std::move(item));  // whatever was read before a failure stays
    }
  } catch (const std::exception&) {
    engine::Log::Debug("!!!!!!!!!!!!!!!!!!!! resp equips error");
    SdkManager::Bugly_Report("CRespItemPacket", "ReadFromStream error");
    return;  // a cut-off reply is not applied
  }
  // With any other status the items stay in this packet but do not reach the save.
  if (!IsSuccessCode(m_commMsg.m_nStatusCode)) return;
  // Reading is what applies the reply, so reading the same reply twice calls SetEquips twice.
  // Without a save it is only parsed.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->SetEquips(this);
}

void CRespItemPacket::WriteToStream(CustomBinaryWriter& writer) {
  m_commMsg.WriteToStream(writer);
  WriteList(writer, m_arrayEquipItems, "list of items");
}

// The three lists come first, so their lengths decide where the fixed fields begin. The members
// are filled as they are read; if a read throws, those before it hold new values and the rest keep
// their old ones.
void CRespUserLoginPacket::ReadFromStream(CustomBinaryReader& reader) {
  m_arrayEquipData = ReadList<CEquipmentItem>(reader);
  m_arrayRestoreData = ReadList<CRestoreItem>(reader);
  m_arrayTimestampData = ReadList<CTimestampItem>(reader);
  m_nTransID = reader.ReadUInt32();
  m_nCoins = reader.ReadUInt32();
  m_nDiamonds = reader.ReadUInt32();
  m_nMaxLayer = reader.ReadUInt16();
  m_nLayerBoxID = reader.ReadUInt16();
  m_nLevel = reader.ReadUInt16();
  // 32 bits wide here, while CReqItemPacket carries its m_nExperince in 16.
  m_nExperince = reader.ReadUInt32();
  m_nTreasureRandomCount = reader.ReadUInt32();
  m_nBattleRebornCount = reader.ReadUInt16();
  m_strUserAccessToken = reader.ReadString();
  m_nUserRawId = reader.ReadUInt64();
  m_nExtraNormalDiamondItem = reader.ReadUInt16();
  m_nExtraLargeDiamondItem = reader.ReadUInt16();
  m_nGameSystemMask = reader.ReadInt64();
}

void CRespUserLoginPacket::WriteToStream(CustomBinaryWriter& writer) {
  WriteList(writer, m_arrayEquipData, "list of items");
  WriteList(writer, m_arrayRestoreData, "list of restore items");
  WriteList(writer, m_arrayTimestampData, "list of times");
  writer.Write(m_nTransID);
  writer.Write(m_nCoins);
  writer.Write(m_nDiamonds);
  writer.Write(m_nMaxLayer);
  writer.Write(m_nLayerBoxID);
  writer.Write(m_nLevel);
  writer.Write(m_nExperince);
  writer.Write(m_nTreasureRandomCount);
  writer.Write(m_nBattleRebornCount);
  writer.Write(m_strUserAccessToken);
  writer.Write(m_nUserRawId);
  writer.Write(m_nExtraNormalDiamondItem);
  writer.Write(m_nExtraLargeDiamondItem);
  writer.Write(m_nGameSystemMask);
}

// An index outside the list gives 0, which a caller cannot tell from a stored 0. With three
// entries, 0 to 2 are valid.
uint64_t CRespUserLoginPacket::GetTime(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_arrayTimestampData.size()) return 0;
  return m_arrayTimestampData[static_cast<size_t>(index)].m_i64Timestamp;
}

// The pointer leads into m_arrayRestoreData, so it holds only while this packet lives and the list
// is not changed or read again.
const CRestoreItem* CRespUserLoginPacket::GetRestore(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= m_arrayRestoreData.size()) return nullptr;
  return &m_arrayRestoreData[static_cast<size_t>(index)];
}

void CRespDimaonToCoin::ReadFromStream(CustomBinaryReader& reader) {
  m_nCoins = reader.ReadUInt32();
  m_nDiamonds = reader.ReadUInt32();
}

void CRespDimaonToCoin::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nCoins);
  writer.Write(m_nDiamonds);
}

void CRespInAppPurchase::ReadFromStream(CustomBinaryReader& reader) {
  // A text here, whereas the request CInAppPurchase carries its m_nTransID as a 32-bit number.
  m_strIAPTransID = reader.ReadString();
  m_nTotalCoins = reader.ReadUInt32();
  m_nTotalDiamonds = reader.ReadUInt32();
  m_nBattleRebornCount = reader.ReadUInt16();
  m_nNormalDiamondItems = reader.ReadUInt16();
  m_nLargeDiamondItems = reader.ReadUInt16();
  m_arrEquipInfo = ReadList<CEquipmentItem>(reader);
}

void CRespInAppPurchase::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_strIAPTransID);
  writer.Write(m_nTotalCoins);
  writer.Write(m_nTotalDiamonds);
  writer.Write(m_nBattleRebornCount);
  writer.Write(m_nNormalDiamondItems);
  writer.Write(m_nLargeDiamondItems);
  WriteList(writer, m_arrEquipInfo, "list of items");
}

// The reward text is stored as it came; nothing is parsed or checked until IsValid or GetList is
// called.
void CRespFirstRewardInfo::ReadFromStream(CustomBinaryReader& reader) {
  m_strProductId = reader.ReadString();
  m_strRewardinfo = reader.ReadString();
}

void CRespFirstRewardInfo::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_strProductId);
  writer.Write(m_strRewardinfo);
}

// Besides checking, this fills rewards_, which GetList depends on. Each call parses the text
// again, and after a false result rewards_ is empty.
bool CRespFirstRewardInfo::IsValid() {
  rewards_.clear();
  if (m_strProductId.empty() || m_strRewardinfo.empty()) return false;
  // With exceptions switched off, broken JSON yields a discarded value, which is no array and so
  // fails the next check.
  const engine::Json parsed = engine::Json::parse(m_strRewardinfo, nullptr, false);
  if (!parsed.is_array() || parsed.empty()) return false;
  std::vector<std::string> texts;
  for (const engine::Json& entry : parsed) {
    // One entry that is not a string rejects the whole list, which is why the texts are gathered
    // aside and moved into rewards_ only at the end.
    if (!entry.is_string()) return false;
    texts.push_back(entry.get<std::string>());
  }
  rewards_ = std::move(texts);
  return true;
}

// Strict about the list, lenient about its entries: a malformed entry is skipped and the others
// still count. The texts "1,101,5" and "1,101" give one reward, built from 1, 101 and 5.
std::vector<DropModel::DropData> CRespFirstRewardInfo::GetList() {
  std::vector<DropModel::DropData> list;
  if (!IsValid()) return list;
  for (const std::string& text : rewards_) {
    if (text.empty()) continue;
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept: "1,,5" splits into three parts and "1,2,3," into four, the last one
    // empty. The piece after the final comma is added below the loop.
    for (size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
      parts.push_back(text.substr(start, comma - start));
    }
    parts.push_back(text.substr(start));
    if (parts.size() != 3) continue;
    int32_t values[3] = {0, 0, 0};
    for (size_t i = 0; i < 3; ++i) {
      const std::string& part = parts[i];
      int32_t value = 0;
      const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
      // The whole part must be a number that fits 32 bits. "5x" and " 5" become 0, since
      // from_chars stops at the x and does not skip blanks; "-5" is read as it stands.
      values[i] = error == std::errc() && end == part.data() + part.size() ? value : 0;  // unreadable counts 0
    }
    // This also drops entries with an unreadable part, which was set to 0 above. Negative numbers
    // pass.
    if (values[0] == 0 || values[1] == 0 || values[2] == 0) continue;
    list.emplace_back(static_cast<PropType>(values[0]), values[1], values[2]);
  }
  return list;
}

// ---- Requests ----

void CReqAnnonceMailList::OnReadFromStream(CustomBinaryReader& reader) { m_nLastMailID = reader.ReadUInt32(); }
void CReqAnnonceMailList::OnWriteToStream(CustomBinaryWriter& writer) { writer.Write(m_nLastMailID); }

void CReqItemPacket::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  m_nPacketType = reader.ReadUInt16();
  m_nFromType = reader.ReadUInt16();
  m_nExtraInfo = reader.ReadUInt32();
  m_nCoinAmount = reader.ReadUInt32();
  m_nDiamondAmount = reader.ReadUInt32();
  m_nLife = reader.ReadUInt16();
  m_nExperince = reader.ReadUInt16();
  // The list sits in the middle, so the three counters after it can only be found by reading every
  // item first.
  arrayEquipItems = ReadList<CEquipmentItem>(reader);
  m_nNormalDiamondItem = reader.ReadUInt16();
  m_nLargeDiamondItem = reader.ReadUInt16();
  m_nRebornCount = reader.ReadUInt16();
}

void CReqItemPacket::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  writer.Write(m_nPacketType);
  writer.Write(m_nFromType);
  writer.Write(m_nExtraInfo);
  writer.Write(m_nCoinAmount);
  writer.Write(m_nDiamondAmount);
  writer.Write(m_nLife);
  writer.Write(m_nExperince);
  WriteList(writer, arrayEquipItems, "list of items");
  writer.Write(m_nNormalDiamondItem);
  writer.Write(m_nLargeDiamondItem);
  writer.Write(m_nRebornCount);
}

void CItemUpgarde::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  // 64 bits, the same width CEquipmentItem uses for its m_nRowID.
  m_nRowID = reader.ReadUInt64();
  m_nCoins = reader.ReadUInt32();
  m_nDiamonds = reader.ReadUInt32();
  arrayItems = ReadList<CMaterialItem>(reader);
}

void CItemUpgarde::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  writer.Write(m_nRowID);
  writer.Write(m_nCoins);
  writer.Write(m_nDiamonds);
  WriteList(writer, arrayItems, "list of materials");
}

void CDiamondToCoin::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  m_nCoins = reader.ReadUInt32();
  m_nDiamonds = reader.ReadUInt32();
}

void CDiamondToCoin::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  writer.Write(m_nCoins);
  writer.Write(m_nDiamonds);
}

void CEquipTrans::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  // A single item is embedded without a count before it, so a change to CEquipmentItem's layout
  // also moves the fields that follow here.
  m_stEquipItem.ReadFromStream(reader);
  // Coins and diamonds take 16 bits each in this request, at most 65535, while CDiamondToCoin
  // reads 32.
  m_nCoins = reader.ReadUInt16();
  m_nDiamonds = reader.ReadUInt16();
  m_nType = reader.ReadByte();
}

void CEquipTrans::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  m_stEquipItem.WriteToStream(writer);
  writer.Write(m_nCoins);
  writer.Write(m_nDiamonds);
  writer.Write(m_nType);
}

void CLifeTransPacket::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  m_nMaterial = reader.ReadUInt16();
  m_nType = reader.ReadByte();
}

void CLifeTransPacket::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  writer.Write(m_nMaterial);
  writer.Write(m_nType);
}

void CReqObtainTreasure::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  m_nCoin = reader.ReadUInt32();
  // One bare item, as in CEquipTrans, not a list; it comes last.
  m_stTreasureItems.ReadFromStream(reader);
}

void CReqObtainTreasure::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  writer.Write(m_nCoin);
  m_stTreasureItems.WriteToStream(writer);
}

void CInAppPurchase::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  m_nPlatformIndex = reader.ReadUInt16();
  // Read as text, like m_strProductID in CQueryIAPInfo.
  m_nProductID = reader.ReadString();
  m_strReceiptData = reader.ReadString();
}

void CInAppPurchase::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  writer.Write(m_nPlatformIndex);
  writer.Write(m_nProductID);
  writer.Write(m_strReceiptData);
}

void CQueryIAPInfo::OnReadFromStream(CustomBinaryReader& reader) {
  m_nPlatformIndex = reader.ReadUInt16();
  m_strProductID = reader.ReadString();
  // The inner call runs first and takes the 16-bit length; the outer one then reads that many
  // bytes.
  m_arrSHA256 = reader.ReadBytes(reader.ReadUInt16());
}

void CQueryIAPInfo::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nPlatformIndex);
  writer.Write(m_strProductID);
  // When WriteCount returns false the bytes are left out too, so digest bytes never stand in the
  // stream without their length.
  if (writer.WriteCount(m_arrSHA256.size(), "digest")) writer.WriteBytes(m_arrSHA256.data(), m_arrSHA256.size());
}

void CEquipCompositeTrans::OnReadFromStream(CustomBinaryReader& reader) {
  m_nTransID = reader.ReadUInt32();
  m_arrCompositeInfo = ReadList<CEquipmentItem>(reader);
}

void CEquipCompositeTrans::OnWriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_nTransID);
  WriteList(writer, m_arrCompositeInfo, "list of items");
}

// ---- The response of one send ----

bool NetResponse::IsSuccess() {
  if (data) {
    auto item = std::dynamic_pointer_cast<CRespItemPacket>(data);
    // Only the item reply is asked for its status here; any other reply counts as success because
    // it arrived.
    if (!item) return true;
    // Set on success too, so a filled error does not by itself mean failure. It is a copy, so it
    // outlives the data dropped below.
    error = std::make_shared<CCommonRespMsg>(item->m_commMsg);
    if (IsSuccessCode(error->m_nStatusCode)) return true;
    // A second call then finds only error, whose status gives false again, and IsTimeOut stays
    // false because error is set.
    data.reset();
    return false;
  }
  // With neither reply nor status this is false, the same case that IsTimeOut reports.
  return error && IsSuccessCode(error->m_nStatusCode);
}
