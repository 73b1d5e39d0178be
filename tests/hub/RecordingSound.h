// A sound manager that plays nothing and keeps every id asked for, in order.
#pragma once
#include <cstdint>
#include <vector>

#include "src/battle/present/SoundManager.h"

class RecordingSound : public SoundManager {
 public:
  void PlaySoundByID(int32_t id) override { mPlayed.push_back(id); }
  engine::GameObject* PlayHitted(int32_t id, engine::Vector3 position, float volume) override {
    mPlayed.push_back(id);
    return nullptr;
  }
  std::vector<int32_t> mPlayed;
};
