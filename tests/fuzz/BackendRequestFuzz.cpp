// The backend's request bodies as a client on the network can send them: the first byte picks the route,
// the rest is the body, sent with a live ticket. Every body must get an answer of the backend's own
// form (a JSON object; an error with its code and details), whatever it holds.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "backend/Credentials.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

backend::BackendStore* store = nullptr;
backend::BackendService* service = nullptr;
std::string ticket;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  store = new backend::BackendStore();
  std::string error;
  if (!store->Open(":memory:", &error)) std::abort();
  backend::BackendConfig config;
  config.gameServicesKey = "gs-key";
  config.socialKey = "social-key";
  service = new backend::BackendService(*store, config, [] { return int64_t{1'800'000'000'000}; });
  auto login = service->Handle(
      "/login/install",
      R"({"titleId": "dorvelin", "installId": "fuzz", "installSecret": ")" + std::string(40, 's') + "\"}", "");
  ticket = nlohmann::json::parse(login.body)["ticket"];
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::Text(data, size);
  const auto& routes = backend::BackendService::Routes();
  const std::string& route = routes[fuzz::TakeSelector(input) % routes.size()];
  auto answer = service->Handle(route, std::string(input), ticket);
  auto body = nlohmann::json::parse(answer.body, nullptr, false);
  if (!body.is_object()) std::abort();
  if (answer.status != 200 && (!body.contains("code") || !body["details"].is_object())) std::abort();
  return 0;
}
