// Loading all 96 design tables against reading and splitting the same bytes, on the shipped content and
// on a bulk copy of it (every data row repeated, as loose files in a data folder). The ratio counter is
// load time over the plainest fast read-and-split of the same files: open, fstat, one read into one
// buffer, close, memchr for the lines and the cells (the paths known beforehand). The goal is at most 2.5.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/common/AllocationCount.h"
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

// Reads every table file and splits it into lines and tab-separated cells the plainest fast way:
// memchr for the line ends and the tabs (a '\r' before a '\n' is cut off the line).
size_t ReadAndSplit(const std::vector<std::string>& files) {
  size_t cellCount = 0;
  std::vector<std::string_view> cells;
  std::string buffer;
  for (const std::string& file : files) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
      ::close(fd);
      continue;
    }
    buffer.resize(static_cast<size_t>(info.st_size));
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    ::close(fd);
    if (got <= 0) continue;
    const char* at = buffer.data();
    const char* const end = at + got;
    while (at < end) {
      const char* newline = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
      const char* lineEnd = newline ? newline : end;
      const char* next = newline ? newline + 1 : end;
      if (lineEnd > at && lineEnd[-1] == '\r') --lineEnd;
      cells.clear();
      const char* cell = at;
      while (const char* tab = static_cast<const char*>(std::memchr(cell, '\t', static_cast<size_t>(lineEnd - cell)))) {
        cells.emplace_back(cell, static_cast<size_t>(tab - cell));
        cell = tab + 1;
      }
      cells.emplace_back(cell, static_cast<size_t>(lineEnd - cell));
      cellCount += cells.size();
      at = next;
    }
  }
  return cellCount;
}

// The loaded tables are handed back so that their teardown (which the game does once, at quit) stays
// out of the timed load.
std::unique_ptr<ConfigManager> LoadAll(const DataSet& set) {
  engine::Paths::SetDataDir(set.dir.string());
  ConfigManager::SetIsLoadedConfigLocal(false);
  auto manager = std::make_unique<ConfigManager>();
  manager->LoadAllConfigLocal();
  benchmark::DoNotOptimize(manager->configLanguage.get());
  return manager;
}

void LoadAgainstReadAndSplit(benchmark::State& state, int copies) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  engine::Paths::SetContentDir(DORVELIN_CONTENT_DIR);
  const DataSet set(std::to_string(copies), copies);
  const std::vector<std::string> tables = TableFiles();
  std::vector<std::string> files;
  for (const std::string& table : tables) files.push_back(SourceOf(set, table));
  double load = 0.0, raw = 0.0;  // the thread's CPU seconds
  int64_t loadAllocations = 0;
  for (auto _ : state) {
    benchsupport::AllocationScope counted;
    const double t0 = benchsupport::ThreadSeconds();
    std::unique_ptr<ConfigManager> loaded = LoadAll(set);
    const double t1 = benchsupport::ThreadSeconds();
    loadAllocations += counted.count();
    loaded.reset();
    const double t1Freed = benchsupport::ThreadSeconds();
    benchmark::DoNotOptimize(ReadAndSplit(files));
    const double t2 = benchsupport::ThreadSeconds();
    load += t1 - t0;
    raw += t2 - t1Freed;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["tables"] = static_cast<double>(tables.size());
  state.counters["rows"] = static_cast<double>(set.rows);
  state.counters["load_us"] = 1e6 * load / iterations;
  state.counters["read_split_us"] = 1e6 * raw / iterations;
  state.counters["ns_per_row_loaded"] = 1e9 * load / iterations / static_cast<double>(set.rows ? set.rows : 1);
  state.counters["allocs_per_row_loaded"] =
      static_cast<double>(loadAllocations) / iterations / static_cast<double>(set.rows ? set.rows : 1);
  state.counters["ratio"] = load / raw;
  state.SetBytesProcessed(static_cast<int64_t>(iterations) * set.bytes);
}

void BM_ShippedTables(benchmark::State& state) { LoadAgainstReadAndSplit(state, 1); }
void BM_BulkTables(benchmark::State& state) { LoadAgainstReadAndSplit(state, 200); }

BENCHMARK(BM_ShippedTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BulkTables)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
