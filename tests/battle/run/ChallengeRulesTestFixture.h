// The fixture of the challenge rule tests, shared by ChallengeRulesTest.cpp and ChallengeRulesMoreTest.cpp:
// one file for all of the tests took too long to compile.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/ui/Text.h"
#include "src/battle/room/ChallengeModeBase.h"
#include "src/battle/run/AdventureTaskMgr.h"
#include "src/battle/run/ChallengeRules.h"
#include "src/core/FormatArg.h"
#include "src/core/XRandom.h"
#include "src/tables/models/ActivityModels.h"
#include "src/tables/models/LanguageModel.h"
#include "src/ui/UiLinks.h"
#include "src/ui/WindowID.h"
#include "tests/battle/run/RunTestSupport.h"

namespace challenge_test {

// A room of raw cells: '.' free, '#' an obstacle.
inline CellGrid<int32_t> Cells(const std::vector<std::string>& rows) {
  CellGrid<int32_t> grid(static_cast<int32_t>(rows[0].size()), static_cast<int32_t>(rows.size()));
  for (int32_t y = 0; y < grid.height(); ++y) {
    for (int32_t x = 0; x < grid.width(); ++x) grid.at(x, y) = rows[y][x] == '#' ? 21002 : 0;
  }
  return grid;
}

class ChallengeRulesTest : public RunTest {
 protected:
  // Rules made from Args as an activity row holds them, on a HUD with the texts the rules look for.
  ChallengeModeBase* Make(std::vector<std::string> args) {
    activity.ID = 9001;
    activity.Args = std::move(args);
    hud = engine::GameObject::Create("challenge_parent");
    for (const char* path : {"Text_Value", "Condition1", "Condition2"}) engine::GameObject::Create(path, hud->transform());
    for (const char* parent : {"Condition1", "Condition2"}) {
      engine::GameObject::Create("Text_Value", hud->transform()->Find(parent))->AddComponent<engine::Text>();
    }
    hud->transform()->Find("Text_Value")->gameObject()->AddComponent<engine::Text>();
    const std::string first = activity.Args.empty() ? std::string() : activity.Args[0].substr(0, activity.Args[0].find(':'));
    rules = ChallengeModeBase::Registry().Create("ChallengeMode" + first);
    if (!rules) return nullptr;
    rules->Init(activity);
    rules->SetUIParent(hud);
    return rules.get();
  }
  std::string TextAt(const char* path) { return hud->transform()->Find(path)->gameObject()->GetComponent<engine::Text>()->text(); }
  int32_t GameOvers() const { return static_cast<int32_t>(std::count(windows.begin(), windows.end(), static_cast<int32_t>(WindowID::WindowID_GameOver))); }
  void TearDown() override {
    if (rules) rules->DeInit();
    rules.reset();
    RunTest::TearDown();
  }

  Activity activity;
  engine::GameObject* hud = nullptr;
  std::unique_ptr<ChallengeModeBase> rules;
};

}  // namespace challenge_test
