// The frame updater: the one place where code that is not a scene object is called every frame (action
// queues, clocks, weapons, skills, controllers, bullets). Each frame it calls its unscaled list with the
// unscaled frame time, also while paused; then, only while the pause counter is 0, its scaled list and
// its UI list with the scaled frame time; after the frame its late list and at each physics step its
// fixed list, both only while not paused. A component on its own object "updater", created on first use;
// the battle teardown destroys it, which drops every registration at once.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "src/core/FrameCallback.h"

class Updater : public engine::Behaviour {
 public:
  Updater();
  Updater(const Updater&);  // a clone starts with empty lists
  ~Updater() override;

  static Updater* GetUpdater();
  // The Updater component of an object, added when it has none.
  static Updater* Get(engine::GameObject* object);
  // Registration is counted: a callback added twice runs twice. The name is accepted for the caller's
  // records and not used. Adds create the updater; removals before it exists do nothing.
  static void AddUpdate(const std::string& name, const UpdateCallback& callback, bool IgnoreTimeScale);
  // Removes one occurrence from the scaled list and one from the unscaled list (the last occurrence each).
  static void RemoveUpdate(const std::string& name, const UpdateCallback& callback);
  // UI callbacks registered with IgnoreTimeScale land in a list that is never called (no caller does it).
  static void AddUpdateUI(const UpdateCallback& callback, bool IgnoreTimeScale);
  static void RemoveUpdateUI(const UpdateCallback& callback);
  static void AddLateUpdate(const LateCallback& callback);
  static void RemoveLateUpdate(const LateCallback& callback);
  static void AddFixedUpdate(const LateCallback& callback);
  static void RemoveFixedUpdate(const LateCallback& callback);
  // Destroys the updater's object with all its lists; the next add makes a fresh one.
  static void UpdaterDeinit();
  static bool bCreate();

  void Init() {}
  void OnRelease() {}

  static float AliveTime();
  static float delta();
  static float deltaIgnoreTime();
  static float unscaleAliveTime();

  // Registrations in each list (tests and tools).
  size_t UpdateCount() const;
  size_t UpdateIgnoreTimeCount() const;
  size_t UpdateUICount() const;


 protected:
  void Update() override;
  void LateUpdate() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  // The lists, in Updater.cpp: a dispatch walks the entries there were when it began, in the order they
  // were added; an entry removed meanwhile is never called again, and entries added meanwhile wait.
  struct Lists;
  // The lists a removal goes to: the live updater's, or those of one de-initialised but not yet gone
  // (its object is destroyed at the end of the frame and may still dispatch until then).
  static Lists* RemovalLists();

  // Every occurrence of the callback out of every list that may still dispatch: the live updater's and
  // those of updaters de-initialised or destroyed this frame (a registration that goes is never called).
  static void RemoveEverywhere(const UpdateCallback& callback);
  friend class UpdaterRegistration;

  // Shared with a running dispatch, so that the lists outlive an updater destroyed during one.
  std::shared_ptr<Lists> lists_;
  int32_t failedFrame_ = -1;  // a callback raised in this frame's Update: the late list is skipped
};

// One owner's step on the updater's scaled or unscaled list (an action queue, a repeat), held as a member
// of the owner. Adds are counted; when the registration goes, its entries leave every list that could
// still call them, so that a dispatch reaches the step straight through the registration.
class UpdaterRegistration {
 public:
  UpdaterRegistration(std::string name, std::function<void(float)> step);
  ~UpdaterRegistration();
  UpdaterRegistration(const UpdaterRegistration&) = delete;
  UpdaterRegistration& operator=(const UpdaterRegistration&) = delete;

  void Add(bool IgnoreTimeScale);
  // One registration less (from both lists).
  void Remove();

 private:
  void Step(float delta) { step_(delta); }

  std::string name_;
  std::function<void(float)> step_;
  UpdateCallback callback_;
  int32_t count_ = 0;
};
