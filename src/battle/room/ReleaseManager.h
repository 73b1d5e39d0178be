// The per-battle registry, in the thin form the app core needs until the rooms and game modes are
// built: the battle's game manager, entity registry, pools and mode driver, each made on first use and
// dropped together by Release at the end of a battle. A scene component that registers itself with
// GameLogic when it wakes.
#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}
class GameManager;
class EntityHero;
class BulletManager;
class EffectManager;
class MapEffectManager;
class EntityCacheManager;

#include "src/battle/entity/EntityManager.h"

class RoomGenerateBase {
 public:
  enum class RoomType { eInvalid = 0, eNormal = 1, eEvent = 2, eBoss = 3, eDefence = 4 };
  static void PreloadMap(int32_t id) {}
  int32_t GetCurrentRoomID() const { return 0; }
};

// The running battle's mode driver: the move joystick and the room generator.
class ReleaseModeManager {
 public:
  engine::Ref<engine::GameObject> MoveJoy;
  RoomGenerateBase* RoomGenerate = nullptr;
};

class ReleaseManager : public engine::Behaviour {
 public:
  ReleaseManager();
  ~ReleaseManager() override;

  GameManager* Game();
  EntityManager* Entity();
  BulletManager* Bullet();
  BulletManager* PlayerBullet();
  EffectManager* Effect();
  MapEffectManager* MapEffect();
  EntityCacheManager* EntityCache();
  ReleaseModeManager* Mode();
  // Ends the battle's game manager and forgets every per-battle object.
  void Release();

 protected:
  void Awake() override;

 private:
  std::unique_ptr<GameManager> mGame;
  std::unique_ptr<EntityManager> mEntity;
  std::unique_ptr<BulletManager> mBullet;
  std::unique_ptr<BulletManager> mPlayerBullet;
  std::unique_ptr<EffectManager> mEffect;
  std::unique_ptr<MapEffectManager> mMapEffect;
  std::unique_ptr<EntityCacheManager> mEntityCache;
  std::unique_ptr<ReleaseModeManager> mMode;
};
