// The mediator and observer registry of one key of the window system: which mediators are registered and,
// per notification name, the ordered list of mediators that hear it. Lives for the process.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Mediator;
class Notification;

class View {
 public:
  struct Observer {
    std::string NotifyMethod;  // "HandleNotification" or "PublicNotification"; delivery does not read it
    std::shared_ptr<Mediator> NotifyContext;
  };

  static View& GetInstance(const std::string& key);

  // A mediator whose name is registered already is ignored: not stored, no OnRegister.
  void RegisterMediator(std::shared_ptr<Mediator> mediator);
  std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
  // The removed mediator (its OnRemove has run), or none.
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
  bool HasMediator(const std::string& name) const { return m_mediatorMap.count(name) > 0; }
  // Every listener of the name in registration order, on a copy of the list: one registered during the
  // delivery does not hear it, one removed during it still does.
  void NotifyObservers(const Notification& notification);
  size_t MediatorCount() const { return m_mediatorMap.size(); }
  // Counts every mediator stored or removed in any view and every facade replaced: while it stays the
  // same, no view's set of mediators has changed.
  static uint64_t Changes() { return changes_; }
  static void NoteChange() { ++changes_; }

  void RegisterObserver(const std::string& name, Observer observer);
  void RemoveObserver(const std::string& name, const Mediator* context);

 private:
  explicit View(std::string key) : m_multitonKey(std::move(key)) {}
  std::string m_multitonKey;
  std::unordered_map<std::string, std::shared_ptr<Mediator>> m_mediatorMap;
  std::unordered_map<std::string, std::vector<Observer>> m_observerMap;
  static inline uint64_t changes_ = 0;
};
