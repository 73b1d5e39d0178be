/*
 * Gives the rest of the game access to the fixed nodes of the scene and plays the camera shakes.
 * Each node accessor keeps its result in one shared cache and searches or creates only while its
 * reference is empty. The UI, camera and light nodes are expected in the scene and come back null
 * when not found, whereas the world containers are created on first request. Camera shakes are
 * also recorded in the cache, so that they can be read back by clip name and count.
 */
#include "src/core/GameNode.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "src/core/GameLogic.h"
#include "src/core/CoreLinks.h"

namespace {

// One reference per node; an empty one means not found yet, not created yet or dropped, and makes
// the next accessor call look again.
struct Cache {
  engine::Ref<engine::Transform> root, uiMain, inGame, inGame2, joy, hp, front, frontEvent, front2, front3,
      frontMask, frontNet, tipsUI, tips;
  engine::Ref<engine::GameObject> cameraParent, camera, uiCamera, music, light;
  engine::Ref<engine::Animation> cameraAni;
  engine::Ref<engine::Transform> net, battle, room, monster, surviveRes, mainMap, pool, poolMap, playerBullet,
      bulletParent, sound, mapCache;
  // Clip name and running total of the shakes CameraShake let through, kept apart from whether an
  // animation was there to play them.
  std::string lastShake;
  int32_t shakeCount = 0;
};

// A function-local static is built on first use, so accessors do not depend on the initialization
// order of other files' statics.
Cache& C() {
  static Cache cache;
  return cache;
}

// An active object by name anywhere in the scene, as the scene's fixed objects are found; a path
// ("InGame/Tips") starts at an object of its first name.
engine::GameObject* FindAnywhere(std::string_view path) {
  // The engine's own lookup goes first; the walk over the scene's objects below runs only when it
  // finds nothing.
  if (engine::GameObject* root = engine::GameObject::Find(path)) return root;
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  engine::GameObject* found = nullptr;
  engine::Scene::ForEachObject([&](engine::GameObject* o) {
    // The walk is not cut short; once a match is held, the remaining objects are passed over, so
    // the first one met wins.
    if (found != nullptr || o->name() != first) return;
    if (slash == std::string_view::npos) {
      found = o;
    } else if (engine::Transform* t = o->transform()->Find(path.substr(slash + 1))) {
      // An inactive object at the end of the path is not taken, and the walk goes on to the next
      // object with the first name.
      if (t->gameObject()->activeInHierarchy()) found = t->gameObject();
    }
  });
  return found;
}

// A miss is not remembered: the reference stays empty and each later call searches again until the
// object exists, so callers must handle null.
engine::Transform* Found(engine::Ref<engine::Transform>& ref, std::string_view path) {
  if (!ref) {
    if (engine::GameObject* o = FindAnywhere(path)) ref = o->transform();
  }
  return ref.get();
}

engine::GameObject* FoundObject(engine::Ref<engine::GameObject>& ref, std::string_view path) {
  if (!ref) ref = FindAnywhere(path);
  return ref.get();
}

// Searches only below the UI root, with no fallback to the whole scene; null while the root or the
// path is missing.
engine::Transform* UnderRoot(engine::Ref<engine::Transform>& ref, std::string_view path) {
  if (!ref) {
    if (engine::Transform* root = GameNode::m_Root()) ref = root->Find(path);
  }
  return ref.get();
}

// A front layer of the UI root. Looked up below the root first: a window's own view may hold an object
// of a layer's name (the home screen's tab bar has a "Front"), and a search of the whole scene would meet
// that one first once the view is open. Without a root, anywhere in the scene.
engine::Transform* Layer(engine::Ref<engine::Transform>& ref, std::string_view name) {
  if (!ref) {
    if (engine::Transform* root = GameNode::m_Root()) ref = root->Find(name);
  }
  // Returns the reference if the root lookup filled it. The wider search also runs when there is a
  // root but the layer is not found below it.
  return Found(ref, name);
}

// Does not look for an existing object of that name: an empty reference always leads to a new one.
engine::Transform* Created(engine::Ref<engine::Transform>& ref, const char* name, engine::Transform* parent) {
  if (!ref) ref = engine::GameObject::Create(name, parent)->transform();
  return ref.get();
}

}  // namespace

