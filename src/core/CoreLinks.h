// The calls the app core makes into save records and engine parts whose operations are not written
// yet. Each link is named after the operation it stands for and holds a stand-in that answers
// with the neutral value written next to it; when the operation exists, the link gives way to a direct
// call. Assign only callable functions (never an empty one). Install() goes the other way: it hands the
// core's own functions to the hooks the tables and the save call upward.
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
  // The save's DailyMissionData::UpdateEntry(dailyID, value); the daily-mission record has no entry
  // update yet. Stand-in: nothing.
  std::function<void(int32_t dailyID, int32_t value)> DailyMissionData_UpdateEntry;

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
  // Fills the tables' and the save's upward hooks that the core answers (texts, layers, draws, clocks,
  // ids, notifications, windows, sounds). Once at start-up, before the save links the tables and the
  // table models are built; the hooks of subsystems not built yet keep their neutral answers.
  static void Install();
  // Every link back to its stand-in (tests).
  static void Reset();
};
