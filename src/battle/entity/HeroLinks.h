// What the hero asks of battle parts still being built alongside it: the entity root's skill
// collections, the super-skill classes, the pick-up classes, the battle camera, footsteps, the death
// analytics event and the versus-match link. Every member holds its neutral answer (noted beside it)
// until the part that owns the operation fills it in. Main thread only.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"

class EntityHero;
class FoodBase;
class EquipBase;

struct HeroLinks {
  // --- The entity root's skills (EntityBase.AddSkillInternal / AddSkillOverLying / RemoveSkill /
  // AddSkillBaby). Neutral: nothing installed. ---
  std::function<void(EntityHero* hero, int32_t skillId)> AddSkillInternal = [](EntityHero*, int32_t) {};
  std::function<void(EntityHero* hero, int32_t skillId)> AddSkillOverLying = [](EntityHero*, int32_t) {};
  std::function<void(EntityHero* hero, int32_t skillId)> RemoveSkill = [](EntityHero*, int32_t) {};
  std::function<void(EntityHero* hero, int32_t skillId, std::any argument)> AddSkillBaby =
      [](EntityHero*, int32_t, std::any) {};
  // --- Super skills: the class "SuperSkill" + id made and initialised for the hero; false when no such
  // class exists. Ending the installed one. Neutral: no class, nothing to end. ---
  std::function<bool(EntityHero* hero, int32_t skillId)> InitSuperSkill = [](EntityHero*, int32_t) { return false; };
  std::function<void(EntityHero* hero)> DeInitSuperSkill = [](EntityHero*) {};

  // --- Pick-ups (FoodBase, FoodEquipBase, EquipBase). Neutral: an unknown pick-up that applies nothing. ---
  std::function<int32_t(FoodBase* good)> FoodID = [](FoodBase*) { return 0; };
  // Whether the food is an equipment drop; its entry then joins the run's loot (BattleModuleData.AddEquip).
  std::function<bool(FoodBase* good)> FoodIsEquip = [](FoodBase*) { return false; };
  std::function<void(FoodBase* good)> FoodAddEquip = [](FoodBase*) {};
  std::function<void(FoodBase* good, EntityHero* hero)> FoodGetGoods = [](FoodBase*, EntityHero*) {};
  std::function<int32_t(FoodBase* good)> FoodGetSound = [](FoodBase*) { return 0; };
  std::function<void(EquipBase* good, EntityHero* hero)> EquipGetGoods = [](EquipBase*, EntityHero*) {};
  std::function<int32_t(EquipBase* good)> EquipGetSound = [](EquipBase*) { return 0; };

  // --- Presentation (CameraControlM, SoundManager footsteps). Neutral: nothing. ---
  std::function<void(float speed)> CameraSpeed = [](float) {};
  std::function<void(engine::Vector3 position)> SetCameraPosition = [](engine::Vector3) {};
  std::function<void()> ResetCameraSpeed = [] {};
  std::function<void()> PlayWalk = [] {};
  std::function<void()> StopWalk = [] {};

  // --- Online (AnalyticsManager.LogDeadLayer, MatchDefenceTimeSocketCtrl.Send). Neutral: no event. ---
  std::function<void(int32_t roomId)> LogDeadLayer = [](int32_t) {};
  std::function<void(int32_t type, int32_t value)> VersusSend = [](int32_t, int32_t) {};

  static HeroLinks& Get();
  static void Reset() { Get() = {}; }
};
