/*
 * Drives two battle HUDs: the full level HUD and a reduced one with the pause button, room changes
 * and the battle's start and end. Opening subscribes to the mode's room changes, starts music and
 * camera and finally sets the game state to Gaming; closing removes the subscription and then
 * releases the battle. In between, the level HUD reacts to notifications by name and passes their
 * data to the widgets. Level-ups go through a queue, levelupCount with mLevelUpLevels, so that one
 * skill choice is open at a time.
 */
#include "src/screens/battle/BattleLevelUICtrl.h"

#include <algorithm>
#include <any>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/ProgressAniManager.h"
#include "src/battle/present/CameraControlM.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/GameTools.h"
#include "src/core/LocalObjctPool.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/battle/BattleHudWidgets.h"
#include "src/screens/battle/BattleMusic.h"
#include "src/screens/battle/BattleScreenLinks.h"
#include "src/screens/battle/ChooseSkillProxy.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowUI.h"

namespace {
constexpr const char* kGoldCache = "GoldText";
constexpr int32_t kLevelUpSound = 5000007;
constexpr float kLevelUpDelay = 0.8f;
constexpr int32_t kChooseLevelUp = 0;  // ChooseSkillProxy's transfer type eLevelUp

ReleaseModeManager* ModeDriver() {
  ReleaseManager* release = GameLogic::Release();
  return release ? release->Mode() : nullptr;
}

bool NeedGuide() { return BattleLinks::Get().BattleNeedGuide(); }

// The battle's end, shared by the HUDs: game state Over, every per-battle object released.
void EndBattle() {
  BattleLogic::SetGameState(GameLogic::EGameState::Over);
  if (ReleaseManager* release = GameLogic::Release()) release->Release();
}

void StartBattleLook() {
  BattleMusic::Play();
  if (CameraControlM* camera = CameraControlM::Instance()) camera->PlayStartAnimate(nullptr);
}

// any_cast on a pointer gives null for an empty body or another type instead of throwing. The type
// must match exactly: an int body is not read as a float.
template <typename T>
const T* BodyAs(const Notification& n) {
  return std::any_cast<T>(&n.Body);
}
}  // namespace

// --- BattleLevelUICtrl ---

BattleLevelUICtrl::~BattleLevelUICtrl() { seq_levelup.Kill(); }

void BattleLevelUICtrl::OnInit() {
  if (copyGold) {
    mGoldPool = LocalObjctPool::Create(transform());
    mGoldPool->CreateCache(kGoldCache, copyGold.get());
  }
  if (copyitems) copyitems->SetActive(false);
}

void BattleLevelUICtrl::OnOpen() {
  // A battle left with a choice pending must not hold back the next battle's first choice.
  levelupCount = 0;
  mLevelUpLevels.clear();
  BattleModuleData* data = BattleLinks::Get().BattleData();
  // Only level mode logs a game start here. GetEquipString has to return at least two entries, as
  // the first two are read.
  if (data != nullptr && data->GetMode() == GameMode::eLevel) {
    LocalSave* save = LocalSave::Instance();
    const std::vector<std::string> gear = save->mEquip()->GetEquipString();
    AnalyticsManager::LogGameStart("eWorld", data->Level_CurrentChapter(), gear[0], gear[1],
                                          save->mHero()->GetHeroString());
  }
  InitUI();
}

// StartGame comes last, so the state turns to Gaming only after the widgets are reset and the room
// handler is in place.
void BattleLevelUICtrl::InitUI() {
  engine::Log::Debug("@LOG BattleLevelUICtrl.InitUI");
  if (mAchieveCtrl) mAchieveCtrl->Show(false);
  if (mGoldCtrl) mGoldCtrl->gameObject()->SetActive(true);
  WindowUI::CloseCurrency();
  ShowPauseButton();
  SubscribeNextRoom();
  StartBattleLook();
  if (mExpCtrl) mExpCtrl->Init();
  if (mHPCtrl) mHPCtrl->Init();
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    // The count is 1 if a revival video is ready at this moment, else 0; a video that becomes
    // ready later does not raise it here.
    save->UserInfo_SetRebornCount(BattleScreenLinks::Get().RevivalVideoReady() ? 1 : 0);
  }
  UpdateGold();
  ShowBossHP(false);
  StartGame();
}

