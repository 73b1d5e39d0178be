#include "engine/platform/SignInServices.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/crypto/Crypto.h"

namespace engine {
namespace {

constexpr int64_t kCodeLifetimeSeconds = 600;

struct Account {
  std::string id;
  std::string email;
};

struct State {
  bool gameServicesSignedIn = false;
  Account gameServices;
  bool socialInitialized = false;
  bool socialLoggedIn = false;
  Account social;
  std::optional<nlohmann::json> settings;
};

State& TheState() {
  static State state;
  return state;
}

// The account of one kind the switch file names; none without the file or the entry.
std::optional<Account> SwitchAccount(const char* kind) {
  auto text = Files::ReadAll(Files::Join(Paths::DataDir(), SignInServices::kSwitchFile));
  if (!text) return std::nullopt;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    Log::Error(std::string("SignInServices: ") + SignInServices::kSwitchFile + " is no JSON object: no account");
    return std::nullopt;
  }
  auto entry = doc.find(kind);
  if (entry == doc.end() || !entry->is_object() || !entry->contains("id") || !(*entry)["id"].is_string() ||
      (*entry)["id"].get<std::string>().empty())
    return std::nullopt;
  Account account;
  account.id = (*entry)["id"].get<std::string>();
  if (entry->contains("email") && (*entry)["email"].is_string()) account.email = (*entry)["email"].get<std::string>();
  return account;
}

std::string Key(const char* name) {
  State& state = TheState();
  if (!state.settings) {
    auto text = Files::ReadAll(Files::Join(Paths::ContentDir(), SignInServices::kSettings));
    auto doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!doc.is_object()) {
      Log::Error(std::string("SignInServices: ") + SignInServices::kSettings + " is missing or no JSON object");
      doc = nlohmann::json::object();
    }
    state.settings = doc;
  }
  auto found = state.settings->find(name);
  return found != state.settings->end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string Base64Url(std::string_view bytes) {
  std::string text = Crypto::Base64Encode(bytes);
  std::string out;
  for (char c : text) {
    if (c == '=') break;
    out += c == '+' ? '-' : c == '/' ? '_' : c;
  }
  return out;
}

// "<payload in base64url>.<HMAC-SHA256 of that text in hex>", as the backend checks them. The nonce
// makes every code a new one, so that a code used once is never handed out again.
std::string SignedToken(const Account& account, const char* keyName) {
  const std::string key = Key(keyName);
  if (key.empty()) return "";
  static uint64_t issued = 0;
  ++issued;
  nlohmann::json payload = {{"id", account.id},
                            {"expires", WallClock::UtcNowSeconds() + kCodeLifetimeSeconds},
                            {"nonce", std::to_string(WallClock::UtcNowMs()) + "-" + std::to_string(issued)}};
  if (!account.email.empty()) payload["email"] = account.email;
  const std::string body = Base64Url(payload.dump());
  return body + "." + Crypto::ToHex(Crypto::HmacSha256(key, body));
}

}  // namespace

const char* SignInServices::StatusName(Status status) {
  switch (status) {
    case Status::Success: return "Success";
    case Status::SignInRequired: return "SignInRequired";
    case Status::Canceled: return "Canceled";
  }
  return "";
}

void SignInServices::Authenticate(bool interactive, const std::function<void(Status)>& done) {
  State& state = TheState();
  std::optional<Account> account = SwitchAccount("gameServices");
  state.gameServicesSignedIn = account.has_value();
  state.gameServices = account.value_or(Account());
  const Status status = account ? Status::Success : interactive ? Status::Canceled : Status::SignInRequired;
  if (done) done(status);
}

bool SignInServices::IsAuthenticated() { return TheState().gameServicesSignedIn; }

void SignInServices::SignOut() {
  TheState().gameServicesSignedIn = false;
  TheState().gameServices = Account();
}

std::string SignInServices::GetServerAuthCode() {
  if (!IsAuthenticated()) return "";
  return SignedToken(TheState().gameServices, "game_services_key");
}

std::string SignInServices::GetEmail() { return IsAuthenticated() ? TheState().gameServices.email : ""; }

std::string SignInServices::GetIdToken() { return GetServerAuthCode(); }

bool SignInServices::SocialInitialized() { return TheState().socialInitialized; }

void SignInServices::SocialInit(const std::function<void()>& done) {
  TheState().socialInitialized = true;
  if (done) done();
}

void SignInServices::SocialLogIn(const std::function<void()>& done) {
  State& state = TheState();
  std::optional<Account> account = SwitchAccount("social");
  state.socialLoggedIn = account.has_value();
  state.social = account.value_or(Account());
  if (done) done();
}

bool SignInServices::SocialLoggedIn() { return TheState().socialLoggedIn; }

void SignInServices::SocialLogOut() {
  TheState().socialLoggedIn = false;
  TheState().social = Account();
}

std::string SignInServices::SocialAccessToken() {
  return SocialLoggedIn() ? SignedToken(TheState().social, "social_key") : "";
}

std::string SignInServices::SocialUserId() { return SocialLoggedIn() ? TheState().social.id : ""; }

void SignInServices::ResetForTest() { TheState() = State(); }

}  // namespace engine
