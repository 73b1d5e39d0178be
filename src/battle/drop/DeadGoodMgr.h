// The fountain of pick-ups out of a dead (or, in the gold activity, hit) monster: one DeadGoodCtrl per
// list spawns its items one every few unpaused frames at the monster, each hopping to its own free cell
// nearby. The battle keeps one DeadGoodMgr; going through a door or ending the battle stops every
// unfinished scatter, and its items not yet spawned never appear.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "src/battle/entity/BattleDropData.h"
#include "src/battle/room/GridCell.h"

class MapCreator;

class DeadGoodCtrl {
 public:
  ~DeadGoodCtrl();
  // Joins the frame updater's scaled list, so it stands still while paused.
  void Init();
  void DeInit();
  // Asks the room for the free cells around the position and starts; an empty list does not start.
  void StartDrop(float x, float y, float z, std::vector<BattleDropData> goodslist, int32_t radius,
                 engine::Transform* MapGoodsDrop, std::function<void()> callback);
  void OnUpdate(float delta);
  // The landing point of one item around the centre (the room's cell position plus a spread, pulled
  // inward on the room's edges).
  engine::Vector3 GetLandingPoint() const;

  std::function<void()> callback;
  bool bStart = false;
  int32_t currentFrame = 0;
  int32_t currentindex = 0;
  std::vector<BattleDropData> goodslist;
  std::vector<GridCell> Goldslist;
  GridCell GoldsCenter;
  engine::Ref<engine::Transform> MapGoodsDrop;
  engine::Vector3 pos;

 private:
  void SpawnNext();
  bool mRegistered = false;
};

class DeadGoodMgr {
 public:
  void Init() {}
  void StartDrop(float x, float y, float z, std::vector<BattleDropData> goodslist, int32_t radius,
                 engine::Transform* MapGoodsDrop);
  void DeInit();
  size_t Running() const { return mList.size(); }

  // Heard at every scatter's start: where, what and over how many cells around.
  engine::Event<engine::Vector3, const std::vector<BattleDropData>&, int32_t> OnStartDrop;
  std::vector<std::unique_ptr<DeadGoodCtrl>> mList;

 private:
  void Finish(DeadGoodCtrl* ctrl);
  // Finished scatters, freed on the next start or DeInit (a scatter ends from its own update call).
  std::vector<std::unique_ptr<DeadGoodCtrl>> mDone;
};

// The template path of an item: "Game/Food/" and its child type, or the equipment template.
std::string DropTemplatePath(const BattleDropData& item);

// The battle's scatterer of dead monsters' goods (one for the process: every scatter ends at a door or
// at the battle's end).
DeadGoodMgr& BattleDeadGoods();
