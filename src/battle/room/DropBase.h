// A monster's drop rules, in the thin form the monsters need until the drops are built: one kind for
// every mode, holding the monster's Soldier row and maximum HP and releasing nothing.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/battle/entity/BattleDropData.h"

struct Soldier;

class DropBase {
 public:
  virtual ~DropBase() = default;
  void Init(const Soldier* data, int64_t hp) {
    m_Data = data;
    MaxHP = currentHP = hp;
    OnInit();
  }
  // The pick-ups to scatter at death.
  std::vector<BattleDropData> GetDropDead() { return OnGetDropDead(); }
  // The pick-ups released by one HP change (negative for damage); empty for nothing.
  std::vector<BattleDropData> GetHittedList(int64_t hit) { return OnGetHittedList(hit); }
  // The rules of the battle's game mode.
  static std::unique_ptr<DropBase> Create(int32_t mode) { return std::make_unique<DropBase>(); }

  const Soldier* m_Data = nullptr;
  std::vector<BattleDropData> mList;
  int64_t MaxHP = 0;
  int64_t currentHP = 0;

 protected:
  virtual void OnInit() {}
  virtual std::vector<BattleDropData> OnGetDropDead() { return mList; }
  virtual std::vector<BattleDropData> OnGetHittedList(int64_t) { return {}; }
};
