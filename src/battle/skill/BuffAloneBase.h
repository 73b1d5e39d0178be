// One active buff on an entity, driven by its BuffAlone row: first effects at start, periodic effects
// from startTime to endTime, attribute strings held while it lasts, a visual effect, an element tint, a
// stun roll or the thunder chain. The ids with behaviour of their own derive from it and override the
// five virtual steps. All times are Updater::AliveTime seconds.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/HitStruct.h"
#include "src/tables/models/MapGoods.h"

struct BuffAlone;
class EntityManager;
namespace engine {
class GameObject;
}

class BuffAloneBase {
 public:
  // One parsed effect line.
  struct BuffData {
    int32_t symbol = 0;       // +1 "+", -1 "-", 0 anything else
    float updatetime = 0;     // seconds between ticks; 0 for first effects
    float value = 0;          // sign x number, / 100 for "%" names
    int32_t hurtCount = 0;    // ticks since the last refresh
    std::string hittype;      // the effect name; empty when the line did not parse
    float current_time = 0;   // AliveTime of the last tick
  };

  // The hit kinds.
  static constexpr const char* Hit_Fixed = "FixedDamage";
  static constexpr const char* Hit_AttackPercent = "Attack%";
  static constexpr const char* Hit_AttackBasePercent = "AttackBase%";
  static constexpr const char* Hit_HPMaxFrom = "SourceHPMax%";
  static constexpr const char* Hit_HPFrom = "SourceHP%";
  static constexpr const char* Hit_HPMaxTo = "TargetHPMax%";
  static constexpr const char* Hit_HPTo = "TargetHP%";
  static constexpr const char* RecoverHPPercent = "HPRecover%";
  static constexpr const char* BodyHitPercent = "BodyHit%";
  static constexpr const char* RecoverHPBasePercent = "HPRecoverBase%";
  static constexpr const char* HPRecover = "HPRecover";
  // The thunder terms.
  static constexpr const char* SelfAttackPercent = "SelfAttack%";
  static constexpr const char* SelfFixedDamage = "SelfFixedDamage";
  static constexpr const char* OtherAttackPercent = "OtherAttack%";
  static constexpr const char* OtherFixedDamage = "OtherFixedDamage";
  static constexpr const char* ThunderRange = "Range";

  virtual ~BuffAloneBase() = default;

  void Init(EntityBase* entity, const BattleStruct::BuffStruct& data, const BuffAlone& row);
  void ResetBuffTime(bool force);
  void OnUpdate(float delta);
  void Remove();
  int32_t BuffID() const { return _BuffID; }
  bool IsEnd() const;

  // "name sign number"; the empty record (and a report) when the line is not three parts.
  static BuffData GetGoodDataFirst(const std::string& line);
  // "name sign interval/number"; the empty record (and a report) when it does not parse.
  static BuffData GetGoodDataEvery(const std::string& line);
  // The running battle's entity registry; none outside a battle.
  static EntityManager* Entities();

  // The name it was registered under ("BuffAlone1009"), empty for the plain base.
  std::string ClassName;
  // Unique over the app run: tells one stacking instance from another (a skill removes the ones it sent).
  const uint64_t Serial = NextSerial();

  // Fields in the order of the row's description.
  int32_t _BuffID = 0;
  std::vector<MapGoods::GoodData> attrList;
  const BuffAlone* buff_data = nullptr;
  engine::Ref<EntityBase> m_Entity;
  engine::Ref<EntityBase> m_Source;
  float startTime = 0;
  float endTime = 0;
  bool bForever = false;
  bool isEnd = false;
  bool bDizzyTrue = false;
  bool bCanDizzy = false;
  EElementType changeElement = EElementType::eNone;
  std::vector<float> args;
  engine::Ref<engine::GameObject> effect;
  std::vector<BuffData> mEffects;
  float thunder_range = 0;
  float thunder_otherhit = 0;
  float thunder_selfhit = 0;

 protected:
  static uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
  }
  virtual void OnStart() {}
  virtual void OnResetBuffTime() {}
  virtual void OnRemove() {}
  virtual float OnValue(float value) { return value; }
  virtual void ExcuteBuff(const BuffData& data);

  // The carrier when it still exists, else none; the source when alive, else none.
  EntityBase* Carrier() const;
  EntityBase* LiveSource() const;
  // The amount of an effect before OnValue: value x the base its name picks.
  float BaseAmount(const BuffData& data) const;
  // This buff's hit on target (SendBuffHit from the buff's source).
  void Deliver(EntityBase* target, float amount) const;
  // The buff hit as the target's numbers take it: rounded away from zero, the target's fire or poison
  // resistance applied, sent as a buff hit with the element of the kind.
  static void SendBuffHit(EntityBase* target, EntityBase* source, int32_t buffid, const std::string& name, float value);
  // The weapon attack added to e's base attack, 0 without a weapon.
  static int32_t WeaponAttack(const EntityBase* e);

  void InitEffects();
  void CreateEffect();
  void ExcuteFirstEffects();
  void ExcuteBodyEffect();
  void ExcuteAttributes();
  void ExcuteEffects();
  void DealBuffHit();
  float ExcuteElement(float value) const;
  void Excute_Thunder();
  void RemoveEffect();
  void RemoveAttributes();
};
