// Adventure tasks: a small side goal counted during a battle (take at most a few hits, land a number of
// critical hits) with a progress text a HUD can show. AdventureTaskMgr holds the one current task; each
// kind is a class "AdventureTask" + id made by name from the registry. A caller creates the task, feeds it
// the hero's events and shows its text.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/ClassRegistry.h"

class EntityBase;

class AdventureTaskBase {
 public:
  virtual ~AdventureTaskBase() = default;
  bool IsTaskFinish() { return _IsTaskFinish(); }
  void SetUIUpdateEvent(std::function<void(const std::string&)> callback) { UIEvent_Update = std::move(callback); }
  void UpdateUI() {
    if (UIEvent_Update) UIEvent_Update(GetShowTaskString());
  }
  virtual std::string GetShowTaskString() = 0;

  // Filled by each kind with its own handlers; a caller invokes the ones that are set.
  std::function<void()> Event_GameFinish;
  std::function<void(int32_t)> Event_RecoverHP;
  std::function<void(EntityBase*)> Event_OnMiss;
  std::function<void(EntityBase*, int32_t)> Event_OnCrit;
  std::function<void(EntityBase*)> Event_OnHitted;
  std::function<void(const std::string&)> UIEvent_Update;

  static engine::ClassRegistry<AdventureTaskBase>& Registry() { return engine::ClassRegistry<AdventureTaskBase>::Instance(); }

 protected:
  virtual bool _IsTaskFinish() { return false; }
};

class AdventureTaskMgr {
 public:
  static AdventureTaskMgr& Instance();

  void InitAdventureTask();
  int32_t GetRandomTaskID() const;
  void SetUIUpdateEvent(std::function<void(const std::string&)> callback);
  std::string GetShowTaskString();
  bool IsTaskFinish();
  void OnHitted(EntityBase* source);
  // Forgets the task (a new battle, a test).
  void Reset();

  std::unique_ptr<AdventureTaskBase> mAdventureTask;
  int32_t mTaskID = -1;
};
