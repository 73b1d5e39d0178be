/*
 * Maps each route to a handler and runs a request through it. Handle finds the handler, checks and
 * parses the body, turns the ticket into an account id where the route needs one, and then calls
 * the handler, whose JSON becomes the answer. Handlers reach the store and the log-in steps
 * through Operations and keep the request's state in Call. They stop by calling Fail, whose
 * exception Handle turns into an error answer, so the checks have to come before the work they
 * guard.
 */
#include "backend/BackendService.h"

#include <chrono>
#include <ctime>
#include <map>

#include "backend/ApiError.h"
#include "backend/BackendOperations.h"
#include "backend/BackendStore.h"
#include "backend/Credentials.h"
#include "backend/JsonText.h"

namespace backend {
namespace service {

// Throws and so never returns: callers use a value right after the check that would have failed,
// without an else.
void Fail(ErrorCode code, std::string message, std::map<std::string, std::vector<std::string>> details,
          std::string playerId) {
  throw Failure{ApiError{code, std::move(message), std::move(details), std::move(playerId)}};
}

// An absent or null field gives an empty string when it is optional, but a value of another type
// fails either way. The limit counts bytes, not characters: with maxBytes 128, 42 characters of
// three bytes each pass and 43 do not.
std::string Text(const json& body, const char* name, size_t maxBytes, bool required) {
  auto found = body.find(name);
  if (found == body.end() || found->is_null()) {
    if (required) Fail(ErrorCode::InvalidRequest, std::string("\"") + name + "\" is missing");
    return {};
  }
  if (!found->is_string()) Fail(ErrorCode::InvalidRequest, std::string("\"") + name + "\" is not a text");
  std::string value = found->get<std::string>();
  if (required && value.empty()) Fail(ErrorCode::InvalidRequest, std::string("\"") + name + "\" is empty");
  if (value.size() > maxBytes) Fail(ErrorCode::InvalidRequest, std::string("\"") + name + "\" is too long");
  return value;
}

// Takes JSON true or false alone; 1 or "true" is refused rather than converted, while null counts
// as absent.
bool Flag(const json& body, const char* name, bool fallback) {
  auto found = body.find(name);
  if (found == body.end() || found->is_null()) return fallback;
  if (!found->is_boolean()) Fail(ErrorCode::InvalidRequest, std::string("\"") + name + "\" is not true or false");
  return found->get<bool>();
}

std::string IsoTime(int64_t ms) {
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[40];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
  char out[48];
  // strftime has no milliseconds, so the remainder is added here: 1500 ms gives second 1 and
  // remainder 500, hence "1970-01-01T00:00:01.500Z".
  std::snprintf(out, sizeof out, "%s.%03dZ", text, static_cast<int>(ms % 1000));
  return out;
}

bool IsCloudSection(const std::string& key) {
  static const char* const kSections[] = {"localequip",        "localhero",  "localsave",          "localbattlepass",
                                          "localdailymission", "localevent", "localrecurringevent"};
  for (const char* section : kSections)
    if (key == section) return true;
  return false;
}

// Measures depth on the raw text, so that a body nested too deep is refused before it is parsed.
// With limit 2, "[[1]]" passes and "[[[" stops at the third bracket. Whether brackets match is
// left to the parser.
bool NestsAtMost(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // Skips the escaped character, so that an escaped quote does not end the string and let its
      // brackets count.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

void AddAccountRoutes(std::map<std::string, Operations::Handler>& t) {
  t["/login/install"] = [](Operations& o, Call& call) -> json {
    o.CheckTitle(call);
    auto identity = o.InstallIdentity(call);
    // The install log-in always creates: a first start has no other way to an account.
    return o.LogIn(call, identity, true,
                   [&](const BackendStore::Identity& stored) { o.CheckSecret(stored, identity); });
  };
  t["/login/game-services"] = [](Operations& o, Call& call) -> json {
    o.CheckTitle(call);
    // Read before the identity is worked out, so a malformed flag refuses the request first.
    bool create = Flag(call.body, "createAccount", false);
    return o.LogIn(call, o.GameServicesIdentity(call), create, [](const BackendStore::Identity&) {});
  };
  t["/login/social"] = [](Operations& o, Call& call) -> json {
    o.CheckTitle(call);
    bool create = Flag(call.body, "createAccount", false);
    return o.LogIn(call, o.SocialIdentity(call), create, [](const BackendStore::Identity&) {});
  };
  t["/link/game-services"] = [](Operations& o, Call& call) -> json {
    return o.Link(call, o.GameServicesIdentity(call), Flag(call.body, "forceLink", false));
  };
  t["/link/social"] = [](Operations& o, Call& call) -> json {
    return o.Link(call, o.SocialIdentity(call), Flag(call.body, "forceLink", false));
  };
  t["/link/install"] = [](Operations& o, Call& call) -> json {
    auto identity = o.InstallIdentity(call);
    // Even a forced link moves an install only for the holder of its secret: the id alone is no proof.
    if (auto stored = o.store_.FindIdentity(kInstall, identity.externalId)) o.CheckSecret(*stored, identity);
    return o.Link(call, identity, Flag(call.body, "forceLink", false));
  };
  t["/unlink/install"] = [](Operations& o, Call& call) -> json {
    // The store matches the caller's account too, so another account's install fails just as an
    // unknown one does.
    if (!o.store_.Unlink(call.accountId, kInstall, Text(call.body, "installId", 128)))
      Fail(ErrorCode::AccountNotFound, "this account holds no such install");
    return json::object();
  };
  t["/account/combined-info"] = [](Operations& o, Call& call) -> json {
    json info = {{"install", nullptr}, {"gameServices", nullptr}, {"social", nullptr}};
    // An account may hold several identities of a kind. They arrive sorted by external id and each
    // replaces the one before, so of installs "a1" and "b2" the answer shows "b2".
    for (const auto& identity : o.store_.Identities(call.accountId)) {
      if (identity.kind == kInstall) info["install"] = {{"installId", identity.externalId}};
      if (identity.kind == kGameServices)
        info["gameServices"] = {{"id", identity.externalId}, {"email", identity.email}};
      if (identity.kind == kSocial) info["social"] = {{"id", identity.externalId}};
    }
    return json{{"playerId", call.accountId}, {"accountInfo", info}};
  };
  t["/account/info"] = [](Operations& o, Call& call) -> json {
    auto identity = o.store_.FindIdentityByEmail(kGameServices, Text(call.body, "email", 320));
    if (!identity) Fail(ErrorCode::AccountNotFound, "no account for this e-mail");
    return json{{"playerId", identity->accountId}};
  };
  t["/account/ids-for-social"] = [](Operations& o, Call& call) -> json {
    auto ids = call.body.find("socialIds");
    if (ids == call.body.end() || !ids->is_array() || ids->size() > 100)
      Fail(ErrorCode::InvalidRequest, "\"socialIds\" is not a list of up to 100 texts");
    json data = json::array();
    for (const auto& id : *ids) {
      if (!id.is_string()) Fail(ErrorCode::InvalidRequest, "\"socialIds\" holds a value that is not a text");
      // An unknown id gets an empty playerId instead of failing the request, so the answer keeps
      // one entry per id in the order asked.
      auto identity = o.store_.FindIdentity(kSocial, id.get<std::string>());
      data.push_back({{"socialId", id}, {"playerId", identity ? identity->accountId : ""}});
    }
    return json{{"data", data}};
  };
}

const std::map<std::string, Operations::Handler>& Operations::Table() {
  // Built once, at the first call; C++ makes that initialisation thread-safe, and the map is const
  // afterwards, so request threads read it without a lock.
  static const std::map<std::string, Handler> table = [] {
    std::map<std::string, Handler> t;
    AddAccountRoutes(t);
    AddDataRoutes(t);
    return t;
  }();
  return table;
}

}  // namespace service

namespace {

using service::Call;
using service::Fail;
using service::Failure;
using service::NestsAtMost;
using service::Operations;

bool IsLogIn(const std::string& route) { return route.rfind("/login/", 0) == 0; }

// The remote switches are the same for every player and are read at the game's start, before any
// log-in has answered: they need no ticket.
bool NeedsTicket(const std::string& route) { return !IsLogIn(route) && route != "/switches/read"; }

}  // namespace

BackendService::BackendService(BackendStore& store, BackendConfig config, Clock clock, LogSink log)
    : store_(store), config_(std::move(config)), clock_(std::move(clock)), log_(std::move(log)) {
  // Filled in here because Handle and NowMs call the clock unchecked; an empty log_ is allowed and
  // tested before use.
  if (!clock_) {
    clock_ = [] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
    };
  }
}

const std::vector<std::string>& BackendService::Routes() {
  static const std::vector<std::string> routes = [] {
    std::vector<std::string> names;
    for (const auto& entry : Operations::Table()) names.push_back(entry.first);
    return names;
  }();
  return routes;
}

BackendService::Answer BackendService::Handle(const std::string& route, const std::string& body,
                                              const std::string& ticket) {
  Operations operations(store_, config_);
  const auto& table = Operations::Table();
  Call call;
  // Read once, so the whole request works with a single time.
  call.nowMs = clock_();
  Answer answer;
  std::string outcome;
  try {
    auto handler = table.find(route);
    if (handler == table.end()) Fail(ErrorCode::InvalidRequest, "no such route");
    if (!NestsAtMost(body, 64)) Fail(ErrorCode::InvalidRequest, "the body is nested too deep");
    call.body = ParseJsonOrDiscarded(body);
    if (call.body.is_discarded() || !call.body.is_object())
      Fail(ErrorCode::InvalidRequest, "the body is not a JSON object");
    if (NeedsTicket(route)) {
      if (ticket.empty()) Fail(ErrorCode::NotAuthenticated, "no ticket");
      // The store knows tickets by their hash, so the one presented is hashed before the look-up.
      auto found = store_.FindTicket(Credentials::Sha256Hex(ticket));
      if (!found) Fail(ErrorCode::NotAuthenticated, "unknown ticket");
      // A ticket is over at the very moment of expiresAt, the same edge that DropExpired uses.
      if (found->expiresAt <= call.now()) Fail(ErrorCode::TicketExpired, "the ticket has expired");
      call.accountId = found->accountId;
      // Comes after the look-up, which supplies the account, and before the handler, so a banned
      // player's request changes nothing.
      operations.RefuseBanned(call.accountId);
    }
    // Serialising inside the try turns a failure there into an error answer as well.
    answer.body = DumpJson(handler->second(operations, call));
    outcome = "ok";
  } catch (const Failure& failure) {
    answer.status = failure.error.HttpStatus();
    answer.body = failure.error.ToJson();
    outcome = std::to_string(static_cast<int>(failure.error.code)) + " " + failure.error.message;
  } catch (const std::exception& e) {
    ApiError error{ErrorCode::Internal, "the server failed", {}, {}};
    answer.status = error.HttpStatus();
    answer.body = error.ToJson();
    // The exception's text goes to the log alone; the client gets the general message.
    outcome = std::string("1099 ") + e.what();
  }
  if (log_) log_(route + " " + outcome + (call.accountId.empty() ? "" : " player " + call.accountId) + call.note);
  return answer;
}

}  // namespace backend
