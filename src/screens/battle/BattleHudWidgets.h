// The level HUD's widgets, each a view component of the panel "BattleLevelPanel": the experience bar
// with its level text, the boss HP bar with its two trailing fills, the run's gold, the wave counter of
// rooms that spawn in timed waves and the achievement strip with its condition widgets.
#pragma once
#include "src/battle/room/BattleLevelWaveData.h"
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/core/FrameCallback.h"
#include "src/core/SequencePool.h"
#include "src/battle/entity/ProgressAniManager.h"


#define BattleExpCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<engine::Animator>, Ani_Exp) \
  F(engine::Ref<engine::RectTransform>, Exp_Add) \
  F(engine::Ref<engine::RectTransform>, Exp_Add1) \
  F(engine::Ref<engine::RectTransform>, Exp_BG) \
  F(engine::Ref<engine::RectTransform>, Exp_FG)

class BattleExpCtrl : public engine::Behaviour {
 public:
  static constexpr const char* ExpAnimationName = "HeroExpShow";
  static constexpr const char* ExpScaleName = "HeroExpScale";

  void Init();
  void SetLevel(int32_t level);
  // The level bar animator's listener: fill, level, shake while running, "BATTLE_LEVEL_UP" per level.
  void update_ui(ProgressAniManager::ProgressTransfer& transfer);
  void Show(bool show);
  void SetDropExp(bool value) { bDropExp = value; }
  void SetFringe();
  void DeInit() { mSequencePool.Clear(); }
  // The bar object (the experience animator's).
  engine::GameObject* Bar() const;

  PREFAB_FIELDS(BattleExpCtrl, BattleExpCtrl_FIELDS)
  int32_t ExpWidth = 0;
  int32_t ExpBGWidth = 0;
  bool bDropExp = true;
  SequencePool mSequencePool;

 protected:
  void Awake() override;
  // Its sequences call into the bar: they end with it (a battle view freed early, say).
  void OnDestroy() override { mSequencePool.Clear(); }

 private:
  engine::Vector3 mBarAnchor;
};

// The boss bar's trailing fill: shrinks toward the HP after a short delay, at a fixed speed.
class BattleUIBossHPCtrl {
 public:
  static constexpr float speed = 70.0f;    // width units per second
  static constexpr float delay = 0.2f;     // seconds after a shrink began
  BattleUIBossHPCtrl(engine::RectTransform* t1_, engine::RectTransform* t2_, int32_t width_);
  ~BattleUIBossHPCtrl() { DeInit(); }
  void Reduce(float endx);
  void DeInit();
  engine::Ref<engine::RectTransform> t1, t2;
  int32_t width = 0;
  bool bStart = false;
  float starttime = 0.0f;
  float mEndX = 0.0f;

 private:
  void OnUpdate(float delta);
  UpdateCallback mUpdate;
};

#define BattleBossHPCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::RectTransform>, BossHP_FG) \
  F(engine::Ref<engine::RectTransform>, BossHP_FGReduce) \
  F(engine::Ref<engine::RectTransform>, BossHP_FGReduce1) \
  F(engine::Ref<engine::Animator>, Ani_Boss)

class BattleBossHPCtrl : public engine::Behaviour {
 public:
  static constexpr const char* BossAnimationName = "BossHPShow";
  void Init();
  void Show(bool show);
  bool IsShow() const { return bShow; }
  void UpdateBossHP(float value);
  void DeInit();

  PREFAB_FIELDS(BattleBossHPCtrl, BattleBossHPCtrl_FIELDS)
  int32_t BossHPWidth = 0;
  bool bShow = true;
  // Shared so that the component stays copyable (a clone of the template starts without one).
  std::shared_ptr<BattleUIBossHPCtrl> mBossHPCtrl;

 protected:
  void Awake() override;
};

#define BattleGoldCtrl_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Gold)

class BattleGoldCtrl : public engine::Behaviour {
 public:
  void UpdateGold();
  PREFAB_FIELDS(BattleGoldCtrl, BattleGoldCtrl_FIELDS)
};

#define BattleLevelWaveCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<engine::Text>, Text_Wave)

class BattleLevelWaveCtrl : public engine::Behaviour {
 public:
  void SetInfo(const BattleLevelWaveData& data);
  void SetActive(bool value);
  void Deinit() { mData.showui = false; }
  PREFAB_FIELDS(BattleLevelWaveCtrl, BattleLevelWaveCtrl_FIELDS)
  BattleLevelWaveData mData;
  float starttime = 0.0f;

 protected:
  void Update() override;

 private:
  void Refresh();
};

class BattleConditionUIBase : public engine::Behaviour {
 public:
  virtual void OnInit() {}
  virtual void OnRefresh() {}
  void Refresh() { OnRefresh(); }
};
#define BattleConditionUI1001_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Content)

class BattleConditionUI1001 : public BattleConditionUIBase {
 public:
  void OnInit() override {}
  PREFAB_FIELDS(BattleConditionUI1001, BattleConditionUI1001_FIELDS)
};
#define BattleConditionUI1002_FIELDS(F) \
  F(engine::Ref<engine::Text>, Text_Content)

class BattleConditionUI1002 : public BattleConditionUIBase {
 public:
  void OnInit() override {}
  PREFAB_FIELDS(BattleConditionUI1002, BattleConditionUI1002_FIELDS)
};

#define BattleLevelAchieveCtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, child) \
  F(engine::Ref<BattleConditionUIBase>, mCondition)

class BattleLevelAchieveCtrl : public engine::Behaviour {
 public:
  void Show(bool value);
  PREFAB_FIELDS(BattleLevelAchieveCtrl, BattleLevelAchieveCtrl_FIELDS)
  bool bShow = true;

 protected:
  void Update() override;
};
