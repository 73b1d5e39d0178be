// The challenge rules 101 to 106: clear within a time, survive, kill a number in time, clear, dodge falling
// bombs while surviving, and the defence match against a rival.
#include <cmath>
#include <optional>

#include "engine/culture/Culture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/room/MapCreator.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/battle/run/ChallengeRules.h"
#include "src/battle/run/RunSettings.h"
#include "src/battle/weapon/BulletBase.h"
#include "src/battle/weapon/BulletBombDodge.h"
#include "src/battle/weapon/BulletManager.h"
#include "src/online/MatchDefenceTimeSocketCtrl.h"
#include "src/battle/weapon/BulletTransmit.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/SequencePool.h"
#include "src/core/Utils.h"
#include "src/core/XRandom.h"
#include "src/tables/TableStrings.h"
#include "src/ui/Facade.h"
#include "src/ui/UiTexts.h"

namespace {

const RunSettings& S() { return RunSettings::Get(); }

void SetText(engine::Text* text, const std::string& value) {
  // A missing label only loses the display; the clock and the result go on without it.
  if (text != nullptr) text->SetText(value);
}

// Each rules class tells how to win by the language row "Challenge_Success" and its number, in the
// player's language (105 shares 102's).

// Clear the rooms within a time.
class ChallengeMode101 : public ChallengeModeBase {
 protected:
  const char* ClassName() const override { return "ChallengeMode101"; }
  void OnInit() override {
    // alltime keeps the full length while remaining counts down from it.
    alltime = ParseData(mData, "ChallengeCondition101", Utils::FormatString("[{0}] is not a int value.", mData));
    remaining = alltime;
  }
  void OnStart() override {
    text = FindText("Text_Value", "ChallengeCondition101", "Text_Value is not found.");
    SetText(text, Utils::GetSecond2String(remaining));
    // Each call takes one second off. With 60 seconds, 59 calls refresh the text and the 60th
    // fails the challenge.
    StartClock(alltime, [this] {
      --remaining;
      if (remaining > 0) {
        SetText(text, Utils::GetSecond2String(remaining));
        return;
      }
      OnFailure();
    });
  }
  // Whole minutes left at the moment of asking, rounded down: 150 seconds reads as 2.
  std::string OnGetSuccessString() override { return UiTexts::Get("Challenge_Success101", {remaining / 60}); }

  int32_t alltime = 0, remaining = 0;
  engine::Text* text = nullptr;
};

// Survive for a time.
class ChallengeMode102 : public ChallengeModeBase {
 protected:
  const char* ClassName() const override { return "ChallengeMode102"; }
  void OnInit() override {
    alltime = ParseData(mData, "ChallengeCondition103", Utils::FormatString("[{0}] is not a int value.", mData));
    remaining = alltime;
  }
  void OnStart() override {
    text = FindText("Text_Value", "ChallengeCondition102", "Text_Value is not found.");
    SetText(text, std::to_string(remaining));
    StartClock(alltime, [this] {
      --remaining;
      if (remaining > 0) {
        SetText(text, std::to_string(remaining));
        // The hook runs after remaining has gone down, so a subclass sees the current value. The
        // final call skips it and goes straight to success.
        OnUpdate();
        return;
      }
      OnSuccess();
    });
  }
  std::string OnGetSuccessString() override { return UiTexts::Get("Challenge_Success102", {remaining}); }
  // Per-second hook for subclasses; 105 counts its bomb waves here.
  virtual void OnUpdate() {}

