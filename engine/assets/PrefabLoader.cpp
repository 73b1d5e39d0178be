// Prefab files: one JSON object per file, a tree of game objects.
//
//   {
//     "name": "Enemy", "active": true, "layer": 9, "tag": "Monster",
//     "transform": {"position": [0, 0, 0], "euler": [0, 90, 0], "scale": [1, 1, 1]},
//     "components": [
//       {"type": "Shooter", "ammo": 12, "weapon": {"ref": "Body/Weapon"},
//        "muzzle": {"ref": "Body/Weapon/Muzzle"}, "enabled": true}
//     ],
//     "children": [
//       {"name": "Body", "children": [{"name": "Weapon", "components": [{"type": "Weapon"}]}]},
//       {"prefab": "Prefabs/Gun", "name": "SideGun", "transform": {"position": [1, 0, 0]}}
//     ]
//   }
//
// Every key is optional ("name" defaults to "GameObject"). A component's keys besides "type" and
// "enabled" are its fields, read by the reader its class registered with ComponentTypes. A reference
// field is {"ref": path} with the path from the prefab's root ("." is the root), optionally with
// "component": a registered class name; references are resolved once the whole tree is built. A child
// with "prefab" is a copy of that prefab, with "name", "active", "layer", "tag", "transform" and extra
// "components" applied over it. Unknown component classes and missing references are reported and
// skipped; a file that is not valid JSON gives no prefab.
#include "engine/assets/internal/PrefabLoader.h"

#include <cstdio>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonText.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

namespace {

std::vector<std::string>& LoadingStack() {
  static std::vector<std::string> stack;
  return stack;
}

struct Build {
  std::string path;
  GameObject* root = nullptr;
  struct Pending {
    std::string where;  // "Shooter.weapon on 'Enemy'"
    std::string target;
    std::string component;
    std::function<void(GameObject*, Component*)> resolve;
  };
  std::vector<Pending> pending;
  int errors = 0;

  void Error(const std::string& message) {
    ++errors;
    Log::Error("Prefab '" + path + "': " + message);
  }
};

class JsonFields final : public FieldReader {
 public:
  JsonFields(const Json& json, Build& build, std::string where) : json_(json), build_(build), where_(std::move(where)) {}

  bool Has(std::string_view key) const override { return Find(key) != nullptr; }

