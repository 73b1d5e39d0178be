/*
 * Turns pointer events into looks, sounds and delayed actions. Awake builds the animator from the
 * style and gathers the images and texts that graying works on, so SetGray has nothing to change
 * before it. bDown and bEnter together track a press: leaving the button shows it released, coming
 * back shows it pressed, and only a release over it can click. The click passes through startI,
 * which waits two frames and checks the connection if the button depends on it.
 */
#include "src/ui/ButtonCtrl.h"
#include "src/ui/UiLinks.h"

#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/FieldReader.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/core/GameLogic.h"
#include "src/save/SaveLinks.h"
#include "src/ui/ETips.h"
#include "src/ui/TipsUIManager.h"

namespace {

constexpr const char* kButtonRoot = "Game/UI/Button/";
constexpr const char* kController = "Game/UI/Button/ButtonPlayCtrl";
constexpr const char* kDisableClip = "ButtonCtrl_Disable";
constexpr const char* kStateDown = "ButtonCtrl_Down";
constexpr const char* kStateUp = "ButtonCtrl_Up";
constexpr const char* kStateDisable = "ButtonCtrl_Disable";

// Read in both directions: the name is parsed from the view template and is also part of the clip
// paths, so it has to match the file names.
const std::pair<ButtonCtrl::ButtonType, const char*> kTypeNames[] = {
    {ButtonCtrl::ButtonType::ButtonCtrl_Scale, "ButtonCtrl_Scale"},
    {ButtonCtrl::ButtonType::ButtonCtrl_Down20, "ButtonCtrl_Down20"},
    {ButtonCtrl::ButtonType::ButtonCtrl_Down15, "ButtonCtrl_Down15"},
    {ButtonCtrl::ButtonType::ButtonCtrl_Down10, "ButtonCtrl_Down10"},
    {ButtonCtrl::ButtonType::ButtonCtrl_ScaleDown20, "ButtonCtrl_ScaleDown20"},
    {ButtonCtrl::ButtonType::ButtonCtrl_ScaleDown15, "ButtonCtrl_ScaleDown15"},
    {ButtonCtrl::ButtonType::ButtonCtrl_ScaleDown10, "ButtonCtrl_ScaleDown10"},
    {ButtonCtrl::ButtonType::ButtonCtrl_Static, "ButtonCtrl_Static"},
};

// Takes the action by value, so the coroutine owns it across both waits, even if the button's
// onClick is replaced meanwhile.
engine::Routine TwoFramesThen(std::function<void()> action) {
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  action();
}

}  // namespace

const char* ButtonCtrl::TypeName(ButtonType type) {
  for (const auto& [t, name] : kTypeNames) {
    if (t == type) return name;
  }
  return "";
}

// For an unknown name, out keeps its value.
bool ButtonCtrl::ParseType(const std::string& name, ButtonType& out) {
  for (const auto& [t, n] : kTypeNames) {
    if (name == n) {
      out = t;
      return true;
    }
  }
  return false;
}

// Loaded on first use and then shared by all buttons.
const engine::UIMaterialPtr& ButtonCtrl::GrayMaterial() {
  static engine::UIMaterialPtr gray;
  if (!gray) gray = engine::UIMaterial::Load("UIMaterial/GrayMaterial");
  return gray;
}

void ButtonCtrl::Awake() {
  BuildAnimator();
  mImages.clear();
  mTexts.clear();
  mTextsColor.clear();
  for (engine::Image* image : gameObject()->GetComponentsInChildren<engine::Image>(true)) mImages.emplace_back(image);
  for (engine::Text* text : gameObject()->GetComponentsInChildren<engine::Text>(true)) {
    mTexts.emplace_back(text);
    // Kept in step with mTexts, one colour per text at the same index. It has to be recorded
    // before any graying, which overwrites the text's colour with white.
    mTextsColor.push_back(text->color());
  }
  OnAwake();
}

void ButtonCtrl::BuildAnimator() {
  // A static button leaves ani empty, so PlayDown and PlayUp return at once, and with them the
  // disabled tip and onDisable.
  if (mType == ButtonType::ButtonCtrl_Static) return;
  engine::Animator* animator = gameObject()->GetComponent<engine::Animator>();
  // An animator already on the object is reused, with its old controller taken off first.
  if (animator != nullptr) animator->SetController(nullptr);
  else animator = gameObject()->AddComponent<engine::Animator>();
  ani = animator;
  auto base = engine::AnimatorController::Load(kController);
  const std::string style = TypeName(mType);
  auto over = std::make_shared<engine::AnimatorOverrideController>(base, "ButtonPlayCtrlRunTime_" + style);
  // Style ButtonCtrl_Down20 gives "Game/UI/Button/ButtonCtrl_Down20_Down".
  const std::string downPath = kButtonRoot + style + "_Down";
  const std::string upPath = kButtonRoot + style + "_Up";
  // Every button of every window builds its animator on waking: the three clips are read once and shared.
  over->SetClip(ButtonCtrl_DownString, engine::AnimationClips::Get(downPath));
  // Until here the field names the clip to be replaced in the base controller; from here on it
  // holds the path of the replacement. The assignment therefore has to follow SetClip. The up clip
  // works the same way.
  ButtonCtrl_DownString = downPath;
  over->SetClip(ButtonCtrl_UpString, engine::AnimationClips::Get(upPath));
  ButtonCtrl_UpString = upPath;
  over->SetClip(kDisableClip, engine::AnimationClips::Get(std::string(kButtonRoot) + kDisableClip));
  animator->SetController(over);
  // Unscaled time keeps the button moving while game time is slowed or stopped.
  animator->updateMode = engine::Animator::UpdateMode::UnscaledTime;
}

