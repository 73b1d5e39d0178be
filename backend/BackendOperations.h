// The backend service's parts that its route files share: a call and its failure, the reading of a
// request's fields, and the operations over the store. For BackendService's .cpp files only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "backend/ApiError.h"
#include "backend/BackendConfig.h"
#include "backend/BackendStore.h"
#include "backend/Credentials.h"
#include "backend/JsonText.h"

namespace backend::service {

using json = nlohmann::json;

constexpr const char* kInstall = "install";
constexpr const char* kGameServices = "gameservices";
constexpr const char* kSocial = "social";

struct Failure {
  ApiError error;
};

[[noreturn]] void Fail(ErrorCode code, std::string message,
                       std::map<std::string, std::vector<std::string>> details = {}, std::string playerId = {});

struct Call {
  json body;
  std::string accountId;  // set for routes that need a ticket
  int64_t nowMs = 0;
  int64_t now() const { return nowMs / 1000; }
  std::string note;  // what the answer left out and why, for the request's log line
};

// A text field of the body: a failure when it is missing (if required), no text, empty (if required) or
// longer than maxBytes.
std::string Text(const json& body, const char* name, size_t maxBytes, bool required = true);
// A true-or-false field of the body; fallback when it is missing.
bool Flag(const json& body, const char* name, bool fallback);
// Milliseconds since the epoch as an ISO 8601 time in UTC.
std::string IsoTime(int64_t ms);

// Whether no array or object in the JSON text lies deeper than limit. Checked before parsing: copying or
// writing a value walks it recursively, and a body nested millions deep would run the stack out.
bool NestsAtMost(const std::string& text, int limit);

// The player data hold the cloud copy of the save: its seven sections, nothing else.
bool IsCloudSection(const std::string& key);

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
  static const std::map<std::string, Handler>& Table();

  // Open to the route tables' handlers.
  BackendStore& store_;
  const BackendConfig& config_;
};

// The routes of the accounts: the log-ins, the links and the account look-ups.
void AddAccountRoutes(std::map<std::string, Operations::Handler>& table);
// The routes of the data: server-side functions, server time, player, read-only and title data,
// statistics, pushes and the remote switches.
void AddDataRoutes(std::map<std::string, Operations::Handler>& table);

}  // namespace backend::service
