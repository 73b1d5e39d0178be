/*
 * Freezes the game while the pause window is open and redraws its contents at each opening. OnInit
 * makes the icon pool and wires the buttons once; OnOpen sets the pause and refreshes the sound
 * icon and the skill grid, and OnClose lifts the pause. The grid is filled over time by a tween
 * sequence that takes icons from the pool, so that sequence has to be killed before the icons are
 * collected and when the window closes. Leaving goes through a confirmation, then a loading screen
 * that opens the next window.
 */
#include "src/screens/battle/PauseUICtrl.h"

#include "src/battle/entity/BattleLogic.h"
#include "src/screens/battle/PauseSound.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/assets/Resources.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

// --- PauseUISkillIconCtrl ---

void PauseUISkillIconCtrl::Awake() {
  if (engine::Transform* t = transform()->Find("child/Image")) image = t->gameObject()->GetComponent<engine::Image>();
  if (engine::Transform* t = transform()->Find("child/Text")) {
    Text_SkillID = t->gameObject()->GetComponent<engine::Text>();
    t->gameObject()->SetActive(false);
  }
}

void PauseUISkillIconCtrl::Init(int32_t SkillID) {
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(SkillID);
  const int32_t icon = row ? row->SkillIcon : 0;
  // A missing table row and a row without an icon both end up as 0 here. The report does not stop
  // the setup: the sprite and the label are still set.
  if (icon == 0)
    SdkManager::Bugly_Report("PauseUISkillIconCtrl", "Init iconid == 0   skillid:" + std::to_string(SkillID));
  if (image) image->SetSprite(SpriteManager::GetSkillIcon(icon));
  if (Text_SkillID) Text_SkillID->SetText(std::to_string(SkillID));
}

// --- PauseUICtrl ---

float PauseUICtrl::ContentHeight(int32_t n) {
  // Each full row takes one Cell, plus 10 of margin; a part-filled last row adds one more Cell,
  // hence 130. Seven skills give 1 * 120 + 130 = 250, the same as ten with 2 * 120 + 10. No skills
  // give 10.
  const int32_t rows = n / Columns;
  return n % Columns == 0 ? rows * Cell + 10.0f : rows * Cell + 130.0f;
}

void PauseUICtrl::OnInit() {
  engine::GameObject* copy = engine::Resources::Instantiate(SkillLearnOnePath);
  // Without the template there is no pool; UpdateSkills then still sizes the grid, but its
  // callbacks return before placing an icon.
  if (copy != nullptr) {
    GameTools::SetParentNormal(copy, gameObject());
    copyitem = copy;
    mPool = LocalObjctPool::Create(transform());
    mPool->CreateCache<PauseUISkillIconCtrl>(copy);
    copy->SetActive(false);
  }
  if (Button_Sound) Button_Sound->onClick = [this] { OnClickSound(); };
  if (Button_Continue) Button_Continue->onClick = [this] { OnClickContinue(); };
  if (Button_Home) Button_Home->onClick = [this] { OnClickHome(); };
  if (BtnStat) BtnStat->onClick = [this] {
    if (StatBoard) StatBoard->SetActive(true);
  };
  if (BtnCloseStat) BtnCloseStat->onClick = [this] {
    if (StatBoard) StatBoard->SetActive(false);
  };
  // The statistics board is a developer's view: nothing in the game shows its button.
  if (BtnStat) BtnStat->gameObject()->SetActive(false);
  if (StatBoard) StatBoard->SetActive(false);
}

void PauseUICtrl::OnOpen() {
  GameLogic::SetPause(true);
  InitUI();
}

void PauseUICtrl::InitUI() {
  UpdateSound();
  UpdateSkills();
}

void PauseUICtrl::OnLanguageChange() {
  if (mLineCtrl) mLineCtrl->SetText(UiTexts::Get("暂停_技能学习"));
  if (Text_Title) Text_Title->SetText(UiTexts::Get("暂停_标题"));
  // The two buttons' own labels.
  for (auto [button, tid] : {std::pair{Button_Continue.get(), "暂停_继续"}, std::pair{Button_Home.get(), "暂停_主页"}}) {
    engine::Transform* t = button ? button->transform()->Find("Text") : nullptr;
    if (auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) text->SetText(UiTexts::Get(tid));
  }
}

void PauseUICtrl::UpdateSound() {
  const bool on = PauseSound::IsOn();
  if (SoundIcon) SoundIcon->SetSprite(SpriteManager::GetUICommon(on ? "Setting_On1" : "Setting_Off1"));
}

