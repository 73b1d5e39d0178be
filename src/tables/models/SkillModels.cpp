/*
 * Copies the skill tables into the lists of their models, splitting the text columns that hold
 * several values as it goes. Each Init without arguments fetches its table from ConfigManager and
 * does nothing when there is none; the overload copies the rows once, guarded by _init. Beyond the
 * copying, the chapter model picks the skills that a chapter unlocks and compares them by icon
 * through SkillBattleModel, which therefore has to be built before that question is asked. The
 * test hero model keeps a plain list of selected skill ids.
 */
#include "src/tables/models/SkillModels.h"

#include <algorithm>

#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/TableStrings.h"

namespace {

// Skills of the daily and defence pools have no unlock column: they are offered from chapter 1.
constexpr int32_t kEveryChapter = 1;

}  // namespace

// Each text is one column with its values parted by semicolons. Effects, Buffs and Debuffs become
// numbers, while Attributes, Args and AttsLang stay texts. The lists are replaced rather than
// extended, so a repeated call does not pile up values.
void SkillBattle::AddAttributes(const std::string& attributes, const std::string& effects, const std::string& buffs,
                                const std::string& debuffs, const std::string& args, const std::string& attsLang) {
  Attributes = SplitList(attributes, ';');
  Effects = ToInts(SplitList(effects, ';'), "ConfigSkillBattle", "Effects");
  Buffs = ToInts(SplitList(buffs, ';'), "ConfigSkillBattle", "Buffs");
  Debuffs = ToInts(SplitList(debuffs, ';'), "ConfigSkillBattle", "Debuffs");
  Args = SplitList(args, ';');
  AttsLang = SplitList(attsLang, ';');
}

// Only the debuffs are turned into numbers here; attributes and arguments are kept as texts, as in
// SkillBattle.
void SkillAlone::AddAttributes(const std::string& attributes, const std::string& debuffs, const std::string& args) {
  Attributes = SplitList(attributes, ';');
  DeBuffs = ToInts(SplitList(debuffs, ';'), "ConfigSkillAlone", "DeBuffs");
  Args = SplitList(args, ';');
}

void SkillBattleModel::Init() {
  // Without a table _init stays false, so a later call can still build the rows once the table is
  // there.
  if (const ConfigSkillBattle* table = ConfigManager::Instance().configBattleSkill.get()) Init(*table);
}

void SkillBattleModel::Init(const ConfigSkillBattle& table) {
  if (_init) return;
  for (const ConfigSkillBattleRecord& r : table.Records()) {
    // The row is appended first and filled through the reference, which is used only until the
    // next row is appended.
    SkillBattle& row = mList.emplace_back();
    row.SkillID = r.SkillID;
    row.Show = r.Show;
    row.SkillIcon = r.SkillIcon;
    row.LearnEffectID = r.LearnEffectID;
    row.AddAttributes(r.Attributes, r.Effects, r.Buffs, r.Debuffs, r.GetArgs(), r.AttsLang);
  }
  _init = true;
}

void SkillAloneModel::Init() {
  if (const ConfigSkillAlone* table = ConfigManager::Instance().configSkillAlone.get()) Init(*table);
}

void SkillAloneModel::Init(const ConfigSkillAlone& table) {
  if (_init) return;
  for (const ConfigSkillAloneRecord& r : table.Records()) {
    SkillAlone& row = mList.emplace_back();
    row.SkillID = r.SkillID;
    row.Notes = r.Notes;
    row.CreateEffectID = r.CreateEffectID;
    row.ArgsNote = r.ArgsNote;
    row.AddAttributes(r.Attributes, r.DeBuffs, r.Args);
  }
  _init = true;
}

void SkillChapterModel::Init() {
  if (const ConfigSkillChapter* table = ConfigManager::Instance().configSkillChapter.get()) Init(*table);
}

void SkillChapterModel::Init(const ConfigSkillChapter& table) {
  if (_init) return;
  for (const ConfigSkillChapterRecord& r : table.Records()) mList.push_back(Skill{r.SkillID, r.Weight, r.UnlockStage});
  _init = true;
}

// Lists only the skills whose UnlockStage equals the chapter, not those of earlier chapters: for
// chapter 3 a skill unlocked at 2 is left out. Of several skills with the same icon the first in
// table order stays, so the order of the rows decides which id is returned.
std::vector<int32_t> SkillChapterModel::GetSkillsByStage(int32_t chapter) const {
  std::vector<int32_t> list;
  for (const Skill& skill : mList) {
    // The chapter is compared first, so the icon search runs only for skills of this chapter.
    if (skill.UnlockStage == chapter && !is_have_same_skill(list, skill.SkillID)) list.push_back(skill.SkillID);
  }
  return list;
}

// Two skills count as the same when their SkillBattle rows have equal icons, whatever their ids.
// If skills A and B share an icon and A is listed, B is refused.
bool SkillChapterModel::is_have_same_skill(const std::vector<int32_t>& list, int32_t id) {
  const SkillBattleModel& skills = LocalModelManager::Instance().SkillBattleModel();
  const SkillBattle* given = skills.GetBeanById(id);
  // A skill without a SkillBattle row has no icon to compare and is never taken for a duplicate,
  // so GetSkillsByStage keeps it, even when its id is listed twice.
  if (given == nullptr) return false;
  for (int32_t listed : list) {
    // A listed id without a row is passed over, and the search goes on with the rest.
    const SkillBattle* other = skills.GetBeanById(listed);
    if (other != nullptr && other->SkillIcon == given->SkillIcon) return true;
  }
  return false;
}

