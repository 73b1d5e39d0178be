/*
 * Checks digests, HMAC, Base64, AES in CBC mode and the extraction of a certificate's public key,
 * mostly against published results. Raw bytes travel in std::string, and FromHex and ToHex convert
 * between them and the readable hex in the tests. Operations that can refuse their input return an
 * optional: the tests call value() where success is expected, which throws on a refusal, and look
 * for an empty result where the input is bad.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/crypto/Crypto.h"

using engine::CipherPadding;
using engine::Crypto;

namespace {

// Turns each pair of digits into one byte, so "3082010a" gives the four bytes 30, 82, 01 and 0a. A
// single digit left at the end is dropped, and stoi throws if a pair does not start with a hex
// digit, so pass clean hex of even length.
std::string FromHex(std::string_view hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return out;
}

const std::string kNistIv = FromHex("000102030405060708090a0b0c0d0e0f");
const std::string kNistPlain = FromHex("6bc1bee22e409f96e93d7e117393172a");

TEST(Crypto, Md5KnownDigests) {
  struct Case {
    const char* text;
    const char* hex;
  } cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Crypto::ToHex(Crypto::Md5(c.text)), c.hex) << c.text;
  EXPECT_EQ(Crypto::ToHex(Crypto::Md5("abc"), true), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Crypto, ShaDigestsMatchPublishedVectors) {
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha256("")), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Crypto::ToHex(Crypto::Sha1("")), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
}

TEST(Crypto, ACertificatesPublicKeyIsItsKeysOwnDer) {
  // Called on the spot to read the whole file in binary mode. A file that cannot be opened gives
  // an empty string, which the assertion below turns into a failure. Appending with the count
  // keeps zero bytes and the short last chunk.
  const auto der = [] {
    std::FILE* file = std::fopen((std::string(DORVELIN_FIXTURES_DIR) + "/online/pinned.der").c_str(), "rb");
    std::string bytes;
    if (!file) return bytes;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    std::fclose(file);
    return bytes;
  }();
  ASSERT_FALSE(der.empty());
  const auto key = Crypto::CertificatePublicKey(der);
  ASSERT_TRUE(key.has_value());
  // The size follows from the header checked next: 30 opens a sequence, 82 says that two length
  // bytes follow, and 010a is 266. With the four header bytes that makes 270.
  EXPECT_EQ(key->size(), 270u);  // a 2048-bit RSA key as PKCS#1
  EXPECT_EQ(key->substr(0, 4), FromHex("3082010a"));
  // One byte too few and one too many are both refused, so the input has to be exactly one
  // certificate.
  EXPECT_FALSE(Crypto::CertificatePublicKey(der.substr(0, der.size() - 1)).has_value());
  EXPECT_FALSE(Crypto::CertificatePublicKey(der + "x").has_value());
  EXPECT_FALSE(Crypto::CertificatePublicKey("").has_value());
}

TEST(Crypto, HmacSha256MatchesPublishedVectors) {
  // RFC 4231, test cases 1 and 2.
  EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256(std::string(20, '\x0b'), "Hi There")),
            "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7");
  EXPECT_EQ(Crypto::ToHex(Crypto::HmacSha256("Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, Base64RoundTripsTheStandardVectors) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Crypto::Base64Encode(c.plain), c.encoded);
    EXPECT_EQ(Crypto::Base64Decode(c.encoded).value(), c.plain);
  }
  // A line break between groups is skipped, unlike the stray characters in the next test.
  EXPECT_EQ(Crypto::Base64Decode("Zm9v\r\nYmFy").value(), "foobar");
}

TEST(Crypto, Base64RejectsWhatIsNotBase64) {
  // Zm9 is not a multiple of four, Z=== carries six bits and so no whole byte, and Zm=v has
  // padding before data. Zh== would give f like Zg==, but its unused low bits are not zero;
  // refusing it leaves one spelling for each value.
  for (const char* bad : {"Zm9", "Zm9v!", "Z===", "Zm=v", "{\"a\":1}", "Zh=="}) {
    EXPECT_FALSE(Crypto::Base64Decode(bad).has_value()) << bad;
  }
}

TEST(Crypto, AesCbcMatchesPublishedVectors) {
  // One exact block: zero padding adds nothing, so the result is the published cipher block.
  const std::string key128 = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const std::string key256 = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  // The key's length picks the cipher: 16 bytes for AES-128, 32 for AES-256.
  EXPECT_EQ(Crypto::ToHex(Crypto::AesCbcEncrypt(kNistPlain, key128, kNistIv, CipherPadding::Zeros).value()),
            "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(Crypto::ToHex(Crypto::AesCbcEncrypt(kNistPlain, key256, kNistIv, CipherPadding::Zeros).value()),
            "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  // PKCS#7 always adds a block to an exact multiple; the first block is still the published one.
  const std::string withPad = Crypto::AesCbcEncrypt(kNistPlain, key128, kNistIv, CipherPadding::Pkcs7).value();
  ASSERT_EQ(withPad.size(), 32u);
  // In CBC a block depends on itself and the blocks before it, so the added padding block cannot
  // change the first one.
  EXPECT_EQ(Crypto::ToHex(withPad.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
  EXPECT_EQ(Crypto::AesCbcDecrypt(withPad, key128, kNistIv, CipherPadding::Pkcs7).value(), kNistPlain);
}

TEST(Crypto, PaddingSizes) {
  const std::string key(16, 'k');
  const std::string iv(16, 'v');
  // PKCS#7 goes to the next multiple of 16 even from an exact one, so 16 becomes 32. Zero padding
  // rounds up only when needed, so 16 stays 16 and 0 stays 0.
  struct Case {
    size_t plain;
    size_t pkcs7;
    size_t zeros;
  } cases[] = {{0, 16, 0}, {1, 16, 16}, {15, 16, 16}, {16, 32, 16}, {17, 32, 32}};
  for (const auto& c : cases) {
    const std::string plain(c.plain, 'a');
    const auto p = Crypto::AesCbcEncrypt(plain, key, iv, CipherPadding::Pkcs7).value();
    const auto z = Crypto::AesCbcEncrypt(plain, key, iv, CipherPadding::Zeros).value();
    EXPECT_EQ(p.size(), c.pkcs7) << c.plain;
    EXPECT_EQ(z.size(), c.zeros) << c.plain;
    EXPECT_EQ(Crypto::AesCbcDecrypt(p, key, iv, CipherPadding::Pkcs7).value(), plain);
    // Zero padding is not stripped, since it cannot be told from data that ends in zeros: one byte
    // comes back as 16, the last 15 of them zero. The empty case also needs empty input to be
    // accepted here, while PKCS#7 refuses it because its output has at least one block.
    std::string back = Crypto::AesCbcDecrypt(z, key, iv, CipherPadding::Zeros).value();
    EXPECT_EQ(back.substr(0, c.plain), plain);
    EXPECT_EQ(back.find_first_not_of('\0', c.plain), std::string::npos);
  }
}

TEST(Crypto, AesRefusesBadInput) {
  const std::string key(16, 'k');
  const std::string iv(16, 'v');
  EXPECT_FALSE(Crypto::AesCbcEncrypt("x", std::string(15, 'k'), iv, CipherPadding::Pkcs7));
  EXPECT_FALSE(Crypto::AesCbcEncrypt("x", key, std::string(8, 'v'), CipherPadding::Pkcs7));
  EXPECT_FALSE(Crypto::AesCbcDecrypt(std::string(17, 'c'), key, iv, CipherPadding::Pkcs7));
  EXPECT_FALSE(Crypto::AesCbcDecrypt("", key, iv, CipherPadding::Pkcs7));
  // Deciphering under another key leaves a tail that is not PKCS#7.
  const auto cipher = Crypto::AesCbcEncrypt("a save file", key, iv, CipherPadding::Pkcs7).value();
  // Only the padding gives the wrong key away, and roughly one key in 256 leaves a valid tail by
  // chance. These fixed inputs give the same outcome on every run, but changing the text, key or
  // IV could alter it.
  EXPECT_FALSE(Crypto::AesCbcDecrypt(cipher, std::string(16, 'x'), iv, CipherPadding::Pkcs7));
}

}  // namespace
