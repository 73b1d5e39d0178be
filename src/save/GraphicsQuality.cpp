
/*
 * Keeps a quality level in the preferences and looks up its render width in a table when asked to
 * apply it.
 */
#include "src/core/GameLogic.h"
#include "src/core/PlatformHelper.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"
#include "src/save/GraphicsQuality.h"
#include "src/save/LocalPrefsEncrypt.h"

int32_t GraphicsQuality::QualityID() {
  if (!LocalPrefsEncrypt::HasKey("SettingQuality"))
    LocalPrefsEncrypt::SetInt("SettingQuality", PlatformHelper::GetFlagShip() ? 3 : 2);
  return LocalPrefsEncrypt::GetInt("SettingQuality", 2);
}

// Only stores the level; the width changes at the next UpdateResolution.
void GraphicsQuality::SetQualityID(int32_t level) { LocalPrefsEncrypt::SetInt("SettingQuality", level); }

void GraphicsQuality::UpdateResolution() {
  auto it = GameLogic::mQualitys.find(QualityID());
  // A level absent from the table leaves the current resolution as it is.
  if (it == GameLogic::mQualitys.end()) {
    SdkManager::Bugly_Report("GameLogic.UpdateResolution", Utils::FormatString("quality {0} has no width", QualityID()));
    return;
  }
  GameLogic::SetResolution(it->second);
}
