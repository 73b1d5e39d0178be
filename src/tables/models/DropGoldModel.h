// How a killed monster's gold splits into piles (DropGold rows), and the scripted drop chains the save
// walks through for early equipment and talent-card drops (DropFake rows). Built once by
// LocalModelManager.Init; the battle's drop rules roll the gold piles with a Soldier row's gold-drop id.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/tables/TableDraws.h"
#include "src/tables/models/BeanList.h"

class ConfigDropGold;
class ConfigDropFake;

// One gold-drop id: its choices "count,weight,min,max" (pile count, weight of the choice, least and
// greatest gold of one pile), quotes removed.
struct DropGolds {
  int32_t ID = 0;
  std::vector<std::string> GoldDropLevel;
};

class DropGoldModel {
 public:
  struct DropWeightOne {
    int32_t Count = 0;
    int32_t Weight = 0;
    int32_t Min = 0;
    int32_t Max = 0;
  };
  // The prepared choices of one id: entries by their position in the cell, and a picker of positions.
  struct DropWeight {
    std::map<int32_t, DropWeightOne> list;
    WeightRandom<> weight;
  };
  struct DropGold {
    int32_t Gold = 0;
  };

  // Once per process (init flag).
  void Init();
  void Init(const ConfigDropGold& table);
  const DropGolds* GetBeanById(int32_t id) const { return FindBean(pList, &DropGolds::ID, id); }
  const BeanList<DropGolds>& GetAllBeans() const { return pList; }
  // The prepared choices of an id, made at its first use and kept.
  const DropWeight& GetDropWeight(int32_t dropid);
  // One roll: a choice by weight, then Count piles of Min to Max gold each. Nothing (reported) for an id
  // whose choices all have weight 0.
  std::vector<DropGold> GetDropList(int32_t dropid);

 private:
  BeanList<DropGolds> pList;
  bool _init = false;
  std::map<int32_t, DropWeight> mList;
};

// One link of a scripted drop chain: while the chain is at this link, its rolls use the Drop row DropID;
// after RandNum rolls the chain moves on to the link JumpDrop. The talent-card chain starts at link 1001.
struct DropFake {
  int32_t ID = 0;
  int32_t DropID = 0;
  int32_t RandNum = 0;
  int32_t JumpDrop = 0;
};

class DropFakeModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigDropFake& table);
  const DropFake* GetBeanById(int32_t id) const { return FindBean(mList, &DropFake::ID, id); }
  const BeanList<DropFake>& GetAllBeans() const { return mList; }

 private:
  BeanList<DropFake> mList;
  bool _init = false;
};
