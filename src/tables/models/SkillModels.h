// The skills of a run: what each learnable skill is (SkillBattle) and each skill effect (SkillAlone),
// which skills each pool offers and how likely (the chapter level-up pool, daily and defence pools, the
// first offer, the angel, demon, wheel and magician encounters) and what a demon deal costs. Built once
// each by LocalModelManager.Init; the weighted draws belong to the readers. TestHeroSkillModel holds the
// skills picked on the trial-hero test screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/tables/models/BeanList.h"

class ConfigSkillBattle;
class ConfigSkillAlone;
class ConfigSkillSlotFirst;
class ConfigSkillChapter;
class ConfigSkillDaily;
class ConfigSkillDefenseMode;
class ConfigSkillMagician;
class ConfigSkillAngel;
class ConfigSkillWheel;
class ConfigSkillDemon;
class ConfigSkillDemonCost;

// One learnable skill. Skills with the same icon count as one skill when a chapter's unlocks are listed.
struct SkillBattle {
  int32_t SkillID = 0;
  bool Show = false;  // false hides it from the learned skills of the pause window
  int32_t SkillIcon = 0;
  std::vector<std::string> Attributes;  // attribute strings
  std::vector<int32_t> Effects;         // SkillAlone ids installed with it
  std::vector<int32_t> Buffs;           // buff ids sent to the entity
  std::vector<int32_t> Debuffs;         // buff ids added to the entity's debuffs
  int32_t LearnEffectID = 0;            // an Fx id, 0 for none
  std::vector<std::string> Args;
  std::vector<std::string> AttsLang;  // the arguments of its description text

  void AddAttributes(const std::string& attributes, const std::string& effects, const std::string& buffs,
                     const std::string& debuffs, const std::string& args, const std::string& attsLang);
};

// One skill effect, done by the effect class of that id.
struct SkillAlone {
  int32_t SkillID = 0;
  std::string Notes;
  std::vector<std::string> Attributes;
  std::vector<int32_t> DeBuffs;
  int32_t CreateEffectID = 0;
  std::vector<std::string> Args;
  std::string ArgsNote;

  void AddAttributes(const std::string& attributes, const std::string& debuffs, const std::string& args);
};

// One weighted pool entry: a SkillBattle id, its weight and the lowest chapter it is offered in.
struct Skill {
  int32_t SkillID = 0;
  int32_t Weight = 0;
  int32_t UnlockStage = 0;
};

struct SkillSlotFirst {
  int32_t SkillID = 0;  // also has a SkillChapter row, whose weight the first offer uses
};

// One entry of the angel or wheel encounter: drawn by EventID and Weight, grants the skill GetID.
struct SkillAngel {
  int32_t EventID = 0;
  std::string Notes;
  int32_t GetID = 0;
  int32_t Weight = 0;
};
using SkillWheel = SkillAngel;

// One demon deal: grants GetID for one of the prices in Loses (SkillDemonCost ids).
struct SkillDemon {
  int32_t EventID = 0;
  std::string Notes;
  std::vector<int32_t> Loses;
  int32_t GetID = 0;
  int32_t Weight = 0;
};

// One price of a demon deal: the first attribute string of the MapDrop row LoseID is taken from the hero.
struct SkillDemonCost {
  int32_t EventID = 0;
  std::string Notes;
  std::string Content1;  // text id of the price's description
  std::string Content2;
  std::string Image1;
  int32_t LoseID = 0;
};

struct SkillMagician {
  int32_t SkillID = 0;
  int32_t Weight = 0;
};

class SkillBattleModel {
 public:
  void Init();
  void Init(const ConfigSkillBattle& table);
  const SkillBattle* GetBeanById(int32_t id) const { return FindBean(mList, &SkillBattle::SkillID, id); }
  const BeanList<SkillBattle>& GetAllBeans() const { return mList; }

 private:
  BeanList<SkillBattle> mList;
  bool _init = false;
};

class SkillAloneModel {
 public:
  void Init();
  void Init(const ConfigSkillAlone& table);
  const SkillAlone* GetBeanById(int32_t id) const { return FindBean(mList, &SkillAlone::SkillID, id); }

 private:
  BeanList<SkillAlone> mList;
  bool _init = false;
};

