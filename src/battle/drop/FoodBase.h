// A pick-up on the floor of a room: an HP heart, a gold coin or pile, an experience orb or an equipment
// item. It hops out of a dead monster (its GoodsDrop), waits for the hero's absorb trigger, rises,
// hovers, flies into the hero with growing speed and a trail, and on arrival is applied to the hero and
// goes back to the effect pool. The template "Game/Food/{id}" carries the component of its id.
#pragma once
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/RegisteredName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/HeroPickUp.h"
#include "src/core/PauseObject.h"

namespace engine {
class Animator;
class AnimationCurve;
class BoxCollider;
class Collider;
class MeshRenderer;
}  // namespace engine
class EntityBase;
class EntityHero;
class GoodsDrop;
class MapDrop;
struct EquipStat;

class FoodBase : public PauseObject, public engine::RegisteredName, public HeroPickUp {
 public:
  // className: the name the kind is registered under ("Food2003"); its last four characters are the id.
  explicit FoodBase(std::string className = "");

  // The drop's payload (a gold amount, an equipment item or 0); called right after the object leaves
  // the pool.
  void Init(std::any data);
  // The landing point, and the jump from start to it.
  void SetEndPosition(engine::Vector3 start, engine::Vector3 end);
  engine::Vector3 GetEndPosition() const { return EndPosition; }
  void GetGoods(EntityBase* entity) override { OnGetGoods(entity); }
  // FoodID, or the class's id for a kind whose template leaves it 0.
  int32_t PickUpID() const override;
  int32_t GetSound() const override;
  const std::any& GetData() const { return data; }
  bool GetAbsorbImme() const { return bAbsorbImme; }
  bool GetAbsorbing() const { return bStartAbsorb; }
  void RotateEnable(bool enable);
  void TrailShow(bool show);
  void SetTrailScaleZ(float value);
  // Starts the flight to the hero; ignored while already flying or without a hero.
  void BeAbsorb(EntityHero* hero);
  // After the arrival: back to the effect pool.
  void AbsorbEnd();
  virtual void SetEquip(const EquipStat* equip) { m_Equip = equip; }
  virtual void ChildTriggerEnter(engine::Collider* /*other*/) {}
  virtual void ChildTriggetExit(engine::Collider* /*other*/) {}

  int32_t FoodID = 0;  // set in the template; the id of a plain FoodBase
  int32_t GoodId = 0;
  std::any data;
  engine::BoxCollider* m_Box = nullptr;
  const EquipStat* m_Equip = nullptr;
  GoodsDrop* m_GoodsDrop = nullptr;
  engine::Vector3 EndPosition;
  bool bAbsorbImme = false;
  engine::Animator* Ani_Rotate = nullptr;
  engine::Ref<engine::GameObject> trail;
  bool bTrailShow = true;
  std::vector<engine::MeshRenderer*> meshes;
  // Absorb timings in seconds from the absorb start, and the flight's speed factor.
  float flyStartDelayTime = 0;
  float flyTime = 0;
  float flyDelayTime = 0;
  float flySpeed = 1;
  engine::Vector3 mflyspeed, mflydir;
  bool bStartAbsorb = false;
  float mAbsorbStartTime = 0, mAbsoryUpdateTime = 0;
  EntityHero* AbsorbEntity = nullptr;  // valid while mAbsorbObject lives
  engine::Ref<engine::GameObject> mAbsorbObject;
  float flypercent = 0, lastDis = 0, tempdis = 0;
  float foodAngle = 0;
  bool bFlyRotate = true;
  float startscalez = 0;
  const MapDrop* m_Data = nullptr;

  static const engine::AnimationCurve* _curve();

 protected:
  virtual void UpdateProcessFood() {}
  virtual void OnAwakeInit();
  virtual void StartInit() {}
  virtual void OnInit() {}
  virtual void OnEnables() {}
  virtual void OnDeInit() {}
  virtual void OnDropEnd() {}
  virtual void OnGetGoods(EntityBase* entity);
  virtual void OnGetGoodsEnd() {}
  virtual void OnAbsorb() {}
  virtual void OnAbsorbStart() {}

  void Awake() final;
  void Start() final { StartInit(); }
  void OnEnable() final;
  void OnDisable() final;
  void UpdateProcess() final;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;

 private:
  void Absorbing();
};
