/*
 * Carries out the cheat window's buttons: it grants currency, equipment and materials, marks
 * chapters as cleared, toggles invincibility and the battle UI, and resets the saved data. Start
 * binds each button to one method and shows the labels. Most operations change the live LocalSave,
 * whereas ResetAllDatas writes default records straight to the files and quits. The two toggles
 * are kept in this object's flags, and both labels are drawn from those.
 */
#include "src/tools/cheat/CheatWindowUICtrl.h"

#include "engine/assets/FieldReader.h"
#include "engine/base/Preferences.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "src/battle/entity/CheatManager.h"
#include "src/core/GameNode.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/BattlePassData.h"
#include "src/save/DailyMissionData.h"
#include "src/save/FileUtils.h"
#include "src/save/LocalSave.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_Hero.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/LocalSave_Stage.h"
#include "src/save/LocalSave_Version.h"
#include "src/save/SaveReset.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/EquipModels.h"

namespace {

constexpr const char* InvincibleFormat = "Invincible : {0}";
constexpr const char* HideBattleUIFormat = "Hide Battle UI : {0}";

void AddToBag(int32_t equipId, int32_t count) {
  LocalSave::EquipOne one;
  // Each call makes a new id, so pressing a button twice adds separate entries and does not reuse
  // the earlier ones.
  one.UniqueID = Utils::GenerateUUID();
  one.EquipID = equipId;
  one.Level = 1;
  one.Count = count;
  LocalSave::Instance()->GetEquips()->AddEquipInternal(one);
}

// A new fade control on the scene's "UIRoot/InGame/Joy" or "UIRoot/InGame/GameUI".
engine::CanvasGroup* FadeOf(engine::Transform* root) {
  return root != nullptr ? root->gameObject()->AddComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void CheatWindowUICtrl::ReadFields(CheatWindowUICtrl& c, const engine::FieldReader& f) {
  f.Ref("btnAddCurrency", c.btnAddCurrency);
  f.Ref("btnAddEquip", c.btnAddEquip);
  f.Ref("btnAddMaterial", c.btnAddMaterial);
  f.Ref("btnCompleteAllChapters", c.btnCompleteAllChapters);
  f.Ref("btnCompleteCurrentChapter", c.btnCompleteCurrentChapter);
  f.Ref("btnInvicible", c.btnInvicible);
  f.Ref("btnHideBattleUI", c.btnHideBattleUI);
  f.Ref("btnResetAllDatas", c.btnResetAllDatas);
  f.Ref("txtInvincile", c.txtInvincile);
  f.Ref("txtHideBattleUI", c.txtHideBattleUI);
}

// With InvincibleFormat and true this gives "Invincible : TRUE".
std::string CheatWindowUICtrl::Label(const char* format, bool on) {
  return Utils::FormatString(format, std::string(on ? "TRUE" : "FALSE"));
}

void CheatWindowUICtrl::Start() {
  Bind(btnAddCurrency, &CheatWindowUICtrl::AddCurrency);
  Bind(btnAddEquip, &CheatWindowUICtrl::AddEquip);
  Bind(btnAddMaterial, &CheatWindowUICtrl::AddMaterial);
  Bind(btnCompleteAllChapters, &CheatWindowUICtrl::CompleteAllChapters);
  Bind(btnCompleteCurrentChapter, &CheatWindowUICtrl::CompleteCurrentChapter);
  Bind(btnInvicible, &CheatWindowUICtrl::Invicible);
  Bind(btnHideBattleUI, &CheatWindowUICtrl::HideBattleUI);
  Bind(btnResetAllDatas, &CheatWindowUICtrl::ResetAllDatasButton);
  // Fills the labels from the initial flags, so they do not show a raw "{0}" or old text before
  // the first click.
  ShowLabels();
}

void CheatWindowUICtrl::Bind(const engine::Ref<engine::Button>& button, void (CheatWindowUICtrl::*op)()) {
  if (!button) return;
  // The handler checks this reference before the call, so a click that comes after the window is
  // gone does nothing.
  const engine::Ref<CheatWindowUICtrl> self(this);
  button->onClick.Add([self, op] {
    if (self) (self.get()->*op)();
  });
}

void CheatWindowUICtrl::ShowLabels() {
  if (txtInvincile) txtInvincile->SetText(Label(InvincibleFormat, isInvincible));
  if (txtHideBattleUI) txtHideBattleUI->SetText(Label(HideBattleUIFormat, isHideBattleUI));
}

void CheatWindowUICtrl::AddCurrency() {
  LocalSave* save = LocalSave::Instance();
  save->Modify_Gold(CheatGold, true, "Cheat");
  save->Modify_Diamond(CheatDiamond, true, "Cheat");
}

void CheatWindowUICtrl::AddEquip() {
  // Adds one level 1 piece for each row of the equipment table.
  for (const EquipStat& row : LocalModelManager::Instance().EquipStatModel().GetAllBeans()) AddToBag(row.Id, 1);
}

void CheatWindowUICtrl::AddMaterial() {
  // A material becomes one bag entry whose Count is CheatMaterialCount, not that many entries.
  for (int32_t id : LocalModelManager::Instance().EquipStatModel().GetAllMaterialID()) AddToBag(id, CheatMaterialCount);
}

void CheatWindowUICtrl::CompleteAllChapters() {
  const ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
  LocalSave::Stage* stage = LocalSave::Instance()->mStage();
  stage->CurrentChapter = chapters.GetTotalChapter();
  // Reads CurrentChapter back, so the line above must run first; otherwise the stage total would
  // belong to the chapter the player was in. Refresh follows once both fields agree.
  stage->TotalStageCleared = chapters.GetTotalStage(stage->CurrentChapter);
  stage->Refresh();
}

void CheatWindowUICtrl::CompleteCurrentChapter() {
  const ChapterStatModel& chapters = LocalModelManager::Instance().ChapterStatModel();
  LocalSave::Stage* stage = LocalSave::Instance()->mStage();
  // CurrentChapter stays as it is; only the number of cleared stages is raised to the total the
  // table gives for that chapter.
  stage->TotalStageCleared = chapters.GetTotalStage(stage->CurrentChapter);
  stage->Refresh();
}

void CheatWindowUICtrl::Invicible() {
  isInvincible = !isInvincible;
  ShowLabels();
  // Without a CheatManager only the flag and the label change. The three cheats receive the flag's
  // value and are not flipped one by one, so they end up equal even if they differed before.
  if (CheatManager* cheat = CheatManager::Instance()) {
    cheat->SetCheatHP(isInvincible);
    cheat->SetCheatMP(isInvincible);
    cheat->SetCheatOneShot(isInvincible);
  }
}

void CheatWindowUICtrl::HideBattleUI() {
  isHideBattleUI = !isHideBattleUI;
  ShowLabels();
  // Outside a battle the two roots may not exist yet: they are looked for again at the next use.
  if (!rootJoy) rootJoy = engine::Ref<engine::CanvasGroup>(FadeOf(GameNode::m_Joy()));
  // FadeOf adds a component at each call, so it runs only while the reference is empty; otherwise
  // each click would stack another CanvasGroup on the root.
  if (!rootGameUI) rootGameUI = engine::Ref<engine::CanvasGroup>(FadeOf(GameNode::m_InGame()));
  // Only the alpha changes: the objects stay active, and showing them again needs no rebuilding.
  const float alpha = isHideBattleUI ? 0.0f : 1.0f;
  if (rootJoy) rootJoy->SetAlpha(alpha);
  if (rootGameUI) rootGameUI->SetAlpha(alpha);
}

bool CheatWindowUICtrl::ResetAllDatas() {
  // Preferences are wiped and flushed before any record file is written.
  engine::Preferences::DeleteAll();
  engine::Preferences::Save();
  // The save writer must not put a pending or quit-time write over the defaults.
  CloseSaveWriterForReset();
  bool ok = FileUtils::WriteXmlThread("localequip.txt", LocalSave::EquipData());
  // The write stands to the left of && so that it runs even when an earlier one failed. With the
  // operands swapped, the first failure would skip the remaining files.
  ok = FileUtils::WriteXmlThread("localhero.txt", LocalSave::HeroData()) && ok;
  ok = FileUtils::WriteXmlThread("localdailymission.txt", DailyMissionData()) && ok;
  ok = FileUtils::WriteXmlThread("localbattlepass.txt", BattlePassManager::BattlePassData()) && ok;
  // The old save must be read before the write below replaces it, because its version number is
  // carried on.
  const std::unique_ptr<LocalSave::SaveData> before = FileUtils::GetXml<LocalSave::SaveData>(FileUtils::File_LocalSave);
  LocalSave::SaveData fresh;
  // The fresh record gets a version one above the stored one, so a save at version 7 is replaced
  // by defaults at version 8.
  fresh.mVersion.version = before->mVersion.version + 1;
  ok = FileUtils::WriteXmlThread(FileUtils::File_LocalSave, fresh) && ok;
  if (!ok) SdkManager::Bugly_Report("CheatWindowUICtrl", "ResetAllDatas: a default record could not be written");
  // The LocalSave in memory still holds the old records, since only the files were rewritten; the
  // defaults take effect when the next start loads them. Quit is requested even if a write failed,
  // and the result tells the caller which case it was.
  engine::Application::Quit();
  return ok;
}
