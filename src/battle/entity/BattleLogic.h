// The battle's shared shortcuts every per-battle class reaches without holding a reference: the hero and
// its attribute set, the battle's pools, the floating HP numbers, the hit records and their senders, and
// the combat helpers (teams, line of fire, targets). Static; main thread only. What it reaches goes
// through the running battle's ReleaseManager; outside a battle each answers neutrally.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/core/GameLogic.h"

namespace engine {
class AnimationCurve;
class GameObject;
}  // namespace engine
class BattleModuleData;
class EntityManager;
class RoomGenerateBase;
class SelfAttributeData;
class EntityBase;
class EntityHero;
struct HitStruct;
struct BattleDropData;
struct HitBulletStruct;
enum class HitType : int32_t;
enum class HitSourceType : int32_t;
enum class EElementType : int32_t;

class BattleLogic {
 public:
  // --- Game state ---
  // Stores the coarse state in GameLogic; Over ends the running battle's game, Gaming starts its manager.
  static void SetGameState(GameLogic::EGameState state);

  // --- Hero shortcuts ---
  static EntityHero* Self();
  static SelfAttributeData* SelfAttribute();
  // A fresh attribute set, built and initialised on every read.
  static std::unique_ptr<SelfAttributeData> SelfAttributeShow();

  // --- The run and the room ---
  // The run's record (mode, gold, challenge rules, boss HP): the holder's, or one record of the process
  // before there is a holder. Never none.
  static BattleModuleData* RunData();
  // The running battle's entity registry and room generator; none outside a battle.
  static EntityManager* Registry();
  static RoomGenerateBase* RoomGenerate();
  // The room the hero is in; 0 without a room generator.
  static int32_t GetCurrentRoomID();

  // --- Battle pools ---
  static engine::GameObject* EffectGet(const std::string& key);
  static void EffectCache(engine::GameObject* o);
  static engine::GameObject* EntityGet(const std::string& key);
  static void EntityInitPool(const std::string& key);
  static void EntityCache(engine::GameObject* o, int32_t maxcount);
  static engine::GameObject* BulletGet(int32_t bulletID);
  static void BulletCache(int32_t bulletID, engine::GameObject* o);
  static void PlayEffect(int32_t fxId, engine::Vector3 position);

  // --- Floating HP numbers ---
  static void ShowHPMaxChange(int64_t change);
  // The number itself is the screens' (BattleLinks); the camera shakes on the hero's critical bullet or
  // body hit.
  static void CreateHPChanger(EntityBase* from, EntityBase* to, const HitStruct& hs);

  // --- Hit records and their senders ---
  // Builders set real_hit 0 and the kind Add whenever before_hit is 1 or more.
  static HitStruct GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                      const HitBulletStruct* bulletdata, int32_t soundid);
  static HitStruct GetBulletHitStruct(EntityBase* source, int64_t beforehit, HitType hittype,
                                      const HitBulletStruct* bulletdata);
  static HitStruct GetTrapHitStruct(int64_t beforehit, int32_t soundid);
  static HitStruct GetTrapHitStruct(EntityBase* entity, int64_t beforehit);
  static HitStruct GetTrapHitStruct(EntityBase* entity, int64_t beforehit, int32_t soundid);
  static HitStruct GetBodyHitStruct(EntityBase* source, int64_t beforehit, int32_t soundid);
  static HitStruct GetBodyHitStruct(EntityBase* source, int64_t beforehit);
  static HitStruct GetBuffHitStruct(EntityBase* source, int64_t beforehit, EElementType element, int32_t buffid);
  static HitStruct GetSkillHitStruct(int64_t beforehit, int32_t soundid);
  static HitStruct GetSkillHitStruct(EntityBase* entity, int64_t beforehit);
  static HitStruct GetReboundHitStruct(EntityBase* source, const HitStruct& hs);
  static HitStruct GetRecoverStruct(int64_t value);
  static HitStruct GetHitStruct(EntityBase* source, int64_t beforehit, HitType hittype, const HitBulletStruct* bulletdata,
                                HitSourceType sourcetype, EElementType element, int32_t buffid, int32_t soundid);
  // Each sends one hit command to target; nothing for a missing or destroyed target.
  static void SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                             const HitBulletStruct* bulletdata);
  static void SendHit_Bullet(EntityBase* target, EntityBase* source, int64_t beforehit, HitType hittype,
                             const HitBulletStruct* bulletdata, int32_t soundid);
  static void SendHit_Trap(EntityBase* target, int64_t beforehit);
  static void SendHit_Trap(EntityBase* target, int64_t beforehit, int32_t soundid);
  static void SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit);
  static void SendHit_Body(EntityBase* target, EntityBase* source, int64_t beforehit, int32_t soundid);
  static void SendHit_Buff(EntityBase* target, EntityBase* source, int64_t beforehit, EElementType element,
                           int32_t buffid);
  static void SendHit_Skill(EntityBase* target, int64_t beforehit);
  static void SendHit_Skill(EntityBase* target, int64_t beforehit, int32_t soundid);
  static void SendHit_Rebound(EntityBase* target, EntityBase* source, const HitStruct& hs);
  static void Send_Recover(EntityBase* target, int64_t value);
  static void SendBuff(EntityBase* target, EntityBase* source, int32_t buffid, const std::vector<float>& args);
  static void SendBuff(EntityBase* target, int32_t buffid, const std::vector<float>& args);
  // "Att_Fire", "Att_Poison", "Att_Thunder", "Att_Ice", "Att_Medusa", "Att_SoulBlade" (exact); else eNone.
  static EElementType GetElement(const std::string& value);

  // --- Combat helpers ---
  // 0 for none; 1 for the hero and the pets and part bodies of the hero; 2 for everyone else.
  static int32_t GetTeam(const EntityBase* entity);
  static bool IsSameTeam(const EntityBase* me, const EntityBase* other);
  // The next shot serial; it runs on over the whole app run.
  static int32_t GetBulletID();
  // exp / 10 large orbs, then exp mod 10 small ones.
  static std::vector<BattleDropData> GetExpList(int32_t exp);
  // The maximum HP an entity of that id has in the running battle (without the elite doubling).
  static int64_t GetMaxHP(int32_t entityid);
  // Curve 0 (position), 1 (scale) or 2 (transparency) of the floating number of a hit type.
  static const engine::AnimationCurve* GetHPChangerAnimation(HitType type, int32_t curve);
  // Whether me has a free line of fire to other (walls and the map's edge block it); tells other.
  static bool GetCanHit(EntityBase* me, EntityBase* other);
  // Whether stones or water lie on the straight way from self to other.
  static bool CheckLine(EntityBase* self, EntityBase* other);
  static EntityBase* FindTarget(EntityBase* self);
  static std::vector<EntityBase*> FindMultiTarget(EntityBase* self, int32_t count);
  static inline int32_t BulletID = 0;

  // The hero's attribute set dropped (tests).
  static void ResetForTest();
};
