/*
 * Decides which pick-ups a monster gives up, by game mode. Create chooses the kind, Init stores
 * the row and HP, and later calls take pieces from mList or add the drop service's rolls to it.
 */
#include "src/battle/drop/DropBase.h"

#include <algorithm>

#include "src/battle/drop/DropManager.h"
#include "src/battle/room/BattleModuleData.h"
#include "src/battle/BattleLinks.h"

namespace {

DropManager& Drops() { return *BattleLinks::Get().Drop(); }

}  // namespace

std::unique_ptr<DropBase> DropBase::Create(int32_t mode) {
  if (mode == static_cast<int32_t>(GameMode::eGold1)) return std::make_unique<DropGold>();
  if (mode >= static_cast<int32_t>(GameMode::eChallenge101) && mode <= static_cast<int32_t>(GameMode::eChallenge104))
    return std::make_unique<DropChallenge101>();
  return std::make_unique<DropDefault>();
}

std::vector<BattleDropData> DropDefault::OnGetDropDead() {
  if (BattleLinks::Get().BattleData()->GetMode() == GameMode::eTower) return {};
  // The rolls are appended to mList, so a second call would add a second set.
  if (m_Data != nullptr) Drops().GetRandomDrop(mList, *m_Data);
  return mList;
}

void DropGold::OnInit() {
  if (m_Data != nullptr) Drops().GetRandomGoldHitted(mList, *m_Data);
  listcount = allcount = static_cast<int32_t>(mList.size());
}

std::vector<BattleDropData> DropGold::OnGetHittedList(int64_t hit) {
  mHittedList.clear();
  currentHP += hit;
  // Without a maximum to share the pieces over, hits release nothing and every piece goes at death.
  if (MaxHP <= 0) return mHittedList;
  // With MaxHP 100 and 10 pieces, a hit of -25 leaves 75 HP: 7.5 truncates to 7 held, so 3 are
  // released. Using the starting listcount keeps the share tied to total HP.
  const auto held = static_cast<int32_t>(static_cast<float>(currentHP) / static_cast<float>(MaxHP) * static_cast<float>(listcount));
  const int32_t release = allcount - held;
  // Stored even when healing raises it, so it can exceed what mList still holds; the clamp below
  // keeps the release within the list.
  allcount = held;
  // After healing the number is negative: nothing moves, later hits release those pieces.
  const auto count = static_cast<size_t>(std::clamp<int64_t>(release, 0, static_cast<int64_t>(mList.size())));
  mHittedList.assign(mList.begin(), mList.begin() + static_cast<std::ptrdiff_t>(count));
  mList.erase(mList.begin(), mList.begin() + static_cast<std::ptrdiff_t>(count));
  return mHittedList;
}

std::vector<BattleDropData> DropGold::OnGetDropDead() {
  // Rolls join the gold pieces that no hit has released.
  if (m_Data != nullptr) Drops().GetRandomDrop(mList, *m_Data);
  return mList;
}
