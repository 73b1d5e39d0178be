// The tutorial played whole, headless and in-process, by a new player on a fresh data folder: the very
// first start, the home screen, the battle button and the guided first battle with a sign in each of its
// four rooms; the pause button hidden and the back key doing nothing until the guide is done; the guide
// stored as done; the run going on into the chapter's room 1. The next start plays an unguided chapter.
// And the equipment guide on the home screen when a second piece arrives.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/world/TextMesh.h"
#include "src/battle/run/RoomGenerators.h"
#include "src/core/Utils.h"
#include "src/hub/HoldManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalPrefsEncrypt.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/LocalSave_Guide.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/GuideOneCtrl.h"
#include "src/screens/main/MainDownCtrl.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/ui/UiTexts.h"
#include "tests/e2e/BattleRun.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/wholegame/GameFolderTest.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace {

using namespace wholegame;
using e2e::Rooms;

class GuidedRunTest : public GameFolderTest {
 protected:
  void SetUp() override { MakeFolder("guided"); }
};

GuideManager* Guide() { return GameLogic::Hold() != nullptr ? GameLogic::Hold()->Guide() : nullptr; }

std::string PauseButton() { return FindActive(kUiRoot, "Button_Pause"); }

// A value of the first object member named `key` anywhere in a JSON tree.
const engine::Json* FindKey(const engine::Json& j, const std::string& key) {
  if (j.is_object()) {
    if (auto it = j.find(key); it != j.end()) return &*it;
    for (const auto& [k, v] : j.items()) {
      if (const engine::Json* found = FindKey(v, key)) return found;
    }
  } else if (j.is_array()) {
    for (const auto& v : j)
      if (const engine::Json* found = FindKey(v, key)) return found;
  }
  return nullptr;
}

int64_t SavedInt(const std::string& file, const std::string& key) {
  engine::Json j = engine::Json::parse(FileUtils::GetXmlFileString(file), nullptr, false);
  if (j.is_discarded()) return -1;
  const engine::Json* v = FindKey(j, key);
  return v != nullptr && v->is_number_integer() ? v->get<int64_t>() : -1;
}

// The guided run of a new player, in a child; what it saw in `out`.
int GuidedRun(const std::string& data, const std::string& out, const std::function<std::string(const std::string&)>& files) {
  Record r;
  Player player(r, files);
  player.recklessAfterChoice = false;
  int32_t rooms = 0;        // rooms of the guided run seen
  int64_t escapeAt = -1;    // the back key pressed, checked some frames later
  std::string escapeKey;
  int64_t pressAt = -1;
  player.onRoom = [&](int64_t frame) {
    RoomGenerateBase* gen = Rooms();
    const bool guideRooms = dynamic_cast<RoomGenerateLevelGuide*>(gen) != nullptr;
    const std::string n = std::to_string(rooms);
    if (!guideRooms) {
      r.Set("after.generator_level", dynamic_cast<RoomGenerateLevel*>(gen) != nullptr ? 1 : 0);
      r.Set("after.room", gen->GetCurrentRoomID());
      r.Set("after.pause_button", PauseButton().empty() ? 0 : 1);
      engine::GameObject* left = Guide()->currentobj.get();
      r.Set("after.sign", left != nullptr && left->activeInHierarchy() ? 1 : 0);
      r.Set("after.pref", LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false) ? 1 : 0);
      // The writer thread may not have put the file down yet: the record here, the file at the next start.
      r.Set("after.saved_process", LocalSave::Instance()->SaveExtra()->guidebattleProcess);
      r.Add("chapter room " + std::to_string(gen->GetCurrentRoomID()) + " after the guide");
      player.Shot(frame + 10, "after-guide.png");
      pressAt = frame + 30;
      escapeAt = frame + 50;
      escapeKey = "after";
      return;
    }
    ++rooms;
    const std::string sign_n = std::to_string(rooms);
    r.Set("guide.rooms", rooms);
    engine::GameObject* sign = Guide()->currentobj.get();
    r.Set("room" + n + ".sign", sign != nullptr ? sign->name() : "");
    engine::Transform* text = sign != nullptr ? sign->transform()->Find("text_content") : nullptr;
    auto* mesh = text != nullptr ? text->gameObject()->GetComponent<engine::TextMesh>() : nullptr;
    r.Set("room" + n + ".text", mesh != nullptr ? mesh->text : "");
    r.Set("room" + n + ".expected", UiTexts::Get("新手引导_" + sign_n));
    r.Set("room" + n + ".on_map", sign != nullptr && gen->CurrentMap() != nullptr &&
                                          sign->transform()->parent() == gen->CurrentMap()->transform() ? 1 : 0);
    r.Set("room" + n + ".pause_button", PauseButton().empty() ? 0 : 1);
    r.Set("room" + n + ".pref", LocalPrefsEncrypt::GetBool(GuideManager::GuideBattlePref, false) ? 1 : 0);
    player.Shot(frame + 20, "guide-room" + n + ".png");
    engine::Input::InjectKeyPress(engine::KeyCode::Escape);
    escapeAt = frame + 20;
    escapeKey = "room" + n;
  };
  const int code = RunGame(
      RunOptions{data, 60 * 60 * 8},
      [&](int64_t frame) {
        if (pressAt == frame) engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        if (escapeAt == frame)
          r.Set(escapeKey + ".escape_paused", WindowUI::IsWindowOpened(WindowID::WindowID_Pause) ? 1 : 0);
        player.Tick(frame);
        if (!r.Get("after.room").empty() && escapeAt < frame && escapeAt >= 0 && !WindowUI::IsWindowOpened(WindowID::WindowID_Pause))
          return frame > escapeAt + 60;
        return false;
      },
      [&](int64_t frame) {
        player.AfterFrame(frame);
        return false;
      });
  r.Set("play_path", player.playPath);
  r.Write(out);
  return code;
}

