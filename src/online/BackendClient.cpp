/*
 * Sends each request as an HTTP post and sorts the answer into one of two callbacks. Address,
 * title and ticket sit in one process-wide state, so a log-in's ticket reaches later calls without
 * callers passing it. Failures of connection, status and format all become one Error.
 */
#include "src/online/BackendClient.h"

#include "engine/json/JsonText.h"
#include "engine/net/HttpClient.h"

namespace {

struct State {
  std::string baseUrl;
  std::string titleId;
  std::string ticket;
};

State& TheState() {
  static State state;
  return state;
}

// Without an integer code in the body the code stays kNoAnswer even though the server replied: a
// 502 of that kind gives code 0 and a message naming 502.
BackendClient::Error ErrorOf(const engine::HttpAnswer& answer) {
  BackendClient::Error error;
  if (!answer.reached) {
    error.message = answer.failure;
    return error;
  }
  auto body = engine::ParseJson(answer.body);
  if (!body.is_object() || !body.contains("code") || !body["code"].is_number_integer()) {
    error.message = "the backend answered " + std::to_string(answer.status) + " without an error of its form";
    return error;
  }
  error.code = body["code"].get<int32_t>();
  if (body.contains("message") && body["message"].is_string()) error.message = body["message"];
  if (body.contains("playerId") && body["playerId"].is_string()) error.playerId = body["playerId"];
  if (body.contains("details") && body["details"].is_object()) {
    for (const auto& [key, texts] : body["details"].items()) {
      // The key is entered before the type check, so a field whose value is no array stays listed
      // with no texts.
      auto& list = error.details[key];
      if (!texts.is_array()) continue;
      for (const auto& text : texts)
        if (text.is_string()) list.push_back(text.get<std::string>());
    }
  }
  return error;
}

}  // namespace

void BackendClient::SetEndpoint(std::string baseUrl, std::string titleId) {
  TheState().baseUrl = std::move(baseUrl);
  TheState().titleId = std::move(titleId);
}

const std::string& BackendClient::BaseUrl() { return TheState().baseUrl; }
const std::string& BackendClient::TitleId() { return TheState().titleId; }
const std::string& BackendClient::Ticket() { return TheState().ticket; }

void BackendClient::ResetForTest() { TheState() = State(); }

void BackendClient::Call(const std::string& route, const std::string& bodyJson, OnResult onResult, OnError onError) {
  // Matches only at the start: "/login/x" is a log-in, "/login" is not. Log-ins go out without the
  // ticket held so far.
  const bool logIn = route.rfind("/login/", 0) == 0;
  engine::HttpClient::Headers headers;
  if (!logIn && !TheState().ticket.empty()) headers.emplace_back("X-Ticket", TheState().ticket);
  // An empty address still goes through the client, so that the failure comes in a later frame as every
  // answer does.
  const std::string base = TheState().baseUrl.empty() ? std::string("none://") : TheState().baseUrl;
  engine::HttpClient::Post(
      base, route, bodyJson, std::move(headers),
      [logIn, onResult = std::move(onResult), onError = std::move(onError)](const engine::HttpAnswer& answer) {
        if (!answer.reached || answer.status != 200) {
          if (onError) onError(ErrorOf(answer));
          return;
        }
        auto body = engine::ParseJson(answer.body);
        if (!body.is_object()) {
          Error error;
          error.message = "the backend's answer is no JSON object";
          if (onError) onError(error);
          return;
        }
        // Stored before onResult, so that calls made from there already send the new ticket; a
        // log-in answered without one leaves the previous ticket in place.
        if (logIn && body.contains("ticket") && body["ticket"].is_string())
          TheState().ticket = body["ticket"].get<std::string>();
        if (onResult) onResult(answer.body);
      });
}
