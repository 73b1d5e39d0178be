/*
 * Delivers notifications by name to the registered mediators and keeps the proxies, all grouped by
 * a string key. A facade forwards to the View and Model of its key, which are made on first use
 * and held in static maps. Registration passes the key to a mediator or proxy, and
 * Notifier::SendNotification needs a key to find the facade. From there a notification goes to the
 * View, which calls its listeners one after another before the send returns.
 */
#include "src/ui/Facade.h"

#include <map>

#include "src/core/SdkManager.h"
#include "src/ui/Mediator.h"
#include "src/ui/Model.h"
#include "src/ui/Notification.h"
#include "src/ui/Proxy.h"
#include "src/ui/View.h"

namespace {
std::map<std::string, std::unique_ptr<Facade>>& Facades() {
  static std::map<std::string, std::unique_ptr<Facade>> map;
  return map;
}
// A facade replaced while one of its calls runs stays alive until the process ends.
std::vector<std::unique_ptr<Facade>>& Retired() {
  static std::vector<std::unique_ptr<Facade>> list;
  return list;
}
}  // namespace

// The body can hold a value of any type, so only its type name is printed, in the compiler's own
// spelling; an empty body or type prints as "null".
std::string Notification::ToString() const {
  std::string out = "Notification Name: " + Name;
  out += "\nBody:";
  out += Body.has_value() ? Body.type().name() : "null";
  out += "\nType:";
  out += Type ? *Type : "null";
  return out;
}

// A notifier without a key cannot reach a facade: its notification is reported and dropped. With a
// key, GetInstance makes a plain Facade if none is stored yet.
void Notifier::SendNotification(const std::string& name, std::any body, std::optional<std::string> type) const {
  if (MultitonKey.empty()) {
    SdkManager::Bugly_Report("Notifier", "Multiton key for this Notifier not yet initialized!");
    return;
  }
  Facade::GetInstance(MultitonKey).SendNotification(name, std::move(body), std::move(type));
}

Facade& Facade::GetInstance(const std::string& key) {
  // The game asks for its one facade many times a frame: the slot of the last key asked for is kept
  // (a map's entries stay where they are, and a slot is only ever refilled, never erased).
  static std::string lastKey;
  // Points at the map's slot, not at the facade in it, so after Store puts a new facade under the
  // same key the next call returns the new one with no cache to reset.
  static std::unique_ptr<Facade>* lastSlot = nullptr;
  if (lastSlot != nullptr && *lastSlot && key == lastKey) return **lastSlot;
  auto it = Facades().find(key);
  if (it == Facades().end()) return Create<Facade>(key);
  lastKey = key;
  lastSlot = &it->second;
  return *it->second;
}

bool Facade::HasCore(const std::string& key) { return Facades().count(key) > 0; }

// The slot is filled before InitializeFacade runs, so a GetInstance call for this key made during
// initialisation finds the new facade instead of creating another.
void Facade::Store(const std::string& key, std::unique_ptr<Facade> facade) {
  Facade* raw = facade.get();
  auto& slot = Facades()[key];
  if (slot) Retired().push_back(std::move(slot));
  slot = std::move(facade);
  View::NoteChange();
  raw->InitializeFacade();
  View::NoteChange();
}

// An override must still reach the base InitializeModel and InitializeView: they alone set the two
// private pointers, which the forwarding methods below use without a null check.
void Facade::InitializeFacade() {
  InitializeModel();
  InitializeController();
  InitializeView();
}

void Facade::InitializeModel() {
  if (m_model == nullptr) m_model = &Model::GetInstance(mKey);
}

void Facade::InitializeView() {
  if (m_view == nullptr) m_view = &View::GetInstance(mKey);
}

void Facade::SendNotification(const std::string& name, std::any body, std::optional<std::string> type) {
  NotifyObservers(Notification(name, std::move(body), std::move(type)));
}

void Facade::NotifyObservers(const Notification& notification) { m_view->NotifyObservers(notification); }
void Facade::RegisterMediator(std::shared_ptr<Mediator> mediator) { m_view->RegisterMediator(std::move(mediator)); }
std::shared_ptr<Mediator> Facade::RetrieveMediator(const std::string& name) const {
  return m_view->RetrieveMediator(name);
}
std::shared_ptr<Mediator> Facade::RemoveMediator(const std::string& name) { return m_view->RemoveMediator(name); }
bool Facade::HasMediator(const std::string& name) const { return m_view->HasMediator(name); }
void Facade::RegisterProxy(std::shared_ptr<Proxy> proxy) { m_model->RegisterProxy(std::move(proxy)); }
std::shared_ptr<Proxy> Facade::RetrieveProxy(const std::string& name) const { return m_model->RetrieveProxy(name); }
std::shared_ptr<Proxy> Facade::RemoveProxy(const std::string& name) { return m_model->RemoveProxy(name); }
bool Facade::HasProxy(const std::string& name) const { return m_model->HasProxy(name); }