void PauseUICtrl::UpdateSkills() {
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr) return;
  // Kill comes before Collect: a sequence still running from an earlier call would go on taking
  // icons out of the pool and mix old skills into the new grid.
  seq.Kill();
  if (mPool) mPool->Collect<PauseUISkillIconCtrl>();
  std::vector<int32_t> shown;
  const SkillBattleModel& skills = LocalModelManager::Instance().SkillBattleModel();
  for (int32_t id : hero->GetSkillList()) {
    const SkillBattle* row = skills.GetBeanById(id);
    // Filtering first keeps the grid free of gaps, since the cell index k counts shown skills
    // only.
    if (row != nullptr && row->Show) shown.push_back(id);
  }
  const int32_t n = static_cast<int32_t>(shown.size());
  const float h = ContentHeight(n);
  if (mScrollRect)
    mScrollRect->movementType = n <= 2 * Columns ? engine::ScrollRect::MovementType::Clamped
                                                 : engine::ScrollRect::MovementType::Elastic;
  if (mScrollContent) {
    mScrollContent->SetSizeDelta({mScrollContent->sizeDelta().x, h});
    mScrollContent->SetAnchoredPosition({mScrollContent->anchoredPosition().x, 0.0f});
  }
  seq = engine::Tweens::NewSequence().SetUpdate(true);
  engine::Ref<PauseUICtrl> self = this;
  for (int32_t k = 0; k < n; ++k) {
    const int32_t id = shown[static_cast<size_t>(k)];
    seq.AppendCallback([self, k, id, h] {
      // Runs later than the loop that queued it, so the window, the pool and the content are
      // checked again at that moment.
      if (!self || self->mPool == nullptr || !self->mScrollContent) return;
      PauseUISkillIconCtrl* icon = self->mPool->DeQueueWithName<PauseUISkillIconCtrl>(std::to_string(k));
      if (icon == nullptr) return;
      GameTools::SetParentNormal(icon->gameObject(), self->mScrollContent->gameObject());
      if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
        // With 7 skills h is 250, so row 0 lies at 125 - 65 = 60 and row 1 at -60; the columns run
        // from -240 to 240. Icon k = 6 is column 1 of row 1, at (-120, -60).
        const float x = -2.0f * Cell + Cell * static_cast<float>(k % Columns);
        const float y = static_cast<float>(static_cast<int32_t>(h) / 2) - 65.0f - Cell * static_cast<float>(k / Columns);
        rect->SetAnchoredPosition({x, y});
      }
      icon->Init(id);
    });
    // The wait follows the callback, so icon k appears after k * 0.1 s: the first at once, the
    // seventh after 0.6 s.
    seq.AppendInterval(RevealStep);
  }
}

void PauseUICtrl::OnClickSound() {
  if (!PauseSound::Toggle()) {
    SdkManager::Bugly_Report("PauseUI", "Sound Button error");
    return;
  }
  UpdateSound();
}

void PauseUICtrl::OnClickContinue() { WindowUI::CloseWindow(WindowID::WindowID_Pause); }

void PauseUICtrl::OnClickHome() {
  WindowUI::ShowPopWindowUI(UiTexts::Get("popwindow_returnhome_title"), UiTexts::Get("popwindow_returnhome_content"),
                            [] { LeaveBattle(); });
}

void PauseUICtrl::LeaveBattle() {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  if (data) data->SetWin(false);
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_DeInit();
  // Copied now because the lambda below runs on its own, without the battle data. If there is no
  // data, the run counts as eLevel and ends on the main window alone.
  const GameMode mode = data ? data->GetMode() : GameMode::eLevel;
  WindowUI::ShowLoading(
      [mode] {
        WindowUI::ShowWindow(WindowID::WindowID_Main);
        if (mode == GameMode::eTower) {
          LocalSave::Instance()->Modify_TowerTicket(-1, true);
          WindowUI::ShowWindow(WindowID::WindowID_Tower);
        } else if (mode == GameMode::eTestHero) {
          Facade::Instance().SendNotification(NotifyConst::MainUI::BackToTestHero);
        }
      },
      nullptr, nullptr, BattleLoadProxy::LoadingType::eMiss);
}

void PauseUICtrl::OnClose() {
  // Keeps icons still waiting for their turn from being placed in a closed window.
  seq.Kill();
  GameLogic::SetPause(false);
}
