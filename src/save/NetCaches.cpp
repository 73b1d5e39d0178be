/*
 * Keeps undelivered requests as JSON, one file per server user, and sends them again one at a
 * time. Make builds the queue from the stored files and Init starts the timer that drives Poll.
 * Poll takes the head off the list, stores the shorter list and hands the entry to the request
 * client; a request that failed comes back through Add, which counts the try. Changes to the list
 * are stored through Refresh, while a change of user writes the file at once. Timer and reply both
 * look the queue up through Live, because it can be replaced while they are pending.
 */
#include "src/save/NetCaches.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/scene/Time.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/TimeClock.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/NetResponse.h"
#include "src/save/ProtocolMessages.h"
#include "src/save/SaveLinks.h"

namespace {

using engine::Json;

// The single owner of the queue, empty until Make or SetLiveForTest fills it. Pointers given out
// by Live are borrowed and die when this is reset.
std::unique_ptr<NetCaches>& LiveQueue() {
  static std::unique_ptr<NetCaches> queue;
  return queue;
}

// ---- The requests' JSON form: their public data fields by name (the header is never stored) ----

// A member read into an unsigned field: absent keeps the field; anything but an in-range whole number
// makes the request unreadable.
template <class T>
bool ReadNumber(const Json& object, const char* name, T& field) {
  auto it = object.find(name);
  if (it == object.end()) return true;
  if (it->is_number_unsigned()) {
    const uint64_t value = it->get<uint64_t>();
    // Checked before the cast, which would otherwise wrap: 70000 for a uint16_t field exceeds
    // 65535 and is refused instead of being read as 4464.
    if (value > std::numeric_limits<T>::max()) return false;
    field = static_cast<T>(value);
    return true;
  }
  if (it->is_number_integer()) {
    const int64_t value = it->get<int64_t>();
    // The sign is tested first, so -1 is refused before the conversion to uint64_t could turn it
    // into a huge value.
    if (value < 0 || static_cast<uint64_t>(value) > std::numeric_limits<T>::max()) return false;
    field = static_cast<T>(value);
    return true;
  }
  return false;
}

// Null counts as absent here and keeps the field, unlike in ReadNumber, where null makes the
// request unreadable.
bool ReadText(const Json& object, const char* name, std::string& field) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  field = it->get<std::string>();
  return true;
}

// The member names must match those in EquipFromJson. A name changed on one side raises no error:
// the reader treats it as absent and leaves the field at its default.
Json EquipToJson(const CEquipmentItem& item) {
  Json out = Json::object();
  out["m_nUniqueID"] = item.m_nUniqueID;
  out["m_nRowID"] = item.m_nRowID;
  out["m_nEquipID"] = item.m_nEquipID;
  out["m_nLevel"] = item.m_nLevel;
  out["m_nAmount"] = item.m_nAmount;
  return out;
}

// Stops at the first bad member, so on false the item may be half filled and the caller has to
// discard it.
bool EquipFromJson(const Json& in, CEquipmentItem& item) {
  return in.is_object() && ReadText(in, "m_nUniqueID", item.m_nUniqueID) && ReadNumber(in, "m_nRowID", item.m_nRowID) &&
         ReadNumber(in, "m_nEquipID", item.m_nEquipID) && ReadNumber(in, "m_nLevel", item.m_nLevel) &&
         ReadNumber(in, "m_nAmount", item.m_nAmount);
}

