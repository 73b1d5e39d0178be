#include "engine/base/Preferences.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <variant>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Value = std::variant<std::string, int32_t, float>;
using Clock = std::chrono::steady_clock;

struct Store {
  std::mutex mutex;  // guards everything below but fileMutex
  bool loaded = false;
  bool dirty = false;
  uint64_t changes = 0;      // raised by every change: a write settles dirty only when nothing newer came
  Clock::time_point dueAt{};  // when the writer takes the first unwritten change
  std::map<std::string, Value> values;
  // The background writer.
  std::condition_variable wake;
  std::thread writer;
  bool stop = false;
  Clock::duration delay{};
  Clock::time_point retryAt{};
  int failures = 0;  // writes failed in a row: the writer waits 1 s, 2 s, 4 s ... up to a minute
  std::mutex fileMutex;  // held while the file is written, so two writes never race and the newest lands last
};

Store& TheStore() {
  static Store store;
  return store;
}

std::string FilePath() { return Files::Join(Paths::DataDir(), "prefs.json"); }

// Called with the lock held.
void EnsureLoaded(Store& s) {
  if (s.loaded) return;
  s.loaded = true;
  s.values.clear();
  auto text = Files::ReadAll(FilePath());
  if (!text) return;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (!doc.is_object()) {
    const std::string aside = Files::KeepAside(FilePath());
    Log::Error("Preferences: " + FilePath() + " does not read; " +
               (aside.empty() ? "it could not be kept aside" : "kept aside as " + aside));
    return;
  }
  for (auto& [key, entry] : doc.items()) {
    if (!entry.is_object() || !entry.contains("t") || !entry.contains("v")) continue;
    const std::string type = entry["t"].is_string() ? entry["t"].get<std::string>() : "";
    const auto& v = entry["v"];
    if (type == "s" && v.is_string()) s.values[key] = v.get<std::string>();
    else if (type == "i" && v.is_number_integer()) s.values[key] = v.get<int32_t>();
    else if (type == "f" && v.is_number()) s.values[key] = v.get<float>();
  }
}

// Called with the lock held: a change the writer takes soon.
void Changed(Store& s) {
  if (!s.dirty) s.dueAt = Clock::now() + s.delay;
  s.dirty = true;
  ++s.changes;
  s.wake.notify_all();
}

// The store's text (lock held).
std::string Serialise(const Store& s) {
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : s.values) {
    if (auto* str = std::get_if<std::string>(&value)) doc[key] = {{"t", "s"}, {"v", *str}};
    else if (auto* i = std::get_if<int32_t>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
    else doc[key] = {{"t", "f"}, {"v", std::get<float>(value)}};
  }
  return doc.dump(1);
}

// Writes what the store holds now, when it changed since the last write; false when the write failed.
bool WriteIfDirty(Store& s) {
  std::lock_guard file(s.fileMutex);
  std::string text;
  uint64_t changes;
  {
    std::lock_guard lock(s.mutex);
    if (!s.loaded || !s.dirty) return true;
    text = Serialise(s);
    changes = s.changes;
  }
  const bool ok = Files::WriteAtomic(FilePath(), text);
  std::lock_guard lock(s.mutex);
  if (ok) {
    if (s.changes == changes) s.dirty = false;
    s.failures = 0;
    s.retryAt = {};
  } else {
    s.failures = std::min(s.failures + 1, 7);
    s.retryAt = Clock::now() + std::min<Clock::duration>(std::chrono::seconds(1 << (s.failures - 1)), std::chrono::seconds(60));
  }
  return ok;
}

void WriterLoop(Store& s) {
  std::unique_lock lock(s.mutex);
  while (!s.stop) {
    if (!s.dirty) {
      s.wake.wait(lock, [&] { return s.stop || s.dirty; });
      continue;
    }
    const Clock::time_point due = std::max(s.dueAt, s.retryAt);
    if (Clock::now() < due) {
      s.wake.wait_until(lock, due, [&] { return s.stop; });
      continue;
    }
    lock.unlock();
    WriteIfDirty(s);
    lock.lock();
    // A change made during the write is due a delay after it, like a first one.
    if (s.dirty) s.dueAt = std::max(s.dueAt, Clock::now() + s.delay);
  }
}

template <typename T>
void Set(const std::string& key, T value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values[key] = std::move(value);
  Changed(s);
}

template <typename T>
T Get(const std::string& key, T fallback) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}

}  // namespace

void Preferences::SetString(const std::string& key, const std::string& value) { Set(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& fallback) { return Get(key, fallback); }
void Preferences::SetInt(const std::string& key, int32_t value) { Set(key, value); }
int32_t Preferences::GetInt(const std::string& key, int32_t fallback) { return Get(key, fallback); }
void Preferences::SetFloat(const std::string& key, float value) { Set(key, value); }
float Preferences::GetFloat(const std::string& key, float fallback) { return Get(key, fallback); }

bool Preferences::HasKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  return s.values.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  if (s.values.erase(key) > 0) Changed(s);
}

void Preferences::DeleteAll() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values.clear();
  Changed(s);
}

bool Preferences::Save() { return WriteIfDirty(TheStore()); }

void Preferences::StartWriter(int32_t delayMs) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (s.writer.joinable()) return;
  s.stop = false;
  s.delay = std::chrono::milliseconds(delayMs);
  s.writer = std::thread([&s] { WriterLoop(s); });
}

void Preferences::StopWriter() {
  Store& s = TheStore();
  {
    std::lock_guard lock(s.mutex);
    s.stop = true;
    s.wake.notify_all();
  }
  if (s.writer.joinable()) s.writer.join();
}

bool Preferences::WriterRunning() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  return s.writer.joinable();
}

void Preferences::Reload() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
}

}  // namespace engine
