/*
 * Posts JSON text to a server on the loopback address and reduces the outcome to a status and a
 * parsed body, so that a test compares values instead of handling transport errors.
 */
#include "tests/backend/BackendTestClient.h"

#include <httplib.h>

#include "backend/BackendService.h"

BackendTestClient::BackendTestClient(int port) : client_(std::make_unique<httplib::Client>("127.0.0.1", port)) {
  client_->set_connection_timeout(2, 0);
  client_->set_read_timeout(5, 0);
  client_->set_write_timeout(5, 0);
}

// Defined here because destroying the unique_ptr needs the complete httplib::Client, which the
// header only declares.
BackendTestClient::~BackendTestClient() = default;

BackendAnswer BackendTestClient::PostText(const std::string& route, const std::string& body, const std::string& ticket) {
  httplib::Headers headers;
  if (!ticket.empty()) headers.emplace(backend::BackendService::kTicketHeader, ticket);
  auto result = client_->Post(route.c_str(), headers, body, "application/json");
  BackendAnswer answer;
  if (!result) return answer;
  answer.status = result->status;
  // With exceptions off, a body that is not JSON becomes a discarded value, for which code() gives
  // 0 instead of throwing.
  answer.body = nlohmann::json::parse(result->body, nullptr, false);
  return answer;
}
