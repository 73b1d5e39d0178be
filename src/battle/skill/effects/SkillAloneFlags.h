// The effects that only give their owner one counted flag of its battle numbers (flying over stones,
// bullet lines, a hidden HP bar, ...): +1 at install, -1 at uninstall, so two skills giving the same
// flag keep it on until both are gone. One class; the flag is chosen where the id is registered.
#pragma once
#include <cstdint>
#include <string>

#include "src/battle/skill/SkillAloneBase.h"

class EntityData;

// Adds n to one counter of the owner's numbers.
using SkillFlagChange = void (*)(EntityData& data, int32_t n);

class SkillAloneCountedFlag : public SkillAloneBase {
 public:
  explicit SkillAloneCountedFlag(SkillFlagChange change) : mChange(change) {}

 protected:
  void OnInstall() override;
  void OnUninstall() override;

 private:
  SkillFlagChange mChange;
  bool mGiven = false;
};

void RegisterSkillAloneFlag(engine::ClassRegistry<SkillAloneBase>& registry, const std::string& name,
                            SkillFlagChange change);
