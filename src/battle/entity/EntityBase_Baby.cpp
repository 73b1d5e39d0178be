// The owner's side of its pets: pet skill ids, pet arguments and the ground slots around it.
#include <algorithm>

#include "src/battle/entity/EntityBase.h"
#include "src/battle/entity/monster/MonsterSettings.h"
#include "src/core/SdkManager.h"
#include "src/core/Utils.h"

void EntityBase::RemoveBabySkillID(int32_t id) {
  auto it = std::find(mBabySkillIds.begin(), mBabySkillIds.end(), id);
  if (it != mBabySkillIds.end()) mBabySkillIds.erase(it);
}

void EntityBase::BabiesClone() {
  // A copy: installing may add pet skills of its own.
  const std::vector<int32_t> ids = mBabySkillIds;
  for (int32_t id : ids) AddSkillOverLying(id);
}

int64_t EntityBase::GetBabyArgs(int32_t index) const {
  if (index < 0 || index >= static_cast<int32_t>(mBabyArgs.size())) {
    SdkManager::Bugly_Report("EntityBase_Baby", Utils::FormatString("GetBabyArgs[{0}] is out of range.", index));
    return 0;
  }
  return mBabyArgs[static_cast<size_t>(index)];
}

engine::Vector3 EntityBase::GetBabyGroundPos(int32_t index) const {
  const auto& slots = MonsterSettings::Get().babyGroundSlots;
  if (slots.empty()) return {};
  const size_t slot = static_cast<size_t>(std::max(index, 0)) % slots.size();
  return {slots[slot].first, 0.0f, slots[slot].second};
}
