// Three small windows: the credits (51), listing three of the makers' staff in its fixed rows; the
// force-update notice (65), whose button only opens the store page, so the game cannot go on; and the
// one-time notice pop-up (67), whose content scrolls when it is longer than its view.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/InfinityBase.h"
#include "src/ui/MediatorCtrlBase.h"

#define ProducterOneCtrl_FIELDS(F) F(engine::Ref<engine::Text>, Text_Name)

class ProducterOneCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(ProducterOneCtrl, ProducterOneCtrl_FIELDS)
  void Init(const std::string& name);
};

// The recycling list of a scrolling credits view; the window itself fills fixed rows.
class ProducterInfinity : public InfinityBase<ProducterOneCtrl> {};

#define ProducterUICtrl_FIELDS(F)          \
  F(engine::Ref<ButtonCtrl>, Button_Close) \
  F(std::vector<engine::Ref<ProducterOneCtrl>>, mList)

class ProducterUICtrl : public MediatorCtrlBase {
 public:
  static const std::array<std::string, 3>& StaffList();

  PREFAB_FIELDS(ProducterUICtrl, ProducterUICtrl_FIELDS)
  void OnInit() override;
  void OnOpen() override;
};

#define ForceUpdateUICtrl_FIELDS(F)           \
  F(engine::Ref<engine::Text>, Text_Title)    \
  F(engine::Ref<engine::Text>, Text_Content)  \
  F(engine::Ref<engine::Text>, Text_Sure)     \
  F(engine::Ref<ButtonCtrl>, Button_Sure)

class ForceUpdateUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(ForceUpdateUICtrl, ForceUpdateUICtrl_FIELDS)
  void OnInit() override;
  void OnLanguageChange() override;
};

#define TestNoticeUICtrl_FIELDS(F)            \
  F(engine::Ref<engine::Text>, Text_Title)    \
  F(engine::Ref<engine::Text>, Text_Content)  \
  F(engine::Ref<engine::Text>, Text_Sure)     \
  F(engine::Ref<ButtonCtrl>, Button_Sure)     \
  F(engine::Ref<engine::ScrollRect>, mScrolRect)

class TestNoticeUICtrl : public MediatorCtrlBase {
 public:
  PREFAB_FIELDS(TestNoticeUICtrl, TestNoticeUICtrl_FIELDS)
  void OnInit() override;
  void OnOpen() override;
};
