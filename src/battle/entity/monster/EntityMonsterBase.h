// Every monster, elite and boss of a room: an entity with a behaviour, a Soldier row with its drop
// settings, drop rules chosen by the game mode, contact damage, a short slide when hit, the hero's MP
// reward and the kill bookkeeping at death, and the pick-ups it scatters. Rooms create monsters from
// their templates; the entity root runs the life steps below. The per-id classes derive from it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "src/battle/entity/BattleDropData.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/core/SequencePool.h"

struct Soldier;
class DropBase;
namespace engine {
class GameObject;
}

class EntityMonsterBase : public EntityCallBase {
 public:
  struct DropData {
    int32_t GoodID = 0;
    int32_t Weight = 0;
  };
  // A weighted list of goods ids, each text "id,weight".
  struct DropRandomData {
    int32_t DropWeight = 0;  // the sum of the weights
    std::vector<DropData> mDropList;
    void InitDrop(const std::vector<std::string>& texts);
    // The id of a weighted draw; 0 for an empty list or a negative id.
    int32_t GetRandom() const;
  };

  EntityMonsterBase();
  EntityMonsterBase(const EntityMonsterBase& other);
  ~EntityMonsterBase() override;

  std::string ModelPath() const;
  const Soldier* m_SoldierData() const { return mSoldierData; }
  static constexpr int32_t HittedArgsLength() { return 3; }

  // A summoned monster's entry: its bar shows after a short delay.
  void StartCall();
  // A splitting kind takes a divide id (once) and is registered as a split group.
  void InitDivideID();
  // Scatters the list around the monster within the row's drop radius; nothing for an empty list.
  void CreateDeadGoods(const std::vector<BattleDropData>& list);
  void CreateGoods();
  void StartHittedBack(float backRatio);
  void TriggerStart() { isinTrigger = true; }
  void TriggerEnd() { isinTrigger = false; }
  bool IsInTrigger() const { return isinTrigger; }
  EntityBase* TriggerEntity() const { return triggerentity.get(); }
  // The death list; empty when the room is not running or the monster was summoned.
  std::vector<BattleDropData> goodsList() { return OnGetGoodList(); }
  int32_t HittedBackIndexValue() const { return HittedBackIndex; }
  DropBase* Drop() const { return mDrop.get(); }

  // A facing of base + step x r degrees, r drawn from [0, count).
  void RandomDiagonal();
  // One bullet of the row's weapon per heading range of the class, from the body's effect anchor.
  void FireBullets(const std::vector<std::pair<float, float>>& headings);

  bool SetHitted(const HittedData& data) override;
  void DeadCallBack() override;
  int64_t GetBossHP() override;
  // Shows or hides the weapon hand (the kinds that never show it override).
  virtual void WeaponHandShow(bool show);

 protected:
  void StartInit() override;
  void OnInitBefore() override;
  void OnInit() override;
  void OnDeInitLogic() override;
  void OnCreateModel() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  void OnTriggerEnterExtra(engine::Collider* other) override;
  void OnTriggerExitExtra(engine::Collider* other) override;
  void CollisionEnterExtra(const engine::Collision& collision) override;
  void CollisionExitExtra(const engine::Collision& collision) override;
  void OnChangeHP(EntityBase* entity, int64_t HP) override;
  virtual std::vector<BattleDropData> OnGetGoodList();
  // Run before the death drops.
  virtual void OnCreateDeadGoods() {}
  // Run after each contact hit.
  virtual void OnHitEntity(EntityBase* entity) {}

  // The step shared by the per-id classes: the numbers of the class's settings entry.
  void ExcuteSoldierUp();
  void HitEntity(EntityBase* entity);
  bool RoomRunning() const;

  std::vector<DropRandomData> mDropList;  // nothing fills or reads it
  bool bDeadDown = false;                 // nothing reads or writes it
  std::unique_ptr<DropBase> mDrop;
  SequencePool mSequencePool;
  float HittedReal = 0.0f;    // slide speed of the current hit-back
  int32_t HittedBackIndex = 0;
  engine::Ref<EntityBase> triggerentity;
  float triggertime = 0.0f;   // battle seconds of the last contact hit
  bool isinTrigger = false;
  const Soldier* mSoldierData = nullptr;

 private:
  void TouchBegin(engine::GameObject* other);
  void TouchEnd(engine::GameObject* other);
  void UpdateTrigger();
  void HittedUpdate();
};
