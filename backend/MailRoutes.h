// The players' mail boxes: mails added by the operators ("dorvelin-backend admin mail"), each new,
// delivered or claimed. The read-only entry "Mail" lists a player's mails not yet delivered;
// "RemovePlayerMailData" marks delivered the ids the game has stored; "ClaimMail" answers a mail's
// rewards and refund pack once and "already claimed" after, so that what is paid is the server's record,
// never the copy a device holds.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace backend {

class BackendStore;

class MailRoutes {
 public:
  // The message of a repeated claim.
  static constexpr const char* kAlreadyClaimed = "already claimed";

  // Answers the mail functions into resultJson (a JSON object; a refusal has "error"). False for a
  // function that is not the mail's.
  static bool Function(BackendStore& store, const std::string& accountId, const std::string& name,
                       const std::string& parameterJson, int64_t now, std::string* resultJson);
  // Adds the file's mails (a JSON array of mails in the game's mail form) to a player's box, all or
  // none: a malformed reward, a refund pack outside the refund ranges, a mail type other than 1 or 2,
  // or an id the box holds already refuses the file. Returns the exit code.
  static int AdminMail(BackendStore& store, const std::vector<std::string>& positional, const std::string& player,
                       int64_t nowSeconds, std::ostream& out, std::ostream& err);
};

}  // namespace backend
