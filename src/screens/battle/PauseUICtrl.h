// The pause window (24): halts the battle, switches the sound effects, shows the skills learned in this
// run in a grid of five columns revealed one by one, and leaves for the home screen after a
// confirmation (settling nothing: the run is lost, and a tower run costs a ticket).
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include <cstdint>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

class LocalObjctPool;

class PauseUISkillIconCtrl : public engine::Behaviour {
 public:
  void Init(int32_t SkillID);
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Text> Text_SkillID;

 protected:
  void Awake() override;
};

#define PauseUICtrl_FIELDS(F) \
  F(engine::Ref<ButtonCtrl>, Button_Sound) \
  F(engine::Ref<ButtonCtrl>, Button_Continue) \
  F(engine::Ref<ButtonCtrl>, Button_Home) \
  F(engine::Ref<engine::Image>, SoundIcon) \
  F(engine::Ref<engine::ScrollRect>, mScrollRect) \
  F(engine::Ref<engine::RectTransform>, mScrollContent) \
  F(engine::Ref<engine::Text>, Text_Title) \
  F(engine::Ref<engine::Text>, mLineCtrl) /* the grid's headline text */ \
  F(engine::Ref<ButtonCtrl>, BtnStat) \
  F(engine::Ref<ButtonCtrl>, BtnCloseStat) \
  F(engine::Ref<engine::GameObject>, StatBoard) \
  F(engine::Ref<engine::Text>, TxtStatInfo)

class PauseUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* SkillLearnOnePath = "UIPanel/PauseUI/SkillLearnOne";
  static constexpr int32_t Columns = 5;
  static constexpr float Cell = 120.0f;       // a cell's width and height
  static constexpr float RevealStep = 0.1f;   // seconds between two icons

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void InitUI();
  // The grid's content height for n skills.
  static float ContentHeight(int32_t n);

  PREFAB_FIELDS(PauseUICtrl, PauseUICtrl_FIELDS)
  engine::Sequence seq;
  engine::Ref<engine::GameObject> copyitem;
  LocalObjctPool* mPool = nullptr;

 private:
  void UpdateSound();
  void UpdateSkills();
  void OnClickSound();
  void OnClickContinue();
  void OnClickHome();
  static void LeaveBattle();
};

class PauseModuleMediator : public MediatorBase {
 public:
  PauseModuleMediator() : MediatorBase("PauseModuleMediator", "PauseUIPanel") {}
};
