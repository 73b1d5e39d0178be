/*
 * Reads, replaces, lists and cleans up files, and decides where content and saved data live. The
 * write functions share WriteReplacing, which fills a temporary beside the target and renames it
 * over the target, so a failed write leaves the old file as it was. A process that dies midway can
 * leave its temporary behind, and RemoveLeftoverTemporaries finds it by the suffix. The two base
 * folders are process-wide strings behind Paths; the data folder is worked out on first use and
 * then kept.
 */
#include "engine/base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Negative means that no failure is simulated. With 3, a 5-byte write stops after 3 bytes and
// fails, while a 3-byte write completes.
std::atomic<long long> g_failAfterBytes{-1};

// WriteAtomic's temporary is "<path>" followed by this.
constexpr std::string_view kTemporarySuffix = ".tmp";

// One write call may take fewer bytes than asked, or none when a signal interrupts it, so the loop
// moves on by what was taken and tries again. On false, part of the data may already be in the
// file.
bool WriteFully(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// With flush, the data is synced before the rename and the folder after it, so the new name never
// points at unsynced content. Without it the swap is still whole for readers, but a power loss may
// cost the new content. Failures write to error, which must not be null.
bool WriteReplacing(const std::string& path, std::string_view bytes, bool flush, std::string* error) {
  std::error_code ec;
  fs::path target(path);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // In the target's own folder, because rename cannot cross file systems. The name is the same for
  // each write of a path, so two writes of one path must not overlap.
  const std::string tmp = path + std::string(kTemporarySuffix);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *error = "cannot create " + tmp + ": " + std::strerror(errno);
    return false;
  }
  long long failAfter = g_failAfterBytes.load();
  bool ok;
  if (failAfter >= 0 && static_cast<size_t>(failAfter) < bytes.size()) {
    WriteFully(fd, bytes.data(), static_cast<size_t>(failAfter));
    ok = false;
  } else {
    ok = WriteFully(fd, bytes.data(), bytes.size()) && (!flush || ::fsync(fd) == 0);
  }
  // Saved before close, which may overwrite errno.
  int err = errno;
  if (::close(fd) != 0) ok = false;
  if (!ok) {
    *error = "write of " + path + " failed: " + (failAfter >= 0 ? "interrupted" : std::strerror(err));
    ::unlink(tmp.c_str());
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    *error = "cannot replace " + path + ": " + std::strerror(errno);
    ::unlink(tmp.c_str());
    return false;
  }
  if (!flush) return true;
  // Make the rename itself durable.
  std::string dir = target.has_parent_path() ? target.parent_path().string() : ".";
  // The file is already replaced at this point, so a folder that cannot be opened or synced does
  // not turn the result into a failure.
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace

bool Files::WriteAtomic(const std::string& path, std::string_view bytes) {
  std::string error;
  if (WriteAtomicQuiet(path, bytes, &error)) return true;
  Log::Error("Files: " + error);
  return false;
}

bool Files::WriteAtomicQuiet(const std::string& path, std::string_view bytes, std::string* error) {
  return WriteReplacing(path, bytes, true, error);
}

bool Files::WriteAtomicUnflushed(const std::string& path, std::string_view bytes, std::string* error) {
  return WriteReplacing(path, bytes, false, error);
}

std::optional<std::string> Files::ReadAll(const std::string& path) {
  // Sized once from the file's length (and a byte more) and read straight into the string; a file with no
  // length, like a pipe, still arrives whole through the growing tail, read until it ends.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  // A 100-byte file gets 101 bytes of room: the first read returns 100, the buffer is not full,
  // and the loop ends without another call. If the file has grown meanwhile, the buffer fills up
  // and doubles to 202.
  bytes.resize(info.st_size > 0 ? static_cast<size_t>(info.st_size) + 1 : 4096);
  size_t filled = 0;
  while (true) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    filled += static_cast<size_t>(got);
    // A regular file reads short only at its end: no further call to be told so.
    if (S_ISREG(info.st_mode) && filled < bytes.size()) break;
  }
  ::close(fd);
  bytes.resize(filled);
  return bytes;
}

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::IsRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// -1 for anything but a regular file and on errors, so 0 means a file that is there and empty.
long long Files::FileSize(const std::string& path) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return -1;
  const auto size = fs::file_size(path, ec);
  return ec ? -1 : static_cast<long long>(size);
}

bool Files::CreateDirectories(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories returns false for a folder that already existed, so the answer comes from
  // looking at the result instead.
  return fs::is_directory(path, ec);
}

// False also when there was nothing to remove.
bool Files::Remove(const std::string& path) {
  std::error_code ec;
  return fs::remove(path, ec);
}

bool Files::Move(const std::string& from, const std::string& to) {
  std::error_code ec;
  fs::rename(from, to, ec);
  if (ec) {
    Log::Error("Files: cannot move " + from + " to " + to + ": " + ec.message());
    return false;
  }
  return true;
}

