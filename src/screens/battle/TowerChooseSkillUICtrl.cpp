/*
 * Runs a window for picking some of the offered skills: OnOpen settles the offer and the number of
 * picks, touches move skills between cards and slots, and Confirm teaches the result.
 * listSelectedSkills decides what is picked and in what order; cards and slots only mirror it, so
 * they have to be changed together with it. While an icon flies, the flying flag turns further
 * touches away, and the pick is entered only on landing. Virtual methods let the boss event's
 * window change the count, title, window id and logging and share the rest.
 */
#include "src/screens/battle/TowerChooseSkillUICtrl.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Stage.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/tables/models/TowerModels.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Gives a zero size for a missing card or one without a RectTransform, so callers need no check.
engine::Vector2 SizeOf(const engine::Ref<TowerSkillVO>& vo) {
  auto* rect = vo ? vo->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->sizeDelta() : engine::Vector2{};
}

}  // namespace

// --- TowerSkillVO ---

void TowerSkillVO::Awake() {
  if (btnSelect) btnSelect->onClick = [this] { OnClick(); };
}

void TowerSkillVO::SetData(int32_t skillid, std::function<void()> cb) {
  skillID = skillid;
  callback = std::move(cb);
  if (objCover) objCover->SetActive(false);
  if (imgSkillIcon) imgSkillIcon->gameObject()->SetActive(false);
  if (skillid != 0) {
    if (imgSkillIcon) {
      imgSkillIcon->SetSprite(SpriteManager::GetSkillIconByID(skillid));
      imgSkillIcon->gameObject()->SetActive(true);
    }
    SetText(txtSkillName, UiLinks::Get().GetSkillName(skillid));
  } else {
    // Id 0 stands for an empty place: covered, nameless, without an icon, and ignored by OnClick.
    if (objCover) objCover->SetActive(true);
    SetText(txtSkillName, "");
  }
}

void TowerSkillVO::Selected() {
  if (objCover) objCover->SetActive(true);
}

void TowerSkillVO::Deselect() {
  if (!isDeSelectOnly) {
    if (objCover) objCover->SetActive(false);
    return;
  }
  // A slot is emptied but keeps its callback. A touch on a filled slot arrives here from inside
  // that very callback, so clearing it now would destroy the function while it runs; the zero id
  // already blocks further touches.
  skillID = 0;
  SetText(txtSkillName, "");
  if (imgSkillIcon) imgSkillIcon->gameObject()->SetActive(false);
}

void TowerSkillVO::OnClick() {
  if (skillID != 0 && callback) callback();
}

// --- TowerChooseSkillUICtrl ---

int32_t TowerChooseSkillUICtrl::WantedCount() const {
  const Tower* row = BattleLinks::Get().BattleData()->TowerData();
  return row != nullptr ? row->SkillNum : 0;
}

void TowerChooseSkillUICtrl::OnInit() {
  if (btnBattle) btnBattle->onClick = [this] { Confirm(); };
  // Sizes are measured once, off the first card and the first slot; a flight takes the icon from
  // the one size to the other.
  if (!listChooseSkill.empty()) startSize = SizeOf(listChooseSkill.front());
  if (!listChoseSkill.empty()) endSize = SizeOf(listChoseSkill.front());
  if (rectMovingSkill) rectMovingSkill->gameObject()->SetActive(false);
}

void TowerChooseSkillUICtrl::OnOpen() {
  mPause.Hold();
  mFly.Kill();
  flying = false;
  if (rectMovingSkill) rectMovingSkill->gameObject()->SetActive(false);

  LocalSave* save = LocalSave::InstanceIfExists();
  if (std::optional<std::vector<int32_t>> kept = save ? save->BattleIn_GetTowerSelectableSkills() : std::nullopt) {
    offered = *kept;
  } else {
    EntityHero* hero = EncounterFrame::Hero();
    offered = hero != nullptr ? hero->GetTowerSkill() : std::vector<int32_t>{};
    // Saved before the cut to OfferCount below, so the snapshot is given the hero's full list, not
    // the trimmed one.
    if (save != nullptr) save->BattleIn_UpdateTowerSelectableSkills(offered);
  }
  if (static_cast<int32_t>(offered.size()) > OfferCount) offered.resize(OfferCount);
  const int32_t offeredCount = static_cast<int32_t>(std::count_if(offered.begin(), offered.end(), [](int32_t id) { return id != 0; }));
  // The smallest of three limits, with a negative table value raised to 0. Wanted 3, offered {11,
  // 0, 12, 0, 0, 0} and five slots give min(3, 2, 5) = 2. The slot limit also keeps the scans up
  // to pickCount inside listChoseSkill.
  pickCount = std::max(0, std::min({WantedCount(), offeredCount, static_cast<int32_t>(listChoseSkill.size())}));

  SetText(txtTittle, UiTexts::Get(TitleKey()));
  SetText(txtBattle, UiTexts::Get("UI_TOWER_CHOOSE_SKILL_TIP3"));
  SetText(txtBattle_2, UiTexts::Get("UI_TOWER_CHOOSE_SKILL_TIP3"));
  for (size_t i = 0; i < listChoseSkill.size(); ++i) {
    if (!listChoseSkill[i]) continue;
    listChoseSkill[i]->gameObject()->SetActive(static_cast<int32_t>(i) < pickCount);
    listChoseSkill[i]->SetData(0, nullptr);
  }
  for (size_t i = 0; i < listChooseSkill.size(); ++i) {
    if (!listChooseSkill[i]) continue;
    const int32_t id = i < offered.size() ? offered[i] : 0;
    listChooseSkill[i]->SetData(id, [this, id] { OnClick(id); });
  }
  // Cleared before ShowState, which works out the remaining picks from its size.
  listSelectedSkills.clear();
  ShowState();
}

