#include "src/core/Updater.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Time.h"
#include "src/core/GameLogic.h"

namespace {
engine::Ref<Updater> g_updater;
bool g_bCreate = false;

Updater* Live() { return g_bCreate ? g_updater.get() : nullptr; }
}  // namespace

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
void Updater::Append(List<Args...>& list, const FrameCallback<Args...>& callback) {
  auto next = std::make_shared<std::vector<FrameCallback<Args...>>>();
  next->reserve(list->size() + 1);
  *next = *list;
  next->push_back(callback);
  list = std::move(next);
}

template <typename... Args>
void Updater::RemoveLast(List<Args...>& list, const FrameCallback<Args...>& callback) {
  for (size_t i = list->size(); i-- > 0;) {
    if ((*list)[i] == callback) {
      auto next = std::make_shared<std::vector<FrameCallback<Args...>>>(*list);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      list = std::move(next);
      return;
    }
  }
}

template <typename... Args>
void Updater::Dispatch(const List<Args...>& list, Args... args) {
  List<Args...> snapshot = list;  // keeps the walked list alive through adds, removals and UpdaterDeinit
  for (const FrameCallback<Args...>& callback : *snapshot) callback(args...);
}

void Updater::AddUpdate(const std::string& name, const UpdateCallback& callback, bool IgnoreTimeScale) {
  Updater* u = GetUpdater();
  Append(IgnoreTimeScale ? u->onUpdateIgnoreTime : u->onUpdate, callback);
}

void Updater::RemoveUpdate(const std::string& name, const UpdateCallback& callback) {
  Updater* u = Live();
  if (u == nullptr) return;
  RemoveLast(u->onUpdate, callback);
  RemoveLast(u->onUpdateIgnoreTime, callback);
}

void Updater::AddUpdateUI(const UpdateCallback& callback, bool IgnoreTimeScale) {
  Updater* u = GetUpdater();
  Append(IgnoreTimeScale ? u->onUpdateUIIgnoreTime : u->onUpdateUI, callback);
}

void Updater::RemoveUpdateUI(const UpdateCallback& callback) {
  Updater* u = Live();
  if (u == nullptr) return;
  RemoveLast(u->onUpdateUI, callback);
  RemoveLast(u->onUpdateUIIgnoreTime, callback);
}

void Updater::AddLateUpdate(const LateCallback& callback) { Append(GetUpdater()->onLateUpdate, callback); }

void Updater::RemoveLateUpdate(const LateCallback& callback) {
  if (Updater* u = Live()) RemoveLast(u->onLateUpdate, callback);
}

void Updater::AddFixedUpdate(const LateCallback& callback) { Append(GetUpdater()->onFixedUpdate, callback); }

void Updater::RemoveFixedUpdate(const LateCallback& callback) {
  if (Updater* u = Live()) RemoveLast(u->onFixedUpdate, callback);
}

void Updater::UpdaterDeinit() {
  if (Updater* u = g_updater.get()) engine::Object::Destroy(u->gameObject());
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
    Dispatch(onUpdateIgnoreTime, engine::Time::unscaledDeltaTime());
    if (!GameLogic::Paused()) Dispatch(onUpdate, engine::Time::deltaTime());
    if (!GameLogic::Paused()) Dispatch(onUpdateUI, engine::Time::deltaTime());
  } catch (...) {
    // The rest of this frame's dispatch is skipped; the engine reports the failure.
    failedFrame_ = engine::Time::frameCount();
    throw;
  }
}

void Updater::LateUpdate() {
  if (failedFrame_ == engine::Time::frameCount()) return;
  if (!GameLogic::Paused()) Dispatch(onLateUpdate);
}

void Updater::FixedUpdate() {
  if (!GameLogic::Paused()) Dispatch(onFixedUpdate);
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