void BattleLevelUICtrl::ShowPauseButton() {
  if (!Button_Pause) return;
  Button_Pause->gameObject()->SetActive(!NeedGuide());
  Button_Pause->onClick = [this] { OnClickPause(); };
}

void BattleLevelUICtrl::SubscribeNextRoom() {
  // Dropping the old handler first keeps a reopened HUD from being called twice per room.
  UnsubscribeNextRoom();
  if (ReleaseModeManager* mode = ModeDriver()) {
    mNextRoomToken = mode->OnGotoNextRoom.Add([this](const RoomGenerateBase::Room& room) { OnGotoNextRoom(room); });
    mNextRoomSubscribed = true;
  }
}

void BattleLevelUICtrl::UnsubscribeNextRoom() {
  if (!mNextRoomSubscribed) return;
  // The flag falls even when the mode is gone, since there is then nothing left to remove the
  // handler from.
  mNextRoomSubscribed = false;
  if (ReleaseModeManager* mode = ModeDriver()) mode->OnGotoNextRoom.Remove(mNextRoomToken);
}

void BattleLevelUICtrl::StartGame() { BattleLogic::SetGameState(GameLogic::EGameState::Gaming); }

void BattleLevelUICtrl::OnClickPause() { WindowUI::ShowWindow(WindowID::WindowID_Pause); }

void BattleLevelUICtrl::OnGotoNextRoom(const RoomGenerateBase::Room&) {
  if (Button_Pause) Button_Pause->gameObject()->SetActive(!NeedGuide());
}

void BattleLevelUICtrl::UpdateGold() {
  if (mGoldCtrl) mGoldCtrl->UpdateGold();
}

// The boss bar and the experience bar take turns: showing one hides the other, though bDropExp can
// keep the experience bar hidden.
void BattleLevelUICtrl::ShowBossHP(bool show) {
  if (mHPCtrl) mHPCtrl->Show(show);
  if (mExpCtrl) mExpCtrl->Show(!show);
}

// Built on the first wave notification and then kept until OnClose destroys it; it starts hidden
// because SetInfo decides whether it shows.
void BattleLevelUICtrl::init_level_wave() {
  if (mLevelWaveCtrl) return;
  engine::GameObject* o = engine::Resources::Instantiate(WavePath);
  if (o == nullptr) return;
  engine::Transform* parent = mExpCtrl ? mExpCtrl->transform()->parent() : transform();
  GameTools::SetParentNormal(o->transform(), parent);
  mLevelWaveCtrl = o->GetComponent<BattleLevelWaveCtrl>();
  if (mLevelWaveCtrl && mLevelWaveCtrl->child) mLevelWaveCtrl->child->SetActive(false);
}

// Calls LevelUp on the hero, then opens the choice after 0.8 s. It runs once for each queued
// level: first from the notification, then from each closing choice.
void BattleLevelUICtrl::OpenLevelUpUI() {
  if (EntityHero* hero = BattleLogic::Self()) hero->LevelUp();
  seq_levelup.Kill();
  seq_levelup = engine::Tweens::NewSequence();
  const int32_t level = mLevelUpLevels.empty() ? 0 : mLevelUpLevels.front();
  // Captures the level by value, as the queue can change during the delay, and opens nothing if
  // the game is no longer running by then.
  seq_levelup.AppendInterval(kLevelUpDelay).AppendCallback([level] {
    if (!GameLogic::InGame()) return;
    ChooseSkillProxy::Register(kChooseLevelUp, level);
    WindowUI::ShowWindow(WindowID::WindowID_ChooseSkill);
  });
}

// Say 4, 5 and 6 are queued. The first choice is for 4; closing it drops 4, leaves a count of 2
// and opens 5, then 6, and the third close brings the count to 0.
void BattleLevelUICtrl::OnCloseLevelUpUI() {
  levelupCount = std::max(0, levelupCount - 1);
  if (!mLevelUpLevels.empty()) mLevelUpLevels.pop_front();
  if (levelupCount >= 1) OpenLevelUpUI();
}

