/*
 * Plays the cups game as a queue of small steps that Update ticks once a frame. StartRound waits
 * out a delay, puts cups, shadows and ball back and queues the show, lift, drop, shuffle and
 * unlock; Pick then queues the lift of the chosen cup and a step that counts the try and starts
 * the next round or closes the window. The lists share one cup index, and bPicking gates the
 * picks. Opening holds the battle pause; closing releases it, along with the mask if a round was
 * cut short.
 */
#include "src/screens/battle/encounters/GameThreeUICtrl.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "src/core/GameLogic.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

engine::Transform* T(const engine::Ref<engine::GameObject>& o) { return o ? o->transform() : nullptr; }

void MoveBy(engine::Transform* t, float dy) {
  if (t == nullptr) return;
  const engine::Vector3 p = t->localPosition();
  t->SetLocalPosition({p.x, p.y + dy, p.z});
}

}  // namespace

void GameThreeUICtrl::OnInit() {
  // Without child/three the lists stay empty, and the size check in StartRound then keeps a round
  // from being queued.
  engine::Transform* three = transform()->Find("child/three");
  for (int32_t i = 0; i < 3 && three != nullptr; ++i) {
    engine::Transform* cup = three->Find(std::to_string(i));
    engine::Transform* shadow = three->Find("shadow" + std::to_string(i));
    // Missing parts are stored as null rather than skipped, so index i means the same cup in all
    // five lists.
    list.emplace_back(cup ? cup->gameObject() : nullptr);
    shadowlist.emplace_back(shadow ? shadow->gameObject() : nullptr);
    animationlist.emplace_back(cup ? cup->gameObject()->GetComponent<engine::Animation>() : nullptr);
    engine::Transform* button = cup ? cup->Find("cup") : nullptr;
    buttonlist.emplace_back(button ? button->gameObject()->GetComponent<ButtonCtrl>() : nullptr);
    // The rest position is read once, before a round has moved the cup; each round resets to it.
    listpos.push_back(cup ? cup->localPosition() : engine::Vector3());
    if (buttonlist.back()) buttonlist.back()->onClick = [this, i] { Pick(i); };
  }
  if (three != nullptr) {
    if (engine::Transform* s = three->Find("sieve")) sieve = s->gameObject();
  }
  if (engine::Transform* t = transform()->Find("Title/Text_Content_Count")) textcontentcount = t->gameObject()->GetComponent<engine::Text>();
  if (engine::Transform* t = transform()->Find("Title/Text_Title")) texttitle = t->gameObject()->GetComponent<engine::Text>();
  mCallback = [] { WindowUI::CloseWindow(WindowID::WindowID_GameThree); };
}

void GameThreeUICtrl::OnOpen() {
  mPause.Hold();
  ctrl.Clear();
  // Every opening is a fresh game of three tries (the view is kept between openings).
  count = Tries;
  UpdateCount();
  StartRound();
}

void GameThreeUICtrl::UpdateCount() {
  if (textcontentcount) textcontentcount->SetText(UiTexts::Get("剩余次数") + " : " + std::to_string(count));
}

void GameThreeUICtrl::OnLanguageChange() {
  if (texttitle) texttitle->SetText(UiTexts::Get("猜一猜"));
  UpdateCount();
}

void GameThreeUICtrl::SetButtons(bool on) {
  for (size_t i = 0; i < buttonlist.size(); ++i) {
    if (buttonlist[i]) buttonlist[i]->SetEnable(on);
    engine::Animation* a = animationlist[i].get();
    if (a == nullptr) continue;
    if (on) a->Play("CupRotate");
    else a->Stop();
  }
  // Pick switches this off at once, so a second tap in the same round fails its first check.
  bPicking = on;
}

void GameThreeUICtrl::AddWait(float seconds) {
  // The step is called again each frame, so the time left must outlive one call; copies of the
  // step share it. Even a wait of 0 takes one frame.
  auto left = std::make_shared<float>(seconds);
  ctrl.Add([left] {
    *left -= engine::Time::unscaledDeltaTime();
    return *left <= 0.0f;
  });
}

void GameThreeUICtrl::AddUp(int32_t cup) {
  auto k = std::make_shared<int32_t>(0);
  ctrl.Add([this, k, cup] {
    // The rise slows towards the top: k = 0 gives (1 - 1/10) * 50 = 45, k = 1 gives 40, k = 9
    // gives 0, in sum 225.
    const float dy = (1.0f - static_cast<float>(*k + 1) / Frame) * Speed;
    for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i)
      if (cup < 0 || cup == i) MoveBy(T(list[static_cast<size_t>(i)]), dy);
    return ++*k >= Frame;
  });
}

void GameThreeUICtrl::AddDown() {
  auto k = std::make_shared<int32_t>(0);
  ctrl.Add([this, k] {
    // The mirror of the lift, growing from 0 to 45 and again 225 in sum. Changing one formula
    // without the other would make the cups land too high or too low.
    const float dy = static_cast<float>(*k) / Frame * Speed;
    for (auto& cup : list) MoveBy(T(cup), -dy);
    return ++*k >= Frame;
  });
}