// --- View ---

View& View::GetInstance(const std::string& key) {
  static std::map<std::string, std::unique_ptr<View>> views;
  auto& slot = views[key];
  if (!slot) slot.reset(new View(key));
  return *slot;
}

// A null mediator, or one whose name is already taken, is ignored and gets no OnRegister. The key,
// the map entry and the observers are in place before OnRegister, so it can already send, and be
// found and notified.
void View::RegisterMediator(std::shared_ptr<Mediator> mediator) {
  if (!mediator || m_mediatorMap.count(mediator->MediatorName()) > 0) return;
  mediator->InitializeNotifier(m_multitonKey);
  m_mediatorMap[mediator->MediatorName()] = mediator;
  NoteChange();
  const Observer observer{"HandleNotification", mediator};
  for (const std::string& name : mediator->ListNotificationInterests()) RegisterObserver(name, observer);
  RegisterObserver("PUB_NOTIFICATION", Observer{"PublicNotification", mediator});
  mediator->OnRegister();
}

std::shared_ptr<Mediator> View::RetrieveMediator(const std::string& name) const {
  auto it = m_mediatorMap.find(name);
  return it == m_mediatorMap.end() ? nullptr : it->second;
}

// ListNotificationInterests is asked again here, so it must return the same names as at
// registration; an observer under a name it no longer lists would stay, and keep the mediator
// alive.
std::shared_ptr<Mediator> View::RemoveMediator(const std::string& name) {
  auto it = m_mediatorMap.find(name);
  if (it == m_mediatorMap.end()) return nullptr;
  // This reference keeps the mediator alive past the erase, for OnRemove and for the caller.
  std::shared_ptr<Mediator> mediator = it->second;
  for (const std::string& interest : mediator->ListNotificationInterests()) RemoveObserver(interest, mediator.get());
  RemoveObserver("PUB_NOTIFICATION", mediator.get());
  m_mediatorMap.erase(it);
  NoteChange();
  mediator->OnRemove();
  return mediator;
}

void View::RegisterObserver(const std::string& name, Observer observer) {
  m_observerMap[name].push_back(std::move(observer));
}

void View::RemoveObserver(const std::string& name, const Mediator* context) {
  auto it = m_observerMap.find(name);
  if (it == m_observerMap.end()) return;
  auto& list = it->second;
  // Takes out one entry per call. A mediator that lists a name twice is registered twice, and its
  // removal comes here twice.
  for (auto o = list.begin(); o != list.end(); ++o) {
    if (o->NotifyContext.get() == context) {
      list.erase(o);
      break;
    }
  }
  if (list.empty()) m_observerMap.erase(it);
}

// A handler may register or remove observers, which would upset a loop over the live list. One
// added during the delivery gets only later notifications; one removed during it still gets this
// one.
void View::NotifyObservers(const Notification& notification) {
  auto it = m_observerMap.find(notification.Name);
  if (it == m_observerMap.end()) return;
  // The copy holds every listener alive until the delivery ends, even one removed during it.
  const std::vector<Observer> observers = it->second;
  for (const Observer& observer : observers) observer.NotifyContext->HandleNotification(notification);
}

// --- Model ---

Model& Model::GetInstance(const std::string& key) {
  static std::map<std::string, std::unique_ptr<Model>> models;
  auto& slot = models[key];
  if (!slot) slot.reset(new Model(key));
  return *slot;
}

// Unlike a mediator, a proxy whose name is already taken replaces the stored one.
void Model::RegisterProxy(std::shared_ptr<Proxy> proxy) {
  if (!proxy) return;
  proxy->InitializeNotifier(m_multitonKey);
  m_proxyMap[proxy->ProxyName] = proxy;
  proxy->OnRegister();
}

std::shared_ptr<Proxy> Model::RetrieveProxy(const std::string& name) const {
  auto it = m_proxyMap.find(name);
  return it == m_proxyMap.end() ? nullptr : it->second;
}

std::shared_ptr<Proxy> Model::RemoveProxy(const std::string& name) {
  auto it = m_proxyMap.find(name);
  if (it == m_proxyMap.end()) return nullptr;
  std::shared_ptr<Proxy> proxy = it->second;
  // Erased before OnRemove, so the proxy can no longer be found by name while that runs.
  m_proxyMap.erase(it);
  proxy->OnRemove();
  return proxy;
}
