// The effect classes that react to the owner's and the run's events and clocks, give counted flags,
// attributes, weapons and elements, or hold a state while a condition lasts, one function per family
// file, and the one call that registers them all.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class SkillAloneBase;

void RegisterSkillAlone10000015_1084(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAlone1006_1069(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAlone1100_9004(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAloneStateEffects(engine::ClassRegistry<SkillAloneBase>& registry);
