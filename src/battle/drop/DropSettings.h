// The numbers of monster drops that designers tune: the tutorial's equipment rule, the scatter's pace and
// landing spread, the drop jump, and the pick-ups' rise and flight. Read once from
// content/settings/drops.json; a missing key is reported and keeps the neutral value below.
#pragma once
#include <cstdint>
#include <string>

struct DropSettings {
  // rules
  int32_t tutorialMinCharID = 0;  // the tutorial's equipment comes from monsters of this CharID and above
  int32_t tutorialRedraws = 1;    // scripted lists drawn at most per death while the tutorial asks for one
  int32_t weaponPosition = 0;     // EquipStat.Position of a weapon
  int32_t heroFragmentPropType = 0;
  // scatter
  int32_t framesPerItem = 1;
  int32_t centreChance = 0;  // in percent: an item lands on the centre cell when it is free
  float offset = 0, edgeX = 0, edgeZ = 0;
  std::string foodPath, equipTemplate;
  float jumpTime = 1, equipJumpTime = 1, landingPercent = 1;  // seconds; share of the jump
  std::string jumpAnimator, jumpState, equipJumpState;
  // pick-ups (seconds, units, units per second)
  int32_t riseCurve = 0;
  float riseTime = 0, riseHeight = 0, flyDelay = 0, flySpeed = 1, acceleration = 0, maxStep = 0;
  float arriveDistance = 0, trailGrowth = 0;
  std::string sortingLayer;
  float equipRiseTime = 0, equipFlyDelay = 0, equipFlySpeed = 1;
  int32_t equipLandSound = 0;
  float fragmentIconScale = 1, iconScale = 1;
  std::string labelTemplate;
  float labelPadding = 0, labelRaise = 0;  // design pixels
  std::string glowEquip, glowMaterial;
  // the simpler equipment pick-up
  float baseRiseTime = 0, baseRiseSpeed = 0, baseFlyDelay = 0, baseAcceleration = 0, baseMaxStep = 0, baseArriveDistance = 0;
  std::string baseAbsorbEffect;
  // the hero's side of an arrival
  float absorbInterval = 0;
  int32_t foodEffect = 0, equipEffect = 0, equipKey = 0;

  static const DropSettings& Get();
};
