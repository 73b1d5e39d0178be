// The bomb timer of the bomb-laying mode, one per entity whose attack controller runs under a
// challenge with the Bomberman rule: while the entity stands on a free cell, a bar fills over the bomb
// interval and a bomb is laid at the cell's centre each time it is full. The hero also shows a ground
// light on its cell and the bar below it. Owned by the attack controller; DeInit removes both objects.
#pragma once
#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/ProgressCtrl.h"

class EntityBase;

class AttackCtrl_Bomberman {
 public:
  AttackCtrl_Bomberman() = default;
  ~AttackCtrl_Bomberman();
  AttackCtrl_Bomberman(const AttackCtrl_Bomberman&) = delete;
  AttackCtrl_Bomberman& operator=(const AttackCtrl_Bomberman&) = delete;

  void Init(EntityBase* entity);
  // The per-frame cycle (from the attack controller's frame step).
  void Update();
  void DeInit();

  void OnMove(bool moving);
  void SetProgressShow(bool show);
  void SetProgressValue(float value);
  void CreateBomb();

  EntityBase* m_Entity = nullptr;
  engine::Ref<engine::Transform> groundlight;
  engine::Ref<engine::RectTransform> progress;
  engine::Ref<ProgressCtrl> mProgressCtrl;
  float updatetime = 0.0f;  // seconds between bombs
  float starttime = 0.0f;   // battle time the bar started filling
  bool bStand = false;
  bool bProgressShow = true;
  engine::Vector3 bombpos;

 private:
  engine::Event<bool>::Token moveToken{};
  bool subscribed = false;
};
