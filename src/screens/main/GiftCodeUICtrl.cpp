/*
 * Redeems a typed gift code and shows a tip when it is refused or the server cannot be reached. A
 * click on ButtonSubmit normalizes the text, checks it against the save and passes it to
 * GiftCodeModel, whose result comes back in a callback. The waiting flag spans that exchange, and
 * clicks made meanwhile are ignored.
 */
#include "src/screens/main/GiftCodeUICtrl.h"

#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Guide.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SeasonModels.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

void GiftCodeUICtrl::OnInit() {
  if (ButtonSubmit) ButtonSubmit->onClick = [this] { OnClickSubmitButton(); };
  if (mTapCloseCtrl) mTapCloseCtrl->OnClose = [] { WindowUI::CloseWindow(WindowID::WindowID_GiftCode); };
}

void GiftCodeUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("giftcode_title"));
  if (Text_Submit) Text_Submit->SetText(UiTexts::Get("giftcode_submit"));
  if (CodeBox && CodeBox->placeholder()) {
    if (auto* hint = dynamic_cast<engine::Text*>(CodeBox->placeholder())) hint->SetText(UiTexts::Get("giftcode_hint"));
  }
}

std::string GiftCodeUICtrl::NormalizeCode(const std::string& typed) {
  std::string code = typed;
  for (char& c : code) {
    // Shifts ASCII letters only; digits, blanks and other bytes stay, so " ab1" becomes " AB1".
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return code;
}

void GiftCodeUICtrl::OnClickSubmitButton() {
  // One question at a time: the server refuses a second redemption anyway, but the player would see
  // the refusal of a code the first answer is about to grant.
  if (waiting || !CodeBox) return;
  const std::string code = NormalizeCode(CodeBox->text());
  LocalSave* save = LocalSave::InstanceIfExists();
  // Without a save only the empty test applies; a code of blanks is not empty and is sent.
  if (code.empty() || (save != nullptr && save->mGiftCode()->AlreadyUsed(code))) {
    TipsUIManager::Instance().Show(kRefusedTip);
    return;
  }
  // Set before Submit, so a callback that runs inside the call still leaves it false.
  waiting = true;
  engine::Ref<GiftCodeUICtrl> self = this;
  LocalModelManager::Instance().GiftCodeModel().Submit(code, [self](GiftCodeModel::SubmitResult result) {
    if (self) self->waiting = false;
    if (result == GiftCodeModel::SubmitResult::Refused) TipsUIManager::Instance().Show(kRefusedTip);
    if (result == GiftCodeModel::SubmitResult::Unreachable) TipsUIManager::Instance().Show(kServerFailTip);
  });
}
