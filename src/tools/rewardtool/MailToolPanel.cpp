/*
 * Connects the mail panel's widgets to the MailToolViewCtrl that holds the mails. Add copies the
 * fields into the tool and lets it decide; ShowTool then writes the tool's strings back. That is
 * why the fields empty after an accepted mail and keep their text after a refused one.
 */
#include "src/tools/rewardtool/MailToolPanel.h"

#include "engine/scene/GameObject.h"

namespace {

// A field that isn't set reads as empty text, which the tool refuses for the id, type and refund
// pack.
std::string TextOf(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }
void Put(const engine::Ref<engine::InputField>& field, const std::string& text) {
  if (field) field->SetTextWithoutNotify(text);
}

}  // namespace

void MailToolPanel::Start() {
  const engine::Ref<MailToolPanel> self(this);
  auto bind = [&self](const engine::Ref<engine::Button>& button, void (MailToolPanel::*op)()) {
    // The handler keeps a Ref and tests it at each click, so a click after the panel is gone does
    // nothing.
    if (button) button->onClick.Add([self, op] {
      if (self) (self.get()->*op)();
    });
  };
  bind(AddBtn, &MailToolPanel::Add);
  bind(ExportBtn, &MailToolPanel::Export);
  bind(RefreshBtn, &MailToolPanel::Refresh);
  const engine::Ref<engine::GameObject> panel = mMail;
  if (CloseBtn) CloseBtn->onClick.Add([panel] {
    if (panel) panel->SetActive(false);
  });
  if (OpenBtn) OpenBtn->onClick.Add([panel] {
    if (panel) panel->SetActive(true);
  });
  // The panel starts hidden, and OpenBtn's handler shows it.
  if (mMail) mMail->SetActive(false);
  ShowTool();
}

void MailToolPanel::Add() {
  tool.ipMailID = TextOf(ipMailID);
  tool.ipMailType = TextOf(ipMailType);
  tool.ipRefundPackID = TextOf(ipRefundPackID);
  tool.ipReward = TextOf(ipReward);
  tool.ipTitle = TextOf(ipTitle);
  tool.ipContent = TextOf(ipContent);
  tool.GetMailData();
  ShowTool();
}

void MailToolPanel::Export() {
  const std::string list = tool.OnClickButtonExport();
  if (outPut) outPut->SetText(list);
  ShowTool();
}

void MailToolPanel::Refresh() {
  tool.OnClickRefresh();
  if (outPut) outPut->SetText("");
  ShowTool();
}

void MailToolPanel::ShowTool() {
  Put(ipMailID, tool.ipMailID);
  Put(ipMailType, tool.ipMailType);
  Put(ipRefundPackID, tool.ipRefundPackID);
  Put(ipReward, tool.ipReward);
  Put(ipTitle, tool.ipTitle);
  Put(ipContent, tool.ipContent);
  if (mailNum) mailNum->SetText(tool.mailNum);
}
