/*
 * Runs the rules of one challenge battle from the activity's argument texts to the game-over
 * window. Init reads the rules id and data from the first argument and makes one condition from
 * each further one it can resolve; Start then sets the rules going before the conditions. A
 * condition's report makes the rules check the whole list, and the outcome goes through End, which
 * lets only the first result count. The clock, HUD look-up and number parsing at the end are
 * helpers for the derived rules.
 */
#include "src/battle/room/ChallengeModeBase.h"

#include "engine/culture/Culture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/battle/BattleLinks.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/LocalSave.h"
#include "src/tables/GameEnums.h"
#include "src/tables/models/ActivityModels.h"
#include "src/ui/CurrencyFlyCtrl.h"
#include "src/ui/UiTexts.h"
#include "src/ui/WindowID.h"

namespace {

// Empty parts are kept and there is at least one part, so callers may read the first unchecked:
// "7:60" gives "7" and "60", an empty text gives one empty part.
std::vector<std::string> SplitColon(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t colon = text.find(':', start);
    parts.push_back(text.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return parts;
}

std::string ConditionText(int32_t id) { return UiTexts::Get("Challenge_Condition" + std::to_string(id)); }

}  // namespace

// --- Conditions ---

void ChallengeConditionBase::Init(int32_t id, const std::string& arg, ChallengeModeBase* challenge) {
  ID = id;
  mArg = arg;
  mChallenge = challenge;
  OnInit();
}

// Asks for the whole list to be judged at once, so with no condition broken this report wins the
// challenge.
void ChallengeConditionBase::OnSuccess() {
  result = 1;
  if (mChallenge) mChallenge->CheckCondition();
}

void ChallengeConditionBase::OnFailure() {
  result = 2;
  if (mChallenge) mChallenge->CheckCondition();
}

std::string ChallengeConditionBase::GetConditionString() const { return ConditionText(ID); }

// --- Rules ---

ChallengeModeBase::~ChallengeModeBase() { StopClock(); }

// Keeps a pointer to the activity, which must outlive these rules. Without arguments the problem
// is reported and OnInit still runs, with ID 0 and empty data.
void ChallengeModeBase::Init(const Activity& activity) {
  mActivity = &activity;
  if (activity.Args.empty()) {
    SdkManager::Bugly_Report(ClassName(), Utils::FormatString("Stage_Level_activity[{0}] args.length == 0", activity.ID));
  } else {
    const std::vector<std::string> head = SplitColon(activity.Args[0]);
    ID = engine::Culture::ParseInt32(head[0]).value_or(0);
    // "7:60" gives ID 7 and data "60"; a head with no colon, or with more than one, leaves mData
    // empty.
    if (head.size() == 2) mData = head[1];
    for (size_t i = 1; i < activity.Args.size(); ++i) {
      const std::vector<std::string> parts = SplitColon(activity.Args[i]);
      // An argument with an empty or non-numeric id is skipped without a report; only a number
      // without a class is reported.
      if (parts[0].empty()) continue;
      const std::optional<int32_t> id = engine::Culture::ParseInt32(parts[0]);
      if (!id) continue;
      std::unique_ptr<ChallengeConditionBase> condition =
          ChallengeConditionBase::Registry().Create("ChallengeCondition" + std::to_string(*id));
      if (!condition) {
        // The battle goes on without that condition.
        SdkManager::Bugly_Report(ClassName(), "ChallengeCondition" + std::to_string(*id) + " has no class");
        continue;
      }
      // The condition joins the list after its Init, so a report made from its OnInit would be
      // judged on the earlier conditions alone.
      condition->Init(*id, parts.size() > 1 ? parts[1] : std::string(), this);
      mConditions.push_back(std::move(condition));
    }
  }
  // Comes last, so that derived rules find ID, mData and the conditions ready.
  OnInit();
}

void ChallengeModeBase::Start() {
  OnStart();
  for (const auto& condition : mConditions) condition->Start();
}

// The conditions go first, while the rules they point back to are still set up. mEnded stays as it
// is, so rules that have ended cannot give a second result after another Init.
void ChallengeModeBase::DeInit() {
  for (const auto& condition : mConditions) condition->DeInit();
  mConditions.clear();
  StopClock();
  OnDeInit();
}

void ChallengeModeBase::SetUIParent(engine::GameObject* parent) { mParent = parent; }

std::vector<std::string> ChallengeModeBase::GetConditions() const {
  std::vector<std::string> texts;
  for (const auto& condition : mConditions) texts.push_back(condition->GetConditionString());
  return texts;
}

// A condition starts at 1, so one that has not reported counts as holding: results 1, 1, 1 win, 1,
// 2, 1 lose, and an empty list wins.
void ChallengeModeBase::CheckCondition() {
  for (const auto& condition : mConditions) {
    if (condition->result != 1) {
      OnFailure();
      return;
    }
  }
  OnSuccess();
}

void ChallengeModeBase::End(bool win) {
  if (mEnded) return;
  // Set before the calls below, so a result reported from within them is ignored.
  mEnded = true;
  StopClock();
  // The result is stored before the window opens, so it is there for the window to read.
  if (BattleModuleData* data = BattleLinks::Get().BattleData()) data->SetWin(win);
  BattleLinks::Get().ShowWindow(static_cast<int32_t>(WindowID::WindowID_GameOver));
}

void ChallengeModeBase::InitRewards() {
  // With fewer than three values the reward fields keep what they had, at first 0, and GetRewards
  // then grants nothing.
  if (mActivity == nullptr || mActivity->Reward.size() < 3) return;
  rewardtype = mActivity->Reward[0];
  rewardid = mActivity->Reward[1];
  rewardcount = mActivity->Reward[2];
}

// Reward values 1, 1, 500 add 500 gold and play the fly effect. No grant is remembered here, so
// calling this once is up to the caller.
void ChallengeModeBase::GetRewards() {
  InitRewards();
  // Only gold is granted here; other rewards go through their own screens.
  if (rewardtype != 1 || rewardid != 1) return;
  if (LocalSave* save = LocalSave::InstanceIfExists()) save->Modify_Gold(rewardcount, false, "Challenge Mode");
  CurrencyFlyCtrl::PlayGet(static_cast<CurrencyType>(rewardid), rewardcount, nullptr, nullptr, false);
}

// A running clock is stopped even when seconds is 0 or less and no new one starts. With 60,
// perSecond runs after each of 60 seconds; it is not told the count, so the caller keeps its own.
void ChallengeModeBase::StartClock(int32_t seconds, std::function<void()> perSecond, bool unscaled) {
  StopClock();
  if (seconds <= 0) return;
  mClock = engine::Tweens::NewSequence();
  mClock.AppendInterval(1.0f);
  mClock.AppendCallback(std::move(perSecond));
  mClock.SetLoops(seconds);
  mClock.SetUpdate(unscaled);
}

void ChallengeModeBase::StopClock() {
  if (mClock.IsActive()) mClock.Kill(false);
}

// An unset HUD parent, a wrong path and an object without a Text all end in the same report and a
// null result, which the caller must check.
engine::Text* ChallengeModeBase::FindText(const std::string& path, const char* tag, const std::string& missing) const {
  engine::Transform* found = mParent ? mParent->transform()->Find(path) : nullptr;
  engine::Text* text = found != nullptr ? found->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (text == nullptr) SdkManager::Bugly_Report(tag, missing);
  return text;
}

// A caller cannot tell a bad text from a real 0; passed on to StartClock, either starts no clock.
int32_t ChallengeModeBase::ParseData(const std::string& text, const char* tag, const std::string& message) {
  const std::optional<int32_t> value = engine::Culture::ParseInt32(text);
  if (!value) SdkManager::Bugly_Report(tag, message);
  return value.value_or(0);
}
