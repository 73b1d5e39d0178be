// A pet: a small summoned entity of the hero. It follows and fights through its behaviour, takes over
// its owner's pet attributes and pet skills, is never knocked back, has colliders only while its owner
// lets pets block bullets, passes walls and water, and lands beside the hero in every new room.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/ActionBasic.h"

class EntityBabyBase : public EntityCallBase {
 public:
  EntityBabyBase() = default;
  // A clone from a template starts with nothing taken over.
  EntityBabyBase(const EntityBabyBase& other) : EntityCallBase(other) {}

  std::string ModelPath() const;
  bool SetHitted(const HittedData& data) override { return false; }

  // Takes back what it took over from its owner, then applies the owner's current pet attributes.
  void UpdateAttributes();
  void RemoveAlreadyAddAttributes();
  // Learns every pet skill id of its owner (ids already learned are skipped).
  void UpdateSkillIds();

  // Created with the pet for the moves that drive it; the pet itself does not run it.
  ActionBasic action;

 protected:
  virtual void InitAttackControl() {}
  virtual void OnGotoNextRoom(const RoomGenerateBase::Room& room);

  void OnInit() override;
  void OnDeInitLogic() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;

 private:
  EntityData* OwnerData() const;

  engine::Event<const RoomGenerateBase::Room&>::Token mRoomToken{};
};
