/*
 * Turns text into Base64-wrapped AES ciphertext and back. Both directions pass their key text and
 * vector text through FormatByte first, so decrypting needs the same two texts that encrypting was
 * given, and a step that fails ends the call with nothing.
 */
#include "src/save/PassWordHelper.h"

#include "engine/crypto/Crypto.h"

std::optional<std::string> PassWordHelper::FormatByte(const std::string& text) {
  std::string base64 = engine::Crypto::Base64Encode(text);
  // Ten bytes is the shortest text that passes: it encodes to exactly 16 characters, padding signs
  // included, while 9 bytes give 12.
  if (base64.size() < 16) return std::nullopt;
  base64.resize(16);
  for (char& c : base64) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return base64;
}

std::optional<std::string> PassWordHelper::AesStr(const std::string& text, const std::string& keyText,
                                                  const std::string& vectorText) {
  auto key = FormatByte(keyText);
  auto iv = FormatByte(vectorText);
  if (!key || !iv) return std::nullopt;
  auto cipher = engine::Crypto::AesCbcEncrypt(text, *key, *iv, engine::CipherPadding::Pkcs7);
  if (!cipher) return std::nullopt;
  return engine::Crypto::Base64Encode(*cipher);
}

std::optional<std::string> PassWordHelper::UnAesStr(const std::string& text, const std::string& keyText,
                                                    const std::string& vectorText) {
  auto key = FormatByte(keyText);
  auto iv = FormatByte(vectorText);
  if (!key || !iv) return std::nullopt;
  auto cipher = engine::Crypto::Base64Decode(text);
  if (!cipher) return std::nullopt;
  return engine::Crypto::AesCbcDecrypt(*cipher, *key, *iv, engine::CipherPadding::Pkcs7);
}
