#include "backend/BackendService.h"

#include <chrono>
#include <ctime>
#include <map>

#include "backend/ApiError.h"
#include "backend/BackendStore.h"
#include "backend/Credentials.h"
#include "backend/GiftCodeRoutes.h"
#include "backend/JsonText.h"
#include "backend/MailRoutes.h"
#include "backend/ReceiptRoutes.h"
#include "backend/TitleDates.h"

namespace backend {
namespace {

using json = nlohmann::json;

constexpr const char* kInstall = "install";
constexpr const char* kGameServices = "gameservices";
constexpr const char* kSocial = "social";

struct Failure {
  ApiError error;
};

[[noreturn]] void Fail(ErrorCode code, std::string message,
                       std::map<std::string, std::vector<std::string>> details = {}, std::string playerId = {}) {
  throw Failure{ApiError{code, std::move(message), std::move(details), std::move(playerId)}};
}

struct Call {
  json body;
  std::string accountId;  // set for routes that need a ticket
  int64_t nowMs = 0;
  int64_t now() const { return nowMs / 1000; }
  std::string note;  // what the answer left out and why, for the request's log line
};

std::string Text(const json& body, const char* name, size_t maxBytes, bool required = true) {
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
  std::snprintf(out, sizeof out, "%s.%03dZ", text, static_cast<int>(ms % 1000));
  return out;
}

// Whether no array or object in the JSON text lies deeper than limit. Checked before parsing: copying or
// writing a value walks it recursively, and a body nested millions deep would run the stack out.
bool NestsAtMost(const std::string& text, int limit);

// The player data hold the cloud copy of the save: its seven sections, nothing else.
bool IsCloudSection(const std::string& key) {
  static const char* const kSections[] = {"localequip",        "localhero",  "localsave",          "localbattlepass",
                                          "localdailymission", "localevent", "localrecurringevent"};
  for (const char* section : kSections)
    if (key == section) return true;
  return false;
}

class Operations {
 public:
  Operations(BackendStore& store, const BackendConfig& config) : store_(store), config_(config) {}

  // A ban refuses the log-in with 1002; its details map the reason to the end time when the operator gave
  // them, and are empty otherwise.
  void RefuseBanned(const std::string& accountId) {
    auto account = store_.FindAccount(accountId);
    if (!account) Fail(ErrorCode::AccountNotFound, "the account is gone");
    if (!account->banned) return;
    std::map<std::string, std::vector<std::string>> details;
    if (!account->banReason.empty()) details[account->banReason] = {account->banUntil};
    Fail(ErrorCode::AccountBanned, "the account is banned", details, accountId);
  }

  void CheckTitle(const Call& call) {
    if (Text(call.body, "titleId", 128) != config_.titleId) Fail(ErrorCode::InvalidTitle, "unknown title");
  }

  // Logs into the account of the identity (making one when asked), then answers a fresh ticket.
  json LogIn(const Call& call, BackendStore::Identity identity, bool createAccount,
             const std::function<void(const BackendStore::Identity&)>& checkExisting) {
    bool created = false;
    std::string accountId;
    if (auto existing = store_.FindIdentity(identity.kind, identity.externalId)) {
      checkExisting(*existing);
      accountId = existing->accountId;
    } else if (createAccount) {
      accountId = store_.CreateAccountFor(identity, call.now(), &created);
      if (created) store_.SetStatistic(accountId, "PersonalOfferTarget", config_.personalOfferSegment);
      if (!created) {
        // Another request made the account a moment ago: its identity must pass the same check.
        if (auto again = store_.FindIdentity(identity.kind, identity.externalId)) checkExisting(*again);
      }
    } else {
      Fail(ErrorCode::AccountNotFound, "no account for this identity");
    }
    RefuseBanned(accountId);
    store_.DropExpired(call.now());
    std::string ticket = Credentials::RandomHex(32);
    int64_t expiresAt = call.now() + config_.ticketLifetimeSeconds;
    store_.AddTicket(Credentials::Sha256Hex(ticket), accountId, expiresAt);
    return {{"playerId", accountId}, {"ticket", ticket}, {"ticketExpiresAt", expiresAt}, {"newlyCreated", created}};
  }

