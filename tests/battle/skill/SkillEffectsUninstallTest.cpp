// Every effect of the event, flag, weapon, condition and element families installed at once on a hero
// and a monster, ten seconds of a fight (kills, hits both ways, dodges, attacks, the active skill, rooms,
// doors, the boss room, the angel window, moves, walking and stops), then every skill removed: the numbers, flags,
// elements, shields, subscriptions, clocks, orbits and placed objects are back where they started, and nothing
// acts afterwards (no falling bullet from a removed entry either).
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "engine/tween/Tweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityRotate.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/skill/SkillAloneAttrGoodBase.h"
#include "src/battle/skill/SkillAloneGoodCtrlBase.h"
#include "src/battle/skill/SkillCreateBase.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/battle/weapon/RegisterWeapon.h"
#include "src/battle/weapon/WeaponBase.h"
#include "src/core/Registries.h"
#include "src/core/TimeClock.h"
#include "src/core/Updater.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"
#include "tests/battle/skill/SkillEffectsUninstallCases.h"

using skill_test::EffectDef;

namespace {

using skill_uninstall_test::AllEffects;
using skill_uninstall_test::Numbers;

template <typename T>
int ActiveOf() {
  int n = 0;
  for (T* c : engine::Object::FindObjectsOfType<T>()) n += c->gameObject()->activeInHierarchy() ? 1 : 0;
  return n;
}

class SkillEffectsUninstallTest : public SkillEffectsTest {
 protected:
  static size_t IndexOf(int32_t effect) {
    for (size_t i = 0; i < AllEffects().size(); ++i)
      if (AllEffects()[i].effect == effect) return i;
    return 0;
  }
  std::string World() {
    std::ostringstream o;
    BattleModuleData* run = BattleLinks::Get().BattleData();
    o << "rooms " << release->Mode()->OnGotoNextRoom.Count() << " doors " << release->Mode()->OnOpenDoor.Count()
      << " clocks " << TimeClock::Count() << " updates " << Updater::GetUpdater()->UpdateCount() << " enemy "
      << run->EnemyHpMaxPercent() << " tweens " << engine::Tweens::ActiveCount() << " objects "
      << SkillAloneAttrGoodBase::Count() << " clouds " << ActiveOf<SkillCreateBase>() << " patches "
      << ActiveOf<SkillAloneGoodCtrlBase>();
    return o.str();
  }
  // One second of a fight between hero and monster; the room changes on the given seconds.
  void Fight(EntityHero* hero, EntityBase* monster, EntityBase* victim, int second) {
    hero->m_HatredTarget(monster);
    for (EntityBase* e : {static_cast<EntityBase*>(hero), monster}) {
      EntityBase* other = e == hero ? monster : static_cast<EntityBase*>(hero);
      e->OnMonsterDeadAction(victim);
      e->OnKillAction(victim, {});
      e->Event_OnAttack();
      BattleLogic::SendHit_Body(e, other, -30);
      e->OnMiss();
      e->OnMoveEvent(second % 2 == 0);
      e->m_MoveCtrl.SetMovingInternal(second % 2 == 0);
      for (int step = 0; step < 4; ++step) e->SetPositionByInternal({second % 2 == 0 ? 0.4f : -0.4f, 0, 0});
      e->OnLight45(other);
      e->OnUsingHeroSkill();
    }
    if (second % 3 == 2) {
      EnterRoom(second / 3 + 2, second == 8 ? RoomGenerateBase::RoomType::eBoss : RoomGenerateBase::RoomType::eNormal);
      hero->OnInBossRoom();
      OpenDoor(second / 3 + 2);
    }
    if (second == 5) hero->OnMissAngel();
    Frames(60);
  }
};

TEST_F(SkillEffectsUninstallTest, EverythingComesBackAndNothingActsAfterwards) {
  Registries::Game().Fill({RegisterWeapon});
  Define(AllEffects());
  auto* hero = Hittable(Fighter<entity_test::TestHero>(1, {}, 1000000000));
  hero->IsMpChargeable = true;
  hero->m_EntityData->MaxMP = 100;
  // The strikes, blasts and bullets hit them: they live through the fight.
  EntityBase* monster = Hittable(Fighter(11, {2, 0, 0}, 1000000000));
  EntityBase* victim = Fighter(11, {3, 0, 1}, 1000000000);
  hero->m_EntityData->InitAfter();
  monster->m_EntityData->InitAfter();
  // What stays by design is there before the count starts: the "AngelSoul" shield (with its view), a
  // changed weapon and the owner's three turning groups of orbiting objects.
  for (EntityBase* e : {static_cast<EntityBase*>(hero), monster}) {
    Grant(e, 0)->Uninstall();
    for (int32_t effect : {1024, 1015, 1016, 1073}) Grant(e, IndexOf(effect))->Uninstall();
  }
  // And the bullet pools' trimming timers, which start with their first bullet.
  for (BulletManager* pool : {release->Bullet(), release->PlayerBullet()})
    if (engine::GameObject* o = pool->Get(3001)) pool->Cache(3001, o);
  const std::string heroBefore = Numbers(hero), monsterBefore = Numbers(monster), worldBefore = World();

  for (size_t i = 0; i < AllEffects().size(); ++i) {
    ASSERT_NE(Grant(hero, i), nullptr) << AllEffects()[i].effect;
    ASSERT_NE(Grant(monster, i), nullptr) << AllEffects()[i].effect;
  }
  EXPECT_NE(Numbers(hero), heroBefore);
  for (int second = 0; second < 10; ++second) Fight(hero, monster, victim, second);

  hero->UnInstallAllSkills();
  monster->UnInstallAllSkills();
  Frames(60 * 6);  // the buffs they sent run out
  EnterRoom(20);    // and the objects bound to the last room end with it
  EXPECT_EQ(Numbers(hero), heroBefore);
  EXPECT_EQ(Numbers(monster), monsterBefore);
  EXPECT_EQ(World(), worldBefore);

  // Nothing of them acts any more.
  RecordingCtrl* heroRec = hero->AddController<RecordingCtrl>();
  RecordingCtrl* monsterRec = monster->AddController<RecordingCtrl>();
  RecordingCtrl* victimRec = victim->AddController<RecordingCtrl>();
  const float mp = hero->m_EntityData->CurrentMP;
  const float gold = BattleLinks::Get().BattleData()->GetGold();
  const int64_t hp = HP(hero);
  int falls = 0;
  for (BulletManager* pool : {release->Bullet(), release->PlayerBullet()})
    pool->Event_SlopeBullet += [&falls](EntityBase*, int32_t, engine::Vector3, engine::Vector3, int64_t) { ++falls; };
  for (int second = 10; second < 14; ++second) {
    hero->OnMonsterDeadAction(victim);
    hero->OnKillAction(victim, {});
    hero->OnMiss();
    hero->OnUsingHeroSkill();
    hero->Event_OnAttack();
    hero->OnHpShieldBreak("AngelSoul");
    EnterRoom(second);
    OpenDoor(second);
    Frames(60);
  }
  for (const RecordingCtrl* rec : {heroRec, monsterRec, victimRec}) {
    EXPECT_TRUE(rec->buffs.empty());
    EXPECT_TRUE(rec->hits.empty());
  }
  EXPECT_FLOAT_EQ(hero->m_EntityData->CurrentMP, mp);
  EXPECT_FLOAT_EQ(BattleLinks::Get().BattleData()->GetGold(), gold);
  EXPECT_EQ(HP(hero), hp);
  EXPECT_EQ(falls, 0) << "no falling bullet from a removed skill";
  EXPECT_EQ(Numbers(hero), heroBefore);
}

}  // namespace