  bool Bool(std::string_view key, bool fallback) const override {
    const Json* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    return WrongKind(key, "true or false", fallback);
  }
  int32_t Int(std::string_view key, int32_t fallback) const override {
    const Json* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->is_number_integer()) return v->get<int32_t>();
    return WrongKind(key, "a whole number", fallback);
  }
  int64_t Long(std::string_view key, int64_t fallback) const override {
    const Json* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->is_number_integer()) return v->get<int64_t>();
    return WrongKind(key, "a whole number", fallback);
  }
  float Float(std::string_view key, float fallback) const override {
    const Json* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->is_number()) return v->get<float>();
    return WrongKind(key, "a number", fallback);
  }
  std::string String(std::string_view key, std::string_view fallback) const override {
    const Json* v = Find(key);
    if (v == nullptr) return std::string(fallback);
    if (v->is_string()) return v->get<std::string>();
    return WrongKind(key, "a text", std::string(fallback));
  }
  Vector2 Vec2(std::string_view key, Vector2 fallback) const override {
    float f[4] = {fallback.x, fallback.y, 0, 0};
    return Numbers(key, f, 2) ? Vector2(f[0], f[1]) : fallback;
  }
  Vector3 Vec3(std::string_view key, Vector3 fallback) const override {
    float f[4] = {fallback.x, fallback.y, fallback.z, 0};
    return Numbers(key, f, 3) ? Vector3(f[0], f[1], f[2]) : fallback;
  }
  Vector4 Vec4(std::string_view key, Vector4 fallback) const override {
    float f[4] = {fallback.x, fallback.y, fallback.z, fallback.w};
    return Numbers(key, f, 4) ? Vector4(f[0], f[1], f[2], f[3]) : fallback;
  }
  Color ColorValue(std::string_view key, Color fallback) const override {
    const Json* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->is_string()) {
      const std::string text = v->get<std::string>();
      unsigned r = 0, g = 0, b = 0, a = 255;
      int used = 0;
      if (text.size() == 7 && std::sscanf(text.c_str(), "#%2x%2x%2x%n", &r, &g, &b, &used) == 3 && used == 7) {
        return Color32(r, g, b, 255);
      }
      if (text.size() == 9 && std::sscanf(text.c_str(), "#%2x%2x%2x%2x%n", &r, &g, &b, &a, &used) == 4 && used == 9) {
        return Color32(r, g, b, a);
      }
      return WrongKind(key, "a colour", fallback);
    }
    float f[4] = {fallback.r, fallback.g, fallback.b, 1.0f};
    if (v->is_array() && v->size() == 3) {
      return Numbers(key, f, 3) ? Color(f[0], f[1], f[2], 1.0f) : fallback;
    }
    return Numbers(key, f, 4) ? Color(f[0], f[1], f[2], f[3]) : fallback;
  }
  std::vector<int32_t> Ints(std::string_view key) const override { return List<int32_t>(key, "whole numbers"); }
  std::vector<float> Floats(std::string_view key) const override { return List<float>(key, "numbers"); }
  std::vector<std::string> Strings(std::string_view key) const override { return List<std::string>(key, "texts"); }

  void Object(std::string_view key, const std::function<void(const FieldReader&)>& visit) const override {
    const Json* v = Find(key);
    if (v == nullptr) return;
    if (!v->is_object()) {
      WrongKind(key, "an object", 0);
      return;
    }
    visit(JsonFields(*v, build_, where_ + "." + std::string(key)));
  }
  void Objects(std::string_view key, const std::function<void(const FieldReader&)>& visit) const override {
    const Json* v = Find(key);
    if (v == nullptr) return;
    if (!v->is_array()) {
      WrongKind(key, "a list of objects", 0);
      return;
    }
    for (const Json& item : *v) {
      if (item.is_object()) {
        visit(JsonFields(item, build_, where_ + "." + std::string(key)));
      } else {
        WrongKind(key, "a list of objects", 0);
      }
    }
  }

 protected:
  void Resolve(std::string_view key, Resolver resolver) const override {
    if (const Json* v = Find(key)) AddReference(key, *v, std::move(resolver));
  }
  void ResolveAt(std::string_view key, int32_t index, Resolver resolver) const override {
    const Json* v = Find(key);
    if (v != nullptr && v->is_array() && index >= 0 && index < static_cast<int32_t>(v->size())) {
      AddReference(key, (*v)[index], std::move(resolver));
    }
  }
  int32_t Count(std::string_view key) const override {
    const Json* v = Find(key);
    return v != nullptr && v->is_array() ? static_cast<int32_t>(v->size()) : 0;
  }

 private:
  const Json* Find(std::string_view key) const {
    auto it = json_.find(key);
    if (it == json_.end() || it->is_null()) return nullptr;
    return &*it;
  }

  template <typename T>
  T WrongKind(std::string_view key, const char* expected, T fallback) const {
    build_.Error(where_ + ": field '" + std::string(key) + "' is not " + expected);
    return fallback;
  }

  bool Numbers(std::string_view key, float* out, size_t count) const {
    const Json* v = Find(key);
    if (v == nullptr) return false;
    if (!v->is_array() || v->size() != count) return WrongKind(key, "a list of numbers of the right length", false);
    for (size_t i = 0; i < count; ++i) {
      if (!(*v)[i].is_number()) return WrongKind(key, "a list of numbers", false);
      out[i] = (*v)[i].get<float>();
    }
    return true;
  }

  template <typename T>
  std::vector<T> List(std::string_view key, const char* expected) const {
    std::vector<T> out;
    const Json* v = Find(key);
    if (v == nullptr) return out;
    try {
      if (!v->is_array()) throw std::runtime_error("not a list");
      for (const Json& item : *v) {
        if constexpr (std::is_same_v<T, std::string>) {
          if (!item.is_string()) throw std::runtime_error("kind");
        } else if constexpr (std::is_integral_v<T>) {
          if (!item.is_number_integer()) throw std::runtime_error("kind");
        } else {
          if (!item.is_number()) throw std::runtime_error("kind");
        }
        out.push_back(item.get<T>());
      }
    } catch (const std::exception&) {
      out.clear();
      WrongKind(key, (std::string("a list of ") + expected).c_str(), 0);
    }
    return out;
  }

  void AddReference(std::string_view key, const Json& value, Resolver resolver) const {
    auto ref = value.is_object() ? value.find("ref") : value.end();
    if (ref == value.end() || !ref->is_string()) {
      WrongKind(key, "a reference {\"ref\": path}", 0);
      return;
    }
    Build::Pending pending;
    pending.where = where_ + "." + std::string(key);
    pending.target = ref->get<std::string>();
    if (auto component = value.find("component"); component != value.end() && component->is_string()) {
      pending.component = component->get<std::string>();
    }
    pending.resolve = std::move(resolver);
    build_.pending.push_back(std::move(pending));
  }

  const Json& json_;
  Build& build_;
  std::string where_;
};

void ReadTransform(Transform* t, const FieldReader& fields) {
  t->SetLocalPosition(fields.Vec3("position", t->localPosition()));
  if (fields.Has("euler")) t->SetLocalEulerAngles(fields.Vec3("euler", {}));
  t->SetLocalScale(fields.Vec3("scale", t->localScale()));
}

void ApplyTransform(const Json& node, GameObject* object, Build& build) {
  auto it = node.find("transform");
  if (it == node.end()) return;
  if (!it->is_object()) {
    build.Error("'" + object->name() + "': transform is not an object");
    return;
  }
  JsonFields fields(*it, build, "'" + object->name() + "'.transform");
  ReadTransform(object->transform(), fields);
}

