/*
 * Gives an ApiError its HTTP status and its JSON body. Both are worked out on demand from the same
 * fields, and neither changes the error.
 */
#include "backend/ApiError.h"

#include "backend/JsonText.h"

namespace backend {

int ApiError::HttpStatus() const {
  switch (code) {
    case ErrorCode::InvalidRequest:
    case ErrorCode::InvalidTitle:
    case ErrorCode::UnknownFunction:
      return 400;
    case ErrorCode::InvalidCredentials:
    case ErrorCode::NotAuthenticated:
    case ErrorCode::TicketExpired:
      return 401;
    case ErrorCode::AccountBanned:
      return 403;
    case ErrorCode::AccountNotFound:
    case ErrorCode::PushNotFound:
      return 404;
    case ErrorCode::LinkedElsewhere:
    case ErrorCode::PushAlreadyClaimed:
      return 409;
    case ErrorCode::BodyTooLarge:
      return 413;
    case ErrorCode::Internal:
      return 500;
  }
  // The switch has no default, which lets a compiler warn about an ErrorCode left out; a value
  // outside the enum ends here.
  return 500;
}

std::string ApiError::ToJson() const {
  // Starting from an object makes empty details go out as {} and not as null.
  nlohmann::json details_ = nlohmann::json::object();
  for (const auto& [key, texts] : details) details_[key] = texts;
  nlohmann::json answer = {{"code", static_cast<int>(code)}, {"message", message}, {"details", details_}};
  if (!playerId.empty()) answer["playerId"] = playerId;
  return DumpJson(answer);
}

}  // namespace backend
