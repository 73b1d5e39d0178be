// What the room run asks of the entity registry, the hero and the room builder: the enemy count, the
// hero's presence, place, learnt skills and energy, the room's map and goods. Each member holds its
// neutral answer (noted beside it) until InstallBattleLinks fills it with the battle's own. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"

class RoomControlBase;

struct RunLinks {
  // --- The entity registry and the hero (EntityManager, EntityHero) ---
  // EntityManager.GetActiveEntityCount: enemies alive and active. Neutral: 0 (every room counts as clear).
  std::function<int32_t()> GetActiveEntityCount = [] { return 0; };
  std::function<void()> MonstersClear = [] {};  // EntityManager.MonstersClear
  std::function<bool()> HasHero = [] { return false; };              // GameLogic.Self exists
  std::function<engine::Vector3()> HeroPosition = [] { return engine::Vector3(); };
  std::function<void(engine::Vector3 position)> SetHeroPosition = [](engine::Vector3) {};  // EntityBase.SetPosition
  std::function<void(int32_t skillId)> HeroLearnSkill = [](int32_t) {};
  std::function<void(float change)> HeroChangeMP = [](float) {};

  // --- The room builder (MapCreator) ---
  // MapCreator.CreateMap with a Transfer (room controller, room number, template number, map id).
  std::function<void(RoomControlBase* ctrl, int32_t roomId, int32_t resourcesId, const std::string& tmxId)> CreateMap =
      [](RoomControlBase*, int32_t, int32_t, const std::string&) {};
  // MapCreator.CreateOneGoods / CreateGoodExtra: a map good by id at a grid cell.
  std::function<void(int32_t goodId, int32_t x, int32_t y)> CreateOneGoods = [](int32_t, int32_t, int32_t) {};
  std::function<void(int32_t goodId, int32_t x, int32_t y)> CreateGoodExtra = [](int32_t, int32_t, int32_t) {};

  static RunLinks& Get();
  static void Reset() { Get() = {}; }
};
