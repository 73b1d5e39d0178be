/*
 * Tracks which game systems are open as bits of one saved mask, steps the player through the
 * diamond box guide, and remembers used gift codes. The guide's position is mDiamondBox:
 * CheckDiamondBox shows the mask for the current step, and SetGuideBoxIndex moves on by one and
 * removes it. The artifact guide waits for that position to reach 2. Changes to the saved fields
 * end in Refresh.
 */
#include "src/save/LocalSave.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "src/core/SdkManager.h"
#include "src/save/CounterChange.h"
#include "src/save/DropFakeSteps.h"
#include "src/save/LocalSave_Equip.h"
#include "src/save/LocalSave_SaveData.h"
#include "src/save/SaveLinks.h"
#include "src/tables/GameConfig.h"
#include "src/tables/LocalModelManager.h"
#include "src/tables/models/ChapterStatModel.h"
#include "src/tables/models/ChestModels.h"

using BoxType = LocalSave::TimeBoxType;

// The range test comes first because shifting a 64-bit value by a negative count or by 64 and more
// is undefined. With mask 5, index 2 gives 1 and is open, index 1 gives 2 and is closed.
bool LocalSave::GuideData::is_system_open(int32_t index) const {
  const uint64_t mask = static_cast<uint64_t>(mGameSystemMask);
  if (index < 0 || index >= 64 || (mask >> index) == 0) return false;
  return ((mask >> index) & 1) != 0;
}

void LocalSave::GuideData::check_diamondbox_first_open() {
  if (is_system_open(GAME_SYSTEM_DIAMONDBOX)) return;
  engine::Log::Info("check_diamondbox_first_open");
  // Adding works as setting the bit only because the early return proved it clear; a second
  // addition would carry into the next system's bit.
  mGameSystemMask += int64_t{1} << GAME_SYSTEM_DIAMONDBOX;
  Refresh();
  if (LocalSave* save = LocalSave::InstanceIfExists()) {
    const int64_t now = save->Now();
    save->SetTimeBoxTime(BoxType::BoxChoose_DiamondNormal, now);
    save->SetTimeBoxTime(BoxType::BoxChoose_DiamondLarge, now);
  }
  send_system_open(GAME_SYSTEM_DIAMONDBOX, [](const NetResponse&) {});
}

void LocalSave::GuideData::SetGameSystemMask(int64_t mask) {
  mGameSystemMask = mask;
  Refresh();
}

bool LocalSave::GuideData::CheckDiamondBox(engine::RectTransform* rect, int32_t index) {
  // Only steps 0 and 1 have a mask, and only the one the guide stands at.
  if (index != mDiamondBox || (index != 0 && index != 1)) return false;
  LocalSave* save = LocalSave::InstanceIfExists();
  if (save == nullptr || save->GetDiamondBoxFreeCount(BoxType::BoxChoose_DiamondNormal) < 1) return false;
  create_mask(rect);
  return true;
}

void LocalSave::GuideData::create_mask(engine::RectTransform* rect) {
  // The previous mask goes first, so that two are not requested at once.
  remove();
  SaveLinks::Get().CreateGuideMask(rect);
}

void LocalSave::GuideData::remove() { SaveLinks::Get().RemoveGuideMask(); }

void LocalSave::GuideData::SetGuideBoxIndex(int32_t index) {
  // Accepts just the next step: from 0 only 1 passes, so repeats and skips change nothing.
  if (index != mDiamondBox + 1) return;
  mDiamondBox = index;
  remove();
  Refresh();
}

bool LocalSave::GuideData::ArtifactGetCanHaveGuide() {
  if (!GameConfig::GetOpenArtifact() || mDiamondBox != 2 || mArtifact != 0) return false;
  LocalSave* save = LocalSave::InstanceIfExists();
  const EquipData* equips = save != nullptr ? save->GetEquips() : nullptr;
  if (equips == nullptr) return false;
  for (const ArtifactOne& one : equips->Artifacts) {
    if (one.IsUnlock) return true;
  }
  return false;
}

void LocalSave::GuideData::send_system_open(int32_t index, std::function<void(const NetResponse& response)> callback) {
  auto request = std::make_shared<CReqSyncGameSystemMask>();
  request->m_syncMsg.m_nStatusCode = static_cast<uint16_t>(index);
  SaveLinks::Get().SendInternal(request, SendType::eCache, std::move(callback));
}

bool LocalSave::GiftCodeLocalData::AlreadyUsed(const std::string& code) const {
  return std::find(UsedGiftcode.begin(), UsedGiftcode.end(), code) != UsedGiftcode.end();
}

void LocalSave::GiftCodeLocalData::SaveUsedGiftCode(const std::string& code) {
  UsedGiftcode.push_back(code);
  Refresh();
}
