/*
 * Gives the install a random id and secret that stay the same from run to run, stored as JSON in
 * the data folder. The first Get reads the file, or makes a new pair and writes it, then caches
 * the result; later calls return the cached object. One mutex covers the cache and the file work,
 * so threads that ask at the same moment cannot create two identities.
 */
#include "engine/platform/InstallIdentity.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

std::mutex g_mutex;
std::optional<InstallIdentity> g_identity;

// getrandom may return fewer bytes than asked or be interrupted, so the loop asks for the rest.
// The result has two characters a byte: 0x3f gives "3f".
std::string RandomHex(size_t bytes) {
  std::string raw(bytes, '\0');
  size_t got = 0;
  while (got < bytes) {
    ssize_t n = getrandom(raw.data() + got, bytes - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
  }
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : raw) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

std::string NewUuid() {
  std::string hex = RandomHex(16);
  // Version 4 (random) and the RFC 4122 variant.
  hex[12] = '4';
  // The variant digit must be 8, 9, a or b, so the low two bits of the random digit pick one: 'e'
  // is 14, 14 & 3 is 2, which gives 'a'.
  const int nibble = hex[16] <= '9' ? hex[16] - '0' : hex[16] - 'a' + 10;
  hex[16] = "89ab"[nibble & 3];
  return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
         hex.substr(20);
}

// Lower case only, as RandomHex writes it.
bool IsHex(const std::string& text, size_t size) {
  if (text.size() != size) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Written owner-only from the first byte (the secret is never readable by others, not even briefly),
// to a temporary file that is flushed and renamed over the old one.
bool WritePrivate(const std::string& path, const std::string& text, std::string* error) {
  const std::string temporary = path + ".tmp";
  ::unlink(temporary.c_str());
  // O_EXCL insists on a new file, so the owner-only mode is sure to apply; that is why a leftover
  // temporary is removed first.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) {
    *error = "cannot create " + temporary;
    return false;
  }
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  // close stands before ok so that the descriptor is released even after a failed write.
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    *error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

const InstallIdentity& InstallIdentity::Get() {
  std::lock_guard lock(g_mutex);
  if (g_identity) return *g_identity;
  InstallIdentity identity;
  const std::string path = Files::Join(Paths::DataDir(), kFile);
  if (auto text = Files::ReadAll(path)) {
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // A UUID is 32 digits and 4 dashes, 36 in all; the secret is 32 bytes, 64 digits. Text that is
    // not JSON parses to a discarded value, which is no object.
    if (json.is_object() && json.value("installId", "").size() == 36 && IsHex(json.value("installSecret", ""), 64)) {
      identity.installId_ = json["installId"];
      identity.installSecret_ = json["installSecret"];
      identity.persisted_ = true;
      ::chmod(path.c_str(), S_IRUSR | S_IWUSR);
      g_identity = identity;
      return *g_identity;
    }
    Log::Error("InstallIdentity: " + path + " does not read; it is kept as " + kFile +
               ".broken and a new install begins");
    // Moved before the new file is written, since the rename in WritePrivate would replace it.
    Files::Move(path, path + ".broken");
  }
  identity.installId_ = NewUuid();
  identity.installSecret_ = RandomHex(32);
  std::string error;
  const std::string text =
      nlohmann::json{{"installId", identity.installId_}, {"installSecret", identity.installSecret_}}.dump() + "\n";
  identity.persisted_ = WritePrivate(path, text, &error);
  if (!identity.persisted_) Log::Error("InstallIdentity: " + error + "; the install's identity lasts this run only");
  g_identity = identity;
  return *g_identity;
}

// Destroys the object that earlier Get calls returned a reference to, so none may be used
// afterwards. The next Get goes back to the file.
void InstallIdentity::ResetForTest() {
  std::lock_guard lock(g_mutex);
  g_identity.reset();
}

}  // namespace engine