// A challenge shows the achievement strip in place of the gold; the module data gets the parent
// object for its UI, or null without one.
void BattleLevelUICtrl::challenge_init() {
  if (mAchieveCtrl) mAchieveCtrl->Show(true);
  if (mGoldCtrl) mGoldCtrl->gameObject()->SetActive(false);
  if (BattleModuleData* data = BattleLinks::Get().BattleData()) {
    data->Challenge_SetUIParent(challenge_parent ? challenge_parent->gameObject() : nullptr);
  }
}

void BattleLevelUICtrl::CacheGoldText(engine::GameObject* item) {
  if (mGoldPool != nullptr) mGoldPool->EnQueue(kGoldCache, item);
}

void BattleLevelUICtrl::OnHandleNotification(const Notification& n) {
  const std::string& name = n.Name;
  if (name == NotifyConst::BATTLE_GET_GOLD) {
    UpdateGold();
  } else if (name == NotifyConst::BATTLE_GAMEOVER) {
    WindowUI::ShowWindow(WindowID::WindowID_GameOver);
  } else if (name == NotifyConst::BATTLE_UI_BOSSHP_UPDATE) {
    if (!mHPCtrl) return;
    const float* value = BodyAs<float>(n);
    // Shown first, as UpdateBossHP hides it again at 0; the experience bar then returns. A missing
    // body counts as 0.
    ShowBossHP(true);
    mHPCtrl->UpdateBossHP(value ? *value : 0.0f);
    if (!mHPCtrl->IsShow() && mExpCtrl) mExpCtrl->Show(true);
  } else if (name == NotifyConst::BATTLE_EXP_UP) {
    ProgressAniManager* const* manager = BodyAs<ProgressAniManager*>(n);
    // The callback below holds its own Ref to the bar and tests it, so a progress animation can
    // outlast the bar.
    if (manager == nullptr || *manager == nullptr || !mExpCtrl) return;
    (*manager)->updatecallback = [bar = mExpCtrl](ProgressAniManager::ProgressTransfer& transfer) {
      if (bar) bar->update_ui(transfer);
    };
  } else if (name == NotifyConst::BATTLE_LEVEL_UP) {
    UiLinks::Get().PlaySound(kLevelUpSound);
    EntityHero* hero = BattleLogic::Self();
    const EntityData* data = hero ? hero->m_EntityData.get() : nullptr;
    // The level the bar has just passed. One gain of several levels sends this once per level while the
    // entity data already holds the last of them: each choice, and the bar, name their own step.
    const ProgressAniManager* bar = data ? data->exp_data.get() : nullptr;
    // The level comes from the bar's step during a level-up, else from the entity data, else it is
    // 1.
    const int32_t level = bar && bar->mTransfer.islevelup ? bar->mTransfer.currentlevel : data ? data->Level : 1;
    ++levelupCount;
    mLevelUpLevels.push_back(level);
    if (mExpCtrl) mExpCtrl->SetLevel(level);
    // Only the first pending level opens the choice; later ones wait for OnCloseLevelUpUI.
    if (levelupCount == 1) OpenLevelUpUI();
  } else if (name == NotifyConst::BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE) {
    OnCloseLevelUpUI();
  } else if (name == NotifyConst::BATTLE_ROOM_TYPE) {
    const auto* type = BodyAs<RoomGenerateBase::RoomType>(n);
    // A missing body is treated like a room without a boss, so the boss bar goes.
    if (type == nullptr || *type != RoomGenerateBase::RoomType::eBoss) ShowBossHP(false);
  } else if (name == NotifyConst::Mode_Level::Currency_BattleKey) {
    const bool* show = BodyAs<bool>(n);
    if (show != nullptr && *show) {
      WindowUI::ShowCurrency(WindowID::WindowID_CurrencyBattleKey);
    } else {
      WindowUI::CloseCurrency();
    }
  } else if (name == NotifyConst::BattleUI::level_wave_update) {
    const auto* data = BodyAs<BattleLevelWaveData>(n);
    if (data == nullptr) return;
    init_level_wave();
    if (mLevelWaveCtrl) mLevelWaveCtrl->SetInfo(*data);
  }
}