TowerSkillVO* TowerChooseSkillUICtrl::CardOf(int32_t skillID) const {
  for (const engine::Ref<TowerSkillVO>& vo : listChooseSkill)
    if (vo && vo->skillID == skillID) return vo.get();
  return nullptr;
}

TowerSkillVO* TowerChooseSkillUICtrl::SlotOf(int32_t skillID) const {
  for (int32_t i = 0; i < pickCount; ++i)
    if (listChoseSkill[i] && listChoseSkill[i]->skillID == skillID) return listChoseSkill[i].get();
  return nullptr;
}

TowerSkillVO* TowerChooseSkillUICtrl::FirstEmptySlot() const {
  for (int32_t i = 0; i < pickCount; ++i)
    if (listChoseSkill[i] && listChoseSkill[i]->skillID == 0) return listChoseSkill[i].get();
  return nullptr;
}

void TowerChooseSkillUICtrl::ShowState() {
  const int32_t picked = static_cast<int32_t>(listSelectedSkills.size());
  SetText(txtInfo, UiTexts::Get("UI_TOWER_CHOOSE_SKILL_TIP2", {pickCount - picked}));
  if (btnBattle) btnBattle->gameObject()->SetActive(pickCount > 0 && picked == pickCount);
}

void TowerChooseSkillUICtrl::OnClick(int32_t skillID) {
  if (skillID == 0 || flying) return;
  // A picked skill is taken back, whether the touch came from its card or its slot. Slot order and
  // list order can part ways here: after 11, 12, 13, taking back 11 and picking 14 puts 14 in the
  // first slot, while the list reads 12, 13, 14, which is the order of learning.
  auto it = std::find(listSelectedSkills.begin(), listSelectedSkills.end(), skillID);
  if (it != listSelectedSkills.end()) {
    if (TowerSkillVO* slot = SlotOf(skillID)) slot->Deselect();
    if (TowerSkillVO* card = CardOf(skillID)) card->Deselect();
    listSelectedSkills.erase(it);
    ShowState();
    return;
  }
  if (static_cast<int32_t>(listSelectedSkills.size()) >= pickCount) return;
  TowerSkillVO* card = CardOf(skillID);
  TowerSkillVO* slot = FirstEmptySlot();
  if (card == nullptr || slot == nullptr) return;
  card->Selected();
  engine::Ref<TowerSkillVO> target = slot;
  engine::Ref<TowerChooseSkillUICtrl> self = this;
  // The shared ending of a pick, run by the tween or directly when there is no moving icon. It
  // holds Refs because the window or the slot may be gone by the time a flight ends.
  auto land = [self, target, skillID] {
    if (!self) return;
    self->flying = false;
    if (target) target->SetData(skillID, [self, skillID] {
        if (self) self->OnClick(skillID);
      });
    if (self->rectMovingSkill) self->rectMovingSkill->gameObject()->SetActive(false);
    WindowUI::ShowMask(false);
    self->listSelectedSkills.push_back(skillID);
    self->ShowState();
  };
  if (!rectMovingSkill) {
    land();
    return;
  }
  // Raised before the flight starts: the slot is filled only on landing, so a second touch in
  // between would find the same slot still empty.
  flying = true;
  WindowUI::ShowMask(true);
  if (imgMovingSkill) imgMovingSkill->SetSprite(SpriteManager::GetSkillIconByID(skillID));
  rectMovingSkill->transform()->SetPosition(card->transform()->position());
  rectMovingSkill->SetSizeDelta(startSize);
  rectMovingSkill->gameObject()->SetActive(true);
  mFly = engine::Tweens::NewSequence()
             .Append(engine::UiTweens::SizeDelta(rectMovingSkill.get(), endSize, FlyTime))
             .Join(engine::TransformTweens::Move(rectMovingSkill->transform(), slot->transform()->position(), FlyTime))
             .AppendCallback(land)
             .SetUpdate(true);
}

void TowerChooseSkillUICtrl::LogPicks() {
  LocalSave* save = LocalSave::InstanceIfExists();
  const int32_t floor = save && save->mTowerData() ? save->mTowerData()->CurrentFloorID : 0;
  AnalyticsManager::LogLearnSkillTower(std::to_string(floor), listSelectedSkills);
}

void TowerChooseSkillUICtrl::Confirm() {
  if (pickCount == 0 || static_cast<int32_t>(listSelectedSkills.size()) != pickCount) return;
  LogPicks();
  LocalSave* save = LocalSave::InstanceIfExists();
  EntityHero* hero = EncounterFrame::Hero();
  for (int32_t id : listSelectedSkills) {
    if (hero != nullptr) hero->LearnSkill(id);
    if (save != nullptr) save->BattleIn_UpdateLearnSkill(id);
    Facade::Instance().SendNotification(NotifyConst::BATTLE_CHOOSESKILL_SKILL_CHOOSE, id);
  }
  if (save != nullptr) save->BattleIn_UpdateTowerChooseSkill();
  // Resumed ahead of the closing; OnClose calls Resume too, so PauseHold has to put up with a
  // second call.
  mPause.Resume();
  WindowUI::CloseWindow(Window());
  // OnOpen prefers a stored offer to asking the hero, so the used one is overwritten here.
  if (save != nullptr) save->BattleIn_UpdateTowerSelectableSkills({});
}

void TowerChooseSkillUICtrl::OnClose() {
  // A flight cut short by the closing hands the mask back.
  if (flying) WindowUI::ShowMask(false);
  flying = false;
  mFly.Kill();
  mPause.Resume();
}

// The tweens were given raw pointers into this window, so they must not outlive it.
void TowerChooseSkillUICtrl::OnDestroy() { mFly.Kill(); }
