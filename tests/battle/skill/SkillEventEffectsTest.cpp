// The effects that react to the owner's events, the run's rooms and clocks: last-chance revival, the
// shields that re-arm or come with each room, counted attacks and hits, gold from kills, the HP-threshold
// and room-start attributes and the argument checks; what each leaves behind when it is removed.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/BattleLinks.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

using skill_test::EffectDef;

namespace {

class SkillEventEffectsTest : public SkillEffectsTest {
 protected:
  // A monster of 1000 HP that records the buffs and hits it is sent.
  std::pair<EntityBase*, RecordingCtrl*> Recorded(engine::Vector3 at = {}) {
    EntityBase* e = Fighter(11, at);
    return {e, e->AddController<RecordingCtrl>()};
  }
  static int Count(const RecordingCtrl* rec, int32_t buffId) {
    int n = 0;
    for (const auto& b : rec->buffs) n += b.buffId == buffId ? 1 : 0;
    return n;
  }
};

TEST_F(SkillEventEffectsTest, LastChanceSavesWithinItsLimitForTheWholeBattle) {
  struct Case {
    const char* name;
    std::string e;  // chance; HP %; MP %; duration; limit
    std::deque<int32_t> draws;
    std::vector<int64_t> hpAfterEachBlow;  // two deadly blows with a room change between
    int buffs;
  };
  const std::vector<Case> cases = {
      {"limit 1 saves once, also in a later room", "50;20;0;2;1", {49, 0}, {200, 0}, 1},
      {"chance 0 never saves", "0;20;0;2;5", {0, 0}, {0, 0}, 0},
      {"a failed roll lets it die", "50;20;0;2;5", {50, 50}, {0, 0}, 0},
      {"0 % HP: it still dies, and the use counts", "100;0;0;2;1", {0, 0}, {0, 0}, 1},
      {"limit 2 saves twice", "100;30;0;2;2", {0, 0}, {300, 300}, 2},
  };
  for (const Case& c : cases) {
    Define({{10000025, "", c.e}});
    auto [e, rec] = Recorded();
    Grant(e, 0);
    Draws(c.draws);
    std::vector<int64_t> hp;
    for (int blow = 0; blow < 2; ++blow) {
      if (HP(e) < 1) SetHP(e, 1000);  // a fresh life for the second blow when the first one killed
      e->m_EntityData->ChangeHP(nullptr, -5000);
      hp.push_back(HP(e));
      EnterRoom(2 + blow);
    }
    EXPECT_EQ(hp, c.hpAfterEachBlow) << c.name;
    EXPECT_EQ(Count(rec, 1003), c.buffs) << c.name << ": the protection buff per save";
    e->UnInstallAllSkills();
  }
}

TEST_F(SkillEventEffectsTest, AngelSoulReArmsAfterItsOwnBreakAndNotAfterUninstall) {
  Define({{10000015, "", "20;2"}});
  EntityBase* e = Fighter();
  SkillBase* skill = Grant(e, 0);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("AngelSoul"), 200);

  // Another named shield breaking starts nothing.
  e->m_EntityData->UpdateHpShieldValue(50, "Other");
  e->m_EntityData->SetHpShieldValue(0, "AngelSoul");
  e->OnHpShieldBreak("Other");
  Frames(60 * 3);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("AngelSoul"), 0);

  // Its own break re-arms after 2 s, not before.
  e->OnHpShieldBreak("AngelSoul");
  Frames(60 * 2 - 6);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("AngelSoul"), 0);
  Frames(12);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("AngelSoul"), 200);

  // A re-arming still waiting ends with the effect: nothing is armed after the uninstall.
  e->m_EntityData->SetHpShieldValue(0, "AngelSoul");
  e->OnHpShieldBreak("AngelSoul");
  Frames(30);
  skill->Uninstall();
  Frames(60 * 3);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("AngelSoul"), 0);
}

