// A gift code goes to the backend function "RedeemGiftCode", which answers the code as it keeps it with
// its rewards, or a refusal. What the game grants is the server's answer, never a list it holds.
#include "src/online/GiftCodeClient.h"

#include "engine/json/JsonText.h"
#include "src/online/BackendClient.h"
#include "src/tables/TableLinks.h"

namespace {

using Answer = TableLinks::GiftCodeAnswer;

// onAnswer, when set, is called once from whichever callback runs, with either a redeemed code or
// an error text.
void RedeemGiftCode(const std::string& code, std::function<void(const Answer&)> onAnswer) {
  const engine::Json body{{"functionName", "RedeemGiftCode"}, {"functionParameter", {{"code", code}}}, {"logEvent", true}};
  BackendClient::Call(
      "/function", engine::DumpJson(body),
      [onAnswer](const std::string& resultJson) {
        Answer answer;
        const engine::Json result = engine::ParseJson(resultJson);
        // This points into result, so it is good only as long as result lives, here to the end of
        // the callback.
        const engine::Json* redeem = result.is_object() && result.contains("functionResult") ? &result["functionResult"] : nullptr;
        // Refused is set up front, so the branches that fill in only an error are refusals; the
        // last branch alone changes it to Redeemed.
        answer.result = Answer::Result::Refused;
        if (redeem == nullptr || !redeem->is_object()) {
          answer.error = "the redemption's answer is not understood";
        } else if (redeem->contains("error")) {
          const engine::Json& error = (*redeem)["error"];
          answer.error = error.is_string() ? error.get<std::string>() : engine::DumpJson(error);
        } else if (!redeem->value("code", engine::Json()).is_string() || !redeem->value("rewards", engine::Json()).is_array()) {
          answer.error = "the redemption's answer is not understood";
        } else {
          answer.result = Answer::Result::Redeemed;
          answer.code = (*redeem)["code"].get<std::string>();
          for (const engine::Json& reward : (*redeem)["rewards"]) {
            // An entry that is not a string is skipped and the code still counts as redeemed.
            if (reward.is_string()) answer.rewards.push_back(reward.get<std::string>());
          }
        }
        if (onAnswer) onAnswer(answer);
      },
      [onAnswer](const BackendClient::Error& error) {
        Answer answer;
        answer.error = error.message;
        // Only kNoAnswer counts as unreachable; any other error is taken as the backend's refusal.
        answer.result = error.code == BackendClient::kNoAnswer ? Answer::Result::Unreachable : Answer::Result::Refused;
        if (onAnswer) onAnswer(answer);
      });
}

}  // namespace

void InstallGiftCodeLinks() { TableLinks::Get().RedeemGiftCode = RedeemGiftCode; }
