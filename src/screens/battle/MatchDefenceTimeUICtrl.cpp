/*
 * Makes one button start or stop matching according to the state of the socket connection. OnInit
 * wires the click and places the button's parent, OnOpen puts the view in its stopped state, and
 * each click reads the state afresh.
 */
#include "src/screens/battle/MatchDefenceTimeUICtrl.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "src/core/GameLogic.h"
#include "src/online/MatchDefenceTimeSocketCtrl.h"

void MatchDefenceTimeUICtrl::OnInit() {
  if (!Button_Match) return;
  // The handler holds a Ref and tests it, so a click after the controller is gone does nothing.
  const engine::Ref<MatchDefenceTimeUICtrl> self(this);
  Button_Match->onClick = [self] {
    if (self) self->OnClickMatch();
  };
  if (engine::Transform* parent = Button_Match->transform()->parent()) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(parent)) {
      // On a screen height of 1000 this gives y = 230.
      rect->SetAnchoredPosition({0.0f, static_cast<float>(GameLogic::Height) * 0.23f});
    }
  }
}

void MatchDefenceTimeUICtrl::OnClickMatch() {
  MatchDefenceTimeSocketCtrl* connection = MatchDefenceTimeSocketCtrl::Instance();
  // A missing connection counts as closed, so the click starts matching; in any state other than
  // closed or connected it is ignored.
  const auto state = connection != nullptr ? connection->State() : MatchDefenceTimeSocketCtrl::ConnectState::eClose;
  if (state == MatchDefenceTimeSocketCtrl::ConnectState::eClose) {
    StartMatch();
  } else if (state == MatchDefenceTimeSocketCtrl::ConnectState::eConnected) {
    StopMatch();
  }
}

void MatchDefenceTimeUICtrl::StartMatch() {
  if (match_obj) match_obj->SetActive(true);
  if (Text_Match) Text_Match->SetText(CancelText);
}

void MatchDefenceTimeUICtrl::StopMatch() {
  if (match_obj) match_obj->SetActive(false);
  if (Text_Match) Text_Match->SetText(MatchText);
}
