// Sound-table rows played at world positions, in the thin form the app core needs until the battle's
// presentation is built: it plays nothing (a test's fake records what was asked for). The real manager stores itself
// in the holder (HoldManager::SetSound) when it is created.
#pragma once
#include <cstdint>
#include <string>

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

  virtual ~SoundManager() = default;
  virtual void PlaySoundByID(int32_t id) {}
  // A negative volume means the row's volume. Returns the audio object (none here).
  virtual engine::GameObject* PlayHitted(int32_t id, engine::Vector3 position, float volume) { return nullptr; }
  // A battle sound row at a world position.
  virtual void PlayBattleSpecial(int32_t id, engine::Vector3 position) {}
  // The death sound of an entity row at its position.
  virtual void PlayEntityDead(int32_t id, engine::Vector3 position) {}
  void StopBackgroundMusic() {}
};
