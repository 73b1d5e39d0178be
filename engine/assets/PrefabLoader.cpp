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

#include <utility>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/json/JsonTree.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine::detail {

namespace {

using Value = JsonTree::Value;
using Kind = JsonTree::Kind;

std::vector<std::string>& LoadingStack() {
  static std::vector<std::string> stack;
  return stack;
}

struct Build {
  std::string path;
  const JsonTree* tree = nullptr;
  GameObject* root = nullptr;
  // A reference read, resolved once the whole tree is built. Its place is put into words only for a
  // report ("Shooter on 'Enemy'.weapon"); the views point into the tree, which outlives the pending.
  struct Pending {
    std::string_view type;  // the component class, empty for the object itself
    std::string name;       // the object's name when it was read
    bool transform = false;
    std::string keys;       // ".stats" for each nested object it was read under, then ".weapon"
    std::string_view target;
    std::string_view component;
    std::function<void(GameObject*, Component*)> resolve;

    std::string Where() const {
      std::string text;
      if (!type.empty()) {
        text.append(type).append(" on '").append(name).append("'");
      } else {
        text.append("'").append(name).append(transform ? "'.transform" : "'");
      }
      return text.append(keys);
    }
  };
  std::vector<Pending> pending;
  int errors = 0;

  void Error(const std::string& message) {
    ++errors;
    Log::Error("Prefab '" + path + "': " + message);
  }
};

// Where a reader reads, for its reports: "'Enemy'", "'Enemy'.transform", "Shooter on 'Enemy'", and a
// nested object's key after its reader's place ("Shooter on 'Enemy'.stats"). Put into words only when a
// report is made: most reads report nothing.
struct Where {
  static Where OfObject(std::string_view name, bool transform = false) {
    Where w;
    w.name = name;
    w.transform = transform;
    return w;
  }
  static Where OfComponent(std::string_view type, std::string_view name) {
    Where w;
    w.type = type;
    w.name = name;
    return w;
  }
  static Where Under(const Where& parent, std::string_view key) {
    Where w;
    w.parent = &parent;
    w.key = key;
    return w;
  }

  std::string_view type;  // the component class, empty for the object itself
  std::string_view name;  // the object's name when its reader was made
  bool transform = false;
  const Where* parent = nullptr;
  std::string_view key;  // under parent

  // The reader's place itself, with no nested key.
  const Where& Head() const { return parent != nullptr ? parent->Head() : *this; }
  // The nested keys from the head down: ".stats.inner".
  void AppendKeys(std::string& text) const {
    if (parent == nullptr) return;
    parent->AppendKeys(text);
    text.append(".").append(key);
  }

  std::string Text() const {
    std::string text;
    if (parent != nullptr) {
      text = parent->Text();
      text.append(".").append(key);
    } else if (!type.empty()) {
      text.append(type).append(" on '").append(name).append("'");
    } else {
      text.append("'").append(name).append(transform ? "'.transform" : "'");
    }
    return text;
  }
};

bool IsString(const Value* v) { return v != nullptr && v->kind == Kind::kString; }

// "#RRGGBB" or "#RRGGBBAA" in hexadecimal digits of either case: the bytes in order (alpha kept when
// not given).
bool HexColour(std::string_view text, uint8_t* bytes) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  const auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
    const int hi = digit(text[i]);
    const int lo = digit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[k] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return true;
}

class JsonFields final : public FieldReader {
 public:
  JsonFields(const Value& json, Build& build, const Where& where)
      : json_(json), tree_(*build.tree), build_(build), where_(where) {}

  bool Has(std::string_view key) const override { return Find(key) != nullptr; }

