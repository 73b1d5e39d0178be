/*
 * Runs two encounter windows that pause the battle, the magician's skill offer and the master's
 * attribute boost. Both start a video listener in OnOpen and stop it in OnClose; the video buttons
 * only ask for a video, and its result arrives through that listener. For the magician this
 * changes skillID, which Accept later gives to the hero, while for the master it leads to the same
 * Claim as the free button. The master's single roll in skill decides the text, the pictures and
 * the boost.
 */
#include "src/screens/battle/encounters/EventMagicianSifuUICtrl.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/SelfAttributeData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/core/GameLogic.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/BattlePassData.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

GameFormManager* Form() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Form() : nullptr;
}

}  // namespace

// --- EventMagicianUICtrl ---

int32_t EventMagicianUICtrl::DrawOther(int32_t current) {
  GameFormManager* form = Form();
  if (form == nullptr) return 0;
  std::vector<GameFormManager::WeightData> others;
  int32_t total = 0;
  for (const GameFormManager::WeightData& d : form->weightList[GameFormManager::MagicianSkill]) {
    // The current id is skipped before the total is summed, so the roll covers just the ids that
    // can be returned.
    if (d.EventID == current || d.Weight <= 0) continue;
    others.push_back(d);
    total += d.Weight;
  }
  if (total <= 0) return 0;
  // With weights 10, 20 and 30 for ids 5, 6 and 7 and id 6 on offer, the total is 40. A roll of 12
  // is not below 10, becomes 2, and is below 30, so id 7 is returned.
  int32_t r = GameLogic::Random(0, total);
  for (const GameFormManager::WeightData& d : others) {
    if (r < d.Weight) return d.EventID;
    r -= d.Weight;
  }
  return others.back().EventID;
}

void EventMagicianUICtrl::OnInit() {
  if (btnAccept) btnAccept->onClick = [this] { Accept(); };
  if (btnRefresh) btnRefresh->onClick = [this] { Refresh(); };
}

void EventMagicianUICtrl::OnOpen() {
  mVideo.Start(Placement, [this] { OnVideo(); });
  // Refresh hides the counter and the button once the swaps are used up, so each opening restores
  // both along with the count.
  refreshCount = RefreshCount;
  ShowRefreshCount();
  if (txtRefreshCount) txtRefreshCount->gameObject()->SetActive(true);
  if (btnRefresh) btnRefresh->gameObject()->SetActive(true);
  EncounterFrame::PlayOpenSound();
  mPause.Hold();
  GameFormManager* form = Form();
  auto draw = [form] { return form ? form->GetRandomID(GameFormManager::MagicianSkill) : 0; };
  LocalSave* save = LocalSave::InstanceIfExists();
  // OnClose marks the first magician as met, so later ones in the run, like a game without a save,
  // take a fresh draw.
  if (save == nullptr || save->BattleIn_GetFirstMagician()) {
    skillID = draw();
  } else {
    // A run that keeps a snapshot offers its first magician's skill again after a resume.
    skillID = save->BattleIn_GetFirstMagicianSkill();
    // -1 means that no skill is stored yet. The draw is saved at once, before the player answers;
    // swaps do not write to it.
    if (skillID == -1) {
      skillID = draw();
      save->BattleIn_UpdateFirstMagicianSkill(skillID);
    }
  }
  ShowSkill();
}

void EventMagicianUICtrl::ShowSkill() {
  SetText(txtSkillInfo, UiLinks::Get().GetSkillContent(skillID));
  if (imgSkillIcon) {
    // With no icon found, the image keeps its previous sprite.
    if (SpriteManager::SpritePtr icon = SpriteManager::GetSkillIconByID(skillID)) imgSkillIcon->SetSprite(icon);
  }
}

void EventMagicianUICtrl::ShowRefreshCount() {
  SetText(txtRefreshCount, UiTexts::Get("remain_ui", {refreshCount}));
}

void EventMagicianUICtrl::Accept() {
  AnalyticsManager::LogLearnSkillGame(EncounterFrame::ModeName(), "Magician", std::to_string(skillID));
  // Id 0 means that no skill could be drawn; the hero then gets nothing, but the window still
  // closes.
  if (EntityHero* hero = EncounterFrame::Hero(); hero != nullptr && skillID != 0) hero->AddSkill(skillID);
  // Done on acceptance only: a skill that was swapped away is not taken out of the pool here and
  // can come up again.
  if (GameFormManager* form = Form()) form->RemoveID(GameFormManager::MagicianSkill, skillID);
  TipsManager::Instance().ShowSkill(skillID);
  WindowUI::CloseWindow(WindowID::WindowID_Magician);
}

// Only counts the swap and asks for the video; the offer itself changes in OnVideo. The third swap
// brings the count to 0 and hides the controls, while the listener stays active for its video.
void EventMagicianUICtrl::Refresh() {
  if (refreshCount <= 0) return;
  refreshCount -= 1;
  ShowRefreshCount();
  if (refreshCount == 0) {
    if (txtRefreshCount) txtRefreshCount->gameObject()->SetActive(false);
    if (btnRefresh) btnRefresh->gameObject()->SetActive(false);
  }
  // The swap is spent whether a video can be shown or not.
  EncounterFrame::ShowVideo(Placement, Source);
}

