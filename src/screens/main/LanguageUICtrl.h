// The language window (50): the thirteen languages by their own names in a recycling list, the current
// one marked. A choice switches the game's language at once (every open window refreshes its texts)
// and moves the marker; the window stays open.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/InfinityBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define LanguageOneCtrl_FIELDS(F)                \
  F(engine::Ref<engine::Text>, Text_Language)    \
  F(engine::Ref<ButtonCtrl>, Button_Language)    \
  F(engine::Ref<engine::GameObject>, fg)

class LanguageOneCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(LanguageOneCtrl, LanguageOneCtrl_FIELDS)
  std::function<void(LanguageOneCtrl* cell)> OnClickButton;

  void Init(int32_t index, const std::string& code);
  void UpdateChoose();
  const std::string& mLanguage() const { return language; }

 private:
  void Awake() override;
  std::string language;
};

class LanguageInfinity : public InfinityBase<LanguageOneCtrl> {
 public:
  static void ReadFields(LanguageInfinity& self, const engine::FieldReader& f);
};

#define LanguageUICtrl_FIELDS(F)                    \
  F(engine::Ref<engine::Text>, Text_Title)          \
  F(engine::Ref<ButtonCtrl>, Button_Close)          \
  F(engine::Ref<ButtonCtrl>, Button_Shadow)         \
  F(engine::Ref<LanguageInfinity>, mInfinity)       \
  F(engine::Ref<engine::GameObject>, copyitems)

class LanguageUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(LanguageUICtrl, LanguageUICtrl_FIELDS)
  void OnInit() override;
  void OnOpen() override;
  void OnLanguageChange() override;
  void OnClickLanguage(LanguageOneCtrl* cell);

  std::vector<std::string> mList;
};
