// The level-up skill choice (window 11): a three-reel slot machine over nine drawn skills. The reels
// spin on unscaled time (the window pauses the game) and stop one after the other; the icon that stops
// in the middle row of each reel is on offer, and a click on a reel learns that reel's skill. One
// refresh by rewarded video per opening of a level-up choice.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/screens/battle/ChooseSkillProxy.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"


// One icon on a reel. Positions are anchored y in UI units; the middle row is y = 0.
#define ChooseSkillOneCtrl_FIELDS(F) \
  F(engine::Ref<engine::Image>, image)

class ChooseSkillOneCtrl : public engine::Behaviour {
 public:
  static constexpr float time = 0.1f;        // seconds per step
  static constexpr float StepHeight = 180.0f;  // units per step
  static constexpr float RowHeight = 220.0f;   // units between rows at rest
  static constexpr float Overshoot = 54.0f;    // how far the middle icon sinks before settling

  void Init(int32_t skillid, engine::Text* text, const ChooseSkillProxy::Transfer& transfer);
  void AddAction(int32_t column, int32_t count, std::function<void()> callback);
  void Modify(float y);
  void ModifyPositionY(float y);
  float PositionY() const;
  void OnClick();

  int32_t skillid = 0;
  engine::Ref<engine::Text> text;
  PREFAB_FIELDS(ChooseSkillOneCtrl, ChooseSkillOneCtrl_FIELDS)
  int32_t index = 0;
  engine::Ref<engine::RectTransform> rectt;
  float allspeed = 0.0f;
  int32_t endindex = 0;
  float endposy = 0.0f;
  bool bStart = false, bLast = false, bRevert = false;
  std::function<void()> mRandomName;
  int32_t mColumn = 0;
  int32_t mCount = 0;
  int32_t mRevertState = 0;
  ChooseSkillProxy::Transfer mTransfer;

 protected:
  void Awake() override;
  void Update() override;

 private:
  static float Wrap(float y);
};

// One reel: its name text and its three icons (the children "0", "1", "2").
class ChooseSkillColumnCtrl : public engine::Behaviour {
 public:
  void Init(int32_t count, engine::Text* nameText);
  void RandomName();
  // The names shown while the reel spins are asked for again after a change of language.
  void ForgetNames() { mNames.clear(); }

  engine::Ref<engine::Text> text;
  int32_t index = 0;
  std::vector<engine::Ref<ChooseSkillOneCtrl>> list;

 protected:
  void Awake() override;

 private:
  // A spinning reel names a random skill of the hero's pool every third frame: each skill's name is
  // looked up once a spin, not each time it comes round.
  std::vector<std::pair<int32_t, std::string>> mNames;
};

// One reel's click forwarder to its three icons under "fg/child/columnctrl/".
class ChooseSkillButtonCtrl : public engine::Behaviour {
 public:
  void OnClick();
  std::vector<engine::Ref<ChooseSkillOneCtrl>> list;

 protected:
  void Awake() override;
};

#define ChooseSkillUICtrl_FIELDS(F) \
  F(engine::Ref<engine::GameObject>, cantclickObj) \
  F(std::vector<engine::Ref<engine::Text>>, skillnameList) \
  F(engine::Ref<engine::Text>, Text_Level) \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Animator>, Ani_bg) \
  F(engine::Ref<engine::Animator>, Ani_skill) \
  F(engine::Ref<engine::Animator>, Ani_level) \
  F(engine::Ref<engine::Animator>, Ani_content) \
  F(std::vector<engine::Ref<ButtonCtrl>>, skillbutton) \
  F(std::vector<engine::Ref<ChooseSkillButtonCtrl>>, chooseskillbutton) \
  F(std::vector<engine::Ref<ChooseSkillOneCtrl>>, chooseones) \
  F(std::vector<engine::Ref<ChooseSkillColumnCtrl>>, columns) \
  F(std::vector<engine::Ref<engine::Text>>, mSkillDescriton) \
  F(engine::Ref<ButtonCtrl>, buttonAds) \
  F(engine::Ref<engine::Text>, text_refresh)

class ChooseSkillUICtrl : public MediatorCtrlBase {
 public:
  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnHandleNotification(const Notification& notification) override;
  void OnLanguageChange() override;
  void InitUI();
  void OnClickRefresh();
  void OnAdReward(const std::string& placement);

  PREFAB_FIELDS(ChooseSkillUICtrl, ChooseSkillUICtrl_FIELDS, MediatorCtrlBase::ReadFields)
  bool isAdsAvailable = false;
  int32_t level = 0;
  std::optional<ChooseSkillProxy::Transfer> mTransfer;
  std::vector<int32_t> finalSkillSet;

 private:
  void SetAnimators(bool enabled);
  void OnActionEnd();
  void OnSkillChoose(int32_t id);
  uint64_t mRewardToken = 0;  // 0: not subscribed
};

class ChooseSkillModuleMediator : public MediatorBase {
 public:
  ChooseSkillModuleMediator() : MediatorBase("ChooseSkillModuleMediator", "ChooseSkillUIPanel") {}

 protected:
  std::vector<std::string> OnListNotificationInterests() override;
};
