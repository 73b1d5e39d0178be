// The shop page, page 0 of the home screen: one vertical scroll of sections stacked in a fixed order.
// A section is made from its template the first time it is to be shown and kept for the page's life;
// every opening decides again which sections show, initialises those and lays them out.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "src/screens/shop/ShopOneBase.h"
#include "src/ui/MainUIScrollRectInsideCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/ScrollRectBase.h"

#define ShopUICtrl_FIELDS(F) \
  F(engine::Ref<ScrollRectBase>, mScrollRect) \
  F(engine::Ref<MainUIScrollRectInsideCtrl>, mInsideCtrl) \
  F(engine::Ref<engine::GameObject>, window)

class ShopUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* TemplateFolder = "UIPanel/ShopUI/";
  static constexpr float kTopGap = 100.0f;   // the first section's top below the content's top
  static constexpr float kTailGap = 200.0f;  // empty space after the last section

  ShopUICtrl();

  void OnInit() override;
  void OnSetArgs(std::any o) override;
  void OnOpen() override;
  void OnClose() override;
  void OnLanguageChange() override;
  void OnHandleNotification(const Notification& notification) override;
  std::any OnGetEvent(const std::string& eventName) override { return {}; }
  void UpdateList() {}

  // The section of that name, made from its template when needed; none when the template is missing.
  ShopOneBase* GetShop(const std::string& path);
  // Scrolls so that the named section's top sits at the first section's place; false (and no scroll)
  // for a section not shown by the last layout. While the free-chest guide waits at the chest, every
  // goto goes to the chest section.
  bool Goto(const std::string& name, bool play);
  // The first section of openlist from index on that a goto reaches.
  bool Goto(int32_t index, bool play);
  void UpdateNet();

  // The section's visibility rule now: true for a name without a rule.
  bool IsShown(const std::string& name) const;
  ShopOneBase* Created(const std::string& name) const;

  PREFAB_FIELDS(ShopUICtrl, ShopUICtrl_FIELDS)
  engine::Ref<engine::RectTransform> windowt;
  std::map<std::string, engine::Ref<ShopOneBase>> mList;
  std::vector<std::string> openlist;
  std::map<std::string, std::function<bool()>> mOpenCondition;
  float uppos = 0.0f;
  float maxcontenty = 0.0f;
  float gotopos = 0.0f;
  bool bOpened = false;

 private:
  void InitUI();
  engine::RectTransform* Content() const;
  // The names the last layout showed.
  std::set<std::string> mShown;
  std::set<std::string> mMissingReported;
};
