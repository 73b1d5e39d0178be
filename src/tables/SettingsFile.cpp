/*
 * Reads a JSON settings file once and answers lookups from the parsed copy. Every getter goes
 * through the private Read(), which loads the file if no copy is held; Reload drops the copy so
 * that the next getter loads it again. Top-level names are looked up by Doc::Find, values inside a
 * section by ReadIn, and both report what they can't find.
 */
#include "src/tables/SettingsFile.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

struct SettingsFile::Doc {
  engine::Json json;
  std::string path;
  std::string tag;

  const engine::Json* Find(const std::string& name) const {
    auto it = json.find(name);
    if (it == json.end()) {
      SdkManager::Bugly_Report(tag, path + ": no " + name);
      return nullptr;
    }
    return &*it;
  }
};

SettingsFile::SettingsFile(std::string path, std::string tag) : path_(std::move(path)), tag_(std::move(tag)) {}
SettingsFile::~SettingsFile() = default;

const SettingsFile::Doc& SettingsFile::Read() const {
  if (doc_ == nullptr) {
    auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), path_));
    // Parsing is told not to throw: broken text gives a value that is no object, so it takes the
    // same path below as a missing file.
    engine::Json json = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
    if (!json.is_object()) {
      SdkManager::Bugly_Report(tag_, path_ + " is missing or broken");
      // An empty object is kept in its place, so the file itself is reported once per load, while
      // each later lookup still reports its own name.
      json = engine::Json::object();
    }
    doc_ = std::make_unique<Doc>(Doc{std::move(json), path_, tag_});
  }
  return *doc_;
}

// References into the old copy end here.
void SettingsFile::Reload() { doc_.reset(); }

namespace {

template <class T>
void ReadIn(const engine::Json& doc, const std::string& path, const std::string& tag, const char* section, const char* key,
            T& out) {
  auto s = doc.find(section);
  // The order matters: find(key) may run only once the section is known to exist and to be an
  // object.
  if (s == doc.end() || !s->is_object() || s->find(key) == s->end()) {
    SdkManager::Bugly_Report(tag, path + " lacks " + section + "." + key);
    return;
  }
  try {
    // Assigned only after get has succeeded, so a failed conversion leaves the caller's default in
    // out.
    out = s->find(key)->get<T>();
  } catch (const std::exception&) {
    SdkManager::Bugly_Report(tag, path + " " + section + "." + key + " has the wrong kind");
  }
}

}  // namespace

void SettingsFile::Read(const char* section, const char* key, float& out) const {
  ReadIn(Read().json, path_, tag_, section, key, out);
}
void SettingsFile::Read(const char* section, const char* key, int32_t& out) const {
  ReadIn(Read().json, path_, tag_, section, key, out);
}
void SettingsFile::Read(const char* section, const char* key, std::string& out) const {
  ReadIn(Read().json, path_, tag_, section, key, out);
}

float SettingsFile::Float(const std::string& name) const {
  const engine::Json* v = Read().Find(name);
  return v != nullptr && v->is_number() ? v->get<float>() : 0.0f;
}

int32_t SettingsFile::Int(const std::string& name) const {
  const engine::Json* v = Read().Find(name);
  // Only whole numbers count: 3 reads as 3, but 3.5 reads as 0 and is not rounded.
  return v != nullptr && v->is_number_integer() ? v->get<int32_t>() : 0;
}

std::vector<float> SettingsFile::Floats(const std::string& name) const {
  std::vector<float> out;
  const engine::Json* v = Read().Find(name);
  if (v == nullptr || !v->is_array()) return out;
  // Entries that are not numbers are left out and later ones move up: [1, "x", 2] gives {1, 2}.
  for (const engine::Json& e : *v)
    if (e.is_number()) out.push_back(e.get<float>());
  return out;
}

std::string SettingsFile::Text(const std::string& name) const {
  const engine::Json* v = Read().Find(name);
  return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}