void ApplyObjectFields(const Json& node, GameObject* object, Build& build) {
  JsonFields fields(node, build, "'" + object->name() + "'");
  if (fields.Has("name")) object->SetName(fields.String("name", object->name()));
  if (fields.Has("tag")) object->SetTag(fields.String("tag", object->tag()));
  if (fields.Has("layer")) object->SetLayer(fields.Int("layer", object->layer()));
  if (fields.Has("active")) object->SetActive(fields.Bool("active", true));
  ApplyTransform(node, object, build);
}

void AddComponents(const Json& node, GameObject* object, Build& build) {
  auto list = node.find("components");
  if (list == node.end()) return;
  if (!list->is_array()) {
    build.Error("'" + object->name() + "': components is not a list");
    return;
  }
  for (const Json& entry : *list) {
    auto type = entry.is_object() ? entry.find("type") : entry.end();
    if (type == entry.end() || !type->is_string()) {
      build.Error("'" + object->name() + "': a component without a type");
      continue;
    }
    const std::string typeName = type->get<std::string>();
    // Every object has its plain Transform already: a "Transform" entry sets its fields, whatever the
    // registry holds, instead of replacing it with a copy (the tree and its references stay on the one).
    if (typeName == "Transform") {
      JsonFields fields(entry, build, typeName + " on '" + object->name() + "'");
      ReadTransform(object->transform(), fields);
      continue;
    }
    Component* component = ComponentTypes::Create(typeName, object);
    if (component == nullptr) {
      build.Error("'" + object->name() + "': unknown component type '" + typeName + "'");
      continue;
    }
    JsonFields fields(entry, build, typeName + " on '" + object->name() + "'");
    ComponentTypes::Read(typeName, *component, fields);
    if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour != nullptr && fields.Has("enabled")) {
      behaviour->SetEnabled(fields.Bool("enabled", true));
    }
  }
}

// Deeper trees are no prefab anyone makes, and building (then cloning, walking, destroying) them would
// run out of stack: what lies below this depth is left out.
constexpr int kMaxDepth = 256;

// depth: the root is at 0.
void BuildObject(const Json& node, Transform* parent, Build& build, int depth) {
  if (!node.is_object()) {
    build.Error("a child that is not an object");
    return;
  }
  GameObject* object = nullptr;
  if (auto nested = node.find("prefab"); nested != node.end()) {
    if (parent == nullptr) {
      build.Error("the root cannot be a copy of another prefab");
      return;
    }
    if (!nested->is_string()) {
      build.Error("a child's prefab is not a path");
      return;
    }
    const std::string nestedPath = nested->get<std::string>();
    const GameObject* original = Resources::LoadPrefab(nestedPath);
    if (original == nullptr) {
      build.Error("the child prefab '" + nestedPath + "' cannot be loaded");
      return;
    }
    object = Object::Instantiate(original, parent);
  } else {
    std::string name = "GameObject";
    if (auto it = node.find("name"); it != node.end() && it->is_string()) name = it->get<std::string>();
    object = parent != nullptr ? GameObject::Create(name, parent) : Scene::CreateTemplate(name);
  }
  if (parent == nullptr) build.root = object;
  ApplyObjectFields(node, object, build);
  AddComponents(node, object, build);
  if (auto children = node.find("children"); children != node.end()) {
    if (!children->is_array()) {
      build.Error("'" + object->name() + "': children is not a list");
      return;
    }
    if (depth + 1 > kMaxDepth && !children->empty()) {
      build.Error("'" + object->name() + "': children nested deeper than " + std::to_string(kMaxDepth) + " levels are left out");
      return;
    }
    for (const Json& child : *children) BuildObject(child, object->transform(), build, depth + 1);
  }
}

}  // namespace

GameObject* BuildPrefab(std::string_view path, const std::string& text) {
  Build build;
  build.path = std::string(path);
  auto& stack = LoadingStack();
  for (const std::string& loading : stack) {
    if (loading == build.path) {
      build.Error("contains itself");
      return nullptr;
    }
  }
  Json json = ParseJson(text);
  if (json.is_discarded() || !json.is_object()) {
    build.Error("not a JSON object");
    return nullptr;
  }
  stack.push_back(build.path);
  try {
    BuildObject(json, nullptr, build, 0);
  } catch (const std::exception& e) {
    build.Error(e.what());
  }
  stack.pop_back();
  if (build.root == nullptr) return nullptr;

  for (Build::Pending& pending : build.pending) {
    Transform* target = pending.target == "." || pending.target.empty() ? build.root->transform()
                                                                         : build.root->transform()->Find(pending.target);
    if (target == nullptr) {
      build.Error(pending.where + ": no object '" + pending.target + "'");
      continue;
    }
    Component* named = nullptr;
    if (!pending.component.empty()) {
      named = ComponentTypes::Find(pending.component, target->gameObject());
      if (named == nullptr) {
        build.Error(pending.where + ": '" + pending.target + "' has no " + pending.component);
        continue;
      }
    }
    pending.resolve(target->gameObject(), named);
  }
  return build.root;
}

}  // namespace engine::detail
