// The calls the app core makes into save records and engine parts whose operations are not written
// yet. Each link is named after the operation it stands for and holds a stand-in that answers
// with the neutral value written next to it; when the operation exists, the link gives way to a direct
// call. Assign only callable functions (never an empty one).
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

struct CoreLinks {
  // --- Save ---
  // LocalSave::Instance()->Modify_Key(key, over). Stand-in: nothing.
  std::function<void(int64_t key, bool over)> LocalSave_Modify_Key;
  // LocalSave::Instance()->SaveExtra()->GetTransID(). Stand-in: 0.
  std::function<uint32_t()> LocalSaveExtra_GetTransID;
  // The save's DailyMissionData::UpdateEntry(dailyID, value). Stand-in: nothing.
  std::function<void(int32_t dailyID, int32_t value)> DailyMissionData_UpdateEntry;
  // LocalSave::ShopLocal::get_buy_golds(tier). Stand-in: 0.
  std::function<int64_t(int32_t tier)> ShopLocal_get_buy_golds;
  // LocalSave::Stage::GetLayerBoxStageLayer(level, out chapter, out layer). Stand-in: chapter 1, layer = level.
  std::function<void(int32_t level, int32_t& chapter, int32_t& layer)> Stage_GetLayerBoxStageLayer;

  // --- Engine parts not there yet ---
  // The battle camera's WorldToViewportPoint (GameNode::m_Camera). Stand-in: (0, 0, 0).
  std::function<engine::Vector3(engine::Vector3 world)> Camera_WorldToViewportPoint;

  // The box, sphere and capsule colliders of an object (each possibly none), switched on and off as
  // behaviours. Stand-in: none of them.
  struct Colliders {
    engine::Behaviour* box = nullptr;
    engine::Behaviour* sphere = nullptr;
    engine::Behaviour* capsule = nullptr;
  };
  std::function<Colliders(engine::GameObject* object)> Physics_GetColliders;

  static CoreLinks& Get();
  // Every link back to its stand-in (tests).
  static void Reset();
};
