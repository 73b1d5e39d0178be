/*
 * Fills a list of chapters once from their tables, splitting each row's text cells into room data,
 * and then answers lookups by chapter and room number. A lookup of a room's data passes two range
 * checks, GetChapter for the chapter and ChapterData::Room for the room, so a number out of range
 * gives a default value. Init has to run first; until then the lookups answer with those same
 * defaults. The table rows are read only while filling, and no pointer to a table is kept.
 */
#include "src/tables/models/ChapterModel.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/culture/Culture.h"
#include "src/tables/BattleTables.h"
#include "src/tables/ConfigManager.h"
#include "src/tables/TableStrings.h"

namespace {

// One shared chapter with Count 0, so Room turns down each room number asked of it. Being static,
// it outlives the reference GetChapter hands out.
const ChapterData& Placeholder() {
  static const ChapterData placeholder(0, 0);
  return placeholder;
}

// Removes these characters anywhere in the id, not just at its ends: "1 0 1" becomes "101".
std::string Cleaned(std::string id) {
  std::erase(id, '\n');
  std::erase(id, ' ');
  return id;
}

}  // namespace

const std::vector<std::string>& StageData::GetRoomIds(int32_t count) const {
  return count == 0 && !RoomIds1.empty() ? RoomIds1 : RoomIds;
}

// The entry added here is an empty optional; it makes the first AddAttributes call land at
// position 1.
ChapterData::ChapterData(int32_t chapter, int32_t count) : Chapter(chapter), Count(count) { mList.emplace_back(); }

void ChapterData::AddAttributes(const std::string& attributes, const std::string& mapAttributes, int64_t defence,
                                const std::string& roomIds, const std::string& roomIds1) {
  // The reference points into mList and holds only until the next append, so the room is filled
  // completely before this method returns.
  StageData& stage = mList.emplace_back(StageData()).value();
  stage.Attriutes = SplitText(attributes, ';');
  stage.MapAttriutes = SplitText(mapAttributes, ';');
  stage.StandardDefence = defence;
  stage.RoomIds = SplitText(roomIds, ';');
  for (size_t i = 0; i < stage.RoomIds.size(); ++i) {
    stage.RoomIds[i] = Cleaned(std::move(stage.RoomIds[i]));
    // Tested after the cleaning, so an item made only of blanks is reported too. The logged
    // position counts from 0.
    if (stage.RoomIds[i].empty()) {
      engine::Log::Error("@ERROR: Empty room, need check " + roomIds + " at " + engine::Culture::ToString(static_cast<uint64_t>(i)));
    }
  }
  // Splitting an empty cell would give one empty item; RoomIds1 would then no longer be empty and
  // would hide RoomIds at count 0.
  if (!roomIds1.empty()) stage.RoomIds1 = SplitText(roomIds1, ';');
}

void ChapterData::AddAttributes(std::vector<std::string> attributes, std::vector<std::string> mapAttributes, int64_t defence,
                                std::vector<std::string> roomIds, std::vector<std::string> roomIds1) {
  for (std::string& id : roomIds) id = Cleaned(std::move(id));
  mList.emplace_back(StageData{std::move(attributes), std::move(mapAttributes), defence, std::move(roomIds), std::move(roomIds1)});
}

const StageData* ChapterData::Room(int32_t room) const {
  // Count is set apart from the list and may be larger: with Count 20 and 5 rooms appended, room 6
  // passes the first tests and is stopped by the size. The test for room < 1 comes before the
  // cast, which would turn a negative number into a huge one.
  if (room < 1 || room > Count || static_cast<size_t>(room) >= mList.size() || !mList[room]) return nullptr;
  return &*mList[room];
}

std::vector<std::string> ChapterData::GetAttributes(int32_t room) const {
  const StageData* stage = Room(room);
  return stage ? stage->Attriutes : std::vector<std::string>();
}

std::vector<std::string> ChapterData::GetMapAttributes(int32_t room) const {
  const StageData* stage = Room(room);
  return stage ? stage->MapAttriutes : std::vector<std::string>();
}

int64_t ChapterData::GetDefence(int32_t room) const {
  const StageData* stage = Room(room);
  return stage ? stage->StandardDefence : 100;
}

std::vector<std::string> ChapterData::GetRoomIds(int32_t room, int32_t count) const {
  const StageData* stage = Room(room);
  return stage ? stage->GetRoomIds(count) : std::vector<std::string>();
}

void ChapterModel::Init() {
  const ConfigManager& registry = ConfigManager::Instance();
  Init({registry.configChapter1.get(), registry.configChapter2.get(), registry.configChapter3.get(),
        registry.configChapter4.get(), registry.configChapter5.get(), registry.configChapter6.get(),
        registry.configChapter7.get(), registry.configChapter8.get(), registry.configChapter9.get(),
        registry.configChapter10.get(), registry.configChapter11.get(), registry.configChapter12.get(),
        registry.configChapter13.get(), registry.configChapter14.get(), registry.configChapter15.get(),
        registry.configChapter16.get()});
}

void ChapterModel::Init(const std::array<const ConfigChapter*, kChapterCount>& tables) {
  if (_init) return;
  listChapters.clear();
  listChapters.emplace_back(0, 0);
  // Position equals chapter number only because each call appends exactly one chapter, in rising
  // order.
  for (int32_t n = 1; n <= kChapterCount; ++n) InitChapterModelFromConfig(n, tables[n - 1]);
  _init = true;
}

void ChapterModel::InitChapterModelFromConfig(int32_t chapter, const ConfigChapter* table) {
  const int32_t rows = table ? static_cast<int32_t>(table->GetAllConfig().size()) : 0;
  // Appended before the test for a missing table; otherwise the later chapters would all move down
  // by one.
  ChapterData& data = listChapters.emplace_back(chapter, rows);
  if (table == nullptr) return;
  for (const ConfigChapterRecord& r : table->GetAllConfig()) {
    data.AddAttributes(r.Attributes, r.MapAttributes, r.StandardDefence, r.RoomIDs, r.RoomIDs1);
  }
}

const ChapterData& ChapterModel::GetChapter(int32_t chapter) const {
  if (chapter < 0 || static_cast<size_t>(chapter) >= listChapters.size()) return Placeholder();
  return listChapters[chapter];
}

std::vector<std::string> ChapterModel::GetFinalStageChapterMapAtt(int32_t chapter) const {
  const ChapterData& data = GetChapter(chapter);
  // Count is also the number of the last room. A chapter without rooms asks for room 0, which
  // gives an empty list.
  return data.GetMapAttributes(data.Count);
}

std::vector<std::string> ChapterModel::GetFinalStageChapterMobAtt(int32_t chapter) const {
  const ChapterData& data = GetChapter(chapter);
  return data.GetAttributes(data.Count);
}
