// An entity with a hero's body and weapon that no player steers: it wanders the room with joystick-like
// moves whose heading drifts and turns back at the room's borders, stands to attack when a move's time
// runs out, and moves on when the attack's opening phase ends. It counts as a soldier and runs the
// behaviour AIHero beside this cycle.
#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "src/battle/ai/AIHero.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/JoyData.h"

class AIBase;

class EntityHeroAI : public EntityBase {
 public:
  EntityHeroAI();
  // Its template sets only ClassName of the entity's fields.
  static void ReadClassName(EntityHeroAI& e, const engine::FieldReader& f);
  EntityHeroAI(const EntityHeroAI& other);
  ~EntityHeroAI() override;

  // The most recently initialised one, while it lives.
  static EntityHeroAI* mHeroAI();

  void RandomMove();
  void CheckJoyMove();
  void RandomJoyAngle();
  void RandomAngleAndTime(float& angle, float& time);
  void UpdateMove();
  void OnAttackStartEnd();
  void DeInitAI();
  void FellGround();

  AIBase* AI() const { return m_AIBase.get(); }
  AIHeroAttackControl& HeroAttack() { return mHeroAttack; }

  float mMoveStartAngle = 0.0f;  // degrees: 0 up the room, 90 right
  float mMoveTime = 0.0f;        // battle time the current move began
  float mNextMoveMaxTime = 0.0f; // seconds
  int32_t width = 0;             // last grid column
  int32_t height = 0;            // last grid row
  std::pair<int32_t, int32_t> mPrevV{0, 0};
  float mJoyMoveAngle = 0.0f;    // degrees added to the heading each frame
  float mJoyTime = 0.0f;
  float mJoyMoveMaxTime = 0.0f;
  bool bAttack = false;
  JoyData mJoyData;

 protected:
  void StartInit() override;
  void OnInitBefore() override;
  void OnInit() override;
  void OnDeInitLogic() override;
  void InitCharacter() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  void OnChangeHP(EntityBase*, int64_t) override {}

 private:
  // The cell the entity stands on (column, row from the top); (0, 0) without a room.
  std::pair<int32_t, int32_t> Cell() const;

  std::unique_ptr<AIBase> m_AIBase;
  AIHeroAttackControl mHeroAttack;
};

void RegisterEntityHeroAI();
