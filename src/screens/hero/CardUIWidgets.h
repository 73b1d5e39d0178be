// The talent page's parts: the information panel beside a tapped card, the level line that names the
// account level the next upgrade needs, and the upgrade block (count, button with its gold price).
#pragma once
#include <cstdint>

#include "engine/anim/Animation.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonGoldCtrl.h"

class CardOneCtrl;

#define CardInfoCtrl_FIELDS(F)                        \
  /* Set in the template. */                          \
  F(engine::Ref<engine::GameObject>, child)           \
  F(engine::Ref<engine::RectTransform>, bgparent)     \
  F(engine::Ref<engine::RectTransform>, arrowparent)  \
  F(engine::Ref<engine::Text>, Text_Name)             \
  F(engine::Ref<engine::Text>, Text_Info)             \
  F(engine::Ref<engine::RectTransform>, left)         \
  F(engine::Ref<engine::RectTransform>, right)        \
  F(engine::Ref<engine::Animation>, ani)

class CardInfoCtrl : public engine::Behaviour {
 public:
  // Shows the panel at the cell, kept inside the screen's width.
  void Init(CardOneCtrl* one);
  void Show(bool value);
  bool IsShown() const;

  PREFAB_FIELDS(CardInfoCtrl, CardInfoCtrl_FIELDS)
};

#define CardUILevelLimitCtrl_FIELDS(F)               \
  /* Set in the template. */                         \
  F(engine::Ref<engine::GameObject>, child)          \
  F(engine::Ref<engine::RectTransform>, levelrect)   \
  F(engine::Ref<engine::Text>, Text_Level)           \
  F(engine::Ref<engine::Text>, Text_Info1)           \
  F(engine::Ref<engine::Text>, Text_Info2)           \
  F(float, interval, 10.0f)

class CardUILevelLimitCtrl : public engine::Behaviour {
 public:
  // The row "Info1 [level] Info2", centred on the widget.
  void Init(int32_t level);
  void Show(bool value);

  PREFAB_FIELDS(CardUILevelLimitCtrl, CardUILevelLimitCtrl_FIELDS)
};

#define CardUpgradeCtrl_FIELDS(F)                       \
  /* Set in the template. */                            \
  F(engine::Ref<engine::Text>, Text_UpgradeCount)       \
  F(engine::Ref<CardUILevelLimitCtrl>, mLevelLimitCtrl) \
  F(engine::Ref<ButtonGoldCtrl>, Button_Upgrade)        \
  F(engine::Ref<GoldTextCtrl>, mGoldCtrl)               \
  F(engine::Ref<engine::Text>, Text_UpgradeContent)

class CardUpgradeCtrl : public engine::Behaviour {
 public:
  // The count of upgrades made, then the button with its price or the level line (neither once every
  // card is at its limit).
  void UpdateUpgrade();

  PREFAB_FIELDS(CardUpgradeCtrl, CardUpgradeCtrl_FIELDS)
};
