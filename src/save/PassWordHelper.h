// The text cipher of the save files: AES-128 in CBC mode with PKCS#7 padding, key and vector derived from
// texts (FormatByte), cipher bytes as Base64 text. NetEncrypt is the form the files use, with one
// password serving as both key text and vector text.
#pragma once
#include <optional>
#include <string>

class PassWordHelper {
 public:
  // The 16 key bytes of a text: its UTF-8 Base64 form, first 16 characters, upper-cased. Nothing when the
  // Base64 form is shorter (a text of fewer than 10 bytes).
  static std::optional<std::string> FormatByte(const std::string& text);
  // UTF-8 text -> AES -> Base64; nothing on a bad key or vector text.
  static std::optional<std::string> AesStr(const std::string& text, const std::string& keyText,
                                           const std::string& vectorText);
  // Base64 -> AES -> text; nothing on bad Base64, a bad length, bad padding or a bad key text.
  static std::optional<std::string> UnAesStr(const std::string& text, const std::string& keyText,
                                             const std::string& vectorText);
};

class NetEncrypt {
 public:
  static std::optional<std::string> Encrypt_UTF8(const std::string& text, const std::string& password) {
    return PassWordHelper::AesStr(text, password, password);
  }
  static std::optional<std::string> DesDecrypt(const std::string& text, const std::string& password) {
    return PassWordHelper::UnAesStr(text, password, password);
  }
};
