// The skill frame's tuning numbers and fixed ids (pet spread, default attack of an unarmed owner, the
// cast sound base, super-skill bullets and buffs...), read once from "settings/skills.json" by name. A
// missing name is reported and reads 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class SkillSettings {
 public:
  static float Float(const std::string& name);
  static int32_t Int(const std::string& name);
  static std::vector<float> Floats(const std::string& name);
  static std::string Text(const std::string& name);
  static void Reload();
};
