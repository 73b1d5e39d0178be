// A component's prefab fields, listed once beside its class. PREFAB_FIELDS declares each listed field as
// a public member and gives the class a ReadFields that reads every one of them from a prefab under its
// own name, for ComponentTypes::Register:
//   #define Shooter_FIELDS(F) F(int32_t, ammo, 12) F(engine::Ref<Weapon>, weapon)
//   class Shooter : public engine::Behaviour {
//    public:
//     PREFAB_FIELDS(Shooter, Shooter_FIELDS)
//   };
//   ComponentTypes::Register<Shooter>("Shooter", &Shooter::ReadFields);
// An entry is F(type, name) or F(type, name, start value...); a field whose key is missing keeps its
// start value. Readers named after the list run first, in order, each called as reader(component, f):
// a base class's ReadFields, or a small hook of the class for what is more than copying a field
// (sprites from an atlas, nested objects, a setter, another default).
//   PREFAB_FIELDS(ButtonGoldCtrl, ButtonGoldCtrl_FIELDS, ButtonCtrl::ReadFields)
// This header includes nothing, so that every component header can use it; the readers of each field
// type are defined with FieldReader, which the registration files include.
#pragma once

namespace engine {
class FieldReader;

// One listed field from a prefab: a reference (or a list of them) is resolved once the tree exists, an
// enum reads as its number, any other value keeps member when the key is missing.
template <typename T>
void ReadPrefabField(const FieldReader& f, const char* key, T& member);
}  // namespace engine

#define PREFAB_FIELD_MEMBER(type, name, ...) type name{__VA_ARGS__};
#define PREFAB_FIELD_READ(type, name, ...) ::engine::ReadPrefabField(f, #name, self.name);

#define PREFAB_FIELDS_CALL_0()
#define PREFAB_FIELDS_CALL_1(a) a(self, f);
#define PREFAB_FIELDS_CALL_2(a, b) a(self, f); b(self, f);
#define PREFAB_FIELDS_CALL_3(a, b, c) a(self, f); b(self, f); c(self, f);
#define PREFAB_FIELDS_PICK(_0, _1, _2, _3, name, ...) name
#define PREFAB_FIELDS_CALLS(...) \
  PREFAB_FIELDS_PICK(_0 __VA_OPT__(,) __VA_ARGS__, PREFAB_FIELDS_CALL_3, PREFAB_FIELDS_CALL_2, \
                     PREFAB_FIELDS_CALL_1, PREFAB_FIELDS_CALL_0)(__VA_ARGS__)

// ReadFields is a template so that it is compiled only where a class is registered, not in every file
// that includes the class.
#define PREFAB_FIELDS(Class, FIELDS, ...)                                   \
  FIELDS(PREFAB_FIELD_MEMBER)                                               \
  template <typename Self = Class>                                          \
  static void ReadFields(Self& self, const ::engine::FieldReader& f) {      \
    PREFAB_FIELDS_CALLS(__VA_ARGS__)                                        \
    FIELDS(PREFAB_FIELD_READ)                                               \
  }
