// How a component class reads its fields from a prefab, without seeing the file format. Getters give
// the fallback when the key is missing or has the wrong kind (and report the wrong kind once).
// References name another object of the same prefab by path from its root ("Body/Weapon", "." for
// the root) and are filled in once the whole tree exists.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/assets/PrefabFields.h"

namespace engine {

class FieldReader {
 public:
  virtual ~FieldReader() = default;

  virtual bool Has(std::string_view key) const = 0;
  virtual bool Bool(std::string_view key, bool fallback = false) const = 0;
  virtual int32_t Int(std::string_view key, int32_t fallback = 0) const = 0;
  virtual int64_t Long(std::string_view key, int64_t fallback = 0) const = 0;
  virtual float Float(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string String(std::string_view key, std::string_view fallback = {}) const = 0;
  // [x, y] / [x, y, z] / [x, y, z, w] arrays.
  virtual Vector2 Vec2(std::string_view key, Vector2 fallback = {}) const = 0;
  virtual Vector3 Vec3(std::string_view key, Vector3 fallback = {}) const = 0;
  virtual Vector4 Vec4(std::string_view key, Vector4 fallback = {}) const = 0;
  // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
  virtual Color ColorValue(std::string_view key, Color fallback = Color::white()) const = 0;
  virtual std::vector<int32_t> Ints(std::string_view key) const = 0;
  virtual std::vector<float> Floats(std::string_view key) const = 0;
  virtual std::vector<std::string> Strings(std::string_view key) const = 0;
  // A nested object's fields, or each object of an array: visit is called with a reader of it.
  virtual void Object(std::string_view key, const std::function<void(const FieldReader&)>& visit) const = 0;
  virtual void Objects(std::string_view key, const std::function<void(const FieldReader&)>& visit) const = 0;

  // {"ref": "Body/Weapon"} or {"ref": "Body/Weapon", "component": "Weapon"}: a game object, its
  // transform, or its first component of type T (or the named component class).
  template <typename T>
  void Ref(std::string_view key, engine::Ref<T>& out) const {
    Resolve(key, [&out](GameObject* object, Component* named) { out = Pick<T>(object, named); });
  }
  template <typename T>
  void Pointer(std::string_view key, T*& out) const {
    Resolve(key, [&out](GameObject* object, Component* named) { out = Pick<T>(object, named); });
  }
  // An array of references; out gets one entry per element now, filled in later.
  template <typename T>
  void Refs(std::string_view key, std::vector<engine::Ref<T>>& out) const {
    out.assign(static_cast<size_t>(Count(key)), nullptr);
    for (int32_t i = 0; i < Count(key); ++i) {
      ResolveAt(key, i, [&out, i](GameObject* object, Component* named) { out[i] = Pick<T>(object, named); });
    }
  }

 protected:
  using Resolver = std::function<void(GameObject* object, Component* named)>;
  // Registers a reference to resolve once the tree is complete; missing targets give an error line
  // and leave the field as it is.
  virtual void Resolve(std::string_view key, Resolver resolver) const = 0;
  virtual void ResolveAt(std::string_view key, int32_t index, Resolver resolver) const = 0;
  virtual int32_t Count(std::string_view key) const = 0;

 private:
  template <typename T>
  static T* Pick(GameObject* object, Component* named) {
    if constexpr (std::is_same_v<std::remove_const_t<T>, GameObject>) {
      return object;
    } else {
      if (named != nullptr) return dynamic_cast<T*>(named);
      return static_cast<T*>(detail::FindComponent(object, &detail::CastTo<T>, detail::Reach::Self, true));
    }
  }
};

namespace prefabfield {
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<engine::Ref<T>> : std::true_type {};
template <typename T>
struct IsRefList : std::false_type {};
template <typename T>
struct IsRefList<std::vector<engine::Ref<T>>> : std::true_type {};
}  // namespace prefabfield

template <typename T>
void ReadPrefabField(const FieldReader& f, const char* key, T& member) {
  if constexpr (prefabfield::IsRef<T>::value) {
    f.Ref(key, member);
  } else if constexpr (prefabfield::IsRefList<T>::value) {
    f.Refs(key, member);
  } else if constexpr (std::is_pointer_v<T>) {
    f.Pointer(key, member);
  } else if constexpr (std::is_same_v<T, bool>) {
    member = f.Bool(key, member);
  } else if constexpr (std::is_enum_v<T>) {
    member = static_cast<T>(f.Int(key, static_cast<int32_t>(member)));
  } else if constexpr (std::is_same_v<T, int32_t>) {
    member = f.Int(key, member);
  } else if constexpr (std::is_same_v<T, int64_t>) {
    member = f.Long(key, member);
  } else if constexpr (std::is_same_v<T, float>) {
    member = f.Float(key, member);
  } else if constexpr (std::is_same_v<T, std::string>) {
    member = f.String(key, member);
  } else if constexpr (std::is_same_v<T, Vector2>) {
    member = f.Vec2(key, member);
  } else if constexpr (std::is_same_v<T, Vector3>) {
    member = f.Vec3(key, member);
  } else if constexpr (std::is_same_v<T, Vector4>) {
    member = f.Vec4(key, member);
  } else if constexpr (std::is_same_v<T, Color>) {
    member = f.ColorValue(key, member);
  } else if constexpr (std::is_same_v<T, Color32>) {
    member = Color32(f.ColorValue(key, Color(member)));
  } else {
    static_assert(std::is_same_v<T, void>, "a listed prefab field is a reference, a number, a text, a vector or a colour");
  }
}

}  // namespace engine
