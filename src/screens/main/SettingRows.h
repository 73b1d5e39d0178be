// The rows of the settings views (the settings window and the settings page): each row is a component
// with its own button and texts that sets itself up when its view is created and refreshes on the
// view's call. Music and sound switch the sound manager; quality steps the graphics level; the language
// row opens the language window; the two account rows show and change the sign-in state; credits,
// feedback and the gift code open their windows.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/PrefabFields.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/ButtonSwitchCtrl.h"

#define SettingSwitchRow_FIELDS(F)           \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<ButtonSwitchCtrl>, Button_Switch)

// Music and sound effects: an on/off switch from the sound manager's flag.
class SettingMusicCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingMusicCtrl, SettingSwitchRow_FIELDS)
  void Init();  // once, when the view is created
  void UpdateShow();
  void UpdateLanguage() { UpdateShow(); }
  void OnClickButton();
};

class SettingSoundCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingSoundCtrl, SettingSwitchRow_FIELDS)
  void Init();  // once, when the view is created
  void UpdateShow();
  void UpdateLanguage() { UpdateShow(); }
  void OnClickButton();
};

#define SettingValueRow_FIELDS(F)            \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Value)   \
  F(engine::Ref<ButtonCtrl>, Button_Row)

// Graphics quality: 1, 2, 3 and back to 1 on a flagship device, else 2 and 1 in turn.
class SettingQualityCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingQualityCtrl, SettingValueRow_FIELDS)
  void Init();  // once, when the view is created
  void UpdateShow();
  void UpdateLanguage() { UpdateShow(); }
  void OnClickButton();
  // The text key of a level.
  std::string GetQualityString(int32_t level) const;
  // The level after current.
  static int32_t NextLevel(int32_t current, bool flagship);

  bool bFlagShip = false;  // read once when the row is created
};

#define SettingLanguageCtrl_FIELDS(F)                \
  F(engine::Ref<engine::Text>, Text_LanguageContent) \
  F(engine::Ref<engine::Text>, Text_Language)        \
  F(engine::Ref<ButtonCtrl>, Button_Language)

// The language row: the current language by its own name; opens the language window.
class SettingLanguageCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingLanguageCtrl, SettingLanguageCtrl_FIELDS)
  void Init();  // once, when the view is created
  void UpdateLanguage();
  void OnClickButton();
  // The language codes in the window's order, built once from the language manager's list.
  static const std::vector<std::string>& GetLanguageList();
  // The own name of a code; English's for a code outside the list.
  static std::string GetLanguageName(const std::string& code);
  static void ResetForTest();
};

#define SettingAccountRow_FIELDS(F)          \
  F(engine::Ref<engine::Text>, Text_Content) \
  F(engine::Ref<engine::Text>, Text_Value)   \
  F(engine::Ref<ButtonCtrl>, Button_Row)     \
  F(engine::Ref<engine::Image>, Image_Button)

// The social-network account: connected (blue) or not (red); a press logs out or starts the log-in.
class SettingFacebookCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingFacebookCtrl, SettingAccountRow_FIELDS)
  void Init();  // once, when the view is created
  void UpdateShow();
  void OnClickButton();
  std::string GetQualityString() const;
  std::string GetImageString() const;
};

// The game-services account: linked (grey, a press only tells so) or not (blue, a press logs in).
class SettingGoogleCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingGoogleCtrl, SettingAccountRow_FIELDS)
  void Init();  // once, when the view is created
  void UpdateShow();
  void OnClickButton();
  std::string GetQualityString() const;
  std::string GetImageString() const;
};

// Credits: opens window 51.
class SettingProducterCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingProducterCtrl, SettingValueRow_FIELDS)
  void Init();  // once, when the view is created
  void UpdateLanguage();
  void OnClickButton();
};

// Feedback: opens the feedback page, window 74.
class SettingReportCtrl : public engine::Behaviour {
 public:
  PREFAB_FIELDS(SettingReportCtrl, SettingValueRow_FIELDS)
  void Init();  // once, when the view is created
  void UpdateShow();
  void UpdateLanguage() { UpdateShow(); }
  void OnClickButton();
};

#define SettingGifcodeCtrl_FIELDS(F)            \
  F(engine::Ref<ButtonCtrl>, Button_GiftCode) \
  F(engine::Ref<engine::Text>, Text_GiftCode)

// The gift-code row, hidden until the hidden button's seventh tap. A press opens window 103 once the
// backend has answered; otherwise it asks again and locks itself for kRetrySeconds.
class SettingGifcodeCtrl : public engine::Behaviour {
 public:
  static constexpr float kRetrySeconds = 3.0f;
  static constexpr const char* kServerFailTip = "Connect To Server Fail, Try Again Later";

  PREFAB_FIELDS(SettingGifcodeCtrl, SettingGifcodeCtrl_FIELDS)
  void Init();  // once, when the view is created
  void Update() override;
  void SwitchState();
  void UpdateShow();
  void UpdateLanguage() { UpdateShow(); }
  void OnClickButton();
  bool Shown() const;
  bool Locked() const { return lockLeft > 0.0f; }

 private:
  float lockLeft = 0.0f;  // real seconds
};
