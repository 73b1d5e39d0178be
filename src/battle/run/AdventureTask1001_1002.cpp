/*
 * Counts hits or critical hits for a battle's side goal and turns the count into progress text and
 * a finished flag. The manager creates the task by name, and the task's own handlers raise the
 * count and push new text to the UI callback. InitAdventureTask has to run before
 * SetUIUpdateEvent, because the callback is stored in the task and is dropped when there is none.
 */
#include "src/battle/run/AdventureTaskMgr.h"

#include "src/battle/run/ChallengeRules.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/Utils.h"

namespace {

const RunSettings& S() { return RunSettings::Get(); }

// Take fewer hits than the limit.
class AdventureTask1001 : public AdventureTaskBase {
 public:
  AdventureTask1001() : HittedMaxCount(S().taskMaxHits) {
    Event_OnHitted = [this](EntityBase*) {
      ++mHittedCount;
      UpdateUI();
    };
  }
  std::string GetShowTaskString() override { return Utils::FormatString("受击次数 : {0}/{1}", mHittedCount, HittedMaxCount); }
  int32_t mHittedCount = 0;
  int32_t HittedMaxCount;

 protected:
  // True from the start and lost once the limit is reached: with a limit of 3, two hits pass and
  // the third fails.
  bool _IsTaskFinish() override { return mHittedCount < HittedMaxCount; }
};

// Land at least a number of critical hits.
class AdventureTask1002 : public AdventureTaskBase {
 public:
  AdventureTask1002() : CritMaxCount(S().taskMinCrits) {
    Event_OnCrit = [this](EntityBase*, int32_t) {
      ++mCritCount;
      UpdateUI();
    };
  }
  std::string GetShowTaskString() override { return Utils::FormatString("暴击次数 : {0}/{1}", mCritCount, CritMaxCount); }
  int32_t mCritCount = 0;
  int32_t CritMaxCount;

 protected:
  bool _IsTaskFinish() override { return mCritCount >= CritMaxCount; }
};

}  // namespace

AdventureTaskMgr& AdventureTaskMgr::Instance() {
  static AdventureTaskMgr instance;
  return instance;
}

void AdventureTaskMgr::InitAdventureTask() {
  mTaskID = GetRandomTaskID();
  // Id 1001 becomes "AdventureTask1001", which must match a name in RegisterAdventureTasks.
  mAdventureTask = AdventureTaskBase::Registry().Create("AdventureTask" + std::to_string(mTaskID));
}

int32_t AdventureTaskMgr::GetRandomTaskID() const { return S().taskID; }

void AdventureTaskMgr::SetUIUpdateEvent(std::function<void(const std::string&)> callback) {
  if (mAdventureTask) mAdventureTask->SetUIUpdateEvent(std::move(callback));
}

std::string AdventureTaskMgr::GetShowTaskString() {
  if (!mAdventureTask) return Utils::FormatString("ID:{0} is error.", mTaskID);
  return mAdventureTask->GetShowTaskString();
}

bool AdventureTaskMgr::IsTaskFinish() { return mAdventureTask ? mAdventureTask->IsTaskFinish() : true; }

void AdventureTaskMgr::OnHitted(EntityBase* source) {
  // Task 1002 sets no hit handler, and calling an empty std::function throws, hence the second
  // test.
  if (mAdventureTask && mAdventureTask->Event_OnHitted) mAdventureTask->Event_OnHitted(source);
}

void AdventureTaskMgr::Reset() {
  mAdventureTask.reset();
  mTaskID = -1;
}

void RegisterAdventureTasks(engine::ClassRegistry<AdventureTaskBase>& registry) {
  registry.Register<AdventureTask1001>("AdventureTask1001");
  registry.Register<AdventureTask1002>("AdventureTask1002");
}
