/*
 * Forwards each typed lookup to one shared SettingsFile.
 */
#include "src/battle/skill/SkillSettings.h"

#include "src/tables/SettingsFile.h"

namespace {

SettingsFile& File() {
  // Built at the first call rather than at program start, so lookups during static initialisation
  // also find it constructed.
  static SettingsFile file("settings/skills.json", "SkillSettings");
  return file;
}

}  // namespace

float SkillSettings::Float(const std::string& name) { return File().Float(name); }
int32_t SkillSettings::Int(const std::string& name) { return File().Int(name); }
std::vector<float> SkillSettings::Floats(const std::string& name) { return File().Floats(name); }
std::string SkillSettings::Text(const std::string& name) { return File().Text(name); }
void SkillSettings::Reload() { File().Reload(); }
