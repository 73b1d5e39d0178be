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

  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    SkillTest::TearDown();
  }

  // Skill kFirstSkill + i grants defs[i]; two defs of one effect share its SkillAlone row (the first's).
  void Define(const std::vector<skill_test::EffectDef>& defs) {
    std::vector<std::string> battle, alone;
    std::vector<int32_t> seen;
    for (size_t i = 0; i < defs.size(); ++i) {
      const skill_test::EffectDef& d = defs[i];
      battle.push_back(std::to_string(kFirstSkill + static_cast<int32_t>(i)) + "|0|1||" + std::to_string(d.effect) +
                       "|||0|" + d.s + "|");
      if (std::find(seen.begin(), seen.end(), d.effect) != seen.end()) continue;
      seen.push_back(d.effect);
      alone.push_back(std::to_string(d.effect) + "|test|" + d.attrs + "||0|" + d.e + "|");
    }
    own.reset();  // the models of an earlier Define go before the new ones take their place
    Rows(battle, alone);
    (*own)->WeaponStatModel().Init();
  }
  // Grants skill i (each call a new install); the grant, none when nothing was installed.
  SkillBase* Grant(EntityBase* e, size_t i, const SkillArgs& args = {}) {
    const size_t before = e->skillsOverlyingList.size();
    e->AddSkillOverLying(kFirstSkill + static_cast<int32_t>(i), args);
    return e->skillsOverlyingList.size() > before ? e->skillsOverlyingList.back().get() : nullptr;
  }
  template <typename T = SkillAloneBase>
  static T* EffectOf(SkillBase* skill) {
    return skill != nullptr && !skill->Effects().empty() ? dynamic_cast<T*>(skill->Effects().front().get()) : nullptr;
  }

  // GameLogic.Random answers these in order (then 0).
  void Draws(std::deque<int32_t> draws) {
    mDraws = std::move(draws);
    GameLogic::ScriptedRange = [this](int32_t min, int32_t) {
      if (mDraws.empty()) return min;
      const int32_t r = mDraws.front();
      mDraws.pop_front();
      return r;
    };
  }

  // The hero placed in the next room: the skill objects' registry hears it first, as in the battle.
  void EnterRoom(int32_t id, RoomGenerateBase::RoomType type = RoomGenerateBase::RoomType::eNormal) {
    SkillAloneAttrGoodBase::OnGotoNextRoom();
    RoomGenerateBase::Room room;
    room.RoomID = id;
    room.roomType = type;
    release->Mode()->OnGotoNextRoom(room);
  }
  void OpenDoor(int32_t id = 1) {
    RoomGenerateBase::Room room;
    room.RoomID = id;
    release->Mode()->OnOpenDoor(room);
  }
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