  BackendStore::Identity InstallIdentity(const Call& call) {
    BackendStore::Identity identity;
    identity.kind = kInstall;
    identity.externalId = Text(call.body, "installId", 128);
    std::string secret = Text(call.body, "installSecret", 256);
    if (secret.size() < 32) Fail(ErrorCode::InvalidRequest, "\"installSecret\" is too short");
    identity.secretHash = Credentials::Sha256Hex(secret);
    return identity;
  }

  static void CheckSecret(const BackendStore::Identity& stored, const BackendStore::Identity& given) {
    if (!Credentials::SameSecret(stored.secretHash, given.secretHash))
      Fail(ErrorCode::InvalidCredentials, "the install secret does not match");
  }

  // The payload of a signed token that has not run out; fails with 1001 otherwise.
  json TokenPayload(const std::string& token, const std::string& key, int64_t now) {
    auto payload = Credentials::VerifyToken(token, key);
    if (!payload) Fail(ErrorCode::InvalidCredentials, "the token is not valid");
    json parsed = ParseJsonOrDiscarded(*payload);
    if (!parsed.is_object() || !parsed.contains("id") || !parsed["id"].is_string() ||
        parsed["id"].get<std::string>().empty() || !parsed.contains("expires") ||
        !parsed["expires"].is_number_integer())
      Fail(ErrorCode::InvalidCredentials, "the token is not valid");
    if (parsed["expires"].get<int64_t>() <= now) Fail(ErrorCode::InvalidCredentials, "the token has expired");
    return parsed;
  }

  // A game-services code serves once.
  BackendStore::Identity GameServicesIdentity(const Call& call) {
    std::string code = Text(call.body, "serverAuthCode", 4096);
    json payload = TokenPayload(code, config_.gameServicesKey, call.now());
    if (!store_.UseCode(Credentials::Sha256Hex(code), payload["expires"].get<int64_t>()))
      Fail(ErrorCode::InvalidCredentials, "the code was used before");
    BackendStore::Identity identity;
    identity.kind = kGameServices;
    identity.externalId = payload["id"].get<std::string>();
    if (payload.contains("email") && payload["email"].is_string()) identity.email = payload["email"].get<std::string>();
    return identity;
  }

  BackendStore::Identity SocialIdentity(const Call& call) {
    json payload = TokenPayload(Text(call.body, "accessToken", 4096), config_.socialKey, call.now());
    BackendStore::Identity identity;
    identity.kind = kSocial;
    identity.externalId = payload["id"].get<std::string>();
    return identity;
  }

  json Link(const Call& call, const BackendStore::Identity& identity, bool force) {
    if (store_.Link(call.accountId, identity, force) == BackendStore::LinkResult::LinkedElsewhere)
      Fail(ErrorCode::LinkedElsewhere, "the identity belongs to another account");
    return json::object();
  }

