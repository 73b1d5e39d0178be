// The placeholder page: a page template carries it in place of a page not built yet, and it shows only
// the "coming soon" text.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "src/ui/MediatorCtrlBase.h"

#define MainUIPage3Ctrl_FIELDS(F) \
  /* Set in the template. */ \
  F(engine::Ref<engine::Text>, Text_Soon)

class MainUIPage3Ctrl : public MediatorCtrlBase {
 public:
  void OnInit() override {}
  void OnOpen() override {}
  void OnClose() override {}
  void OnHandleNotification(const Notification& notification) override {}
  std::any OnGetEvent(const std::string& eventName) override { return {}; }
  void OnLanguageChange() override;
  void InitUI() {}

  PREFAB_FIELDS(MainUIPage3Ctrl, MainUIPage3Ctrl_FIELDS)
};