void EventMagicianUICtrl::OnVideo() {
  // Another skill of the pool; with no other id there the offer stays.
  const int32_t other = DrawOther(skillID);
  if (other == 0) return;
  skillID = other;
  ShowSkill();
}

void EventMagicianUICtrl::OnClose() {
  // Set on every close, whether the skill was accepted or not.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateFirstMagician();
  mVideo.Stop();
  mPause.Resume();
}

void EventMagicianUICtrl::OnLanguageChange() {
  SetText(labelTittle, UiTexts::Get("magician_title"));
  SetText(labelMessage, UiTexts::Get("magician_message"));
  SetText(labelAccept, UiTexts::Get("签订"));
  SetText(labelRefresh, UiTexts::Get("refresh_btn"));
  ShowRefreshCount();
}

// --- EventUselessSifuUICtrl ---

int64_t EventUselessSifuUICtrl::BoostAmount(int64_t shown) {
  // Whole-number arithmetic keeps halves exact. 10 gives 150, so 1 with remainder 50, and the odd
  // 1 goes up to 2; 30 gives 450, so 4 with remainder 50, and the even 4 stays.
  const int64_t scaled = shown * 15;
  int64_t q = scaled / 100;
  const int64_t r = scaled % 100;
  if (r > 50 || (r == 50 && q % 2 != 0)) q += 1;
  return q;
}

void EventUselessSifuUICtrl::OnInit() {
  if (buttonOk) buttonOk->onClick = [this] { Claim(); };
  if (buttonAds) buttonAds->onClick = [] { EncounterFrame::ShowVideo(Placement, Source); };
  if (buttoncancel) buttoncancel->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EventUselessSifu); };
}

void EventUselessSifuUICtrl::OnOpen() {
  mVideo.Start(Placement, [this] { Claim(); });
  mPause.Hold();
  EncounterFrame::PlayOpenSound();
  skill = GameLogic::Random(1, 3);
  std::unique_ptr<SelfAttributeData> shown = BattleLogic::SelfAttributeShow();
  int64_t value = 0;
  // This amount is for display only; Claim applies a percentage string to the hero. Without
  // attributes the text shows 0.
  if (shown) value = skill == 1 ? shown->attribute.HPValue.Value : shown->attribute.AttackValue.Value;
  SetText(textAttribute, UiTexts::Get(skill == 1 ? "Attr_HPMax" : "Attr_Attack") + " + " + std::to_string(BoostAmount(value)));
  if (image_Icon && (skill == 1 ? iconHP : iconAtt)) image_Icon->SetSprite(skill == 1 ? iconHP : iconAtt);
  if (image_Skill && (skill == 1 ? skillHP : skillAtt)) image_Skill->SetSprite(skill == 1 ? skillHP : skillAtt);
  LocalSave* save = LocalSave::InstanceIfExists();
  const bool pass = save != nullptr && save->mBattlePass() != nullptr && save->mBattlePass()->passUnlocked;
  if (buttonAds) {
    // Hides the button's whole parent group, not just the button, for a player whose battle pass
    // is unlocked.
    if (engine::Transform* group = buttonAds->transform()->parent()) group->gameObject()->SetActive(!pass);
  }
}

// Relies on skill as rolled by OnOpen, so the boost matches the one shown.
void EventUselessSifuUICtrl::Claim() {
  const char* boost = skill == 1 ? ADD_HP : ADD_ATT;
  AnalyticsManager::LogLearnSkillGame(EncounterFrame::ModeName(), "Master", "0");
  engine::Log::Info(std::string("@LOG master boost ") + boost);
  if (EntityHero* hero = EncounterFrame::Hero(); hero != nullptr && hero->m_EntityData != nullptr)
    hero->m_EntityData->ExcuteAttributes(boost);
  WindowUI::CloseWindow(WindowID::WindowID_EventUselessSifu);
}

void EventUselessSifuUICtrl::OnClose() {
  mVideo.Stop();
  mPause.Resume();
  EncounterFrame::ReportClose(WindowID::WindowID_EventUselessSifu);
  // Claim closes the window too, and nothing here tells a claim from a refusal, so the hero's
  // event is raised in both cases.
  if (EntityHero* hero = EncounterFrame::Hero(); hero != nullptr && hero->OnMissSifu.Count() > 0) hero->OnMissSifu.Invoke();
}

void EventUselessSifuUICtrl::OnLanguageChange() {
  SetText(texttitle, UiTexts::Get("Event_sifu_title"));
  SetText(texttitle2, UiTexts::Get("Event_sifu_meet"));
  SetText(textGet, UiTexts::Get("Main_get"));
  SetText(textClaim, UiTexts::Get("adharvest_button"));
  SetText(textWatchAds, UiTexts::Get("UI_WatchAds"));
  SetText(textRemoveAdsWithBp, UiTexts::Get("Event_sifu_buy_BP"));
}