// Answers with the gold icon's position; otherwise the result is empty, so a caller has to check
// before casting.
std::any BattleLevelUICtrl::OnGetEvent(const std::string& eventName) {
  if (eventName == "Event_GetGoldPosition" && Image_Gold) return Image_Gold->transform()->position();
  return {};
}

void BattleLevelUICtrl::OnClose() {
  if (mHPCtrl) mHPCtrl->DeInit();
  seq_levelup.Kill();
  if (mExpCtrl) mExpCtrl->DeInit();
  if (mGoldPool != nullptr) mGoldPool->Collect(kGoldCache);
  // Has to come before EndBattle: the handler is removed through the mode, which is reached
  // through the ReleaseManager that EndBattle releases.
  UnsubscribeNextRoom();
  levelupCount = 0;
  mLevelUpLevels.clear();
  EndBattle();
  // Destroyed and cleared so that init_level_wave builds a new counter in the next battle.
  if (mLevelWaveCtrl) {
    engine::Object::Destroy(mLevelWaveCtrl->gameObject());
    mLevelWaveCtrl = nullptr;
  }
}

// --- BattleTestHeroUICtrl ---

BattleTestHeroUICtrl::~BattleTestHeroUICtrl() = default;

void BattleTestHeroUICtrl::ShowPauseButton() {
  if (!Button_Pause) return;
  Button_Pause->gameObject()->SetActive(!NeedGuide());
  Button_Pause->onClick = [this] { OnClickPause(); };
}

void BattleTestHeroUICtrl::OnInit() { ShowPauseButton(); }

void BattleTestHeroUICtrl::OnOpen() {
  WindowUI::CloseCurrency();
  ShowPauseButton();
  // A second open without a close would otherwise leave two handlers.
  if (mNextRoomSubscribed) {
    if (ReleaseModeManager* mode = ModeDriver()) mode->OnGotoNextRoom.Remove(mNextRoomToken);
  }
  if (ReleaseModeManager* mode = ModeDriver()) {
    mNextRoomToken = mode->OnGotoNextRoom.Add([this](const RoomGenerateBase::Room& room) { OnGotoNextRoom(room); });
    mNextRoomSubscribed = true;
  }
  StartBattleLook();
  StartGame();
}

// The handler captures this, so it must go here, and before EndBattle releases what ModeDriver
// goes through.
void BattleTestHeroUICtrl::OnClose() {
  if (mNextRoomSubscribed) {
    mNextRoomSubscribed = false;
    if (ReleaseModeManager* mode = ModeDriver()) mode->OnGotoNextRoom.Remove(mNextRoomToken);
  }
  EndBattle();
}

// Handles just the game over and the battle-key currency; a missing body closes the currency.
void BattleTestHeroUICtrl::OnHandleNotification(const Notification& n) {
  if (n.Name == NotifyConst::BATTLE_GAMEOVER) {
    WindowUI::ShowWindow(WindowID::WindowID_GameOver);
  } else if (n.Name == NotifyConst::Mode_Level::Currency_BattleKey) {
    const bool* show = BodyAs<bool>(n);
    if (show != nullptr && *show) {
      WindowUI::ShowCurrency(WindowID::WindowID_CurrencyBattleKey);
    } else {
      WindowUI::CloseCurrency();
    }
  }
}

void BattleTestHeroUICtrl::OnClickPause() { WindowUI::ShowWindow(WindowID::WindowID_Pause); }

void BattleTestHeroUICtrl::OnGotoNextRoom(const RoomGenerateBase::Room&) {
  if (Button_Pause) Button_Pause->gameObject()->SetActive(!NeedGuide());
}

void BattleTestHeroUICtrl::StartGame() { BattleLogic::SetGameState(GameLogic::EGameState::Gaming); }
