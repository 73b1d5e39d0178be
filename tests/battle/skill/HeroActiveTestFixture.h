// The fixture of the heroes' active skill tests, shared by HeroActiveSkillsTest.cpp,
// HeroActiveUsesTest.cpp and HeroActiveMoreTest.cpp: one file for all of the tests took too long to
// compile.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/battle/entity/monster/EntityBabyBase.h"
#include "tests/battle/skill/HeroSkillTestSupport.h"

namespace hero_active_test {

// Each active skill with the arguments of its row (own row, or the skill row for 9110101, 9110111 and
// 9110121) and the length of one use.
struct Active {
  int32_t effect;
  const char* own;
  const char* skill;
  float length;
};

inline const std::vector<Active>& Actives() {
  static const std::vector<Active> all = {
      {9110011, "9110011;4;20", "", 2.0f},         {9110021, "70;30", "", 3.5f},
      {9110031, "2;30;20", "", 2.0f},              {9110041, "150;20", "", 4.0f},
      {9110051, "1;2;5", "", 1.2f},                {9110061, "2;20;30;20", "", 2.0f},
      {9110071, "0.5;2.5;1.5;100", "", 3.0f},      {9110081, "0.5;3;50", "", 1.25f},
      {9110091, "9110091;30;2", "", 2.0f},         {9110101, "", "9110101;3;1.5;0.5;0.5;30;1", 3.0f},
      {9110111, "", "2,50;3,30;6,20;2;0.5;0", 2.0f}, {9110121, "", "2;20;20;20;10", 2.0f},
  };
  return all;
}

class HeroActiveTest : public HeroSkillTest {
 protected:
  // The hero holding skill 9800100 whose effect is the given class with these arguments.
  EntityHero* HeroWith(int32_t effect, const std::string& own, const std::string& skill, int64_t attack = 1000) {
    Table({"9800100|0|1||" + std::to_string(effect) + "|||0|" + skill + "|"},
         {std::to_string(effect) + "|active|||0|" + own + "|"});
    return Hero(9800100, attack);
  }
  EntityHero* HeroWith(const Active& a) { return HeroWith(a.effect, a.own, a.skill); }
  static bool Using(EntityHero* hero) {
    auto it = hero->skillsList.find(9800100);
    if (it == hero->skillsList.end() || it->second->Effects().empty()) return false;
    auto* skill = dynamic_cast<SkillAloneHero*>(it->second->Effects().front().get());
    return skill != nullptr && skill->IsUsingSkill();
  }
  static float AttackSpeed(EntityBase* e) { return e->m_EntityData->attribute.AttackSpeed.Value; }
  static int64_t AttackModify(EntityBase* e) { return e->m_EntityData->attribute.AttackModify.ValueLong(); }
  std::vector<float> ShotTimes(int32_t id) const {
    std::vector<float> out;
    for (const auto& s : shots)
      if (s.id == id) out.push_back(s.time);
    return out;
  }
  static void ExpectTimes(const std::vector<float>& times, const std::vector<float>& expected) {
    ASSERT_EQ(times.size(), expected.size());
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[0], expected[i], 1.5f / 60.0f) << i;
  }
};

class HeroPetsTest : public HeroActiveTest {
 protected:
  std::vector<EntityBabyBase*> Pets(EntityHero* hero) {
    std::vector<EntityBabyBase*> out;
    hero->m_EntityData->ForEachBaby([&out](EntityBabyBase* pet) { out.push_back(pet); });
    return out;
  }
  std::vector<int32_t> Shown(EntityHero* hero) {
    std::vector<int32_t> out;
    for (EntityBabyBase* pet : Pets(hero))
      if (pet->gameObject()->activeSelf()) out.push_back(pet->ClassID);
    return out;
  }
};

}  // namespace hero_active_test