  int32_t alltime = 0, remaining = 0;
  engine::Text* text = nullptr;
};

// Kill a number of monsters within a time.
class ChallengeMode103 : public ChallengeModeBase {
 protected:
  const char* ClassName() const override { return "ChallengeMode103"; }
  void OnInit() override {
    const std::vector<std::string> parts = SplitList(mData, ',');
    if (parts.size() < 2) {
      // Too short: the rules run on what they could read (a target of 0 is never met).
      SdkManager::Bugly_Report("ChallengeCondition106", Utils::FormatString("[{0}] length < 2.", mData));
    }
    // The two parts are guarded separately, so "60" alone still sets the time, while "60,20" sets
    // 60 seconds and 20 kills.
    if (!parts.empty()) {
      alltime = ParseData(parts[0], "ChallengeCondition106", Utils::FormatString("strs[0]:[{0}] is not a int value.", parts[0]));
    }
    if (parts.size() >= 2) {
      target = ParseData(parts[1], "ChallengeCondition106", Utils::FormatString("strs[1]:[{0}] is not a int value.", parts[1]));
    }
    remaining = alltime;
  }
  void OnStart() override {
    timeText = FindText("Condition1/Text_Value", "ChallengeCondition106", "Condition1/Text_Value is not found.");
    killText = FindText("Condition2/Text_Value", "ChallengeCondition106", "Condition2/Text_Value is not found.");
    SetText(timeText, std::to_string(remaining));
    UpdateKills();
    StartClock(alltime, [this] {
      --remaining;
      SetText(timeText, std::to_string(remaining));
      if (remaining <= 0) OnFailure();
    });
  }
  void OnMonsterDead() override {
    ++kills;
    // Kills beyond the target are still counted but no longer shown, so the text stops at, say,
    // 20/20.
    if (kills <= target) UpdateKills();
    // Only the kill that lands exactly on the target starts the win. Since kills is raised before
    // the test, it is at least 1 here and can't equal a target of 0.
    if (kills != target || winPending.IsActive()) return;
    winPending = engine::Tweens::NewSequence();
    // Success is called after this delay, not from inside the monster's death.
    winPending.AppendInterval(S().killWinDelay);
    winPending.AppendCallback([this] { OnSuccess(); });
  }
  void OnDeInit() override {
    // The pending callback holds this, so it must not outlive the rules object.
    if (winPending.IsActive()) winPending.Kill(false);
  }
  std::string OnGetSuccessString() override { return UiTexts::Get("Challenge_Success103", {alltime, target}); }
  void UpdateKills() { SetText(killText, Utils::FormatString("{0}/{1}", kills, target)); }

  int32_t alltime = 0, remaining = 0, target = 0, kills = 0;
  engine::Text *timeText = nullptr, *killText = nullptr;
  engine::Sequence winPending;
};

// Clear the rooms; the conditions decide.
class ChallengeMode104 : public ChallengeModeBase {
 protected:
  // No clock and no kill count here: the class adds only its name and its success text to the
  // base.
  const char* ClassName() const override { return "ChallengeMode104"; }
  std::string OnGetSuccessString() override { return UiTexts::Get("Challenge_Success104"); }
};

// Survive while bombs fall on the room every few seconds.
class ChallengeMode105 : public ChallengeMode102 {
 public:
  // Updates since the last wave; createtime is the number of updates between waves, and percent
  // the share of the time already survived.
  int32_t updatetime = 0;
  int32_t createtime = 0;
  float percent = 0;
  bool bSync = true;

 protected:
  const char* ClassName() const override { return "ChallengeMode105"; }
  void OnInit() override {
    // The base call must stay: it reads the survival time that percent is worked out from.
    ChallengeMode102::OnInit();
    createtime = S().bombWaveEvery;
  }
  void OnUpdate() override {
    // With createtime 5, every fifth update starts a wave. The counter is raised before the test,
    // so an interval of 0 or less never matches and no bombs fall.
    if (++updatetime != createtime) return;
    updatetime = 0;
    // With 45 of 60 seconds left this is 0.25. The casts prevent an integer division, which would
    // give 0 throughout, and the test avoids dividing by zero.
    percent = alltime > 0 ? static_cast<float>(alltime - remaining) / static_cast<float>(alltime) : 0.0f;
    StartBombWave();
  }
  void OnDeInit() override { m_pool.Clear(); }

