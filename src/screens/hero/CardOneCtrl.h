// One talent card cell of the talent page and of the card level-up window: the card's picture on its
// quality frame (the face-down picture while it is not owned), its level and its name. A tap hands the
// cell to Event_Click.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/assets/PrefabFields.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/save/LocalSave_Card.h"
#include "src/ui/ButtonCtrl.h"

struct TalentStat;

#define CardOneCtrl_FIELDS(F)                        \
  /* Set in the template. */                         \
  F(engine::Ref<ButtonCtrl>, button)                 \
  F(engine::Ref<engine::Text>, buttonText)           \
  F(engine::Ref<engine::Image>, Image_Icon)          \
  F(engine::Ref<engine::Image>, Image_Quality)       \
  F(engine::Ref<engine::Text>, Text_LevelContent)    \
  F(engine::Ref<engine::Text>, Text_Level)           \
  F(engine::Ref<engine::Text>, Text_Name)            \
  F(engine::Ref<engine::Image>, Image_Unknow)        \
  F(engine::Ref<engine::CanvasGroup>, mCanvas)

class CardOneCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "UIPanel/CardUI/CardOne";

  void InitCard(LocalSave::CardOne* card);
  void UpdateUI();
  void OnLanguageChange();
  void SetButtonEnable(bool value);
  void SetTextShow(bool value);
  void SetNameShow(bool value);
  void SetAlpha(float alpha);
  void PlayCanvas(float startalpha, float endalpha, float time);
  void SetLock(bool) {}

  // The caption and level colours by card quality (1 to 3; other qualities take the nearest).
  static engine::Color LevelContentColor(int32_t quality);
  static engine::Color LevelColor(int32_t quality);

  PREFAB_FIELDS(CardOneCtrl, CardOneCtrl_FIELDS)
  const TalentStat* mData = nullptr;
  LocalSave::CardOne* carddata = nullptr;
  std::function<void(CardOneCtrl*)> Event_Click;

 protected:
  void Awake() override;

 private:
  void OnClick();
};
