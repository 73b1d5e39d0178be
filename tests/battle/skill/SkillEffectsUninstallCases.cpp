/*
 * Supplies the uninstall test with the effects to install and with a text snapshot of an entity.
 * The test takes one snapshot before the installs and compares it with another after the removals,
 * so a value left behind shows up as a difference in the text. A field that is not written out
 * here is not compared.
 */
#include "tests/battle/skill/SkillEffectsUninstallCases.h"

#include <sstream>

#include "src/battle/entity/EntityRotate.h"
#include "tests/battle/skill/SkillEffectsTestSupport.h"

namespace skill_uninstall_test {

using skill_test::EffectDef;

// The position in this list is the index passed to Grant, so the entry at 0 becomes skill 9700000.
// The uninstall test also grants index 0 by number for the "AngelSoul" shield, so 10000015 has to
// stay first; the other effects it needs singly are looked up by id.
const std::vector<EffectDef>& AllEffects() {
  // Built on the first call and kept, so the returned reference stays valid between calls.
  static const std::vector<EffectDef> defs = {
      {10000015, "", "20;1"}, {10000021, "10", ""}, {10000025, "", "100;20;20;2;3"}, {10000035, "", "100;20"},
      {10000045, "", "20;5"}, {10000051, "100;1;1", ""}, {10000065, "", "2;50"}, {10000075, "", "2"},
      {1002, "1017", ""}, {1005, "2", ""}, {1038, "1", ""}, {1039, "300", ""}, {1050, "200", ""}, {1051, "2", ""},
      {1053, "0.2", ""}, {1057, "", ""}, {1064, "5;1017", ""}, {1065, "1;10;1017", ""}, {1066, "1017", ""},
      {1067, "10;1017", ""}, {1079, "1017", ""}, {1081, "90;Attack% + 20", ""}, {1082, "1;1017", ""},
      {1084, "3;MoveSpeed% + 30", ""},
      {1006, "", "0.5"}, {1007, "", ""}, {1008, "", ""}, {1009, "", ""}, {1010, "", "500"}, {1011, "", "300"},
      {1017, "", "", "Attack% + 5"}, {1018, "", "", "ArrowEjectCount + 1"}, {1019, "", "", "BulletSide + 1"},
      {1020, "", ""}, {1021, "0.8", ""}, {1024, "", ""}, {1025, "", ""}, {1026, "", ""}, {1028, "50", ""},
      {1031, "0.5;3", ""}, {1040, "", ""}, {1041, "", ""}, {1049, "", ""}, {1054, "", ""}, {1058, "", ""},
      {1059, "", "1.5;2"}, {1061, "", ""}, {1063, "", ""}, {1068, "", ""}, {1069, "101:x", ""},
      {1100, "ClearReward:ExpGet% + 5", ""}, {1101, "KillReward:ExpGet% + 1;Limit + 500", ""},
      {1103, "SameHitTime + 1000;SameHitReduce + 3000", ""}, {1106, "EnemyHpMax% + 20;EnemyDamageValue% + 10", ""},
      {1110, "1017", ""}, {2001, "", ""}, {3001, "3", "", "Defence% + 10"}, {3002, "0.9;3000", ""}, {3003, "2000", ""},
      {3004, "", "", "CritRate% + 5"}, {3005, "", ""}, {6968, "", ""}, {6969, "CallID + 1;Time + 1000;Weight + 50", ""},
      {9000000, "", "10"}, {9001, "", ""}, {9002, "", ""}, {9003, "", ""}, {9004, "", ""},
      // Objects in the room, bullets and strikes, the owner's pets.
      {10000055, "", "2;50"}, {1003, "1;0.5;1;3"}, {1012, "1;3;1"}, {1022, "1"}, {1014, "0.5;1"}, {1047, "0.5;1"},
      {1015, "", ""}, {1016, "1016_01;1;1031"}, {1023, "1"}, {1032, "", ""}, {1043, "0.5;1;0"},
      {1073, "1073_03;1;1031"}, {1004, "", ""}, {1029, "1"}, {1036, "0.5"}, {1037, "0.5"}, {1042, "1;1;5"},
      {1044, "1;0;0"}, {1046, "", ""}, {1052, "", ""}, {1070, "9110040;50;1"}, {1071, "1;1"}, {1072, "1"},
      {1074, "", ""}, {1076, "3004;1;1"}, {1078, "9110040;50;1"}, {1030, "Attack + 5"}, {1060, "", ""}, {1062, "", ""},
      {1083, "50;5"},
  };
  return defs;
}

// Reads the entity without changing it, so it can be called at any point of a test. One string
// lets a single comparison cover every value, and the labels tell which one differs.
std::string Numbers(EntityBase* e) {
  const EntityData& d = *e->m_EntityData;
  const EntityAttributeBase& a = d.attribute;
  std::ostringstream o;
  // The ten values after "flags" are written without separators: with only the first at 1 they
  // read 1000000000. Keep their order when adding one, or a failure becomes hard to trace to its
  // counter.
  o << "attack% " << a.AttackValue.ValuePercent() << " defence% " << a.DefenceValue.ValuePercent() << " speed% "
    << a.AttackSpeed.mValuePercent << " resist% " << a.Damage_Resistance.mValuePercent << " move% "
    << a.MoveSpeed.ValuePercent() << " killvamp " << a.KillVampirePercent.mValuePercent << " hitvamp "
    << a.HitVampirePercent.mValuePercent << " shield " << a.Shield.Value << " crit " << a.CritRate.mValuePercent
    << " flags " << d.mFlyStoneCount << d.mFlyWaterCount << d.mBulletThroughCount << d.mBulletLine << d.mBulletSputter
    << d.TurnTableCount << d.mBulletScaleCount << d.mOnlyDemonCount << d.mFrontShieldCount << d.MissHP_Count
    << " through " << d.mThroughEnemy << "/" << d.mThroughRatio << " create2 " << d.mHitCreate2 << " hp2attack "
    << d.mHP2AttackRatio << " zone " << d.mBulletSpeed1Ratio << "/" << d.mBulletSpeed1Range << " hitted "
    << d.mBulletSpeedHittedCount << "/" << d.mBulletSpeedHitted << "/" << d.mBulletSpeedHittedTime << " interval "
    << d.HittedInterval << " undead " << d.mUnDead << " immune " << d.ImmuneShieldCount << " calls "
    << d.mCallWeight.GetAllWeight() << " falls " << d.mAttackMeteorite.GetAllWeight() << " light " << d.mLight45
    << " pets " << d.mBabyResistBulletCount << "/" << d.mBabyAttributes.size() << " elements";
  // Zero counts are written too, so an entry added to this list and left at 0 still changes the
  // text.
  for (const auto& [type, data] : d.mBuffAttrList) o << " " << data.count;
  o << " shields";
  // Here a zero is skipped: a shield that was raised to 200 and taken back to 0 reads the same as
  // one that never existed.
  for (const auto& [name, value] : d.HpShieldList)
    if (name != "AngelSoul" && value != 0) o << " " << name << "=" << value;
  // Subscriber counts catch a handler that stays connected after its skill is gone, even when no
  // number has changed yet. An orbit group that was never made counts as 0, the same as an empty
  // one.
  o << " events " << e->OnWillDead.Count() << e->OnHpShieldBreak.Count() << e->OnUsingHeroSkill.Count()
    << e->OnMonsterDeadAction.Count() << e->Event_OnAttack.Count() << e->OnHitted.Count() << e->OnMiss.Count()
    << e->OnChangeHPAction.Count() << e->OnInBossRoom.Count() << e->OnMissAngel.Count() << e->OnKillAction.Count()
    << e->OnMoveEvent.Count() << e->OnImmuneShield.Count() << e->Event_PositionBy.Count() << e->OnLight45.Count()
    << " orbits " << (e->mRotateAttribute ? e->mRotateAttribute->Count() : 0) << (e->mRotateSword ? e->mRotateSword->Count() : 0)
    << (e->mRotateShield ? e->mRotateShield->Count() : 0);
  // Only a hero has this dictionary; for a monster the cast gives null and the part is left out,
  // which is harmless as an entity is compared only with itself.
  if (auto* hero = dynamic_cast<EntityHero*>(e)) o << " same " << hero->SameDamageReduceDict.size();
  return o.str();
}

}  // namespace skill_uninstall_test
