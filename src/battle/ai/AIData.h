// The tuning of a behaviour family (times, weights, ranges, counts, attack and bullet ids), read from one
// JSON file per family under content/settings/ai/ into a typed struct per class. A class reads the
// record of the name it was registered under; a missing or broken file, record or field is reported
// once, and the struct keeps its neutral default (0, empty).
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A time range [min, max] in ms, written [min, max].
struct AIRange {
  int32_t min = 0;
  int32_t max = 0;
};

class AIDataFile;

// Declares the fields of a tuning record and its Read from a list macro of F(type, name) entries, and
// O(type, name) entries for fields a record may leave out:
//   #define SlimeData_FIELDS(F, O) F(float, hatredRange) F(AIRange, chase) O(DivideData, divide)
//   struct SlimeData { AI_RECORD(SlimeData_FIELDS) };
// Each field is a public member at its neutral default, read from the key of its own name.
#define AI_RECORD_FIELD(type, name) type name{};
#define AI_RECORD_READ(type, name) r.Read(#name, name);
#define AI_RECORD_READ_OPTIONAL(type, name) \
  if (r.Has(#name)) r.Read(#name, name);
#define AI_RECORD(FIELDS)                \
  FIELDS(AI_RECORD_FIELD, AI_RECORD_FIELD) \
  void Read(const AIDataRecord& r) { FIELDS(AI_RECORD_READ, AI_RECORD_READ_OPTIONAL) }

// One object of a family file: its fields are read by name into typed values.
class AIDataRecord {
 public:
  // A missing key or a value of another kind is reported and leaves out as it was.
  void Read(const char* key, int32_t& out) const;
  void Read(const char* key, float& out) const;
  void Read(const char* key, std::string& out) const;
  void Read(const char* key, AIRange& out) const;
  void Read(const char* key, std::vector<int32_t>& out) const;
  void Read(const char* key, std::vector<float>& out) const;
  void Read(const std::string& key, float& out) const { Read(key.c_str(), out); }
  // A nested record ({"key": {...}}) into a struct with Read(const AIDataRecord&).
  template <typename T>
  void Read(const char* key, T& out) const {
    out.Read(Child(key));
  }
  // A list of nested records ({"key": [{...}, ...]}).
  template <typename T>
  void Read(const char* key, std::vector<T>& out) const {
    const int32_t n = Count(key);
    out.assign(static_cast<size_t>(n), T{});
    for (int32_t i = 0; i < n; ++i) out[static_cast<size_t>(i)].Read(Child(key, i));
  }
  // Whether the record has the key (optional fields are asked first, so that their absence is no fault).
  bool Has(const char* key) const;

 private:
  friend class AIDataFile;
  AIDataRecord(const AIDataFile* file, std::string where, const void* json) : file_(file), where_(std::move(where)), json_(json) {}
  AIDataRecord Child(const char* key) const;
  AIDataRecord Child(const char* key, int32_t index) const;
  int32_t Count(const char* key) const;
  const void* Find(const char* key) const;  // an engine::Json, reported and null when missing
  void Wrong(const char* key) const;

  const AIDataFile* file_ = nullptr;
  std::string where_;           // "AI3001.strikes[2]", for the report
  const void* json_ = nullptr;  // an engine::Json object; null for a record already reported missing
};

// A family file ("settings/ai/AI3001_3040.json" below content/): an object of records by class name.
class AIDataFile {
 public:
  explicit AIDataFile(std::string path);
  ~AIDataFile();
  AIDataFile(const AIDataFile&) = delete;
  AIDataFile& operator=(const AIDataFile&) = delete;

  // The record of that name; an empty name is the whole file (files of one record).
  AIDataRecord Record(const std::string& name) const;
  // The names of the file's records (a test reads them all).
  std::vector<std::string> Names() const;
  const std::string& Path() const { return path_; }
  // The record of that name read into T (a struct with Read(const AIDataRecord&)), once per file, name
  // and type; later calls answer the kept value. A T that declares kWholeFile reads the whole file with
  // Read(const AIDataRecord&, name) instead, for files of one record whose keys carry the name.
  template <typename T>
  const T& Get(const std::string& name) const {
    static const char kType = 0;  // one address per T
    auto it = cache_.find({&kType, name});
    if (it == cache_.end()) {
      auto value = std::make_shared<T>();
      if constexpr (requires { T::kWholeFile; }) {
        value->Read(Record(""), name);
      } else {
        value->Read(Record(name));
      }
      it = cache_.emplace(std::make_pair(&kType, name), std::move(value)).first;
    }
    return *static_cast<const T*>(it->second.get());
  }
  void Report(const std::string& message) const;

 private:
  struct Doc;
  const Doc& Load() const;

  std::string path_;
  mutable std::unique_ptr<Doc> doc_;
  // The typed records read so far, by type and name.
  mutable std::map<std::pair<const void*, std::string>, std::shared_ptr<void>> cache_;
};
