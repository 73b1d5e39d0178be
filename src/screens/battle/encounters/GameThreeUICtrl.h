// The cups game (window 13): a ball under the middle cup, the cups lift and drop, swap places eight times,
// and the player picks a cup; after three picks the window closes. A found ball gives nothing: the outcome
// goes to the developer log. Nothing in the game opens it. Its queue runs one step a frame on unscaled time.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

namespace engine {
class Animation;
}

// A queue that runs its first step every frame and drops it once the step says it has ended.
class GameThreeActionCtrl {
 public:
  using Step = std::function<bool()>;  // true: ended
  void Add(Step step) { steps.push_back(std::move(step)); }
  void Clear() { steps.clear(); }
  bool Empty() const { return steps.empty(); }
  void Tick() {
    if (!steps.empty() && steps.front()()) steps.pop_front();
  }

 private:
  std::deque<Step> steps;
};

class GameThreeUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t Tries = 3;
  static constexpr int32_t Frame = 10;     // frames of a lift or a drop
  static constexpr float Speed = 50;
  static constexpr int32_t MoveCount = 8;  // swaps a round
  static constexpr int32_t MoveFrame = 12;
  static constexpr float YValue = 5;
  static constexpr float RoundDelay = 0.6f;

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  // A cup's button.
  void Pick(int32_t index);
  // Where the ball is and where each cup is, for the developer view and tests.
  float BallX() const;
  float CupX(int32_t i) const;
  bool Picking() const { return bPicking; }

  std::vector<engine::Ref<engine::GameObject>> list, shadowlist;
  std::vector<engine::Ref<ButtonCtrl>> buttonlist;
  std::vector<engine::Ref<engine::Animation>> animationlist;
  std::vector<engine::Vector3> listpos;
  engine::Ref<engine::GameObject> sieve;
  engine::Ref<engine::Text> textcontentcount, texttitle;
  int32_t count = Tries;
  int32_t middle = 1;  // the cup that started in the middle: the ball follows it
  std::function<void()> mCallback;
  GameThreeActionCtrl ctrl;

 protected:
  void Update() override;

 private:
  void StartRound();
  void AddUp(int32_t cup);  // -1: all three
  void AddDown();
  void AddShuffle();
  void AddWait(float seconds);
  void SetButtons(bool on);
  void UpdateCount();
  engine::Tween roundDelay;
  bool bPicking = false;
  bool bMask = false;
  EncounterFrame::PauseHold mPause;
};

class GameThreeMediator : public MediatorBase {
 public:
  GameThreeMediator() : MediatorBase("GameThreeMediator", "GameThreeUIPanel") {}
};
