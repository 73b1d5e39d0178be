#include "src/battle/skill/SkillSettings.h"

#include "engine/base/Files.h"
#include "engine/json/Json.h"
#include "src/core/SdkManager.h"

namespace {

constexpr const char* kTag = "SkillSettings";
constexpr const char* kPath = "settings/skills.json";

engine::Json Read() {
  auto text = engine::Files::ReadAll(engine::Files::Join(engine::Paths::ContentDir(), kPath));
  engine::Json doc = text ? engine::Json::parse(*text, nullptr, false) : engine::Json(nullptr);
  if (!doc.is_object()) {
    SdkManager::Bugly_Report(kTag, std::string(kPath) + " is missing or broken");
    return engine::Json::object();
  }
  return doc;
}

engine::Json& Doc() {
  static engine::Json doc = Read();
  return doc;
}

const engine::Json* Find(const std::string& name) {
  auto it = Doc().find(name);
  if (it == Doc().end()) {
    SdkManager::Bugly_Report(kTag, std::string(kPath) + ": no " + name);
    return nullptr;
  }
  return &*it;
}

}  // namespace

float SkillSettings::Float(const std::string& name) {
  const engine::Json* v = Find(name);
  return v != nullptr && v->is_number() ? v->get<float>() : 0.0f;
}

int32_t SkillSettings::Int(const std::string& name) {
  const engine::Json* v = Find(name);
  return v != nullptr && v->is_number_integer() ? v->get<int32_t>() : 0;
}

std::vector<float> SkillSettings::Floats(const std::string& name) {
  std::vector<float> out;
  const engine::Json* v = Find(name);
  if (v == nullptr || !v->is_array()) return out;
  for (const engine::Json& e : *v)
    if (e.is_number()) out.push_back(e.get<float>());
  return out;
}

std::string SkillSettings::Text(const std::string& name) {
  const engine::Json* v = Find(name);
  return v != nullptr && v->is_string() ? v->get<std::string>() : std::string();
}

void SkillSettings::Reload() { Doc() = Read(); }
