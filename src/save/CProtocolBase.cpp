/*
 * Fills the request header lazily and moves it to and from the stream. Each getter fetches its
 * value while the field is still empty or 0, and WriteToStream goes through the getters, so
 * writing is what completes a header nobody has set.
 */
#include "src/save/CProtocolBase.h"

#include "src/core/PlatformHelper.h"
#include "src/save/LocalSave.h"
#include "src/save/SaveLinks.h"

const std::string& CProtocolBase::m_strUserID() {
  if (userID_.empty()) {
    // With no save yet the id stays empty, and the next call tries again.
    if (LocalSave* save = LocalSave::InstanceIfExists()) userID_ = save->GetUserID();
  }
  return userID_;
}

uint16_t CProtocolBase::m_nSoftVersion() {
  if (softVersion_ == 0) softVersion_ = PlatformHelper::GetAppVersionCode();
  return softVersion_;
}

const std::string& CProtocolBase::m_strDeviceID() {
  if (deviceID_.empty()) deviceID_ = PlatformHelper::GetUUID();
  return deviceID_;
}

const std::string& CProtocolBase::m_strAccessToken() {
  // The backend's session ticket: the server user id alone would let anyone who knows it speak for the
  // account.
  if (accessToken_.empty()) accessToken_ = SaveLinks::Get().GetSessionTicket();
  return accessToken_;
}

void CProtocolBase::ReadFromStream(CustomBinaryReader& reader) {
  userID_ = reader.ReadString();
  softVersion_ = reader.ReadUInt16();
  deviceID_ = reader.ReadString();
  accessToken_ = reader.ReadString();
  OnReadFromStream(reader);
}

// The order must mirror ReadFromStream field for field: the stream carries no names, so a swapped
// pair would be read into the wrong fields.
void CProtocolBase::WriteToStream(CustomBinaryWriter& writer) {
  writer.Write(m_strUserID());
  writer.Write(m_nSoftVersion());
  writer.Write(m_strDeviceID());
  writer.Write(m_strAccessToken());
  OnWriteToStream(writer);
}
