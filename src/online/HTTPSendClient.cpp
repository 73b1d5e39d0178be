/*
 * Sets up one send, staggers its attempts as coroutines and ends it; helpers for replies,
 * signatures, certificates and time-outs stand beside that path. The StartSend forms fill the same
 * fields and meet in start_send, which starts an Attempt for each try. The first attempt to run
 * reaches sendInternal, which answers the callback, offers the entry to the queue and tears the
 * component down, so later attempts are stopped while they still wait. The time-out helpers share
 * starttimes and uwrlist, both keyed by the attempt's index.
 */
#include "src/online/HTTPSendClient.h"

#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "src/online/NetConfig.h"
#include "src/online/NetManager.h"
#include "src/online/OnlineLinks.h"
#include "src/save/ProtocolMessages.h"

void HTTPSendClient::StartSend(std::shared_ptr<CProtocolBase> packet, SendType sendtype, Callback callback) {
  StartSend(std::move(packet), sendtype, 2, NetManager::TimeOut, std::move(callback));
}

// attempts must be at least 1: with 0 no coroutine starts, so the callback is not called and the
// component is not destroyed. time is in whole seconds and also spaces the attempts.
void HTTPSendClient::StartSend(std::shared_ptr<CProtocolBase> packet, SendType sendtype, int32_t attempts,
                               int32_t time, Callback callback) {
  mStartTime = engine::Time::realtimeSinceStartup();
  mSendType = sendtype;
  timeout = static_cast<float>(time);
  count = attempts;
  entry_ = NetCacheOne{};
  entry_.sendcode = packet ? packet->GetMsgType() : 0;
  entry_.trycount = 0;
  entry_.data = std::move(packet);
  callback_ = std::move(callback);
  start_send();
}

// Leaves count and timeout alone, so a fresh component uses the field defaults; the entry keeps
// the trycount it came with.
void HTTPSendClient::StartSend(const NetCacheOne& senddata, Callback callback) {
  mStartTime = engine::Time::realtimeSinceStartup();
  mSendType = SendType::eCache;
  entry_ = senddata;
  callback_ = std::move(callback);
  start_send();
}

void HTTPSendClient::start_send() {
  // With count 2 and timeout 10 the attempts are due after 0 s and 10 s, both waits starting now.
  for (int32_t i = 0; i < count; ++i) StartCoroutine(Attempt(i, static_cast<float>(i) * timeout));
}

engine::Routine HTTPSendClient::Attempt(int32_t index, float delay) {
  // Even the first attempt waits: the caller hears back only after its send call has returned.
  co_await engine::WaitForSecondsRealtime{delay};
  sendInternal(index);
}

void HTTPSendClient::sendInternal(int32_t) {
  engine::Log::Debug("No network " + std::to_string(entry_.sendcode) + " cache " +
                     (IsCache(mSendType) ? "True" : "False"));
  // A force send's network-error tip shows nothing: each screen says what it wants to the player.
  if (callback_) {
    // Moved out and cleared before the call, so the callback cannot run a second time even if it
    // calls back into this sender.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    callback(NetResponse{});
  }
  CacheError(entry_, false);
  DeInit();
}

void HTTPSendClient::CacheError(const NetCacheOne& data, bool reduce_count) {
  if (!IsCache(mSendType)) return;
  NetManager::mNetCache()->Add(data, reduce_count);
}

void HTTPSendClient::DeInitBefore() {
  if (IsForce(mSendType) && bShowMask) {
    bShowMask = false;
    OnlineLinks::Get().ShowMask(false);
  }
  StopAllCoroutines();
  // The requests are shared pointers: whoever else holds one can still see the aborted mark after
  // the map is cleared.
  for (auto& [index, request] : uwrlist) {
    if (request) request->aborted = true;
  }
  uwrlist.clear();
}

void HTTPSendClient::DeInit() {
  DeInitBefore();
  engine::Object::Destroy(this);
}

// Keyed by the request's code, not the reply's. The reader is not touched here, and the caller
// must check for null before reading into the result.
std::shared_ptr<IProtocol> HTTPSendClient::CreateProtocol(uint16_t code, CustomBinaryReader&) {
  switch (code) {
    case MessageType::MSG_REQ_ITEM_PACKET:
    case MessageType::MSG_REQ_EQUIP_TRANS:
    case MessageType::MSG_REQ_EQUIP_COMPOSITE_TRANS: return std::make_shared<CRespItemPacket>();
    case MessageType::MSG_REQ_USER_LOGIN: return std::make_shared<CRespUserLoginPacket>();
    case MessageType::MSG_REQ_DIAMOND_TO_COIN: return std::make_shared<CRespDimaonToCoin>();
    case MessageType::MSG_REQ_APP_IN_PURCHASE: return std::make_shared<CRespInAppPurchase>();
    case MessageType::MSG_QUERY_FIRST_REWARD_INFO: return std::make_shared<CRespFirstRewardInfo>();
    default: return nullptr;
  }
}

// The parts are joined without separators, so their order is part of the signature. sha_list is
// only a reused buffer, cleared first; the body goes in by length, so zero bytes in it count too.
std::string HTTPSendClient::GetSHA256(int64_t time, const std::vector<uint8_t>& body) {
  sha_list.clear();
  sha_list += NetConfig::Salt();
  sha_list += std::to_string(time);
  sha_list.append(reinterpret_cast<const char*>(body.data()), body.size());
  return engine::Crypto::ToHex(engine::Crypto::Sha256(sha_list), true);
}

bool HTTPSendClient::CVeltorSSLCertVerify::ValidateCertificate(const std::vector<uint8_t>& certificateData) {
  const std::string_view der(reinterpret_cast<const char*>(certificateData.data()), certificateData.size());
  const auto key = engine::Crypto::CertificatePublicKey(der);
  const std::string publicKey = key ? engine::Crypto::ToHex(*key, true) : std::string();
  const std::string hash = key ? engine::Crypto::ToHex(engine::Crypto::Sha1(der), true) : std::string();
  // Without a readable key both texts are empty, so the pins are not consulted at all. Key and
  // hash must match within the same pin.
  if (key) {
    for (const NetConfig::PinnedCertificate& pin : NetConfig::Pins()) {
      if (pin.publicKey == publicKey && pin.hash == hash) return true;
    }
  }
  engine::Log::Error("!!!!!!!!!SSL[" + publicKey + "][" + hash + "] Certificate Info Verify Failed!!!!!!!!!");
  return false;
}

float HTTPSendClient::GetStartTime(int32_t index) {
  auto it = starttimes.find(index);
  if (it == starttimes.end()) it = starttimes.emplace(index, engine::Time::realtimeSinceStartup()).first;
  return it->second;
}

void HTTPSendClient::RestartTime(int32_t index) { starttimes[index] = engine::Time::realtimeSinceStartup(); }

float HTTPSendClient::GetTimeOut(int32_t index) const {
  auto it = uwrlist.find(index);
  return it == uwrlist.end() || !it->second ? 0.0f : it->second->timeout;
}

// Asking also starts the clock of an index not seen before. With a start at 100 s and a time-out
// of 10 s this turns true at 110 s. An index without a web request has a time-out of 0, so no time
// has to pass.
bool HTTPSendClient::isTimeOut(int32_t index) {
  return engine::Time::realtimeSinceStartup() - GetStartTime(index) >= GetTimeOut(index);
}

// True means the wait is over, not that an answer came: a timed-out attempt counts as done too.
bool HTTPSendClient::check_done(int32_t index) {
  if (isTimeOut(index)) return true;
  auto it = uwrlist.find(index);
  return it != uwrlist.end() && it->second && it->second->isDone;
}