 private:
  void StartBombWave() {
    m_pool.Clear();
    ReleaseManager* release = GameLogic::Release();
    if (release == nullptr || !release->HasMapCreator()) return;
    MapCreator& builder = *release->MapCreatorCtrl();
    // The wave works on its own copy of the room's cells, so its bomb marks never reach the map
    // builder and the next wave starts without them.
    BombWaveCells wave(builder.GetRects());
    // The factor grows from 1 towards 1 + bombCountGrowth as time passes. With a growth of 1 and
    // percent 0.25 it is 1.25, so a range of 4 to 8 bombs becomes 5 to 10; the cast then drops the
    // fraction of the drawn number.
    const float a = percent * S().bombCountGrowth + 1.0f;
    const int32_t count = static_cast<int32_t>(GameLogic::Random(S().bombCount[0] * a, S().bombCount[1] * a));
    // The bombs of a wave fall together (bSync, as the rules are made).
    for (int32_t i = 0; i < count; ++i) CreateBomb(wave, builder);
  }
  void CreateBomb(BombWaveCells& wave, MapCreator& builder) {
    // The wave is passed by reference, so each pick takes the bombs already placed into account.
    const std::optional<GridCell> cell = wave.TakeSafeCell(S().bombSafeDraws, [](int32_t bound) { return GameLogic::Random(0, bound); });
    if (!cell) return;  // no cell that leaves a way out: this bomb is skipped
    ReleaseManager* release = GameLogic::Release();
    engine::Vector3 position = builder.GetWorldPosition(*cell);
    // The bomb starts above its cell; position keeps the ground point for endpos below.
    engine::Vector3 start = position;
    start.y += S().bombHeight;
    BulletBase* bomb = release->Bullet()->CreateBullet(nullptr, S().bombBullet, start, 0.0f);
    if (bomb == nullptr) return;
    EntityHero* hero = BattleLogic::Self();
    const int64_t maxHP = hero != nullptr && hero->m_EntityData ? hero->m_EntityData->MaxHP : 0;
    if (BulletTransmit* transmit = bomb->Transmit()) {
      // Damage is a share of the hero's maximum health, rounded up: 1001 health at 0.1 gives 101.
      // Without a hero or its data it is 0.
      transmit->SetAttack(static_cast<int64_t>(std::ceil(static_cast<double>(maxHP) * S().bombAttackOfMaxHP)));
    }
    // It falls onto its cell (a falling bomb without a target point would fall toward the room's origin).
    if (auto* falling = dynamic_cast<BulletBombDodge*>(bomb)) falling->endpos = position;
    bomb->SetTarget(nullptr, 1);
  }

  SequencePool m_pool;
};

// The defence match: hold out for a time and score more than the rival.
class ChallengeMode106 : public ChallengeModeBase {
 protected:
  const char* ClassName() const override { return "ChallengeMode106"; }
  void OnInit() override {
    alltime = ParseData(mData, "ChallengeMode106", Utils::FormatString("[{0}] is not a int value.", mData));
    remaining = alltime;
  }
  void OnStart() override {
    // The scores are cleared before the notification, because OnSendEvent stores a rival score
    // under that same event name.
    myScore = 0;
    otherScore = 0;
    Facade::Instance().SendNotification("MatchDefenceTime_other_updatescore", S().rivalStartScore);
    // The match's clock runs on real time: the rival does not pause with us.
    StartClock(alltime, [this] {
      --remaining;
      if (remaining > 0) return;
      // The match connection hears the end and closes (it delivers nothing yet).
      MatchSend(MatchMessageType::eGameEnd, 0);
      if (MatchDefenceTimeSocketCtrl* match = MatchDefenceTimeSocketCtrl::Instance()) match->Close();
      // The score must be strictly higher, so a draw such as 10 to 10 is a loss.
      if (myScore > otherScore) {
        OnSuccess();
      } else {
        OnFailure();
      }
    }, true);
  }
  void OnSendEvent(const std::string& eventname, const std::any& body) override {
    if (eventname == "MatchDefenceTime_me_updatescore") {
      // The pointer form of any_cast gives null on another type instead of throwing. The match is
      // exact: a score sent as int64_t is ignored and the old one stays.
      if (const int32_t* score = std::any_cast<int32_t>(&body)) myScore = *score;
    } else if (eventname == "MatchDefenceTime_other_updatescore") {
      if (const int32_t* score = std::any_cast<int32_t>(&body)) otherScore = *score;
    } else if (eventname == "MatchDefenceTime_set_random_seed") {
      const int64_t* seed = std::any_cast<int64_t>(&body);
      if (seed == nullptr) return;
      mRandom = std::make_unique<XRandom>(*seed);
      // One draw is thrown away on purpose of position: it moves the generator on, and removing it
      // would shift every later number for the same seed.
      mRandom->nextInt(3);
      roomRow = 0;
    }
  }
  std::any OnGetEvent(const std::string& eventname) override {
    if (eventname == "MatchDefenceTime_get_random_roomid_row") return roomRow;
    if (eventname == "MatchDefenceTime_get_random_int") {
      // Until a seed event has arrived there is no generator, so callers must be ready for an
      // empty any here and in the next branch.
      if (!mRandom) {
        SdkManager::Bugly_Report("ChallengeMode106", "OnGetEvent get_random_int mRandom is null.");
        return {};
      }
      return mRandom->nextInt();
    }
    if (eventname == "MatchDefenceTime_get_xrandom") {
      if (!mRandom) return {};
      // A borrowed pointer: mRandom stays the owner, and a new seed event destroys the generator
      // it points to.
      return mRandom.get();
    }
    return {};
  }
  std::string OnGetSuccessString() override { return UiTexts::Get("Challenge_Success106", {remaining}); }

