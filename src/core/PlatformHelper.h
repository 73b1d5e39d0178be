// Facts about the device and the build that the game asks for: version code and name, platform, screen
// notch and bottom bar (none here), whether the device counts as high-end (never), the device id.
#pragma once
#include <cstdint>
#include <string>

class PlatformHelper {
 public:
  // The software version written into protocol requests.
  static uint16_t GetAppVersionCode() { return 2; }
  static std::string GetAppVersionName();
  static int32_t GetPlatformID() { return 1; }
  static bool IsFringe() { return false; }
  static int32_t GetFringeHeight() { return 0; }
  static int32_t GetBottomHeight() { return 0; }
  static bool GetFlagShip() { return false; }
  // This installation's id (engine::InstallIdentity: a random UUID made at the first start and kept in
  // the data folder), so that two installs on one machine are two devices; the backend log-in names the
  // same id.
  static std::string GetUUID();
  static bool IsEditor() { return false; }
  static bool IsAndroid() { return true; }
  static bool IsIOS() { return false; }
};
