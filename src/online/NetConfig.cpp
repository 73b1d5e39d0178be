/*
 * Loads the API server's settings on first use into one cached record, from which the getters take
 * the hosts, the salt and the certificates. Problems in the file are reported during that load and
 * loading goes on, so a getter can hand out an empty value without a further report. Addresses are
 * put together on each call from a host, the fixed port and a path.
 */
#include "src/online/NetConfig.h"

#include <cctype>
#include <optional>

#include "engine/base/Files.h"
#include "engine/json/JsonText.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/online/OnlineSettings.h"
#include "src/save/ProtocolMessages.h"

namespace {

struct Settings {
  std::string host;
  std::map<int32_t, std::string> ips;
  std::string salt;
  std::vector<NetConfig::PinnedCertificate> pins;
};

// Empty means not loaded yet. As a static inside a function it is made on first use, so it does
// not depend on the order in which other statics are set up.
std::optional<Settings>& Cached() {
  static std::optional<Settings> settings;
  return settings;
}

void Report(const std::string& what) {
  SdkManager::Bugly_Report("NetConfig", std::string(OnlineSettings::kPath) + ": " + what);
}

// isxdigit also accepts lower case, hence the second test: "A0F" with length 3 passes, "a0f" does
// not. The casts are needed because both functions are undefined for negative char values.
bool IsUpperHex(const std::string& text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::islower(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string Text(const engine::Json& doc, const char* name) {
  auto it = doc.find(name);
  if (it == doc.end() || !it->is_string()) {
    Report(std::string("lacks the text \"") + name + "\"");
    return "";
  }
  return it->get<std::string>();
}

// A failed load is cached as well, so the file is not read again and its reports come once. The
// references handed out stay valid until ResetForTest clears the record.
const Settings& Get() {
  if (Cached()) return *Cached();
  Settings settings;
  const std::string path = engine::Files::Join(engine::Paths::ContentDir(), OnlineSettings::kPath);
  auto text = engine::Files::ReadAll(path);
  // An unreadable file becomes a JSON null, so it takes the same branch as a text that is not an
  // object.
  const engine::Json doc = text ? engine::ParseJson(*text) : engine::Json(nullptr);
  if (!doc.is_object()) {
    Report("missing or does not read: the API server has no address");
  } else {
    settings.host = Text(doc, "api_host");
    settings.salt = Text(doc, "request_salt");
    // An empty salt was already reported by Text, so it is not reported twice. This check only
    // reports; a salt of another form is still stored.
    if (!settings.salt.empty() && !IsUpperHex(settings.salt, 37)) {
      Report("\"request_salt\" is not 37 upper-case hexadecimal characters");
    }
    auto ips = doc.find("api_ips");
    if (ips != doc.end() && ips->is_object()) {
      for (auto it = ips->begin(); it != ips->end(); ++it) {
        // Letting just these two keys through also means std::stoi below cannot throw.
        if (it.key() != "0" && it.key() != "1") continue;
        if (it->is_string()) settings.ips[std::stoi(it.key())] = it->get<std::string>();
      }
    }
    // Key 0 is the one GetIP falls back on, so its absence is reported while that of key 1 is not.
    if (settings.ips.count(0) == 0) Report("\"api_ips\" lacks the host under key 0");
    auto pins = doc.find("pinned_certificates");
    if (pins != doc.end() && pins->is_array()) {
      for (const engine::Json& pin : *pins) {
        if (!pin.is_object()) continue;
        // Text reports a missing member by name; the entry is then dropped by the check below, so
        // an incomplete pin never reaches the list.
        NetConfig::PinnedCertificate entry{Text(pin, "public_key"), Text(pin, "sha1")};
        if (!IsUpperHex(entry.hash, 40) || entry.publicKey.empty()) {
          Report("a pinned certificate is not a public key and a 40-character SHA-1: ignored");
          continue;
        }
        settings.pins.push_back(std::move(entry));
      }
    }
    if (settings.pins.empty()) Report("no pinned certificate: every server certificate is refused");
  }
  Cached() = std::move(settings);
  return *Cached();
}

// The address with its host replaced.
std::string OnHost(const std::string& host, const std::string& path) {
  return "https://" + host + ":" + std::to_string(NetConfig::Port) + path;
}

}  // namespace

std::string NetConfig::HttpPath() { return OnHost(Get().host, ""); }
std::string NetConfig::HttpIAPPath() { return OnHost(Get().host, IAPPath); }
const std::map<int32_t, std::string>& NetConfig::mIPs() { return Get().ips; }

std::string NetConfig::GetPath(uint16_t sendcode, const std::string& ip) {
  if (ip.empty()) return HttpPath();
  return OnHost(ip, sendcode == MessageType::MSG_REQ_APP_IN_PURCHASE ? IAPPath : "");
}

// With just key 0 in the settings, GetIP(1) gives the host of key 0. With neither key it gives an
// empty text, which GetPath takes as a request for the base address.
std::string NetConfig::GetIP(int32_t random) {
  const auto& ips = mIPs();
  auto it = ips.find(random);
  if (it != ips.end()) return it->second;
  it = ips.find(0);
  return it == ips.end() ? std::string() : it->second;
}

std::string NetConfig::RandomIP() { return GetIP(GameLogic::Random(0, 2)); }

const std::string& NetConfig::Salt() { return Get().salt; }
const std::vector<NetConfig::PinnedCertificate>& NetConfig::Pins() { return Get().pins; }

// References from mIPs, Salt and Pins are invalid after this; the next getter that needs the
// settings reads the file again.
void NetConfig::ResetForTest() { Cached().reset(); }
