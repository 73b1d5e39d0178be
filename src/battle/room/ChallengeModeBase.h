// The challenge rules of an activity battle: a win or lose condition with its own one-second clock and HUD
// texts, and the conditions that restrict the battle (no hit, no healing, no experience, hidden far
// monsters, no shooting, bombs instead of shots). One class per rules id ("ChallengeMode" + id) and per
// condition id ("ChallengeCondition" + id), made by name from the registries below; a name without a
// class makes nothing. The run data (BattleModuleData) owns the rules; every other part asks the run data.
//
// A challenge ends once: its first result (a condition broken, the clock's end, a kill target met) sets
// the run's result, stops the clock and opens the game-over window; any later result is ignored.
#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassRegistry.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
struct Activity;
class ChallengeModeBase;

class ChallengeConditionBase {
 public:
  virtual ~ChallengeConditionBase() = default;
  void Init(int32_t id, const std::string& arg, ChallengeModeBase* challenge);
  void Start() { OnStart(); }
  void DeInit() { OnDeInit(); }
  void OnSuccess();
  void OnFailure();
  std::string GetConditionString() const;

  int32_t ID = 0;
  int32_t result = 1;  // 1 holds, 2 broken
  std::string mArg;
  ChallengeModeBase* mChallenge = nullptr;

  static engine::ClassRegistry<ChallengeConditionBase>& Registry() {
    return engine::ClassRegistry<ChallengeConditionBase>::Instance();
  }

 protected:
  virtual void OnInit() {}
  virtual void OnStart() {}
  virtual void OnDeInit() {}
};

class ChallengeModeBase {
 public:
  virtual ~ChallengeModeBase();

  void Init(const Activity& activity);
  void Start();
  void DeInit();
  void SetUIParent(engine::GameObject* parent);
  void SendEvent(const std::string& eventname, const std::any& body) { OnSendEvent(eventname, body); }
  std::any GetEvent(const std::string& eventname) { return OnGetEvent(eventname); }
  std::string GetSuccessString() { return OnGetSuccessString(); }
  void MonsterDead() { OnMonsterDead(); }
  std::vector<std::string> GetConditions() const;
  // Success when every condition holds, else failure; called whenever a condition reports.
  void CheckCondition();
  void OnSuccess() { End(true); }
  void OnFailure() { End(false); }
  void InitRewards();
  void GetRewards();
  bool IsEnded() const { return mEnded; }

  bool GetMonsterHide() const { return bMonsterHide; }
  float GetMonsterHideRange() const { return mHideRange; }
  void SetMonsterHide(float range) {
    bMonsterHide = true;
    mHideRange = range;
  }
  const std::vector<std::unique_ptr<ChallengeConditionBase>>& Conditions() const { return mConditions; }

  int32_t ID = 0;
  const Activity* mActivity = nullptr;
  std::string mData;
  engine::Ref<engine::GameObject> mParent;
  int32_t rewardtype = 0, rewardid = 0, rewardcount = 0;
  bool bMonsterHide = false;
  float mHideRange = 3.4028235e38f;
  bool RecoverHP = true;
  bool DropExp = true;
  bool AttackEnable = true;
  bool BombermanEnable = false;
  float BombermanTime = 0.5f;

  static engine::ClassRegistry<ChallengeModeBase>& Registry() { return engine::ClassRegistry<ChallengeModeBase>::Instance(); }

 protected:
  virtual void OnStart() {}
  virtual void OnSendEvent(const std::string&, const std::any&) {}
  virtual std::any OnGetEvent(const std::string&) { return {}; }
  virtual void OnInit() {}
  virtual void OnDeInit() {}
  virtual std::string OnGetSuccessString() { return {}; }
  virtual void OnMonsterDead() {}
  // The class name reports carry.
  virtual const char* ClassName() const { return "ChallengeModeBase"; }

  // The shared clock: `seconds` intervals of 1 s, `perSecond` after each; on scaled time unless told.
  void StartClock(int32_t seconds, std::function<void()> perSecond, bool unscaled = false);
  void StopClock();
  // The HUD text at a path below the HUD parent; none (reported with tag and message) when missing.
  engine::Text* FindText(const std::string& path, const char* tag, const std::string& missing) const;
  // A data text read as a whole number; one that is not is reported and counts as 0.
  static int32_t ParseData(const std::string& text, const char* tag, const std::string& message);

  std::vector<std::unique_ptr<ChallengeConditionBase>> mConditions;

 private:
  void End(bool win);
  engine::Sequence mClock;
  bool mEnded = false;
};
