/*
 * Each request is copied from the load proxy and played as two chained timelines. mCover starts
 * the show clip, waits one clip length, calls LoadingDo, and in its last callback starts mUncover,
 * which starts the miss clip, runs the end actions and closes the window. OnInit has to measure
 * the clip before OnOpen, since both timelines take waits from anitime. The resume dialog is a
 * separate controller that either hands the restore to WindowUI::ShowLoading or drops the
 * snapshot.
 */
#include "src/screens/battle/BattleLoadUICtrl.h"

#include <any>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/core/GameLogic.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/GraphicsQuality.h"
#include "src/save/LocalSave.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr float kShowDelay = 0.01f;
constexpr float kCoveredWait = 0.1f;
constexpr float kResolutionDelay = 0.03f;
constexpr float kMissDelay = 0.1f;
constexpr float kCamerasBack = 0.03f;
}  // namespace

// --- BattleLoadUICtrl ---

void BattleLoadUICtrl::OnInit() {
  // The length of the state playing at init on layer 0 serves for both the show and the miss clip.
  // Without an animator it stays 0, so those two waits vanish but the actions still run in order.
  if (ani) anitime = ani->GetCurrentAnimatorStateInfo(0).length;
}

void BattleLoadUICtrl::OnOpen() {
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(BattleLoadProxy::NAME);
  if (!proxy) {
    SdkManager::Bugly_Report("BattleLoadMediator", "BattleLoadMediator.Proxy is null");
    return;
  }
  const auto* data = std::any_cast<BattleLoadProxy::BattleLoadData>(&proxy->Data);
  if (data == nullptr) {
    SdkManager::Bugly_Report("BattleLoadMediator", "BattleLoadMediator.Proxy BattleLoadData is null");
    return;
  }
  // The callbacks run later and read this copy, so a new request put in the proxy cannot change
  // the run under way.
  loaddata = *data;
  GameLogic::SetPause(true);
  if (ani_canvasgroup) {
    // Taps are stopped from this moment, although the cover stays transparent until the show clip
    // starts.
    ani_canvasgroup->SetAlpha(0.0f);
    ani_canvasgroup->SetBlocksRaycasts(true);
  }
  if (ani) ani->SetEnabled(true);
  const bool first = loaddata.loadingType == BattleLoadProxy::LoadingType::eFirstBattle;
  if (loadingparent) loadingparent->SetActive(first);
  if (engine::Transform* parent = transform()->parent()) parent->SetAsLastSibling();
  // Callbacks left from an earlier opening would act on the new loaddata or close the window too
  // soon.
  mCover.Kill();
  mUncover.Kill();
  mCover = engine::Tweens::NewSequence();
  mCover.SetUpdate(true);
  mCover.AppendInterval(kShowDelay).AppendCallback([this] {
    if (ani) ani->Play(ShowAnimationName);
  });
  // With a 0.5 s clip the show starts at 0.01 s, LoadingDo runs at 0.51 s and Uncover at 0.61 s.
  mCover.AppendInterval(anitime).AppendCallback([this] {
    if (loaddata.LoadingDo) loaddata.LoadingDo();
  });
  mCover.AppendInterval(kCoveredWait).AppendCallback([this] { Uncover(); });
}

void BattleLoadUICtrl::SetCameras(bool enabled) {
  if (engine::GameObject* camera = GameNode::m_Camera()) camera->SetActive(enabled);
  if (engine::GameObject* camera = GameNode::m_UICamera()) camera->SetActive(enabled);
}

void BattleLoadUICtrl::Uncover() {
  const bool first = loaddata.loadingType == BattleLoadProxy::LoadingType::eFirstBattle;
  mUncover = engine::Tweens::NewSequence();
  mUncover.SetUpdate(true);
  // For a first battle the cameras stay off for 0.16 s (0.03 + 0.1 + 0.03), which spans the
  // resolution change and the start of the miss clip.
  if (first) SetCameras(false);
  mUncover.AppendInterval(kResolutionDelay).AppendCallback([] { GraphicsQuality::UpdateResolution(); });
  mUncover.AppendInterval(kMissDelay).AppendCallback([this] {
    // From here the screen below shows through and plays on: a tap goes to it, not to the fading cover.
    if (ani_canvasgroup) ani_canvasgroup->SetBlocksRaycasts(false);
    if (ani) ani->Play(MissAnimationName);
    // LoadEnd1Do still runs under the pause; the game resumes right after it.
    if (loaddata.LoadEnd1Do) loaddata.LoadEnd1Do();
    GameLogic::SetPause(false);
  });
  // The value of first is captured, so the cameras come back exactly when this run switched them
  // off.
  mUncover.AppendInterval(kCamerasBack).AppendCallback([this, first] {
    if (first) SetCameras(true);
  });
  mUncover.AppendInterval(anitime).AppendCallback([this] {
    // The actions may open windows: a copy runs, and the window closes after it.
    std::function<void()> end2 = loaddata.LoadEnd2Do;
    if (end2) end2();
    WindowUI::CloseWindow(WindowID::WindowID_BattleLoad);
  });
}

void BattleLoadUICtrl::OnClose() {
  if (ani) ani->SetEnabled(false);
}

void BattleLoadUICtrl::OnLanguageChange() {
  if (Text_Content) Text_Content->SetText(Utils::FormatString("{0}...", UiTexts::Get("battleloading_content")));
}

// --- CheckBattleInUICtrl ---

void CheckBattleInUICtrl::OnInit() {
  if (Button_Sure) Button_Sure->onClick = [this] { OnSure(); };
  if (Button_Refuse) Button_Refuse->onClick = [this] { OnRefuse(); };
}

void CheckBattleInUICtrl::OnLanguageChange() {
  if (Text_Title) Text_Title->SetText(UiTexts::Get("UICommon_Tip"));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("恢复战斗"));
  if (Text_Sure) Text_Sure->SetText(UiTexts::Get("恢复战斗确定"));
  if (Text_Refuse) Text_Refuse->SetText(UiTexts::Get("恢复战斗取消"));
}

void CheckBattleInUICtrl::OnSure() {
  // No energy keys are spent: the interrupted run is paid for.
  WindowUI::ShowLoading(
      [] {
        if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_Check();
      },
      nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
}

void CheckBattleInUICtrl::OnRefuse() {
  // Only the deletion depends on a save being there; the dialog closes either way.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_DeInit();
  WindowUI::CloseWindow(WindowID::WindowID_CheckBattleIn);
}

void CheckBattleInUICtrl::Update() {
  // The window row forbids the window system's back key: the dialog reads it itself.
  if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && gameObject()->activeInHierarchy()) OnRefuse();
}
