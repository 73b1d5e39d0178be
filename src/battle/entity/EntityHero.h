// The player's hero in a battle: the entity the move stick walks and that fires on its own while it
// stands. On top of the common entity it installs the hero's weapon and skills, keeps the pool of skills
// that level-ups and encounters offer and draws the offers, keeps the attribute strings applied at each
// level-up, charges MP, absorbs pick-ups, walks through doors, handles its death, the revive and the end
// of the run, blocks frontal bullets and softens repeated hits of one attacker. One per battle, built
// from "Game/Player/PlayerNode"; it registers itself so that BattleLogic::Self finds it.
// Its death is handled once: the fatal change runs Reborn_Dead, the delayed call after it only opens the
// revive window or ends the run, and every teardown step runs once however the hero leaves.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/JoyData.h"
#include "src/tables/models/SkillModels.h"

namespace engine {
class Collider;
}
class HeroPickUp;
class SuperSkillBase;
enum class GameMode : int32_t;

class EntityHero : public EntityBase {
 public:
  struct EventMoveStartData {
    std::function<void()> mEvent;
    float delay = 0.0f;  // seconds
  };
  using EventMoveEndData = EventMoveStartData;
  struct EventMovingData {
    std::function<void(const JoyData&)> mEvent;
    float delay = 0.0f;  // seconds
  };
  struct LevelUpData {
    std::string name;
    int64_t value = 0;
  };
  // One pick-up as the hero sees it: the key of its effect throttle, the effect and the sound it plays,
  // and the step that applies it.
  struct AbsorbData {
    int32_t key = 0;
    int32_t effectId = 0;
    int32_t soundId = 0;
    std::function<void()> apply;
  };

  // Pick-up effect id by food id; a food id not listed plays effect 0.
  static const std::map<int32_t, int32_t>& AbsorbDic();

  EntityHero() = default;
  // A clone of the template starts unbuilt.
  EntityHero(const EntityHero& other) : EntityBase(other) {}
  // However the hero ends (its teardown or a plain destroy of its object), the joystick's events no
  // longer reach it.
  ~EntityHero() override;

  // --- Skills and offers ---
  void LearnSkill(int32_t id);
  void LearnExtraSkill(int32_t id);
  void OnLearnSkill(int32_t id);
  int32_t GetLearnSkillCount() const { return static_cast<int32_t>(mLearnSkillList.size()); }
  // The level-up choice (at most 9 ids) and the tower and encounter choices (at most 6), drawn by
  // weight from the pool; the draws stop when the pool is empty.
  std::vector<int32_t> GetBattleLevelUpSkill() { return DrawSkills(9); }
  std::vector<int32_t> GetTowerSkill() { return DrawSkills(6); }
  // A pool entry chosen uniformly; 0 (reported) for an empty pool.
  int32_t GetRandomSkill();
  std::vector<int32_t> GetFirstJoinSkill();
  // Rebuilds the pool for the battle's mode, chapter, worn weapon and equipment skills.
  void InitSkillPool();
  // The pool from source rows in file order: rows of the excluded id, of the worn equipment's skills, of
  // a later chapter or without weight stay out.
  void BuildSkillPool(const std::vector<Skill>& rows, int32_t excluded, int32_t chapter);
  // The level-up skill a worn weapon type (EquipStat.Type) keeps out of the pool; 0 for none.
  static int32_t GetExcludedSkill(int32_t weaponType);
  const std::vector<Skill>& SkillPool() const { return mSkillList; }
  const std::vector<int32_t>& LearnedSkills() const { return mLearnSkillList; }
  const std::vector<int32_t>& ExtraLearnedSkills() const { return mExtraLearnSkillList; }

  // --- Level-ups ---
  void ExcuteLevelUpAttributes(const std::string& name, int64_t value);
  void OnLevelUpEvent(int32_t level);
  void LevelUp();

  // --- MP ---
  void ChangeMP(float value);
  void ShowFullMpEffect(bool show);

  // --- Pick-ups ---
  void AbsorbEquips(HeroPickUp* good);
  void AbsorbFoods(HeroPickUp* good);
  // The food path once the pick-up is known: applies it, and plays its effect and sound at most once per
  // 0.3 s of engine time per key (the sound only for foods, not for equipment drops).
  void AbsorbFood(const AbsorbData& data, bool equipDrop);
  void SetAbsorb(bool enable);
  bool GetAbsorbEnable() const { return mAbsorb > 0; }
  float GetAbsorbTime(int32_t foodid) const;
  void UpdateAbsorbTime(int32_t foodid);
  void SetAbsorbRangeMax(int32_t) {}

  // --- Doors and rooms ---
  void TriggerDoor();
  void OnGotoNextRoom();

