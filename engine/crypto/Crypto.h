// Ciphers and digests the game's save files and preferences are made of: AES in CBC mode (128- or 256-bit
// keys, PKCS#7 or zero padding), MD5 and standard Base64. A thin layer over the platform's crypto library;
// it knows nothing of the game's keys. Bytes travel in std::string; every call is thread-safe.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class CipherPadding {
  Pkcs7,  // 1 to 16 bytes, each holding the count; always added
  Zeros,  // zero bytes up to the next whole block; nothing added to an exact multiple, nothing removed
};

class Crypto {
 public:
  // key: 16 bytes (AES-128) or 32 bytes (AES-256); iv: 16 bytes. nullopt on a bad key or vector size.
  static std::optional<std::string> AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv,
                                                   CipherPadding padding);
  // nullopt on a bad key or vector size, a text that is not a whole number of blocks, or a broken PKCS#7 tail.
  // With zero padding the zeros stay on: only the caller knows whether trailing zeros are data.
  static std::optional<std::string> AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv,
                                                   CipherPadding padding);

  // The 16 raw bytes of the MD5 digest.
  static std::string Md5(std::string_view data);
  // The 32 raw bytes of the SHA-256 digest, and the 20 of the SHA-1 digest.
  static std::string Sha256(std::string_view data);
  static std::string Sha1(std::string_view data);
  // The public key of an X.509 certificate given in DER, in the key's own DER form (for RSA the PKCS#1
  // RSAPublicKey: 270 bytes at 2048 bits); nullopt when the bytes are not one whole certificate.
  static std::optional<std::string> CertificatePublicKey(std::string_view certificateDer);
  // The 32 raw bytes of the HMAC-SHA256 of data under key (the key's bytes as they stand).
  static std::string HmacSha256(std::string_view key, std::string_view data);
  // Two hexadecimal digits a byte.
  static std::string ToHex(std::string_view bytes, bool upperCase = false);

  // Has the crypto library set itself up (a millisecond or two, otherwise paid by the first call) on a
  // thread of its own; a call made meanwhile waits for it. For the start, which has other work to do.
  // WaitPrepared ends that thread; the starter calls it before it returns, so that the thread never
  // outlives the start (the library's exit clean-up must not meet its set-up).
  static void PrepareInBackground();
  static void WaitPrepared();

  // Standard alphabet with "=" padding and no line breaks.
  static std::string Base64Encode(std::string_view bytes);
  // Blanks, tabs and line ends are skipped; anything else outside the alphabet, a length that is not a
  // multiple of 4 or misplaced padding gives nullopt.
  static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace engine
