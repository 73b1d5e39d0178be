// The core's answers to the hooks the tables and the save call upward. What is not filled here belongs
// to a subsystem that is not built yet (the running battle, the battle entities, the reward windows,
// the shop offers and events, the online services, the tutorial) and keeps its neutral answer.
#include "src/core/CoreLinks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "src/core/GameLogic.h"
#include "src/core/HoldManager.h"
#include "src/core/LanguageManager.h"
#include "src/core/LayerManager.h"
#include "src/core/RayCastManager.h"
#include "src/core/Utils.h"
#include "src/core/standins/NetManager.h"
#include "src/core/standins/SoundManager.h"
#include "src/core/standins/WindowUI.h"
#include "src/save/SaveLinks.h"
#include "src/tables/TableServices.h"

namespace {

void InstallTableServices() {
  // The texts are the holder's language service; before the holder exists there is no language yet.
  TableServices::GetLanguageByTID = [](const std::string& tid) {
    HoldManager* hold = GameLogic::Hold();
    return hold ? hold->Language()->GetLanguageByTID(tid) : std::string();
  };
  TableServices::GetBulletLayer = [](int32_t bulletLayer) { return LayerManager::GetBullet(bulletLayer); };
  // The table draws share the game's generator and its rule for whole numbers.
  TableServices::RandomRange = [](int32_t min, int32_t max) { return GameLogic::Random(min, max); };
  TableServices::RandomValue = [] { return GameLogic::Random(0.0f, 1.0f); };
}

void InstallSaveLinks() {
  SaveLinks& links = SaveLinks::Get();
  links.GetTimeStamp = [] { return Utils::GetTimeStamp(); };
  links.GenerateUUID = [] { return Utils::GenerateUUID(); };
  links.SetNetTime = [](int64_t serverTime) { NetManager::SetNetTime(serverTime); };
  links.SendNotification = [](const std::string& name) { Facade::Instance().SendNotification(name); };
  links.ShowWindow = [](int32_t windowId) { WindowUI::ShowWindow(static_cast<WindowID>(windowId)); };
  links.PlaySound = [](int32_t soundId) {
    if (HoldManager* hold = GameLogic::Hold()) {
      if (SoundManager* sound = hold->Sound()) sound->PlaySoundByID(soundId);
    }
  };
}

// The warning lines' and weapons' rays go to the physics world.
class PhysicsRayCaster : public RayCastManager::IRayCaster {
 public:
  std::vector<RayHit> RaycastAll(engine::Vector3 origin, engine::Vector3 direction, float length,
                                 int32_t mask) override {
    std::vector<RayHit> hits;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, direction, length, mask))
      hits.push_back(RayHit{hit.distance, hit.point, hit.collider});
    return hits;
  }
};

void InstallPhysics() {
  static PhysicsRayCaster caster;
  RayCastManager::SetCaster(&caster);
  CoreLinks::Get().Physics_GetColliders = [](engine::GameObject* object) {
    CoreLinks::Colliders colliders;
    if (object != nullptr) {
      colliders.box = object->GetComponent<engine::BoxCollider>();
      colliders.sphere = object->GetComponent<engine::SphereCollider>();
      colliders.capsule = object->GetComponent<engine::CapsuleCollider>();
    }
    return colliders;
  };
}

}  // namespace

void CoreLinks::Install() {
  InstallTableServices();
  InstallSaveLinks();
  InstallPhysics();
}
