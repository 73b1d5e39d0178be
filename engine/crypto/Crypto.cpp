#include "engine/crypto/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/x509.h>

#include <array>
#include <system_error>
#include <thread>
#include <memory>

namespace engine {
namespace {

constexpr size_t kBlock = 16;

// The algorithms are looked up once: a lookup per call costs more than hashing or ciphering a small
// text, and the start hashes every picture file. The fetched objects are read-only, so the save
// writer's thread shares them. When a lookup fails, the call-time lookup is kept.
const EVP_CIPHER* CipherFor(std::string_view key) {
  static const EVP_CIPHER* const aes128 = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  static const EVP_CIPHER* const aes256 = EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr);
  if (key.size() == 16) return aes128 != nullptr ? aes128 : EVP_aes_128_cbc();
  if (key.size() == 32) return aes256 != nullptr ? aes256 : EVP_aes_256_cbc();
  return nullptr;
}

const EVP_MD* Md5Digest() {
  static const EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return md5 != nullptr ? md5 : EVP_md5();
}

// The set-up thread, until WaitPrepared joins it (or the exit does, for a starter that never waited).
std::jthread& Preparing() {
  static std::jthread thread;
  return thread;
}

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

// Runs one whole-block CBC pass with the library's own padding switched off; padding is ours.
std::optional<std::string> RunCbc(std::string_view input, std::string_view key, std::string_view iv, bool encrypt) {
  const EVP_CIPHER* cipher = CipherFor(key);
  if (!cipher || iv.size() != kBlock || input.size() % kBlock != 0) return std::nullopt;
  CtxPtr ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return std::nullopt;
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
  if (EVP_CipherInit_ex(ctx.get(), cipher, nullptr, k, v, encrypt ? 1 : 0) != 1) return std::nullopt;
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  std::string out(input.size() + kBlock, '\0');
  int written = 0;
  int tail = 0;
  auto* o = reinterpret_cast<unsigned char*>(out.data());
  if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                       static_cast<int>(input.size())) != 1) {
    return std::nullopt;
  }
  if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1) return std::nullopt;
  out.resize(static_cast<size_t>(written + tail));
  return out;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::optional<std::string> Crypto::AesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv,
                                                 CipherPadding padding) {
  std::string padded(plain);
  if (padding == CipherPadding::Pkcs7) {
    const size_t fill = kBlock - plain.size() % kBlock;
    padded.append(fill, static_cast<char>(fill));
  } else if (const size_t rest = plain.size() % kBlock; rest != 0) {
    padded.append(kBlock - rest, '\0');
  }
  return RunCbc(padded, key, iv, true);
}

std::optional<std::string> Crypto::AesCbcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv,
                                                 CipherPadding padding) {
  auto plain = RunCbc(cipher, key, iv, false);
  if (!plain || padding == CipherPadding::Zeros) return plain;
  if (plain->empty()) return std::nullopt;
  const auto fill = static_cast<unsigned char>(plain->back());
  if (fill == 0 || fill > kBlock || fill > plain->size()) return std::nullopt;
  for (size_t i = plain->size() - fill; i < plain->size(); ++i) {
    if (static_cast<unsigned char>((*plain)[i]) != fill) return std::nullopt;
  }
  plain->resize(plain->size() - fill);
  return plain;
}

void Crypto::PrepareInBackground() {
  // The library registers its clean-up at exit when it first starts. Started here, before the thread
  // object below is first made, its clean-up runs after the thread is joined at exit; started on the
  // thread, it could free the library under a set-up still under way.
  static const bool started = OPENSSL_init_crypto(0, nullptr) == 1;
  (void)started;
  if (Preparing().joinable()) return;
  try {
    Preparing() = std::jthread([] {
      // The one-time look-ups: a key's length is what picks the cipher.
      CipherFor(std::string_view("0123456789abcdef"));
      CipherFor(std::string_view("0123456789abcdef0123456789abcdef"));
      Md5Digest();
    });
  } catch (const std::system_error&) {
    // No thread: the first call sets the library up, as it always could.
  }
}

void Crypto::WaitPrepared() {
  if (Preparing().joinable()) Preparing().join();
}

std::string Crypto::Md5(std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest.data(), &size, Md5Digest(), nullptr);
  return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

std::string Crypto::Sha256(std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha256(), nullptr);
  return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

std::string Crypto::Sha1(std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_sha1(), nullptr);
  return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

std::optional<std::string> Crypto::CertificatePublicKey(std::string_view certificateDer) {
  const auto* at = reinterpret_cast<const unsigned char*>(certificateDer.data());
  std::unique_ptr<X509, decltype(&X509_free)> certificate(
      d2i_X509(nullptr, &at, static_cast<long>(certificateDer.size())), &X509_free);
  // Trailing bytes after the certificate make it another input than the one checked.
  if (!certificate || at != reinterpret_cast<const unsigned char*>(certificateDer.data()) + certificateDer.size()) {
    return std::nullopt;
  }
  // The key itself, as the certificate's public-key bit string holds it (for RSA the PKCS#1 form).
  const ASN1_BIT_STRING* bits = X509_get0_pubkey_bitstr(certificate.get());
  if (bits == nullptr || bits->length <= 0) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(bits->data), static_cast<size_t>(bits->length));
}

std::string Crypto::HmacSha256(std::string_view key, std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int size = 0;
  if (HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
           data.size(), digest.data(), &size) == nullptr) {
    return std::string();
  }
  return std::string(reinterpret_cast<const char*>(digest.data()), size);
}

std::string Crypto::ToHex(std::string_view bytes, bool upperCase) {
  const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

std::string Crypto::Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t n = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(kAlphabet[(n >> 6) & 63]);
    out.push_back(kAlphabet[n & 63]);
  }
  if (const size_t rest = bytes.size() - i; rest > 0) {
    uint32_t n = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) n |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out.push_back(kAlphabet[(n >> 18) & 63]);
    out.push_back(kAlphabet[(n >> 12) & 63]);
    out.push_back(rest == 2 ? kAlphabet[(n >> 6) & 63] : '=');
    out.push_back('=');
  }
  return out;
}

std::optional<std::string> Crypto::Base64Decode(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    clean.push_back(c);
  }
  if (clean.size() % 4 != 0) return std::nullopt;
  size_t pad = 0;
  while (pad < 2 && pad < clean.size() && clean[clean.size() - 1 - pad] == '=') ++pad;
  std::string out;
  out.reserve(clean.size() / 4 * 3);
  uint32_t acc = 0;
  int bits = 0;
  for (size_t i = 0; i < clean.size() - pad; ++i) {
    const int v = Base64Value(clean[i]);
    if (v < 0) return std::nullopt;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out.push_back(static_cast<char>((acc >> bits) & 0xFF));
    }
  }
  // The bits left over by the padding must be zero, as every encoder writes them.
  if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

}  // namespace engine
