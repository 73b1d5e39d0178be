// The challenge conditions 201 to 206: no hit taken, no healing, no experience, far monsters hidden, no
// shooting, bombs laid instead of shots.
#include "engine/culture/Culture.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/run/ChallengeRules.h"
#include "src/battle/run/RunSettings.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"

namespace {

// The first hit the hero takes breaks the challenge.
class ChallengeCondition201 : public ChallengeConditionBase {
 protected:
  void OnStart() override {
    hero = BattleLogic::Self();
    // Without a hero nothing is subscribed, and hero stays null so that OnDeInit has nothing to
    // remove.
    if (hero == nullptr) return;
    token = hero->OnHitted.Add([this](EntityBase*, int64_t) {
      // Later hits do nothing once result has moved away from 1.
      if (result == 1) OnFailure();
    });
  }
  void OnDeInit() override {
    // The handler captures this, so it must leave the hero's event before the condition is
    // destroyed. Remove comes before Reset because it still needs the reference.
    if (hero) hero->OnHitted.Remove(token);
    hero.Reset();
  }
  engine::Ref<EntityHero> hero;
  engine::Event<EntityBase*, int64_t>::Token token{};
};

class ChallengeCondition202 : public ChallengeConditionBase {
 protected:
  // The condition keeps no state of its own: it sets a switch on the shared challenge at init, as
  // 203 and 205 do.
  void OnInit() override { mChallenge->RecoverHP = false; }
};

class ChallengeCondition203 : public ChallengeConditionBase {
 protected:
  void OnInit() override { mChallenge->DropExp = false; }
};

class ChallengeCondition204 : public ChallengeConditionBase {
 protected:
  // The distance comes from the run settings, not from the condition's argument.
  void OnInit() override { mChallenge->SetMonsterHide(RunSettings::Get().hideRange); }
};

class ChallengeCondition205 : public ChallengeConditionBase {
 protected:
  void OnInit() override { mChallenge->AttackEnable = false; }
};

// The hero lays a bomb each time it stands still for the argument's seconds.
class ChallengeCondition206 : public ChallengeConditionBase {
 protected:
  void OnInit() override {
    mChallenge->BombermanEnable = true;
    const std::optional<float> seconds = engine::Culture::ParseFloat(mArg);
    if (!seconds) SdkManager::Bugly_Report("ChallengeCondition206", Utils::FormatString("[{0}] is not a int value.", mArg));
    // "1.5" gives one and a half seconds. Text that can't be parsed is reported and gives 0, while
    // the bomb switch set above stays on.
    mChallenge->BombermanTime = seconds.value_or(0.0f);
  }
};

}  // namespace

void RegisterChallengeConditions(engine::ClassRegistry<ChallengeConditionBase>& registry) {
  // The string is the lookup key, so renaming a class doesn't change the name it is found by.
  registry.Register<ChallengeCondition201>("ChallengeCondition201");
  registry.Register<ChallengeCondition202>("ChallengeCondition202");
  registry.Register<ChallengeCondition203>("ChallengeCondition203");
  registry.Register<ChallengeCondition204>("ChallengeCondition204");
  registry.Register<ChallengeCondition205>("ChallengeCondition205");
  registry.Register<ChallengeCondition206>("ChallengeCondition206");
}
