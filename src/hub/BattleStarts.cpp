#include "src/hub/BattleStarts.h"

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "src/battle/present/SoundManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/core/GameLogic.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/hub/HoldManager.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Extra.h"
#include "src/save/StandInRecords.h"
#include "src/screens/battle/BattleModuleMediator.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/DailyModels.h"
#include "src/ui/SpriteManager.h"
#include "src/ui/WindowMediator.h"
#include "src/ui/WindowUI.h"

void BattleStarts::StartBattle(int32_t mode) {
  HoldManager* hold = GameLogic::Hold();
  if (hold == nullptr) {
    SdkManager::Bugly_Report("GameLogic", "a battle start before the holder exists");
    return;
  }
  if (SoundManager* sound = hold->Sound()) sound->PlaySoundByID(1000003);
  hold->BattleData()->SetMode(static_cast<GameMode>(mode), BattleSource::eWorld);
  // The battle's windows are read while the cover hides the screen, so that their first openings in the
  // battle only clone their views: the mode's HUD first (it opens under the cover), then the windows a
  // run can end with.
  if (const char* hud = BattleModuleMediator::PanelOf(static_cast<GameMode>(mode)))
    WindowMediator::WarmTemplates({std::string("UIPanel/BattleUI/") + hud});
  // The first room's pictures, built when the battle window opens: the entities' atlas and, in a chapter,
  // the map atlas of its first rooms' style. A first battle draws them anew, far too long for one frame.
  std::vector<std::string> world{SpriteManager::ATLAS_BATTLE};
  if (static_cast<GameMode>(mode) == GameMode::eChapter) {
    const std::string style = LocalModelManager::Instance().ChapterStatModel().GetStyleString(1);
    if (!style.empty()) world.push_back(std::string(SpriteManager::ATLAS_MAP) + style);
  }
  WindowMediator::WarmAtlases(world);
  WindowMediator::WarmTemplates({"UIPanel/BattleUI", "UIPanel/ChooseSkillUIPanel", "UIPanel/BattleRebornUIPanel",
                                 WindowMediator::PopUpParentPath, "UIPanel/GameOverUI",
                                 // The general result view (the one the modes without their own fall back
                                 // on) and its loot cells.
                                 "UIPanel/GameOverUI/GameOverLevel", "UIPanel/CharUI/EquipPropOne"});
  WindowMediator::WarmAtlases({SpriteManager::ATLAS_SKILLICON});  // the level-up choice's icons
  WindowUI::ShowLoading([] { WindowUI::ShowWindow(WindowID::WindowID_Battle); }, nullptr, nullptr,
                        BattleLoadProxy::LoadingType::eFirstBattle);
}

void BattleStarts::PlayBattle_Main() {
  int32_t cost = GameConfig::GetModeLevelKey();
  engine::Log::Debug(Utils::GetString("@LOG GameLogic.PlayBattle_Main modeLevelKey:", cost));
  LocalSave::Instance()->Modify_Key(-static_cast<int64_t>(cost), true);
  StartBattle(static_cast<int32_t>(GameMode::eChapter));
  LocalSave::Instance()->SaveExtra()->GetTransID();
}

void BattleStarts::PlayBattle_Tower() { StartBattle(static_cast<int32_t>(GameMode::eTower)); }

void BattleStarts::PlayBattle_Daily(int32_t id) {
  const DailyType* row = LocalModelManager::Instance().DailyTypeModel().GetBeanByID(id);
  if (row == nullptr) SdkManager::Bugly_Report("GameLogic.PlayBattle_Daily", Utils::FormatString("no DailyType row {0}", id));
  const int32_t energycost = row ? row->Energycost : 0;
  LocalSave::Instance()->Modify_Key(-static_cast<int64_t>(energycost), true);
  if (DailyMissionData* missions = LocalSave::Instance()->mDailyMissionData()) missions->UpdateEntry(id, -1);
  if (HoldManager* hold = GameLogic::Hold()) hold->BattleData()->dailyID = id;
  StartBattle(static_cast<int32_t>(GameMode::eDaily));
}

void BattleStarts::PlayBattle_TestHero() { StartBattle(static_cast<int32_t>(GameMode::eTestHero)); }
