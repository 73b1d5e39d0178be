/*
 * Runs the skill choice as a three-reel slot machine. InitUI takes the saved or newly drawn
 * skills, spreads them over nine icons and starts the three columns; every icon then moves itself
 * in Update. The middle icon of the last reel sends the end notification, on which the window
 * lifts its click block. A click on a card reaches that reel's middle icon, which teaches the
 * skill and sends its id back to the window; the window adds it and closes. OnClose resumes the
 * game and, for a level-up, tells the hero and the room.
 */
#include "src/screens/battle/ChooseSkillUICtrl.h"

#include "engine/platform/AdvertService.h"

#include <algorithm>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/room/GameManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/room/RoomGenerateBase.h"
#include "src/battle/room/RoomMapFormat.h"
#include "src/battle/BattleLinks.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/online/AnalyticsManager.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/BattleScreensThin.h"
#include "src/ui/ButtonCtrl.h"
#include "src/ui/Facade.h"
#include "src/ui/Notification.h"
#include "src/ui/NotifyConst.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/TipsManager.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiLinks.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowUI.h"

namespace {

constexpr int32_t kSoundPass = 1000005;  // an icon crosses the middle line
constexpr int32_t kSoundStop = 1000006;  // a reel's middle icon stops
constexpr int32_t kReelCount = 3;
constexpr int32_t kBaseSteps = 10;       // reel k spins kBaseSteps + kStepsPerReel * k steps
constexpr int32_t kStepsPerReel = 5;
constexpr int32_t kMiddleRow = 1;
constexpr const char* kRefreshPlacement = "RefreshSkill";
constexpr const char* kRefreshSwitch = "refresh_skill_byAds";
constexpr const char* kAdSourceRefresh = "eSkillRefresh";

// Accepts one or two digits, so "2" gives 2 and "12" gives 12. An empty name, a longer one or one
// with any other character gives 0, which cannot be told apart from a real "0".
int32_t ParseIndex(const std::string& name) {
  if (name.empty() || name.size() > 2) return 0;
  int32_t v = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

const char* TypeName(ChooseSkillProxy::ChooseSkillType t) {
  return t == ChooseSkillProxy::ChooseSkillType::eFirstJoin ? "eFirstJoin" : "eLevelUp";
}

BattleModuleData* Data() { return BattleLinks::Get().BattleData(); }

}  // namespace

// Any type other than 1 counts as a level-up.
void ChooseSkillProxy::Register(int32_t type, int32_t level) {
  Transfer t;
  t.type = type == 1 ? ChooseSkillType::eFirstJoin : ChooseSkillType::eLevelUp;
  t.level = level;
  Facade::Instance().RegisterProxy(std::make_shared<ChooseSkillProxy>(t));
}

// --- ChooseSkillOneCtrl ---

void ChooseSkillOneCtrl::Awake() {
  rectt = gameObject()->GetComponent<engine::RectTransform>();
  if (!image) image = gameObject()->GetComponent<engine::Image>();
  // The object's name gives the icon its row in the reel: 0 above the middle, 1 in it, 2 below.
  index = ParseIndex(gameObject()->name());
}

// Must come before AddAction: it clears the spin flags, so calling it afterwards would stop a
// started reel.
void ChooseSkillOneCtrl::Init(int32_t id, engine::Text* nameText, const ChooseSkillProxy::Transfer& transfer) {
  skillid = id;
  text = nameText;
  mTransfer = transfer;
  allspeed = 0.0f;
  bStart = bLast = bRevert = false;
  mRevertState = 0;
  if (image) {
    // An empty reel's icons draw nothing; they keep spinning so the reels still end in turn.
    image->SetSprite(id != 0 ? SpriteManager::GetSkillIconByID(id) : nullptr);
    image->SetEnabled(id != 0);
  }
  // Row 0 starts at +RowHeight, row 1 at 0 and row 2 at -RowHeight.
  ModifyPositionY((1 - index) * RowHeight);
}

void ChooseSkillOneCtrl::AddAction(int32_t column, int32_t count, std::function<void()> callback) {
  mRandomName = std::move(callback);
  // Each step moves an icon down one row, and three rows make a full turn. After 10 steps icon 0
  // is in the middle, (10 + 0) % 3 = 1; after 15 steps icon 1 is, and after 20 steps icon 2.
  // InitUI places its offers to match, so the step counts cannot change alone.
  endindex = (count + index) % 3;
  endposy = (1 - endindex) * RowHeight;
  mColumn = column;
  mCount = count;
  bStart = true;
  bLast = false;
  bRevert = false;
  mRevertState = 0;
}

float ChooseSkillOneCtrl::PositionY() const { return rectt ? rectt->anchoredPosition().y : 0.0f; }

void ChooseSkillOneCtrl::ModifyPositionY(float y) {
  if (rectt) rectt->SetAnchoredPositionY(y);
}

void ChooseSkillOneCtrl::Modify(float y) { ModifyPositionY(Wrap(y)); }

float ChooseSkillOneCtrl::Wrap(float y) {
  while (y <= -StepHeight) y += 3 * StepHeight;
  return y;
}

// Three phases, one per frame at most: bStart spins, bLast lands the icon in its final row,
// bRevert lets the middle icon dip below its place and return.
void ChooseSkillOneCtrl::Update() {
  // The distance for this frame, one StepHeight every `time` seconds. Unscaled, because the game
  // is paused during the choice.
  const float d = engine::Time::unscaledDeltaTime() / time * StepHeight;
  if (bStart) {
    const float y0 = Wrap(PositionY());
    Modify(y0 - d);
    // The product is zero or negative when the icon touched or crossed y = 0 in this frame. It
    // uses the position before wrapping; a wrapped one would hide the crossing.
    if (y0 * (y0 - d) <= 0.0f) UiLinks::Get().PlaySound(kSoundPass);
    allspeed += d;
    // Counts whole steps and carries the rest over: a frame of 2.5 steps takes 2 from mCount and
    // keeps half a step. Without the carry, the length of the spin would depend on the frame rate.
    while (allspeed >= StepHeight) {
      allspeed -= StepHeight;
      mCount -= 1;
    }
    // The name flickers on every third frame only. All three icons of a column carry this
    // callback.
    if (engine::Time::frameCount() % 3 == 0 && mRandomName) mRandomName();
    if (mCount < 1) {
      bStart = false;
      bLast = true;
    }
  } else if (bLast) {
    bLast = false;
    // The two icons that end outside the middle snap to their row and are finished; only the
    // middle one sets the name, plays the stop sound and bounces.
    if (endindex != kMiddleRow) {
      ModifyPositionY(endposy);
      return;
    }
    bRevert = true;
    mRevertState = 0;
    // Replaces the last random name with that of the offered skill.
    if (text) text->SetText(skillid != 0 ? UiLinks::Get().GetSkillName(skillid) : "");
    UiLinks::Get().PlaySound(kSoundStop);
    // One icon per choice passes both tests, so the end is announced once. The last reel has the
    // most steps, so the others have fewer left to run.
    if (mColumn == kReelCount - 1) Facade::Instance().SendNotification(NotifyConst::BATTLE_CHOOSESKILL_ACTION_END);
  } else if (bRevert) {
    if (mRevertState == 0) {
      const float y = PositionY() - d;
      ModifyPositionY(y);
      // Falls at full speed until more than Overshoot below its place, then climbs back at half
      // speed.
      if (y < endposy - Overshoot) mRevertState = 1;
    } else {
      const float half = d / 2.0f;
      const float y = PositionY() + half;
      // Snaps to the exact place on reaching it, and also when the frame's move is too small to
      // get there, such as with no time passed.
      if (half < 0.001f || y >= endposy) {
        ModifyPositionY(endposy);
        bRevert = false;
        mRevertState = 0;
      } else {
        ModifyPositionY(y);
      }
    }
  }
}

void ChooseSkillOneCtrl::OnClick() {
  // Only an icon at rest in the middle row may be picked. bRevert is not tested, so a click during
  // the final bounce counts.
  if (endindex != kMiddleRow || bStart || bLast || skillid == 0) return;  // 0: a reel left empty
  BattleModuleData* data = Data();
  const char* mode = data ? RoomMapFormat::ModeName(data->GetMode()) : "";
  AnalyticsManager::LogLearnSkillGame(mode ? mode : "", TypeName(mTransfer.type), std::to_string(skillid));
  // The hero learns the skill and the save records it before the notification, whose handler
  // closes the window.
  if (EntityHero* hero = BattleLogic::Self()) hero->LearnSkill(skillid);
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateLearnSkill(skillid);
  // The body has to be an int32_t, as the window's any_cast ignores another type.
  Facade::Instance().SendNotification(NotifyConst::BATTLE_CHOOSESKILL_SKILL_CHOOSE, skillid);
}

// --- ChooseSkillColumnCtrl ---

void ChooseSkillColumnCtrl::Awake() {
  // The reel's number is the name of the object three levels above it ("0", "1", "2").
  engine::Transform* up = transform();
  for (int i = 0; i < 3 && up != nullptr; ++i) up = up->parent();
  index = up ? ParseIndex(up->gameObject()->name()) : 0;
  list.clear();
  for (const char* name : {"0", "1", "2"}) {
    engine::Transform* t = transform()->Find(name);
    // A missing child leaves a null entry, so a position in the list still matches its row.
    list.push_back(t ? t->gameObject()->GetComponent<ChooseSkillOneCtrl>() : nullptr);
  }
}

void ChooseSkillColumnCtrl::Init(int32_t count, engine::Text* nameText) {
  text = nameText;
  // Names are kept for one spin only.
  mNames.clear();
  engine::Ref<ChooseSkillColumnCtrl> self = this;
  for (auto& one : list) {
    if (!one) continue;
    // The callback is held by the icons, so it tests a Ref to the column rather than using a bare
    // this.
    one->AddAction(index, count, [self] {
      if (self) self->RandomName();
    });
  }
}

void ChooseSkillColumnCtrl::RandomName() {
  EntityHero* hero = BattleLogic::Self();
  // With no hero, no text or an empty pool there is nothing to draw a name from.
  if (hero == nullptr || !text || hero->SkillPool().empty()) return;
  if (!list.empty() && list[0] && list[0]->skillid == 0) return;  // an empty reel names nothing
  const int32_t skill = hero->GetRandomSkill();
  // A skill's name is looked up the first time it is drawn and reused for the rest of the spin, as
  // several draws a second come through here.
  auto known = std::find_if(mNames.begin(), mNames.end(), [skill](const auto& entry) { return entry.first == skill; });
  if (known == mNames.end()) known = mNames.insert(mNames.end(), {skill, UiLinks::Get().GetSkillName(skill)});
  text->SetText(known->second);
}

// --- ChooseSkillButtonCtrl ---

void ChooseSkillButtonCtrl::Awake() {
  list.clear();
  for (const char* name : {"fg/child/columnctrl/0", "fg/child/columnctrl/1", "fg/child/columnctrl/2"}) {
    engine::Transform* t = transform()->Find(name);
    list.push_back(t ? t->gameObject()->GetComponent<ChooseSkillOneCtrl>() : nullptr);
  }
}

void ChooseSkillButtonCtrl::OnClick() {
  // All three icons are asked, but their final rows differ, so at most the middle one passes its
  // own test.
  for (auto& one : list)
    if (one) one->OnClick();
}

// --- ChooseSkillUICtrl ---

void ChooseSkillUICtrl::OnInit() {
  // Buttons and their handlers are paired by position; extra entries in the longer list get no
  // handler.
  for (size_t k = 0; k < skillbutton.size() && k < chooseskillbutton.size(); ++k) {
    if (!skillbutton[k]) continue;
    engine::Ref<ChooseSkillButtonCtrl> forward = chooseskillbutton[k];
    skillbutton[k]->onClick = [forward] {
      if (forward) forward->OnClick();
    };
  }
  if (buttonAds) buttonAds->onClick = [this] { OnClickRefresh(); };
}

void ChooseSkillUICtrl::OnOpen() {
  // The battle's toasts (a skill charged) leave the cards and their names readable.
  if (engine::Transform* cards = transform()->Find("skills"))
    TipsManager::Instance().KeepClearOf(dynamic_cast<engine::RectTransform*>(cards));
  // Keeps a reopened window from adding a second handler, which would redraw twice for one reward.
  if (mRewardToken == 0) {
    engine::Ref<ChooseSkillUICtrl> self = this;
    mRewardToken = engine::AdvertService::OnRewardedVideoAdRewarded += [self](const std::string& placement) {
      if (self) self->OnAdReward(placement);
    };
  }
  // The refresh is offered only if a video is ready, its placement is not capped and the remote
  // switch is on; an unfetched switch counts as off.
  isAdsAvailable = engine::AdvertService::IsRewardedVideoAvailable() &&
                   !engine::AdvertService::IsRewardedVideoPlacementCapped(kRefreshPlacement) &&
                   BattleScreensThin::GetBoolConfig(kRefreshSwitch, false);
  // An empty mTransfer means no choice is open. If no proxy is found it stays empty and the game
  // is not paused, and OnClose then resumes nothing.
  mTransfer.reset();
  std::shared_ptr<Proxy> proxy = Facade::Instance().RetrieveProxy(ChooseSkillProxy::NAME);
  const auto* transfer = proxy ? std::any_cast<ChooseSkillProxy::Transfer>(&proxy->Data) : nullptr;
  if (transfer == nullptr) return;
  mTransfer = *transfer;
  GameLogic::SetPause(true);
  InitUI();
}

void ChooseSkillUICtrl::SetAnimators(bool enabled) {
  for (engine::Animator* a : {Ani_bg.get(), Ani_skill.get(), Ani_level.get(), Ani_content.get()})
    if (a) a->SetEnabled(enabled);
}

// Runs at opening and again after a rewarded refresh, so it puts every piece of the display back
// to its starting state itself.
void ChooseSkillUICtrl::InitUI() {
  finalSkillSet.clear();
  EntityHero* hero = BattleLogic::Self();
  if (hero == nullptr || !mTransfer) return;
  if (buttonAds) buttonAds->gameObject()->SetActive(false);
  for (auto& t : mSkillDescriton)
    if (t) t->gameObject()->SetActive(false);
  SetAnimators(true);
  // The level comes from the opener if above 0, else from the hero, else it is 1. It is stored
  // because the title and the level-up event at closing both use it.
  level = mTransfer->level > 0 ? mTransfer->level : hero->m_EntityData ? hero->m_EntityData->GetLevel() : 1;
  // The joystick stays off until OnClose turns it on again.
  if (ReleaseManager* release = GameLogic::Release()) release->Game()->JoyEnable(false);

  LocalSave* save = LocalSave::Instance();
  std::vector<int32_t> skills;
  // A battle resumed in the middle of a choice offers the stored skills again, so leaving and
  // returning cannot change the draw. An empty stored list means no choice was open.
  std::optional<std::vector<int32_t>> saved = save->BattleIn_GetIn() ? save->BattleIn_GetSelectableSkills() : std::nullopt;
  if (saved && !saved->empty()) {
    skills = *saved;
  } else {
    if (mTransfer->type == ChooseSkillProxy::ChooseSkillType::eFirstJoin) {
      skills = hero->GetFirstJoinSkill();
    } else {
      // Only a fresh level-up draw shows the refresh button; a first-join or restored choice does
      // not.
      if (isAdsAvailable && buttonAds) buttonAds->gameObject()->SetActive(true);
      skills = hero->GetBattleLevelUpSkill();
    }
    // Stored before the reels turn, so the draw is already in the save if the battle is left
    // during the spin.
    save->BattleIn_UpdateSelectableSkills(static_cast<int32_t>(mTransfer->type), skills);
  }
  if (skills.empty()) {
    // Nothing left to offer: the choice closes at once, so the close still resumes the game, turns the
    // joystick on and raises the level-up.
    SdkManager::Bugly_Report("ChooseSkillUICtrl", "InitUI no skill to choose");
    // Clears the stored choice, so nothing is offered again for it on a resume.
    save->BattleIn_UpdateSelectableSkills(0, {});
    WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);
    return;
  }
  // A draw of fewer than nine fills the reels by repeating the drawn ids, the three middles (the offers,
  // 0, 4 and 8) first. One choice never offers a skill twice: with fewer than three drawn, the reels past
  // them stay empty (id 0: no icon, no name, no pick).
  std::vector<int32_t> nine(9, 0);
  if (skills.size() >= nine.size()) {
    std::copy(skills.begin(), skills.begin() + 9, nine.begin());
  } else {
    // Skills 5 and 8 fill two reels: the middles take 5 at position 0 and 8 at position 4, then
    // the gaps take them in turn, giving 5 5 8, 5 8 8, 0 0 0.
    const size_t offers = std::min(skills.size(), static_cast<size_t>(kReelCount));
    size_t next = 0;
    for (size_t k = 0; k < offers; ++k) nine[4 * k] = skills[next++];
    for (size_t i = 0; i < nine.size(); ++i)
      if (i % 4 != 0 && i / 3 < offers) nine[i] = skills[next++ % skills.size()];
  }

