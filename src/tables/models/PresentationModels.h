// The battle's presentation and set-up tables: value curves, the score steps of the "players beaten"
// share, buff kinds, effects, sounds, what to preload per room, monster spawn sets and room shapes.
// Built once each by LocalModelManager.Init; rows are shared and read-only apart from a curve built on
// first use.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "src/tables/models/BeanList.h"

class ConfigCurve;
class ConfigBeat;
class ConfigBuffAlone;
class ConfigFx;
class ConfigSound;
class ConfigPreload;
class ConfigPreloadMonster;
class ConfigRoom;
struct ConfigPreloadMonsterRecord;

// A value curve: keys "time,value,in tangent,out tangent".
struct Curve {
  int32_t ID = 0;
  std::string Notes;
  std::vector<std::string> Values;
  mutable std::optional<engine::AnimationCurve> curve;  // built on first use

  void AddAttributes(int32_t id, const std::string& notes, const std::string& values);
  void InitCurve() const;
  const engine::AnimationCurve& GetCurve() const;
};

class CurveModel {
 public:
  static constexpr int32_t kSinCurve = 200002;

  // Once per process (init flag).
  void Init();
  void Init(const ConfigCurve& table);
  const Curve* GetBeanById(int32_t id) const { return FindBean(mList, &Curve::ID, id); }
  // The row's curve, built on first use; nullptr (reported) for an id without a row.
  const engine::AnimationCurve* GetCurve(int32_t id) const;
  const engine::AnimationCurve* GetSin() const { return GetCurve(kSinCurve); }

 private:
  BeanList<Curve> mList;
  bool _init = false;
};

// One step of the share of players beaten: at Score rooms overall, Rate (0 to 1) of the players.
struct Beat {
  int32_t ID = 0;  // 0, 1, 2 ... in file order
  int32_t Score = 0;
  float Rate = 0;
};

class BeatModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigBeat& table);
  const Beat* GetBeanById(int32_t id) const { return FindBean(mList, &Beat::ID, id); }
  // The share of players beaten at that many rooms, as shown ("62.5%"): interpolated between the steps
  // around it, extrapolated past the last; "0.1%" at the first step; the rooms clamped to 0..100 without steps.
  std::string GetBeat(int32_t rooms) const;
  // The first step (by id) whose Score is at least the score, else the last; nullptr when an id is missing.
  const Beat* GetBeatOne(int64_t score, int32_t first, int32_t last) const;

 private:
  BeanList<Beat> mList;
  std::vector<int32_t> key;
  bool _init = false;
};

// One buff kind.
struct BuffAlone {
  int32_t BuffID = 0;
  std::string Notes;
  int32_t FxId = 0;
  int32_t OverType = 0;
  int32_t BuffType = 0;
  int32_t DizzyChance = 0;
  std::string Attribute;
  std::vector<std::string> FirstEffects, Effects, Attributes;  // attribute strings
  std::vector<float> Args;
  std::string ArgsContent;
  int32_t Time = 0;
  int32_t Delay_time = 0;

  void AddAttributes(const std::string& firstEffects, const std::string& effects, const std::string& attributes,
                     const std::string& args);
};

class BuffAloneModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigBuffAlone& table);
  const BuffAlone* GetBeanById(int32_t id) const { return FindBean(mList, &BuffAlone::BuffID, id); }

 private:
  BeanList<BuffAlone> mList;
  bool _init = false;
};

// One effect: its resource path and the anchor it is attached to.
struct Fx {
  int32_t FxID = 0;
  std::string Notes;
  std::string Path;
  int32_t Node = 0;
};

class FxModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigFx& table);
  const Fx* GetBeanById(int32_t id) const { return FindBean(mList, &Fx::FxID, id); }

 private:
  BeanList<Fx> mList;
  bool _init = false;
};

// One sound: its clip and volume.
struct Sound {
  int32_t ID = 0;
  std::string Notes;
  std::string Path;
  float Volumn = 0;
};

class SoundModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigSound& table);
  const Sound* GetBeanById(int32_t id) const { return FindBean(mList, &Sound::ID, id); }

 private:
  BeanList<Sound> mList;
  bool _init = false;
};

// What one room set preloads: resource paths of bullets, effects and goods, and sound ids.
struct Preload {
  int32_t RoomID = 0;
  std::string Notes;
  std::vector<std::string> PlayerBulletsPath, BulletsPath, EffectsPath, MapEffectsPath, GoodsPath;
  std::vector<int32_t> SoundPath;

  void AddAttributes(const std::string& playerBullets, const std::string& bullets, const std::string& effects,
                     const std::string& mapEffects, const std::string& goods, const std::string& sounds);
};

class PreloadModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigPreload& table);
  const Preload* GetBeanById(int32_t id) const { return FindBean(mList, &Preload::RoomID, id); }

 private:
  BeanList<Preload> mList;
  bool _init = false;
};

// One monster spawn set: the monster kinds it may spawn.
struct PreloadMonster {
  int32_t ID = 0;
  std::vector<int32_t> MonsterIDs;

  void AddAttribute(const ConfigPreloadMonsterRecord& record);
};

class PreloadMonsterModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigPreloadMonster& table);
  const PreloadMonster* GetBeanByID(int32_t id) const { return FindBean(mList, &PreloadMonster::ID, id); }

 private:
  BeanList<PreloadMonster> mList;
  bool _init = false;
};

// One room shape: difficulty, goods offset and the camera's bounds.
struct Room {
  int32_t RoomID = 0;
  std::string Notes;
  int32_t Difficult = 0;
  std::vector<float> GoodsOffset;
  int32_t Shape = 0;
  std::vector<float> CameraRound;

  void AddAttributes(const std::string& goodsOffset, const std::string& cameraRound);
};

class RoomModel {
 public:
  // Once per process (init flag).
  void Init();
  void Init(const ConfigRoom& table);
  const Room* GetBeanById(int32_t id) const { return FindBean(mList, &Room::RoomID, id); }

 private:
  BeanList<Room> mList;
  bool _init = false;
};
