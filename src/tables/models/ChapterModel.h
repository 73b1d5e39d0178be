// The rooms of the chapter campaign: sixteen chapter tables, one row per room, each row giving the room's
// monster and map modifiers, its reference defence and the tile maps it may use. Rooms count from 1 in a
// chapter; lists by chapter or room hold an empty placeholder at position 0 so that position and number
// agree. Built once by LocalModelManager.Init; read by the room generators and the chapter stats.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class ConfigChapter;

// One room.
struct StageData {
  std::vector<std::string> Attriutes;     // monster modifiers (attribute strings)
  std::vector<std::string> MapAttriutes;  // map modifiers
  int64_t StandardDefence = 0;
  std::vector<std::string> RoomIds;   // tile-map ids the room's map is drawn from
  std::vector<std::string> RoomIds1;  // the tile maps of a first visit; may be empty

  // RoomIds1 when count is 0 and RoomIds1 is not empty, else RoomIds.
  const std::vector<std::string>& GetRoomIds(int32_t count) const;
};

// One chapter: its rooms at positions 1 to Count.
class ChapterData {
 public:
  ChapterData(int32_t chapter, int32_t count);

  int32_t Chapter = 0;
  int32_t Count = 0;
  std::vector<std::optional<StageData>> mList;  // position 0: no room

  // Appends one room from its cells. An empty tile-map id is logged and kept.
  void AddAttributes(const std::string& attributes, const std::string& mapAttributes, int64_t defence,
                     const std::string& roomIds, const std::string& roomIds1);
  // The same from ready lists; blanks and line feeds are removed from the room ids.
  void AddAttributes(std::vector<std::string> attributes, std::vector<std::string> mapAttributes, int64_t defence,
                     std::vector<std::string> roomIds, std::vector<std::string> roomIds1);

  // An empty list outside rooms 1..Count.
  std::vector<std::string> GetAttributes(int32_t room) const;
  std::vector<std::string> GetMapAttributes(int32_t room) const;
  // 100 outside rooms 1..Count.
  int64_t GetDefence(int32_t room) const;
  // The room's tile maps (see StageData::GetRoomIds); empty for a room that does not exist.
  std::vector<std::string> GetRoomIds(int32_t room, int32_t count) const;

 private:
  const StageData* Room(int32_t room) const;
};

class ChapterModel {
 public:
  static constexpr int32_t kChapterCount = 16;

  // Once per process: the sixteen chapter tables of the registry, in number order.
  void Init();
  // The same from given tables (chapter n is tables[n - 1]; a missing table gives a chapter without rooms).
  void Init(const std::array<const ConfigChapter*, kChapterCount>& tables);
  void InitChapterModelFromConfig(int32_t chapter, const ConfigChapter* table);

  // The chapter at that position (0: the placeholder); the placeholder too for a number outside 0..16.
  const ChapterData& GetChapter(int32_t chapter) const;
  int32_t GetTotalStage(int32_t chapter) const { return GetChapter(chapter).Count; }
  bool IsMaxStage(int32_t chapter, int32_t room) const { return room >= GetChapter(chapter).Count; }
  std::vector<std::string> GetChapter_Attributes(int32_t chapter, int32_t room) const { return GetChapter(chapter).GetAttributes(room); }
  std::vector<std::string> GetChapter_MapAttributes(int32_t chapter, int32_t room) const {
    return GetChapter(chapter).GetMapAttributes(room);
  }
  int64_t GetChapter_Defence(int32_t chapter, int32_t room) const { return GetChapter(chapter).GetDefence(room); }
  std::vector<std::string> GetChapter_RoomIds(int32_t chapter, int32_t room, int32_t count) const {
    return GetChapter(chapter).GetRoomIds(room, count);
  }
  // The modifiers of the chapter's last room (the daily game mode reads them).
  std::vector<std::string> GetFinalStageChapterMapAtt(int32_t chapter) const;
  std::vector<std::string> GetFinalStageChapterMobAtt(int32_t chapter) const;

 private:
  std::vector<ChapterData> listChapters;
  bool _init = false;
};