TEST_F(SkillEventEffectsTest, RoomEffectsActFromTheSecondRoom) {
  Define({{10000045, "", "20;5"}, {10000021, "10", ""}});
  EntityBase* e = Fighter();
  SkillBase* horn = Grant(e, 0);
  Grant(e, 1);
  SetHP(e, 500);
  Frames(60);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("TaurusHorn"), 0) << "the first room gets nothing";
  EXPECT_EQ(HP(e), 500);

  EnterRoom(2);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("TaurusHorn"), 200);
  EXPECT_EQ(HP(e), 600) << "10 % of max HP healed";
  Frames(60 * 4);
  EnterRoom(3);  // a new room starts a new five seconds
  Frames(60 * 4);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("TaurusHorn"), 200);
  Frames(60 * 2);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("TaurusHorn"), 0);

  // Removed while its timer runs: the timer ends now, with the shield it was to take away.
  EnterRoom(4);
  horn->Uninstall();
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("TaurusHorn"), 0);
  Frames(60 * 6);
  EnterRoom(5);
  EXPECT_EQ(e->m_EntityData->GetHpShieldValue("TaurusHorn"), 0);
}

TEST_F(SkillEventEffectsTest, CountedAttacksAndHits) {
  Define({{10000065, "", "3;50"}, {10000075, "", "2"}});
  auto* owner = Hittable(Fighter<entity_test::TestHero>(1));
  owner->m_EntityData->attribute.AttackValue.InitValueCount(100);
  Grant(owner, 0);
  Grant(owner, 1);

  // Attacks while no enemy is there to be the hatred target are not counted.
  owner->Event_OnAttack();
  owner->Event_OnAttack();
  auto [target, rec] = Recorded({2, 0, 0});
  // Every third attack that has a target strikes it.
  std::vector<size_t> strikes;
  for (int attack = 0; attack < 6; ++attack) {
    owner->m_HatredTarget(target);
    owner->Event_OnAttack();
    strikes.push_back(rec->hits.size());
  }
  EXPECT_EQ(strikes, (std::vector<size_t>{0, 0, 1, 1, 1, 2}));
  ASSERT_FALSE(rec->hits.empty());
  EXPECT_EQ(rec->hits.front().before_hit, -50);
  EXPECT_EQ(rec->hits.front().element, EElementType::eThunder);
  EXPECT_EQ(rec->hits.front().source, owner);

  // Every second hit taken makes the following one miss.
  std::vector<int64_t> hp;
  for (int i = 0; i < 6; ++i) {
    BattleLogic::SendHit_Body(owner, target, -10);
    hp.push_back(HP(owner));
  }
  EXPECT_EQ(hp, (std::vector<int64_t>{990, 980, 980, 970, 960, 960}));
}

TEST_F(SkillEventEffectsTest, KillsGiveGoldWithinTheirBounds) {
  struct Case {
    std::string s;
    std::deque<int32_t> draws;  // per kill: the chance roll, then the amount
    float gold;
  };
  const std::vector<Case> cases = {
      {"30;5;5", {29, 5}, 5},
      {"30;5;5", {30}, 0},
      {"100;1;3", {0, 3, 0, 1}, 4},
  };
  for (const Case& c : cases) {
    Define({{10000051, c.s, ""}});
    EntityBase* e = Fighter();
    EntityBase* dead = Fighter(11, {1, 0, 0});
    Grant(e, 0);
    BattleModuleData* run = BattleLinks::Get().BattleData();
    const float before = run->GetGold();
    int32_t minSeen = 1000, maxSeen = -1;
    GameLogic::ScriptedRange = nullptr;
    Draws(c.draws);
    auto scripted = GameLogic::ScriptedRange;
    GameLogic::ScriptedRange = [&](int32_t min, int32_t max) {
      if (min != 0 || max != 100) minSeen = std::min(minSeen, min), maxSeen = std::max(maxSeen, max);
      return scripted(min, max);
    };
    const size_t kills = c.draws.size() > 2 ? 2 : 1;
    for (size_t k = 0; k < kills; ++k) e->OnMonsterDeadAction(dead);
    e->OnMonsterDeadAction(nullptr);  // a kill without a dead entity is ignored
    EXPECT_FLOAT_EQ(run->GetGold() - before, c.gold) << c.s;
    if (c.gold > 0) {
      const int32_t lo = std::stoi(c.s.substr(c.s.find(';') + 1));
      EXPECT_EQ(minSeen, lo) << "the lower bound is included";
      EXPECT_EQ(maxSeen, std::stoi(c.s.substr(c.s.rfind(';') + 1)) + 1) << "the upper bound is included";
    }
    e->UnInstallAllSkills();
  }
}

