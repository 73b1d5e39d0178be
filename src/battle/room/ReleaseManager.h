// The per-battle registry: the battle's game state, entity registry, bullet and effect pools, encounter
// pools, path finder and the mode driver, each made on first use and released together, in one fixed
// order, when the battle ends. A scene component that registers itself with GameLogic when it wakes;
// every per-battle object reaches the battle's services through it.
#pragma once
#include <memory>

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/BattleDropData.h"
#include "src/battle/room/RoomGenerateBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GameManager;
class EntityHero;
class BulletManager;
class EffectManager;
class MapEffectManager;
class EntityCacheManager;
class GameFormManager;
class FindPath;
class HeroDropCtrl;
class MapCreator;
enum class GameMode : int32_t;

#include "src/battle/entity/EntityManager.h"

// The running battle's mode driver: starts the battle (hero, resume, joystick, room generator, drop-in),
// forwards door, death and drop requests to the generator and carries the two room events.
class ReleaseModeManager {
 public:
  ReleaseModeManager();
  ~ReleaseModeManager();

  void Init();
  void DeInit();
  void CreateHero();
  // The hero's entity step of CreateHero: the attribute set by kind (0 from the save, 1 the gear-free hero,
  // 2 the trial hero), EntityBase.Init with the character id on the template's EntityHero, pets when
  // withBabies. A template without an EntityHero is reported and left as it is.
  static void InitHero(engine::GameObject* node, int32_t charId, int32_t attributeKind, bool withBabies);
  void CreateJoy();
  void SwitchMode();
  void SwitchModeNotGuide();
  void start_HeroDrop();
  void GuideEndAction();
  void OnGotoNextRoomEvent(const RoomGenerateBase::Room& room);
  int32_t GetCurrentRoomID() const { return RoomGenerate ? RoomGenerate->GetCurrentRoomID() : 0; }
  GameMode GetMode() const { return mMode; }
  // The mode the driver runs; Init takes it from the run record.
  void SetMode(GameMode mode) { mMode = mode; }
  // The running battle's mode; the chapter mode outside a battle.
  static GameMode RunningMode();
  engine::GameObject* GetMoveJoy() const { return MoveJoy.get(); }
  void SetGoodsParent(engine::Transform* parent);
  engine::Transform* GoodsParent() const;
  void EnterDoor();
  void PlayerDead();
  // Sound at the position, then the dead monster's goods scattered around it (radius in grid cells).
  void CreateGoods(engine::Vector3 position, std::vector<BattleDropData> list, int32_t radius);
  float StartTime() const { return mStartTime; }
  HeroDropCtrl* HeroDrop() const { return mHeroDrop.get(); }

  engine::Event<const RoomGenerateBase::Room&> OnGotoNextRoom;
  engine::Event<const RoomGenerateBase::Room&> OnOpenDoor;
  engine::Ref<engine::GameObject> MoveJoy;
  // The active room generator (read by many; owned by mRoomGenerate, or set by a test).
  RoomGenerateBase* RoomGenerate = nullptr;

 private:
  // The generator of a mode, none for a mode without one (reported).
  static std::unique_ptr<RoomGenerateBase> CreateGenerator(GameMode mode);
  void StartGenerator(std::unique_ptr<RoomGenerateBase> generator);
  void DropHeroDrop();

  GameMode mMode;
  std::unique_ptr<RoomGenerateBase> mRoomGenerate;
  std::unique_ptr<RoomGenerateBase> mRetiredGenerator;
  std::unique_ptr<HeroDropCtrl> mHeroDrop;
  engine::Ref<engine::Transform> goodsParent;
  float mStartTime = 0;
  engine::Event<const RoomGenerateBase::Room&>::Token mRoomToken{};
  engine::Event<const RoomGenerateBase::Room&>::Token mSkillRoomToken{};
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
  GameFormManager* Form();
  // The room builder, made on the first room.
  MapCreator* MapCreatorCtrl();
  bool HasMapCreator() const { return mMapCreator != nullptr; }
  FindPath* Path();
  ReleaseModeManager* Mode();
  bool HasPath() const { return mPath != nullptr; }
  // Tears the battle down in a fixed order and forgets every service.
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
  std::unique_ptr<GameFormManager> mForm;
  // The builder is made and freed in ReleaseManager_Map.cpp (its grids and the monster AI's path finder
  // do not meet in one file).
  struct MapCreatorDelete {
    void operator()(MapCreator* creator) const;
  };
  // The builder's end at the battle's release (its objects and grids go), when a room was built.
  void DeinitMapCreator();
  std::unique_ptr<MapCreator, MapCreatorDelete> mMapCreator;
  std::unique_ptr<FindPath> mPath;
  std::unique_ptr<ReleaseModeManager> mMode;
};
