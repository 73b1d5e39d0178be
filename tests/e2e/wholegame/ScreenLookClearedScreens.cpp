// The cleared chapters' run's rooms (a level a room below level 10) and its looks at the screens it
// meets: the level-up choices and the settlements.
#include "tests/e2e/wholegame/ScreenLookBossRooms.h"

namespace screen_look {

void ClearedRun::OnRoom(int64_t frame) {
  roomAt_ = frame;
  if (Rooms() != nullptr && Rooms()->GetCurrentRoomID() <= 1) lastNamed_ = 0;
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr || hero->m_EntityData == nullptr || hero->m_EntityData->GetLevel() >= 10) return;
  const ProgressAniManager* exp = hero->m_EntityData->exp_data.get();
  const float need = exp != nullptr ? (exp->getcurrentmax() - exp->currentvalue) / 100.0f : 0.0f;
  if (need > 0.0f) hero->m_EntityData->AddExp(need + 1.0f);
}

void ClearedRun::Choice(int64_t frame) {
  const std::string panel = Panel("ChooseSkillUIPanel");
  if (panel.empty()) {
    // The first skill picked: its toast pictured once it has faded in, over the room played on.
    if (choiceOpen_ && !pickedShot_) {
      pickedShot_ = true;
      player_.Shot(frame + 30, "picked.png");
    }
    choiceOpen_ = false;
    return;
  }
  if (Active(panel + "/offset/cantclick")) {
    choiceOpen_ = false;
    return;
  }
  if (choiceOpen_) return;
  choiceOpen_ = true;
  ChooseSkillUICtrl* ctrl = nullptr;
  for (ChooseSkillUICtrl* c : engine::Object::FindObjectsOfType<ChooseSkillUICtrl>())
    if (c->gameObject()->activeInHierarchy()) ctrl = c;
  if (ctrl == nullptr) return;
  EntityHero* hero = BattleLogic::Self();
  const int32_t level = hero != nullptr && hero->m_EntityData != nullptr ? hero->m_EntityData->GetLevel() : 0;
  std::string ids;
  for (int32_t id : ctrl->finalSkillSet) ids += std::to_string(id) + " ";
  const std::string said = ctrl->Text_Level ? ctrl->Text_Level->text() : "";
  r_.Add("choice at level " + std::to_string(level) + ": " + ids + "\"" + said + "\"");
  const std::set<int32_t> distinct(ctrl->finalSkillSet.begin(), ctrl->finalSkillSet.end());
  if (distinct.size() != ctrl->finalSkillSet.size()) faults_.push_back("repeated skills at level " + std::to_string(level) + ": " + ids);
  // A gain of several levels opens one choice per level, each naming the level it was earned at: never
  // the same level twice, never beyond the hero's.
  const int64_t named = NumberIn(said);
  if (named >= 0 && (named <= lastNamed_ || named > level))
    faults_.push_back("the choice says \"" + said + "\" after level " + std::to_string(lastNamed_) + ", at level " +
                      std::to_string(level));
  if (named >= 0) lastNamed_ = named;
  if (level >= 10 && !lateChoice_) {
    lateChoice_ = true;
    r_.Set("choice10.offered", static_cast<int64_t>(ctrl->finalSkillSet.size()));
    player_.Shot(frame, "choice10.png");
  }
}

void ClearedRun::Settlement(int64_t frame) {
  const std::string panel = Panel("GameOverUI");
  if (panel.empty() || FindActive(panel, "Button_Close").empty()) {
    settlementOpen_ = false;
    return;
  }
  if (settlementOpen_) return;
  settlementOpen_ = true;
  ++settled_;
  const std::string title = Text(FindActive(panel, "Image_Title") + "/Text");
  r_.Set("settlement" + std::to_string(settled_) + ".title", title);
  r_.Set("settlement" + std::to_string(settled_) + ".layer", r_.Get("run.layer"));
  player_.Shot(frame + 20, "settlement" + std::to_string(settled_) + ".png");
}

}  // namespace screen_look
