// The level HUD's widgets, each a view component of the panel "BattleLevelPanel": the experience bar
// with its level text, the boss HP bar with its two trailing fills, the run's gold, the wave counter of
// rooms that spawn in timed waves and the achievement strip with its condition widgets.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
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

  engine::Ref<engine::Text> Text_Level;
  engine::Ref<engine::Animator> Ani_Exp;
  engine::Ref<engine::RectTransform> Exp_Add, Exp_Add1, Exp_BG, Exp_FG;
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

class BattleBossHPCtrl : public engine::Behaviour {
 public:
  static constexpr const char* BossAnimationName = "BossHPShow";
  void Init();
  void Show(bool show);
  bool IsShow() const { return bShow; }
  void UpdateBossHP(float value);
  void DeInit();

  engine::Ref<engine::GameObject> child;
  engine::Ref<engine::RectTransform> BossHP_FG, BossHP_FGReduce, BossHP_FGReduce1;
  engine::Ref<engine::Animator> Ani_Boss;
  int32_t BossHPWidth = 0;
  bool bShow = true;
  // Shared so that the component stays copyable (a clone of the template starts without one).
  std::shared_ptr<BattleUIBossHPCtrl> mBossHPCtrl;

 protected:
  void Awake() override;
};

class BattleGoldCtrl : public engine::Behaviour {
 public:
  void UpdateGold();
  engine::Ref<engine::Text> Text_Gold;
};

// The body of "BattleUI_level_wave_update", filled by the room builder.
struct BattleLevelWaveData {
  bool showui = false;
  int32_t currentwave = 0;
  int32_t maxwave = 0;
  int32_t lasttime = 0;  // seconds until the next wave
  bool is_last_wave() const { return currentwave >= maxwave; }
};

class BattleLevelWaveCtrl : public engine::Behaviour {
 public:
  void SetInfo(const BattleLevelWaveData& data);
  void SetActive(bool value);
  void Deinit() { mData.showui = false; }
  engine::Ref<engine::GameObject> child;
  engine::Ref<engine::Text> Text_Wave;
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
class BattleConditionUI1001 : public BattleConditionUIBase {
 public:
  void OnInit() override {}
  engine::Ref<engine::Text> Text_Content;
};
class BattleConditionUI1002 : public BattleConditionUIBase {
 public:
  void OnInit() override {}
  engine::Ref<engine::Text> Text_Content;
};

class BattleLevelAchieveCtrl : public engine::Behaviour {
 public:
  void Show(bool value);
  engine::Ref<engine::GameObject> child;
  engine::Ref<BattleConditionUIBase> mCondition;
  bool bShow = true;

 protected:
  void Update() override;
};