  int32_t alltime = 0, remaining = 0, myScore = 0, otherScore = 0, roomRow = 0;
  std::unique_ptr<XRandom> mRandom;
};

}  // namespace

// Draws every blast into a copy of the cells and looks for a 0 that is left. Obstacles are nonzero
// from the start, so they count as covered. In an empty 3-by-3 room, a bomb in the centre leaves
// the four corners and the answer is false; in an empty 3-by-1 room any single bomb reaches all
// cells and the answer is true.
bool BombWaveCells::Covers(const GridCell* candidate) const {
  CellGrid<int32_t> blast = rects;
  const auto cross = [&](GridCell c) {
    blast.at(c.x, c.y) = 1;
    static constexpr int32_t kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& step : kSteps) {
      // Each arm stops at the room's edge or before the first obstacle.
      for (int32_t x = c.x + step[0], y = c.y + step[1]; rects.Inside(x, y) && rects.at(x, y) < 2; x += step[0], y += step[1]) {
        blast.at(x, y) = 1;
      }
    }
  };
  // The candidate is tried without being written to rects, which keeps a rejected cell free.
  if (candidate != nullptr) cross(*candidate);
  for (int32_t x = 0; x < rects.width(); ++x) {
    for (int32_t y = 0; y < rects.height(); ++y) {
      if (rects.at(x, y) == 1) cross({x, y});
    }
  }
  for (int32_t x = 0; x < blast.width(); ++x) {
    for (int32_t y = 0; y < blast.height(); ++y) {
      if (blast.at(x, y) == 0) return false;
    }
  }
  return true;
}

std::optional<GridCell> BombWaveCells::TakeSafeCell(int32_t maxDraws, const std::function<int32_t(int32_t bound)>& draw) {
  if (rects.width() <= 0 || rects.height() <= 0) return std::nullopt;
  // Bounded: a room with no way out left gives up after maxDraws and the bomb is skipped.
  for (int32_t i = 0; i < maxDraws; ++i) {
    // Braces fix the evaluation order: x is drawn before y, so a seeded draw function gives
    // repeatable cells.
    const GridCell c{draw(rects.width()), draw(rects.height())};
    // A taken or blocked cell uses up one of the draws, so a crowded room can fail even if a good
    // cell exists.
    if (!rects.Inside(c.x, c.y) || rects.at(c.x, c.y) != 0) continue;
    if (WouldFill(c)) continue;
    // Marked only after passing the test, so after each successful pick at least one free cell is
    // outside all blasts. The mark makes later picks count this bomb.
    rects.at(c.x, c.y) = 1;
    return c;
  }
  return std::nullopt;
}

void RegisterChallengeModes(engine::ClassRegistry<ChallengeModeBase>& registry) {
  // Each key equals the text the class returns from ClassName, so the two must change together.
  registry.Register<ChallengeMode101>("ChallengeMode101");
  registry.Register<ChallengeMode102>("ChallengeMode102");
  registry.Register<ChallengeMode103>("ChallengeMode103");
  registry.Register<ChallengeMode104>("ChallengeMode104");
  registry.Register<ChallengeMode105>("ChallengeMode105");
  registry.Register<ChallengeMode106>("ChallengeMode106");
}
