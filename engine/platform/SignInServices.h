// The phone's game-services sign-in and social-network SDK, as this machine can give them: stand-ins
// that answer at once on the calling (main) thread, as the real clients would after their screens. The
// accounts they know are set per data folder in the switch file "signin_standin.json":
//   {"gameServices": {"id": "...", "email": "..."}, "social": {"id": "..."}}
// With no file (or no entry) there is no account: a sign-in fails as a player without one would see it.
// The one-time codes and access tokens they hand out are signed with the keys of
// content/settings/signin.json ("game_services_key", "social_key"), which the backend checks; a code
// lasts ten minutes and serves once.
#pragma once
#include <functional>
#include <string>

namespace engine {

class SignInServices {
 public:
  static constexpr const char* kSwitchFile = "signin_standin.json";
  static constexpr const char* kSettings = "settings/signin.json";

  // --- Game services ---
  enum class Status { Success, SignInRequired, Canceled };
  static const char* StatusName(Status status);
  // Authenticates; an interactive (prompt-always) sign-in answers as a silent one here: the switch
  // file stands for the player's choice.
  static void Authenticate(bool interactive, const std::function<void(Status)>& done);
  static bool IsAuthenticated();
  static void SignOut();
  // A fresh one-time server auth code for the signed-in account; "" when signed out.
  static std::string GetServerAuthCode();
  static std::string GetEmail();
  static std::string GetIdToken();

  // --- Social SDK ---
  static bool SocialInitialized();
  static void SocialInit(const std::function<void()>& done);
  static void SocialActivateApp() {}
  // Logs in when the switch file names a social account; answers either way.
  static void SocialLogIn(const std::function<void()>& done);
  static bool SocialLoggedIn();
  static void SocialLogOut();
  // The access token's text and the social user id of the logged-in user; "" when logged out.
  static std::string SocialAccessToken();
  static std::string SocialUserId();

  // Tests: forget the state (signed in, tokens) and the settings read.
  static void ResetForTest();
};

}  // namespace engine
