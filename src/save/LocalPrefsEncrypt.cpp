/*
 * Turns typed values into text, enciphers the text and keeps it in the engine's preference store
 * under a hashed key name. The typed setters all end in Store, and the typed getters all go
 * through GetString, which deciphers and leaves the parsing to them. Nothing records a value's
 * type, so a key has to be read with the type it was written with: -1 written by SetInt reads as 0
 * through GetUInt. The cipher settings are fetched and checked again on each use.
 */
#include "src/save/LocalPrefsEncrypt.h"

#include <charconv>

#include "engine/base/Preferences.h"
#include "engine/crypto/Crypto.h"
#include "engine/culture/Culture.h"
#include "src/core/SdkManager.h"
#include "src/save/SaveSettings.h"

using engine::Crypto;
using engine::Culture;

namespace {

struct Cipher {
  std::string key;  // 32 bytes
  std::string iv;   // 16 bytes
};

// The key is taken as raw bytes while the IV is Base64 text, so the 16-byte check applies to the
// decoded IV. Unusable settings are reported on every call, not once.
std::optional<Cipher> PrefsCipher() {
  const std::string& key = SaveSettings::PrefsKey();
  auto iv = Crypto::Base64Decode(SaveSettings::PrefsIV());
  if (key.size() != 32 || !iv || iv->size() != 16) {
    SdkManager::Bugly_Report("LocalPrefsEncrypt", "the preference cipher settings are not usable");
    return std::nullopt;
  }
  return Cipher{key, *iv};
}

// The result is a view into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Strict where from_chars is not: it would stop at the first odd character and accept what came
// before. " +42 " gives 42; "12x", "-1", an empty text and a number above the 64-bit range give
// nullopt.
std::optional<uint64_t> ParseUInt64(std::string_view text) {
  text = Trim(text);
  // from_chars accepts no leading plus sign, so it is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  uint64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A value that cannot be enciphered is not stored: the old value stays rather than becoming "".
void Store(const std::string& key, const std::string& text) {
  auto cipher = PrefsCipher();
  if (!cipher) return;  // reported by PrefsCipher
  auto bytes = Crypto::AesCbcEncrypt(text, cipher->key, cipher->iv, engine::CipherPadding::Zeros);
  if (!bytes) {
    SdkManager::Bugly_Report("LocalPrefsEncrypt", "the value of \"" + key + "\" cannot be enciphered; not stored");
    return;
  }
  engine::Preferences::SetString(LocalPrefsEncrypt::GetHash(key), Crypto::Base64Encode(*bytes));
}

}  // namespace

std::string LocalPrefsEncrypt::GetHash(const std::string& key) { return Crypto::ToHex(Crypto::Md5(key)); }

// Unlike Store, a failure here comes back as an empty text, which the caller has to tell from a
// result.
std::string LocalPrefsEncrypt::Encrypt(const std::string& text) {
  auto cipher = PrefsCipher();
  if (!cipher) return "";
  auto bytes = Crypto::AesCbcEncrypt(text, cipher->key, cipher->iv, engine::CipherPadding::Zeros);
  return bytes ? Crypto::Base64Encode(*bytes) : "";
}

std::optional<std::string> LocalPrefsEncrypt::Decrypt(const std::string& text) {
  auto cipher = PrefsCipher();
  if (!cipher) return std::nullopt;
  auto bytes = Crypto::Base64Decode(text);
  if (!bytes) return std::nullopt;
  // Zero padding fills "True" up to 16 bytes with 12 NULs and records no length, so the NULs are
  // cut below; a text that itself ended in NULs loses those too.
  auto plain = Crypto::AesCbcDecrypt(*bytes, cipher->key, cipher->iv, engine::CipherPadding::Zeros);
  if (!plain) return std::nullopt;
  while (!plain->empty() && plain->back() == '\0') plain->pop_back();
  return plain;
}

void LocalPrefsEncrypt::SetInt(const std::string& key, int32_t value) { Store(key, Culture::ToString(value)); }
void LocalPrefsEncrypt::SetUInt(const std::string& key, uint32_t value) { Store(key, Culture::ToString(value)); }
void LocalPrefsEncrypt::SetLong(const std::string& key, int64_t value) { Store(key, Culture::ToString(value)); }
void LocalPrefsEncrypt::SetULong(const std::string& key, uint64_t value) { Store(key, Culture::ToString(value)); }
void LocalPrefsEncrypt::SetFloat(const std::string& key, float value) { Store(key, Culture::ToString(value)); }
void LocalPrefsEncrypt::SetBool(const std::string& key, bool value) { Store(key, value ? "True" : "False"); }
void LocalPrefsEncrypt::SetString(const std::string& key, const std::string& value) { Store(key, value); }

std::string LocalPrefsEncrypt::GetString(const std::string& key, const std::string& defaultValue) {
  const std::string stored = engine::Preferences::GetString(GetHash(key), defaultValue);
  // A missing key hands back the default, which is plain text and must not reach Decrypt: it would
  // be reported as a damaged value.
  if (stored == defaultValue) return defaultValue;
  auto plain = Decrypt(stored);
  if (!plain) {
    SdkManager::Bugly_Report("LocalPrefsEncrypt", "the stored value of \"" + key + "\" does not decipher");
    return defaultValue;
  }
  return *plain;
}

int32_t LocalPrefsEncrypt::GetInt(const std::string& key, int32_t defaultValue) {
  // The default travels as text and is parsed back, so a missing key and a stored number share one
  // path.
  return Culture::ParseInt32(GetString(key, Culture::ToString(defaultValue))).value_or(0);
}

uint32_t LocalPrefsEncrypt::GetUInt(const std::string& key, uint32_t defaultValue) {
  auto value = ParseUInt64(GetString(key, Culture::ToString(defaultValue)));
  // Parsed as 64 bits first so that a too large number is noticed: 4294967296 gives 0 by this
  // check, not by wrapping round.
  return value && *value <= UINT32_MAX ? static_cast<uint32_t>(*value) : 0;
}

int64_t LocalPrefsEncrypt::GetLong(const std::string& key, int64_t defaultValue) {
  return Culture::ParseInt64(GetString(key, Culture::ToString(defaultValue))).value_or(0);
}

uint64_t LocalPrefsEncrypt::GetULong(const std::string& key, uint64_t defaultValue) {
  return ParseUInt64(GetString(key, Culture::ToString(defaultValue))).value_or(0);
}

float LocalPrefsEncrypt::GetFloat(const std::string& key, float defaultValue) {
  return Culture::ParseFloat(GetString(key, Culture::ToString(defaultValue))).value_or(0.0f);
}

bool LocalPrefsEncrypt::GetBool(const std::string& key, bool defaultValue) {
  // The copy into a string is needed: Trim's view points into GetString's temporary, which is gone
  // after this statement.
  std::string text(Trim(GetString(key, defaultValue ? "True" : "False")));
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  // Case and outer blanks do not matter, but only the word counts: " TRUE " is true, "1" is false.
  return text == "true";
}

// Looks for the hashed name only: a plain key of the same name is not found, and a value that no
// longer deciphers still counts as present.
bool LocalPrefsEncrypt::HasKey(const std::string& key) { return engine::Preferences::HasKey(GetHash(key)); }
void LocalPrefsEncrypt::DeleteKey(const std::string& key) { engine::Preferences::DeleteKey(GetHash(key)); }
void LocalPrefsEncrypt::DeleteAll() { engine::Preferences::DeleteAll(); }
void LocalPrefsEncrypt::Save() { engine::Preferences::Save(); }
