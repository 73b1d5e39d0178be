// The achievement record: nine lasting goals, one per kind of progress, each with a current value and a
// target. The save's progress routines report to it; a claim pays gems and raises the target by a step,
// so an achievement can be claimed again and again as the player goes on. It has no claimed flag.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "src/save/SavedRecord.h"
#include "src/save/StandInClasses.h"

class AchievementManager::AchievementProperty {
 public:
  AchievementProperty() = default;
  AchievementProperty(std::string name, int32_t current, int32_t activation)
      : mName(std::move(name)), mCurrentValue(current), mActivationValue(activation) {}

  std::string mName;             // the kind's name (the row's relatedProperties)
  int32_t mCurrentValue = 0;     // never lowered by a report, never capped by the target
  int32_t mActivationValue = 0;  // the current target

  bool canClaim() const { return mCurrentValue >= mActivationValue; }

  template <class V>
  void Fields(V& v) {
    v("mName", mName);
    v("mCurrentValue", mCurrentValue);
    v("mActivationValue", mActivationValue);
  }
};

class AchievementManager::AchievementData : public MainFileRecord {
 public:
  // Achievement id (the table row's id, equal to its kind's number) -> achievement.
  std::map<int32_t, AchievementProperty> dataDic;

  // Creation, additions and the catch-up from the player's state, at start-up and after a cloud import.
  void InitAchievementData();
  // A progress report: kinds 1, 3, 6, 7, 8 add, kinds 0, 2, 4, 5 raise to the value.
  void CheckAchievement(achievementProp aProp, int achiveValue);
  int32_t HaveRewardAvailable() const;
  // The live stored achievement; nullptr for an unknown id.
  AchievementProperty* GetDataByAchievementId(int achievementId);
  std::map<int32_t, AchievementProperty>& GetAllCurrentAchievement() { return dataDic; }
  // The claim; the caller has checked canClaim.
  void AchivementRewarded(int achievementID);
  void RenewProperty(int achievementKey, int nextValue);
  bool IsEmpty() const { return dataDic.empty(); }

  template <class V>
  void Fields(V& v) {
    v("dataDic", dataDic);
    LocalSaveBase::Fields(v);
  }
};
