/*
 * Points three hooks of the shared RunLinks object at static functions of SkillAloneAttrGoodBase,
 * through lambdas that capture nothing.
 */
#include "src/battle/skill/SkillInstall.h"

#include "src/battle/run/RunLinks.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"

void InstallSkillRunLinks() {
  RunLinks& run = RunLinks::Get();
  run.SkillEffectsInit = [] { SkillAloneAttrGoodBase::InitData(); };
  run.SkillEffectsDeInit = [] { SkillAloneAttrGoodBase::DeInitData(); };
  run.SkillEffectsRoomEnd = [] { SkillAloneAttrGoodBase::OnGotoNextRoom(); };
}