// The actual class of the request picks the members, and nothing in the result says which class it
// was. ParseEntries chooses the reader by the sendcode stored beside it, so code and class must
// agree. A request of another class gives an empty object.
Json RequestToJson(const CProtocolBase& request) {
  Json out = Json::object();
  if (const auto* item = dynamic_cast<const CReqItemPacket*>(&request)) {
    out["m_nTransID"] = item->m_nTransID;
    out["m_nPacketType"] = item->m_nPacketType;
    out["m_nFromType"] = item->m_nFromType;
    out["m_nExtraInfo"] = item->m_nExtraInfo;
    out["m_nCoinAmount"] = item->m_nCoinAmount;
    out["m_nDiamondAmount"] = item->m_nDiamondAmount;
    out["m_nLife"] = item->m_nLife;
    out["m_nExperince"] = item->m_nExperince;
    Json equips = Json::array();
    for (const CEquipmentItem& equip : item->arrayEquipItems) equips.push_back(EquipToJson(equip));
    out["arrayEquipItems"] = std::move(equips);
    out["m_nNormalDiamondItem"] = item->m_nNormalDiamondItem;
    out["m_nLargeDiamondItem"] = item->m_nLargeDiamondItem;
    out["m_nRebornCount"] = item->m_nRebornCount;
  } else if (const auto* life = dynamic_cast<const CLifeTransPacket*>(&request)) {
    out["m_nTransID"] = life->m_nTransID;
    out["m_nMaterial"] = life->m_nMaterial;
    out["m_nType"] = life->m_nType;
  } else if (const auto* iap = dynamic_cast<const CInAppPurchase*>(&request)) {
    out["m_nTransID"] = iap->m_nTransID;
    out["m_nPlatformIndex"] = iap->m_nPlatformIndex;
    out["m_nProductID"] = iap->m_nProductID;
    out["m_strReceiptData"] = iap->m_strReceiptData;
  }
  return out;
}

std::shared_ptr<CProtocolBase> ItemFromJson(const Json& in) {
  auto item = std::make_shared<CReqItemPacket>();
  bool ok = in.is_object() && ReadNumber(in, "m_nTransID", item->m_nTransID) &&
            ReadNumber(in, "m_nPacketType", item->m_nPacketType) && ReadNumber(in, "m_nFromType", item->m_nFromType) &&
            ReadNumber(in, "m_nExtraInfo", item->m_nExtraInfo) &&
            ReadNumber(in, "m_nCoinAmount", item->m_nCoinAmount) &&
            ReadNumber(in, "m_nDiamondAmount", item->m_nDiamondAmount) && ReadNumber(in, "m_nLife", item->m_nLife) &&
            ReadNumber(in, "m_nExperince", item->m_nExperince) &&
            ReadNumber(in, "m_nNormalDiamondItem", item->m_nNormalDiamondItem) &&
            ReadNumber(in, "m_nLargeDiamondItem", item->m_nLargeDiamondItem) &&
            ReadNumber(in, "m_nRebornCount", item->m_nRebornCount);
  // All or nothing: one number that is out of range or of the wrong kind rejects the whole
  // request, not just that member.
  if (!ok) return nullptr;
  auto equips = in.find("arrayEquipItems");
  if (equips != in.end() && !equips->is_null()) {
    if (!equips->is_array()) return nullptr;
    for (const Json& entry : *equips) {
      CEquipmentItem equip;
      // One unreadable equipment entry rejects the whole request too, so it is never sent with
      // part of its items missing. An absent or null list is accepted.
      if (!EquipFromJson(entry, equip)) return nullptr;
      item->arrayEquipItems.push_back(std::move(equip));
    }
  }
  return item;
}

std::shared_ptr<CProtocolBase> LifeFromJson(const Json& in) {
  auto life = std::make_shared<CLifeTransPacket>();
  const bool ok = in.is_object() && ReadNumber(in, "m_nTransID", life->m_nTransID) &&
                  ReadNumber(in, "m_nMaterial", life->m_nMaterial) && ReadNumber(in, "m_nType", life->m_nType);
  return ok ? life : nullptr;
}

std::shared_ptr<CProtocolBase> PurchaseFromJson(const Json& in) {
  auto iap = std::make_shared<CInAppPurchase>();
  const bool ok = in.is_object() && ReadNumber(in, "m_nTransID", iap->m_nTransID) &&
                  ReadNumber(in, "m_nPlatformIndex", iap->m_nPlatformIndex) &&
                  ReadText(in, "m_nProductID", iap->m_nProductID) &&
                  ReadText(in, "m_strReceiptData", iap->m_strReceiptData);
  return ok ? iap : nullptr;
}

