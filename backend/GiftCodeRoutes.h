// Gift codes live on the server alone: the operators add them from a seed file beside the title data
// ("giftcodes.json", read at start) or with "dorvelin-backend admin giftcode", and the function
// "RedeemGiftCode" checks a code for one account and answers its rewards or a refusal. No code reaches a
// client before it is redeemed, and none is served in the title data.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace backend {

class BackendStore;

class GiftCodeRoutes {
 public:
  // The refusals' messages ("error" of the answer).
  static constexpr const char* kNotFound = "no such code";
  static constexpr const char* kExpired = "expired";
  static constexpr const char* kExhausted = "used up";
  static constexpr const char* kAlreadyRedeemed = "already redeemed";

  // The upper-case form a code is kept and compared in (ASCII letters only change).
  static std::string Normalize(const std::string& code);
  // Answers "RedeemGiftCode" ({"code": text}) into resultJson: {"code", "rewards": [texts]} or {"error"}.
  // False for a function that is not the gift codes'.
  static bool Function(BackendStore& store, const std::string& accountId, const std::string& name,
                       const std::string& parameterJson, int64_t now, std::string* resultJson);
  // Adds or updates the codes of a seed file: a JSON list of {"code", "rewards": [texts], "limit",
  // "expiresAt"}, all or none. A missing file is no seed. false with the reason for a malformed one.
  static bool ImportSeed(BackendStore& store, const std::string& path, std::string* error);
  // "giftcode CODE --rewards TEXT [--limit N] [--expires UNIX]". Returns the exit code.
  static int AdminGiftCode(BackendStore& store, const std::vector<std::string>& positional, const std::string& rewards,
                           const std::string& limit, const std::string& expires, std::ostream& out, std::ostream& err);
};

}  // namespace backend
