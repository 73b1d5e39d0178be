#include "engine/assets/ComponentTypes.h"

#include <algorithm>
#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
struct Entry {
  ComponentTypes::Factory factory;
  ComponentTypes::AnyRead read;
  ComponentTypes::Reader reader;  // nullptr for a class registered without a reader
  ComponentTypes::Matcher matcher;
};
std::map<std::string, Entry, std::less<>>& Registry() {
  static std::map<std::string, Entry, std::less<>> registry;
  return registry;
}
}  // namespace

void ComponentTypes::Add(const std::string& name, Factory factory, AnyRead read, Reader reader, Matcher matcher) {
  Registry()[name] = Entry{factory, read, reader, matcher};
}

bool ComponentTypes::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

Component* ComponentTypes::Create(std::string_view name, GameObject* object) {
  auto it = Registry().find(name);
  return it == Registry().end() || object == nullptr ? nullptr : it->second.factory(object);
}

void ComponentTypes::Read(std::string_view name, Component& component, const FieldReader& fields) {
  auto it = Registry().find(name);
  if (it != Registry().end() && it->second.reader != nullptr) it->second.reader(it->second.read, component, fields);
}

Component* ComponentTypes::Find(std::string_view name, const GameObject* object) {
  auto it = Registry().find(name);
  if (it == Registry().end() || object == nullptr) return nullptr;
  for (Component* component : object->components()) {
    if (it->second.matcher(component)) return component;
  }
  return nullptr;
}

std::vector<std::string> ComponentTypes::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Registry()) names.push_back(entry.first);
  return names;
}

void RegisterSceneComponents() {
  ComponentTypes::Register<Transform>("Transform", [](Transform& t, const FieldReader& f) {
    t.SetLocalPosition(f.Vec3("position", t.localPosition()));
    if (f.Has("euler")) t.SetLocalEulerAngles(f.Vec3("euler"));
    t.SetLocalScale(f.Vec3("scale", t.localScale()));
  });
}

}  // namespace engine