// Keeps the list's order, which is the sending order after a reload. The trycount written here is
// not read back: an entry stored with 5 tries returns with 0.
Json ListToJson(const std::vector<NetCacheOne>& list) {
  Json entries = Json::array();
  for (const NetCacheOne& one : list) {
    if (!one.data) continue;
    Json entry = Json::object();
    entry["sendcode"] = one.sendcode;
    entry["trycount"] = one.trycount;
    entry["data"] = RequestToJson(*one.data);
    entries.push_back(std::move(entry));
  }
  return entries;
}

// The one text form shared by the live file, the direct writes and the dead-letter file, so
// ParseEntries can read them all. It takes only mList from the record; the other two members are
// not read back there.
std::string RecordText(uint64_t serveruserid, const std::vector<NetCacheOne>& list, bool forceRefresh) {
  Json out = Json::object();
  out["serveruserid"] = serveruserid;
  out["mList"] = ListToJson(list);
  out["ForceRefresh"] = forceRefresh;
  // Text that is not UTF-8 (a receipt is the store's) travels with replacement characters, never throws.
  return engine::DumpJsonReplacingInvalid(out);
}

}  // namespace

// ---- The run's queue ----

NetCaches* NetCaches::Live() { return LiveQueue().get(); }

void NetCaches::ResetForTest() {
  if (NetCaches* queue = Live()) {
    // The timer looks up whichever queue is live, so one left registered would go on polling the
    // next queue, and that queue's own Init would add a second timer.
    if (queue->timer_ != 0) TimeRegister::UnRegister(queue->timer_);
  }
  LiveQueue().reset();
}

void NetCaches::SetLiveForTest(std::unique_ptr<NetCaches> queue) {
  ResetForTest();
  LiveQueue() = std::move(queue);
}

