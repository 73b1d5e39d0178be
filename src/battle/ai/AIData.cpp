/*
 * Loads a JSON content file on first use and hands out records, views that point into the parsed
 * document. A read looks its key up, checks the JSON kind and writes the caller's variable only on
 * success, so the value set beforehand serves as the default. Missing keys and wrong kinds are
 * reported with the file's path and the dotted place. Records point into the file's cache, so the
 * file object must outlive them.
 */
#include "src/battle/ai/AIData.h"

#include <type_traits>

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

const engine::Json* AsJson(const void* p) { return static_cast<const engine::Json*>(p); }

}  // namespace

struct AIDataFile::Doc {
  engine::Json json;
  bool broken = false;  // reported once; its records then read as neutral without further reports
};

AIDataFile::AIDataFile(std::string path) : path_(std::move(path)) {}
AIDataFile::~AIDataFile() = default;

const AIDataFile::Doc& AIDataFile::Load() const {
  if (doc_ == nullptr) {
    auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), path_));
    // With exceptions turned off, a parse error yields a discarded value, which is not an object;
    // an absent file, bad syntax and a non-object root thus all meet in the one check below.
    engine::Json json = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
    const bool broken = !json.is_object();
    if (broken) {
      Report("is missing or broken");
      // An empty object lets Names iterate over nothing instead of failing on a null or discarded
      // root.
      json = engine::Json::object();
    }
    doc_ = std::make_unique<Doc>(Doc{std::move(json), broken});
  }
  return *doc_;
}

void AIDataFile::Report(const std::string& message) const { SdkManager::Bugly_Report("AIData", path_ + " " + message); }

AIDataRecord AIDataFile::Record(const std::string& name) const {
  const Doc& doc = Load();
  if (doc.broken) return AIDataRecord(this, name, nullptr);
  const engine::Json& root = doc.json;
  // An empty name selects the root itself, for files whose values are not grouped into records.
  if (name.empty()) return AIDataRecord(this, "", &root);
  auto it = root.find(name);
  if (it == root.end() || !it->is_object()) {
    Report("has no record " + name);
    return AIDataRecord(this, name, nullptr);
  }
  return AIDataRecord(this, name, &*it);
}

std::vector<std::string> AIDataFile::Names() const {
  std::vector<std::string> names;
  for (auto it = Load().json.begin(); it != Load().json.end(); ++it) {
    if (it->is_object()) names.push_back(it.key());
  }
  return names;
}

const void* AIDataRecord::Find(const char* key) const {
  // A null record answers silently: its absence was reported when it was made, so its keys add no
  // further reports.
  if (json_ == nullptr) return nullptr;
  auto it = AsJson(json_)->find(key);
  if (it == AsJson(json_)->end()) {
    file_->Report("lacks " + (where_.empty() ? std::string() : where_ + ".") + key);
    return nullptr;
  }
  return &*it;
}

void AIDataRecord::Wrong(const char* key) const {
  file_->Report((where_.empty() ? std::string() : where_ + ".") + key + " has the wrong kind");
}

// Asks without reporting, so optional keys can be tested before a Read that would report them.
bool AIDataRecord::Has(const char* key) const { return json_ != nullptr && AsJson(json_)->contains(key); }

namespace {

// A value of the json's kind into out, else out unchanged and false.
template <typename T>
bool Take(const engine::Json* v, T& out) {
  if (v == nullptr) return true;  // already reported missing
  try {
    out = v->get<T>();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void AIDataRecord::Read(const char* key, int32_t& out) const {
  const auto* v = AsJson(Find(key));
  // The kind is tested first because get converts between number kinds: 2.5 would quietly become
  // 2.
  if (v != nullptr && !v->is_number_integer()) return Wrong(key);
  if (!Take(v, out)) Wrong(key);
}

void AIDataRecord::Read(const char* key, float& out) const {
  const auto* v = AsJson(Find(key));
  // Whole numbers pass too, so 3 reads as 3.0.
  if (v != nullptr && !v->is_number()) return Wrong(key);
  if (!Take(v, out)) Wrong(key);
}

void AIDataRecord::Read(const char* key, std::string& out) const {
  const auto* v = AsJson(Find(key));
  if (v != nullptr && !v->is_string()) return Wrong(key);
  if (!Take(v, out)) Wrong(key);
}

void AIDataRecord::Read(const char* key, AIRange& out) const {
  const auto* v = AsJson(Find(key));
  if (v == nullptr) return;
  // Both ends are checked before either is written: [2, 5] gives min 2 and max 5, while [2] or [2,
  // "x"] leaves out as it was.
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number_integer() || !(*v)[1].is_number_integer()) return Wrong(key);
  out.min = (*v)[0].get<int32_t>();
  out.max = (*v)[1].get<int32_t>();
}

namespace {

// A list of numbers of the json's kind (whole numbers for int32_t) into out; false, and out unchanged,
// when it is not one.
template <typename T>
bool TakeList(const engine::Json& v, std::vector<T>& out) {
  if (!v.is_array()) return false;
  // Collected aside so that a bad element late in the array, as in [1, 2, "x"], cannot leave out
  // half filled. An empty array is valid and empties out.
  std::vector<T> list;
  for (const engine::Json& x : v) {
    if (std::is_integral_v<T> ? !x.is_number_integer() : !x.is_number()) return false;
    list.push_back(x.get<T>());
  }
  out = std::move(list);
  return true;
}

}  // namespace

void AIDataRecord::Read(const char* key, std::vector<int32_t>& out) const {
  const auto* v = AsJson(Find(key));
  if (v != nullptr && !TakeList(*v, out)) Wrong(key);
}

void AIDataRecord::Read(const char* key, std::vector<float>& out) const {
  const auto* v = AsJson(Find(key));
  if (v != nullptr && !TakeList(*v, out)) Wrong(key);
}

AIDataRecord AIDataRecord::Child(const char* key) const {
  // The child carries its full place for later reports: key "shot" under record "boss" becomes
  // "boss.shot".
  const std::string where = (where_.empty() ? std::string() : where_ + ".") + key;
  const auto* v = AsJson(Find(key));
  if (v == nullptr) return AIDataRecord(file_, where, nullptr);
  if (!v->is_object()) {
    Wrong(key);
    return AIDataRecord(file_, where, nullptr);
  }
  return AIDataRecord(file_, where, v);
}

// A missing or non-array key counts as 0, so a loop up to Count never reaches the indexed Child.
int32_t AIDataRecord::Count(const char* key) const {
  const auto* v = AsJson(Find(key));
  if (v == nullptr) return 0;
  if (!v->is_array()) {
    Wrong(key);
    return 0;
  }
  return static_cast<int32_t>(v->size());
}

// Index runs from 0 to Count(key) - 1. A non-object element is reported with its place, such as
// "boss.waves[2]", and gives a null record whose reads keep their defaults.
AIDataRecord AIDataRecord::Child(const char* key, int32_t index) const {
  const std::string where = (where_.empty() ? std::string() : where_ + ".") + key + "[" + std::to_string(index) + "]";
  const engine::Json& item = (*AsJson(Find(key)))[static_cast<size_t>(index)];
  if (!item.is_object()) {
    file_->Report(where + " has the wrong kind");
    return AIDataRecord(file_, where, nullptr);
  }
  return AIDataRecord(file_, where, &item);
}
