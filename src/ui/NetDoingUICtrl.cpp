/*
 * Shows a waiting message for as long as the overlay is open, driven by two sequences that share
 * the view's state. OnOpen copies the proxy's record into mTransfer, then starts one sequence for
 * the delayed fade and another for the cycling dots. ShowText reads mTransfer for each redraw, and
 * OnClose stops both sequences.
 */
#include "src/ui/NetDoingUICtrl.h"

#include <any>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "src/core/SdkManager.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"

namespace {
const char* TypeName(NetDoingType type) {
  return type == NetDoingType::netdoing_purchase ? "netdoing_purchase" : "netdoing_http";
}
}  // namespace

void NetDoingUICtrl::OnInit() {
  // A group already set in the template is kept; otherwise the object's own is used, or one is
  // added.
  if (!mCanvasGroup) {
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    mCanvasGroup = group ? group : gameObject()->AddComponent<engine::CanvasGroup>();
  }
}

void NetDoingUICtrl::OnOpen() {
  auto proxy = Facade::Instance().RetrieveProxy(NetDoingProxy::NAME);
  // The pointer form of any_cast gives null instead of throwing when Data holds another type, so a
  // missing proxy and a mismatched one both end in the report, with mTransfer left as it was.
  const auto* record = proxy ? std::any_cast<NetDoingProxy::Transfer>(&proxy->Data) : nullptr;
  if (record != nullptr) {
    mTransfer = *record;
  } else {
    SdkManager::Bugly_Report("NetDoingUICtrl", "OnOpen NetDoingProxy is null");
  }
  // Hidden before the delay starts, since a reopened view may still have the alpha of its last
  // fade.
  if (mCanvasGroup) mCanvasGroup->SetAlpha(0.0f);
  engine::Ref<engine::CanvasGroup> group = mCanvasGroup;
  seq_delay.Kill();
  seq_delay = engine::Tweens::NewSequence();
  // 0.6 s of waiting and 1 s of fading: ShownAlpha is reached 1.6 s after opening.
  seq_delay.AppendInterval(DelaySeconds)
      .Append(engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                 [group](float a) {
                                   if (group) group->SetAlpha(a);
                                 },
                                 ShownAlpha, FadeSeconds))
      .SetUpdate(true);
  ShowText(0);
  seq_load.Kill();
  seq_load = engine::Tweens::NewSequence();
  seq_load.AppendInterval(DotSeconds)
      .AppendCallback([this] {
        // Runs 0, 1, 2, 3, 0: four steps of 0.5 s make the 2 s cycle. The callback holds a bare
        // this and loops without end, so it runs until OnClose kills it.
        loadingindex = (loadingindex + 1) % 4;
        ShowText(loadingindex);
      })
      .SetLoops(-1)
      .SetUpdate(true);
}

void NetDoingUICtrl::OnClose() {
  seq_delay.Kill();
  seq_load.Kill();
}

void NetDoingUICtrl::ShowText(int32_t dots) {
  // The text is looked up on every call, so each step of the dots rebuilds the whole line.
  if (Text_Loading) Text_Loading->SetText(UiTexts::Get(TypeName(mTransfer.type)) + std::string(dots, '.'));
}
