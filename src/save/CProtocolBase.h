// Base of every request of the game server protocol: the header (user id, app version code, device id,
// access token) goes before the request's own fields. The device id is the install id, the access token
// the backend's session ticket. An empty header value is fetched from the save and the platform on first
// use and kept, so later changes of the save's ids never reach a message already built; a header read
// from a stream is kept exactly as read.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "src/save/IProtocol.h"

class CProtocolBase : public IProtocol {
 public:
  const std::string& m_strUserID();
  void m_strUserID(std::string value) { userID_ = std::move(value); }
  uint16_t m_nSoftVersion();
  void m_nSoftVersion(uint16_t value) { softVersion_ = value; }
  const std::string& m_strDeviceID();
  void m_strDeviceID(std::string value) { deviceID_ = std::move(value); }
  const std::string& m_strAccessToken();
  void m_strAccessToken(std::string value) { accessToken_ = std::move(value); }

  void ReadFromStream(CustomBinaryReader& reader) final;
  void WriteToStream(CustomBinaryWriter& writer) final;

  bool operator==(const CProtocolBase&) const = default;

 protected:
  CProtocolBase() = default;
  virtual void OnReadFromStream(CustomBinaryReader& reader) = 0;
  virtual void OnWriteToStream(CustomBinaryWriter& writer) = 0;

 private:
  std::string userID_;
  uint16_t softVersion_ = 0;
  std::string deviceID_;
  std::string accessToken_;
};
