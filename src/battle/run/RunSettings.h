// The numbers and ids of a battle run that designers tune: room defaults, door timing, encounter goods
// and their cells, the hero's drop-in, the clouds, and the fixed maps and skills of the trial and the
// tutorial. Read once from content/settings/battlerun.json; a missing key is reported and reads neutral.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct RunCell {
  int32_t x = 0;
  int32_t y = 0;
};

struct RunSettings {
  // rooms
  std::string firstRoomTmx, emptyRoomTmx, mapTemplate;
  int32_t defaultHeight = 0, defaultTemplate = 0;
  float doorOpenDelay = 0;
  int32_t doorSound = 0, dropSound = 0, bossDoorBuff = 0, demonInitRatio = 0, demonGood = 0, angelGood = 0;
  RunCell bossEventCell;
  // hero
  std::string heroTemplate, joyTemplate;
  float waitHeight = 0, bombDodgeColliderScale = 1;
  int32_t nudeDailyID = 0;
  // drop-in
  float startHeight = 0, holdTime = 0, fallTime = 0, handOverDelay = 0;
  int32_t waitFrames = 0, dropCurve = 0, landSound = 0;
  std::vector<std::string> landEffects;
  // gate
  std::string doorEffect, closedSprite;
  int32_t waterStyle = 0;
  // clouds
  float cloudMinDistance = 0, cloudDefaultHalfHeight = 0, cloudHeightDivisor = 1, cloudEdgeX = 0;
  float fastTime[2] = {0, 0}, slowTime[2] = {0, 0}, cloudStartX[2] = {0, 0};
  int32_t cloudMaxRedraws = 0;
  // chapter
  int32_t goldWheelGood = 0, goldWheelMinChapter = 0, firstRoomGood = 0, mysticShopGood = 0, quietRoomEvery = 0;
  int32_t unlimitedLimit = 0;
  RunCell goldWheelCell, firstRoomGoodCell, mysticShopCell;
  // daily
  int32_t dailyEquipProb = 0, firstMagicianGood = 0, skillChoiceGood = 0, eventBoss = 0;
  RunCell dailyStartGoodCell;
  // tower
  int32_t towerSkillGood = 0;
  RunCell towerSkillGoodCell;
  // trial hero
  std::string testHeroTmx, testHeroMonsterAttributes;
  int32_t testHeroGood = 0;
  RunCell testHeroGoodCell;
  std::vector<int32_t> testHeroSkillOffsets, testHeroSkills;
  // activity, challenge and match runs
  std::string goldWaveTmx, chestTmx, bombDodgeTmx;
  int32_t bombDodgeMaps[2] = {1, 1};
  float chestWaveDelay = 0, clearWaveDelay = 0;
  int32_t chestWheelGood = 0;  // the chest wheel's stand in every chest room
  RunCell chestWheelCell;
  // challenge rules and adventure tasks
  int32_t bombWaveEvery = 0, bombBullet = 0, bombSafeDraws = 0, rivalStartScore = 0;
  float bombCount[2] = {0, 0};
  float bombCountGrowth = 0, bombHeight = 0, bombAttackOfMaxHP = 0, killWinDelay = 0, hideRange = 0;
  int32_t taskID = 0, taskMaxHits = 0, taskMinCrits = 0;
  // tutorial
  int32_t guideLastRoom = 0;
  std::string guideTmx, guideLastRoomSign;
  std::vector<int32_t> guideSkills;
  float guideEndMP = 0;

  static const RunSettings& Get();
  // Read again from the content folder (tests that change it).
  static void Reload();
};
