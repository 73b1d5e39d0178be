#include "engine/assets/ComponentTypes.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "engine/base/NameHash.h"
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

// The same entries by hashed name: a prefab asks for a class by name for each component it makes, and
// a walk down the ordered map compares the name with some eight others on the way.
std::unordered_map<std::string, const Entry*, NameHash, std::equal_to<>>& Index() {
  static std::unordered_map<std::string, const Entry*, NameHash, std::equal_to<>> index;
  return index;
}

// The entry of a class, remembered by its name's length and outer letters: a prefab asks for a class
// by name to create a component and again to read it, and its objects take turns among a few classes
// (a transform, a picture, a text, a button), each of which a walk of the hashed index would hash anew.
// Entries are never removed, and a class registered again keeps its entry's place; a name not there is
// asked of the index each time, as a class may be registered later.
const Entry* Lookup(std::string_view name) {
  struct Seen {
    std::string name;
    const Entry* entry = nullptr;
  };
  static Seen seen[64];
  const size_t n = name.size();
  const size_t slot =
      n == 0 ? 0 : (n * 31 + static_cast<unsigned char>(name[0]) * 7 + static_cast<unsigned char>(name[n - 1])) & 63;
  Seen& memo = seen[slot];
  if (memo.entry != nullptr && memo.name == name) return memo.entry;
  auto it = Index().find(name);
  if (it == Index().end()) return nullptr;
  memo.name.assign(name);
  memo.entry = it->second;
  return memo.entry;
}
}  // namespace

void ComponentTypes::Add(const std::string& name, Factory factory, AnyRead read, Reader reader, Matcher matcher) {
  Entry& entry = Registry()[name];
  entry = Entry{factory, read, reader, matcher};
  Index()[name] = &entry;
}

bool ComponentTypes::Has(std::string_view name) { return Index().find(name) != Index().end(); }

Component* ComponentTypes::Create(std::string_view name, GameObject* object) {
  const Entry* entry = Lookup(name);
  return entry == nullptr || object == nullptr ? nullptr : entry->factory(object);
}

void ComponentTypes::Read(std::string_view name, Component& component, const FieldReader& fields) {
  const Entry* entry = Lookup(name);
  if (entry != nullptr && entry->reader != nullptr) entry->reader(entry->read, component, fields);
}

Component* ComponentTypes::Find(std::string_view name, const GameObject* object) {
  const Entry* entry = Lookup(name);
  if (entry == nullptr || object == nullptr) return nullptr;
  for (Component* component : object->components()) {
    if (entry->matcher(component)) return component;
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
