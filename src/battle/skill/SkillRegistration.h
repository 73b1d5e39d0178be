// The classes of the skill folder chosen by id, registered by their family files.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class BuffAloneBase;
class SkillAloneBase;
class SkillMasteryBase;
struct Registries;

void RegisterBuffAlone1002_1102(engine::ClassRegistry<BuffAloneBase>& registry);
// The effect classes that are a frame as it stands (an immune shield of S0 charges: 1005).
void RegisterSkillAloneFrames(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillMastery101(engine::ClassRegistry<SkillMasteryBase>& registry);
void RegisterSkillCreate1003_1022();
void RegisterBossJumpHit5005();
// The skill objects and the area with the prefab loader.
void RegisterSkillObjectComponents();
// The skill folder's one registration: every buff, effect, mastery and super-skill class into its
// registry, and the skill objects with the prefab loader.
void RegisterSkill(Registries& registries);
