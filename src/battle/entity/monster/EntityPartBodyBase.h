// A part body: a fighter that a skill of its owner raises where an enemy died, fighting on its owner's
// side. Invincible and without a bar, it lives until its life time ends, it is removed by its owner or
// by the room change, or the battle ends; whatever ends it, the owner hears of it once (OnRemoveEvent)
// and the burst effect plays unless the end was the room change.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Event.h"
#include "src/battle/entity/monster/EntityCallBase.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/core/ActionBasic.h"
#include "src/core/ConditionBase.h"

class EntityPartBodyBase : public EntityCallBase {
 public:
  EntityPartBodyBase();
  EntityPartBodyBase(const EntityPartBodyBase& other);
  ~EntityPartBodyBase() override;

  std::string ModelPath() const;
  // The body ends after time seconds of battle time.
  void SetAliveTime(float time);
  bool HasAliveTime() const { return mCondition != nullptr; }

  // Tells the owner that this body (by its CharID) is gone; raised once and cleared.
  std::function<void(int32_t)> OnRemoveEvent;
  bool bGotoRoomRemove = false;

 protected:
  void StartInit() override;
  void OnInit() override;
  void OnDeInitLogic() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  // The hero goes to the next room: by default the body goes.
  virtual void OnGotoNextRooms(const RoomGenerateBase::Room& room);
  // The hit-once contact of the bodies that charge: the first opponent touched takes the body's
  // contact damage and the body goes.
  void ContactHitOnce(engine::Collider* other);
  void RaiseRemove();
  void RemoveSelf(bool gotonextroom);
  int32_t CharID() const;

  std::unique_ptr<ActionBasic> action;
  std::unique_ptr<ConditionTime> mCondition;

 private:
  engine::Event<const RoomGenerateBase::Room&>::Token mRoomToken = 0;
  bool mRoomSubscribed = false;
  bool mEnded = false;  // torn down: a second end (life time and contact in one frame) does nothing
};
