// The sender of one request: a component added to the network node for one send and destroyed when it
// ends. This build has no transport for the game's API server, so every send ends at its first attempt
// as offline: the callback gets the empty response (a time-out) once, after the send call returned, and
// a request sent with a cache send type goes back to the must-deliver queue without a counted try. The
// transport's own operations (the reply factory, the request signature, the certificate check, the
// attempts' time-outs) are here for a transport to use.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "src/save/NetCaches.h"
#include "src/save/NetResponse.h"

class CustomBinaryReader;

class HTTPSendClient : public engine::Behaviour {
 public:
  using Callback = std::function<void(const NetResponse&)>;

  // A web request of one attempt, as a transport would hold it.
  struct WebRequest {
    float timeout = 0.0f;  // seconds
    bool isDone = false;
    bool aborted = false;
  };

  // Checks the API server's certificate against the pinned pairs (NetConfig::Pins).
  class CVeltorSSLCertVerify {
   public:
    // Accepted when the certificate's public key and SHA-1, as upper-case hexadecimal, equal one pinned
    // pair; any other certificate, or bytes that are not one, is refused and logged.
    static bool ValidateCertificate(const std::vector<uint8_t>& certificateData);
  };

  SendType mSendType = SendType::eUDP;
  int32_t count = 2;
  float timeout = 10.0f;
  float mStartTime = 0.0f;
  std::map<int32_t, std::shared_ptr<WebRequest>> uwrlist;
  std::map<int32_t, float> starttimes;
  bool bShowMask = false;
  std::string sha_list;

  void StartSend(std::shared_ptr<CProtocolBase> packet, SendType sendtype, Callback callback);
  void StartSend(std::shared_ptr<CProtocolBase> packet, SendType sendtype, int32_t count, int32_t time,
                 Callback callback);
  // A queued entry sent again (always as eCache, 2 attempts 10 s apart).
  void StartSend(const NetCacheOne& senddata, Callback callback);

  // The reply class of a message type: 7, 11 and 18 an item reply, 8 the log-in reply, 10 the gold
  // exchange's, 15 the purchase's, 17 the first-reward info; nothing for any other. The caller reads the
  // body into it.
  static std::shared_ptr<IProtocol> CreateProtocol(uint16_t code, CustomBinaryReader& reader);
  // SHA-256 of the salt, the decimal time and the body, as 64 upper-case hexadecimal characters.
  std::string GetSHA256(int64_t time, const std::vector<uint8_t>& body);

  // A failed cache send back into the queue; nothing for other send types.
  void CacheError(const NetCacheOne& data, bool reduce_count);
  void DeInit();

  // The attempts' time-outs: an attempt's start is taken when first asked for (or restarted); its
  // time-out is its web request's, 0 without one.
  float GetStartTime(int32_t index);
  void RestartTime(int32_t index);
  float GetTimeOut(int32_t index) const;
  bool isTimeOut(int32_t index);
  bool check_done(int32_t index);

 private:
  void start_send();
  engine::Routine Attempt(int32_t index, float delay);
  void sendInternal(int32_t index);
  void DeInitBefore();

  NetCacheOne entry_;
  Callback callback_;
};
