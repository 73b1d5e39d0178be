#include "src/online/NetManager.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "src/core/GameNode.h"
#include "src/core/Utils.h"
#include "src/online/HTTPSendClient.h"
#include "src/online/OnlineLinks.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/ProtocolMessages.h"

namespace {

struct State {
  bool netconnect = true;  // the online state last acted on
  bool netcurrent = true;  // the online state read at the last check
  int64_t nettime = 0;
  float nettimeUpdate = 0.0f;
  int64_t localtime = 0;
};

State& S() {
  static State state;
  return state;
}

HTTPSendClient* NewClient(const CProtocolBase* packet) {
  // The user id as the request's header will carry it (filled from the save on its first read).
  engine::Log::Debug("SendInternal userid " +
                     (packet ? const_cast<CProtocolBase*>(packet)->m_strUserID() : std::string()));
  engine::Transform* node = GameNode::m_Net();
  return node ? node->gameObject()->AddComponent<HTTPSendClient>() : nullptr;
}

// Without a network node nothing can run the send: the caller still hears back once, as offline.
void AnswerOffline(NetManager::Callback callback) {
  if (callback) callback(NetResponse{});
}

}  // namespace

void NetManager::SendInternal(std::shared_ptr<CProtocolBase> packet, SendType sendtype, Callback callback) {
  SendInternal(std::move(packet), sendtype, 2, TimeOut, std::move(callback));
}

void NetManager::SendInternal(std::shared_ptr<CProtocolBase> packet, SendType sendtype, int32_t count, int32_t time,
                              Callback callback) {
  HTTPSendClient* client = NewClient(packet.get());
  if (!client) return AnswerOffline(std::move(callback));
  client->StartSend(std::move(packet), sendtype, count, time, std::move(callback));
}

void NetManager::SendInternal(const NetCacheOne& senddata, Callback callback) {
  HTTPSendClient* client = NewClient(senddata.data.get());
  if (!client) return AnswerOffline(std::move(callback));
  client->StartSend(senddata, std::move(callback));
}

NetCaches* NetManager::mNetCache() { return NetCaches::Make(); }

bool NetManager::IsNetConnect() { return engine::Preferences::GetString("ServerTimestamp", "") != "-1"; }

void NetManager::UpdateNetConnect() {
  State& s = S();
  s.netcurrent = IsNetConnect();
  if (s.netcurrent == s.netconnect) return;
  s.netconnect = s.netcurrent;
  if (s.netconnect) {
    // User 0's file is what the queue holds before the account has an id: while the queue is still
    // user 0's, that file is its own and stays.
    const NetCaches* queue = NetCaches::Live();
    if (!queue || queue->serveruserid != 0) NetCaches::DeleteFile(0);
    if (LocalSave* save = LocalSave::InstanceIfExists()) save->DoLogin(SendType::eLoop, nullptr);
  }
  OnlineLinks::Get().SendNotification("PUB_NETCONNECT_UPDATE");
}

int64_t NetManager::NetTime() {
  if (S().nettime == 0) SetNetTime(Utils::GetLocalTime());
  return S().nettime;
}

void NetManager::SetNetTime(int64_t unixSeconds) {
  S().nettime = unixSeconds;
  S().nettimeUpdate = engine::Time::realtimeSinceStartup();
}

float NetManager::NetTimeUpdateTime() { return S().nettimeUpdate; }

int64_t NetManager::LocalTime() {
  if (S().localtime == 0) S().localtime = Utils::GetLocalTime();
  return S().localtime;
}

std::shared_ptr<CReqItemPacket> NetManager::GetItemPacket(const std::vector<DropModel::DropData>* list,
                                                          bool addequipmust) {
  auto packet = std::make_shared<CReqItemPacket>();
  LocalSave* save = LocalSave::Instance();
  packet->m_nTransID = save->SaveExtra()->GetTransID();
  packet->m_nCoinAmount = static_cast<uint32_t>(DropModel::GetDropGold(list));
  packet->m_nDiamondAmount = static_cast<uint32_t>(DropModel::GetDropDiamond(list));
  // The wire's u16 fields keep the low 16 bits; what a caller grants comes from the list's own sums.
  packet->m_nLife = static_cast<uint16_t>(DropModel::GetDropKey(list));
  packet->m_nExperince = static_cast<uint16_t>(DropModel::GetDropExp(list));
  packet->m_nNormalDiamondItem = static_cast<uint16_t>(DropModel::GetDropDiamondBoxNormal(list));
  packet->m_nLargeDiamondItem = static_cast<uint16_t>(DropModel::GetDropDiamondBoxLarge(list));
  for (const DropModel::DropData& drop : DropModel::GetDropEquips(list)) {
    CEquipmentItem item;
    item.m_nUniqueID = Utils::GenerateUUID();
    item.m_nEquipID = static_cast<uint32_t>(drop.id);
    item.m_nLevel = 1;
    item.m_nAmount = static_cast<uint32_t>(drop.count);
    item.m_nRowID = 0;
    if (addequipmust) save->AddProp(item);
    packet->arrayEquipItems.push_back(std::move(item));
  }
  return packet;
}

void NetManager::ResetForTest() {
  S() = State{};
  NetCaches::ResetForTest();
}
