// The angel (window 14) and the demon (window 19) after a boss room. The angel gives a skill from its
// pool or a heal for free and, behind a remote switch, the other for a video; it cannot be closed before
// a choice. The demon offers a skill from its pool for a share of the hero's numbers, for free after a
// video, or nothing when refused. Both report their close to the room generator and raise the hero's
// miss event.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/core/SequencePool.h"
#include "src/screens/battle/encounters/EncounterFrame.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define EventAngelUICtrl_FIELDS(F)                              \
  F(engine::Ref<engine::Text>, texttitle)                       \
  F(engine::Ref<engine::Text>, texttitle2)                      \
  F(engine::Ref<engine::Text>, text_Adstitle)                   \
  F(engine::Ref<engine::Text>, text_AngelOffer)                 \
  F(engine::Ref<engine::Text>, text_WatchAds)                   \
  F(engine::Ref<ButtonCtrl>, buttonok1)                         \
  F(engine::Ref<ButtonCtrl>, buttonok2)                         \
  F(std::vector<engine::Ref<engine::Text>>, text_content)       \
  F(std::vector<engine::Ref<engine::Image>>, image)             \
  F(engine::Ref<engine::RectTransform>, GameMoveParent)         \
  F(engine::Ref<engine::RectTransform>, AdsParent)              \
  F(engine::Ref<ButtonCtrl>, Button_Cancel)                     \
  F(engine::Ref<ButtonCtrl>, Button_Ads)                        \
  F(engine::Ref<engine::Text>, text_SkillAds)                   \
  F(engine::Ref<engine::Image>, icon_SkillAds)

class EventAngelUICtrl : public MediatorCtrlBase {
 public:
  static constexpr int32_t ChooseCount = 2;
  static constexpr int32_t mRecoverHPId = 1100001;  // the skill whose name and icon stand for the heal
  static constexpr const char* Placement = "AngelSkill";
  static constexpr const char* Source = "eAngel";
  static constexpr int32_t HealSmall = 40;
  static constexpr int32_t HealBig = 80;

  struct Data {
    int32_t eventID = 0;
    int32_t getid = 0;
    int32_t formid = 0;
  };

  PREFAB_FIELDS(EventAngelUICtrl, EventAngelUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  // The two options: 0 the pool's skill, 1 the heal.
  void ChooseSkill();
  void ChooseHeal();
  void OpenAds(int32_t remaining);
  // The heal a fraction r in [0, 1] gives for the hero's AngelR2Rate.
  static int32_t HealFor(float r, float angelR2Rate);

  Data mData;
  SequencePool mSeqPool;
  float adx = 0;
  bool isAdsAvailable = false;
  int32_t skillRemaning = -1;
  bool bChosen = false;

 private:
  void GiveSkill();
  void GiveHeal();
  void OnVideo();
  void SetCloseShown(bool shown);
  void Close();

  EncounterFrame::PauseHold mPause;
  EncounterFrame::VideoListener mVideo;
  std::optional<float> healX;
};

#define EventDemonUICtrl_FIELDS(F)                              \
  F(engine::Ref<engine::Text>, texttitle)                       \
  F(engine::Ref<engine::Text>, texttitle2)                      \
  F(engine::Ref<engine::Text>, textok)                          \
  F(engine::Ref<engine::Text>, textcancel)                      \
  F(engine::Ref<engine::Text>, textFree)                        \
  F(engine::Ref<engine::Text>, textClaimSkillWithAds)           \
  F(engine::Ref<ButtonCtrl>, buttonok)                          \
  F(engine::Ref<ButtonCtrl>, buttoncancel)                      \
  F(engine::Ref<ButtonCtrl>, buttonAds)                         \
  F(engine::Ref<engine::Text>, text_content1)                   \
  F(engine::Ref<engine::Text>, text_content2)                   \
  F(engine::Ref<engine::Image>, image_1)                        \
  F(engine::Ref<engine::Image>, image_2)

class EventDemonUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* Placement = "DemonSkill";
  static constexpr const char* Source = "eDemon";

  PREFAB_FIELDS(EventDemonUICtrl, EventDemonUICtrl_FIELDS, MediatorCtrlBase::ReadFields)

  void OnInit() override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;

  // The price shown for the loss's first attribute string, truncated and without its sign: a percentage
  // is that share of the number it names (the attack for "Attack%", else the maximum HP), a flat
  // string its own amount.
  static int64_t PriceAmount(const std::string& attribute, int64_t maxHP, int64_t attack);

  int32_t mGetid = 0;
  int32_t mLoseid = 0;
  int32_t mFormid = 0;

 private:
  void Accept(bool pay);
  void Close();

  EncounterFrame::PauseHold mPause;
  EncounterFrame::VideoListener mVideo;
};

class EventAngelMediator : public MediatorBase {
 public:
  EventAngelMediator() : MediatorBase("EventAngelMediator", "EventAngelUIPanel") {}
};

class EventDemonMediator : public MediatorBase {
 public:
  EventDemonMediator() : MediatorBase("EventDemonMediator", "EventDemonUIPanel") {}
};
