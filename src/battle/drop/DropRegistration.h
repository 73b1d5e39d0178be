// The component types of the pick-ups and their hop, registered by name for the "Game/Food/..." and
// label templates: one function for the folder, which calls the family files'.
#pragma once
#include <string>

#include "engine/assets/ComponentTypes.h"

struct Registries;

void RegisterDrop(Registries& registries);

template <typename T>
void RegisterDropKind(const std::string& name, void (*read)(T&, const engine::FieldReader&) = nullptr) {
  engine::ComponentTypes::Register<T>(name, read);
}

void RegisterFood1001_3002();
void RegisterFoodEquipBase();
void RegisterEquipBase();