void GameThreeUICtrl::AddShuffle() {
  for (int32_t m = 0; m < MoveCount; ++m) {
    // All eight swaps are queued at once, so each must draw its pair and read its start positions
    // on its own first frame (s[4] == 0), when the swap before it has finished. The shuffle lasts
    // 8 * 12 = 96 frames, whatever the frame rate.
    auto state = std::make_shared<std::array<float, 5>>();  // first, second, startx, endx, frame
    ctrl.Add([this, state] {
      auto& s = *state;
      if (s[4] == 0) {
        const int32_t a = GameLogic::Random(0, 3);
        int32_t b = GameLogic::Random(0, 2);
        // Makes the pair distinct without redrawing: b comes from 0 and 1 and skips over a, so a =
        // 1 with b = 1 becomes 2, while b = 0 stays 0.
        if (b >= a) b += 1;
        s[0] = static_cast<float>(a);
        s[1] = static_cast<float>(b);
        s[2] = T(list[static_cast<size_t>(a)])->localPosition().x;
        s[3] = T(list[static_cast<size_t>(b)])->localPosition().x;
      }
      const int32_t k = static_cast<int32_t>(s[4]);
      const int32_t a = static_cast<int32_t>(s[0]), b = static_cast<int32_t>(s[1]);
      const float f = static_cast<float>(k + 1) / MoveFrame;
      // Height of the arc: 0 at k = 0, 25 at k = 5 and 6, 0 again at k = 11. One cup passes below
      // and the other above, and both end at rest height.
      const float h = YValue * static_cast<float>(std::min(k, MoveFrame - 1 - k));
      engine::Transform* ta = T(list[static_cast<size_t>(a)]);
      engine::Transform* tb = T(list[static_cast<size_t>(b)]);
      const float y0 = listpos[0].y;
      ta->SetLocalPosition({s[2] + f * (s[3] - s[2]), y0 - h, ta->localPosition().z});
      tb->SetLocalPosition({s[3] + f * (s[2] - s[3]), y0 + h, tb->localPosition().z});
      for (int32_t i : {a, b}) {
        if (engine::Transform* sh = T(shadowlist[static_cast<size_t>(i)])) {
          const engine::Vector3 p = sh->localPosition();
          sh->SetLocalPosition({T(list[static_cast<size_t>(i)])->localPosition().x, p.y, p.z});
        }
      }
      s[4] += 1;
      if (k + 1 < MoveFrame) return false;
      // The ball copies the middle cup's x after every swap, even one that left that cup alone.
      // Pick compares the two x values for exact equality, which holds only because this is a copy
      // and not a second calculation.
      if (engine::Transform* ball = T(sieve)) {
        const engine::Vector3 p = ball->localPosition();
        ball->SetLocalPosition({T(list[static_cast<size_t>(middle)])->localPosition().x, p.y, p.z});
      }
      return true;
    });
  }
}

void GameThreeUICtrl::StartRound() {
  SetButtons(false);
  roundDelay.Kill();
  engine::Ref<GameThreeUICtrl> self = this;
  roundDelay = engine::Tweens::DelayedCall(RoundDelay, [self] {
    if (!self || self->list.size() < 3) return;
    for (size_t i = 0; i < self->list.size(); ++i) {
      // This also brings down the cup lifted by the last pick, which no step lowers.
      if (engine::Transform* t = T(self->list[i])) t->SetLocalPosition(self->listpos[i]);
      if (engine::Transform* sh = T(self->shadowlist[i])) {
        const engine::Vector3 p = sh->localPosition();
        sh->SetLocalPosition({self->listpos[i].x, p.y, p.z});
      }
    }
    if (engine::Transform* ball = T(self->sieve)) ball->SetLocalPosition({0, 0, 0});
    self->ctrl.Add([self] {
      if (self && !self->bMask) {
        // Remembers that this window has the mask up, so a close in the middle of a round can take
        // it down.
        self->bMask = true;
        WindowUI::ShowMask(true);
      }
      if (self && self->sieve) self->sieve->SetActive(true);
      return true;
    });
    self->AddWait(0.5f);
    self->AddUp(-1);
    self->AddWait(0.5f);
    self->AddDown();
    self->ctrl.Add([self] {
      if (self && self->sieve) self->sieve->SetActive(false);
      return true;
    });
    self->AddShuffle();
    self->ctrl.Add([self] {
      if (!self) return true;
      if (self->sieve) self->sieve->SetActive(true);
      if (self->bMask) {
        self->bMask = false;
        WindowUI::ShowMask(false);
      }
      self->SetButtons(true);
      return true;
    });
  }, true);
}

void GameThreeUICtrl::Pick(int32_t index) {
  if (!bPicking || index < 0 || index >= static_cast<int32_t>(list.size())) return;
  SetButtons(false);
  const bool found = sieve && T(list[static_cast<size_t>(index)])->localPosition().x == T(sieve)->localPosition().x;
  AddUp(index);
  engine::Ref<GameThreeUICtrl> self = this;
  ctrl.Add([self, found] {
    if (!self) return true;
    engine::Log::Debug(std::string("@LOG result ") + (found ? "true" : "false"));
    self->count -= 1;
    self->UpdateCount();
    if (self->count <= 0) {
      // Closed after this step: the close empties the queue that runs it.
      engine::Tweens::DelayedCall(0.0f, [self] {
        if (self && self->mCallback) self->mCallback();
      }, true);
    } else {
      self->StartRound();
    }
    return true;
  });
}

void GameThreeUICtrl::Update() { ctrl.Tick(); }

void GameThreeUICtrl::OnClose() {
  // A delay left running would fill the queue of the closed window with a new round.
  roundDelay.Kill();
  ctrl.Clear();
  SetButtons(false);
  if (bMask) {
    bMask = false;
    WindowUI::ShowMask(false);
  }
  mPause.Resume();
}

float GameThreeUICtrl::BallX() const { return sieve ? sieve->transform()->localPosition().x : 0.0f; }

float GameThreeUICtrl::CupX(int32_t i) const {
  return i >= 0 && i < static_cast<int32_t>(list.size()) && list[static_cast<size_t>(i)]
             ? list[static_cast<size_t>(i)]->transform()->localPosition().x
             : 0.0f;
}