TEST_F(GuidedRunTest, ANewPlayersFirstBattleIsTheGuidedOneAndTheNextStartPlaysTheChapter) {
  const std::string out = File("guided.txt");
  {
    ForkedGame child([&] { return GuidedRun(Data(), out, Files()); });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.Wait(std::chrono::seconds(600)), 0);
  }
  const Record r = Record::Read(out);
  SCOPED_TRACE(r.Text());
  // The very first start: the intro, then the guided battle at once.
  EXPECT_TRUE(r.Has("a battle began without the home screen"));
  // Four guided rooms, each with its own sign on the room's floor showing that sign's text; no pause
  // button and a back key that does nothing while the guide runs.
  ASSERT_EQ(r.Int("guide.rooms"), 4);
  for (int32_t room = 0; room < 4; ++room) {
    const std::string n = "room" + std::to_string(room);
    SCOPED_TRACE(n);
    EXPECT_EQ(r.Get(n + ".sign"), "Guide" + std::to_string(room + 1));
    EXPECT_FALSE(r.Get(n + ".expected").empty());
    EXPECT_EQ(r.Get(n + ".text"), r.Get(n + ".expected"));
    EXPECT_EQ(r.Int(n + ".on_map"), 1);
    // The guide counts as done from the fourth room's set-up on.
    const int64_t done = room == 3 ? 1 : 0;
    EXPECT_EQ(r.Int(n + ".pref"), done);
    EXPECT_EQ(r.Int(n + ".pause_button"), done);
    EXPECT_EQ(r.Int(n + ".escape_paused"), done);
  }
  // Done: the preference and the save say so; the run goes on into the chapter's room 1, where the back
  // key pauses again.
  EXPECT_EQ(r.Int("after.pref"), 1);
  EXPECT_EQ(r.Int("after.saved_process"), 1);
  EXPECT_EQ(r.Int("after.generator_level"), 1);
  EXPECT_EQ(r.Int("after.room"), 1);
  EXPECT_EQ(r.Int("after.sign"), 0);
  EXPECT_EQ(r.Int("after.pause_button"), 1);
  EXPECT_EQ(r.Int("after.escape_paused"), 1);

  // The next start in the same folder: the battle button leads into an unguided chapter. It runs in a
  // child of its own, as the first did, so the tests after this one start as the first does.
  const std::string second = File("next.txt");
  {
    ForkedGame nextChild([&] {
      Record next;
      Player player(next, Files());
      bool guided = true, signed_ = true;
      int32_t room = -1;
      int64_t pause = -1;
      RunGame(
          RunOptions{Data(), 60 * 60 * 3},
          [&](int64_t frame) {
            // What the first start left on disk.
            if (next.Get("test.saved_process").empty()) next.Set("test.saved_process", SavedInt("localsave.txt", "guidebattleProcess"));
            player.Tick(frame);
            if (player.phase() == Player::Phase::kFight && room < 0) {
              guided = dynamic_cast<RoomGenerateLevelGuide*>(Rooms()) != nullptr;
              signed_ = Guide()->currentobj.get() != nullptr;
              room = Rooms()->GetCurrentRoomID();
              pause = PauseButton().empty() ? 0 : 1;
              return true;
            }
            return false;
          },
          [&](int64_t frame) {
            player.AfterFrame(frame);
            return false;
          });
      next.Set("test.guided", guided ? 1 : 0);
      next.Set("test.signed", signed_ ? 1 : 0);
      next.Set("test.room", room);
      next.Set("test.pause", pause);
      next.Write(second);
      return 0;
    });
    ASSERT_TRUE(nextChild.started());
    ASSERT_EQ(nextChild.Wait(std::chrono::seconds(600)), 0);
  }
  const Record next = Record::Read(second);
  const bool guided = next.Int("test.guided") != 0, signed_ = next.Int("test.signed") != 0;
  const int64_t room = next.Int("test.room"), pause = next.Int("test.pause");
  SCOPED_TRACE(next.Text());
  ASSERT_GE(room, 0) << "the second start did not reach a battle";
  EXPECT_FALSE(guided);
  EXPECT_FALSE(signed_);
  EXPECT_EQ(room, 0);
  EXPECT_EQ(pause, 1);
  EXPECT_EQ(next.Int("test.saved_process"), 1);
}

