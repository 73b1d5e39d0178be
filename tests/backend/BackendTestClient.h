// A client of the in-process backend for the tests: posts a JSON object to a route, with or without a
// ticket, and reads the answer's status and JSON. The HTTP client is in BackendTestClient.cpp, so that
// the route tests do not each compile it.
#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
class Client;
}

struct BackendAnswer {
  int status = 0;  // 0: no answer at all
  nlohmann::json body;
  int code() const { return body.is_object() && body.contains("code") ? body["code"].get<int>() : 0; }
};

class BackendTestClient {
 public:
  explicit BackendTestClient(int port);
  ~BackendTestClient();
  BackendAnswer PostText(const std::string& route, const std::string& body, const std::string& ticket = "");
  BackendAnswer Post(const std::string& route, const nlohmann::json& body, const std::string& ticket = "") {
    return PostText(route, body.dump(), ticket);
  }

 private:
  std::unique_ptr<httplib::Client> client_;
};
