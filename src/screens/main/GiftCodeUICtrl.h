// The gift-code window (103): a code typed in the box goes, upper-cased and untrimmed, to the backend,
// which answers its rewards or a refusal. A code this save has redeemed before is refused without
// asking. The window stays open after a redemption.
#pragma once
#include <string>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/MediatorCtrlBase.h"
#include "src/ui/TapToCloseCtrl.h"

#define GiftCodeUICtrl_FIELDS(F)                 \
  F(engine::Ref<engine::Text>, Text_Title)       \
  F(engine::Ref<engine::InputField>, CodeBox)    \
  F(engine::Ref<ButtonCtrl>, ButtonSubmit)       \
  F(engine::Ref<engine::Text>, Text_Submit)      \
  F(engine::Ref<TapToCloseCtrl>, mTapCloseCtrl)

class GiftCodeUICtrl : public MediatorCtrlBase {
 public:
  static constexpr const char* kRefusedTip = "Code not true or Already Used";
  static constexpr const char* kServerFailTip = "Server connection failed";

  PREFAB_FIELDS(GiftCodeUICtrl, GiftCodeUICtrl_FIELDS)
  void OnInit() override;
  void OnLanguageChange() override;
  void OnClickSubmitButton();
  // The code as it is checked and kept: upper case in the app's culture (en-US), blanks kept.
  static std::string NormalizeCode(const std::string& typed);

  bool waiting = false;  // a submission awaits the server's answer
};
