/*
 * Copies the drop tuning values from a settings file into one DropSettings object that the whole
 * process shares. Get() runs Load() on its first call, and Load() fills a local struct field by
 * field before that struct becomes the shared constant. Callers only read it, so no later step in
 * the battle can alter a value.
 */
#include "src/battle/drop/DropSettings.h"

#include "src/tables/SettingsFile.h"

namespace {

DropSettings Load() {
  DropSettings s;
  const SettingsFile file("settings/drops.json", "DropSettings");
  // The field is taken by reference with its own type, so one helper serves integers, floats and
  // strings, and the value the field already holds is its default.
  auto r = [&file](const char* section, const char* key, auto& out) { file.Read(section, key, out); };
  r("rules", "tutorialMinCharID", s.tutorialMinCharID);
  r("rules", "tutorialRedraws", s.tutorialRedraws);
  r("rules", "weaponPosition", s.weaponPosition);
  r("rules", "heroFragmentPropType", s.heroFragmentPropType);
  r("scatter", "framesPerItem", s.framesPerItem);
  r("scatter", "centreChance", s.centreChance);
  r("scatter", "offset", s.offset);
  r("scatter", "edgeX", s.edgeX);
  r("scatter", "edgeZ", s.edgeZ);
  r("scatter", "foodPath", s.foodPath);
  r("scatter", "equipTemplate", s.equipTemplate);
  r("scatter", "jumpTime", s.jumpTime);
  r("scatter", "equipJumpTime", s.equipJumpTime);
  r("scatter", "jumpAnimator", s.jumpAnimator);
  r("scatter", "jumpState", s.jumpState);
  r("scatter", "equipJumpState", s.equipJumpState);
  r("scatter", "landingPercent", s.landingPercent);
  r("food", "riseCurve", s.riseCurve);
  r("food", "riseTime", s.riseTime);
  r("food", "riseHeight", s.riseHeight);
  r("food", "flyDelay", s.flyDelay);
  r("food", "flySpeed", s.flySpeed);
  r("food", "acceleration", s.acceleration);
  r("food", "maxStep", s.maxStep);
  r("food", "arriveDistance", s.arriveDistance);
  r("food", "trailGrowth", s.trailGrowth);
  r("food", "sortingLayer", s.sortingLayer);
  r("food", "equipRiseTime", s.equipRiseTime);
  r("food", "equipFlyDelay", s.equipFlyDelay);
  r("food", "equipFlySpeed", s.equipFlySpeed);
  r("food", "equipLandSound", s.equipLandSound);
  r("food", "fragmentIconScale", s.fragmentIconScale);
  r("food", "iconScale", s.iconScale);
  r("food", "labelTemplate", s.labelTemplate);
  r("food", "labelPadding", s.labelPadding);
  r("food", "labelRaise", s.labelRaise);
  r("food", "glowEquip", s.glowEquip);
  r("food", "glowMaterial", s.glowMaterial);
  // Several keys here have the same names as in the "food" section, such as riseTime and maxStep.
  // Only the section keeps them apart, and these go to the base* fields.
  r("equipBase", "riseTime", s.baseRiseTime);
  r("equipBase", "riseSpeed", s.baseRiseSpeed);
  r("equipBase", "flyDelay", s.baseFlyDelay);
  r("equipBase", "acceleration", s.baseAcceleration);
  r("equipBase", "maxStep", s.baseMaxStep);
  r("equipBase", "arriveDistance", s.baseArriveDistance);
  r("equipBase", "absorbEffect", s.baseAbsorbEffect);
  r("hero", "absorbInterval", s.absorbInterval);
  r("hero", "foodEffect", s.foodEffect);
  r("hero", "equipEffect", s.equipEffect);
  r("hero", "equipKey", s.equipKey);
  return s;
}

}  // namespace

// The static is built once, even if several threads ask first at the same moment. The reference
// stays valid until the program ends, and edits to the file after the first call have no effect.
const DropSettings& DropSettings::Get() {
  static const DropSettings settings = Load();
  return settings;
}