  bool Bool(std::string_view key, bool fallback) const override {
    const Value* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->kind == Kind::kBool) return v->flag;
    return WrongKind(key, "true or false", fallback);
  }
  int32_t Int(std::string_view key, int32_t fallback) const override {
    const Value* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->IsWhole()) return v->As<int32_t>();
    return WrongKind(key, "a whole number", fallback);
  }
  int64_t Long(std::string_view key, int64_t fallback) const override {
    const Value* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->IsWhole()) return v->As<int64_t>();
    return WrongKind(key, "a whole number", fallback);
  }
  float Float(std::string_view key, float fallback) const override {
    const Value* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->IsNumber()) return v->As<float>();
    return WrongKind(key, "a number", fallback);
  }
  std::string String(std::string_view key, std::string_view fallback) const override {
    const Value* v = Find(key);
    if (v == nullptr) return std::string(fallback);
    if (v->kind == Kind::kString) return std::string(v->text);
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
    const Value* v = Find(key);
    if (v == nullptr) return fallback;
    if (v->kind == Kind::kString) {
      uint8_t bytes[4] = {0, 0, 0, 255};
      if (HexColour(v->text, bytes)) return Color32(bytes[0], bytes[1], bytes[2], bytes[3]);
      return WrongKind(key, "a colour", fallback);
    }
    float f[4] = {fallback.r, fallback.g, fallback.b, 1.0f};
    if (v->kind == Kind::kArray && v->count == 3) {
      return Numbers(key, f, 3) ? Color(f[0], f[1], f[2], 1.0f) : fallback;
    }
    return Numbers(key, f, 4) ? Color(f[0], f[1], f[2], f[3]) : fallback;
  }
  std::vector<int32_t> Ints(std::string_view key) const override { return List<int32_t>(key, "whole numbers"); }
  std::vector<float> Floats(std::string_view key) const override { return List<float>(key, "numbers"); }
  std::vector<std::string> Strings(std::string_view key) const override { return List<std::string>(key, "texts"); }

  void Object(std::string_view key, const std::function<void(const FieldReader&)>& visit) const override {
    const Value* v = Find(key);
    if (v == nullptr) return;
    if (v->kind != Kind::kObject) {
      WrongKind(key, "an object", 0);
      return;
    }
    const Where where = Where::Under(where_, key);
    visit(JsonFields(*v, build_, where));
  }
  void Objects(std::string_view key, const std::function<void(const FieldReader&)>& visit) const override {
    const Value* v = Find(key);
    if (v == nullptr) return;
    if (v->kind != Kind::kArray) {
      WrongKind(key, "a list of objects", 0);
      return;
    }
    const Where where = Where::Under(where_, key);
    for (const Value* item = tree_.begin(*v); item != tree_.end(*v); ++item) {
      if (item->kind == Kind::kObject) {
        visit(JsonFields(*item, build_, where));
      } else {
        WrongKind(key, "a list of objects", 0);
      }
    }
  }

 protected:
  void Resolve(std::string_view key, Resolver resolver) const override {
    if (const Value* v = Find(key)) AddReference(key, *v, std::move(resolver));
  }
  void ResolveAt(std::string_view key, int32_t index, Resolver resolver) const override {
    const Value* v = Find(key);
    if (v != nullptr && v->kind == Kind::kArray && index >= 0 && index < static_cast<int32_t>(v->count)) {
      AddReference(key, tree_.begin(*v)[index], std::move(resolver));
    }
  }
  int32_t Count(std::string_view key) const override {
    const Value* v = Find(key);
    return v != nullptr && v->kind == Kind::kArray ? static_cast<int32_t>(v->count) : 0;
  }

 private:
  // A key given as null reads as missing.
  const Value* Find(std::string_view key) const {
    const Value* v = tree_.Find(json_, key);
    return v == nullptr || v->kind == Kind::kNull ? nullptr : v;
  }

  template <typename T>
  T WrongKind(std::string_view key, const char* expected, T fallback) const {
    build_.Error(where_.Text() + ": field '" + std::string(key) + "' is not " + expected);
    return fallback;
  }

  bool Numbers(std::string_view key, float* out, size_t count) const {
    const Value* v = Find(key);
    if (v == nullptr) return false;
    if (v->kind != Kind::kArray || v->count != count) return WrongKind(key, "a list of numbers of the right length", false);
    const Value* item = tree_.begin(*v);
    for (size_t i = 0; i < count; ++i) {
      if (!item[i].IsNumber()) return WrongKind(key, "a list of numbers", false);
      out[i] = item[i].As<float>();
    }
    return true;
  }

  template <typename T>
  std::vector<T> List(std::string_view key, const char* expected) const {
    std::vector<T> out;
    const Value* v = Find(key);
    if (v == nullptr) return out;
    bool ok = v->kind == Kind::kArray;
    if (ok) {
      out.reserve(v->count);
      for (const Value* item = tree_.begin(*v); item != tree_.end(*v) && ok; ++item) {
        if constexpr (std::is_same_v<T, std::string>) {
          ok = item->kind == Kind::kString;
          if (ok) out.emplace_back(item->text);
        } else if constexpr (std::is_integral_v<T>) {
          ok = item->IsWhole();
          if (ok) out.push_back(item->As<T>());
        } else {
          ok = item->IsNumber();
          if (ok) out.push_back(item->As<T>());
        }
      }
    }
    if (!ok) {
      out.clear();
      WrongKind(key, (std::string("a list of ") + expected).c_str(), 0);
    }
    return out;
  }

  void AddReference(std::string_view key, const Value& value, Resolver resolver) const {
    const Value* ref = tree_.Find(value, "ref");
    if (!IsString(ref)) {
      WrongKind(key, "a reference {\"ref\": path}", 0);
      return;
    }
    Build::Pending& pending = build_.pending.emplace_back();
    const Where& head = where_.Head();
    pending.type = head.type;
    pending.name = head.name;
    pending.transform = head.transform;
    where_.AppendKeys(pending.keys);
    pending.keys.append(".").append(key);
    pending.target = ref->text;
    if (const Value* component = tree_.Find(value, "component"); IsString(component)) pending.component = component->text;
    pending.resolve = std::move(resolver);
  }

  const Value& json_;
  const JsonTree& tree_;
  Build& build_;
  const Where& where_;
};

