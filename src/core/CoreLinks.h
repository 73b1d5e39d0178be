// The runtime kit's calls into libraries above it and into engine parts not written yet. Every member
// holds its neutral answer (written beside it) until its provider's Install...() fills it; the install
// named beside each link fills it at start-up. The engine links (ray casts, an object's colliders) are
// filled by the battle from the physics components (InstallEngineLinks, at start-up).
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "src/core/RayCastManager.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine
class EntityBase;
class FormatArg;

struct CoreLinks {
  // --- Hub (InstallHubLinks) ---
  // LanguageManager.GetLanguageByTID of the holder's language service: the text of tid in the current
  // language with count arguments. Neutral: "" (and a report: no text is asked for before the holder).
  std::function<std::string(const std::string& tid, const FormatArg* args, size_t count)> GetLanguageByTIDArgs =
      [](const std::string& tid, const FormatArg*, size_t) { return NoLanguage(tid); };

  // --- UI (InstallUiLinks) ---
  // WindowUI.ShowMask: the counted input mask. Neutral: nothing.
  std::function<void(bool show)> ShowMask = [](bool) {};

  // --- Battle (InstallBattleLinks) ---
  // EntityBase.AliveTime of an entity, the clock an entity's wait actions run on. Neutral: 0.
  std::function<float(EntityBase* entity)> Entity_AliveTime = [](EntityBase*) { return 0.0f; };
  // Whether the running battle's room state is Runing (ReleaseManager.Game.roomState). Neutral: false.
  std::function<bool()> RoomRunning = [] { return false; };

  // --- Online (InstallOnlineLinks) ---
  // NetManager.NetTime, Unix seconds. Neutral: 0 (no server time: the clocks use the stored one).
  std::function<int64_t()> NetTime = [] { return int64_t{0}; };

  // --- Engine physics (InstallEngineLinks, from the collider components and the physics world) ---
  // The box, sphere and capsule colliders of an object (each possibly none), switched on and off as
  // behaviours. Neutral: none of them.
  struct Colliders {
    engine::Behaviour* box = nullptr;
    engine::Behaviour* sphere = nullptr;
    engine::Behaviour* capsule = nullptr;
  };
  std::function<Colliders(engine::GameObject* object)> Physics_GetColliders = [](engine::GameObject*) {
    return Colliders();
  };
  // Every hit of a ray of `length` from origin along direction against the layers of mask, in the order
  // the physics returns them. Neutral: no hit.
  std::function<std::vector<RayHit>(engine::Vector3 origin, engine::Vector3 direction, float length, int32_t mask)>
      Physics_RaycastAll = [](engine::Vector3, engine::Vector3, float, int32_t) { return std::vector<RayHit>(); };

  static CoreLinks& Get();
  // Every link back to its neutral answer (tests).
  static void Reset();  // out of line: assigning every link is much code, built once
  // The names of the links still answering neutrally.
  std::vector<std::string> NeutralLinks() const;

 private:
  static std::string NoLanguage(const std::string& tid);
};
