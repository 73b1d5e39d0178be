// One hit or heal as the battle sends it: a value record that the sender builds and every handler works
// on as its own copy (source, amount before and after the target's intake, kind, cause, element, sound,
// buff). Also the battle's command values and their other payloads. Nothing changes another entity's HP
// except through these commands.
#pragma once
#include <cstdint>
#include <vector>

class EntityBase;
class BulletBase;
struct WeaponStat;

enum class EBattleAction : int32_t {
  EBattle_Action_Hitted_Once = 0,
  EBattle_Action_Dead_Before = 1,
  EBattle_Action_Dead = 2,
  EBattle_Action_Add_Buff = 3,
  EBattle_Action_Remove_Buff = 4,
};

enum class HitType : int32_t { Normal = 0, Crit = 1, HeadShot = 2, Add = 3, Rebound = 4, Block = 5, Miss = 6, HPMaxChange = 7 };
enum class HitSourceType : int32_t { eBullet = 0, eTrap = 1, eBody = 2, eBuff = 3, eSkill = 4, eRecover = 5 };
enum class EElementType : int32_t {
  eNone = 0,
  eThunder = 1,
  eFire = 2,
  eIce = 3,
  ePoison = 4,
  eThunderFire = 5,
  eMedusa = 6,
  eSoulBlade = 7,
};

// The weapon row and the bullet of a bullet hit (neither owned).
struct HitBulletStruct {
  const WeaponStat* weaponStat = nullptr;
  BulletBase* bullet = nullptr;
};

struct HitStruct {
  EntityBase* source = nullptr;
  int64_t before_hit = 0;  // negative is damage, positive a heal
  int64_t real_hit = 0;    // filled by the target's handler
  HitType type = HitType::Normal;
  const HitBulletStruct* bulletdata = nullptr;
  HitSourceType sourcetype = HitSourceType::eBullet;
  EElementType element = EElementType::eNone;
  int32_t soundid = 0;  // Sound id played on the target; 0 plays nothing
  int32_t buffid = 0;   // positive: the HP change skips the hit reactions
};

struct BattleStruct {
  struct BuffStruct {
    EntityBase* entity = nullptr;  // the buff's source, or none
    int32_t buffId = 0;
    std::vector<float> args;
  };
  struct DeadStruct {
    EntityBase* entity = nullptr;  // the dying entity
  };
  struct HittedAllStruct {
    EntityBase* entity = nullptr;
  };
};