// Only builds the queue; nothing is polled until Init is called on it.
NetCaches* NetCaches::Make() {
  if (NetCaches* queue = Live()) return queue;
  LocalSave* save = LocalSave::Instance();
  std::vector<NetCacheOne> entries = LoadEntries(0);
  DeleteFile(0);
  const uint64_t current = save->GetServerUserID();
  // With no id yet, the entries just read from user 0's file are the whole queue, and Refresh
  // stores them under id 0 again. Otherwise they go in front: A and B from file 0 and C from the
  // user's file give A, B, C, and A is sent first.
  if (current != 0) {
    std::vector<NetCacheOne> own = LoadEntries(current);
    entries.insert(entries.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
  }
  LiveQueue() = std::make_unique<NetCaches>();
  NetCaches* queue = Live();
  queue->serveruserid = current;
  queue->mList = std::move(entries);
  queue->Refresh();
  return queue;
}

std::string NetCaches::GetFileName(uint64_t serveruserid) { return std::to_string(serveruserid) + "-netcache.txt"; }

std::string NetCaches::GetDeadFileName(uint64_t serveruserid) {
  return std::to_string(serveruserid) + "-netcache-dead.txt";
}

void NetCaches::DeleteFile(uint64_t serveruserid) {
  const std::string path = FileUtils::GetFullPath(GetFileName(serveruserid));
  if (engine::Files::Exists(path)) engine::Files::Remove(path);
}

std::vector<NetCacheOne> NetCaches::LoadEntries(uint64_t serveruserid) {
  return ParseEntries(FileUtils::GetXmlFileString(GetFileName(serveruserid)));
}

// Works on text alone and keeps the order of what it can read. A bad entry costs only itself, not
// the rest of the list.
std::vector<NetCacheOne> NetCaches::ParseEntries(const std::string& json) {
  std::vector<NetCacheOne> entries;
  if (json.empty()) return entries;
  const Json root = engine::ParseJson(json);
  if (!root.is_object()) return entries;
  auto list = root.find("mList");
  if (list == root.end() || !list->is_array()) return entries;
  for (const Json& entry : *list) {
    if (!entry.is_object()) continue;
    // An entry without a sendcode keeps 0, which matches no case below, and is skipped without a
    // report.
    uint16_t code = 0;
    if (!ReadNumber(entry, "sendcode", code)) continue;
    // Stands in for a missing "data" member. Being null, it is refused by the readers' object
    // test, so such an entry is reported like any other unreadable request. It has to outlive the
    // reference bound to it below.
    const Json none;
    auto found = entry.find("data");
    const Json& data = found == entry.end() ? none : *found;
    NetCacheOne one;
    one.sendcode = code;
    one.trycount = 0;
    const char* failure = nullptr;
    switch (code) {
      case MessageType::MSG_REQ_ITEM_PACKET:
        one.data = ItemFromJson(data);
        failure = "GameOver DeserializeObject failed.";
        break;
      case MessageType::MSG_REQ_LIFE_TRANS:
        one.data = LifeFromJson(data);
        failure = "key DeserializeObject failed.";
        break;
      case MessageType::MSG_REQ_APP_IN_PURCHASE:
        one.data = PurchaseFromJson(data);
        failure = "iap DeserializeObject failed.";
        break;
      // Goes on with the next entry of the loop, past the report below, so failure is set whenever
      // that report is reached.
      default: continue;  // not a kind the queue reads back
    }
    if (!one.data) {
      SdkManager::Bugly_Report("NetManager_Cache", failure);
      continue;
    }
    entries.push_back(std::move(one));
  }
  return entries;
}

std::string NetCaches::Serialize() const { return RecordText(serveruserid, mList, ForceRefresh); }

// Only asks the save's writer to store the queue. Code that needs the file written before its next
// step uses WriteNow instead.
void NetCaches::OnRefresh() {
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->DoThreadSave(LocalSave::EThreadWriteType::eNet);
}

// Takes id and list as arguments, so the caller decides whose file is written. Without a save,
// nothing is written.
void NetCaches::WriteNow(uint64_t serveruserid, const std::vector<NetCacheOne>& list) {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return;
  save->WriteFileNow(LocalSave::EThreadWriteType::eNet, FileUtils::GetFullPath(GetFileName(serveruserid)),
                     RecordText(serveruserid, list, true));
}

void NetCaches::DeadLetter(uint64_t serveruserid, const NetCacheOne& data) {
  // Never dropped: a request that kept failing may carry a store receipt the player paid for.
  const std::string name = GetDeadFileName(serveruserid);
  // The file is rewritten as a whole, so the earlier dead entries are read first and the new one
  // goes behind them.
  std::vector<NetCacheOne> dead = ParseEntries(FileUtils::GetXmlFileString(name));
  dead.push_back(data);
  const bool written = FileUtils::WriteRecordText(FileUtils::GetFullPath(name), RecordText(serveruserid, dead, true));
  // The report names the code, the tries and the file, but nothing of the request's content, which
  // may include a receipt.
  SdkManager::Bugly_Report("NetManager_Cache", "an entry of code " + std::to_string(data.sendcode) + " failed " +
                                                   std::to_string(data.trycount) + " tries; " +
                                                   (written ? "kept in " + name : "it could not be kept in " + name));
}

// ---- Polling and queuing ----

void NetCaches::Init() {
  // A second timer would poll the same queue twice per interval.
  if (timer_ != 0) return;
  timer_ = TimeRegister::Register("NetCaches", kPollSeconds, [] {
    if (NetCaches* queue = Live()) queue->Poll();
  }, false, 0.0f);
}

// Each poll first settles whose queue this is, then any log-in that is due, and only then sends. A
// poll that adopts or switches the user ends there, so sending starts with a later one, and
// nothing is sent while the id is 0.
void NetCaches::Poll() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return;
  SaveLinks& links = SaveLinks::Get();
  const uint64_t current = save->GetServerUserID();
  if (serveruserid == 0) {
    if (current != 0) AdoptUser(current);
    links.UpdateNetConnect();
    return;
  }
  if (current != serveruserid) {
    Clear();
    return;
  }
  const float now = engine::Time::unscaledTime();
  // The log-in waits until more than 0.1 s after the queue drained and is skipped if something was
  // queued meanwhile. The flag falls either way; the next drain raises it again. This comes before
  // the battle test, so a battle does not hold the log-in back.
  if (bSendLogin && now - mSendLoginStartTime > mCheckDelay) {
    if (IsEmpty()) save->DoLogin(SendType::eUDP, nullptr);
    bSendLogin = false;
  }
  if (GameLogic::InGame()) return;
  // mTime starts at -1.1, so even a first poll at time 0 passes: 0 + 1.1 is more than 0.1.
  if (now - mTime <= mCheckDelay) return;
  links.UpdateNetConnect();
  // bCurrentSendOver allows one request on its way at a time; it stays false until the reply below
  // sets it.
  if (links.IsNetConnect() && bCurrentSendOver && !mList.empty()) {
    bCurrentSendOver = false;
    // Copied before the erase, which destroys the front element. From here mCurrent holds the
    // entry and mList does not, so IsEmpty in the reply asks whether anything else is waiting.
    mCurrent = mList.front();
    mList.erase(mList.begin());
    mCount = mList.size();
    Refresh();
    links.SendCache(mCurrent, [](const NetResponse&) {
      NetCaches* queue = Live();
      if (!queue) return;
      // Success is not looked at: any reply lets the next entry go.
      queue->bCurrentSendOver = true;
      if (queue->IsEmpty()) {
        queue->bSendLogin = true;
        queue->mSendLoginStartTime = engine::Time::unscaledTime();
      }
    });
  }
  mTime = now;
}

