// What the entity code asks of the running battle's run data, room generator, map and entity registry.
// Each member holds its neutral answer until the room side fills it in (the registry's two go to the
// battle's entity registry when there is one); tests set them to stage a room. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"

class EntityBase;
class SoundManager;
struct DailyMissionStat;

struct RunDataLinks {
  // --- BattleModuleData ---
  // The run's game mode (1001 chapter, 5001 daily ...) and daily mission id; 0 outside a run.
  std::function<int32_t()> mMode = [] { return 0; };
  std::function<int32_t()> dailyID = [] { return 0; };
  // The daily battle's DailyMissionStat row; none outside a daily run.
  std::function<const DailyMissionStat*()> GetDailyMissionStat = []() -> const DailyMissionStat* { return nullptr; };
  // The monsters' extra maximum HP (0.5 = +50 %) and the extra damage the hero takes from enemies.
  std::function<float()> enemyHpMaxPercent = [] { return 0.0f; };
  std::function<float()> enemyDamageValuePercent = [] { return 0.0f; };
  std::function<bool()> Challenge_RecoverHP = [] { return true; };
  std::function<bool()> Challenge_ismainchallenge = [] { return false; };
  std::function<bool()> Challenge_MonsterHide = [] { return false; };
  std::function<float()> Challenge_MonsterHideRange = [] { return 0.0f; };
  std::function<void()> Challenge_MonsterDead = [] {};
  std::function<void(int32_t roomid)> AddHittedCount = [](int32_t) {};
  std::function<void(int64_t change)> BossChangeHP = [](int64_t) {};
  std::function<void(int64_t hp)> AddBossMaxHP = [](int64_t) {};
  std::function<void(float gold)> AddGold = [](float) {};
  // --- RoomGenerateBase and the mode driver ---
  std::function<int32_t()> GetCurrentRoomID = [] { return 0; };
  // RoomGenerateBase.MonsterDead; nothing without a room generator.
  std::function<void(EntityBase* entity)> MonsterDead = [](EntityBase*) {};
  // --- EntityManager ---
  // The battle's entity registry, when there is one.
  std::function<void(EntityBase* entity)> RemoveLogic = [](EntityBase* entity) { RegistryRemoveLogic(entity); };
  std::function<void(const std::string& divideid, int32_t charid, int32_t entitytype)> AddDivide =
      [](const std::string&, int32_t, int32_t) {};
  // GameLogic.FindTarget: the nearest living, active opponent; none without a registry.
  std::function<EntityBase*(EntityBase* entity)> FindTarget = [](EntityBase* entity) { return GameLogic_FindTarget(entity); };
  // --- Bullets ---
  // BulletManager.CreateSlopeBullet: a bullet of the id falling from start to end, with its payload's
  // attack. Neutral: nothing is fired.
  std::function<void(EntityBase* owner, int32_t bulletid, engine::Vector3 start, engine::Vector3 end, int64_t attack)>
      CreateSlopeBullet = [](EntityBase*, int32_t, engine::Vector3, engine::Vector3, int64_t) {};
  // --- MapCreator ---
  // MapCreator.RandomPositionRange: a free position within range cells of the entity. Neutral: its own.
  std::function<engine::Vector3(EntityBase* entity, int32_t range)> RandomPositionRange;
  // The world centre of the inside room cell nearest to a position (one cell off the border). Neutral:
  // the position itself.
  std::function<engine::Vector3(engine::Vector3 position)> GetInsideCellPosition = [](engine::Vector3 p) { return p; };

  // --- The holder ---
  // HoldManager.Sound: the battle's sound player; none before the holder.
  std::function<SoundManager*()> Sound = []() -> SoundManager* { return nullptr; };

  static RunDataLinks& Get();
  static void RegistryRemoveLogic(EntityBase* entity);
  static EntityBase* GameLogic_FindTarget(EntityBase* entity);
  static void Reset() { Get() = {}; }
};