  // --- Death, revive, end of run ---
  void Reborn_Dead();
  void DoReborn();
  void DoRebornInternal();
  void Reborn_DeadEnd();
  void Reborn_DeadEndInternal();
  void FellGround();
  void DeadCallBack() override;

  // --- Defence ---
  // The share of damage the same-attacker reduction takes from a hit by that attacker's object name.
  void AddSkillSameDamageReduce(int64_t value, float duration);
  void RemoveSkillSameDamageReduce(int64_t value);
  float GetSameDamageReduce(const std::string& name);

  // --- Movement hooks and run bubbles ---
  void AddMoveStart(const EventMoveStartData& data);
  void AddMoving(const EventMovingData& data);
  void AddMoveEnd(const EventMoveEndData& data);
  // Callbacks compare by their target (a function pointer or the same stored callable).
  void RemoveMoveStart(const std::function<void()>& event);
  void RemoveMoving(const std::function<void(const JoyData&)>& event);
  void RemoveMoveEnd(const std::function<void()>& event);
  void DoMoveStart();
  void DoMoving(const JoyData& data);
  void DoMoveEnd();
  void Action_OngotoNextRoom() { OnGotoNextRoom(); }
  void DoRunBubble(float distance);
  void showRunBubble();

  // --- Super skill ---
  void InitSuperSkill(int32_t skillid);
  void RemoveOldSuperSkill();
  void DeInitSuperSkill();
  void OnDoubleClick() {}

  void WeaponHandShow(bool) {}

  // --- Fields ---
  engine::Ref<engine::GameObject> Coin_Absorb;
  bool IsMpChargeable = false;
  int32_t mAbsorb = 1;
  std::vector<int32_t> equipskills;
  std::map<int32_t, float> mAbsorbTimes;  // engine seconds of the last effect per key
  float mAbsorbInterval = 0.3f;           // seconds
  std::vector<engine::Sequence> mSequenceList;
  std::vector<EventMoveStartData> mMoveStartList;
  std::vector<EventMovingData> mMovingList;
  std::vector<EventMoveEndData> mMoveEndList;
  std::vector<LevelUpData> mLevelUps;
  // The same list as (name, value) pairs, kept for the readers of the thin hero.
  std::vector<std::pair<std::string, int64_t>> mLevelUpAttributes;
  float mBubbleDistance = 0.0f;
  bool bFrontShield = false;
  std::vector<Skill> mSkillList;
  std::vector<int32_t> mLearnSkillList;
  std::vector<int32_t> mExtraLearnSkillList;
  int32_t WeightAll = 0;
  int32_t mSuperSkill = 0;  // the installed super skill's id, 0 for none
  // The installed super skill itself; its class is known only where the hero makes and ends it.
  struct SuperSkillDelete {
    void operator()(SuperSkillBase* skill) const;
  };
  std::unique_ptr<SuperSkillBase, SuperSkillDelete> mSuperSkillHeld;
  int32_t gameMode = 0;
  // Per reduction value (1/10000), in the order added: the attacker names seen recently, and how long a
  // name stays remembered (seconds).
  std::vector<std::pair<int64_t, std::vector<std::string>>> SameDamageReduceDict;
  std::map<int64_t, float> SameDamageReduceDuration;
  engine::Ref<engine::GameObject> FootDirection;
  engine::Ref<engine::GameObject> FullMpEffect;

  // The death and teardown guards: once per death, once per step.
  bool mDeadHandled = false;
  bool mRunEnded = false;
  bool mLogicDown = false;
  bool mMeshDown = false;

 protected:
  void StartInit() override;
  void OnInitBefore() override;
  void OnInit() override;
  void OnDeInit() override;
  void OnDeInitLogic() override;
  void OnDeadBefore() override {}
  void OnCreateModel() override;
  void InitCharacter() override;
  void UpdateProcess(float delta) override;
  void UpdateFixed() override;
  HittedData OnHittedData(const HittedData& data, bool bulletthrough, float bulletangle) override;
  void OnTriggerEnterExtra(engine::Collider* other) override;
  void OnChangeHP(EntityBase* entity, int64_t HP) override;
  void OnSetPositionBy(engine::Vector3 offset) override;

 private:
  std::vector<int32_t> DrawSkills(int32_t count);
  void InitOwnSkills();
  void RemoveFromPool(int32_t id);
  void RunMoveEvent(float delay, std::function<void()> call);
  void SubscribeMoves();
  void UnsubscribeMoves();

  // The install generation of each reduction value: a timer of an earlier install does nothing.
  std::map<int64_t, uint64_t> mSameReduceGeneration;
  uint64_t mLevelUpToken = 0;
  uint64_t mMoveToken = 0;
  uint64_t mMovingToken = 0;
  bool mMovesSubscribed = false;
};

// Registers the hero's component for the prefab loader.
void RegisterHeroComponents();
