// The effect tests' arena: skills defined by the test (one SkillBattle row per grant, with its effect's
// own SkillAlone row), scripted draws, and the run's events raised as the mode driver raises them.
#pragma once
#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/tables/models/EntityModels.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace skill_test {

// One grantable skill: its effect id, the skill's Args (S), the effect's own Args (E) and attributes.
struct EffectDef {
  EffectDef(int32_t effect_, std::string s_ = "", std::string e_ = "", std::string attrs_ = "")
      : effect(effect_), s(std::move(s_)), e(std::move(e_)), attrs(std::move(attrs_)) {}
  int32_t effect = 0;
  std::string s;
  std::string e;
  std::string attrs;
};

}  // namespace skill_test

class SkillEffectsTest : public SkillTest {
 protected:
  static constexpr int32_t kFirstSkill = 9700000;

  // Out of line, with the helpers below: compiled once in the support file, not in every effect test.
  void TearDown() override;

  // Skill kFirstSkill + i grants defs[i]; two defs of one effect share its SkillAlone row (the first's).
  void Define(const std::vector<skill_test::EffectDef>& defs);
  // Grants skill i (each call a new install); the grant, none when nothing was installed.
  SkillBase* Grant(EntityBase* e, size_t i, const SkillArgs& args = {});
  template <typename T = SkillAloneBase>
  static T* EffectOf(SkillBase* skill) {
    return skill != nullptr && !skill->Effects().empty() ? dynamic_cast<T*>(skill->Effects().front().get()) : nullptr;
  }

  // GameLogic.Random answers these in order (then 0).
  void Draws(std::deque<int32_t> draws);

  // The hero placed in the next room: the skill objects' registry hears it first, as in the battle.
  void EnterRoom(int32_t id, RoomGenerateBase::RoomType type = RoomGenerateBase::RoomType::eNormal);
  void OpenDoor(int32_t id = 1);
  // The hit handler, so that hits sent to e land.
  template <typename T>
  static T* Hittable(T* e) {
    e->template AddController<EntityLifeCtrl>();
    return e;
  }
  static int64_t HP(EntityBase* e) { return e->m_EntityData->CurrentHP; }
  static void SetHP(EntityBase* e, int64_t hp) { e->m_EntityData->ChangeHP(nullptr, hp - HP(e)); }

  std::deque<int32_t> mDraws;
};
