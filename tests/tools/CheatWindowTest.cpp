// The cheat panel's save buttons: materials stack onto what is owned, invincibility sets the three
// switches together (twice: all off), and the reset leaves default records with a save version one
// higher, no preference, and the event files as they were, whatever the save writer still held.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Files.h"
#include "engine/base/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/CheatManager.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Version.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/EquipModels.h"
#include "src/tools/cheat/CheatWindowUICtrl.h"
#include "tests/save/SaveTestEnv.h"
#include "tests/tables/TablesTestSupport.h"

namespace {

// Drives the cheat window's buttons by calling their methods, then checks the live save, the cheat
// switches and the files on disk. The fixture builds the window by hand with a separate label, on
// top of the shipped tables and the save environment. Set-up loads the tables first, because the
// first load redirects the data folder, and tear-down clears the scene while the save environment
// is still there.
class CheatWindowTest : public SaveTestEnv {
 protected:
  void SetUp() override {
    tables_test::LoadShippedTables();
    SaveTestEnv::SetUp();
    ctrl = engine::GameObject::Create("CheatWindow")->AddComponent<CheatWindowUICtrl>();
    label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
    // Built without its prefab, the window has no label of its own, so the test hands it one to
    // read the text back.
    ctrl->txtInvincile = engine::Ref<engine::Text>(label);
  }
  void TearDown() override {
    engine::Scene::Clear();
    SaveTestEnv::TearDown();
  }
  // Both belong to objects in the scene and are invalid once TearDown clears it.
  CheatWindowUICtrl* ctrl = nullptr;
  engine::Text* label = nullptr;
};

TEST_F(CheatWindowTest, MaterialsGrowAnOwnedStack) {
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  const std::vector<int32_t> materials = LocalModelManager::Instance().EquipStatModel().GetAllMaterialID();
  ASSERT_FALSE(materials.empty());
  const int32_t id = materials.front();
  LocalSave::EquipOne owned;
  owned.UniqueID = "owned";
  owned.EquipID = id;
  owned.Count = 5;
  save->GetEquips()->AddEquipInternal(owned);
  ctrl->AddMaterial();
  int32_t entries = 0;
  // Counted over the whole list, since a lookup by id returns one entry and would hide a
  // duplicate.
  for (const auto& [key, one] : save->GetEquips()->list) entries += one.EquipID == id ? 1 : 0;
  EXPECT_EQ(entries, 1) << "no second entry";
  ASSERT_NE(save->GetEquips()->GetPropByID(id), nullptr);
  EXPECT_EQ(save->GetEquips()->GetPropByID(id)->Count, 5 + CheatWindowUICtrl::CheatMaterialCount);
}

TEST_F(CheatWindowTest, InvincibleSetsAllThreeSwitchesAndTwiceTurnsThemOff) {
  ctrl->Invicible();
  EXPECT_EQ(label->text(), "Invincible : TRUE") << "without a panel only the state and the label change";
  // The second press brings the state back to off, so the next one, with a panel present, switches
  // on.
  ctrl->Invicible();
  CheatManager* cheat = engine::GameObject::Create("CheatManager")->AddComponent<CheatManager>();
  // With this switch already on, a press that flipped each switch would turn it off; the press
  // must set all three to the same value.
  cheat->SetCheatMP(true);  // its toggle was switched on before
  ctrl->Invicible();
  EXPECT_TRUE(cheat->IsCheatHP() && cheat->IsCheatMP() && cheat->IsCheatOneShoot());
  ctrl->Invicible();
  EXPECT_FALSE(cheat->IsCheatHP() || cheat->IsCheatMP() || cheat->IsCheatOneShoot());
  EXPECT_EQ(label->text(), "Invincible : FALSE");
}

TEST_F(CheatWindowTest, TheResetLeavesDefaultRecordsOneVersionUpAndTheEventFiles) {
  LocalSave* save = LocalSave::Instance();
  save->InitData();
  save->Modify_Gold(500, false, "test");
  // The version is read from the file, so the first change has to be written out before it is
  // taken as the starting point.
  DrainWriter();
  const uint64_t before = FileUtils::GetXml<LocalSave::SaveData>(FileUtils::File_LocalSave)->mVersion.version;
  ASSERT_GT(before, 0u);
  const std::string event = SaveFile("localevent.txt"), recurring = SaveFile("localrecurringevent.txt");
  ASSERT_TRUE(engine::Files::WriteAtomic(event, "event bytes"));
  ASSERT_TRUE(engine::Files::WriteAtomic(recurring, "recurring bytes"));
  engine::Preferences::SetString("JoyRadius", "120");
  // This change is left pending on purpose: if it were written after the reset, the old progress
  // would come back.
  save->Modify_Gold(700, false, "test");  // still with the writer

  EXPECT_TRUE(ctrl->ResetAllDatas());
  // Flushing after the reset would also write back any old record still held in memory.
  EXPECT_TRUE(save->FlushAtQuit()) << "the quit path";
  Restart();

  const auto after = FileUtils::GetXml<LocalSave::SaveData>(FileUtils::File_LocalSave);
  EXPECT_EQ(after->mVersion.version, before + 1);
  // The version is the one field allowed to differ from a default record, so it is set to match
  // before the whole text is compared.
  LocalSave::SaveData fresh;
  fresh.mVersion.version = before + 1;
  EXPECT_EQ(FileUtils::SerializeObject(*after), FileUtils::SerializeObject(fresh)) << "default progress";
  // The fallback "?" keeps a failed serialization from matching an empty file.
  EXPECT_EQ(FileUtils::GetXmlFileString("localequip.txt"), FileUtils::SerializeObject(LocalSave::EquipData()).value_or("?"));
  EXPECT_FALSE(engine::Preferences::HasKey("JoyRadius"));
  // A deleted event file would read as empty text and fail here, just as a rewritten one would.
  EXPECT_EQ(engine::Files::ReadAll(event).value_or(""), "event bytes");
  EXPECT_EQ(engine::Files::ReadAll(recurring).value_or(""), "recurring bytes");
}

}  // namespace