engine::Transform* GameNode::m_Root() { return Found(C().root, "UIRoot"); }
engine::Transform* GameNode::m_UIMain() { return UnderRoot(C().uiMain, "Main"); }
engine::Transform* GameNode::m_InGame() { return UnderRoot(C().inGame, "InGame/GameUI"); }
engine::Transform* GameNode::m_InGame2() { return UnderRoot(C().inGame2, "InGame/GameUI2"); }
engine::Transform* GameNode::m_Joy() { return UnderRoot(C().joy, "InGame/Joy"); }
engine::Transform* GameNode::m_HP() { return UnderRoot(C().hp, "InGame/HPParent"); }
engine::Transform* GameNode::m_Front() { return Layer(C().front, "Front"); }
engine::Transform* GameNode::m_FrontEvent() { return Layer(C().frontEvent, "FrontEvent"); }
engine::Transform* GameNode::m_Front2() { return Layer(C().front2, "Front2"); }
engine::Transform* GameNode::m_Front3() { return Layer(C().front3, "Front3"); }
engine::Transform* GameNode::m_FrontMask() { return Layer(C().frontMask, "FrontMask"); }
engine::Transform* GameNode::m_FrontNet() { return Layer(C().frontNet, "FrontNet"); }
engine::Transform* GameNode::m_TipsUI() { return Layer(C().tipsUI, "FrontTips"); }
engine::Transform* GameNode::m_Tips() { return Found(C().tips, "InGame/Tips"); }
engine::GameObject* GameNode::m_CameraParent() { return FoundObject(C().cameraParent, "CameraControlM"); }
// Null when the camera rig is not found, and tried again on the next call.
engine::Animation* GameNode::m_CameraAni() {
  if (!C().cameraAni) {
    if (engine::GameObject* rig = m_CameraParent()) C().cameraAni = rig->GetComponent<engine::Animation>();
  }
  return C().cameraAni.get();
}
// GameLogic::SetInGame switches this object on and off through the cached reference, so turning it
// back on needs no new search.
engine::GameObject* GameNode::m_Camera() { return FoundObject(C().camera, "CameraControlM/Child/Camera"); }
engine::GameObject* GameNode::m_UICamera() { return FoundObject(C().uiCamera, "CameraControlM/Child/UICamera"); }
engine::GameObject* GameNode::BackgroundMusic() { return FoundObject(C().music, "CameraControlM/backgroundmusic"); }
engine::GameObject* GameNode::m_Light() { return FoundObject(C().light, "light"); }

engine::Transform* GameNode::m_Net() { return Created(C().net, "NetNode", nullptr); }
engine::Transform* GameNode::m_Battle() { return Created(C().battle, "BattleRoot", nullptr); }
// The parent argument is evaluated on every call, so asking for the room creates the battle root
// first. Asking for the monster node likewise builds BattleRoot, Room and Monster in that order.
engine::Transform* GameNode::m_Room() { return Created(C().room, "Room", m_Battle()); }
engine::Transform* GameNode::m_Monster() { return Created(C().monster, "Monster", m_Room()); }
engine::Transform* GameNode::m_SurviveResRoot() { return Created(C().surviveRes, "SurviveResRoot", m_Battle()); }
engine::Transform* GameNode::m_MainMapRoot() { return Created(C().mainMap, "MainMapRoot", nullptr); }
engine::Transform* GameNode::m_PoolParent() { return Created(C().pool, "PoolParent", nullptr); }
engine::Transform* GameNode::m_PoolMapParent() { return Created(C().poolMap, "PoolMapParent", nullptr); }
engine::Transform* GameNode::m_PlayerBullet() { return Created(C().playerBullet, "PlayerBullet", nullptr); }
engine::Transform* GameNode::m_BulletParent() { return Created(C().bulletParent, "BulletParent", nullptr); }
engine::Transform* GameNode::SoundNode() { return Created(C().sound, "SoundNode", nullptr); }
engine::Transform* GameNode::MapCacheNode() { return Created(C().mapCache, "MapCache", nullptr); }

void GameNode::DestroyMonsterNode() {
  // Reads the cache directly, because m_Monster() would create a node just to destroy it.
  if (engine::Transform* monster = C().monster.get()) engine::Object::Destroy(monster->gameObject());
  // Dropping the reference at once makes the next m_Monster() call create a fresh node, even if
  // the engine has not yet finished removing the old one.
  C().monster.Reset();
}

// Null for a value without a case; CameraShake then neither records nor plays anything.
const char* GameNode::CameraShakeClip(CameraShakeType type) {
  switch (type) {
    case CameraShakeType::Crit:
      return "CamShake_Crit";
    case CameraShakeType::BridgeDown:
      return "CamShake_BridgeDown";
    case CameraShakeType::FirstDrop:
      return "CamShake_FirstDrop";
    case CameraShakeType::EquipDrop:
      return "CamShake_EquipDrop";
  }
  return nullptr;
}

void GameNode::CameraShake(CameraShakeType type) {
  if (!CoreLinks::Get().RoomRunning()) return;
  const char* clip = CameraShakeClip(type);
  if (clip == nullptr) return;
  // Recorded before the animation is looked up, so name and count change even in a scene without a
  // camera rig. Requests made while no room is running are not counted.
  C().lastShake = clip;
  C().shakeCount++;
  if (engine::Animation* animation = m_CameraAni()) animation->Play(clip);
}

// Empty before the first shake. The reference points into the cache, so its text changes with the
// next shake or reset; copy it to keep it.
const std::string& GameNode::LastCameraShake() { return C().lastShake; }
int32_t GameNode::CameraShakeCount() { return C().shakeCount; }

// Forgets the references and the shake record but destroys no objects; nodes made earlier stay in
// the scene, and the next request creates new ones beside them.
void GameNode::ResetForTest() { C() = Cache(); }
