// The install arguments of a learned skill, handed unchanged to every effect of the skill: most grants
// pass none, a few weapons one float, pets from worn equipment the saved record of that piece.
#pragma once
#include <any>
#include <vector>

using SkillArgs = std::vector<std::any>;
