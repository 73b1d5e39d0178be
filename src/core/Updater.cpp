#include "src/core/Updater.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "src/core/GameLogic.h"

namespace {
engine::Ref<Updater> g_updater;
bool g_bCreate = false;

Updater* Live() { return g_bCreate ? g_updater.get() : nullptr; }
// The lists of updaters de-initialised or destroyed, the latest last: each may dispatch until its object
// is gone at the end of the frame (or its running dispatch ends), and is dropped once freed.
std::vector<std::weak_ptr<void>> g_doomedLists;

void Doom(const std::shared_ptr<void>& lists) {
  std::erase_if(g_doomedLists, [](const std::weak_ptr<void>& doomed) { return doomed.expired(); });
  g_doomedLists.push_back(lists);
}
}  // namespace

Updater::Lists* Updater::RemovalLists() {
  if (Updater* u = Live()) return u->lists_.get();
  for (auto it = g_doomedLists.rbegin(); it != g_doomedLists.rend(); ++it) {
    if (std::shared_ptr<void> lists = it->lock()) return static_cast<Lists*>(lists.get());
  }
  return nullptr;
}

Updater* Updater::GetUpdater() {
  if (Updater* live = g_updater.get()) return live;
  engine::GameObject* object = engine::GameObject::Create("updater");
  engine::Object::DontDestroyOnLoad(object);
  g_updater = Get(object);
  g_bCreate = true;
  return g_updater.get();
}

Updater* Updater::Get(engine::GameObject* object) {
  if (Updater* existing = object->GetComponent<Updater>()) return existing;
  return object->AddComponent<Updater>();
}

bool Updater::bCreate() { return g_bCreate; }

namespace {

// One list of callbacks. Each entry has a number that grows in the order of adding; the numbers of the
// live entries are also kept per target object, so that a removal finds its entry by a search over one
// owner's few entries and a binary search by number, not a walk over the whole list. A removal only
// marks the entry; the marked ones are swept out once they are half the list, which keeps the order
// and the numbers.
template <typename... Args>
struct CallbackList {
  using Callback = FrameCallback<Args...>;
  struct Entry {
    Callback callback;
    uint64_t number;
    bool removed;
  };
  std::vector<Entry> entries;  // by number
  std::vector<Entry> added;    // during a dispatch; numbered after every entry
  // The numbers of each target's live entries, ascending. A target's vector stays when it empties (the
  // same owners come back), until there are many more targets than entries.
  std::unordered_map<const void*, std::vector<uint64_t>> byTarget;
  uint64_t nextNumber = 0;
  size_t removedCount = 0;
  size_t liveTargets = 0;
  int32_t dispatching = 0;

  size_t size() const { return entries.size() - removedCount + added.size(); }

  void Append(const Callback& callback) {
    const uint64_t number = nextNumber++;
    std::vector<uint64_t>& numbers = byTarget[callback.target()];
    if (numbers.empty()) ++liveTargets;
    numbers.push_back(number);
    (dispatching > 0 ? added : entries).push_back(Entry{callback, number, false});
  }

  static Entry* Find(std::vector<Entry>& list, uint64_t number) {
    auto it = std::lower_bound(list.begin(), list.end(), number,
                               [](const Entry& entry, uint64_t n) { return entry.number < n; });
    return it != list.end() && it->number == number ? &*it : nullptr;
  }

  // False when the list holds no such callback.
  bool RemoveLast(const Callback& callback) {
    auto found = byTarget.find(callback.target());
    if (found == byTarget.end()) return false;
    std::vector<uint64_t>& numbers = found->second;
    for (size_t k = numbers.size(); k-- > 0;) {
      const uint64_t number = numbers[k];
      const bool isAdded = !added.empty() && number >= added.front().number;
      Entry* entry = Find(isAdded ? added : entries, number);
      if (entry == nullptr || !(entry->callback == callback)) continue;
      numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(k));
      if (numbers.empty()) --liveTargets;
      if (isAdded) {
        // Not walked by the running dispatch: it goes at once.
        added.erase(added.begin() + (entry - added.data()));
      } else {
        entry->removed = true;
        ++removedCount;
        if (dispatching == 0) Sweep();
      }
      return true;
    }
    return false;
  }

  // The marked entries out once they are many; empty targets out once they are most of the map.
  void Sweep() {
    if (removedCount > 16 && 2 * removedCount > entries.size()) {
      std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
      removedCount = 0;
    }
    if (byTarget.size() > 64 && byTarget.size() > 4 * liveTargets) {
      std::erase_if(byTarget, [](const auto& target) { return target.second.empty(); });
    }
  }

  void Settle() {
    Sweep();
    for (Entry& entry : added) entries.push_back(std::move(entry));
    added.clear();
  }

  void Dispatch(Args... args) {
    struct Guard {
      CallbackList& list;
      ~Guard() {
        if (--list.dispatching == 0) list.Settle();
      }
    };
    ++dispatching;
    Guard guard{*this};
    // Entries are only marked while this runs and added ones wait aside, so the vector neither moves nor
    // shrinks under the walk. A marked entry is skipped: its owner may be gone already (an entity that
    // died in an earlier callback of this walk takes its skills' callbacks back as it goes).
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
      if (!entries[i].removed) entries[i].callback(args...);
    }
  }
};

}  // namespace

struct Updater::Lists {
  CallbackList<float> onUpdate;
  CallbackList<float> onUpdateIgnoreTime;
  CallbackList<float> onUpdateUI;
  CallbackList<float> onUpdateUIIgnoreTime;
  CallbackList<> onLateUpdate;
  CallbackList<> onFixedUpdate;
};

