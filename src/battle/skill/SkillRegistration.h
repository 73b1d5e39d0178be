// The classes of the skill folder chosen by id, registered by their family files.
#pragma once

namespace engine {
template <typename Base>
class ClassRegistry;
}
class BuffAloneBase;

void RegisterBuffAlone1002_1102(engine::ClassRegistry<BuffAloneBase>& registry);
// Every buff class of the folder.
void RegisterSkill(engine::ClassRegistry<BuffAloneBase>& registry);