bool SkillChapterModel::IsWeaponSkillID(int32_t id) {
  // Widened to 64 bits because a very low id less 1000031 would overflow int32_t. The ids accepted
  // are 1000031 to 1000033 and 1000036; 1000034 gives d = 3 and is refused.
  const int64_t d = static_cast<int64_t>(id) - 1000031;
  return (d >= 0 && d <= 2) || id == 1000036;
}

void SkillDailyModel::Init() {
  if (const ConfigSkillDaily* table = ConfigManager::Instance().configSkillDaily.get()) Init(*table);
}

void SkillDailyModel::Init(const ConfigSkillDaily& table) {
  if (_init) return;
  // The table has no third value for Skill, so UnlockStage is set to 1 for each row.
  for (const ConfigSkillDailyRecord& r : table.Records()) mList.push_back(Skill{r.SkillID, r.Weight, kEveryChapter});
  _init = true;
}

void SkillDefenseModeModel::Init() {
  if (const ConfigSkillDefenseMode* table = ConfigManager::Instance().configSkillDefenseMode.get()) Init(*table);
}

void SkillDefenseModeModel::Init(const ConfigSkillDefenseMode& table) {
  if (_init) return;
  // Built like the daily pool, with UnlockStage 1, but into this model's own list, so the weights
  // of the two pools stay apart.
  for (const ConfigSkillDefenseModeRecord& r : table.Records()) mList.push_back(Skill{r.SkillID, r.Weight, kEveryChapter});
  _init = true;
}

void SkillSlotFirstModel::Init() {
  if (const ConfigSkillSlotFirst* table = ConfigManager::Instance().configSkillSlotFirst.get()) Init(*table);
}

void SkillSlotFirstModel::Init(const ConfigSkillSlotFirst& table) {
  if (_init) return;
  for (const ConfigSkillSlotFirstRecord& r : table.Records()) mList.push_back(SkillSlotFirst{r.SkillID});
  _init = true;
}

void SkillAngelModel::Init() {
  if (const ConfigSkillAngel* table = ConfigManager::Instance().configSkillAngel.get()) Init(*table);
}

void SkillAngelModel::Init(const ConfigSkillAngel& table) {
  if (_init) return;
  for (const ConfigSkillAngelRecord& r : table.Records()) mList.push_back(SkillAngel{r.EventID, r.Notes, r.GetID, r.Weight});
  _init = true;
}

void SkillWheelModel::Init() {
  if (const ConfigSkillWheel* table = ConfigManager::Instance().configSkillWheel.get()) Init(*table);
}

void SkillWheelModel::Init(const ConfigSkillWheel& table) {
  if (_init) return;
  for (const ConfigSkillWheelRecord& r : table.Records()) mList.push_back(SkillWheel{r.EventID, r.Notes, r.GetID, r.Weight});
  _init = true;
}

void SkillDemonModel::Init() {
  if (const ConfigSkillDemon* table = ConfigManager::Instance().configSkillDemon.get()) Init(*table);
}

void SkillDemonModel::Init(const ConfigSkillDemon& table) {
  if (_init) return;
  for (const ConfigSkillDemonRecord& r : table.Records()) {
    // Loses may name several numbers in one text: "4;9" becomes the entries 4 and 9. The other
    // columns are copied as they are.
    mList.push_back(SkillDemon{r.EventID, r.Notes, ToInts(SplitList(r.Loses, ';'), "ConfigSkillDemon", "Loses"), r.GetID, r.Weight});
  }
  _init = true;
}

void SkillDemonCostModel::Init() {
  if (const ConfigSkillDemonCost* table = ConfigManager::Instance().configSkillDemonCost.get()) Init(*table);
}

void SkillDemonCostModel::Init(const ConfigSkillDemonCost& table) {
  if (_init) return;
  for (const ConfigSkillDemonCostRecord& r : table.Records()) {
    // Filled by position: the values must keep the field order of SkillDemonCost, as neighbouring
    // fields of one type could be swapped without a compile error.
    mList.push_back(SkillDemonCost{r.EventID, r.Notes, r.Content1, r.Content2, r.Image1, r.LoseID});
  }
  _init = true;
}

void SkillMagicianModel::Init() {
  if (const ConfigSkillMagician* table = ConfigManager::Instance().configSkillMagician.get()) Init(*table);
}

void SkillMagicianModel::Init(const ConfigSkillMagician& table) {
  if (_init) return;
  for (const ConfigSkillMagicianRecord& r : table.Records()) mList.push_back(SkillMagician{r.SkillID, r.Weight});
  _init = true;
}

// Removes the first match only, so an id selected twice is still selected after one call. An id
// that is not in the list changes nothing.
void TestHeroSkillModel::RemoveSelectedSkill(int32_t id) {
  const auto found = std::find(mListSelectedSkill.begin(), mListSelectedSkill.end(), id);
  // The test is needed because erasing the end iterator is undefined behaviour.
  if (found != mListSelectedSkill.end()) mListSelectedSkill.erase(found);
}

bool TestHeroSkillModel::IsSelectedSkill(int32_t id) const {
  return std::find(mListSelectedSkill.begin(), mListSelectedSkill.end(), id) != mListSelectedSkill.end();
}
