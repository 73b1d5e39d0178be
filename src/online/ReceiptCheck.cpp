/*
 * Decides whether a store purchase's receipt is accepted and hands the verdict to the caller's
 * callback, where no error means accepted. A request goes to the backend unless an answer is
 * queued or local checking is on; then the verdict is made here. A verdict made here is delivered
 * at once or parked until Update finds it due. The queue, the parked verdicts, the signing key and
 * the local switch share one state object, which is used without a lock.
 */
#include "src/online/ReceiptCheck.h"

#include <deque>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/json/JsonText.h"
#include "engine/platform/StoreService.h"
#include "engine/scene/Time.h"
#include "src/online/BackendClient.h"

namespace {

// A verdict already reached, of which only the delivery is still to come.
struct Waiting {
  float dueTime = 0;  // unscaled
  std::optional<std::string> error;
  ReceiptCheck::Done done;
};

struct CheckState {
  std::deque<ReceiptCheck::Answer> queue;
  std::vector<Waiting> waiting;
  // None means not read yet. An empty text means the read gave no key, and it is kept, so the file
  // is not read again and the error is logged once.
  std::optional<std::string> key;
  bool local = false;
};

CheckState& S() {
  static CheckState state;
  return state;
}

// The signing key the store stand-in signs with (the store settings below content/).
const std::string& SigningKey() {
  if (!S().key) {
    auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), "settings/store.json"));
    std::string error;
    S().key = text ? engine::StoreService::Settings::FromJson(*text, &error).signingKey : std::string();
    if (S().key->empty()) engine::Log::Error("ReceiptCheck: the store settings hold no signing key; every receipt fails");
  }
  return *S().key;
}

// The signature is checked on the raw text before anything is parsed. The product must match too,
// or a genuine receipt for one product would pass for another.
std::optional<std::string> Verify(const ReceiptCheck::Request& request) {
  if (SigningKey().empty() || !ReceiptCheck::SignatureMatches(request.receiptJson, request.signature, SigningKey())) {
    return std::string(ReceiptCheck::InvalidReceipt);
  }
  auto record = engine::ParseJson(request.receiptJson);
  if (!record.is_object() || record.value("productId", std::string()) != request.productId) {
    return std::string(ReceiptCheck::InvalidReceipt);
  }
  return std::nullopt;
}

// The backend's answer: none for an accepted receipt, else its refusal; no answer is a network error.
void AskBackend(const ReceiptCheck::Request& request, ReceiptCheck::Done done) {
  const engine::Json parameter{{"receipt", request.receiptJson},   {"signature", request.signature},
                               {"productId", request.productId},    {"currency", request.currencyCode},
                               {"priceCents", request.priceCents}};
  // No "logEvent": a receipt is never kept among the player's events.
  const engine::Json body{{"functionName", "ValidateReceipt"}, {"functionParameter", parameter}};
  BackendClient::Call(
      "/function", engine::DumpJson(body),
      [done](const std::string& resultJson) {
        const engine::Json result = engine::ParseJson(resultJson);
        const engine::Json answer = result.is_object() ? result.value("functionResult", engine::Json()) : engine::Json();
        // Starts as a refusal, so an answer of unexpected shape is not accepted. {"valid":true}
        // clears it, {"valid":false,"error":"DuplicateTransaction"} passes that text on, and {}
        // stays InvalidReceipt.
        std::optional<std::string> error = std::string(ReceiptCheck::InvalidReceipt);
        if (answer.is_object() && answer.value("valid", false) == true) error.reset();
        else if (answer.is_object() && answer.value("error", engine::Json()).is_string()) error = answer["error"].get<std::string>();
        if (done) done(error);
      },
      [done](const BackendClient::Error& failure) {
        // A failure without a message is reported as a network error too, so the caller does not
        // get an empty error text.
        const bool unanswered = failure.code == BackendClient::kNoAnswer || failure.message.empty();
        if (done) done(unanswered ? std::string(ReceiptCheck::NetworkError) : failure.message);
      });
}

}  // namespace

bool ReceiptCheck::SignatureMatches(const std::string& receiptJson, const std::string& signature, const std::string& key) {
  // The HMAC covers the exact receipt bytes, so parsing and dumping the JSON again before this
  // call could break the match.
  return !signature.empty() && engine::Crypto::Base64Encode(engine::Crypto::HmacSha256(key, receiptJson)) == signature;
}

void ReceiptCheck::ValidateGooglePlayPurchase(const Request& request, Done done) {
  // A queued answer wins even when local checking is off. With local checking on and an empty
  // queue, the default Answer applies: Verify, with no delay.
  if (S().queue.empty() && !S().local) {
    AskBackend(request, std::move(done));
    return;
  }
  Answer answer;
  if (!S().queue.empty()) {
    answer = S().queue.front();
    S().queue.pop_front();
  }
  std::optional<std::string> error;
  switch (answer.kind) {
    case Answer::Kind::Verify: error = Verify(request); break;
    case Answer::Kind::Reject: error = answer.error.empty() ? std::string(InvalidReceipt) : answer.error; break;
    case Answer::Kind::NetworkLoss: error = std::string(NetworkError); break;
  }
  if (answer.seconds > 0) {
    // With the clock at 10 and a delay of 2.5 seconds, the verdict goes out in the first Update at
    // 12.5 or later.
    S().waiting.push_back({engine::Time::unscaledTime() + static_cast<float>(answer.seconds), error, std::move(done)});
    return;
  }
  if (done) done(error);
}

void ReceiptCheck::Update() {
  const float now = engine::Time::unscaledTime();
  // Due entries are moved out before any callback runs, because a callback may start another
  // validation that grows the waiting list and would invalidate the iterator.
  std::vector<Waiting> due;
  auto& w = S().waiting;
  for (auto it = w.begin(); it != w.end();) {
    if (it->dueTime <= now) {
      due.push_back(std::move(*it));
      it = w.erase(it);
    } else {
      ++it;
    }
  }
  for (Waiting& d : due)
    if (d.done) d.done(d.error);
}

// Answers are used first in, first out, one for each validation.
void ReceiptCheck::QueueAnswer(Answer answer) { S().queue.push_back(std::move(answer)); }

void ReceiptCheck::CheckLocallyForTest(bool local) { S().local = local; }

// Parked verdicts are dropped without calling their callbacks, and the key is read again at its
// next use.
void ReceiptCheck::ResetForTest() { S() = CheckState{}; }
