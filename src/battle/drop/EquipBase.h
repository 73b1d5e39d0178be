// A simpler equipment pick-up with its own flight: it rises briefly, then flies to the hero faster than
// a FoodBase, and on arrival the hero takes it (the absorb effect, its MapDrop row, its get-sound). Its
// id is the last seven characters of its class name (Equip1000001: 1000001). No monster drop makes one;
// a template that carries one shows it.
#pragma once
#include <cstdint>
#include <string>

#include "engine/base/RegisteredName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/HeroPickUp.h"
#include "src/core/PauseObject.h"

namespace engine {
class Animator;
class BoxCollider;
class Collider;
}  // namespace engine
class EntityBase;
class EntityHero;
class GoodsDrop;
class MapDrop;
struct EquipStat;

class EquipBase : public PauseObject, public engine::RegisteredName, public HeroPickUp {
 public:
  explicit EquipBase(std::string className = "");

  // Its MapDrop row applied to the taker, then the kind's own effect.
  void GetGoods(EntityBase* entity) override;
  int32_t PickUpID() const override { return ClassID(); }
  int32_t GetSound() const override;
  void BeAbsorb(EntityHero* hero);
  virtual void SetEndPosition(engine::Vector3 start, engine::Vector3 end);
  virtual void SetEquip(const EquipStat* equip) { m_Equip = equip; }
  virtual void ChildTriggerEnter(engine::Collider* /*other*/) {}
  virtual void ChildTriggetExit(engine::Collider* /*other*/) {}
  bool GetAbsorbing() const { return bStartAbsorb; }

  int32_t GoodId = 0;
  engine::BoxCollider* m_Box = nullptr;
  const EquipStat* m_Equip = nullptr;
  GoodsDrop* m_GoodsDrop = nullptr;
  engine::Vector3 EndPosition;
  bool bAbsorbImme = false;
  engine::Animator* Ani_Rotate = nullptr;
  bool bStartAbsorb = false;
  float mAbsorbTime = 0;  // battle clock at the absorb start
  EntityHero* AbsorbEntity = nullptr;  // valid while mAbsorbObject lives
  engine::Ref<engine::GameObject> mAbsorbObject;
  const MapDrop* m_Data = nullptr;

 protected:
  virtual void AwakeInit() {}
  virtual void StartInit() {}
  virtual void Init() {}
  virtual void OnDeInit() {}
  virtual void OnDropEnd() {}
  virtual void OnGetGoods(EntityBase*) {}
  virtual void OnAbsorb() {}

  void Awake() final;
  void Start() final { StartInit(); }
  void OnEnable() final { Init(); }
  void OnDisable() final { OnDeInit(); }
  void UpdateProcess() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override { ChildTriggetExit(other); }
};
