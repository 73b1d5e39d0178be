// What one run of a move action has changed on its entity: counted switches (colliders, HP bar, whole
// entity, super armor, trigger), the obstacle colliders, additive animation speed factors, state clips,
// reverse flags and the height. TakeBack undoes exactly what this run applied and has not undone yet,
// so a move ended on any path leaves the entity's counters as it found them. Owned by AIMoveBase.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

class EntityBase;

class AIMoveLedger {
 public:
  void Bind(EntityBase* entity) { mEntity = entity; }

  void SetCollider(bool enable);
  void ShowHP(bool show);
  void ShowEntity(bool show);
  void SetSuperArmor(bool value);
  void SetTrigger(bool value);
  void SetObstacleCollider(bool value);
  // Adds s to the state's speed factor (UpdateAnimationSpeed).
  void UpdateAnimationSpeed(const std::string& state, float s);
  void SetAnimationValue(const std::string& state, const std::string& clip);
  void SetAnimationRevert(const std::string& state, bool revert);
  // The height of the entity's position (world y).
  void SetHeight(float y);

  // Undoes, in a fixed order, every change still applied; the ledger is empty afterwards.
  void TakeBack();
  bool Empty() const;

 private:
  EntityBase* mEntity = nullptr;
  // Net +1/-1 counts this run applied to each counted switch.
  int32_t collider = 0, hp = 0, entity = 0, superArmor = 0, trigger = 0;
  bool obstacleOff = false;
  std::map<std::string, float> speeds;
  std::map<std::string, std::string> clips;  // the state's clip before this run changed it
  std::map<std::string, bool> reverts;       // the state's flag before this run changed it
  std::optional<float> height;               // the height before this run changed it
};
