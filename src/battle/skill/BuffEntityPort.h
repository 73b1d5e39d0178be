// What the buffs ask of the entities that carry them, in one place until the battle entities answer it
// themselves: the stun counter and its delay clock, the body's element tints and textures, the buff hit,
// effects on anchors, the neighbours around an entity, lines between entities, the attack switch and the
// body swap. Every member has a neutral answer (or, for the buff hit, the real delivery through the hit
// sender), so a buff works on any entity; the entity side replaces the members it implements.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "src/battle/entity/HitStruct.h"

class EntityBase;
namespace engine {
class GameObject;
}

struct BuffEntityPort {
  // EntityData.ExcuteBuffs: rounds away from zero, applies the carrier's fire or poison resistance and
  // sends the carrier a buff hit. The default does exactly that with the hit sender.
  std::function<void(EntityBase* carrier, EntityBase* source, int32_t buffid, const std::string& name, float value)>
      ExcuteBuffs;
  // EntityData.UpdateDizzy / GetCanDizzy / ResetDizzyTime.
  std::function<void(EntityBase*, int32_t count)> UpdateDizzy = [](EntityBase*, int32_t) {};
  std::function<bool(EntityBase*)> GetCanDizzy = [](EntityBase*) { return true; };
  std::function<void(EntityBase*)> ResetDizzyTime = [](EntityBase*) {};
  // BodyMask.AddElement / RemoveElement / SetTexture / SetDefaultTexture.
  std::function<void(EntityBase*, EElementType)> AddElement = [](EntityBase*, EElementType) {};
  std::function<void(EntityBase*, EElementType)> RemoveElement = [](EntityBase*, EElementType) {};
  std::function<void(EntityBase*, const std::string&)> SetBodyTexture = [](EntityBase*, const std::string&) {};
  std::function<void(EntityBase*)> SetDefaultTexture = [](EntityBase*) {};
  // The battle's effect pool (GameLogic.EffectGet / EffectCache, which live above the battle): neutral, no
  // effect object; a returned one is destroyed.
  std::function<engine::GameObject*(const std::string& path)> EffectGet = [](const std::string&) {
    return static_cast<engine::GameObject*>(nullptr);
  };
  std::function<void(engine::GameObject*)> EffectCache;
  // EntityBase.GetKetNode: the anchor an effect hangs under; the default is the entity's own object.
  std::function<engine::GameObject*(EntityBase*, int32_t node)> GetKetNode;
  // The weapon attack added to the base attack (WeaponStat.Attack), 0 without a weapon.
  std::function<int32_t(EntityBase*)> WeaponAttack = [](EntityBase*) { return 0; };
  // EntityManager.GetRoundEntities(entity, range, haveself) and GetRoundSelfEntities(entity, range, false),
  // GetNearEntity(entity, range, false). Neutral: nobody around.
  std::function<std::vector<EntityBase*>(EntityBase*, float range, bool haveself)> GetRoundEntities =
      [](EntityBase*, float, bool) { return std::vector<EntityBase*>{}; };
  std::function<std::vector<EntityBase*>(EntityBase*, float range)> GetRoundSelfEntities = [](EntityBase*, float) {
    return std::vector<EntityBase*>{};
  };
  std::function<EntityBase*(EntityBase*, float range)> GetNearEntity = [](EntityBase*, float) {
    return static_cast<EntityBase*>(nullptr);
  };
  // A Sound row at the entity's position.
  std::function<void(EntityBase*, int32_t soundId)> PlaySound;
  // ThunderLineCtrl.UpdateEntity on a pooled "Effect/Attributes/ThunderLine".
  std::function<void(EntityBase* from, EntityBase* to)> ThunderLine = [](EntityBase*, EntityBase*) {};
  // A pooled "Effect/Attributes/LifeLine" between two entities (LifeLineCtrl.UpdateEntity); onCache runs when
  // the line returns itself to the pool (either end died). LifeLineUpdate re-points a line; LifeLineCache stops
  // it and returns it to the pool, after which its onCache never runs.
  std::function<engine::GameObject*(std::function<void()> onCache)> LifeLineGet =
      [](std::function<void()>) { return static_cast<engine::GameObject*>(nullptr); };
  std::function<void(engine::GameObject* line, EntityBase* from, EntityBase* to)> LifeLineUpdate =
      [](engine::GameObject*, EntityBase*, EntityBase*) {};
  std::function<void(engine::GameObject* line)> LifeLineCache = [](engine::GameObject*) {};
  // The owner of a pet, none for any other entity (EntityBabyBase.m_Parent).
  std::function<EntityBase*(EntityBase*)> PetParent = [](EntityBase*) { return static_cast<EntityBase*>(nullptr); };
  // BulletManager.CreateBullet of a bullet id for the carrier at its position raised by 1, turned to the
  // heading toward the target and aimed at it (BulletBase.SetTarget(target, 1)); false when no bullet came.
  std::function<bool(EntityBase* carrier, int32_t bulletId, EntityBase* target)> ShootBullet =
      [](EntityBase*, int32_t, EntityBase*) { return false; };
  // EntityBase.OnForceCancelSkill.
  std::function<void(EntityBase*)> OnForceCancelSkill = [](EntityBase*) {};
  // AttackControl.bAttackable.
  std::function<void(EntityBase*, bool)> SetAttackable = [](EntityBase*, bool) {};
  // While moving: the animation flag "TouchMoveJoy" and the end of any stun animation.
  std::function<void(EntityBase*)> KeepRunning = [](EntityBase*) {};
  // An animation event ("Hitted").
  std::function<void(EntityBase*, const std::string&)> SendAnimEvent = [](EntityBase*, const std::string&) {};
  // The punch of the carrier's position: height, seconds.
  std::function<void(EntityBase*, float height, float seconds)> PunchUp = [](EntityBase*, float, float) {};
  // The chicken body: hides the carrier's own body and makes a pooled model its body (ChangeBodyMask);
  // the restore shows the own body again and returns the model.
  std::function<void(EntityBase*, const std::string& model)> ChangeToModel = [](EntityBase*, const std::string&) {};
  std::function<void(EntityBase*)> RestoreBody = [](EntityBase*) {};

  static BuffEntityPort& Get();
  static void Reset();
};
