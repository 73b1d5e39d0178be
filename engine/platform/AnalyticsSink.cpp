#include "engine/platform/AnalyticsSink.h"

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"

namespace engine {
namespace {

std::mutex g_mutex;
size_t g_maxBytes = AnalyticsSink::kMaxFileBytes;

void Append(const nlohmann::json& line) {
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::lock_guard lock(g_mutex);
  const std::string path = Files::Join(Paths::DataDir(), AnalyticsSink::kFile);
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size + text.size() > g_maxBytes) {
    std::filesystem::rename(path, Files::Join(Paths::DataDir(), AnalyticsSink::kOlderFile), ec);
  }
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (out) out << text;
}

}  // namespace

std::string AnalyticsSink::CheckDependencies() {
  std::lock_guard lock(g_mutex);
  const std::string path = Files::Join(Paths::DataDir(), kFile);
  std::ofstream out(path, std::ios::app | std::ios::binary);
  if (!out) return "the data folder does not take " + path;
  return "available";
}

void AnalyticsSink::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
  nlohmann::json params = nlohmann::json::object();
  for (const Parameter& p : parameters) {
    std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  }
  Append({{"event", name}, {"params", params}, {"time", WallClock::UtcNowMs()}});
}

void AnalyticsSink::SetUserProperty(const std::string& name, const std::string& value) {
  Append({{"userProperty", name}, {"value", value}, {"time", WallClock::UtcNowMs()}});
}

void AnalyticsSink::SetMaxFileBytesForTest(size_t bytes) {
  std::lock_guard lock(g_mutex);
  g_maxBytes = bytes == 0 ? kMaxFileBytes : bytes;
}

}  // namespace engine
