/*
 * Shows the skills in a recycled grid and turns touches into a pick list that the save button
 * teaches to the hero. The picks are kept in the table model rather than in the item views,
 * because a view can be handed another skill as the grid reuses it; SetData therefore asks the
 * model each time. Saving has to teach before it closes, since OnClose empties the list.
 */
#include "src/screens/battle/TestHeroSkillUICtrl.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "src/battle/entity/EntityHero.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {
TestHeroSkillModel& Picks() { return LocalModelManager::Instance().TestHeroSkillModel(); }
}  // namespace

// --- TestSkillPoolOne ---

void TestSkillPoolOne::Init() {
  inited = true;
  if (selfButton) selfButton->onClick = [this] { OnClickChooseButton(); };
}

void TestSkillPoolOne::SetData(int32_t skillID) {
  ID = skillID;
  if (Cover) Cover->SetActive(isPicked());
  if (Icon) Icon->SetSprite(SpriteManager::GetSkillIconByID(skillID));
  if (SkillName) SkillName->SetText(UiLinks::Get().GetSkillName(skillID));
}

bool TestSkillPoolOne::isPicked() const { return Picks().IsSelectedSkill(ID); }

void TestSkillPoolOne::OnClickChooseButton() {
  if (isPicked()) Picks().RemoveSelectedSkill(ID);
  else Picks().AddSelectedSkill(ID);
  // Asks the model again instead of flipping the cover, so the item shows what was really stored.
  if (Cover) Cover->SetActive(isPicked());
}

// --- TestSkillPoolLoopList ---

void TestSkillPoolLoopList::InitFirstTime() {
  mListSkillID.clear();
  for (const Skill& row : LocalModelManager::Instance().SkillDailyModel().GetAllBeans()) mListSkillID.push_back(row.SkillID);
  if (!mLoopGrid) return;
  mLoopGrid->onItem = [this](int32_t index, engine::GameObject* view) { OnGetItemByRowColumn(index, view); };
  // Set after the callback, so that the handler is in place once the grid has items to ask for.
  mLoopGrid->SetItemCount(static_cast<int32_t>(mListSkillID.size()));
}

void TestSkillPoolLoopList::RefreshGridView() {
  if (mLoopGrid) mLoopGrid->Refresh();
}

void TestSkillPoolLoopList::OnGetItemByRowColumn(int32_t index, engine::GameObject* view) {
  if (view == nullptr || index < 0 || index >= static_cast<int32_t>(mListSkillID.size())) return;
  auto* item = view->GetComponent<TestSkillPoolOne>();
  if (item == nullptr) return;
  // A reused view gets its click handler only once; the handler reads ID at the moment of the
  // touch and so follows whichever skill the view shows by then.
  if (!item->Inited()) item->Init();
  item->SetData(mListSkillID[static_cast<size_t>(index)]);
}

// --- TestHeroSkillUICtrl ---

void TestHeroSkillUICtrl::OnInit() {
  if (mAvailableSkill) mAvailableSkill->InitFirstTime();
  if (BtnSave) BtnSave->onClick = [this] {
      LearnSkill();
      WindowUI::CloseWindow(WindowID::WindowID_TestHeroSkill);
    };
}

void TestHeroSkillUICtrl::OnOpen() {
  mPause.Hold();
  // Covers drawn in an earlier opening are stale, as OnClose empties the picks without redrawing
  // the items.
  if (mAvailableSkill) mAvailableSkill->RefreshGridView();
}

void TestHeroSkillUICtrl::LearnSkill() {
  EntityHero* hero = EncounterFrame::Hero();
  if (hero == nullptr) return;
  for (int32_t id : Picks().ListSelectedSkill()) hero->LearnSkill(id);
}

void TestHeroSkillUICtrl::OnClose() {
  Picks().ResetListSelectedSkill();
  mPause.Resume();
}

void TestHeroSkillUICtrl::OnLanguageChange() {
  if (TextTittle) TextTittle->SetText(UiTexts::Get("magician_message"));
  if (TextBtnSave) TextBtnSave->SetText(UiTexts::Get("恢复战斗确定"));
}
