// The small design tables of tests/fixtures/core, loaded once per test program into the table models
// the app core reads (languages, preload rows, daily modes, gold-shop prices, skills, effects).
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Files.h"
#include "src/tables/BattleTables.h"
#include "src/tables/HeroTables.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/ShopTables.h"
#include "src/tables/models/DailyModels.h"
#include "src/tables/models/LanguageModel.h"
#include "src/tables/models/PresentationModels.h"
#include "src/tables/models/ShopModels.h"
#include "src/tables/models/SkillModels.h"

namespace core_fixtures {

template <typename Table>
Table& Load(const char* name) {
  static Table table;
  auto text = engine::Files::ReadAll(std::string(DORVELIN_FIXTURES_DIR) + "/core/" + name + ".txt");
  EXPECT_TRUE(text) << name;
  if (text) table.LoadFromTextAsset(name, *text);
  return table;
}

inline void LoadTables() {
  static bool loaded = [] {
    LocalModelManager& models = LocalModelManager::Instance();
    models.LanguageModel().Init(Load<ConfigLanguage>("ConfigLanguage"));
    models.PreloadModel().Init(Load<ConfigPreload>("ConfigPreload"));
    models.DailyTypeModel().Init(Load<ConfigDailyType>("ConfigDailyType"));
    models.ShopModel().Init(Load<ConfigShop>("ConfigShop"));
    models.SkillMagicianModel().Init(Load<ConfigSkillMagician>("ConfigSkillMagician"));
    models.SkillBattleModel().Init(Load<ConfigSkillBattle>("ConfigSkillBattle"));
    models.FxModel().Init(Load<ConfigFx>("ConfigFx"));
    return true;
  }();
  (void)loaded;
}

}  // namespace core_fixtures
