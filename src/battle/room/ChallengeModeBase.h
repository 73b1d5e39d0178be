// The challenge rules of an activity battle, in the thin form the run data needs until the challenge
// rules are built: a class per rules id made by name ("ChallengeMode" + id) from the registry below, each
// answering the run's challenge queries. No class is registered yet, so every battle runs without rules.
#pragma once
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"

struct Activity;

class ChallengeModeBase {
 public:
  virtual ~ChallengeModeBase() = default;
  virtual void Init(const Activity& row) {}
  virtual void DeInit() {}
  virtual void Start() {}
  virtual void MonsterDead() {}
  virtual std::string GetSuccessString() const { return {}; }
  virtual std::vector<std::string> GetConditions() const { return {}; }
  virtual bool RecoverHP() const { return true; }
  virtual bool DropExp() const { return true; }
  virtual bool AttackEnable() const { return true; }
  virtual bool BombermanEnable() const { return false; }
  virtual float BombermanTime() const { return 0.5f; }
  virtual bool MonsterHide() const { return false; }
  virtual float MonsterHideRange() const { return 3.4028235e38f; }
  virtual void GetRewards() {}

  static engine::ClassRegistry<ChallengeModeBase>& Registry() { return engine::ClassRegistry<ChallengeModeBase>::Instance(); }
};