  // Reel k owns positions 3k to 3k + 2, and its offer is at 4k, the icon that AddAction's
  // arithmetic brings to the middle.
  for (int32_t k = 0; k < kReelCount; ++k) {
    engine::Text* name = static_cast<size_t>(k) < skillnameList.size() ? skillnameList[k].get() : nullptr;
    for (int32_t i = 0; i < 3; ++i) {
      const size_t at = static_cast<size_t>(3 * k + i);
      if (at < chooseones.size() && chooseones[at]) chooseones[at]->Init(nine[at], name, *mTransfer);
    }
    // Empty reels come last, so skipping them keeps each entry at its reel's number, which
    // OnActionEnd relies on.
    if (nine[static_cast<size_t>(4 * k)] != 0) finalSkillSet.push_back(nine[static_cast<size_t>(4 * k)]);
  }
  // Starts the spins, so it has to follow the icons' Init. The reels get 10, 15 and 20 steps and
  // stop from first to last.
  for (int32_t k = 0; k < kReelCount && static_cast<size_t>(k) < columns.size(); ++k) {
    engine::Text* name = static_cast<size_t>(k) < skillnameList.size() ? skillnameList[k].get() : nullptr;
    if (columns[k]) columns[k]->Init(kBaseSteps + kStepsPerReel * k, name);
  }
  for (auto& t : skillnameList)
    if (t) t->SetText("");
  // Stays up while the reels turn; OnActionEnd takes it down.
  if (cantclickObj) cantclickObj->SetActive(true);
}

