// The tutorial's tuning: the steps of each step guide, the floor signs of the first-battle guide, the
// overlay's view and its ring's reference size, and the floor arrow's show-again margin. Read once from
// content/settings/guide.json; a missing key is reported and keeps the value below.
#pragma once
#include <cstdint>
#include <string>

struct GuideSettings {
  int32_t cardSteps = 2;
  int32_t equipSteps = 3;
  int32_t heroSteps = 4;
  int32_t artifactSteps = 2;
  // The first-battle guide: signs placed (one per room of the guide run); the flower monsters hold their
  // attacks in the rooms below that number.
  int32_t signCount = 4;
  std::string signTemplate = "Game/Map/Guide/Guide{0}";
  std::string signText = "新手引导_{0}";
  std::string signSortingLayer = "MapBG";
  std::string overlayTemplate = "UIPanel/GuideUI/guide";
  // The target side (design pixels) at which the ring keeps its authored size.
  float ringReferenceSize = 200.0f;
  // The floor arrow shows again beyond its hide distance plus this (world units).
  float arrowShowMargin = 1.0f;

  static const GuideSettings& Get();
};
