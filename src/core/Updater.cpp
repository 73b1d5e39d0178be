#include "src/core/Updater.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "src/core/GameLogic.h"

namespace {
engine::Ref<Updater> g_updater;
bool g_bCreate = false;

Updater* Live() { return g_bCreate ? g_updater.get() : nullptr; }
std::weak_ptr<void> g_doomedLists;
}  // namespace

Updater::Lists* Updater::RemovalLists() {
  if (Updater* u = Live()) return u->lists_.get();
  return static_cast<Lists*>(g_doomedLists.lock().get());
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

template <typename... Args>
void Updater::List<Args...>::Append(const FrameCallback<Args...>& callback) {
  if (dispatching > 0) added.push_back(callback);
  else entries.push_back(Entry{callback, false});
}

template <typename... Args>
void Updater::List<Args...>::RemoveLast(const FrameCallback<Args...>& callback) {
  // The last occurrence: those added during a dispatch come after every entry.
  for (size_t i = added.size(); i-- > 0;) {
    if (added[i] == callback) {
      added.erase(added.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
  for (size_t i = entries.size(); i-- > 0;) {
    Entry& entry = entries[i];
    if (entry.removed || !(entry.callback == callback)) continue;
    if (dispatching > 0) {
      entry.removed = true;
      ++removedCount;
    } else {
      entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return;
  }
}

template <typename... Args>
void Updater::List<Args...>::Settle() {
  if (removedCount > 0) {
    std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
    removedCount = 0;
  }
  for (const FrameCallback<Args...>& callback : added) entries.push_back(Entry{callback, false});
  added.clear();
}

template <typename... Args>
void Updater::List<Args...>::Dispatch(Args... args) {
  struct Guard {
    List& list;
    ~Guard() {
      if (--list.dispatching == 0) list.Settle();
    }
  };
  ++dispatching;
  Guard guard{*this};
  // Entries are only marked while this runs and added ones wait aside, so the vector neither moves nor
  // shrinks under the walk. A marked entry is skipped: its owner may be gone already (an entity that died
  // in an earlier callback of this walk takes its skills' callbacks back as it goes).
  const size_t count = entries.size();
  for (size_t i = 0; i < count; ++i) {
    if (!entries[i].removed) entries[i].callback(args...);
  }
}

template <typename... Args>
void Updater::Dispatch(List<Args...> Lists::*list, Args... args) {
  std::shared_ptr<Lists> keep = lists_;  // through UpdaterDeinit or a destroy during the dispatch
  ((*keep).*list).Dispatch(args...);
}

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
    g_doomedLists = u->lists_;
    engine::Object::Destroy(u->gameObject());
  }
  g_updater.Reset();
  g_bCreate = false;
}

void Updater::OnDestroy() {
  if (g_updater.get() == this) {
    g_updater.Reset();
    g_bCreate = false;
  }
}

void Updater::Update() {
  try {
    Dispatch(&Lists::onUpdateIgnoreTime, engine::Time::unscaledDeltaTime());
    if (!GameLogic::Paused()) Dispatch(&Lists::onUpdate, engine::Time::deltaTime());
    if (!GameLogic::Paused()) Dispatch(&Lists::onUpdateUI, engine::Time::deltaTime());
  } catch (...) {
    // The rest of this frame's dispatch is skipped; the engine reports the failure.
    failedFrame_ = engine::Time::frameCount();
    throw;
  }
}

void Updater::LateUpdate() {
  if (failedFrame_ == engine::Time::frameCount()) return;
  if (!GameLogic::Paused()) Dispatch(&Lists::onLateUpdate);
}

void Updater::FixedUpdate() {
  if (!GameLogic::Paused()) Dispatch(&Lists::onFixedUpdate);
}

namespace {
const char kRegistrationStep = 0;
}

UpdaterRegistration::UpdaterRegistration(std::string name, std::function<void(float)> step) : name_(std::move(name)) {
  std::shared_ptr<bool> alive = alive_;
  callback_ = UpdateCallback::Make(this, &kRegistrationStep, [alive, step = std::move(step)](float delta) {
    if (*alive) step(delta);
  });
}

UpdaterRegistration::~UpdaterRegistration() {
  *alive_ = false;
  for (; count_ > 0; --count_) Updater::RemoveUpdate(name_, callback_);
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
