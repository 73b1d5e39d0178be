// What a player does besides walking and shooting, played whole, headless and in-process: a start whose
// save names a hero the tables do not have, several level-ups at once on the way to the door, the app sent to the
// background mid-walk, and the battle button tapped on the first frame home shows again after the battle
// was left from the pause window. Each run gets on with its play instead of standing.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/FrameLoop.h"
#include "src/battle/entity/BattleLogic.h"
#include "src/battle/entity/EntityData.h"
#include "src/battle/entity/EntityHero.h"
#include "src/battle/entity/ProgressAniManager.h"
#include "src/battle/room/ReleaseManager.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave_Hero.h"
#include "src/screens/main/GuideManager.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;

class InterruptedPlayRunTest : public GameFolderTest {
 protected:
  void SetUp() override {
    MakeFolder("interrupted");
    PastTheIntro();
  }

  // Plays in a forked child until `until` says so (or the frames run out); what it saw comes back.
  Record Play(const std::string& name, const std::function<void(Player&)>& setUp,
              const std::function<bool(Player&, Record&, int64_t)>& until, int64_t frames = 60 * 60 * 3) {
    const std::string out = File(name + ".txt");
    {
      ForkedGame child([&] {
        Record r;
        Player player(r, Files());
        setUp(player);
        RunGame(
            RunOptions{Data(), frames},
            [&](int64_t frame) {
              if (frame == 0) LocalPrefsEncrypt::SetBool(GuideManager::GuideBattlePref, true);
              player.Tick(frame);
              return until(player, r, frame);
            },
            [&](int64_t frame) {
              player.AfterFrame(frame);
              return false;
            });
        r.Write(out);
        return 0;
      });
      EXPECT_TRUE(child.started());
      EXPECT_EQ(child.Wait(std::chrono::seconds(600)), 0);
    }
    return Record::Read(out);
  }

};

int32_t Count(const Record& r, const std::string& part) {
  int32_t n = 0;
  for (const std::string& line : r.trace) n += line.find(part) != std::string::npos ? 1 : 0;
  return n;
}

// An older save or another version's cloud copy names hero 1999, which no shipped table has.
TEST_F(InterruptedPlayRunTest, ASaveNamingAHeroWithoutRowsPlaysRoomZeroWithTheFirstHero) {
  Play("rename", [](Player&) {}, [](Player&, Record&, int64_t frame) {
    if (frame < 90 || !WindowUI::IsWindowOpened(WindowID::WindowID_Main)) return false;
    LocalSave::HeroData* roster = LocalSave::Instance()->mHero();
    roster->CurrentHeroID = 1999;
    roster->Refresh();
    return true;  // the quit path writes it
  });
  const Record r = Play("hero", [](Player& p) { p.maxRooms = 1; }, [](Player& p, Record&, int64_t) {
    return p.phase() == Player::Phase::kDone;
  });
  SCOPED_TRACE(r.Text());
  ASSERT_TRUE(r.Has("landed in room 0"));
  EXPECT_EQ(r.Int("landed.hero"), 1001);
  EXPECT_EQ(r.Int("landed.weapon"), 1);
  EXPECT_TRUE(r.Has("walked through the door into room 1")) << "room 0 was not played to its door";
}

// Several levels at once on the way to the door: each next choice opens right after the last is taken,
// and each is taken; then the app goes to the background and back mid-walk, the pause window it
// brings is continued, and the hero walks on through the door under a stick touched anew.
TEST_F(InterruptedPlayRunTest, LevelUpsAtOnceAndAnAppPauseOnTheWayToTheDoorArePlayedThrough) {
  int64_t walkFrom = -1;
  engine::Vector3 start;
  Record* seen = nullptr;
  int32_t picks = 0;
  int64_t lastChoiceAt = 0;
  const Record r = Play(
      "walk",
      [&](Player& p) {
        p.maxRooms = 1;
        p.onWalk = [&](int64_t frame) {
          EntityHero* hero = BattleLogic::Self();
          if (walkFrom < 0) {
            walkFrom = frame;
            start = hero->transform()->position();
          }
          // Held where the walk began until both choices are taken and the app has been away: the door
          // is only a second's walk off.
          if (seen != nullptr && seen->Get("test.paused").empty()) hero->SetPosition(start);
          if (frame == walkFrom + 10) {
            EntityData* data = BattleLogic::Self()->m_EntityData.get();
            if (data->exp_data == nullptr) data->AddExp(0.0f);
            data->AddExp(data->exp_data->getcurrentmax());  // several of the short first levels at once
          }
        };
      },
      [&](Player& p, Record& r, int64_t frame) {
        seen = &r;
        if (Count(r, "picked skill") != picks || WindowUI::IsWindowOpened(WindowID::WindowID_ChooseSkill)) {
          picks = Count(r, "picked skill");
          lastChoiceAt = frame;
        }
        // Once no further choice follows (the next opens 0.8 s after a close): the app leaves and comes
        // back while the stick is held.
        if (walkFrom >= 0 && picks >= 2 && frame - lastChoiceAt > 90 && r.Get("test.paused").empty() &&
            p.phase() == Player::Phase::kWalk && !GameLogic::Paused()) {
          engine::FrameLoop::SendApplicationPause(true);
          engine::FrameLoop::SendApplicationPause(false);
          r.Set("test.paused", frame);
          r.Add("the app went to the background and came back");
        }
        return p.phase() == Player::Phase::kDone;
      });
  SCOPED_TRACE(r.Text());
  EXPECT_GE(Count(r, "level-up choice opened"), 2);
  EXPECT_GE(Count(r, "picked skill"), 2);
  EXPECT_TRUE(r.Has("pause window in room 0"));
  EXPECT_EQ(r.Text().find("level-up choice opened", r.Text().find("pause window")), std::string::npos)
      << "a choice after the pause would have put the stick down anew";
  EXPECT_TRUE(r.Has("walked through the door into room 1")) << "the hero did not walk on to the door";
}

// The battle left from the pause window goes home under the loading cover; the battle button tapped on
// the first frame home shows through it starts the next battle.
TEST_F(InterruptedPlayRunTest, ATapOnTheFirstFrameHomeShowsAfterTheCoverReachesTheHomeScreen) {
  const Record r = Play(
      "home",
      [](Player& p) {
        p.leaveAtPause = true;
        p.playAgain = true;
      },
      [](Player& p, Record& r, int64_t) {
        if (p.phase() == Player::Phase::kFight && r.Get("test.back").empty()) {
          engine::Input::InjectKeyPress(engine::KeyCode::Escape);  // the phone's back key opens the pause window
          r.Set("test.back", 1);
        }
        return Count(r, "landed in room") >= 2;
      },
      60 * 60);
  SCOPED_TRACE(r.Text());
  ASSERT_TRUE(r.Has("left the battle from the pause window"));
  ASSERT_TRUE(r.Has("pressed the battle button on the first frame home showed"));
  EXPECT_EQ(Count(r, "landed in room"), 2) << "the tap did not start a battle";
}

}  // namespace
