#include "src/battle/skill/SkillRegistration.h"

#include "engine/base/ClassRegistry.h"
#include "src/battle/skill/BuffAloneBase.h"

void RegisterSkill(engine::ClassRegistry<BuffAloneBase>& registry) { RegisterBuffAlone1002_1102(registry); }
