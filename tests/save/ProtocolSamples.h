// The protocol tests' messages: one sample of each kind with a distinct value in every field, and the
// helpers that build and unframe them.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "src/save/ProtocolMessages.h"

namespace protocol_samples {

using Bytes = std::vector<uint8_t>;

CEquipmentItem Equip(const std::string& unique, uint64_t row, uint32_t id, uint32_t level, uint32_t amount);

template <class T>
void SetHeader(T& request) {
  request.m_strUserID("user-\xC3\xA9");
  request.m_nSoftVersion(3);
  request.m_strDeviceID("device");
  request.m_strAccessToken("token");
}

// One message of each kind with a distinct value in every field, and a fresh one of the same kind to
// read it into.
struct Sample {
  const char* name;
  std::function<std::shared_ptr<IProtocol>()> make;
  std::function<std::shared_ptr<IProtocol>()> blank;
  std::function<bool(const IProtocol&, const IProtocol&)> equal;
};

std::vector<Sample> Samples();

// The body of a frame, after checking its tag, type and length.
Bytes BodyOf(const Bytes& frame, uint16_t type);

}  // namespace protocol_samples