class SkillChapterModel {
 public:
  void Init();
  void Init(const ConfigSkillChapter& table);
  const Skill* GetBeanById(int32_t id) const { return FindBean(mList, &Skill::SkillID, id); }
  const BeanList<Skill>& GetAllBeans() const { return mList; }
  // The skills unlocked exactly at that chapter, one per icon, in file order.
  std::vector<int32_t> GetSkillsByStage(int32_t chapter) const;
  // Whether a listed skill has the same icon as the given one (skills without a SkillBattle row never match).
  static bool is_have_same_skill(const std::vector<int32_t>& list, int32_t id);
  // The weapon-bound skills 1000031 to 1000033 and 1000036.
  static bool IsWeaponSkillID(int32_t id);

 private:
  BeanList<Skill> mList;
  bool _init = false;
};

// The daily-challenge and hero-trial pool (SkillDaily) and the defence pool (SkillDefenseMode): every
// entry is offered from chapter 1.
class SkillDailyModel {
 public:
  void Init();
  void Init(const ConfigSkillDaily& table);
  const Skill* GetBeanById(int32_t id) const { return FindBean(mList, &Skill::SkillID, id); }
  const BeanList<Skill>& GetAllBeans() const { return mList; }

 private:
  BeanList<Skill> mList;
  bool _init = false;
};

class SkillDefenseModeModel {
 public:
  void Init();
  void Init(const ConfigSkillDefenseMode& table);
  const Skill* GetBeanById(int32_t id) const { return FindBean(mList, &Skill::SkillID, id); }
  const BeanList<Skill>& GetAllBeans() const { return mList; }

 private:
  BeanList<Skill> mList;
  bool _init = false;
};

class SkillSlotFirstModel {
 public:
  void Init();
  void Init(const ConfigSkillSlotFirst& table);
  const BeanList<SkillSlotFirst>& GetAllBeans() const { return mList; }

 private:
  BeanList<SkillSlotFirst> mList;
  bool _init = false;
};

class SkillAngelModel {
 public:
  void Init();
  void Init(const ConfigSkillAngel& table);
  const SkillAngel* GetBeanById(int32_t id) const { return FindBean(mList, &SkillAngel::EventID, id); }
  const BeanList<SkillAngel>& GetAllBeans() const { return mList; }

 private:
  BeanList<SkillAngel> mList;
  bool _init = false;
};

class SkillWheelModel {
 public:
  void Init();
  void Init(const ConfigSkillWheel& table);
  const SkillWheel* GetBeanById(int32_t id) const { return FindBean(mList, &SkillWheel::EventID, id); }
  const BeanList<SkillWheel>& GetAllBeans() const { return mList; }

 private:
  BeanList<SkillWheel> mList;
  bool _init = false;
};

class SkillDemonModel {
 public:
  void Init();
  void Init(const ConfigSkillDemon& table);
  const SkillDemon* GetBeanById(int32_t id) const { return FindBean(mList, &SkillDemon::EventID, id); }
  const BeanList<SkillDemon>& GetAllBeans() const { return mList; }

 private:
  BeanList<SkillDemon> mList;
  bool _init = false;
};

class SkillDemonCostModel {
 public:
  void Init();
  void Init(const ConfigSkillDemonCost& table);
  const SkillDemonCost* GetBeanById(int32_t id) const { return FindBean(mList, &SkillDemonCost::EventID, id); }

 private:
  BeanList<SkillDemonCost> mList;
  bool _init = false;
};

class SkillMagicianModel {
 public:
  void Init();
  void Init(const ConfigSkillMagician& table);
  const SkillMagician* GetBeanById(int32_t id) const { return FindBean(mList, &SkillMagician::SkillID, id); }
  const BeanList<SkillMagician>& GetAllBeans() const { return mList; }

 private:
  BeanList<SkillMagician> mList;
  bool _init = false;
};

// The skills picked on the trial-hero test screen, in the order picked; emptied when the screen closes.
class TestHeroSkillModel {
 public:
  const std::vector<int32_t>& ListSelectedSkill() const { return mListSelectedSkill; }
  void AddSelectedSkill(int32_t id) { mListSelectedSkill.push_back(id); }
  // Removes the first occurrence, if any.
  void RemoveSelectedSkill(int32_t id);
  bool IsSelectedSkill(int32_t id) const;
  void ResetListSelectedSkill() { mListSelectedSkill.clear(); }

 private:
  std::vector<int32_t> mListSelectedSkill;
};
