/*
 * Drives both start screens with tween sequences whose callbacks open and close windows. The login
 * path overlaps its windows: Main opens while the login canvas still covers it, and the login
 * window closes only after the fade. The intro path hides its graphics, reveals them step by step
 * and ends in StoryEnd, which records the intro as seen and then chooses between the guided battle
 * and Main.
 */
#include "src/launch/StartScreens.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/present/SoundManager.h"
#include "src/core/GameLogic.h"
#include "src/hub/HoldManager.h"
#include "src/launch/AppFacade.h"
#include "src/launch/ApplicationEvent.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowUI.h"

namespace {

// Hidden before its fade-in, keeping its own tint: the fade brings back only the alpha.
template <typename G>
void MakeClear(const engine::Ref<G>& graphic) {
  // A graphic the template leaves unassigned is skipped, so callers need no test of their own.
  if (!graphic) return;
  engine::Color c = graphic->color();
  c.a = 0.0f;
  graphic->SetColor(c);
}

}  // namespace

void LoginUICtrl::OnLogin() {
  // The fade below ends at alpha 0, so a controller that is opened again must first be made
  // opaque.
  if (mCanvasGroup) mCanvasGroup->SetAlpha(1.0f);
  // Home's views, and the battle's loading cover its play button opens, are read while this screen
  // still covers everything: home's first opening then only clones them.
  WindowMediator::WarmTemplates({"UIPanel/MainUIPanel", "UIPanel/CurrencyUIPanel", "UIPanel/MainUI/2BattlePlus",
                                 "UIPanel/BattleLoadUIPanel"});
  // Not kept in seq_loading: closing the window early does not stop the checks.
  engine::Sequence open = engine::Tweens::NewSequence();
  // Main opens at 0.2 s, the fade starts at 0.5 s (0.2 + 0.3) and the window closes at 1.0 s.
  // Without a canvas group no fade is added and the close comes at 0.5 s.
  open.AppendInterval(MainAt).AppendCallback([] { WindowUI::ShowWindow(WindowID::WindowID_Main); });
  open.AppendInterval(FadeAfter);
  if (mCanvasGroup) open.Append(engine::UiTweens::Fade(mCanvasGroup.get(), 0.0f, FadeSeconds).SetEase(engine::Ease::Linear));
  // Captures nothing, so it does not depend on this controller still existing when it runs.
  open.AppendCallback([] {
    if (ApplicationEvent* events = ApplicationEvent::Instance()) events->check_app_start();
    WindowUI::CloseWindow(WindowID::WindowID_Login);
  });
}

void LoginUICtrl::KillSequence() {
  if (seq_loading) seq_loading.Kill();
}

// Lays out the whole intro in advance: boss and first text until 2 s, hero until 3 s, second text
// until 4 s, a pause until 5 s, then StoryEnd.
void VideoUICtrl::OnInit() {
  mLoginSate = 0;
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->DoLogin_Start(nullptr);
  bStartLogin = false;
  MakeClear(Text_1);
  MakeClear(Text_2);
  MakeClear(Image_Boss);
  MakeClear(Image_Hero);
  if (Image_Hero) {
    // Starts 300 units low; the joined move below brings it to 0 during the fade-in.
    if (auto* rect = Image_Hero->gameObject()->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.0f, -300.0f});
  }
  // An earlier sequence left running would reach StoryEnd as well, and the next screen would be
  // opened twice.
  if (seq) seq.Kill();
  seq = engine::Tweens::NewSequence();
  seq.AppendCallback([this] {
    if (Image_Boss) {
      // Copied so that the completion callback does not need this controller.
      const int32_t sound = introSound;
      engine::UiTweens::Fade(Image_Boss.get(), 1.0f, 1.0f).OnComplete([sound] {
        if (HoldManager* hold = GameLogic::Hold()) {
          if (SoundManager* manager = hold->Sound()) manager->PlaySoundByID(sound);
        }
      });
    }
    // Fades in from 0.5 s to 1.5 s, which leaves half a second at full alpha before it is cleared
    // at 2 s.
    if (Text_1) {
      engine::Sequence text = engine::Tweens::NewSequence();
      text.AppendInterval(0.5f).Append(engine::UiTweens::Fade(Text_1.get(), 1.0f, 1.0f));
    }
  });
  seq.AppendInterval(2.0f);
  seq.AppendCallback([this] { MakeClear(Text_1); });
  if (Image_Hero) {
    seq.Append(engine::UiTweens::Fade(Image_Hero.get(), 1.0f, 1.0f));
    if (auto* rect = Image_Hero->gameObject()->GetComponent<engine::RectTransform>()) {
      seq.Join(engine::UiTweens::AnchorPosY(rect, 0.0f, 1.0f));
    }
  } else {
    // Stands in for the missing fade with the same length, so the later steps keep their times.
    seq.AppendInterval(1.0f);
  }
  if (Text_2) {
    seq.Append(engine::UiTweens::Fade(Text_2.get(), 1.0f, 1.0f));
  } else {
    seq.AppendInterval(1.0f);
  }
  seq.AppendInterval(1.0f);
  seq.AppendCallback([this] { MakeClear(Text_2); });
  seq.AppendCallback([this] { StoryEnd(); });
}

void VideoUICtrl::StoryEnd() {
  bStartLogin = true;
  // Only an intro seen to its end counts: one cut off by a quit plays again at the next start.
  LocalPrefsEncrypt::SetInt(AppFacade::FirstStartKey, 0);
  LocalPrefsEncrypt::Save();
  WindowUI::CloseWindow(WindowID::WindowID_VideoPlay);
  LocalSave* save = LocalSave::Instance();
  // With the guided battle still at step 0, the player goes straight into battle and Main is not
  // opened here.
  if (save->SaveExtra()->guidebattleProcess == 0) {
    BattleLinks::Get().PlayBattle_Main();
    return;
  }
  WindowUI::ShowWindow(WindowID::WindowID_Main);
  WindowUI::ShowMask(true);
  WindowUI::ShowMask(false);
}

// Runs on opening and on a language change. It sets the wording only and leaves the alpha to the
// sequence, so a change in mid-intro does not reveal a hidden text.
void VideoUICtrl::SetTexts() {
  if (Text_1) Text_1->SetText(UiTexts::Get("cg_text_1"));
  if (Text_2) Text_2->SetText(UiTexts::Get("cg_text_2"));
}

void RegisterStartScreens(engine::ClassRegistry<WindowMediator>& windows) {
  using engine::ComponentTypes;
  windows.Register<LoginMediator>("LoginMediator");
  windows.Register<VideoMediator>("VideoMediator");
  ComponentTypes::Register<LoginUICtrl>("LoginUICtrl", &LoginUICtrl::ReadFields);
  ComponentTypes::Register<VideoUICtrl>("VideoUICtrl", &VideoUICtrl::ReadFields);
}
