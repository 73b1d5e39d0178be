// The skill picks before a fight: the tower floor's (window 85, the floor's SkillNum skills) and the boss
// event's (window 112, five skills) out of six offered ones. The offer is kept in the resume snapshot, so
// a resumed run shows the same six; touching an offered card flies its icon to the first empty slot,
// touching a filled slot takes the pick back; the confirm button shows only with every slot filled and
// teaches the picks in the order they were made. The window holds one pause request while it is open.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define TowerSkillVO_FIELDS(F)                     \
  F(engine::Ref<ButtonCtrl>, btnSelect)            \
  F(engine::Ref<engine::Text>, txtSkillName)       \
  F(engine::Ref<engine::Image>, imgSkillIcon)      \
  F(engine::Ref<engine::GameObject>, objCover)     \
  F(bool, isDeSelectOnly, false)

// One offered card (isDeSelectOnly false) or pick slot (true).
class TowerSkillVO : public engine::Behaviour {
 public:
  PREFAB_FIELDS(TowerSkillVO, TowerSkillVO_FIELDS)

  void SetData(int32_t skillid, std::function<void()> callback);
  void Selected();
  void Deselect();
  void OnClick();

  int32_t skillID = 0;
  std::function<void()> callback;

 protected:
  void Awake() override;
};

#define TowerChooseSkillUICtrl_FIELDS(F)                        \
  F(engine::Ref<engine::Text>, txtTittle)                       \
  F(engine::Ref<engine::Text>, txtInfo)                         \
  F(engine::Ref<ButtonCtrl>, btnBattle)                         \
  F(engine::Ref<engine::Text>, txtBattle)                       \
  F(engine::Ref<engine::Text>, txtBattle_2)                     \
  F(std::vector<engine::Ref<TowerSkillVO>>, listChooseSkill)    \
  F(std::vector<engine::Ref<TowerSkillVO>>, listChoseSkill)     \
  F(engine::Ref<engine::RectTransform>, rectMovingSkill)        \
  F(engine::Ref<engine::Image>, imgMovingSkill)

class TowerChooseSkillUICtrl : public MediatorCtrlBase {
 public:
  static constexpr float FlyTime = 0.2f;
  static constexpr int32_t OfferCount = 6;

  PREFAB_FIELDS(TowerChooseSkillUICtrl, TowerChooseSkillUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override {}
  void UpdateTxtInfo() {}
  void OnClick(int32_t skillID);

  // How many skills this opening asks for: the floor's (or the event's) count, no more than are offered,
  // so that a short offer can still be confirmed.
  int32_t PickCount() const { return pickCount; }
  const std::vector<int32_t>& Offered() const { return offered; }

  std::vector<int32_t> listSelectedSkills;
  engine::Vector2 startSize{}, endSize{};

 protected:
  void OnDestroy() override;
  // The number the window asks for before the offer is counted.
  virtual int32_t WantedCount() const;
  virtual std::string TitleKey() const { return "UI_TOWER_CHOOSE_SKILL_TIP1"; }
  virtual WindowID Window() const { return WindowID::WindowID_TowerChooseSkill; }
  virtual void LogPicks();

 private:
  void Confirm();
  void ShowState();
  TowerSkillVO* CardOf(int32_t skillID) const;
  TowerSkillVO* SlotOf(int32_t skillID) const;
  TowerSkillVO* FirstEmptySlot() const;
  int32_t pickCount = 0;
  std::vector<int32_t> offered;
  bool flying = false;
  engine::Sequence mFly;
  EncounterFrame::PauseHold mPause;
};

// The boss event's twin: its own title, five picks, no analytics.
class EventChooseSkillUICtrl : public TowerChooseSkillUICtrl {
 public:
  static constexpr int32_t maxSkill = 5;

 protected:
  int32_t WantedCount() const override { return maxSkill; }
  std::string TitleKey() const override { return "ui_event_boss_title"; }
  WindowID Window() const override { return WindowID::WindowID_EventChooseSkill; }
  void LogPicks() override {}
};

class TowerChooseSkillMediator : public MediatorBase {
 public:
  TowerChooseSkillMediator() : MediatorBase("TowerChooseSkillMediator", "towerui/TowerChooseSkillUIPanel") {}
};
class EventChooseSkillMediator : public MediatorBase {
 public:
  EventChooseSkillMediator() : MediatorBase("EventChooseSkillMediator", "Event/EventChooseSkillUIPanel") {}
};
