/*
 * Drives four windows around the same prize wheel. Each opening resets the result, holds the
 * battle pause and fills the wheel with six slots, from the hero's level and skill pools, a
 * chapter's table column or the fixed reward kinds. A button or a finished video starts the spin,
 * and the wheel answers through TurnEnd. Three windows close on that answer; GameTurnTableUICtrl
 * slides on to its ad wheel instead and reports the result as it closes. Each OnClose releases the
 * pause.
 */
#include "src/screens/battle/encounters/TurnTableWindows.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/skill/GameFormManager.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/save/LocalSave.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ExpModel.h"
#include "src/tables/models/MapGoods.h"
#include "src/tables/models/SkillModels.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

using K = TurnTableType;

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// Reads a table cell as a number only if the whole text is one: "12" gives 12, but "12a" stops
// after two of three characters and gives 0. Empty text and numbers too big for an int make stoi
// throw and give 0 as well.
int32_t Whole(const std::string& text) {
  try {
    size_t used = 0;
    const int32_t v = std::stoi(text, &used);
    return used == text.size() ? v : 0;
  } catch (...) {
    return 0;
  }
}

// Outside a battle the first chapter's row is used.
int32_t Chapter() {
  BattleModuleData* data = BattleLinks::Get().BattleData();
  return data ? data->Level_CurrentChapter() : 1;
}

TurnTableData Slot(TurnTableType type, int64_t value, int32_t quality = 1) { return {0, type, quality, value}; }

void Report(const std::string& what) { SdkManager::Bugly_Report("GameTurnTableUICtrl", what + ": an Empty slot"); }

}  // namespace

// Turns a chapter's column into exactly six slots: "1,200" becomes 200 Gold, "2,5" becomes 5
// Diamond, and "1" without an amount becomes Empty. Entries past the sixth are ignored. Qualities
// pair with entries by position, which works because the wheel shuffles only later.
std::vector<TurnTableData> ChapterTurnSlots(const std::vector<std::string>& column, const std::vector<int32_t>& qualities) {
  std::vector<TurnTableData> slots;
  for (size_t i = 0; i < column.size() && i < static_cast<size_t>(GameTurnTableCtrl::TableCount); ++i) {
    const std::string& entry = column[i];
    const size_t comma = entry.find(',');
    const int32_t kind = Whole(entry.substr(0, comma));
    const int32_t amount = comma == std::string::npos ? 0 : Whole(entry.substr(comma + 1));
    const int32_t quality = i < qualities.size() ? qualities[i] : 0;
    // The amount is tested before the kind, so an unreadable amount ends as Empty; a kind other
    // than 1 counts as Diamond.
    if (amount < 1) slots.push_back(Slot(K::Empty, 0, quality));
    else slots.push_back(Slot(kind == 1 ? K::Gold : K::Diamond, amount, quality));
  }
  while (slots.size() < static_cast<size_t>(GameTurnTableCtrl::TableCount)) slots.push_back(Slot(K::Empty, 0, 0));
  return slots;
}

const std::vector<std::string>& ChapterAdTurn() {
  return LocalModelManager::Instance().ChapterStatModel().GetBeanByChapter(Chapter()).AdTurn;
}

const std::vector<std::string>& ChapterGoldTurn() {
  return LocalModelManager::Instance().ChapterStatModel().GetBeanByChapter(Chapter()).GoldTurn;
}

// --- GameTurnTableUICtrl (12) ---

bool GameTurnTableUICtrl::SkillFits(int32_t skillId) {
  if (SkillChapterModel::IsWeaponSkillID(skillId)) return false;
  const SkillBattle* row = LocalModelManager::Instance().SkillBattleModel().GetBeanById(skillId);
  if (row == nullptr) return false;
  static const char* arrows[] = {"BulletForward", "BulletBackward", "BulletContinue", "BulletForSide", "BulletSide"};
  // One attribute that changes the arrows is enough to reject the skill, whatever else it does.
  for (const std::string& attribute : row->Attributes) {
    const std::string name = MapGoods::GetGoodData(attribute).goodType;
    for (const char* a : arrows)
      if (name == a) return false;
  }
  return true;
}

