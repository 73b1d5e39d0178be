// The wheels' fixture, shared by TurnTablesTest.cpp and TurnTableSpinsTest.cpp: one file for all of the
// tests took too long to compile. The encounter battle with the scripted draws put back after each test.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/platform/AdvertService.h"
#include "src/core/GameLogic.h"
#include "src/save/LocalSave.h"
#include "src/screens/battle/encounters/GameTurnTableCtrl.h"
#include "src/screens/battle/encounters/TurnTableWindows.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/FileUtils.h"
#include "src/ui/TipsUIManager.h"
#include "src/ui/UiTexts.h"
#include "tests/screens/AdvertsForTest.h"
#include "tests/screens/battle/EncountersTestEnv.h"

class TurnTablesTest : public EncountersTest {
 protected:
  void TearDown() override {
    GameLogic::ScriptedRange = nullptr;
    GameLogic::ScriptedFloat = nullptr;
    EncountersTest::TearDown();
  }
  template <typename T>
  static T* OpenCtrl(WindowID id) {
    WindowUI::ShowWindow(id);
    return engine::Object::FindObjectOfType<T>();
  }
  // One spin's animation and the result after it.
  static void Spin() { Seconds(2.2f); }
  static int64_t Gems() { return LocalSave::Instance()->GetDiamond(); }
  // Steps of the lucky wheel's advert spin (in TurnTableSpinsTest.cpp): the wheel holds the chapter's
  // slots, shuffled, and gem is its gem slot; no spin without a video, the offer stays.
  static void ExpectTheChaptersSlotsShuffled(AdTurnTableCtrl* ad, int32_t& gem);
  static void ExpectNoSpinWithoutAVideo(AdTurnTableCtrl* ad);
};
