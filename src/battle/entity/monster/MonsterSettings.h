// The numbers and ids the monster kinds use that designers tune: the hit-back slide, contact damage,
// the hero's MP rewards, the health orbs, the part bodies' burst and contact sound, the frontal guard,
// and what each per-id class adds (its weapon, effect, buffs, split-children of the boss bar ...).
// Read once from content/settings/monsters.json; a missing key is reported and reads neutral.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct MonsterSettings {
  // What one per-id class adds to its kind; every member neutral when the class has no entry.
  struct ClassData {
    int32_t weapon = 0;              // a fixed weapon id (0: none)
    int32_t effect = 0;              // an Fx id played on itself at start
    bool divide = false;             // a splitting kind: takes a divide id at start
    bool diagonal = false;           // faces a random diagonal at start
    float facing = -1.0f;            // a fixed facing in degrees (negative: the kind's own)
    std::vector<std::pair<int32_t, int32_t>> bossChildren;  // (child id, how many) added to the boss bar
    int32_t contactBuff = 0;         // a buff sent with every contact hit
    std::string element;             // an element tint on the body ("Att_Fire" ...)
    std::vector<std::pair<float, float>> hitBullets;  // one bullet per (min, max) heading, degrees
    bool hasBodyOffset = false;
    float bodyOffsetX = 0.0f, bodyOffsetZ = 0.0f;  // the body's local offset
  };

  // monster
  std::string modelPath, eliteSlider, monsterSlider, strenghEffect, eliteHPName;
  float hittedMax = 0.0f;       // slide speed of a hit-back with back ratio 1
  int32_t hittedSteps = 0;      // physics steps of a hit-back before it slows to 0
  float contactInterval = 0.0f; // seconds between two contact hits
  float mpHitShare = 0.0f;      // the hero's MP for a hit that removes the whole maximum HP
  float mpKill = 0.0f, mpKillBoss = 0.0f;
  float callShowDelay = 0.0f;   // seconds a summoned monster's bar stays hidden
  float facing = 0.0f;          // degrees
  int64_t eliteHPFactor = 1, eliteHPBase = 0;  // an elite's "HPMax%" v becomes factor x v + base (1/100 %)
  int32_t hpOrbFood = 0, hpOrbChild = 0;
  float hpOrbRollMax = 0.0f;    // the health-orb draws are in [0, this]
  float diagonalBase = 0.0f, diagonalStep = 0.0f;
  int32_t diagonalCount = 0;
  // tower
  float towerFacing = 0.0f;
  // part body
  std::string partBodyModelPath;
  int32_t partBodyBurstFx = 0, partBodyHitSound = 0;
  float followX[2] = {0, 0}, followZ[2] = {0, 0};
  // pet: the ground slots around its owner and where it lands beside the hero in a new room
  std::string babyModelPath;
  std::vector<std::pair<float, float>> babyGroundSlots;  // (x, z) relative to the owner
  float babyRoomAngle = 0.0f;     // degrees either side of the hero's +z
  float babyRoomDistance = 0.0f;  // at most this far from the hero
  // frontal guard
  int32_t guardFx = 0;
  float guardHitRatio = 1.0f, guardBackRatio = 1.0f, guardFrontAngle = 0.0f;

  std::map<std::string, ClassData> classes;

  // The additions of a class by its name (an empty entry for a class without one).
  const ClassData& Class(const std::string& name) const;

  static const MonsterSettings& Get();
  // Read again from the content folder (tests that change it).
  static void Reload();
};
