/*
 * Picks one word when the component wakes and then rewrites the label from a routine that runs
 * once a second. Awake fills the label with three dots so that it is not blank before Start
 * launches the routine. Both the label and the animator may be unset in the prefab and are then
 * skipped.
 */
#include "src/launch/AuthenticationLoadingUI.h"

#include "engine/scene/Routine.h"
#include "src/hub/LanguageManager.h"

std::string AuthenticationLoadingUI::WordFor(int32_t systemLanguage) {
  switch (systemLanguage) {
    case 14: return "Authentifiant";
    case 15: return "Authentifizierung";
    case 20: return "Otentikasi";
    case 21: return "Autenticazione";
    case 22: return "認証";
    case 23: return "인증";
    case 28: return "Autenticando";
    case 30: return "Аутентификация";
    case 34: return "Autenticando";
    case 36: return "การพิสูจน์ตัวตน";
    case 37: return "Doğrulama";
    case 39: return "Đang xác thực";
    // A plain Chinese locale is simplified Chinese here, as the game's own language choice reads it.
    case 6:
    case 40: return "验证";
    case 41: return "驗證";
    default: return "Authenticating";
  }
}

// The second modulo keeps the index within 0 to 3 for negative numbers too: -1 % 4 is -1 in C++,
// which becomes 3 and gives "...".
const char* AuthenticationLoadingUI::Suffix(int32_t num) {
  static const char* const kDots[] = {"", ".", "..", "..."};
  return kDots[((num % 4) + 4) % 4];
}

void AuthenticationLoadingUI::Awake() {
  stringAuthenticating = WordFor(LanguageManager::DeviceSystemLanguage());
  if (succubusAnim) succubusAnim->Play(kAnimState);
  if (txtAuthenticating) txtAuthenticating->SetText(stringAuthenticating + "...");
}

void AuthenticationLoadingUI::Start() { StartCoroutine(Tick()); }

engine::Routine AuthenticationLoadingUI::Tick() {
  while (true) {
    // Counted up before showing, so the first tick shows "." and the fourth shows the bare word.
    ++num;
    Show();
    co_await engine::WaitForSeconds{1.0f};
  }
}

void AuthenticationLoadingUI::Show() {
  if (txtAuthenticating) txtAuthenticating->SetText(stringAuthenticating + Suffix(num));
}
