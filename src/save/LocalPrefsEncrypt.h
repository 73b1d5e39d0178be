// Preferences the game wants hidden from casual editing (sound switches, language, tutorial markers, the
// energy clock, one-shot markers): each value is stored under the MD5 hex of its key name, its text
// enciphered with AES-256-CBC (zero padding) and kept as Base64. Over the engine's preference store,
// which also holds the plain keys. Main thread only.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

class LocalPrefsEncrypt {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static void SetUInt(const std::string& key, uint32_t value);
  static void SetLong(const std::string& key, int64_t value);
  static void SetULong(const std::string& key, uint64_t value);
  static void SetFloat(const std::string& key, float value);
  static void SetBool(const std::string& key, bool value);
  static void SetString(const std::string& key, const std::string& value);

  // A missing key gives the default; a stored text that is not a number of the type gives 0 (false); a
  // stored value that does not decipher gives the default (reported).
  static int32_t GetInt(const std::string& key, int32_t defaultValue);
  static uint32_t GetUInt(const std::string& key, uint32_t defaultValue);
  static int64_t GetLong(const std::string& key, int64_t defaultValue);
  static uint64_t GetULong(const std::string& key, uint64_t defaultValue);
  static float GetFloat(const std::string& key, float defaultValue);
  static bool GetBool(const std::string& key, bool defaultValue);
  static std::string GetString(const std::string& key, const std::string& defaultValue);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  // Empties the whole store, plain keys included.
  static void DeleteAll();
  // Asks the store to write itself to disk now.
  static void Save();

  // The stored key: lower-case MD5 hex of the name's UTF-8 bytes.
  static std::string GetHash(const std::string& key);
  // UTF-8 bytes, zero-padded, AES-256-CBC, Base64; empty when the key settings are unusable.
  static std::string Encrypt(const std::string& text);
  // The inverse, trailing NULs removed; nothing when the text does not decipher.
  static std::optional<std::string> Decrypt(const std::string& text);
};
