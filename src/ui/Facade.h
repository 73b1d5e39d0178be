// The notification facade, in the thin form the app core needs until the UI framework is built:
// notifications go to the observers registered with it, in registration order. Main thread only.
#pragma once
#include <functional>
#include <string>
#include <vector>

class Facade {
 public:
  using Observer = std::function<void(const std::string& name, const void* body)>;
  static Facade& Instance();
  void SendNotification(const std::string& name, const void* body = nullptr);
  void RegisterObserver(Observer observer) { mObservers.push_back(std::move(observer)); }
  void ClearObservers() { mObservers.clear(); }

 private:
  std::vector<Observer> mObservers;
};
