// The start screen's "Authenticating" label, shown while the backend log-in runs: the word in the
// device's own language (not the game's language setting, which may not be read yet), followed by
// dots that cycle once a second.
#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

#define AuthenticationLoadingUI_FIELDS(F)    \
  F(engine::Ref<engine::Animator>, succubusAnim) \
  F(engine::Ref<engine::Text>, txtAuthenticating)

class AuthenticationLoadingUI : public engine::Behaviour {
 public:
  static constexpr const char* kAnimState = "loading_succ_anim";
  // The word for a system-language number (LanguageManager's numbering).
  static std::string WordFor(int32_t systemLanguage);
  // "", ".", "..", "..." for num modulo 4.
  static const char* Suffix(int32_t num);

  PREFAB_FIELDS(AuthenticationLoadingUI, AuthenticationLoadingUI_FIELDS)
  std::string stringAuthenticating;
  int32_t num = 0;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Tick();
  void Show();
};
