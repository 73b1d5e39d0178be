// Names the game's code shares as constants: joystick and class-name prefixes, attribute prefixes of
// pets and level-ups, the door tag, shield kinds, a few effect ids, and the vocabulary of attribute
// names that attribute strings use ("HPMax%" and the others; a name ending in "%" is a percentage).
#pragma once
#include <array>
#include <cstdint>
#include <string_view>

// Every member is a compile-time constant, so no instance is needed and nothing has to be set up
// before use. The texts are plain character pointers: == between two of them compares addresses,
// not letters, so compare through std::string or std::string_view.
struct ConstString {
  static constexpr const char* MoveJoy = "MoveJoy";
  static constexpr const char* AttackJoy = "AttackJoy";
  static constexpr const char* WeaponClass = "Weapon";
  static constexpr const char* BulletClass = "Bullet";
  // The text differs from the member's name, so a search for uses has to look for EntityMove as
  // well as BossMoveClass.
  static constexpr const char* BossMoveClass = "EntityMove";
  // The three prefixes end in a colon. "Baby:" is also the tail of "EquipBaby:", so test for it at
  // the start of a string: a search anywhere in "EquipBaby:Attack%" finds it at position 5.
  static constexpr const char* BabyAttribute = "Baby:";
  static constexpr const char* EquipBabyAttribute = "EquipBaby:";
  static constexpr const char* LevelUpAttribute = "LevelUp:";

  struct Tags {
    static constexpr const char* Map_Door = "Map_Door";
  };

  struct ShieldType {
    static constexpr const char* Attribute = "Attribute";
    static constexpr const char* Rodozo = "Rodozo";
    static constexpr const char* TaurusHorn = "TaurusHorn";
    static constexpr const char* AngelSoul = "AngelSoul";
    // The same text is also an attribute name in GoodsType::All, so the string alone does not tell
    // which of the two is meant.
    static constexpr const char* KillBossShield = "KillBossShield";
  };

  struct Effect {
    static constexpr int32_t CallID = 3100008;
    static constexpr int32_t DivideID = 3100009;
    static constexpr int32_t DefenceWave = 3100023;
  };

  // The attribute names, in declaration order; the code refers to an attribute by its name.
  struct GoodsType {
    // The size is written out and has to follow the list: one more name without raising it does
    // not compile, while a size too large leaves empty names at the end. A flat value and its
    // percentage are separate entries, as "Attack" and "Attack%", and some names have only one of
    // the two forms. "AttackSpeed%_Buff" has its percent sign in the middle, so a test of the last
    // character does not count it as a percentage.
    static constexpr std::array<std::string_view, 133> All = {
        "BulletForward", "BulletBackward", "BulletSide", "BulletForSide", "BulletContinue", "HPMax", "HPMax%",
        "HPAdd", "HPAdd%", "Attack", "Attack%", "Defence", "Defence%", "MoveSpeed", "MoveSpeed%", "AttackValue%",
        "DamageResist%", "HitRate%", "MissRate%", "CritRate%", "CritDefRate%", "BlockRate%", "CritValue%",
        "AttackSpeed%", "HitVampire", "HitVampire%", "HitVampireAdd%", "KillVampire", "KillVampire%",
        "KillVampireAdd%", "TrapHittedReduce", "TrapHittedReduce%", "BulletReduce%", "HitFromFly%", "HitToFly%",
        "HitToFly", "HitToGround", "HitToGround%", "HitToNear", "HitToNear%", "HitToFar", "HitToFar%",
        "HitFromBoss%", "HitToBoss%", "HitToBoss", "BodyHittedReduce", "BodyHittedReduce%", "HeadShot%",
        "ReboundHit", "ReboundHit%", "ReboundTarget%", "AttackModify%", "ExtraSkill", "ExpGet%", "RebornCount",
        "RebornHP", "RebornHP%", "BodyHit", "BodyHit%", "HitBack%", "BodyScale%", "RotateSpeed", "RotateSpeed%",
        "Invincible", "BabyArgs", "ArrowEjectCount", "ArrowEjectMin", "ArrowEjectMax", "ArrowTrack", "ReboundWall",
        "ReboundWallMin", "ReboundWallMax", "CritAddHP%", "CritSuperRate%", "CritSuperValue%",
        "AngelRecover2Rate%", "HPRecoverFixed", "HPRecoverFixed%", "AttackParentAttack%", "BodyHitParentAttack%",
        "HP2AttackSpeed%", "HP2HPAdd%", "HP2Miss%", "BabyCountAttack%", "BabyCountAttackSpeed%", "StaticReduce%",
        "KillBossShield", "KillBossShield%", "KillMonsterLessHP%", "KillMonsterLessHPRatio%",
        "DistanceAttackValueDis", "DistanceAttackValue%", "WeaponRoundBackAttack%", "TrapHit%", "MonsterExp%",
        "DizzyDelay", "HPDrop%", "GoldDrop%", "Att_Thunder", "Att_Fire", "Att_Ice", "Att_Poison", "Att_Medusa",
        "Att_Petrified", "Att_SoulBlade", "Att_Fire_Add", "Att_Fire_Add%", "Att_Fire_Resist", "Att_Fire_Resist%",
        "Att_Poison_Add", "Att_Poison_Add%", "Att_Poison_Resist", "Att_Poison_Resist%", "Exp", "Gold", "HPRecover",
        "HPRecover%", "AllSpeed%", "BulletSpeed%", "MaxLevel", "HPRecoverBase%", "AddShieldValue", "EquipDrop%",
        "AttackSpeed%_Buff", "Global_HarvestLevel", "Global_InGameGold%", "Global_InGameExp%", "Global_UP_Weapon%",
        "Global_UP_Hero%", "Global_UP_Armor%", "Global_UP_Pet%", "Global_UP_Ornament%", "Global_UP_EquipAll%"};
  };
};
