// The trial hero's skill picker (window 104): every skill of the SkillDaily table in a recycling grid;
// touching one picks or unpicks it (any number), saving teaches the picks in the order made and closes.
// The picks live in TestHeroSkillModel and are emptied when the window closes. One pause request while open.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGridView.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define TestSkillPoolOne_FIELDS(F)               \
  F(engine::Ref<ButtonCtrl>, selfButton)         \
  F(engine::Ref<engine::Image>, Icon)            \
  F(engine::Ref<engine::Text>, SkillName)        \
  F(engine::Ref<engine::GameObject>, Cover)

// One grid item ("SkillInfo").
class TestSkillPoolOne : public engine::Behaviour {
 public:
  PREFAB_FIELDS(TestSkillPoolOne, TestSkillPoolOne_FIELDS)

  void Init();
  bool Inited() const { return inited; }
  void SetData(int32_t skillID);
  bool isPicked() const;
  void OnClickChooseButton();

  int32_t ID = 0;

 private:
  bool inited = false;
};

#define TestSkillPoolLoopList_FIELDS(F) F(engine::Ref<engine::RecyclingGridView>, mLoopGrid)

class TestSkillPoolLoopList : public engine::Behaviour {
 public:
  PREFAB_FIELDS(TestSkillPoolLoopList, TestSkillPoolLoopList_FIELDS)

  void InitFirstTime();
  void RefreshGridView();
  void OnGetItemByRowColumn(int32_t index, engine::GameObject* view);

  std::vector<int32_t> mListSkillID;
};

#define TestHeroSkillUICtrl_FIELDS(F)                      \
  F(engine::Ref<TestSkillPoolLoopList>, mAvailableSkill)   \
  F(engine::Ref<engine::Text>, TextTittle)                 \
  F(engine::Ref<engine::Text>, TextBtnSave)                \
  F(engine::Ref<ButtonCtrl>, BtnSave)

class TestHeroSkillUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(TestHeroSkillUICtrl, TestHeroSkillUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void LearnSkill();

 private:
  EncounterFrame::PauseHold mPause;
};

class TestHeroSkillMediator : public MediatorBase {
 public:
  TestHeroSkillMediator() : MediatorBase("TestHeroSkillMediator", "TestHeroSkillUIPanel") {}
};
