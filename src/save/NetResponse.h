// How the save hands a protocol message to the request client and what comes back: the send modes and
// the response. The messages themselves are ProtocolMessages.h; the client (NetManager) owns how they
// travel.
#pragma once
#include <cstdint>
#include <memory>

#include "src/save/ProtocolMessages.h"

// How a request is sent: whether a failed send goes back to the must-deliver queue (cache), whether it
// is tried again (loop), and whether its failure is the player's business (force).
enum class SendType : int32_t {
  eUDP = 0,
  eCache = 1,
  eCacheForce = 2,
  eLoop = 3,
  eForceLoop = 4,
  eForceOnce = 5,
};

inline bool IsCache(SendType type) { return type == SendType::eCache || type == SendType::eCacheForce; }
inline bool IsLoop(SendType type) { return type == SendType::eLoop || type == SendType::eForceLoop; }
inline bool IsForce(SendType type) {
  return type == SendType::eCacheForce || type == SendType::eForceLoop || type == SendType::eForceOnce;
}

// What the request client hands back for one request: the reply, a status message, or neither (the
// request was not answered).
class NetResponse {
 public:
  std::shared_ptr<IProtocol> data;
  std::shared_ptr<CCommonRespMsg> error;

  // A reply whose status is 0 or 1. An item reply's status becomes `error`; a failed one loses its data.
  // Without a reply, a status message of 0 or 1 alone counts as success.
  bool IsSuccess();
  // Nothing came back at all.
  bool IsTimeOut() const { return data == nullptr && error == nullptr; }
};
