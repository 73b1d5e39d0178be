// The uninstall test's table of effects and its written-out entity numbers, compiled in
// SkillEffectsUninstallCases.cpp: in the test's own file they took too long to compile.
#pragma once
#include <string>
#include <vector>

class EntityBase;
namespace skill_test {
struct EffectDef;
}

namespace skill_uninstall_test {

// Every effect the test installs, with its arguments.
const std::vector<skill_test::EffectDef>& AllEffects();
// What the effects may change on one entity, as text (the "AngelSoul" shield stays by design).
std::string Numbers(EntityBase* e);

}  // namespace skill_uninstall_test
