// The backend's secrets and their checks: random tickets and ids, the one-way hashes the store keeps in
// place of tickets and install secrets, and the signed tokens that the sign-in and social stand-ins hand
// the game ("<payload in base64url>.<HMAC-SHA256 of the payload in hex>", the payload a JSON object).
// Nothing here keeps state; every function is safe on any thread.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Credentials {
 public:
  // bytes random bytes from the system's generator as lower-case hex (2 * bytes characters).
  static std::string RandomHex(int bytes);
  // The SHA-256 of text as lower-case hex.
  static std::string Sha256Hex(std::string_view text);
  // Compares two texts in time that does not depend on where they differ.
  static bool SameSecret(std::string_view a, std::string_view b);

  // A token signed with key over the JSON payload. Made by the stand-ins (and the tests); the server
  // only checks.
  static std::string SignToken(std::string_view payloadJson, std::string_view key);
  // The payload of a token whose signature key made; nullopt for any other text. The payload's own
  // fields (who, until when) are the caller's to check.
  static std::optional<std::string> VerifyToken(std::string_view token, std::string_view key);
  // Whether signature is the Base64 HMAC-SHA256 of data under key, the form the store signs its
  // purchase records in. An empty key matches nothing.
  static bool StoreSignatureMatches(std::string_view data, std::string_view signature, std::string_view key);
};

}  // namespace backend
