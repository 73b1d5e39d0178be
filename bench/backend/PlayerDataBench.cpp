// The backend on loopback: the cloud save's upload (one player-data update of the seven save sections,
// one transaction synced to disk) against an empty call that only checks its ticket, alternately on the
// same server and disk, per size of a section. The ratio says what the store adds to a round trip.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "backend/BackendServer.h"
#include "backend/BackendService.h"
#include "backend/BackendStore.h"
#include "backend/JsonText.h"

namespace {

using nlohmann::json;

void BM_SevenSectionUpdateAgainstEmptyCall(benchmark::State& state) {
  auto folder = std::filesystem::temp_directory_path() / ("dorvelin-bench-backend-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    backend::BackendStore store;
    std::string error;
    if (!store.Open((folder / "backend.sqlite").string(), &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    backend::BackendService service(store, {});
    backend::BackendServer server(service);
    if (!server.Start({}, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    httplib::Client client("127.0.0.1", server.port());
    auto login = client.Post(
        "/login/install",
        backend::DumpJson(json{{"titleId", "dorvelin"}, {"installId", "bench"}, {"installSecret", std::string(40, 's')}}),
        "application/json");
    std::string ticket = backend::ParseJson(login->body)["ticket"];
    httplib::Headers headers = {{backend::BackendService::kTicketHeader, ticket}};

    json sections = json::object();
    for (const char* key : {"localequip", "localhero", "localsave", "localbattlepass", "localdailymission",
                            "localevent", "localrecurringevent"})
      sections[key] = std::string(static_cast<size_t>(state.range(0)) * 1024, 'x');
    const std::string update = backend::DumpJson(json{{"data", sections}});

    using Clock = std::chrono::steady_clock;
    Clock::duration updates{}, empties{};
    for (auto _ : state) {
      auto start = Clock::now();
      auto written = client.Post("/player-data/update", headers, update, "application/json");
      auto middle = Clock::now();
      auto empty = client.Post("/server-time", headers, "{}", "application/json");
      auto end = Clock::now();
      if (!written || written->status != 200 || !empty || empty->status != 200) {
        state.SkipWithError("a call failed");
        break;
      }
      updates += middle - start;
      empties += end - middle;
    }
    state.counters["update_ms"] =
        std::chrono::duration<double, std::milli>(updates).count() / static_cast<double>(state.iterations());
    state.counters["empty_ms"] =
        std::chrono::duration<double, std::milli>(empties).count() / static_cast<double>(state.iterations());
    state.counters["ratio"] =
        std::chrono::duration<double>(updates).count() / std::chrono::duration<double>(empties).count();
  }
  std::filesystem::remove_all(folder);
}
// Section sizes in kB: a fresh save, a played one, a large one.
BENCHMARK(BM_SevenSectionUpdateAgainstEmptyCall)->Arg(1)->Arg(16)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