void NetCaches::Add(NetCacheOne data, bool reduce_count) {
  if (!data.data) return;
  // Tested before the count is raised. An entry with 20 tries is still queued and leaves here with
  // 21; when it comes back with 21 it goes to the dead-letter file.
  if (data.trycount > kMaxTries) {
    DeadLetter(serveruserid, data);
    return;
  }
  if (reduce_count) ++data.trycount;
  LocalSave* save = LocalSave::InstanceIfExists();
  // Without a save the queue's own id stands in, so no change of user is seen and the entry is
  // simply queued.
  const uint64_t current = save ? save->GetServerUserID() : serveruserid;
  // Adopting makes both ids equal, so the entry then takes the normal path, behind the new user's
  // stored ones.
  if (serveruserid == 0 && current != 0) AdoptUser(current);
  if (current != serveruserid) {
    // Queued for the previous user: it stays that user's, in that user's file.
    mList.push_back(std::move(data));
    Clear();
    return;
  }
  mList.push_back(std::move(data));
  Refresh();
}

// Finds the entry by the identity of its request object, not by content, so an equal request read
// back from a file does not match.
void NetCaches::Remove(const NetCacheOne& data) {
  auto it = std::find_if(mList.begin(), mList.end(), [&](const NetCacheOne& one) { return one.data == data.data; });
  if (it == mList.end()) return;
  mList.erase(it);
  // Reached only when this call took out the last entry, not when the queue was already empty.
  if (mList.empty()) {
    if (LocalSave* save = LocalSave::InstanceIfExists()) {
      if (LocalSave::EquipData* bag = save->GetEquips()) bag->check_invalid();
    }
  }
  Refresh();
}

// Despite its name it loses no entries: they move to the old user's file. Without a save it leaves
// the queue untouched.
void NetCaches::Clear() {
  LocalSave* save = LocalSave::InstanceIfExists();
  if (!save) return;
  // What the previous user holds reaches that user's file before the queue holds someone else's.
  WriteNow(serveruserid, mList);
  mList.clear();
  // The new id must be set before the load, which uses it to pick the file.
  serveruserid = save->GetServerUserID();
  mList = LoadEntries(serveruserid);
  Refresh();
}

// Meant for a queue whose id is still 0: it deletes user 0's file and writes no other user's. With
// A queued and B in the new user's file, the queue becomes A, B.
void NetCaches::AdoptUser(uint64_t id) {
  std::vector<NetCacheOne> own = LoadEntries(id);
  mList.insert(mList.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
  serveruserid = id;
  // Written now, past any text of user 0's file still waiting for the writer, before that file goes.
  WriteNow(serveruserid, mList);
  DeleteFile(0);
}