void ButtonCtrl::OnEnable() {
  // A button never reappears pressed.
  if (ani && bEnable) ani->Play(kStateUp, -1, 1.0f);
}

// onDown is called for a disabled button as well; PlayDown is where the enabled state decides.
void ButtonCtrl::OnPointerDown(engine::PointerEventData&) {
  bDown = true;
  if (onDown) {
    onDown();
    OnDownVirtual();
  }
  PlayDown();
}

void ButtonCtrl::PlayDown() {
  if (!ani) return;
  if (bEnable) {
    ani->Play(kStateDown, -1, 0.0f);
    return;
  }
  if (!disable_tips.empty()) TipsUIManager::Instance().Show(disable_tips);
  ani->Play(kStateDisable, -1, 0.0f);
  if (onDisable) onDisable();
}

// A drag that ends on the button plays the release look but does not click. bDown is cleared
// wherever the release happens, so entering later without a new press does nothing.
void ButtonCtrl::OnPointerUp(engine::PointerEventData& e) {
  if (bEnter && bDown) {
    PlayUp();
    if (bEnable && !e.dragging) {
      if (Button_ClickSound != SoundType::Button::eNone) {
        // The sound comes at once, two frames ahead of the action, and also when no action is set.
        UiLinks::Get().PlaySound(static_cast<int32_t>(Button_ClickSound));
      }
      if (onClick) startI(onClick);
    }
  }
  bDown = false;
}

void ButtonCtrl::PlayUp() {
  if (ani && bEnable) ani->Play(kStateUp, -1, 0.0f);
}

void ButtonCtrl::OnPointerEnter(engine::PointerEventData&) {
  bEnter = true;
  if (bDown) PlayDown();
}

void ButtonCtrl::OnPointerExit(engine::PointerEventData&) {
  // bDown stays set, so returning with the press still held shows the pressed look again.
  bEnter = false;
  if (bDown) PlayUp();
}

void ButtonCtrl::startI(std::function<void()> action) {
  StartCoroutine(TwoFramesThen([this, action = std::move(action)] {
    // Asked after the two frames, so the connection state at that moment counts; offline, the tip
    // replaces the action.
    if (bDepondNet && !SaveLinks::Get().IsNetConnect()) {
      TipsUIManager::Instance().Show(ETips::Tips_NetError, {});
      return;
    }
    action();
  }));
}

// Hands the action its button and makes no connection check.
void ButtonCtrl::startI2(std::function<void(ButtonCtrl*)> action) {
  StartCoroutine(TwoFramesThen([this, action = std::move(action)] { action(this); }));
}

void ButtonCtrl::SetEnable(bool value) {
  // An unchanged value leaves materials and colours alone.
  if (value == bEnable) return;
  bEnable = value;
  SetGray(value);
}

void ButtonCtrl::SetGray(bool value) {
  for (auto& image : mImages) {
    if (image) image->SetMaterial(value ? nullptr : GrayMaterial());
  }
  for (size_t i = 0; i < mTexts.size(); ++i) {
    if (mTexts[i]) mTexts[i]->SetColor(value ? mTextsColor[i] : engine::Color::white());
  }
}

// The sense is the reverse of SetGray: here true means gray.
void ButtonCtrl::SetGrayColor(bool value) {
  const engine::Color tint = value ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white();
  for (auto& image : mImages) {
    if (image) image->SetColor(tint);
  }
}

void ButtonCtrl::ReadStyle(ButtonCtrl& b, const engine::FieldReader& f) {
  if (f.Has("mType")) {
    const std::string name = f.String("mType");
    // An unknown style is logged and the button keeps the one it had.
    if (!ParseType(name, b.mType)) engine::Log::Error("ButtonCtrl: unknown style \"" + name + "\"");
  }
  // A missing entry sets false, whereas a missing style or tip leaves the present value.
  b.SetDepondNet(f.Bool("bDepondNet", false));
  if (f.Has("disable_tips")) b.SetDisableTips(f.String("disable_tips"));
}
