#include "engine/platform/AnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/base/Files.h"
#include "engine/base/WallClock.h"

namespace engine {
namespace {

std::mutex g_mutex;
size_t g_maxBytes = AnalyticsSink::kMaxFileBytes;

// The file stays open between lines: a start logs a dozen of them, and opening the file for each cost
// more than writing it. Each line is one unbuffered write, so it is in the file as soon as it is logged,
// whenever the process ends. The descriptor is used only while the path still names the same file: a
// data folder changed, removed or made again, or the file set aside, opens the file at its path again.
struct HeldFile {
  std::string path;
  int fd = -1;
  dev_t device = 0;
  ino_t inode = 0;
};
HeldFile g_held;

// The file at `path` ready for appends (`found` is what stat found there, null when nothing is): false
// when the folder does not take it.
bool Hold(const std::string& path, const struct stat* found) {
  if (g_held.fd >= 0 && found != nullptr && g_held.path == path && g_held.device == found->st_dev &&
      g_held.inode == found->st_ino) {
    return true;
  }
  if (g_held.fd >= 0) ::close(g_held.fd);
  g_held = HeldFile{};
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  struct stat opened {};
  if (::fstat(fd, &opened) != 0) {
    ::close(fd);
    return false;
  }
  g_held = HeldFile{path, fd, opened.st_dev, opened.st_ino};
  return true;
}

void Append(const nlohmann::json& line) {
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::lock_guard lock(g_mutex);
  const std::string path = Files::Join(Paths::DataDir(), AnalyticsSink::kFile);
  struct stat found {};
  bool there = ::stat(path.c_str(), &found) == 0;
  if (there && S_ISREG(found.st_mode) && static_cast<size_t>(found.st_size) + text.size() > g_maxBytes) {
    std::error_code ec;
    std::filesystem::rename(path, Files::Join(Paths::DataDir(), AnalyticsSink::kOlderFile), ec);
    if (!ec) there = false;
  }
  if (!Hold(path, there ? &found : nullptr)) return;
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = ::write(g_held.fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

std::string AnalyticsSink::CheckDependencies() {
  std::lock_guard lock(g_mutex);
  const std::string path = Files::Join(Paths::DataDir(), kFile);
  struct stat found {};
  const bool there = ::stat(path.c_str(), &found) == 0;
  if (!Hold(path, there ? &found : nullptr)) return "the data folder does not take " + path;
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
