// How the save hands a protocol message to the request client and what comes back: the send modes and
// the response. The messages themselves are ProtocolMessages.h; the client owns how they travel.
#pragma once
#include <cstdint>
#include <memory>

#include "src/save/ProtocolMessages.h"

// How a request is sent.
enum class SendType : int32_t {
  eUDP = 0,
  eCache = 1,  // kept in the persisted must-deliver queue until delivered
  eLoop = 3,  // sent again until it is answered
};

// What the request client hands back for one request: whether it was answered, and the answer.
class NetResponse {
 public:
  bool IsSuccess = false;
  std::shared_ptr<IProtocol> data;
};
