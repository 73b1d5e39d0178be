// The mail calls of the save on the game's backend: the read-only entry "Mail" (the mails not yet
// delivered), the acknowledgement of the ids the save holds on disk, and the claim, which the backend
// answers once with its own rewards and refund pack.
#include "src/online/MailClient.h"

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "src/online/BackendClient.h"
#include "src/save/SaveLinks.h"

namespace {

using Answer = SaveLinks::MailClaimAnswer;

// The backend's message for a mail claimed before.
constexpr const char* kAlreadyClaimed = "already claimed";

// Builds the body for the "/function" calls. Going through the JSON type leaves quoting and
// escaping to the library.
std::string FunctionBody(const char* name, const engine::Json& parameter, bool logEvent) {
  return engine::DumpJson(engine::Json{{"functionName", name}, {"functionParameter", parameter}, {"logEvent", logEvent}});
}

// The answer separates three cases: ok false for a failed call, ok without hasData for a reply
// that holds no "data" object, and hasData with mail unset when there is no readable "Mail" entry.
void FetchMail(std::function<void(const SaveLinks::MailFetchAnswer&)> onAnswer) {
  BackendClient::Call(
      "/read-only-data/read", "{}",
      [onAnswer](const std::string& resultJson) {
        SaveLinks::MailFetchAnswer answer;
        answer.ok = true;
        const engine::Json result = engine::ParseJson(resultJson);
        // The end() taken for a result that is not an object is a filler; the next line tests
        // is_object first and so never compares it.
        auto data = result.is_object() ? result.find("data") : result.end();
        answer.hasData = result.is_object() && data != result.end() && data->is_object();
        if (answer.hasData) {
          auto mail = data->find("Mail");
          // The order of the tests matters: on a const object, [] needs the key to exist, so
          // contains has to come before it.
          if (mail != data->end() && mail->is_object() && mail->contains("value") && (*mail)["value"].is_string()) {
            answer.mail = (*mail)["value"].get<std::string>();
          }
        }
        onAnswer(answer);
      },
      [onAnswer](const BackendClient::Error& error) {
        onAnswer({false, std::to_string(error.code) + " " + error.message, false, std::nullopt});
      });
}

// The outcome goes to the log alone. The caller gets no callback and cannot learn here whether the
// ids were removed.
void RemoveMail(const std::vector<int32_t>& ids) {
  BackendClient::Call(
      "/function", FunctionBody("RemovePlayerMailData", engine::Json{{"ids", ids}}, true),
      [](const std::string&) { engine::Log::Info("Done"); },
      [](const BackendClient::Error& error) { engine::Log::Error(std::to_string(error.code) + " " + error.message); });
}

// Sorts the reply in a fixed order: an "error" member first, then a reply of the wrong shape, and
// what is left is a grant. Each path calls onAnswer once, and the early returns keep a refused
// claim from reaching the reward code.
void ClaimMail(int32_t mailId, std::function<void(const Answer&)> onAnswer) {
  BackendClient::Call(
      "/function", FunctionBody("ClaimMail", engine::Json{{"id", mailId}}, true),
      [onAnswer](const std::string& resultJson) {
        Answer answer;
        const engine::Json result = engine::ParseJson(resultJson);
        // Points into result, so it is valid only within this callback; what the caller needs is
        // copied into answer.
        const engine::Json* claim = result.is_object() && result.contains("functionResult") ? &result["functionResult"] : nullptr;
        if (claim != nullptr && claim->is_object() && claim->contains("error")) {
          const engine::Json& error = (*claim)["error"];
          answer.error = error.is_string() ? error.get<std::string>() : engine::DumpJson(error);
          // The match is on the exact text. If the backend words the message differently, a mail
          // claimed before is answered as Refused instead of AlreadyClaimed.
          answer.result = answer.error == kAlreadyClaimed ? Answer::Result::AlreadyClaimed : Answer::Result::Refused;
          return onAnswer(answer);
        }
        // The null default makes a missing "type" fail the same test as one that is not a whole
        // number, so both are refused before anything is granted.
        if (claim == nullptr || !claim->is_object() || !claim->value("type", engine::Json()).is_number_integer()) {
          answer.result = Answer::Result::Refused;
          answer.error = "the claim's answer is not understood";
          return onAnswer(answer);
        }
        answer.result = Answer::Result::Granted;
        answer.type = (*claim)["type"].get<int32_t>();
        // Without a refund pack the id is 0. Rewards are optional too: a grant may carry an empty
        // list, and entries that are not texts are skipped.
        answer.refundPackId = claim->value("refundPackId", 0);
        if (claim->contains("rewards") && (*claim)["rewards"].is_array()) {
          for (const engine::Json& reward : (*claim)["rewards"]) {
            if (reward.is_string()) answer.rewards.push_back(reward.get<std::string>());
          }
        }
        onAnswer(answer);
      },
      [onAnswer](const BackendClient::Error& error) {
        Answer answer;
        answer.error = error.message;
        // Keeps a claim that got no reply apart from one the backend turned down, since in the
        // first case the claim's outcome is unknown.
        answer.result = error.code == BackendClient::kNoAnswer ? Answer::Result::Unreachable : Answer::Result::Refused;
        onAnswer(answer);
      });
}

}  // namespace

// Must run before the save makes its first mail call. It overwrites these three members of
// SaveLinks and leaves the others alone.
void InstallMailLinks() {
  SaveLinks& save = SaveLinks::Get();
  save.GetMailData = FetchMail;
  save.RemovePlayerMailData = RemoveMail;
  save.ClaimMail = ClaimMail;
}