void ChooseSkillUICtrl::OnActionEnd() {
  // The descriptions follow the same remote switch as the refresh button. Their text is set either
  // way, only the visibility depends on it.
  const bool show = BattleScreensThin::GetBoolConfig(kRefreshSwitch, false);
  for (size_t k = 0; k < mSkillDescriton.size() && k < finalSkillSet.size(); ++k) {
    if (!mSkillDescriton[k]) continue;
    mSkillDescriton[k]->SetText(UiLinks::Get().GetSkillContent(finalSkillSet[k]));
    mSkillDescriton[k]->gameObject()->SetActive(show);
  }
  if (cantclickObj) cantclickObj->SetActive(false);
}

void ChooseSkillUICtrl::OnSkillChoose(int32_t id) {
  // The stored choice is cleared first, so a later resume does not offer it again.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateSelectableSkills(0, {});
  if (EntityHero* hero = BattleLogic::Self()) hero->AddSkill(id);
  TipsManager::Instance().ShowSkill(id);
  WindowUI::CloseWindow(WindowID::WindowID_ChooseSkill);
}

void ChooseSkillUICtrl::OnHandleNotification(const Notification& n) {
  if (n.Name == NotifyConst::BATTLE_CHOOSESKILL_ACTION_END) {
    OnActionEnd();
  } else if (n.Name == NotifyConst::BATTLE_CHOOSESKILL_SKILL_CHOOSE) {
    // A body of another type is ignored and the window stays open.
    if (const auto* id = std::any_cast<int32_t>(&n.Body)) OnSkillChoose(*id);
  }
}

