// Plays every sound effect of the game and the two music tracks. An effect is a Sound table row (a clip
// below "Sound/" and a volume) played at a world position through a pooled object with one audio
// source, which hands itself back when its clip has run out; music runs on the camera rig's
// "backgroundmusic" source. The player's two switches live in the enciphered preferences "Sound" and
// "Music". A scene component created with the scene; it stores itself in the persistent holder, where
// every caller finds it. Clips and pooled objects are dropped at each battle teardown (DeInit).
#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "src/battle/present/SoundType.h"

namespace engine {
class GameObject;
}  // namespace engine

class SoundManager : public engine::Behaviour {
 public:
  // One pooled audio object and its source; usable while both exist. id and key name the effect.
  struct SoundData {
    int32_t id = 0;
    std::string key;
    engine::Ref<engine::GameObject> obj;
    engine::Ref<engine::AudioSource> audio;
    bool IsValid() const;
  };
  struct BGMusicData {
    std::string path;  // clip name below "Sound/BG/"
    float volume = 1.0f;
  };

  SoundManager() = default;
  SoundManager(const SoundManager&) : SoundManager() {}  // a clone starts with empty caches
  ~SoundManager() override;

  // --- Switches ---
  bool ChangeSound();
  bool ChangeMusic();
  bool GetSound() const { return bSound; }
  bool GetMusic() const { return bMusic; }
  void InitSound();
  void InitMusic();

  // --- Effects: the object that plays, or none (sound off, no row, no clip) ---
  // Three plays are fire-and-forget for their callers.
  virtual void PlaySoundByID(int32_t id);
  virtual void PlayBattleSpecial(int32_t id, engine::Vector3 position);
  virtual void PlayEntityDead(int32_t id, engine::Vector3 position);
  engine::GameObject* PlayMonsterSkill(int32_t id, engine::Vector3 position);
  // A volume below 0 means the row's; 0 plays silently (a preload).
  virtual engine::GameObject* PlayHitted(int32_t id, engine::Vector3 position, float volume);
  // The row's clip name followed by the id.
  engine::GameObject* PlayBodyHit(int32_t id, engine::Vector3 position);
  engine::GameObject* PlayGetGoods(int32_t id, engine::Vector3 position);
  engine::GameObject* PlayBulletHitWall(int32_t id, engine::Vector3 position);
  engine::GameObject* PlayBulletDead(int32_t id, engine::Vector3 position);
  engine::GameObject* PlayBulletCreate(int32_t id, engine::Vector3 position);
  engine::GameObject* PlayAudioAttack(const std::string& path, engine::Vector3 position, float volume);
  // A clip name below "Sound/".
  engine::GameObject* PlayAtPoint(const std::string& name, engine::Vector3 position, float volume);

  // --- Music ---
  void PlayBackgroundMusic(SoundType::BackgroundMusic track);
  void PauseBackgroundMusic();
  void ResumeBackgroundMusic();
  void StopBackgroundMusic();
  void SetBackgroundVolume(float volume);
  // The rig's music source (none without a rig).
  engine::AudioSource* MusicSource();

  // --- Footsteps, on battle time ---
  void PlayWalk() { walk_Start = true; }
  void StopWalk() { walk_Start = false; }
  bool WalkStarted() const { return walk_Start; }
  const std::string& WalkPath() const { return walk_path; }
  float WalkTime() const { return walk_Time; }

  // Battle teardown: clips and queues forgotten, every child of the sound node destroyed.
  void DeInit();

  // Idle pooled objects of an effect key ("Sound/" + clip name).
  size_t IdleCount(const std::string& key) const;
  bool HasClip(const std::string& key) const { return _soundDictionary.count(key) != 0; }
  static const BGMusicData* Track(SoundType::BackgroundMusic track);
  // A battle sound by row id at a position, at the row's volume, on the holder's sound manager (none
  // before the holder has one).
  static void PlayBattleSound(int32_t id, engine::Vector3 position);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::GameObject* PlayRow(int32_t id, engine::Vector3 position, float volume, bool withId);
  SoundData TakeObject(const std::string& key, const engine::AudioClip& clip);
  void Despawn(const std::string& key, const SoundData& data);
  void Register();

  std::map<std::string, engine::AudioClip> _soundDictionary;
  std::map<std::string, std::deque<SoundData>> _soundObjDic;
  engine::Ref<engine::AudioSource> audioSourceEffect;
  engine::Ref<engine::AudioSource> music_;
  bool bSound = true;
  bool bMusic = true;
  bool walk_Start = false;
  float walk_Time = 0.0f;  // battle time of the last footstep
  int32_t walk_walk = 0;
  std::string walk_path;
};
