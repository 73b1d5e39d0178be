// The hero skill tests' arena: the battle's hero with full energy, a move joystick, a recorder of its
// heals and of every shot the skills fire (bullet id, spot, facing and the battle time it left), and
// enemies to aim at.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Time.h"
#include "src/battle/entity/EntityManager.h"
#include "src/battle/entity/ScrollCircle.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/SkillAloneHero.h"
#include "src/battle/skill/effects/HeroSkillSupport.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Hero.h"
#include "tests/battle/skill/SkillTestSupport.h"

namespace hero_skill_test {

struct Shot {
  int32_t id = 0;
  engine::Vector3 at;
  float yaw = 0.0f;
  float time = 0.0f;
  bool clear = false, crit = false, effect = false;
};

}  // namespace hero_skill_test

class HeroSkillTest : public SkillTest {
 protected:
  // Out of line, in HeroSkillTestSupport.cpp: compiled once, not in every hero skill test.
  void SetUp() override;
  void TearDown() override;

  // The test's own skill rows; a second call replaces the first.
  void Table(const std::vector<std::string>& battle, const std::vector<std::string>& alone);
  float Now() const { return engine::Time::time() - start; }

  // The battle's hero with base attack `attack`, full energy and a move joystick, holding the skill row.
  entity_test::TestHero* Hero(int32_t skillId, int64_t attack = 1000, int64_t maxHP = 1000);
  // Enemies in a row in front of the hero.
  std::vector<EntityBase*> Enemies(int count);
  // A double tap with full energy.
  void Tap(EntityHero* hero);
  // Frames of 1/60 s until `seconds` of battle time have passed since the test began.
  void RunTo(float seconds);
  // The recovers the hero was sent, in order.
  std::vector<int64_t> Heals() const;
  std::vector<int32_t> ShotIds() const;
  // What a use may change on the hero, written out so that a difference shows by name.
  static std::string State(EntityHero* hero);
  static bool MoveJoyHeard();

  std::vector<hero_skill_test::Shot> shots;
  std::vector<int64_t> slopeAttacks;
  RecordingCtrl* heals = nullptr;
  float start = 0.0f;
};
