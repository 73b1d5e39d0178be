// A chain of strikes spread over the room: for each strike a warning marker flies from the caster to a
// random spot of one room quarter (quarters in turn), and 1.4 s after it set off a bullet is made on that
// spot. Runs on scaled tween sequences beside the AI's tree; the handle cancels what is left. Each marker
// goes back to the effect pool when its strike lands; Deinit returns the rest.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

class EntityBase;
namespace engine {
class GameObject;
}

class ThunderContinueMgr {
 public:
  struct ThunderContinueData {
    EntityBase* entity = nullptr;  // the caster
    int32_t bulletid = 0;
    int32_t count = 0;
    float delay = 0.0f;  // seconds between strikes, and each marker's flight time
    float prev_scale = 1.0f;
    std::string prev_effect = "Game/PrevEffect/BulletPrev_1083";
  };

  class ThunderContinueReceive {
   public:
    ~ThunderContinueReceive();
    // Kills every sequence and returns the markers still out; strikes not yet made do not happen.
    void Deinit();

    std::vector<engine::Sequence> seqs;
    std::vector<engine::Ref<engine::GameObject>> prev_effects;  // markers still out
    std::vector<engine::Vector3> positions;                    // the strike spots, in strike order
  };

  static std::shared_ptr<ThunderContinueReceive> GetThunderContinue(const ThunderContinueData& data);
};
