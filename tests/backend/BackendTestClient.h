// A client of the in-process backend for the tests: posts a JSON object to a route, with or without a
// ticket, and reads the answer's status and JSON.
#pragma once
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "backend/BackendService.h"

struct BackendAnswer {
  int status = 0;  // 0: no answer at all
  nlohmann::json body;
  int code() const { return body.is_object() && body.contains("code") ? body["code"].get<int>() : 0; }
};

class BackendTestClient {
 public:
  explicit BackendTestClient(int port) : client_("127.0.0.1", port) {
    client_.set_connection_timeout(2, 0);
    client_.set_read_timeout(5, 0);
    client_.set_write_timeout(5, 0);
  }
  BackendAnswer PostText(const std::string& route, const std::string& body, const std::string& ticket = "") {
    httplib::Headers headers;
    if (!ticket.empty()) headers.emplace(backend::BackendService::kTicketHeader, ticket);
    auto result = client_.Post(route.c_str(), headers, body, "application/json");
    BackendAnswer answer;
    if (!result) return answer;
    answer.status = result->status;
    answer.body = nlohmann::json::parse(result->body, nullptr, false);
    return answer;
  }
  BackendAnswer Post(const std::string& route, const nlohmann::json& body, const std::string& ticket = "") {
    return PostText(route, body.dump(), ticket);
  }

 private:
  httplib::Client client_;
};
