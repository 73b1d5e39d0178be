// The magician (window 99: one skill of its pool, swapped up to three times for videos, accepted in the
// end; a resumed run's first magician offers the same skill again) and the master (window 97: 15 % more
// maximum HP or attack, claimed at once or for a video, or declined; its close is reported).
#pragma once
#include <cstdint>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/sprite/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/SpriteField.h"

#define EventMagicianUICtrl_FIELDS(F)              \
  F(engine::Ref<engine::Text>, labelTittle)        \
  F(engine::Ref<engine::Text>, labelMessage)       \
  F(engine::Ref<engine::Text>, labelAccept)        \
  F(engine::Ref<engine::Text>, labelRefresh)       \
  F(engine::Ref<engine::Text>, txtSkillInfo)       \
  F(engine::Ref<engine::Image>, imgSkillIcon)      \
  F(engine::Ref<engine::Text>, txtRefreshCount)    \
  F(engine::Ref<ButtonCtrl>, btnAccept)            \
  F(engine::Ref<ButtonCtrl>, btnRefresh)

class EventMagicianUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t RefreshCount = 3;
  static constexpr const char* Placement = "Magician";
  static constexpr const char* Source = "eMagician";

  PREFAB_FIELDS(EventMagicianUICtrl, EventMagicianUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  // A weighted draw among the pool's ids other than the one on offer; 0 when there is none.
  static int32_t DrawOther(int32_t current);

  int32_t refreshCount = RefreshCount;
  int32_t skillID = 0;

 private:
  void ShowSkill();
  void ShowRefreshCount();
  void Accept();
  void Refresh();
  void OnVideo();
  EncounterFrame::PauseHold mPause;
  EncounterFrame::VideoListener mVideo;
};

#define EventUselessSifuUICtrl_FIELDS(F)           \
  F(engine::Ref<engine::Text>, texttitle)          \
  F(engine::Ref<engine::Text>, texttitle2)         \
  F(engine::Ref<engine::Text>, textGet)            \
  F(engine::Ref<engine::Text>, textClaim)          \
  F(engine::Ref<engine::Text>, textWatchAds)       \
  F(engine::Ref<engine::Text>, textRemoveAdsWithBp) \
  F(engine::Ref<engine::Text>, textAttribute)      \
  F(engine::Ref<ButtonCtrl>, buttonOk)             \
  F(engine::Ref<ButtonCtrl>, buttonAds)            \
  F(engine::Ref<ButtonCtrl>, buttoncancel)         \
  F(engine::Ref<engine::Image>, image_Icon)        \
  F(engine::Ref<engine::Image>, image_Skill)

class EventUselessSifuUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* ADD_HP = "HPMax% + 15";
  static constexpr const char* ADD_ATT = "Attack% + 15";
  static constexpr const char* Placement = "Master";
  static constexpr const char* Source = "eMaster";

  static void ReadSprites(EventUselessSifuUICtrl& self, const engine::FieldReader& f) {
    self.iconHP = ReadSpriteField(f, "iconHP");
    self.iconAtt = ReadSpriteField(f, "iconAtt");
    self.skillHP = ReadSpriteField(f, "skillHP");
    self.skillAtt = ReadSpriteField(f, "skillAtt");
  }
  PREFAB_FIELDS(EventUselessSifuUICtrl, EventUselessSifuUICtrl_FIELDS, MediatorCtrlBase::ReadFields, ReadSprites)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  // 15 % of a shown number, halves to the even whole number.
  static int64_t BoostAmount(int64_t shown);

  engine::SpritePtr iconHP, iconAtt, skillHP, skillAtt;
  int32_t skill = 1;  // 1 maximum HP, 2 attack

 private:
  void Claim();
  EncounterFrame::PauseHold mPause;
  EncounterFrame::VideoListener mVideo;
};

class EventMagicianMediator : public MediatorBase {
 public:
  EventMagicianMediator() : MediatorBase("EventMagicianMediator", "EventMagicianUIPanel") {}
};
class EventUselessSifuMediator : public MediatorBase {
 public:
  EventUselessSifuMediator() : MediatorBase("EventUselessSifuMediator", "EventUselessSifuUIPanel") {}
};
