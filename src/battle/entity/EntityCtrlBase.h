// The command handlers of an entity: the entity hands every command (a hit, the two death steps, a
// buff) to each handler in the order they were attached, and each acts on the commands it knows.
// EntityLifeCtrl turns a delivered hit into an HP change; it is always the first handler. Handlers
// are owned by their entity (EntityBase::ctrlsList).
#pragma once
#include <variant>
#include <vector>

#include "src/battle/entity/HitStruct.h"

class EntityBase;

// A command's payload: which one depends on the command.
using CommandData = std::variant<const HitStruct*, const BattleStruct::BuffStruct*, const BattleStruct::DeadStruct*>;

class EntityCtrlBase {
 public:
  virtual ~EntityCtrlBase() = default;

  // Once when attached, with the handler's own list (it adds the commands it acts on).
  virtual void OnStart(std::vector<EBattleAction>& actIds) {}
  virtual void OnRemove() {}
  virtual void ExcuteCommend(EBattleAction id, const CommandData& data) = 0;
  virtual void OnUpdate(float delta) {}
  // The type name used in the frame updater's registration name.
  virtual const char* Name() const = 0;

  bool UseUpdate() const { return bUseUpdate; }
  // A handler that wants per-frame calls says so inside OnStart.
  void SetUseUpdate() { bUseUpdate = true; }
  void SetEntity(EntityBase* entity) { m_Entity = entity; }

  std::vector<EBattleAction> mActionsList;
  EntityBase* m_Entity = nullptr;
  bool bUseUpdate = false;
};

// Hits, heals and the before-death step of its entity.
class EntityLifeCtrl : public EntityCtrlBase {
 public:
  void OnStart(std::vector<EBattleAction>& actIds) override;
  void ExcuteCommend(EBattleAction id, const CommandData& data) override;
  const char* Name() const override { return "EntityLifeCtrl"; }

  // The hit-once pipeline on its own copy of the record.
  void OnEntityHittedOnce(HitStruct hs);
  void OnEntityDeadBefore(const BattleStruct::DeadStruct& dead);
  void OnEntityDead(const BattleStruct::DeadStruct& dead) {}

 private:
  void ShowNumber(const HitStruct& hs);
};
