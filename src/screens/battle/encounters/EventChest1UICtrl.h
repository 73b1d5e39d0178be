// The chest wheel (window 18) of the chest activity: six slots (three boss waves, two pieces of the
// level's drops, one hit) on a wheel that turns, slows down by the frame and stops on the slot nearest the
// pointer. A hit costs 30 % of the maximum HP, a boss slot calls the boss wave, a piece joins the run's
// loot; a slot already won gives nothing. The hero's extra spins turn it again; the last kind is reported.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/battle/run/EventChest1Proxy.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/screens/battle/encounters/GameTurnTableCtrl.h"
#include "src/tables/models/DropModel.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/Proxy.h"

#define EventChest1OneCtrl_FIELDS(F)             \
  F(engine::Ref<engine::Transform>, child)       \
  F(engine::Ref<engine::Image>, Image_Icon)      \
  F(engine::Ref<engine::Text>, Text_Value)

class EventChest1OneCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(EventChest1OneCtrl, EventChest1OneCtrl_FIELDS)
  void Init(const TurnTableData& data, const DropModel::DropData* piece);
  TurnTableData mData;

 protected:
  void OnDestroy() override { pop.Kill(); }

 private:
  engine::Sequence pop;
};

#define EventChest1TurnCtrl_FIELDS(F)                              \
  F(engine::Ref<engine::Transform>, child)                         \
  F(engine::Ref<engine::Transform>, arrow)                         \
  F(std::vector<engine::Ref<EventChest1OneCtrl>>, mList)

class EventChest1TurnCtrl : public engine::Behaviour {
 public:
  static constexpr int32_t TableCount = 6;
  static constexpr float Speed = -20;
  static constexpr float EndWait = 0.4f;
  static constexpr int32_t TickSound = 1000005;

  PREFAB_FIELDS(EventChest1TurnCtrl, EventChest1TurnCtrl_FIELDS)

  // Fills the six slots with the two pieces (the first on the small slot); nothing without a hero.
  void Init(const DropModel::DropData& small, const DropModel::DropData& big);
  void StartTurn();
  bool Filled() const { return !list.empty(); }
  // The slot nearest the pointer above the wheel (its angle on screen nearest 0); the earlier on a tie.
  int32_t LandedIndex() const;
  static float GetMinAngle(float angle);

  std::function<void(TurnTableType)> TurnEnd;
  std::vector<TurnTableData> list;
  std::array<DropModel::DropData, 2> equips;
  TurnTableData resultData;
  int32_t playCount = 0;
  bool bStart = false;
  bool bDelayTurnEnd = false;
  float speed = Speed;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void Result();
  void Turn(float degrees);
  float speedtime = 1, starttime = 0, turnendstarttime = 0, offset = 5, rotateangle = 0;
  engine::Tween again;
};

#define EventChest1UICtrl_FIELDS(F)                   \
  F(engine::Ref<ButtonCtrl>, Button_Start)            \
  F(engine::Ref<EventChest1TurnCtrl>, mTurnCtrl)

class EventChest1UICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(EventChest1UICtrl, EventChest1UICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;

  TurnTableType resultType = TurnTableType::eInvalid;
  std::vector<std::string> args;

 private:
  EncounterFrame::PauseHold mPause;
};

class EventChest1Mediator : public MediatorBase {
 public:
  EventChest1Mediator() : MediatorBase("EventChest1Mediator", "EventChest1UIPanel") {}
};
