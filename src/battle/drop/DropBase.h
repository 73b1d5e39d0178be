// A monster's drop rules, made when the monster starts and dying with it: what it releases while it is
// hit and at its death, besides the experience and hearts the monster adds itself. Three kinds by game
// mode: DropDefault (the run's random rolls at death; nothing in the tower), DropGold (the gold
// activity: gold pieces rolled at the start and released in proportion to the HP lost) and
// DropChallenge101 (the challenges: nothing).
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "src/battle/entity/BattleDropData.h"

struct Soldier;

class DropBase {
 public:
  virtual ~DropBase() = default;
  // Keeps the row and the monster's maximum HP at its start, then the kind's own set-up.
  void Init(const Soldier* data, int64_t hp) {
    m_Data = data;
    MaxHP = currentHP = hp;
    OnInit();
  }
  // The pick-ups to scatter at death (asked once).
  std::vector<BattleDropData> GetDropDead() { return OnGetDropDead(); }
  // The pick-ups released by one HP change (negative for damage); empty for nothing.
  std::vector<BattleDropData> GetHittedList(int64_t hit) { return OnGetHittedList(hit); }
  // The rules of the battle's game mode: 1010 gold, 2101 to 2104 challenges, every other the default.
  static std::unique_ptr<DropBase> Create(int32_t mode);

  const Soldier* m_Data = nullptr;
  std::vector<BattleDropData> mList;
  int64_t MaxHP = 0;
  int64_t currentHP = 0;

 protected:
  virtual void OnInit() {}
  virtual std::vector<BattleDropData> OnGetDropDead() { return mList; }
  virtual std::vector<BattleDropData> OnGetHittedList(int64_t) { return {}; }
};

class DropDefault : public DropBase {
 protected:
  std::vector<BattleDropData> OnGetDropDead() override;
};

class DropGold : public DropBase {
 public:
  std::vector<BattleDropData> mHittedList;
  int32_t listcount = 0;  // pieces rolled at the start
  int32_t allcount = 0;   // pieces still held, as last computed

 protected:
  void OnInit() override;
  std::vector<BattleDropData> OnGetDropDead() override;
  std::vector<BattleDropData> OnGetHittedList(int64_t hit) override;
};

class DropChallenge101 : public DropBase {};
