// One hit or heal as the battle sends it (source, amounts, kind, source kind, element, sound, buff), in
// the thin form the app core needs until the battle entities are built.
#pragma once
#include <cstdint>

class EntityBase;

enum class HitType : int32_t { Normal = 0, Crit = 1, HPMaxChange = 7 };
enum class HitSourceType : int32_t { eBullet = 0, eTrap = 1, eBody = 2, eBuff = 3, eSkill = 4, eRecover = 5 };
enum class EElementType : int32_t { eNone = 0 };

struct HitStruct {
  EntityBase* source = nullptr;
  int64_t before_hit = 0;
  int64_t real_hit = 0;  // negative for damage
  HitType type = HitType::Normal;
  HitSourceType sourcetype = HitSourceType::eBullet;
  EElementType element = EElementType::eNone;
  int32_t soundid = 0;
  int32_t buffid = 0;
};
