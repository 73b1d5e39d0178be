// The backend's operations, one per route, over the store: log-in by install (id and secret), by the
// game-services code and by the social token, each answering a ticket; linking and unlinking; account
// look-ups; server-side functions; server time; player data, read-only data, title data and statistics;
// push tokens, push offers (polled and claimed once) and the remote switches. Requests and answers are
// JSON texts; a failure answers an ApiError. Every route but the log-ins and the switches needs a live
// ticket.
// Safe on the server's request threads: the store serialises its calls; the service keeps no state.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "backend/BackendConfig.h"

namespace backend {

class BackendStore;
struct ApiError;

class BackendService {
 public:
  struct Answer {
    int status = 200;
    std::string body;
  };
  // The wall clock in Unix milliseconds (tests set it to reach a ticket's end).
  using Clock = std::function<int64_t()>;
  // One line per request: the route, the outcome and the account; never a body, a secret or a ticket.
  using LogSink = std::function<void(const std::string&)>;

  static constexpr const char* kTicketHeader = "X-Ticket";

  BackendService(BackendStore& store, BackendConfig config, Clock clock = {}, LogSink log = {});

  // Every route the service answers ("/login/install", ...), each a POST of a JSON object.
  static const std::vector<std::string>& Routes();
  // Answers one request; an unknown route is an error answer too.
  Answer Handle(const std::string& route, const std::string& body, const std::string& ticket);

  const BackendConfig& config() const { return config_; }
  int64_t NowMs() const { return clock_(); }

 private:
  BackendStore& store_;
  BackendConfig config_;
  Clock clock_;
  LogSink log_;
};

}  // namespace backend
