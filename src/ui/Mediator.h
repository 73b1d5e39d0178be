// Notifier, the base of everything that sends notifications through the facade of its key, and Mediator,
// the base of every window's mediator: it names the notifications it listens to and handles them. The
// facade's view owns a registered mediator (shared, so a delivery under way keeps it alive).
#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

class Notification;

class Notifier {
 public:
  virtual ~Notifier() = default;
  // Reports and does nothing while no key is set (before registration).
  void SendNotification(const std::string& name, std::any body = {},
                        std::optional<std::string> type = std::nullopt) const;
  void InitializeNotifier(const std::string& key) { MultitonKey = key; }
  std::string MultitonKey;
};

class Mediator : public Notifier {
 public:
  static constexpr const char* NAME = "Mediator";
  explicit Mediator(std::string mediatorName = NAME) : m_mediatorName(std::move(mediatorName)) {}

  // Read at registration and again at removal: it must give the same names both times.
  virtual std::vector<std::string> ListNotificationInterests() { return {}; }
  virtual const std::string& MediatorName() const { return m_mediatorName; }
  virtual void HandleNotification(const Notification& notification) {}
  virtual void OnRegister() {}
  virtual void OnRemove() {}
  virtual void PublicNotification(const Notification& notification) {}
  virtual void Blur(bool blur) {}
  // An answer to a named query of another screen; empty when the window has none.
  virtual std::any GetEvent(const std::string& eventName) { return {}; }

  std::any m_viewComponent;

 protected:
  std::string m_mediatorName;
};
