// The side modes of the activities and challenges screens: one Activity row per activity (game mode,
// difficulty, unlock level, play count, room styles, rewards), grouped by mode for the activities screen
// with the challenges listed apart, and one ActivityLevel row per layer (room) of an activity, keyed by
// the activity's stage prefix and the layer number. Built once each by LocalModelManager.Init.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/tables/HeroTables.h"
#include "src/tables/models/BeanList.h"

class ConfigActivity;
class ConfigActivityLevel;

// One activity as the queries read it: the table's record (ID: up to 1999 ordinary activities, from
// 2101 challenges; Type the game mode it runs, 1010 gold, 1020 chest, ...; Difficult its rank within
// its mode, from 1; StageLevel the prefix of its layers' ids; LevelCondition the account level that
// unlocks it; Number its plays a day; a challenge's first Args item starts with "<number>:").
struct Activity : ConfigActivityRecord {
  bool Unlock() const;
  int32_t GetMode() const { return Type; }
};

class ActivityModel {
 public:
  // The activities of one mode.
  struct ActivityTypeData {
    int32_t index = 0;  // its place among the modes, sorted by mode
    int32_t type = 0;
    std::map<int32_t, int32_t> list;  // difficulty - 1 to activity id
    std::vector<int32_t> mIds;        // activity ids, ascending

    // The activity with the index-th lowest id of the mode; nullptr past the end.
    const Activity* GetData(int32_t index) const;
    int32_t GetCount(int32_t index) const;
  };

  // Once per process (init flag).
  void Init();
  void Init(const ConfigActivity& table);
  const Activity* GetBeanById(int32_t id) const { return FindBean(pList, &Activity::ID, id); }
  const std::vector<ActivityTypeData*>& GetDifficults() const { return mList2; }
  const std::vector<const Activity*>& GetChallengeList() const { return mChallengeList; }

 private:
  BeanList<Activity> pList;
  std::map<int32_t, ActivityTypeData> mList;
  std::vector<ActivityTypeData*> mList2;
  std::vector<const Activity*> mChallengeList;
  bool _init = false;
};

// One layer of an activity.
struct ActivityLevel {
  std::string RoomID;  // the activity's StageLevel and the layer in three digits
  std::string Notes;
  std::vector<std::string> Attributes, MapAttributes;  // attribute strings
  int64_t StandardDefence = 0;
  std::vector<std::string> RoomIDs, RoomIDs1, RoomIDs2, Args;
};

class ActivityLevelModel {
 public:
  static constexpr int32_t kMaxLayers = 999;

  // The layers of one activity, counted at the first request.
  struct ActivityData {
    int32_t activityid = 0;
    int32_t maxLayer = 0;
    std::string stagelevel;

    // "{stagelevel}{layer:D3}".
    std::string GetID(int32_t layer) const;
  };

  // Once per process (init flag).
  void Init();
  void Init(const ConfigActivityLevel& table);
  const ActivityLevel* GetBeanById(std::string_view id) const { return FindBean(pList, &ActivityLevel::RoomID, id); }
  // The consecutive layers from 001 that the activity has (0 without layer 001, at most 999); 0 (reported)
  // for an activity without a row.
  int32_t GetMaxLayer(int32_t activityid);
  // The same for the activity of the running battle.
  int32_t GetMaxLayer();

 private:
  BeanList<ActivityLevel> pList;
  std::map<int32_t, ActivityData> mList;
  bool _init = false;
};
