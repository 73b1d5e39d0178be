#include "src/ui/Facade.h"

Facade& Facade::Instance() {
  static Facade facade;
  return facade;
}

void Facade::SendNotification(const std::string& name, const void* body) {
  auto observers = mObservers;
  for (auto& observer : observers) observer(name, body);
}
