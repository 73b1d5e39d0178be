// The fixture tables of the save's rule tests, loaded once per test process.
#include "tests/save/SaveRulesEnv.h"

#include "src/tables/models/OfferModels.h"

namespace save_test {

// Builds the fixture models once per process and puts them in place around each test. SetUp
// installs the shared models, routes random draws to the test's queue and records notifications,
// windows and push rewards in the fixture's lists. TearDown takes the draw source and the models
// out again.
std::string TablePath(const std::string& name) {
  return std::string(DORVELIN_FIXTURES_DIR) + "/save/tables/" + name + ".txt";
}

const ConfigPersonalOffer& PersonalOfferTable() {
  static const ConfigPersonalOffer& table = LoadTable<ConfigPersonalOffer>(TablePath("ConfigPersonalOffer"));
  return table;
}

LocalModelManager& FixtureTables() {
  static LocalModelManager* manager = [] {
    auto* m = new LocalModelManager();
    LocalModelManager::SetInstanceForTest(m);  // models that consult others find these
    FixtureProgressTables(*m);
    FixtureTalentsTables(*m);
    FixtureHeroTables(*m);
    FixtureDropTables(*m);
    FixtureShopTables(*m);
    FixtureQuestTables(*m);
    // Nothing stays installed after the build; SetUp installs the manager for each test.
    LocalModelManager::SetInstanceForTest(nullptr);
    return m;
  }();
  return *manager;
}

void SaveRulesEnv::SetUp() {
  // The base goes first, so the handlers below are set on an environment that is already prepared.
  SaveTestEnv::SetUp();
  LocalModelManager::SetInstanceForTest(&FixtureTables());
  GameLogic::ScriptedRange = [this](int32_t min, int32_t max) { return NextDraw(min, max); };
  SaveLinks& links = SaveLinks::Get();
  links.SendNotification = [this](const std::string& name) { notifications.push_back(name); };
  links.ShowWindow = [this](int32_t id) { windows.push_back(id); };
  links.ShowPushNotiReward = [this](const std::vector<DropModel::DropData>& rewards, const std::string&,
                                    const std::string& title) {
    pushShown.push_back({title, rewards});
  };
}

void SaveRulesEnv::TearDown() {
  SaveTestEnv::TearDown();
  // The handler captures this fixture, so it must not outlive it.
  GameLogic::ScriptedRange = nullptr;
  LocalModelManager::SetInstanceForTest(nullptr);
}

std::unique_ptr<LocalSave::SaveData> SaveRulesEnv::MainFileAfterWriter() {
  // Without the drain, the file could still lack changes waiting to be written.
  DrainWriter();
  return FileUtils::GetXml<LocalSave::SaveData>("localsave.txt");
}

}  // namespace save_test