void ReadTransform(Transform* t, const FieldReader& fields) {
  t->SetLocalPosition(fields.Vec3("position", t->localPosition()));
  if (fields.Has("euler")) t->SetLocalEulerAngles(fields.Vec3("euler", {}));
  t->SetLocalScale(fields.Vec3("scale", t->localScale()));
}

void ApplyTransform(const Value& node, GameObject* object, Build& build) {
  const Value* transform = build.tree->Find(node, "transform");
  if (transform == nullptr) return;
  if (transform->kind != Kind::kObject) {
    build.Error("'" + object->name() + "': transform is not an object");
    return;
  }
  const Where where = Where::OfObject(object->name(), true);
  JsonFields fields(*transform, build, where);
  ReadTransform(object->transform(), fields);
}

// given: the node's "name", or nullptr.
void ApplyObjectFields(const Value& node, const Value* given, GameObject* object, Build& build) {
  // A plain object was made under its name already; a copy of another prefab takes the name given.
  const bool rename = given != nullptr && !(IsString(given) && given->text == object->name());
  // The reports name the object as it was before: a copy of that name only where it changes.
  std::string before;
  std::string_view name = object->name();
  if (rename) name = before = object->name();
  const Where where = Where::OfObject(name);
  JsonFields fields(node, build, where);
  if (rename) object->SetName(fields.String("name", object->name()));
  if (fields.Has("tag")) object->SetTag(fields.String("tag", object->tag()));
  if (fields.Has("layer")) object->SetLayer(fields.Int("layer", object->layer()));
  if (fields.Has("active")) object->SetActive(fields.Bool("active", true));
  ApplyTransform(node, object, build);
}

