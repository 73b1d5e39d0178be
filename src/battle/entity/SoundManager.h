// Sound-table rows played at world positions, in the thin form the app core needs until the battle's
// presentation is built: it records what was asked for and plays nothing. The real manager stores itself
// in the holder (HoldManager::SetSound) when it is created.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

class SoundManager {
 public:
  // The record of one pooled sound object, handed back unchanged when the sound has run out.
  struct SoundData {
    int32_t id = 0;
    std::string key;
  };

  void PlaySoundByID(int32_t id) { mPlayed.push_back(id); }
  // A negative volume means the row's volume. Returns the audio object (none here).
  engine::GameObject* PlayHitted(int32_t id, engine::Vector3 position, float volume) {
    mPlayed.push_back(id);
    return nullptr;
  }
  void StopBackgroundMusic() {}

  // Every id asked for, in order.
  std::vector<int32_t> mPlayed;
};
