// The access point of the window system's notifications: the mediator and proxy registries of one key and
// the sending of notifications. The game uses one key, reached through Instance(). The registries belong
// to the key, so a facade made later for the same key (the app's own) takes over what the earlier one
// registered. Main thread only; delivery is synchronous.
#pragma once
#include <any>
#include <memory>
#include <optional>
#include <string>

class Mediator;
class Model;
class Notification;
class Proxy;
class View;

class Facade {
 public:
  static constexpr const char* DefaultKey = "DorvelinCore";

  virtual ~Facade() = default;
  static Facade& Instance() { return GetInstance(DefaultKey); }
  static Facade& GetInstance(const std::string& key);
  static bool HasCore(const std::string& key);
  // Makes a facade of type T for the key, replacing the one stored there, and initialises it
  // (model, controller, view in that order).
  template <typename T>
  static T& Create(const std::string& key = DefaultKey) {
    auto facade = std::unique_ptr<T>(new T(key));
    T& out = *facade;
    Store(key, std::move(facade));
    return out;
  }

  void SendNotification(const std::string& name, std::any body = {}, std::optional<std::string> type = std::nullopt);
  void NotifyObservers(const Notification& notification);

  void RegisterMediator(std::shared_ptr<Mediator> mediator);
  std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
  std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
  bool HasMediator(const std::string& name) const;

  void RegisterProxy(std::shared_ptr<Proxy> proxy);
  std::shared_ptr<Proxy> RetrieveProxy(const std::string& name) const;
  std::shared_ptr<Proxy> RemoveProxy(const std::string& name);
  bool HasProxy(const std::string& name) const;

  const std::string& MultitonKey() const { return mKey; }
  View* GetView() const { return m_view; }

 protected:
  explicit Facade(std::string key) : mKey(std::move(key)) {}
  virtual void InitializeFacade();
  virtual void InitializeModel();
  virtual void InitializeController() {}
  virtual void InitializeView();

 private:
  static void Store(const std::string& key, std::unique_ptr<Facade> facade);
  std::string mKey;
  Model* m_model = nullptr;
  View* m_view = nullptr;
};
