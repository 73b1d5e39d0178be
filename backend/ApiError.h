// An error answer of the backend: a code the game acts on, a message for people and details (a map from
// text to a list of texts). Sent as {"code", "message", "details"} with an HTTP status that fits the code.
// Code 1002 is a ban: its details hold one entry, the reason mapped to the ban's end time.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace backend {

enum class ErrorCode {
  InvalidRequest = 1000,      // malformed JSON, a missing or mistyped member, an unknown route
  InvalidCredentials = 1001,  // a wrong install secret, a token that fails its signature or has expired
  AccountBanned = 1002,
  NotAuthenticated = 1003,  // no ticket, or one the server never issued
  TicketExpired = 1004,
  AccountNotFound = 1005,  // no account for the identity and account creation not asked for
  LinkedElsewhere = 1006,  // the identity belongs to another account and the link does not force
  InvalidTitle = 1007,
  BodyTooLarge = 1008,
  UnknownFunction = 1009,
  PushNotFound = 1010,
  PushAlreadyClaimed = 1011,
  Internal = 1099,
};

struct ApiError {
  ErrorCode code = ErrorCode::Internal;
  std::string message;
  std::map<std::string, std::vector<std::string>> details;
  // A ban names the account refused ("playerId" beside the three members), for the notice to show.
  std::string playerId;

  int HttpStatus() const;
  // The answer's JSON text.
  std::string ToJson() const;
};

}  // namespace backend
