// The game's own button, used on every screen in place of the toolkit's: press, release and disabled
// looks played by an animator built from its style, a click sound, and the click action two frames
// after a release that stayed on the button without a drag. A disabled button is grayed and may show
// a tip when pressed. Lives on the button's object; screens set its actions.
#pragma once
#include "engine/anim/Animator.h"
#include "engine/assets/PrefabFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIMaterial.h"


namespace SoundType {
enum class Button : int32_t { eNone = 0, eButton_Big = 1001, eButton_Small = 1000001, eButton_MainPage = 1101 };
}

#define ButtonCtrl_FIELDS(F) \
  F(SoundType::Button, Button_ClickSound, SoundType::Button::eButton_Small)

class ButtonCtrl : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler {
 public:
  // The member name is the stem of the style's clip files.
  enum class ButtonType : int32_t {
    ButtonCtrl_Scale = 0,
    ButtonCtrl_Down20 = 11,
    ButtonCtrl_Down15 = 12,
    ButtonCtrl_Down10 = 13,
    ButtonCtrl_ScaleDown20 = 51,
    ButtonCtrl_ScaleDown15 = 52,
    ButtonCtrl_ScaleDown10 = 53,
    ButtonCtrl_Static = 100,  // no animation at all
  };
  static const char* TypeName(ButtonType type);
  // "" for a value without a member.
  static bool ParseType(const std::string& name, ButtonType& out);

  static const engine::UIMaterialPtr& GrayMaterial();

  std::function<void()> onClick;
  std::function<void()> onDown;
  std::function<void()> onDisable;

  virtual void SetEnable(bool value);
  // true: the normal look; false: the gray look.
  void SetGray(bool value);
  // Tints every image (0.5 gray or white) without touching materials.
  void SetGrayColor(bool value);
  void SetDepondNet(bool value) { bDepondNet = value; }
  void SetDisableTips(const std::string& text) { disable_tips = text; }

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;
  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

  void PlayDown();
  void PlayUp();
  // The delayed click routines: two rendered frames, then the action.
  void startI(std::function<void()> action);
  void startI2(std::function<void(ButtonCtrl*)> action);

  bool IsEnable() const { return bEnable; }
  engine::Animator* GetAnimator() const { return ani.get(); }

  // Fields set in the view template.
  std::string ButtonCtrl_DownString = "ButtonCtrl_Scale_Down";
  std::string ButtonCtrl_UpString = "ButtonCtrl_Scale_Up";
  std::string ButtonCtrl_DisableString = "ButtonCtrl_Scale_Disable";
  ButtonType mType = ButtonType::ButtonCtrl_Scale;
  PREFAB_FIELDS(ButtonCtrl, ButtonCtrl_FIELDS, ReadStyle)
  // The style by its name ("mType"), the net dependence and the disabled tip.
  static void ReadStyle(ButtonCtrl& b, const engine::FieldReader& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  virtual void OnAwake() {}
  virtual void OnDownVirtual() {}
  virtual void OnUpVirtual() {}

  bool bDown = false;
  bool bEnter = false;
  int64_t scrollCount = 0;
  bool bEnable = true;
  bool bDepondNet = false;
  std::string disable_tips;

 private:
  void BuildAnimator();

  engine::Ref<engine::Animator> ani;
  std::vector<engine::Ref<engine::Image>> mImages;
  std::vector<engine::Ref<engine::Text>> mTexts;
  std::vector<engine::Color> mTextsColor;
};
