// The scene's private state and the lifecycle machinery behind GameObject, Behaviour, Transform,
// routines and the frame loop. Only engine/scene's own .cpp files include this.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

// Refs copied while a tree is cloned, so that they can be pointed at the clones afterwards. A Ref that
// goes again before the copy is done (a copy constructor's temporary) is crossed out as nullptr.
struct CloneContext {
  std::vector<RefBase*> refs;
};
// The originals and clones of one copy of a tree (SceneInternals.cpp).
struct CloneWork;
CloneContext*& CurrentCloneContext();

struct ClockState {
  double time = 0.0;
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  float deltaTime = 0.0f;
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 3.0f;
  float timeScale = 1.0f;
  int32_t frameCount = 0;
  bool inFixedStep = false;
};
ClockState& Clock();

class SceneInternals {
 public:
  enum List { kUpdate = 0, kLate = 1, kFixed = 2 };

  static SceneInternals& Get();

  // Objects
  GameObject* NewObject(std::string name, Transform* parent, bool asTemplate);
  void AttachComponent(GameObject* object, Component* component, const ComponentType& type, bool isTransform);
  void Place(GameObject* object, Transform* parent, int32_t index = -1);  // into parent's children or roots
  // Out of its list; leaving a hole, closed up at the end of the deferred destroys, when punch is set.
  void Unplace(GameObject* object, bool punch = false);
  SiblingList& Siblings(const Transform* transform);
  void SetActive(GameObject* object, bool active);
  void RefreshHierarchy(GameObject* object);  // after a parent change
  GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays,
                          const Vector3* position, const Quaternion* rotation);
  // fromQueue: called by the deferred destroys themselves (its place is left as a hole).
  void DestroyNow(GameObject* object, bool fromQueue = false);
  void DestroyNow(Component* component);
  void DestroyQueued();
  void Clear();

  // Behaviours
  void SetEnabled(Behaviour* behaviour, bool enabled);
  void RunStarts();
  void RunList(List list);
  template <List Which>
  void RunPass();
  void SendToLive(const char* callback, const std::function<void(Behaviour*)>& send);
  template <typename F>
  void Call(Behaviour* behaviour, const char* callback, F&& f) {
    GuardedCall(behaviour, callback, f);
  }
  static void MarkPersistent(GameObject* object) { object->persistent_ = true; }
  static void SendQuit(Behaviour* b) { b->OnApplicationQuit(); }
  static void SendPause(Behaviour* b, bool paused) { b->OnApplicationPause(paused); }
  static void SendFocus(Behaviour* b, bool focused) { b->OnApplicationFocus(focused); }
  static void NotifyParentChanged(GameObject* object);
  static void NotifyChildrenChanged(GameObject* object);

  // Destroy queue
  void QueueDestroy(Object* object, bool isObject, float delaySeconds);

  // Hooks
  void RunHooks(FramePhase phase);
  int AddHook(FramePhase phase, std::function<void()> hook, int order);
  void RemoveHook(int id);

  SiblingList roots;
  size_t objectCount = 0;
  // Bumped by every change of a sibling list (roots and children alike), of an object's own active
  // flag and by every object freed; with the component stamps it makes Scene::shapeVersion.
  static inline uint64_t shapeChanges = 0;
  static uint64_t ShapeVersion() { return shapeChanges + GameObject::lastComponentStamp_; }
  // Bumped by every change of a behaviour's enabled flag and of whether it is live (Scene::liveVersion).
  static inline uint64_t liveChanges = 0;
  // Scene::SetGrowthListener's listener, told through Grew.
  static inline void (*growthListener)(const GameObject*) = nullptr;
  static void Grew(const GameObject* object) {
    if (growthListener != nullptr) growthListener(object);
  }

 private:
  void ActivateTree(GameObject* object);    // became active in the hierarchy
  void DeactivateTree(GameObject* object);  // became inactive in the hierarchy
  void Enable(Behaviour* behaviour);
  void Disable(Behaviour* behaviour);
  void AddToLists(Behaviour* behaviour);
  void RemoveFromLists(Behaviour* behaviour);
  void SendDestroy(GameObject* object);
  void FreeTree(GameObject* object);
  void FreeComponent(Component* component);
  void FinishBuilding(GameObject* object, bool asTemplate);
  GameObject* CloneTree(const GameObject* original, CloneWork& work);

  // The per-frame lists. A listed behaviour holds a ticket (Behaviour::listSlot_), and the ticket table
  // says where its entry is: leaving a list writes a hole and frees the ticket, and closing the holes up
  // rewrites the table, so that neither touches the behaviours themselves (scattered over the heap, a
  // cache miss each when a long list is closed up every frame).
  struct Listed {
    Behaviour* behaviour;
    int32_t ticket;
  };
  std::vector<Listed> lists_[3];
  std::vector<int32_t> where_[3];        // ticket -> index in lists_
  std::vector<int32_t> freeTickets_[3];  // tickets to hand out again
  bool holes_[3] = {false, false, false};
  void Unlist(int which, Behaviour* behaviour, size_t index);
  void CloseListHoles(int which);
  std::vector<Behaviour*> starts_;

  struct Pending {
    Ref<GameObject> object;
    Ref<Component> component;
    double at;  // scaled time; < 0 for the end of this frame
  };
  std::vector<Pending> destroys_;
  std::vector<Pending> destroysRunning_;
  // Sibling lists left with holes by this frame's deferred destroys, closed up at the end of the step.
  std::vector<SiblingList*> holed_;
  void CloseHoles();
  void ForgetHoles(SiblingList* list);

  struct Hook {
    int id;
    int order;
    FramePhase phase;
    std::function<void()> run;
  };
  void InsertHook(Hook entry);
  std::vector<Hook> hooks_;
  std::vector<Hook> hooksToAdd_;
  bool runningHooks_ = false;
  int lastHookId_ = 0;
};

// Routine scheduler.
struct RoutineTask {
  Routine::Handle root;
  Routine::Handle leaf;
  Behaviour* owner = nullptr;
  RoutineTask* prev = nullptr;  // in the owner's list
  RoutineTask* next = nullptr;
  Wait wait;
  std::function<bool()> predicate;  // Until / While: true when the routine may go on
  double until = 0.0;
  int32_t frame = 0;     // frame count at the last suspension
  uint64_t endPass = 0;  // end-of-frame pass count at the last suspension
  uint64_t serial = 0;   // 0 while free
  int32_t slot = -1;     // index in the scheduler's list
  bool running = false;
  bool stopRequested = false;

  static Coroutine Start(Behaviour* owner, Routine routine);
  static void Stop(RoutineTask* task);
  static void StopAll(Behaviour* owner);
  static void RunPass();
  static void RunEndOfFramePass();
  static size_t LiveCount();
  static void Resume(RoutineTask* task);
  static void Finish(RoutineTask* task);
  static void Unlink(RoutineTask* task);
};

std::string DemangledTypeName(const std::type_info& type);

}  // namespace engine::detail