std::vector<std::string> Files::List(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list; an error midway ends the walk with the
  // names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Files::Join(std::string_view a, std::string_view b) {
  // Adding a slash to an empty first part would turn a relative name into an absolute path.
  if (a.empty()) return std::string(b);
  std::string out(a);
  if (out.back() != '/') out.push_back('/');
  out.append(b);
  return out;
}

int Files::RemoveLeftoverTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  // Links are not followed: only the folder's own files are ever removed.
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() <= kTemporarySuffix.size() || !name.ends_with(kTemporarySuffix)) continue;
    std::error_code typeError;
    // is_regular_file looks through a link to its target, hence the separate test for links.
    if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) continue;
    std::error_code removeError;
    if (fs::remove(it->path(), removeError)) ++removed;
  }
  return removed;
}

std::string Files::KeepAside(const std::string& path, size_t keep) {
  const std::string stem = path + ".bad-" + std::to_string(WallClock::UtcNowMs());
  std::string aside = stem;
  // A rename would replace an earlier copy of the same millisecond, so later ones get "-1", "-2"
  // and so on.
  for (int n = 1; Exists(aside); ++n) aside = stem + "-" + std::to_string(n);
  if (!Move(path, aside)) return "";
  const fs::path full(path);
  const std::string folder = full.parent_path().string();
  const std::string prefix = full.filename().string() + ".bad-";
  std::vector<std::pair<std::pair<long long, long long>, std::string>> asides;  // ((ms, n), name)
  for (const std::string& name : List(folder.empty() ? "." : folder)) {
    if (name.compare(0, prefix.size(), prefix) != 0) continue;
    long long ms = 0, n = 0;
    const char* end = name.data() + name.size();
    // Compared as numbers, "-10" sorts after "-2", which text order would reverse. A name without
    // a number after the prefix keeps 0 and counts as the oldest.
    auto [at, ec] = std::from_chars(name.data() + prefix.size(), end, ms);
    if (ec == std::errc() && at < end && *at == '-') std::from_chars(at + 1, end, n);
    asides.push_back({{ms, n}, name});
  }
  std::sort(asides.begin(), asides.end());
  // With five copies and keep 2, indexes 0 to 2 go and the newest two stay. Adding keep to i,
  // rather than subtracting it from the size, avoids unsigned wraparound when there are fewer
  // copies than keep.
  for (size_t i = 0; i + keep < asides.size(); ++i) Remove(Join(folder, asides[i].second));
  return aside;
}

bool Files::ProbeWritable(const std::string& folder, std::string* error) {
  std::error_code ec;
  if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
    *error = folder + " is a file, not a folder";
    return false;
  }
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder)) {
    *error = "cannot create " + folder + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  const std::string probe = Join(folder, ".write-probe");
  std::string why;
  // Only a real write shows whether files can be created and renamed here; the probe is deleted
  // right after, so flushing it would be wasted time.
  if (!WriteAtomicUnflushed(probe, "probe", &why)) {
    *error = "cannot write into " + folder + ": " + why;
    return false;
  }
  if (!fs::remove(probe, ec)) {
    *error = "cannot remove files in " + folder + (ec ? ": " + ec.message() : std::string());
    return false;
  }
  return true;
}

void Files::SetFailAfterBytesForTest(long long bytes) { g_failAfterBytes = bytes; }

namespace {
std::string& ContentDirRef() {
  static std::string dir = "content";
  return dir;
}
std::string& DataDirRef() {
  // Empty means not chosen yet, which makes DataDir work it out.
  static std::string dir;
  return dir;
}
}  // namespace

const std::string& Paths::ContentDir() { return ContentDirRef(); }
void Paths::SetContentDir(const std::string& dir) { ContentDirRef() = dir; }

// The reference is to the shared string itself, so a later SetDataDir changes what its holder
// sees.
const std::string& Paths::DataDir() {
  std::string& dir = DataDirRef();
  if (dir.empty()) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
      dir = Files::Join(xdg, "dorvelin");
    } else if (const char* home = std::getenv("HOME"); home && *home) {
      dir = Files::Join(home, ".local/share/dorvelin");
    } else {
      dir = "dorvelin-data";
    }
    Files::CreateDirectories(dir);
  }
  return dir;
}

// Reads the variables alone, ignoring a folder given to SetDataDir; as in DataDir, an empty value
// counts as unset.
bool Paths::DataDirFromEnvironment() {
  for (const char* name : {"XDG_DATA_HOME", "HOME"})
    if (const char* value = std::getenv(name); value && *value) return true;
  return false;
}

// An empty dir drops the current choice, and the next DataDir call consults the environment again.
void Paths::SetDataDir(const std::string& dir) {
  DataDirRef() = dir;
  if (!dir.empty()) Files::CreateDirectories(dir);
}

bool Paths::IsSafeRelative(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  // Refuses drive prefixes such as "c:".
  if (path.size() >= 2 && path[1] == ':') return false;
  if (path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view segment = path.substr(start, end - start);
    // "a//b" is refused for its empty middle segment, while the empty one after the slash in "a/"
    // is allowed. Whole segments are compared, so "a/../b" fails below and "a..b" passes.
    if (segment.empty() && end != path.size()) return false;
    if (segment == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace engine
