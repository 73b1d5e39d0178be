// The mail tool's panel: six input fields (mail id, type, refund pack id, reward, title, content) copied
// into the mail tool on Add, the count of mails, and the JSON list on Export. The reward tool's "Mail"
// button shows it; its close button hides it.
#pragma once
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/tools/rewardtool/MailToolViewCtrl.h"

#define MailToolPanel_FIELDS(F)                          \
  F(engine::Ref<engine::InputField>, ipMailID)           \
  F(engine::Ref<engine::InputField>, ipMailType)         \
  F(engine::Ref<engine::InputField>, ipRefundPackID)     \
  F(engine::Ref<engine::InputField>, ipReward)           \
  F(engine::Ref<engine::InputField>, ipTitle)            \
  F(engine::Ref<engine::InputField>, ipContent)          \
  F(engine::Ref<engine::Text>, mailNum)                  \
  F(engine::Ref<engine::Text>, outPut)                   \
  F(engine::Ref<engine::Button>, AddBtn)                 \
  F(engine::Ref<engine::Button>, ExportBtn)              \
  F(engine::Ref<engine::Button>, RefreshBtn)             \
  F(engine::Ref<engine::Button>, CloseBtn)               \
  F(engine::Ref<engine::Button>, OpenBtn)                \
  F(engine::Ref<engine::GameObject>, mMail)

class MailToolPanel : public engine::Behaviour {
 public:
  PREFAB_FIELDS(MailToolPanel, MailToolPanel_FIELDS)

  void Add();
  void Export();
  void Refresh();

  MailToolViewCtrl tool;

 protected:
  void Start() override;

 private:
  // The tool's inputs to the fields and back, and the count.
  void ShowTool();
};
