/*
 * Checks how BattleLogic builds a hit and how it delivers one. The builders return a HitStruct
 * whose kind, cause, sound and bullet are compared with a table of expected values. The senders
 * are judged by what reaches a recording controller on the target, which the fixture's Make
 * attaches and keeps in rec. A last test pins the exact spelling of the element names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/core/GameLogic.h"
#include "tests/battle/entity/EntityTestSupport.h"

namespace {

class HitCommandTest : public EntityTest {
 protected:
  // An entity of CharacterStat row 3001, whose hit sound is its HittedEffectID; its commands are
  // recorded in rec.
  EntityBase* Make() {
    EntityBase* t = engine::GameObject::Create("Target")->AddComponent<EntityBase>();
    t->m_EntityData = std::make_unique<EntityData>();
    t->m_EntityData->Init(t, 3001);
    rec = t->AddController<RecordingCtrl>();
    return t;
  }
  // Follows the entity made last: a second Make in one test would redirect it, and the first
  // target's commands would no longer be seen here.
  RecordingCtrl* rec = nullptr;
};

TEST_F(HitCommandTest, BuildersSetKindCauseAndSound) {
  EntityBase* src = Make();
  const int32_t own = src->HittedEffectID();
  // A zero here would make the rows expecting the entity's own sound indistinguishable from those
  // expecting none.
  ASSERT_NE(own, 0);
  HitBulletStruct bullet;
  HitStruct answered = BattleLogic::GetBulletHitStruct(src, -10, HitType::Crit, &bullet, 7);
  // Element and buff are set away from their neutral values so that the check on the rebound below
  // can show that neither is carried back.
  answered.element = EElementType::eFire;
  answered.buffid = 3;
  struct Case {
    const char* name;
    HitStruct hs;
    // For the trap and skill rows src only lends its hit sound and must not become the source,
    // hence null.
    EntityBase* source;
    // A positive bullet amount overrides the requested kind: 5 with Crit gives Add, while 0 with
    // Crit stays Crit. Recover gives Add even for -4.
    HitType type;
    HitSourceType cause;
    // A given id wins (7 and 9); without one the entity's own sound is used, or 0 when there is no
    // entity. Rebounds carry 0.
    int32_t sound;
    bool bullet;
  } cases[] = {
      {"bullet crit", BattleLogic::GetBulletHitStruct(src, -10, HitType::Crit, &bullet, 7), src, HitType::Crit,
       HitSourceType::eBullet, 7, true},
      {"bullet heal is Add", BattleLogic::GetBulletHitStruct(src, 5, HitType::Crit, &bullet), src, HitType::Add,
       HitSourceType::eBullet, own, true},
      {"zero keeps the kind", BattleLogic::GetBulletHitStruct(nullptr, 0, HitType::Crit, nullptr), nullptr, HitType::Crit,
       HitSourceType::eBullet, 0, false},
      {"trap with the entity's sound", BattleLogic::GetTrapHitStruct(src, -3), nullptr, HitType::Normal,
       HitSourceType::eTrap, own, false},
      {"trap sound given", BattleLogic::GetTrapHitStruct(src, -3, 9), nullptr, HitType::Normal, HitSourceType::eTrap, 9,
       false},
      {"body default sound", BattleLogic::GetBodyHitStruct(src, -3), src, HitType::Normal, HitSourceType::eBody, 4100001,
       false},
      {"skill", BattleLogic::GetSkillHitStruct(src, -3), nullptr, HitType::Normal, HitSourceType::eSkill, own, false},
      {"rebound of damage", BattleLogic::GetReboundHitStruct(src, answered), src, HitType::Rebound,
       HitSourceType::eBullet, 0, false},
      {"rebound of a heal", BattleLogic::GetReboundHitStruct(src, BattleLogic::GetRecoverStruct(4)), src, HitType::Add,
       HitSourceType::eRecover, 0, false},
      {"recover", BattleLogic::GetRecoverStruct(-4), nullptr, HitType::Add, HitSourceType::eRecover, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.hs.source, c.source) << c.name;
    EXPECT_EQ(c.hs.type, c.type) << c.name;
    EXPECT_EQ(c.hs.sourcetype, c.cause) << c.name;
    EXPECT_EQ(c.hs.soundid, c.sound) << c.name;
    EXPECT_EQ(c.hs.bulletdata != nullptr, c.bullet) << c.name;
    EXPECT_EQ(c.hs.real_hit, 0) << c.name;
  }
  const HitStruct rebound = BattleLogic::GetReboundHitStruct(src, answered);
  EXPECT_EQ(rebound.element, EElementType::eNone);
  EXPECT_EQ(rebound.buffid, 0);
  const HitStruct buff = BattleLogic::GetBuffHitStruct(src, -3, EElementType::eFire, 12);
  EXPECT_EQ(buff.element, EElementType::eFire);
  EXPECT_EQ(buff.buffid, 12);
}

TEST_F(HitCommandTest, SendersReachLiveTargetsOnly) {
  EntityBase* t = Make();
  BattleLogic::SendHit_Body(t, nullptr, 0);
  BattleLogic::SendHit_Body(t, nullptr, 5);  // contact never heals
  EXPECT_TRUE(rec->hits.empty());
  BattleLogic::SendHit_Body(t, nullptr, -5);
  BattleLogic::SendHit_Bullet(t, nullptr, -5, HitType::Normal, nullptr);
  BattleLogic::SendHit_Trap(t, -2);
  BattleLogic::Send_Recover(t, 8);
  BattleLogic::SendBuff(t, 1001, {0.5f});
  // Body, bullet, trap and recover arrive in the order sent, so indexes 1 to 3 below are bullet,
  // trap and recover. The buff goes to its own list and does not count here.
  ASSERT_EQ(rec->hits.size(), 4u);
  EXPECT_EQ(rec->hits[1].soundid, t->HittedEffectID());  // the target's own hit sound
  EXPECT_EQ(rec->hits[2].soundid, t->HittedEffectID());
  EXPECT_EQ(rec->hits[3].type, HitType::Add);
  ASSERT_EQ(rec->buffs.size(), 1u);
  EXPECT_EQ(rec->buffs[0].entity, nullptr);
  engine::Object::Destroy(t->gameObject());
  // Neither a destroyed target nor a null one may record anything, so the count stays at the 4
  // from before.
  BattleLogic::SendHit_Skill(t, -5);
  BattleLogic::SendHit_Skill(nullptr, -5);
  EXPECT_EQ(rec->hits.size(), 4u);
}

TEST_F(HitCommandTest, ElementNamesAreExact) {
  EXPECT_EQ(BattleLogic::GetElement("Att_Fire"), EElementType::eFire);
  EXPECT_EQ(BattleLogic::GetElement("Att_SoulBlade"), EElementType::eSoulBlade);
  EXPECT_EQ(BattleLogic::GetElement("att_fire"), EElementType::eNone);
  // A name has to match as a whole; containing a known word such as Fire is not enough.
  EXPECT_EQ(BattleLogic::GetElement("Att_ThunderFire"), EElementType::eNone);
  EXPECT_EQ(BattleLogic::GetElement(""), EElementType::eNone);
}

}  // namespace
