// The equipment guide's run, played in a child of GuidedRunTest with its checks made there.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "src/core/Utils.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Guide.h"
#include "src/screens/hero/EquipOneCtrl.h"
#include "src/screens/main/GuideManager.h"
#include "src/screens/main/GuideOneCtrl.h"
#include "src/screens/main/MainDownCtrl.h"
#include "src/screens/main/MainModuleMediator.h"
#include "src/ui/WindowUI.h"
#include "tests/e2e/wholegame/GuidedRuns.h"
#include "tests/e2e/wholegame/WholeGamePlayer.h"

namespace tutorial {

using namespace wholegame;

// Plays the home screen under the equipment guide as a small state machine, advanced at most one
// stage per frame. It gives the save a new piece, waits for the Guide window, taps once outside
// the overlay's hole, then follows the hole from tab 1 to the bag piece to the wear button. Each
// stage stores what it saw in locals that the lambdas share, and the expectations are checked
// after the game loop has ended. Every waiting stage has a frame limit, so a guide that stalls
// ends in a failed check and not in an endless run.
void EquipmentGuideRun(const std::string& data, const Files& files) {
  const std::string down = "Game/UIRoot/Main/MainUIPanel/Down/Button_";
  auto tab = [&](int32_t i) { return down + std::to_string(i) + "/child/child/Button"; };
  Record r;
  Player taps(r, files);  // only its taps are used
  // A frame number of -1 means "has not happened". Two of these also order the run: added comes
  // first, then opened, and step counts the taps from there.
  int64_t added = -1, opened = -1, step = 0;
  int32_t piecesBefore = -1, pageBefore = -1, pageAfterOutside = -1, pageAfterTab = -1;
  // The flags start at the value their check rejects, so a stage that is never reached fails:
  // lockedOpen starts true and is expected false, overlayOpen starts false and is expected true.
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
  // Builds the full path from the root by walking up the parents, the form Tap is given; a null
  // transform gives an empty string.
  auto path = [](engine::Transform* t) {
    std::string p;
    for (; t != nullptr; t = t->parent()) p = t->gameObject()->name() + (p.empty() ? "" : "/" + p);
    return p;
  };
  auto main = [] { return MainModuleMediator::Current(); };
  auto overlay = [] { return Guide() != nullptr ? Guide()->mEquip.OverlayIfMade() : nullptr; };
  // What the hole is over at this moment, or null while the overlay or its target is missing or
  // inactive. Callers read null as "not yet" and look again on the next frame.
  auto target = [&]() -> engine::RectTransform* {
    GuideOneCtrl* o = overlay();
    if (o == nullptr || !o->gameObject()->activeInHierarchy()) return nullptr;
    engine::RectTransform* t = o->target.get();
    return t != nullptr && t->gameObject()->activeInHierarchy() ? t : nullptr;
  };
  const int code = RunGame(
      RunOptions{data, 60 * 60},
      [&](int64_t frame) {
        // A tap takes two frames, press and lift, and the lift frame does nothing else. A stage
        // waiting for one exact frame must therefore not fall on a lift frame, or it would be
        // missed.
        if (taps.LiftTap()) return false;  // a finger put down the frame before
        if (!WindowUI::IsWindowOpened(WindowID::WindowID_Main) || frame < 90 || main() == nullptr) return false;
        LocalSave* save = LocalSave::Instance();
        if (added < 0) {
          // Count, lock and page are read before the piece is added, since adding it is what sets
          // the guide off.
          piecesBefore = static_cast<int32_t>(save->GetHaveEquips(true).size());
          lockedBefore = MainModuleMediator::mDownCtrl->GetLock(1);
          pageBefore = main()->currentPage;
          LocalSave::EquipOne piece = save->GetNewEquipByID(LocalSave::EquipData::equipidd, 1);
          // The bag already holds another piece, so a fresh id is what later proves that the hole
          // is on this one and that this one is worn.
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
            // Taken 60 frames after the opening, 30 before the first tap, so the picture shows the
            // overlay untouched.
            taps.Shot(frame + 60, "equip-guide.png");
          }
          // Ten seconds without the Guide window end the run; opened is then still -1, which the
          // checks below report.
          return frame > added + 600;
        }
        // With the window opened at frame 200, the tap outside falls on 290 and the tap through
        // the hole on 350.
        if (frame == opened + 90 && step == 0) {
          step = 1;
          taps.Tap(tab(0));  // outside the hole: the shop tab, which a free screen would open
        } else if (frame == opened + 150 && step == 1) {
          step = 2;
          // Read a full second after the tap outside and before the next tap, so a page change
          // here could only come from the tap that should have been blocked.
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
          // Keeps the first frame the hole was on a bag cell; the tap comes no sooner than 30
          // frames later and needs the hole to be on a cell then as well.
          if (cell != nullptr && !overlayAfterTab && holeOnPieceAt < 0) holeOnPieceAt = frame;
          // Half a second for the page to settle under the hole, as a person would wait.
          if (cell != nullptr && holeOnPieceAt >= 0 && frame >= holeOnPieceAt + 30) {
            pageAfterTab = main()->currentPage;
            onPieceAt = frame;
            pieceIsNew = cell->equipdata() != nullptr && cell->equipdata()->UniqueID == added_uid;
            taps.Shot(frame, "equip-guide-piece.png");
            // The tap goes to the target the guide itself chose, not to a fixed path, so a hole on
            // the wrong cell shows up in the test.
            taps.Tap(path(t));
            step = 4;
          }
          return frame > opened + 900;
        } else if (step == 4) {
          engine::RectTransform* t = target();
          // The name tells the wear button from the bag cell, which may still be the target just
          // after its tap. The 40 frames leave the equipment window time to open before the
          // picture and the tap.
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
          // No weapon gives an empty string, which cannot equal the generated id, so the last
          // check fails as it should.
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
  // The ASSERT lines leave the function at once, so later checks are not judged on stages that
  // were never reached; GoogleTest allows them here because the function returns void.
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
}

}  // namespace tutorial
