/*
 * Turns a list of effect definitions into table rows, installs the resulting skills on entities,
 * scripts the random draws and raises the room events. Define has to run before Grant, because
 * both build a skill id from the definition's index: index 2 is skill 9700002. The scripted draws
 * live in the fixture.
 */
#include "tests/battle/skill/SkillEffectsTestSupport.h"

#include "tests/tables/TablesTestSupport.h"

void SkillEffectsTest::TearDown() {
  // The hook captures this fixture, so it must not outlive it.
  GameLogic::ScriptedRange = nullptr;
  SkillTest::TearDown();
}

void SkillEffectsTest::Define(const std::vector<skill_test::EffectDef>& defs) {
  std::vector<std::string> battle, alone;
  std::vector<int32_t> seen;
  for (size_t i = 0; i < defs.size(); ++i) {
    const skill_test::EffectDef& d = defs[i];
    battle.push_back(std::to_string(kFirstSkill + static_cast<int32_t>(i)) + "|0|1||" + std::to_string(d.effect) +
                     "|||0|" + d.s + "|");
    // Two definitions of effect 1021 give two battle rows but one row of its own.
    if (std::find(seen.begin(), seen.end(), d.effect) != seen.end()) continue;
    seen.push_back(d.effect);
    alone.push_back(std::to_string(d.effect) + "|test|" + d.attrs + "||0|" + d.e + "|");
  }
  own.reset();  // the models of an earlier Define go before the new ones take their place
  Rows(battle, alone);
  (*own)->WeaponStatModel().Init();
}

SkillBase* SkillEffectsTest::Grant(EntityBase* e, size_t i, const SkillArgs& args) {
  // Comparing sizes keeps a refused install from returning an older skill.
  const size_t before = e->skillsOverlyingList.size();
  e->AddSkillOverLying(kFirstSkill + static_cast<int32_t>(i), args);
  return e->skillsOverlyingList.size() > before ? e->skillsOverlyingList.back().get() : nullptr;
}

void SkillEffectsTest::Draws(std::deque<int32_t> draws) {
  mDraws = std::move(draws);
  GameLogic::ScriptedRange = [this](int32_t min, int32_t) {
    // An exhausted script answers with the lower bound.
    if (mDraws.empty()) return min;
    const int32_t r = mDraws.front();
    mDraws.pop_front();
    return r;
  };
}

void SkillEffectsTest::EnterRoom(int32_t id, RoomGenerateBase::RoomType type) {
  SkillAloneAttrGoodBase::OnGotoNextRoom();
  RoomGenerateBase::Room room;
  room.RoomID = id;
  room.roomType = type;
  release->Mode()->OnGotoNextRoom(room);
}

void SkillEffectsTest::OpenDoor(int32_t id) {
  RoomGenerateBase::Room room;
  room.RoomID = id;
  release->Mode()->OnOpenDoor(room);
}
