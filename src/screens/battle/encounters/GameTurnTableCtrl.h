// The six-slot prize wheel every in-battle wheel uses: a fill shuffles six contents onto the slots, a spin
// draws one slot, plays the spin state, applies what the slot gives and calls the owner back; a hero with
// extra spins (TurnTableCount) spins again 0.4 s later, a slot already won giving nothing. Runs on unscaled
// time: the windows that hold it pause the battle.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/battle/room/BattleModuleData.h"

namespace TurnTableKinds {
// The reward wheel's own kinds.
inline bool IsReward(TurnTableType t) { return t >= TurnTableType::Reward_Gold2 && t <= TurnTableType::Reward_All3; }
}  // namespace TurnTableKinds

// One slot's content. value: experience, skill or event ids, gold and gem amounts.
struct TurnTableData {
  int32_t id = 0;
  TurnTableType type = TurnTableType::eInvalid;
  int32_t quality = 1;
  int64_t value = 0;
};

#define GameTurnTableOneCtrl_FIELDS(F)          \
  F(engine::Ref<engine::Transform>, child)      \
  F(engine::Ref<engine::Image>, Image_Icon)     \
  F(engine::Ref<engine::Text>, Text_Value)

class GameTurnTableOneCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(GameTurnTableOneCtrl, GameTurnTableOneCtrl_FIELDS)
  void Init(const TurnTableData& data);
  TurnTableData mData;
  engine::Vector3 currencyIconSize{0.6f, 0.6f, 1.0f};

 protected:
  // The pop of a won slot ends with the slot, or it would scale a freed view.
  void OnDestroy() override { pop.Kill(); }

 private:
  engine::Sequence pop;
};

#define GameTurnTableCtrl_FIELDS(F)                                \
  F(std::vector<engine::Ref<GameTurnTableOneCtrl>>, mList)         \
  F(engine::Ref<GameTurnTableOneCtrl>, resultSlot)

class GameTurnTableCtrl : public engine::Behaviour {
 public:
  static constexpr int32_t TableCount = 6;
  static constexpr const char* SummonState = "PopupGrandSummon_Summon";
  static constexpr const char* IdleState = "PopupGrandSummon_Default";
  static constexpr float ExtraSpinDelay = 0.4f;

  PREFAB_FIELDS(GameTurnTableCtrl, GameTurnTableCtrl_FIELDS)

  // Fills the six slots (shuffled); nothing without a hero. A list under six is padded with Empty.
  void InitGood(std::vector<TurnTableData> contents);
  // Spins once.
  void Init() { HandleTurnEvent(); }
  void HandleTurnEvent();
  static float GetMinAngle(float angle);
  engine::Animator* Animator();
  bool Spinning() const { return bSpinning; }

  std::function<void(const TurnTableData&)> TurnEnd;
  TurnTableData resultData;
  int32_t indexData = 0;
  std::vector<TurnTableData> list;
  int32_t playCount = 0;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void CheckResult();
  engine::Ref<engine::Animator> animator;
  bool bSpinning = false;
  bool bSawStart = false;
  engine::Tween extra;
};

// What a won slot does: experience dropped at the hero, skills, gold into the run, gems into the wallet,
// the run's reward kind, the tips. The chest wheel's kinds do nothing here.
void ApplyTurnTableResult(const TurnTableData& data);
