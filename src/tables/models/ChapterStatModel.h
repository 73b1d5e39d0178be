// The chapters of the campaign, one ChapterStat row each: game type and wave arguments, room looks,
// unlock rule, gold and score rates, experience, drop limits and the weighted material drops of its
// monsters. Rows are found by position (chapter n at position n, an empty placeholder at 0). Built once by
// LocalModelManager.Init; the battle's modes, room generators and drop rules read it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "src/tables/TableDraws.h"
#include "src/tables/models/WeightDropData.h"

class ConfigChapterStat;

struct ChapterStat {
  int32_t ID = 0;  // 100 + the chapter number
  std::string Notes;
  int32_t TiledID = 0;   // the chapter's tile-map family
  int32_t GameType = 0;  // 1: a wave chapter
  std::vector<int32_t> GameArgs;  // wave chapter: monster waves, wave time, boss waves, boss wave time
  std::vector<std::string> StyleSequence;  // one room style per ten rooms, repeating
  std::string StageLevel;
  std::vector<std::string> SpawnID;
  std::string OpenCondition;
  int32_t ArgsOpen = 0;  // the room of the previous chapter from which this one opens
  float GoldRate = 0;
  int32_t EquipDropID = 0;  // first link of the stage's equipment drop chain
  int32_t EquipProb = 0;
  float IntegralRate = 0;  // score rate
  int32_t ExpBase = 0;
  int32_t ExpAdd = 0;
  std::vector<std::string> GoldTurn;
  std::vector<int32_t> DropAddCond;  // two entries: the rooms between which the bonus reward room is drawn
  int32_t DropAddProb = 0;           // percent
  int32_t AdProb = 0;
  std::vector<std::string> AdTurn;
  // Drop entries "count,weight,min,max"; the Boss lists are for bosses.
  std::vector<std::string> ScrollRate, ScrollRateBoss, SoulRate, SoulRateBoss, FragmentRate, FragmentRateBoss, ArtifactRate,
      ArtifactRateBoss;
  // The most fragments, equipment and artifacts one run may drop, drawn at its start.
  WeightRandom<> WeightFragmentLimit, WeightEquipLimit, WeightArtifactLimit;
};

class ChapterStatModel {
 public:
  static constexpr int32_t kHeroModeStage = 999;  // chapter numbers above it are hero-mode chapters

  // Once per process: the rows, then the drop pickers.
  void Init();
  void Init(const ConfigChapterStat& table);

  int32_t GetTotalChapter() const { return totalChapter; }
  int32_t GetMaxChapter_Hero() const { return totalChapter; }
  // The row at that position (0 and numbers outside the rows: the placeholder).
  const ChapterStat& GetBeanByChapter(int32_t chapter) const;
  // The row of the current chapter (the run data's chapter).
  const ChapterStat& GetCurrentStageLevel() const { return GetBeanByChapter(CurrentChapter()); }
  int32_t GetTiledID(int32_t chapter) const { return GetBeanByChapter(chapter).TiledID; }
  const std::vector<std::string>& GetSpawnIDsByChapter(int32_t chapter) const { return GetBeanByChapter(chapter).SpawnID; }
  int32_t GetEquipDropID(int32_t chapter) const { return GetBeanByChapter(chapter).EquipDropID; }
  int32_t GetEquipDropRate(int32_t chapter) const { return GetBeanByChapter(chapter).EquipProb; }
  float GetScoreRate() const { return GetCurrentStageLevel().IntegralRate; }
  float GetGoldRate() const { return GetCurrentStageLevel().GoldRate; }

  // Rooms of that chapter.
  int32_t GetTotalStageOfChapter(int32_t chapter) const;
  // Rooms of chapters 1 to chapter (0 below 1); kept per chapter.
  int32_t GetTotalStage(int32_t chapter) const;
  int32_t GetAllMaxLevel() const;
  int32_t GetStartLevel() const { return GetTotalStage(CurrentChapter()) + 1; }
  bool IsMaxLevel(int32_t room) const { return room >= GetTotalStageOfChapter(CurrentChapter()); }
  bool IsMaxLevel(int32_t chapter, int32_t room) const { return room >= GetTotalStageOfChapter(chapter); }
  std::vector<std::string> GetStageLevelAttributes(int32_t room) const { return GetStageLevelAttributes(CurrentChapter(), room); }
  std::vector<std::string> GetStageLevelAttributes(int32_t chapter, int32_t room) const;
  std::vector<std::string> GetStageLevelMapAttributes(int32_t chapter, int32_t room) const;
  int64_t GetStageLevelStandardDefence(int32_t chapter, int32_t room) const;
  std::string GetStartTmx() const { return std::string(); }
  int32_t GetMonsterDropID() const { return 0; }
  int32_t GetBossDropID() const { return 0; }

  // The gold factor of a room of the current chapter: 1 + its "GoldDrop%" modifier (the first one); a
  // modifier of +50 (held as 5000 in 1/10000) gives 1.5. 1 without one.
  float GetGoldDropPercent(int32_t room) const;
  // Experience of the run so far: ExpBase + rooms reached x ExpAdd in the chapter mode, else 0.
  int32_t GetExp() const;

  bool is_wave_room() const { return is_wave_room(CurrentChapter()); }
  bool is_wave_room(int32_t chapter) const { return GetBeanByChapter(chapter).GameType == 1; }
  int32_t waveroom_get_monsterwave() const { return GameArg(0); }
  int32_t waveroom_get_monsterwave_time() const { return GameArg(1); }
  int32_t waveroom_get_bosswave() const { return GameArg(2); }
  int32_t waveroom_get_bosswave_time() const { return GameArg(3); }

  // "3.Name", or for a hero-mode chapter the hero-mode text, the number, "." and the name.
  std::string GetChapterFullName(int32_t stageid) const;
  // White, or red (1, 59/255, 83/255) for a hero-mode chapter.
  engine::Color GetChapterColor(int32_t stageid) const;
  // The style text of a room: of the chapter in the chapter mode, of the run's activity otherwise.
  std::string GetStyleString(int32_t room) const;
  // Rooms 1-10 take entry 0, 11-20 entry 1, ..., starting again after the last entry; "" for no entry.
  static std::string GetStyleStringInternal(const std::vector<std::string>& list, int32_t room);
  // The style number of the current room (its style text's first two digits; 0 when they are not a
  // number), 1 outside a battle's rooms.
  int32_t GetStyleID() const;

  void init_materialdrop();
  // The values of one roll for a killed monster of that EntityType in the current chapter. The same list
  // object per kind, rewritten by the next roll of that kind.
  const std::vector<int32_t>& GetEquipScrollDrop(int32_t entityType) { return mEquipScroll.random(CurrentChapter(), entityType); }
  const std::vector<int32_t>& GetHeroSoulDrop(int32_t entityType) { return mHeroSoul.random(CurrentChapter(), entityType); }
  const std::vector<int32_t>& GetHeroFragmentDrop(int32_t entityType) { return mHeroFragment.random(CurrentChapter(), entityType); }
  const std::vector<int32_t>& GetArtifactDrop(int32_t entityType) { return mArtifact.random(CurrentChapter(), entityType); }

 private:
  static int32_t CurrentChapter();
  int32_t GameArg(size_t i) const;

  std::vector<ChapterStat> listChapterStats;
  int32_t totalChapter = 0;
  mutable std::map<int32_t, int32_t> mMaxLayers;
  WeightDropData mEquipScroll, mHeroSoul, mHeroFragment, mArtifact;
  bool _init = false;
};
