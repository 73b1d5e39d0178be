// Component classes by name, for the prefab loader: each class registers a factory and a reader of its
// fields. Registration is explicit, one function per folder (RegisterSceneComponents here; the UI,
// physics and the game add theirs), so the linker drops nothing and only compiled classes are made.
#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/scene/Component.h"

namespace engine {

class ComponentTypes {
 public:
  // Plain function pointers, not std::function: a registration file registers dozens of classes, and
  // three std::function instantiations per class made those files slow to compile.
  using Factory = Component* (*)(GameObject*);
  using Matcher = bool (*)(const Component*);
  // A class's reader with its type erased; its Reader casts it back to what it was.
  using AnyRead = void (*)();
  using Reader = void (*)(AnyRead read, Component&, const FieldReader&);

  // Registers T under name. read (may be nullptr) sets the fields from a prefab; it is usually the
  // ReadFields that PREFAB_FIELDS gives the class:
  //   ComponentTypes::Register<Shooter>("Shooter", &Shooter::ReadFields);
  template <typename T>
  static void Register(const std::string& name, void (*read)(T&, const FieldReader&) = nullptr) {
    RegisterReadingAs<T, T>(name, read);
  }
  // The same with a reader of one of T's bases, for a class whose template sets only its base's fields.
  template <typename T, typename Base>
    requires(!std::is_same_v<T, Base> && std::is_base_of_v<Base, T>)
  static void Register(const std::string& name, void (*read)(Base&, const FieldReader&)) {
    RegisterReadingAs<T, Base>(name, read);
  }

  static bool Has(std::string_view name);
  // Adds a component of that class to the object; nullptr for an unknown name.
  static Component* Create(std::string_view name, GameObject* object);
  // Reads the fields of a component made by Create under that name.
  static void Read(std::string_view name, Component& component, const FieldReader& fields);
  // The first component of the object that is of the class registered under name.
  static Component* Find(std::string_view name, const GameObject* object);
  static std::vector<std::string> Names();

 private:
  template <typename T, typename Read>
  static void RegisterReadingAs(const std::string& name, void (*read)(Read&, const FieldReader&)) {
    static_assert(std::is_base_of_v<Component, T>, "component classes only");
    Add(name, [](GameObject* object) -> Component* { return detail::AddComponentTo<T>(object); },
        reinterpret_cast<AnyRead>(read), read == nullptr ? nullptr : &ReadAs<T, Read>,
        [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
  }
  template <typename T, typename Read>
  static void ReadAs(AnyRead read, Component& c, const FieldReader& f) {
    reinterpret_cast<void (*)(Read&, const FieldReader&)>(read)(static_cast<T&>(c), f);
  }
  static void Add(const std::string& name, Factory factory, AnyRead read, Reader reader, Matcher matcher);
};

// The scene's own component classes ("Transform").
void RegisterSceneComponents();

}  // namespace engine