void ChooseSkillUICtrl::OnClickRefresh() {
  if (isAdsAvailable) {
    // Nothing is redrawn yet; the new draw waits for OnAdReward.
    engine::AdvertService::ShowRewardedVideo(kRefreshPlacement);
    AnalyticsManager::LogEventAd(kAdSourceRefresh, "IMPRESSION", 0, 0, "SUCCESS", "");
    return;
  }
  engine::Log::Info(std::string("ChooseSkill refresh: video available ") +
                    (engine::AdvertService::IsRewardedVideoAvailable() ? "true" : "false") + " capped " +
                    (engine::AdvertService::IsRewardedVideoPlacementCapped(kRefreshPlacement) ? "true" : "false"));
  TipsUIManager::Instance().Show(ETips::Tips_AdNotReady, {});
}

void ChooseSkillUICtrl::OnAdReward(const std::string& placement) {
  if (placement != kRefreshPlacement) {
    engine::Log::Info("ChooseSkill reward for another placement: " + placement);
    return;
  }
  // A reward that arrives after the choice has closed is dropped.
  if (!mTransfer) return;
  // The snapshot's open choice is replaced by the new draw, not offered again.
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->BattleIn_UpdateSelectableSkills(0, {});
  InitUI();
  // InitUI has just shown the button again for the new draw; hiding it here limits one opening to
  // one refresh.
  if (buttonAds) buttonAds->gameObject()->SetActive(false);
}

