// The numbers and paths of the battle's presentation that designers tune: the sound effects' pooled
// object, the footsteps, the two music tracks, the battle camera's sizes, zoom and follow, and the bomb
// timer of the bomb-laying mode. Read once from content/settings/present.json; a missing key is
// reported and keeps the value below.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PresentSettings {
  struct Track {
    std::string path;  // clip name below musicFolder
    float volume = 1.0f;
  };

  // sound
  std::string audioTemplate = "Sound/AudioSource";
  std::string soundFolder = "Sound/";
  std::string musicFolder = "Sound/BG/";
  std::string attackFolder = "attack/";
  std::string footstepClip = "walk/footstep0";  // followed by 1..footstepCount
  int32_t footstepCount = 7;
  float footstepInterval = 0.3f;  // seconds of battle time between two footsteps
  float footstepVolume = 0.5f;
  std::vector<Track> tracks;  // by SoundType::BackgroundMusic

  // camera
  float cameraStartSize = 6.0f;
  float cameraEndSize = 10.5f;
  float startZoomTime = 0.35f;  // seconds of battle time
  float distanceDamp = 0.15f;   // seconds of smoothing of the follow
  float cameraSpeed = 30.0f;
  float dragSpeed = 20.0f;
  // The framing of the room: the HUD's top bar and the joystick's band (design pixels of the screen's
  // height) kept clear of the room's walls, and the depth of the wall drawn past the room's outer rows
  // (in cells).
  float hudTop = 180.0f;
  float hudBottom = 120.0f;
  float wallRows = 1.25f;
  // The room templates draw the wall this many cells deep beside the room's outer columns, so a view
  // up to that much wider than the room still shows wall at its sides. A screen too short for a room's
  // rows (a tablet) widens its view up to there to frame the room whole.
  float sideWallCells = 5.0f;

  // bomb-laying mode
  int32_t bombBulletID = 3033;
  int64_t bombAttack = 20;
  float bombDefaultTime = 0.5f;    // seconds between bombs without a challenge
  float bombBarOffset = 50.0f;     // design pixels below the cell
  std::string groundLight = "Game/Bomberman/groundlight";
  std::string bombProgress = "Game/Bomberman/bomb_progress";

  static const PresentSettings& Get();
};