  using Handler = json (*)(Operations&, Call&);
  static const std::map<std::string, Handler>& Table() {
    static const std::map<std::string, Handler> table = [] {
      std::map<std::string, Handler> t;
      t["/login/install"] = [](Operations& o, Call& call) -> json {
        o.CheckTitle(call);
        auto identity = o.InstallIdentity(call);
        // The install log-in always creates: a first start has no other way to an account.
        return o.LogIn(call, identity, true,
                       [&](const BackendStore::Identity& stored) { o.CheckSecret(stored, identity); });
      };
      t["/login/game-services"] = [](Operations& o, Call& call) -> json {
        o.CheckTitle(call);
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
        if (!o.store_.Unlink(call.accountId, kInstall, Text(call.body, "installId", 128)))
          Fail(ErrorCode::AccountNotFound, "this account holds no such install");
        return json::object();
      };
      t["/account/combined-info"] = [](Operations& o, Call& call) -> json {
        json info = {{"install", nullptr}, {"gameServices", nullptr}, {"social", nullptr}};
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
          auto identity = o.store_.FindIdentity(kSocial, id.get<std::string>());
          data.push_back({{"socialId", id}, {"playerId", identity ? identity->accountId : ""}});
        }
        return json{{"data", data}};
      };
      t["/function"] = [](Operations& o, Call& call) -> json {
        std::string name = Text(call.body, "functionName", 128);
        json parameter = call.body.value("functionParameter", json::object());
        json result;
        if (name == "GetServerTimestamp") {
          result = {{"Timestamp", call.nowMs}};
        } else if (std::string mail; MailRoutes::Function(o.store_, call.accountId, name, DumpJson(parameter), call.now(), &mail)) {
          result = ParseJson(mail);
        } else if (std::string gift; GiftCodeRoutes::Function(o.store_, call.accountId, name, DumpJson(parameter), call.now(), &gift)) {
          result = ParseJson(gift);
        } else if (std::string receipt;
                   ReceiptRoutes::Function(o.store_, o.config_, call.accountId, name, DumpJson(parameter), call.now(), &receipt)) {
          result = ParseJson(receipt);
        } else if (name == "RemovePlayerMailData") {
          // Only the mails the player has been handed go: a mail the operators added since stays for the next read.
          result = {{"Removed", o.store_.RemoveReadOnlyDataSeen(call.accountId, "Mail")}};
        } else {
          Fail(ErrorCode::UnknownFunction, "no server-side function \"" + name + "\"");
        }
        // A receipt is never kept among the player's events.
        if (Flag(call.body, "logEvent", false) && name != "ValidateReceipt") o.store_.LogEvent(call.accountId, name, DumpJson(parameter), call.now());
        return json{{"functionResult", result}};
      };
      t["/server-time"] = [](Operations& o, Call& call) -> json { return json{{"time", IsoTime(call.nowMs)}}; };
      t["/player-data/read"] = [](Operations& o, Call& call) -> json {
        std::string playerId = Text(call.body, "playerId", 64, false);
        if (!playerId.empty() && playerId != call.accountId)
          Fail(ErrorCode::InvalidRequest, "only the player's own data can be read");
        json data = json::object();
        for (const auto& [key, record] : o.store_.PlayerData(call.accountId))
          data[key] = {{"value", record.value}, {"lastUpdated", IsoTime(record.updatedAt * 1000)}};
        return json{{"data", data}};
      };
      t["/player-data/update"] = [](Operations& o, Call& call) -> json {
        auto data = call.body.find("data");
        if (data == call.body.end() || !data->is_object()) Fail(ErrorCode::InvalidRequest, "\"data\" is not an object");
        if (static_cast<int>(data->size()) > o.config_.maxKeysPerUpdate)
          Fail(ErrorCode::InvalidRequest, "too many keys in one update");
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : data->items()) {
          if (!IsCloudSection(key)) Fail(ErrorCode::InvalidRequest, "\"" + key + "\" is no section of a save");
          if (!value.is_string()) Fail(ErrorCode::InvalidRequest, "the value of \"" + key + "\" is not a text");
          const std::string& text = value.get_ref<const std::string&>();
          if (static_cast<int64_t>(text.size()) > o.config_.maxValueBytes)
            Fail(ErrorCode::InvalidRequest, "the value of \"" + key + "\" is too long");
          // Only the form is checked: what the records hold is the game's (purchases, codes and mail are
          // checked on their own routes).
          if (!NestsAtMost(text, 64) || !ParseJsonOrDiscarded(text).is_object())
            Fail(ErrorCode::InvalidRequest, "the value of \"" + key + "\" is not a JSON object");
          values[key] = text;
        }
        o.store_.UpdatePlayerData(call.accountId, values, call.now(), o.config_.cloudCopiesKept);
        return json::object();
      };
      t["/read-only-data/read"] = [](Operations& o, Call& call) -> json {
        json data = json::object();
        for (const auto& [key, record] : o.store_.ReadOnlyData(call.accountId))
          data[key] = {{"value", record.value}, {"lastUpdated", IsoTime(record.updatedAt * 1000)}};
        return json{{"data", data}};
      };
      t["/title-data/read"] = [](Operations& o, Call& call) -> json {
        json data = json::object();
        // The gift codes stay on the server, which checks a code itself: a client holding them could read them all.
        // Day offsets are written out from today's date, so the seasons they set run whenever the server does.
        for (const auto& [key, value] : o.store_.TitleData()) {
          if (key == "GiftCode") continue;
          std::string served, why;
          if (TitleDates::Resolve(value, call.now(), &served, &why)) {
            data[key] = served;
          } else {
            call.note += "; title data \"" + key + "\" not served: " + why;
          }
        }
        return json{{"data", data}};
      };
      t["/statistics/read"] = [](Operations& o, Call& call) -> json {
        json statistics = json::array();
        for (const auto& [name, value] : o.store_.Statistics(call.accountId))
          statistics.push_back({{"name", name}, {"value", value}});
        return json{{"statistics", statistics}};
      };
      t["/push/register"] = [](Operations& o, Call& call) -> json {
        o.store_.SetPushToken(call.accountId, Text(call.body, "token", 4096), call.now());
        return json::object();
      };
      t["/push/poll"] = [](Operations& o, Call& call) -> json {
        json messages = json::array();
        for (const auto& push : o.store_.PendingPushes(call.accountId)) {
          json data = {{"OfferId", push.offerId},
                       {"Duration", push.duration},
                       {"Rewards", push.rewards},
                       {"Text", push.text},
                       {"Title", push.title}};
          if (!push.type.empty()) data["Type"] = push.type;
          messages.push_back(data);
        }
        return json{{"messages", messages}};
      };
      t["/push/claim"] = [](Operations& o, Call& call) -> json {
        BackendStore::Push push;
        switch (o.store_.ClaimPush(call.accountId, Text(call.body, "offerId", 128), &push)) {
          case BackendStore::ClaimResult::NotFound:
            Fail(ErrorCode::PushNotFound, "no such push for this player");
          case BackendStore::ClaimResult::AlreadyClaimed:
            Fail(ErrorCode::PushAlreadyClaimed, "the push was claimed before");
          case BackendStore::ClaimResult::Claimed:
            break;
        }
        // The rewards come from the server's own record, never from the message the client holds.
        return json{{"offerId", push.offerId}, {"rewards", push.rewards}, {"text", push.text}, {"title", push.title}};
      };
      t["/switches/read"] = [](Operations& o, Call& call) -> json {
        json values = json::object();
        for (const auto& [name, value] : o.store_.Switches()) values[name] = value;
        return json{{"values", values}, {"fetchTime", IsoTime(call.nowMs)}};
      };
      return t;
    }();
    return table;
  }

 private:
  BackendStore& store_;
  const BackendConfig& config_;
};

bool NestsAtMost(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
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

bool IsLogIn(const std::string& route) { return route.rfind("/login/", 0) == 0; }

// The remote switches are the same for every player and are read at the game's start, before any
// log-in has answered: they need no ticket.
bool NeedsTicket(const std::string& route) { return !IsLogIn(route) && route != "/switches/read"; }

}  // namespace

BackendService::BackendService(BackendStore& store, BackendConfig config, Clock clock, LogSink log)
    : store_(store), config_(std::move(config)), clock_(std::move(clock)), log_(std::move(log)) {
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
      auto found = store_.FindTicket(Credentials::Sha256Hex(ticket));
      if (!found) Fail(ErrorCode::NotAuthenticated, "unknown ticket");
      if (found->expiresAt <= call.now()) Fail(ErrorCode::TicketExpired, "the ticket has expired");
      call.accountId = found->accountId;
      operations.RefuseBanned(call.accountId);
    }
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
    outcome = std::string("1099 ") + e.what();
  }
  if (log_) log_(route + " " + outcome + (call.accountId.empty() ? "" : " player " + call.accountId) + call.note);
  return answer;
}

}  // namespace backend