void ChooseSkillUICtrl::OnClose() {
  TipsManager::Instance().KeepClearOf(nullptr);
  if (!mTransfer) return;
  // The game runs and the joystick works again before the closing notification and the level-up
  // event go out, so their listeners find the battle resumed.
  GameLogic::SetPause(false);
  SetAnimators(false);
  if (ReleaseManager* release = GameLogic::Release()) release->Game()->JoyEnable(true);
  Facade::Instance().SendNotification(NotifyConst::BATTLE_CHOOSESKILL_TO_BATTLE_CLOSE);
  // Only a level-up raises these events; a first-join choice just resumes the battle.
  if (mTransfer->type == ChooseSkillProxy::ChooseSkillType::eLevelUp) {
    EntityHero* hero = BattleLogic::Self();
    if (hero != nullptr && !hero->OnLevelUp.Empty()) hero->OnLevelUp.Invoke(level);
    ReleaseManager* release = GameLogic::Release();
    RoomGenerateBase* generator = release && release->Mode() ? release->Mode()->RoomGenerate : nullptr;
    if (generator != nullptr) {
      RoomGenerateBase::EventCloseTransfer t;
      t.windowid = static_cast<int32_t>(WindowID::WindowID_ChooseSkill);
      // Tells the room generator which window closed, by its id.
      generator->EventClose(t);
    }
  }
  // Emptied only after its type was read above; from here a late reward finds no open choice.
  mTransfer.reset();
  if (mRewardToken != 0) {
    engine::AdvertService::OnRewardedVideoAdRewarded.Remove(mRewardToken);
    mRewardToken = 0;
  }
}

