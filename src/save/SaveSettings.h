// The save's build settings: the record-file password and the preference cipher's key and vector. They
// live in content/settings/save.json, never in the code; read once on first use (any thread).
#pragma once
#include <string>

class SaveSettings {
 public:
  // The password of the record files, the enciphered path segments and the downloaded data files.
  static const std::string& EncryptKey();
  // The preference cipher: a 32-character key text and a Base64 vector of 16 bytes.
  static const std::string& PrefsKey();
  static const std::string& PrefsIV();
  // Whether the save's ciphers can be made: a record password, a 32-character preference key and a
  // 16-byte vector. Without them no save file may be read, set aside or written: the save is unusable
  // and the game must not start. The first call that finds them unusable reports it, once.
  static bool CipherUsable();

  // Tests give their own values (or read the file again with Reload).
  static void SetForTest(const std::string& encryptKey, const std::string& prefsKey, const std::string& prefsIV);
  static void Reload();
};