// Each source adds its slot even when its lookup fails, as a reported Empty, so the list always
// holds six: three experience, one HPAdd, one skill and one event.
std::vector<TurnTableData> GameTurnTableUICtrl::InitUI() {
  std::vector<TurnTableData> contents;
  EntityHero* hero = EncounterFrame::Hero();
  const int32_t level = hero && hero->m_EntityData ? hero->m_EntityData->Level : 1;
  const Exps* exp = LocalModelManager::Instance().ExpModel().GetBeanById(level);
  if (exp == nullptr) {
    Report("no Exp row for level " + std::to_string(level));
    contents.push_back(Slot(K::Empty, 0));
    contents.push_back(Slot(K::Empty, 0));
    contents.push_back(Slot(K::Empty, 0));
  } else {
    const float e = static_cast<float>(exp->Exp);
    auto r = [](float a, float b) { return static_cast<int64_t>(GameLogic::Random(a, b)); };
    // The shares are of the experience in the level's row: with Exp 100 the big slot gets 40 to 60
    // and each small one 10 to 30, drawn separately and cut to whole numbers.
    contents.push_back(Slot(K::ExpBig, r(0.4f * e, 0.6f * e)));
    contents.push_back(Slot(K::ExpSmall, r(0.1f * e, 0.3f * e)));
    contents.push_back(Slot(K::ExpSmall, r(0.1f * e, 0.3f * e)));
  }
  contents.push_back(Slot(K::HPAdd, HPAddSkill));
  int32_t skill = hero ? hero->GetRandomSkill() : 0;
  // The limit keeps a pool of unfit skills from looping forever; after the last redraw the skill
  // is kept even if it does not fit. The skill != 0 test also guards the hero pointer, since
  // without a hero skill starts at 0.
  for (int32_t k = 0; k < SkillRedraws && skill != 0 && !SkillFits(skill); ++k) skill = hero->GetRandomSkill();
  if (skill == 0) {
    Report("the hero's skill pool is empty");
    contents.push_back(Slot(K::Empty, 0));
  } else {
    contents.push_back(Slot(K::PlayerSkill, skill));
  }
  ReleaseManager* release = GameLogic::Release();
  const int32_t eventId = release ? release->Form()->GetRandomID(GameFormManager::GameTurntable) : 0;
  if (LocalModelManager::Instance().SkillWheelModel().GetBeanById(eventId) == nullptr) {
    Report("the wheel pool gives event " + std::to_string(eventId) + " without a SkillWheel row");
    contents.push_back(Slot(K::Empty, 0));
  } else {
    // The slot keeps the event id, not the skill id; the wheel looks the skill up when it shows
    // the slot and again when it pays.
    contents.push_back(Slot(K::EventSkill, eventId));
  }
  return contents;
}

void GameTurnTableUICtrl::OnInit() {
  if (mAdTurnCtrl) {
    // The ad wheel's x is read here once and becomes the distance of the slide in OnTurnEnd.
    adx = mAdTurnCtrl->transform()->localPosition().x;
    mAdTurnCtrl->Init();
    mAdTurnCtrl->onClickClose = [] { WindowUI::CloseWindow(WindowID::WindowID_GameTurnTable); };
  }
  if (mTurnCtrl) mTurnCtrl->TurnEnd = [this](const TurnTableData& data) { OnTurnEnd(data); };
  if (Button_Start) Button_Start->onClick = [this] {
    // Hiding the button allows one press per opening; extra spins are started by the wheel itself.
    Button_Start->gameObject()->SetActive(false);
    if (mTurnCtrl) mTurnCtrl->HandleTurnEvent();
  };
}

void GameTurnTableUICtrl::OnOpen() {
  // A window closed without a spin thus reports eInvalid and not the result of its last opening.
  resultType = TurnTableType::eInvalid;
  // Undoes the slide that the last opening ended with.
  if (gameturnparent) gameturnparent->SetLocalPosition({0, 0, 0});
  EncounterFrame::PlayOpenSound();
  mPause.Hold();
  if (Button_Start) Button_Start->gameObject()->SetActive(true);
  if (mTurnCtrl) mTurnCtrl->InitGood(InitUI());
  if (mAdTurnCtrl) mAdTurnCtrl->Open();
}

void GameTurnTableUICtrl::OnTurnEnd(const TurnTableData& data) {
  resultType = data.type;
  engine::Ref<GameTurnTableUICtrl> self = this;
  engine::Sequence seq = mSeqPool.Get();
  // Waits 0.5 s, slides for 0.5 s, waits 0.5 s and then offers the close, 1.5 s in all. The slide
  // goes to the fixed x of -adx, so an extra spin that runs this again ends at the same place.
  seq.SetUpdate(true);
  seq.AppendInterval(0.5f);
  if (gameturnparent)
    seq.Append(engine::TransformTweens::LocalMoveX(gameturnparent.get(), -adx, 0.5f).SetEase(engine::Ease::OutBack));
  seq.AppendInterval(0.5f);
  seq.AppendCallback([self] {
    if (self && self->mAdTurnCtrl) self->mAdTurnCtrl->show_close(true);
  });
}

void GameTurnTableUICtrl::OnClose() {
  if (mAdTurnCtrl) mAdTurnCtrl->Deinit();
  // Stops a slide still under way, which would otherwise show the close button on a closed window.
  mSeqPool.Clear();
  mPause.Resume();
  EncounterFrame::ReportClose(WindowID::WindowID_GameTurnTable, resultType);
}

void GameTurnTableUICtrl::OnLanguageChange() {
  SetText(Text_Title, UiTexts::Get("GameTurn_Title"));
  SetText(Text_Start, UiTexts::Get("开始"));
  if (mAdTurnCtrl) mAdTurnCtrl->OnLanguageChange();
}

// --- EventAdTurnTableUICtrl (70) ---