void ChooseSkillUICtrl::OnLanguageChange() {
  // Names remembered during the spin are in the old language, so they are dropped even when no
  // choice is open.
  for (auto& column : columns)
    if (column) column->ForgetNames();
  if (!mTransfer) return;
  // A first-join choice has its own title and no prompt, and it returns before the refresh label,
  // whose button it never shows.
  if (mTransfer->type == ChooseSkillProxy::ChooseSkillType::eFirstJoin) {
    if (Text_Level) Text_Level->SetText(UiTexts::Get("LevelUpSkill_初始"));
    if (Text_Content) Text_Content->SetText("");
    return;
  }
  EntityHero* hero = BattleLogic::Self();
  // At the maximum level the title names no number; otherwise it carries the level stored by
  // InitUI.
  const bool top = hero && hero->m_EntityData && hero->m_EntityData->IsMaxLevel();
  if (Text_Level)
    Text_Level->SetText(top ? UiTexts::Get("LevelUpSkill_MaxLevel") : UiTexts::Get("LevelUpSkill_升到了", {level}));
  if (Text_Content) Text_Content->SetText(UiTexts::Get("LevelUpSkill_选择"));
  if (text_refresh) text_refresh->SetText(UiTexts::Get("refresh_btn"));
}

std::vector<std::string> ChooseSkillModuleMediator::OnListNotificationInterests() {
  // Both are sent by the reel icons: one when the last reel stops, the other when a skill is
  // picked.
  return {NotifyConst::BATTLE_CHOOSESKILL_ACTION_END, NotifyConst::BATTLE_CHOOSESKILL_SKILL_CHOOSE};
}
