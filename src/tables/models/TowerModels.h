// The tower (game mode 4001): one row per floor with its monsters, skill pool, start-of-battle events and
// rewards, the events that grant the hero a skill at a floor's start, and the weighted skill pools. Built
// once each by LocalModelManager.Init; read by the battle-run data, the hero's start of battle and the
// tower screens.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"
#include "src/tables/models/SkillModels.h"

class ConfigTower;
class ConfigTowerEvent;
class ConfigTowerSkillPool;

struct Tower {
  int32_t ID = 0;  // the floor id the saved tower record names
  int32_t Pic = 0;
  int32_t GameType = 0;
  std::vector<int32_t> GameArgs;
  int32_t StyleSequence = 0;
  int32_t OpenCondition = 0;
  int32_t SkillPool = 0;       // the TowerSkillPool of the hero's level-up skills
  std::vector<int32_t> Event;  // TowerEvent ids applied at the start of the floor's battle
  int32_t SkillNum = 0;
  std::vector<int32_t> Monster;
  std::vector<std::string> Reward;  // reward texts
  float TimeReward = 0;
  std::vector<std::string> Attributes, MapAttributes;  // attribute strings
  std::string RoomIDs;
  int32_t StandardDefence = 0;
  int32_t IfRevival = 0;
};

// An event that teaches the hero the SkillBattle skill Args at the start of a floor.
struct TowerEvent {
  int32_t ID = 0;
  int32_t Icon = 0;
  int32_t Args = 0;
};

// A pool: items "skill id,weight".
struct TowerSkillPool {
  int32_t ID = 0;
  std::vector<std::string> Skill;
};

class TowerModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigTower& table);
  const Tower* GetBeanById(int32_t id) const { return FindBean(mList, &Tower::ID, id); }
  const BeanList<Tower>& GetAllBeans() const { return mList; }

 private:
  BeanList<Tower> mList;
  bool _init = false;
};

class TowerEventModel {
 public:
  void Init();
  void Init(const ConfigTowerEvent& table);
  const TowerEvent* GetBeanById(int32_t id) const { return FindBean(mList, &TowerEvent::ID, id); }
  const BeanList<TowerEvent>& GetAllBeans() const { return mList; }

 private:
  BeanList<TowerEvent> mList;
  bool _init = false;
};

class TowerSkillPoolModel {
 public:
  void Init();
  void Init(const ConfigTowerSkillPool& table);
  const TowerSkillPool* GetBeanById(int32_t id) const { return FindBean(mList, &TowerSkillPool::ID, id); }
  const BeanList<TowerSkillPool>& GetAllBeans() const { return mList; }
  // A new list of the pool's entries whose skill id is not 0; empty (reported) for an unknown pool.
  std::vector<::Skill> GetListSkillById(int32_t id) const;
  // "skill id,weight" to an entry; a part that does not read is reported and reads 0.
  static ::Skill ConvertSkill(const std::string& item);

 private:
  BeanList<TowerSkillPool> mList;
  bool _init = false;
};
