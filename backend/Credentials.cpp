/*
 * Turns bytes into hex or base64url text and builds hashes, keyed signatures and tokens on
 * OpenSSL. Signing encodes the payload first and then signs that encoded text; checking recomputes
 * the signature over the same text and decodes only after it matches. The signature checks here
 * end in SameSecret, which compares text, so both sides must be spelled exactly alike. Failure
 * reaches the caller as false or an empty optional, except for the random generator, which throws.
 */
#include "backend/Credentials.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace backend {
namespace {

// High half of each byte first, so 0x4D gives "4d". The lower-case digits are part of the token
// format, since signatures are compared as text.
std::string Hex(const unsigned char* data, size_t size) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += digits[data[i] >> 4];
    out += digits[data[i] & 15];
  }
  return out;
}

const char* kBase64Url = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string Base64UrlEncode(std::string_view bytes) {
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    // Old bits fall off the top of the 32-bit buffer, which is harmless: fewer than 6 are pending
    // before each new byte.
    buffer = (buffer << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kBase64Url[(buffer >> bits) & 63];
    }
  }
  // Leftover bits are padded with zeros on the right and no "=" is written. The single byte 0x4D
  // gives 19 and then 01 shifted to 16, so "TQ".
  if (bits > 0) out += kBase64Url[(buffer << (6 - bits)) & 63];
  return out;
}

std::optional<std::string> Base64UrlDecode(std::string_view text) {
  std::string out;
  uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    int value = -1;
    if (c >= 'A' && c <= 'Z')
      value = c - 'A';
    else if (c >= 'a' && c <= 'z')
      value = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      value = c - '0' + 52;
    else if (c == '-')
      value = 62;
    else if (c == '_')
      value = 63;
    else
      return std::nullopt;
    buffer = (buffer << 6) | static_cast<uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 255);
    }
  }
  return out;
}

std::string HmacHex(std::string_view data, std::string_view key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), digest, &size);
  return Hex(digest, size);
}

std::string HmacBase64(std::string_view data, std::string_view key) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), digest, &size);
  // EVP_EncodeBlock also writes a closing NUL, hence the extra byte: a 32-byte digest needs 44
  // characters plus 1. It returns the length without the NUL, and the resize drops it.
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), digest, static_cast<int>(size));
  out.resize(static_cast<size_t>(written));
  return out;
}

}  // namespace

bool Credentials::StoreSignatureMatches(std::string_view data, std::string_view signature, std::string_view key) {
  if (key.empty() || signature.empty()) return false;
  return SameSecret(HmacBase64(data, key), signature);
}

std::string Credentials::RandomHex(int bytes) {
  std::vector<unsigned char> buffer(static_cast<size_t>(bytes));
  // A ticket or an id from a failed generator would be guessable: better no answer than a weak one.
  if (RAND_bytes(buffer.data(), bytes) != 1) throw std::runtime_error("the random generator failed");
  return Hex(buffer.data(), buffer.size());
}

std::string Credentials::Sha256Hex(std::string_view text) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
  return Hex(digest, sizeof digest);
}

bool Credentials::SameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same number of bytes from both, so unequal lengths must leave first.
  if (a.size() != b.size()) return false;
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Credentials::SignToken(std::string_view payloadJson, std::string_view key) {
  std::string payload = Base64UrlEncode(payloadJson);
  return payload + "." + HmacHex(payload, key);
}

std::optional<std::string> Credentials::VerifyToken(std::string_view token, std::string_view key) {
  // An empty key would let anyone sign: such a server takes no tokens at all.
  if (key.empty()) return std::nullopt;
  // The base64url alphabet has no dot, so the first one ends the payload. An empty payload is
  // refused.
  size_t dot = token.find('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string_view payload = token.substr(0, dot);
  if (!SameSecret(HmacHex(payload, key), token.substr(dot + 1))) return std::nullopt;
  return Base64UrlDecode(payload);
}

}  // namespace backend
