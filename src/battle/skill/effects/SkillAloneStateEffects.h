// The effect classes that react to the owner's and the run's events and clocks, give counted flags,
// attributes, weapons and elements, hold a state while a condition lasts, fire bullets, place objects in
// the room or act on pets, one function per family file, and the one call that registers them all.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class SkillAloneBase;

void RegisterSkillAlone10000015_1084(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAlone1006_1069(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAlone1100_9004(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAlone1004_1078(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAlone10000055_1080(engine::ClassRegistry<SkillAloneBase>& registry);
void RegisterSkillAlone1001_1083(engine::ClassRegistry<SkillAloneBase>& registry);
// The contact, area and line components the placed objects' templates carry, for the prefab loader.
void RegisterSkillAlonePlacedComponents();
void RegisterSkillAloneStateEffects(engine::ClassRegistry<SkillAloneBase>& registry);
