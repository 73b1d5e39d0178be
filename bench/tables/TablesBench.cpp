// Loading all 96 design tables against reading and splitting the same bytes, on the shipped content and
// on a bulk copy of it (every data row repeated, as loose files in a data folder). The ratio counter is
// load time over read-and-split time; the goal is at most 3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "src/tables/ConfigManager.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> TableFiles() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(DORVELIN_CONTENT_DIR) / "Configs")) {
    names.push_back(entry.path().stem().string());
  }
  return names;
}

// An empty data folder, and one holding every table with its data rows repeated `copies` times.
struct DataSet {
  fs::path dir;
  int64_t bytes = 0;
  int64_t rows = 0;

  DataSet(const std::string& name, int copies) {
    dir = fs::temp_directory_path() / ("dorvelin-bench-tables-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir / "Configs");
    for (const std::string& table : TableFiles()) {
      const std::string text = *engine::Files::ReadAll(std::string(DORVELIN_CONTENT_DIR) + "/Configs/" + table + ".txt");
      const size_t header = text.find('\n') + 1;
      std::string out = text.substr(0, header);
      for (int i = 0; i < copies; ++i) out += text.substr(header);
      if (copies > 1) engine::Files::WriteAtomic((dir / "Configs" / (table + ".txt")).string(), out);
      bytes += static_cast<int64_t>(out.size());
      for (char c : out.substr(header)) rows += c == '\n';
    }
  }
  ~DataSet() { fs::remove_all(dir); }
};

std::string SourceOf(const DataSet& set, const std::string& table) {
  const std::string loose = (set.dir / "Configs" / (table + ".txt")).string();
  return engine::Files::Exists(loose) ? loose : std::string(DORVELIN_CONTENT_DIR) + "/Configs/" + table + ".txt";
}

// Reads every table file and splits it into lines and tab-separated cells.
size_t ReadAndSplit(const DataSet& set, const std::vector<std::string>& tables) {
  size_t cellCount = 0;
  std::vector<std::string_view> cells;
  for (const std::string& table : tables) {
    const std::string text = *engine::Files::ReadAll(SourceOf(set, table));
    std::string_view rest(text);
    while (!rest.empty()) {
      const size_t end = rest.find_first_of("\r\n");
      const std::string_view line = rest.substr(0, end);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
      cells.clear();
      size_t start = 0;
      for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
      }
      cells.push_back(line.substr(start));
      cellCount += cells.size();
    }
  }
  return cellCount;
}

void LoadAll(const DataSet& set) {
  engine::Paths::SetDataDir(set.dir.string());
  ConfigManager::SetIsLoadedConfigLocal(false);
  ConfigManager manager;
  manager.LoadAllConfigLocal();
  benchmark::DoNotOptimize(manager.configLanguage.get());
}

void LoadAgainstReadAndSplit(benchmark::State& state, int copies) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  const DataSet set(std::to_string(copies), copies);
  const std::vector<std::string> tables = TableFiles();
  using Clock = std::chrono::steady_clock;
  Clock::duration load{}, raw{};
  for (auto _ : state) {
    const auto t0 = Clock::now();
    LoadAll(set);
    const auto t1 = Clock::now();
    benchmark::DoNotOptimize(ReadAndSplit(set, tables));
    const auto t2 = Clock::now();
    load += t1 - t0;
    raw += t2 - t1;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["tables"] = static_cast<double>(tables.size());
  state.counters["rows"] = static_cast<double>(set.rows);
  state.counters["load_us"] = std::chrono::duration<double, std::micro>(load).count() / iterations;
  state.counters["read_split_us"] = std::chrono::duration<double, std::micro>(raw).count() / iterations;
  state.counters["ns_per_row_loaded"] = std::chrono::duration<double, std::nano>(load).count() / iterations / static_cast<double>(set.rows ? set.rows : 1);
  state.counters["ratio"] = std::chrono::duration<double>(load).count() / std::chrono::duration<double>(raw).count();
  state.SetBytesProcessed(static_cast<int64_t>(iterations) * set.bytes);
}

void BM_ShippedTables(benchmark::State& state) { LoadAgainstReadAndSplit(state, 1); }
void BM_BulkTables(benchmark::State& state) { LoadAgainstReadAndSplit(state, 200); }

BENCHMARK(BM_ShippedTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulkTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