void AddComponents(const Value& node, GameObject* object, Build& build) {
  const JsonTree& tree = *build.tree;
  const Value* list = tree.Find(node, "components");
  if (list == nullptr) return;
  if (list->kind != Kind::kArray) {
    build.Error("'" + object->name() + "': components is not a list");
    return;
  }
  const std::string name = object->name();
  for (const Value* entry = tree.begin(*list); entry != tree.end(*list); ++entry) {
    const Value* type = tree.Find(*entry, "type");
    if (!IsString(type)) {
      build.Error("'" + object->name() + "': a component without a type");
      continue;
    }
    const std::string_view typeName = type->text;
    const Where where = Where::OfComponent(typeName, name);
    // Every object has its plain Transform already: a "Transform" entry sets its fields, whatever the
    // registry holds, instead of replacing it with a copy (the tree and its references stay on the one).
    if (typeName == "Transform") {
      JsonFields fields(*entry, build, where);
      ReadTransform(object->transform(), fields);
      continue;
    }
    Component* component = ComponentTypes::Create(typeName, object);
    if (component == nullptr) {
      build.Error("'" + object->name() + "': unknown component type '" + std::string(typeName) + "'");
      continue;
    }
    JsonFields fields(*entry, build, where);
    ComponentTypes::Read(typeName, *component, fields);
    if (fields.Has("enabled")) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviour->SetEnabled(fields.Bool("enabled", true));
    }
  }
}

// Deeper trees are no prefab anyone makes, and building (then cloning, walking, destroying) them would
// run out of stack: what lies below this depth is left out.
constexpr int kMaxDepth = 256;

// depth: the root is at 0.
void BuildObject(const Value& node, Transform* parent, Build& build, int depth) {
  const JsonTree& tree = *build.tree;
  if (node.kind != Kind::kObject) {
    build.Error("a child that is not an object");
    return;
  }
  GameObject* object = nullptr;
  const Value* given = tree.Find(node, "name");
  if (const Value* nested = tree.Find(node, "prefab"); nested != nullptr) {
    if (parent == nullptr) {
      build.Error("the root cannot be a copy of another prefab");
      return;
    }
    if (nested->kind != Kind::kString) {
      build.Error("a child's prefab is not a path");
      return;
    }
    const std::string nestedPath(nested->text);
    const GameObject* original = Resources::LoadPrefab(nestedPath);
    if (original == nullptr) {
      build.Error("the child prefab '" + nestedPath + "' cannot be loaded");
      return;
    }
    object = Object::Instantiate(original, parent);
  } else {
    std::string name = "GameObject";
    if (IsString(given)) name = std::string(given->text);
    object = parent != nullptr ? GameObject::Create(std::move(name), parent) : Scene::CreateTemplate(std::move(name));
  }
  if (parent == nullptr) build.root = object;
  ApplyObjectFields(node, given, object, build);
  AddComponents(node, object, build);
  if (const Value* children = tree.Find(node, "children"); children != nullptr) {
    if (children->kind != Kind::kArray) {
      build.Error("'" + object->name() + "': children is not a list");
      return;
    }
    if (depth + 1 > kMaxDepth && children->count != 0) {
      build.Error("'" + object->name() + "': children nested deeper than " + std::to_string(kMaxDepth) + " levels are left out");
      return;
    }
    for (const Value* child = tree.begin(*children); child != tree.end(*children); ++child) {
      BuildObject(*child, object->transform(), build, depth + 1);
    }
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
  const JsonTree tree = JsonTree::Read(text);
  const Value* root = tree.Root();
  if (root == nullptr || root->kind != Kind::kObject) {
    build.Error("not a JSON object");
    return nullptr;
  }
  build.tree = &tree;
  stack.push_back(build.path);
  try {
    BuildObject(*root, nullptr, build, 0);
  } catch (const std::exception& e) {
    build.Error(e.what());
  }
  stack.pop_back();
  if (build.root == nullptr) return nullptr;

  for (Build::Pending& pending : build.pending) {
    Transform* target = pending.target == "." || pending.target.empty() ? build.root->transform()
                                                                         : build.root->transform()->Find(pending.target);
    if (target == nullptr) {
      build.Error(pending.Where() + ": no object '" + std::string(pending.target) + "'");
      continue;
    }
    Component* named = nullptr;
    if (!pending.component.empty()) {
      named = ComponentTypes::Find(pending.component, target->gameObject());
      if (named == nullptr) {
        build.Error(pending.Where() + ": '" + std::string(pending.target) + "' has no " + std::string(pending.component));
        continue;
      }
    }
    pending.resolve(target->gameObject(), named);
  }
  return build.root;
}

}  // namespace engine::detail
