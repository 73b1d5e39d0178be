/*
 * Builds one settings object from a JSON file on first use and hands the same constant reference
 * to later callers. Load starts from the defaults in the struct, then offers each field by
 * reference to SettingsFile::Read under its section and key. Get keeps the result in a
 * function-local static, so the values do not change while the program runs.
 */
#include "src/battle/ai/moves/AIMoveSettings.h"

#include "src/tables/SettingsFile.h"

namespace {

AIMoveSettings Load() {
  AIMoveSettings s;
  const SettingsFile file("settings/moves.json", "AIMoveSettings");
  // The generic out parameter lets one lambda serve float and int32_t fields alike: each call
  // hands Read the field's own type, so a float such as ratio and an id such as bullet need no
  // separate helpers.
  auto r = [&file](const char* section, const char* key, auto& out) { file.Read(section, key, out); };
  r("charge", "duration", s.charge.duration);
  r("charge", "backTime", s.charge.backTime);
  r("charge", "runAniSpeed", s.charge.runAniSpeed);
  r("charge", "backRun", s.charge.backRun);
  r("charge", "backAniSpeed", s.charge.backAniSpeed);
  r("charge", "aimSpread", s.charge.aimSpread);
  r("charge", "sprintRatio", s.charge.sprintRatio);
  // The section keeps equal keys apart: duration, backTime, runAniSpeed and sprintRatio occur
  // under charge too. Key strings are tied to the fields by hand, so renaming a field does not
  // rename its key.
  r("spiral", "duration", s.spiral.duration);
  r("spiral", "backTime", s.spiral.backTime);
  r("spiral", "runAniSpeed", s.spiral.runAniSpeed);
  r("spiral", "sprintRatio", s.spiral.sprintRatio);
  r("spiral", "bullet", s.spiral.bullet);
  r("spiral", "interval1047", s.spiral.interval1047);
  r("spiral", "step1047", s.spiral.step1047);
  r("spiral", "interval1057", s.spiral.interval1057);
  r("spiral", "step1057", s.spiral.step1057);
  r("rush", "backTime", s.rush.backTime);
  r("rush", "duration", s.rush.duration);
  r("rush", "backRatio", s.rush.backRatio);
  r("rush", "chargeRatio", s.rush.chargeRatio);
  r("dash", "ratio", s.dash.ratio);
  r("dash", "coast", s.dash.coast);
  r("dash", "effect", s.dash.effect);
  r("dash", "effect1032", s.dash.effect1032);
  r("dash", "bullet1036", s.dash.bullet1036);
  r("dash", "period1036", s.dash.period1036);
  r("dash", "height1036", s.dash.height1036);
  r("dash", "bullet1056", s.dash.bullet1056);
  r("dash", "turnMin1056", s.dash.turnMin1056);
  r("dash", "turnMax1056", s.dash.turnMax1056);
  r("straight", "minDis", s.straight.minDis);
  r("straight", "maxDis", s.straight.maxDis);
  r("straight", "shortest", s.straight.shortest);
  r("straight", "castBack", s.straight.castBack);
  r("straight", "retries", s.straight.retries);
  r("rebound", "ratio", s.rebound.ratio);
  r("rebound", "loss", s.rebound.loss);
  r("rebound", "rebounds", s.rebound.rebounds);
  r("rebound", "lastTime", s.rebound.lastTime);
  r("trail", "bullet", s.trail.bullet);
  r("trail", "period", s.trail.period);
  r("trail", "height", s.trail.height);
  r("trail", "rushRatio", s.trail.rushRatio);
  r("trail", "rushSound", s.trail.rushSound);
  r("paths", "burstSound", s.paths.burstSound);
  r("paths", "burstRatio", s.paths.burstRatio);
  r("paths", "trailBullet", s.paths.trailBullet);
  r("paths", "trailHeight", s.paths.trailHeight);
  r("paths", "chaseReach", s.paths.chaseReach);
  r("paths", "cellReach", s.paths.cellReach);
  r("paths", "nearReach", s.paths.nearReach);
  r("paths", "searchMin", s.paths.searchMin);
  r("paths", "searchMax", s.paths.searchMax);
  r("paths", "searchBeat", s.paths.searchBeat);
  r("paths", "nearDelay", s.paths.nearDelay);
  r("paths", "accel", s.paths.accel);
  r("paths", "accelMax", s.paths.accelMax);
  r("paths", "sprintRatio", s.paths.sprintRatio);
  r("paths", "sprintTime", s.paths.sprintTime);
  r("walks", "followRatio", s.walks.followRatio);
  r("walks", "followSlack", s.walks.followSlack);
  r("walks", "squareTimeOut", s.walks.squareTimeOut);
  return s;
}

}  // namespace

const AIMoveSettings& AIMoveSettings::Get() {
  // C++ initialises this static once, even when several threads arrive together, so the file is
  // read at the first call and not at program start. Later edits to the file show only in the next
  // run.
  static const AIMoveSettings settings = Load();
  return settings;
}