TEST_F(SkillEventEffectsTest, HPThresholdAttributeFollowsTheFractionAndLeavesWithTheEffect) {
  Define({{1081, "30;Attack% + 20", ""}});
  EntityBase* e = Fighter();
  auto attack = [e] { return e->m_EntityData->attribute.AttackValue.ValuePercent(); };
  const int64_t base = attack();
  SkillBase* skill = Grant(e, 0);
  struct Step {
    int64_t hp;
    int64_t bonus;
  };
  const std::vector<Step> steps = {{400, 0}, {299, 2000}, {250, 2000}, {300, 0}, {900, 0}, {100, 2000}};
  for (const Step& s : steps) {
    SetHP(e, s.hp);
    EXPECT_EQ(attack() - base, s.bonus) << "at " << s.hp << " HP of 1000";
  }
  // Removed below the threshold: the attribute goes with it.
  skill->Uninstall();
  EXPECT_EQ(attack(), base);
  SetHP(e, 50);
  EXPECT_EQ(attack(), base);
}

TEST_F(SkillEventEffectsTest, RoomStartAttributeAppliesOnceAndTheOlderTimerEndsIt) {
  Define({{1084, "3;MoveSpeed% + 30", ""}});
  EntityBase* e = Fighter();
  auto speed = [e] { return e->m_EntityData->attribute.MoveSpeed.ValuePercent(); };
  const int64_t base = speed();
  SkillBase* skill = Grant(e, 0);
  EnterRoom(2);
  EXPECT_EQ(speed() - base, 3000);
  Frames(60 * 2);
  EnterRoom(3);
  EXPECT_EQ(speed() - base, 3000) << "a room entered while it is on does not stack it";
  Frames(60 + 6);
  EXPECT_EQ(speed(), base) << "the first room's timer ends it";
  Frames(60 * 3);
  EXPECT_EQ(speed(), base);
  EnterRoom(4);
  skill->Uninstall();
  EXPECT_EQ(speed(), base);
  Frames(60 * 4);
  EXPECT_EQ(speed(), base);
}

TEST_F(SkillEventEffectsTest, ArgumentChecksReportAndLeaveTheEffectWithoutBehaviour) {
  struct Case {
    int32_t effect;
    std::string s;
    std::string report;
  };
  const std::vector<Case> cases = {
      {1064, "3", "SkillAlone1064:SkillAlone1064 m_SkillData.Args.Length = 1"},
      {1065, "3;6", "SkillAlone1065:SkillAlone1065 m_SkillData.Args.Length = 2"},
      {1066, "", "SkillAlone1066:SkillAlone1066 m_SkillData.Args.Length = 0"},
      {1067, "2", "SkillAlone1067:SkillAlone1067 m_SkillData.Args.Length = 1"},
      {1081, "30", "SkillAlone1081:SkillID:9700000 args.length:1 != 2"},
      {1081, "x;Attack% + 20", "SkillAlone1081:SkillID:9700000 args[0] is not a float type."},
      {1081, "30;Attack%", "SkillAlone1081:SkillID:9700000 args[1] is invalid."},
      {1082, "5;x", "SkillAlone1082:SkillID:9700000 args[1] is not a int type."},
      {1082, "x;1017", "SkillAlone1082:SkillID:9700000 args[0] is not a float type."},
      {1084, "3; ", "SkillAlone1084:SkillID:9700000 args[1] is null."},
      {1084, "3", "SkillAlone1084:SkillID:9700000 args.length:1 != 2"},
  };
  for (const Case& c : cases) {
    Define({{c.effect, c.s, ""}});
    auto [e, rec] = Recorded();
    Hittable(e);
    EntityBase* near = Fighter(11, {1, 0, 0});
    const RecordingCtrl* nearRec = near->AddController<RecordingCtrl>();
    const int64_t attack = e->m_EntityData->attribute.AttackValue.ValuePercent();
    engine::LogCapture log;
    SkillBase* skill = Grant(e, 0);
    EXPECT_TRUE(log.Contains(c.report)) << c.effect << " [" << c.s << "]: " << log.Text();
    // No behaviour: kills, hits, low HP, rooms and time change nothing.
    e->OnMonsterDeadAction(near);
    BattleLogic::SendHit_Body(e, near, -800);
    EnterRoom(2);
    Frames(60 * 6);
    EXPECT_TRUE(nearRec->buffs.empty()) << c.effect;
    EXPECT_EQ(Count(rec, 1017), 0) << c.effect;
    EXPECT_EQ(e->m_EntityData->attribute.AttackValue.ValuePercent(), attack) << c.effect;
    skill->Uninstall();
  }
}

}  // namespace
