// The mastery members.
#include "engine/base/ClassRegistry.h"
#include "src/battle/skill/SkillMasteryBase.h"
#include "src/core/Debugger.h"

// Weapon mastery: the developer log line only.
class SkillMastery101 : public SkillMasteryBase {
 public:
  int32_t wearweapontype = 0;

 protected:
  void OnInit() override { Debugger::Log("武器精通"); }
};

void RegisterSkillMastery101(engine::ClassRegistry<SkillMasteryBase>& r) { r.Register<SkillMastery101>("SkillMastery101"); }