namespace {
// Through UpdaterDeinit or a destroy during a dispatch, the lists stay until the dispatch ends.
template <typename T>
std::shared_ptr<T> Keep(const std::shared_ptr<T>& lists) {
  return lists;
}
}  // namespace

Updater::Updater() : lists_(std::make_shared<Lists>()) {}
Updater::Updater(const Updater&) : Updater() {}
Updater::~Updater() = default;

size_t Updater::UpdateCount() const { return lists_->onUpdate.size(); }
size_t Updater::UpdateIgnoreTimeCount() const { return lists_->onUpdateIgnoreTime.size(); }
size_t Updater::UpdateUICount() const { return lists_->onUpdateUI.size(); }

void Updater::AddUpdate(const std::string& name, const UpdateCallback& callback, bool IgnoreTimeScale) {
  Lists& lists = *GetUpdater()->lists_;
  (IgnoreTimeScale ? lists.onUpdateIgnoreTime : lists.onUpdate).Append(callback);
}

void Updater::RemoveUpdate(const std::string& name, const UpdateCallback& callback) {
  Lists* lists = RemovalLists();
  if (lists == nullptr) return;
  lists->onUpdate.RemoveLast(callback);
  lists->onUpdateIgnoreTime.RemoveLast(callback);
}

void Updater::AddUpdateUI(const UpdateCallback& callback, bool IgnoreTimeScale) {
  Lists& lists = *GetUpdater()->lists_;
  (IgnoreTimeScale ? lists.onUpdateUIIgnoreTime : lists.onUpdateUI).Append(callback);
}

void Updater::RemoveUpdateUI(const UpdateCallback& callback) {
  Lists* lists = RemovalLists();
  if (lists == nullptr) return;
  lists->onUpdateUI.RemoveLast(callback);
  lists->onUpdateUIIgnoreTime.RemoveLast(callback);
}

void Updater::AddLateUpdate(const LateCallback& callback) { GetUpdater()->lists_->onLateUpdate.Append(callback); }

void Updater::RemoveLateUpdate(const LateCallback& callback) {
  if (Lists* lists = RemovalLists()) lists->onLateUpdate.RemoveLast(callback);
}

void Updater::AddFixedUpdate(const LateCallback& callback) { GetUpdater()->lists_->onFixedUpdate.Append(callback); }

void Updater::RemoveFixedUpdate(const LateCallback& callback) {
  if (Lists* lists = RemovalLists()) lists->onFixedUpdate.RemoveLast(callback);
}

void Updater::UpdaterDeinit() {
  if (Updater* u = g_updater.get()) {
    // The object goes at the end of the frame and may dispatch until then: what registered with it and
    // is freed meanwhile still unregisters from its lists.
    Doom(u->lists_);
    engine::Object::Destroy(u->gameObject());
  }
  g_updater.Reset();
  g_bCreate = false;
}

void Updater::OnDestroy() {
  // Destroyed at once in the middle of its own dispatch, its lists run on until that dispatch ends.
  Doom(lists_);
  if (g_updater.get() == this) {
    g_updater.Reset();
    g_bCreate = false;
  }
}

void Updater::Update() {
  try {
    Keep(lists_)->onUpdateIgnoreTime.Dispatch(engine::Time::unscaledDeltaTime());
    if (!GameLogic::Paused()) Keep(lists_)->onUpdate.Dispatch(engine::Time::deltaTime());
    if (!GameLogic::Paused()) Keep(lists_)->onUpdateUI.Dispatch(engine::Time::deltaTime());
  } catch (...) {
    // The rest of this frame's dispatch is skipped; the engine reports the failure.
    failedFrame_ = engine::Time::frameCount();
    throw;
  }
}

void Updater::LateUpdate() {
  if (failedFrame_ == engine::Time::frameCount()) return;
  if (!GameLogic::Paused()) Keep(lists_)->onLateUpdate.Dispatch();
}

void Updater::FixedUpdate() {
  if (!GameLogic::Paused()) Keep(lists_)->onFixedUpdate.Dispatch();
}

void Updater::RemoveEverywhere(const UpdateCallback& callback) {
  auto drop = [&callback](Lists& lists) {
    while (lists.onUpdate.RemoveLast(callback)) {
    }
    while (lists.onUpdateIgnoreTime.RemoveLast(callback)) {
    }
  };
  if (Updater* u = Live()) drop(*u->lists_);
  for (const std::weak_ptr<void>& doomed : g_doomedLists) {
    if (std::shared_ptr<void> lists = doomed.lock()) drop(*static_cast<Lists*>(lists.get()));
  }
}

UpdaterRegistration::UpdaterRegistration(std::string name, std::function<void(float)> step)
    : name_(std::move(name)),
      step_(std::move(step)),
      callback_(UpdateCallback::Of<&UpdaterRegistration::Step>(this)) {}

UpdaterRegistration::~UpdaterRegistration() {
  // Every entry of this registration anywhere, not only count_ from the live lists: an updater
  // de-initialised in this frame may still dispatch the entries it had.
  if (count_ > 0 || !g_doomedLists.empty()) Updater::RemoveEverywhere(callback_);
}

void UpdaterRegistration::Add(bool IgnoreTimeScale) {
  Updater::AddUpdate(name_, callback_, IgnoreTimeScale);
  ++count_;
}

void UpdaterRegistration::Remove() {
  Updater::RemoveUpdate(name_, callback_);
  if (count_ > 0) --count_;
}

float Updater::AliveTime() { return engine::Time::time(); }
float Updater::delta() { return engine::Time::deltaTime(); }
float Updater::deltaIgnoreTime() { return engine::Time::unscaledDeltaTime(); }
float Updater::unscaleAliveTime() { return engine::Time::unscaledTime(); }
