// The game's side of its backend: a call posts a JSON object to one of the backend's routes and answers
// on the main thread, with the result's JSON text or with an error (code, message, details; 1002 is a
// ban). The log-ins keep the ticket they are answered with, and every later call sends it. With no
// backend address set, every call fails at once (in a later frame) as a connection failure.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class BackendClient {
 public:
  struct Error {
    // The backend's code; kNoAnswer when no answer came (no address, no server, a time-out, a broken one).
    int32_t code = kNoAnswer;
    std::string message;
    std::map<std::string, std::vector<std::string>> details;
    // A ban's account (the backend names it), else "".
    std::string playerId;
  };
  static constexpr int32_t kNoAnswer = 0;
  static constexpr int32_t kBanned = 1002;

  using OnResult = std::function<void(const std::string& resultJson)>;
  using OnError = std::function<void(const Error&)>;

  // "http://127.0.0.1:PORT" (the --backend address) and the title id the log-ins name.
  static void SetEndpoint(std::string baseUrl, std::string titleId);
  static const std::string& BaseUrl();
  static const std::string& TitleId();
  // Kept from the last successful log-in; "" before one.
  static const std::string& Ticket();
  static void ResetForTest();

  // Posts bodyJson (a JSON object) to route. A log-in route's answer sets the ticket before onResult runs.
  static void Call(const std::string& route, const std::string& bodyJson, OnResult onResult, OnError onError);
};
