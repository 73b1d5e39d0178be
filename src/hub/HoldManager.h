// The persistent service holder: a scene object of the one scene, created with it and never destroyed,
// that registers itself with GameLogic and makes its services on first access (language, drop rules,
// the persistent object pool, the tutorial, the battle-run data); the sound manager stores itself here.
// It also warms the battle's pools from the Preload rows as the hero enters rooms.
#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

class SoundManager;
class LanguageManager;
class DropManager;
class GuideManager;
class BattleModuleData;

// Scene objects kept for the whole run, queued by name (the sound manager's audio objects). The pool
// only grows; its queues persist across battles.
class HoldPoolManager {
 public:
  // The first queued object of key when it is still alive (activated); otherwise a new instance of the
  // resource at key under parent, named key. Only one queued object is tried per call.
  engine::GameObject* Get(const std::string& key);
  engine::GameObject* Get(const std::string& key, engine::Transform* parent);
  // A live object goes under parent, is deactivated and queued under its name; a destroyed one is ignored.
  void Cache(engine::GameObject* o);
  void Cache(engine::GameObject* o, engine::Transform* parent);
  size_t QueuedCount(const std::string& key) const;

 private:
  std::map<std::string, std::deque<engine::Ref<engine::GameObject>>> mEffectList;
};

class HoldManager : public engine::Behaviour {
 public:
  HoldManager();
  ~HoldManager() override;

  SoundManager* Sound() const { return _Sound; }
  void SetSound(SoundManager* sound) { _Sound = sound; }
  LanguageManager* Language();
  DropManager* Drop();
  HoldPoolManager* Pool();
  GuideManager* Guide();
  BattleModuleData* BattleData();

  // A battle is being built: drop rules and run data reset, preloading starts again from room 0.
  void BattleDataReset();
  // Warms the pools from the Preload row of room id, once per run and in increasing room order.
  void PreLoad(int32_t id);
  int32_t PreLoadCount() const { return mPreLoadCount; }

  // Where preloaded sounds play, far from every camera.
  static constexpr engine::Vector3 sound_pos{1000.0f, 1000.0f, 1000.0f};

 protected:
  void Awake() override;

 private:
  SoundManager* _Sound = nullptr;
  std::unique_ptr<LanguageManager> _Language;
  std::unique_ptr<DropManager> _Drop;
  std::unique_ptr<HoldPoolManager> _Pool;
  std::unique_ptr<GuideManager> _Guide;
  int32_t mPreLoadCount = -1;
  std::unique_ptr<BattleModuleData> _BattleData;
};