void EventAdTurnTableUICtrl::OnInit() {
  if (Button_Cancel) Button_Cancel->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EventAdTurnTable); };
  // The spin belongs to a completed "TurnTable" video; without one the tip says so.
  if (Button_Ad) Button_Ad->onClick = [] { EncounterFrame::ShowVideo(Placement, ""); };
  if (mTurnCtrl) mTurnCtrl->TurnEnd = [this](const TurnTableData& data) {
    resultType = data.type;
    WindowUI::CloseWindow(WindowID::WindowID_EventAdTurnTable);
  };
}

void EventAdTurnTableUICtrl::OnOpen() {
  bStartTurn = false;
  resultType = TurnTableType::eInvalid;
  EncounterFrame::PlayOpenSound();
  mPause.Hold();
  mVideo.Start(Placement, [this] { OnVideo(); });
  ShowButtons(true);
  if (mTurnCtrl) mTurnCtrl->InitGood(ChapterTurnSlots(ChapterAdTurn(), qualities));
}

void EventAdTurnTableUICtrl::OnVideo() {
  // One spin per opening: a second finished video is ignored. The ad use is booked only past this
  // check, so a video that starts no spin is not counted.
  if (bStartTurn || !mTurnCtrl) return;
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleAd_Use();
  // With both buttons hidden the player cannot cancel a running spin; TurnEnd closes the window.
  ShowButtons(false);
  bStartTurn = true;
  mTurnCtrl->Init();
}

void EventAdTurnTableUICtrl::ShowButtons(bool show) {
  if (Button_Cancel) Button_Cancel->gameObject()->SetActive(show);
  if (Button_Ad) Button_Ad->gameObject()->SetActive(show);
}

void EventAdTurnTableUICtrl::OnClose() {
  mPause.Resume();
  mVideo.Stop();
}

void EventAdTurnTableUICtrl::OnLanguageChange() {
  SetText(Text_Title, UiTexts::Get("GameTurn_Title"));
  SetText(Text_Turn, UiTexts::Get("event_ad_turntable_turn"));
}

// --- EventRewardTurnUICtrl (35) ---

void EventRewardTurnUICtrl::OnInit() {
  if (Button_Close) Button_Close->onClick = [] { WindowUI::CloseWindow(WindowID::WindowID_EventRewardTurn); };
  if (Button_Start) Button_Start->onClick = [this] {
    Button_Start->gameObject()->SetActive(false);
    if (mTurnCtrl) mTurnCtrl->Init();
  };
  if (mTurnCtrl) mTurnCtrl->TurnEnd = [this](const TurnTableData& data) {
    resultType = data.type;
    WindowUI::CloseWindow(WindowID::WindowID_EventRewardTurn);
  };
}

void EventRewardTurnUICtrl::OnOpen() {
  resultType = TurnTableType::eInvalid;
  if (mGoldCtrl) {
    // The price is for display; the start button spins without charging it.
    mGoldCtrl->SetCurrencyType(2);
    mGoldCtrl->SetValue(ShownPrice);
  }
  EncounterFrame::PlayOpenSound();
  mPause.Hold();
  if (Button_Start) Button_Start->gameObject()->SetActive(true);
  std::vector<TurnTableData> slots;
  // Walks the six reward kinds upwards from Reward_Gold2, so i = 0 gives Reward_Gold2 itself.
  // Their value stays 0 because the kind alone is the prize.
  for (int32_t i = 0; i < GameTurnTableCtrl::TableCount; ++i)
    slots.push_back(Slot(TurnTableType{static_cast<int32_t>(K::Reward_Gold2) + i}, 0, qualities[static_cast<size_t>(i)]));
  if (mTurnCtrl) mTurnCtrl->InitGood(slots);
}

void EventRewardTurnUICtrl::OnClose() { mPause.Resume(); }

void EventRewardTurnUICtrl::OnLanguageChange() { SetText(Text_Title, UiTexts::Get("GameTurn_Title")); }

// --- EventFirstGoldUICtrl (61) ---

void EventFirstGoldUICtrl::OnInit() {
  // No other button is wired here, so the window closes through TurnEnd once the wheel has
  // stopped.
  if (Button_Start) Button_Start->onClick = [this] {
    Button_Start->gameObject()->SetActive(false);
    if (mTurnCtrl) mTurnCtrl->Init();
  };
  if (mTurnCtrl) mTurnCtrl->TurnEnd = [this](const TurnTableData& data) {
    resultType = data.type;
    WindowUI::CloseWindow(WindowID::WindowID_EventFirstGold);
  };
}

void EventFirstGoldUICtrl::OnOpen() {
  resultType = TurnTableType::eInvalid;
  EncounterFrame::PlayOpenSound();
  // The save is updated as the window opens, before the spin, so it does not depend on the result.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateGoldTurn();
  mPause.Hold();
  if (Button_Start) Button_Start->gameObject()->SetActive(true);
  if (mTurnCtrl) mTurnCtrl->InitGood(ChapterTurnSlots(ChapterGoldTurn(), qualities));
}

void EventFirstGoldUICtrl::OnClose() { mPause.Resume(); }

void EventFirstGoldUICtrl::OnLanguageChange() {
  SetText(Text_Title, UiTexts::Get("GameTurn_Title"));
  SetText(Text_Start, UiTexts::Get("开始"));
}
