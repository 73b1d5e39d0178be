// Where the game's own API server is: its HTTPS base address on port 12020, the purchase-verification
// address, two alternative hosts, the request signature's salt and the pinned server certificates. The
// values are settings of content/settings/online.json ("api_host", "api_ips", "request_salt",
// "pinned_certificates"), read once; a missing or broken value is reported and left empty.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class NetConfig {
 public:
  static constexpr int32_t Port = 12020;
  static constexpr int32_t NetVersion = 1;
  static constexpr int32_t AppVersion = 2;
  static constexpr const char* AppVersionName_Android = "1.0.3";
  static constexpr const char* AppVersionName_IOS = "1.0.3";
  static constexpr const char* IAPPath = "/IAP_Verification";

  // "https://{host}:12020" and the same followed by "/IAP_Verification".
  static std::string HttpPath();
  static std::string HttpIAPPath();
  // The alternative hosts by key (0 and 1).
  static const std::map<int32_t, std::string>& mIPs();

  // Without an address: the base address, whatever the message. With one: the purchase address for
  // message 15, the base address for any other, on that host.
  static std::string GetPath(uint16_t sendcode, const std::string& ip);
  // The alternative host under that key, else the one under key 0.
  static std::string GetIP(int32_t random);
  // GetIP of key 0 or 1, at equal chances.
  static std::string RandomIP();

  // The signature's salt: 37 upper-case hexadecimal characters.
  static const std::string& Salt();
  // A pinned certificate: its public key (the key's DER) and its SHA-1, both as upper-case hexadecimal.
  struct PinnedCertificate {
    std::string publicKey;
    std::string hash;
  };
  static const std::vector<PinnedCertificate>& Pins();

  static void ResetForTest();
};