// A player with one piece on the home screen is given a second: at the next moment the Main window is alone
// the equipment guide starts over tab 1; a tap elsewhere reaches nothing; tab 1 pressed through the hole
// ends the guide's first step; the hole moves onto the new piece in the bag, whose tap opens the equipment
// window with the hole over its wear button; that tap wears the piece and ends the guide, leaving the
// player free: no overlay, no guide window.
TEST_F(GuidedRunTest, ASecondPieceOnTheHomeScreenStartsTheEquipmentGuideOnTabOne) {
  PastTheIntro();

  // The game runs in a child of its own, as the other runs here do: a game run in this process would leave
  // its state to the tests after it. The child's own checks report there; its exit says whether one failed.
  ForkedGame child([&] {
    [&] {
      const std::string down = "Game/UIRoot/Main/MainUIPanel/Down/Button_";
      auto tab = [&](int32_t i) { return down + std::to_string(i) + "/child/child/Button"; };
      Record r;
      Player taps(r, Files());  // only its taps are used
      int64_t added = -1, opened = -1, step = 0;
      int32_t piecesBefore = -1, pageBefore = -1, pageAfterOutside = -1, pageAfterTab = -1;
      bool lockedBefore = false, lockedOpen = true, overlayOpen = false, overlayOnTab = false;
      bool guideAfterOutside = false, overlayAfterTab = true;
      int32_t processAfterTab = -1;
      // Steps 1 and 2: the bag piece, then the equipment window's wear button, each tapped through the hole.
      int64_t holeOnPieceAt = -1, onPieceAt = -1, onWearAt = -1, woreAt = -1;
      bool pieceIsNew = false, windowOpenOnWear = false;
      bool overlayAtEnd = true, guideWindowAtEnd = true, infoAtEnd = true;
      int32_t processAtEnd = -1;
      std::string worn;
      std::string added_uid;
      auto path = [](engine::Transform* t) {
        std::string p;
        for (; t != nullptr; t = t->parent()) p = t->gameObject()->name() + (p.empty() ? "" : "/" + p);
        return p;
      };
      auto main = [] { return MainModuleMediator::Current(); };
      auto overlay = [] { return Guide() != nullptr ? Guide()->mEquip.OverlayIfMade() : nullptr; };
      auto target = [&]() -> engine::RectTransform* {
        GuideOneCtrl* o = overlay();
        if (o == nullptr || !o->gameObject()->activeInHierarchy()) return nullptr;
        engine::RectTransform* t = o->target.get();
        return t != nullptr && t->gameObject()->activeInHierarchy() ? t : nullptr;
      };
      const int code = RunGame(
          RunOptions{Data(), 60 * 60},
          [&](int64_t frame) {
            if (taps.LiftTap()) return false;  // a finger put down the frame before
            if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || frame < 90 || main() == nullptr) return false;
            LocalSave* save = LocalSave::Instance();
            if (added < 0) {
              piecesBefore = static_cast<int32_t>(save->GetHaveEquips(true).size());
              lockedBefore = MainModuleMediator::mDownCtrl->GetLock(1);
              pageBefore = main()->currentPage;
              LocalSave::EquipOne piece = save->GetNewEquipByID(LocalSave::EquipData::equipidd, 1);
              piece.UniqueID = Utils::GenerateUUID();
              added_uid = piece.UniqueID;
              save->GetEquips()->AddEquipInternal(piece);
              // This run follows the equipment guide alone: the free-chest guide is taken as done, and so
              // is the talent guide, which the login calendar's gold would otherwise start first.
              save->mGuideData()->mDiamondBox = 2;
              save->mGuideData()->remove();
              Guide()->mCard.process = 3;
              added = frame;
              return false;
            }
            if (opened < 0) {
              // The start's login calendar is over home: once it is claimed and closed, home is alone.
              if (taps.AnswerLoginCalendar()) return false;
              if (WindowUI::IsWindowOpened(WindowID::WindowID_Guide)) {
                opened = frame;
                lockedOpen = MainModuleMediator::mDownCtrl->GetLock(1);
                overlayOpen = overlay() != nullptr && overlay()->gameObject()->activeInHierarchy();
                overlayOnTab = overlay() != nullptr && MainModuleMediator::mPageDatas[1] != nullptr &&
                               overlay()->target.get() == MainModuleMediator::mPageDatas[1]->buttonrect.get();
                taps.Shot(frame + 60, "equip-guide.png");
              }
              return frame > added + 600;
            }
            if (frame == opened + 90 && step == 0) {
              step = 1;
              taps.Tap(tab(0));  // outside the hole: the shop tab, which a free screen would open
            } else if (frame == opened + 150 && step == 1) {
              step = 2;
              pageAfterOutside = main()->currentPage;
              guideAfterOutside = overlay() != nullptr && overlay()->gameObject()->activeInHierarchy();
              taps.Tap(tab(1));  // through the hole
              step = 3;
            } else if (step == 3) {
              // Step 0 ends with the tab's press; the hole comes back once the bag is laid out.
              if (overlayAfterTab && frame > opened + 151 && (overlay() == nullptr || !overlay()->gameObject()->activeSelf())) {
                overlayAfterTab = false;
                processAfterTab = Guide()->mEquip.process;
              }
              engine::RectTransform* t = target();
              EquipOneCtrl* cell = t != nullptr ? t->gameObject()->GetComponent<EquipOneCtrl>() : nullptr;
              if (cell != nullptr && !overlayAfterTab && holeOnPieceAt < 0) holeOnPieceAt = frame;
              // Half a second for the page to settle under the hole, as a person would wait.
              if (cell != nullptr && holeOnPieceAt >= 0 && frame >= holeOnPieceAt + 30) {
                pageAfterTab = main()->currentPage;
                onPieceAt = frame;
                pieceIsNew = cell->equipdata() != nullptr && cell->equipdata()->UniqueID == added_uid;
                taps.Shot(frame, "equip-guide-piece.png");
                taps.Tap(path(t));
                step = 4;
              }
              return frame > opened + 900;
            } else if (step == 4) {
              engine::RectTransform* t = target();
              if (t != nullptr && t->gameObject()->name() == "Button_Wear" && frame > onPieceAt + 40) {
                onWearAt = frame;
                windowOpenOnWear = WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo);
                taps.Shot(frame, "equip-guide-wear.png");
                taps.Tap(path(t));
                step = 5;
              }
              return frame > onPieceAt + 900;
            } else if (step == 5 && frame == onWearAt + 120) {
              woreAt = frame;
              overlayAtEnd = overlay() != nullptr && overlay()->gameObject()->activeInHierarchy();
              guideWindowAtEnd = WindowUI::IsWindowOpened(WindowID::WindowID_Guide);
              infoAtEnd = WindowUI::IsWindowOpened(WindowID::WindowID_EquipInfo);
              processAtEnd = Guide()->mEquip.process;
              worn = save->Equip_GetWeaponUniqueID().value_or("");
              taps.Shot(frame, "equip-guide-done.png");
              return true;
            }
            return false;
          },
          [&](int64_t frame) {
            taps.AfterFrame(frame);
            return false;
          });
      EXPECT_EQ(code, 0);
      SCOPED_TRACE(r.Text());
      ASSERT_EQ(piecesBefore, 1);
      EXPECT_TRUE(lockedBefore) << "tab 1 is open before the guide";
      ASSERT_GE(opened, 0) << "the Guide window did not open";
      EXPECT_FALSE(lockedOpen) << "the guide did not unlock tab 1";
      EXPECT_TRUE(overlayOpen);
      EXPECT_TRUE(overlayOnTab) << "the hole is not over tab 1";
      EXPECT_EQ(pageAfterOutside, pageBefore) << "a tap outside the hole reached the tab bar";
      EXPECT_TRUE(guideAfterOutside);
      EXPECT_EQ(pageAfterTab, 1) << "tab 1 pressed through the hole did not open its page";
      EXPECT_FALSE(overlayAfterTab) << "step 0 did not end";
      EXPECT_EQ(processAfterTab, 2) << "the guide should go on to its next screen";
      ASSERT_GE(onPieceAt, 0) << "the hole never came onto a bag piece";
      EXPECT_TRUE(pieceIsNew) << "the hole is not on the piece just given";
      ASSERT_GE(onWearAt, 0) << "the equipment window's wear button never got the hole";
      EXPECT_TRUE(windowOpenOnWear);
      ASSERT_GE(woreAt, 0);
      EXPECT_EQ(processAtEnd, 3) << "the guide is not over";
      EXPECT_FALSE(overlayAtEnd) << "the player is left under the guide's overlay";
      EXPECT_FALSE(guideWindowAtEnd);
      EXPECT_FALSE(infoAtEnd) << "the wear button did not close the equipment window";
      EXPECT_EQ(worn, added_uid) << "the guided piece is not worn";
    }();
    return ::testing::Test::HasFailure() ? 1 : 0;
  });
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.Wait(std::chrono::seconds(600)), 0) << "the run's checks failed (above)";
}

}  // namespace
