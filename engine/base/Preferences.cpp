#include "engine/base/Preferences.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Value = std::variant<std::string, int32_t, float>;

struct Store {
  std::mutex mutex;
  bool loaded = false;
  bool dirty = false;
  std::map<std::string, Value> values;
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
    Log::Error("Preferences: " + FilePath() + " does not read; kept aside as prefs.json.bad");
    Files::Move(FilePath(), FilePath() + ".bad");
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

template <typename T>
void Set(const std::string& key, T value) {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values[key] = std::move(value);
  s.dirty = true;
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
  if (s.values.erase(key) > 0) s.dirty = true;
}

void Preferences::DeleteAll() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  EnsureLoaded(s);
  s.values.clear();
  s.dirty = true;
}

bool Preferences::Save() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  if (!s.loaded || !s.dirty) return true;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : s.values) {
    if (auto* str = std::get_if<std::string>(&value)) doc[key] = {{"t", "s"}, {"v", *str}};
    else if (auto* i = std::get_if<int32_t>(&value)) doc[key] = {{"t", "i"}, {"v", *i}};
    else doc[key] = {{"t", "f"}, {"v", std::get<float>(value)}};
  }
  if (!Files::WriteAtomic(FilePath(), doc.dump(1))) return false;
  s.dirty = false;
  return true;
}

void Preferences::Reload() {
  Store& s = TheStore();
  std::lock_guard lock(s.mutex);
  s.loaded = false;
  s.dirty = false;
  s.values.clear();
}

}  // namespace engine
