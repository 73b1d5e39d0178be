// The behaving goods of a room's map (a buff floor, fire vents, spikes, blades, a floor button, teleport
// doors, sliding traps) and what they share: the root component of a goods template reads its MapGoods
// row and its own cell record, runs its frame work only while the game runs, and hears the hero step on
// and off its trigger. Every goods acts only on the battle's hero.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Vector3.h"
#include "src/battle/room/TMXGoodsData.h"
#include "src/core/PauseObject.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
class GameObject;
}  // namespace engine
class EntityBase;
class MapGoods;

// What the goods ask of the battle's entities; the entity root fills these in at start-up.
struct GoodsLinks {
  // EntityBase.bFlyStone: the hero flies over stones (and so over the floor traps). Neutral: false.
  std::function<bool(EntityBase& entity)> bFlyStone = [](EntityBase&) { return false; };
  // EntityData.GetCanTrapHit: the hero's shared spike cooldown. The default keeps the 0.5 s of battle
  // time per entity here until the entity's numbers answer it.
  std::function<bool(EntityBase& entity)> GetCanTrapHit = &DefaultCanTrapHit;
  // EntityBase.SetPosition. The default moves the entity's object.
  std::function<void(EntityBase& entity, const engine::Vector3& position)> SetPosition = &DefaultSetPosition;
  static GoodsLinks& Get();
  static bool DefaultCanTrapHit(EntityBase& entity);
  static void DefaultSetPosition(EntityBase& entity, const engine::Vector3& position);
  // The default spike cooldown's memory, dropped with the battle.
  static void ClearTrapCooldowns();
};

class GoodsBase : public PauseObject {
 public:
  // The hero, when the object is the hero's own object; none otherwise.
  static EntityBase* HeroOf(const engine::GameObject* object);
  static bool HeroAlive(const EntityBase* hero);
  static bool HeroFlying(EntityBase& hero);

  bool GetAbsorbImme() const { return bAbsorbImme; }
  virtual void ChildTriggerEnter(engine::GameObject* /*other*/) {}
  virtual void ChildTriggetExit(engine::GameObject* /*other*/) {}

  std::string ClassName;
  int32_t ClassID = 0;
  const MapGoods* m_Data = nullptr;
  TMXGoodsData GoodData;
  engine::BoxCollider* m_Box = nullptr;
  engine::Animator* Ani_Rotate = nullptr;
  bool bAbsorbImme = false;

 protected:
  // className: the name the kind is registered under ("Goods1002"); its last four characters are the id.
  explicit GoodsBase(std::string className);
  virtual void AwakeInit() {}
  virtual void StartInit() {}
  virtual void Init() {}
  virtual void OnDeInit() {}
  virtual void OnAbsorb() {}

  void Awake() final;
  void Start() final;
  void OnEnable() final { Init(); }
  void OnDisable() final { OnDeInit(); }
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

// A child of a goods that tests, once per engine time step, what of the hero's layer its box overlaps
// and reports each collider found to its goods.
class GoodsColliderBase : public engine::Behaviour {
 public:
  void SetGoods(GoodsBase* goods) { m_Goods = goods; }

  GoodsBase* m_Goods = nullptr;
  engine::BoxCollider* box = nullptr;
  float lasttime = -1.0f;
  engine::Vector3 dir{0, 1, 0};

 protected:
  void Awake() override;
  void Update() override;
};

// The spinning blade's child: raises its event with the hero when the hero's body on the layer "Player"
// enters its trigger.
class Goods1005EffectCtrl : public engine::Behaviour {
 public:
  std::function<void(EntityBase* hero)> Event_TriggerEnter;

 protected:
  void OnTriggerEnter(engine::Collider* other) override;
};
