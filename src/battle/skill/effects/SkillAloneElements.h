// The effects that give the owner's shots one of the basic elements. Elements stack as counts on the
// owner: each installed effect is one more source, its uninstall one less, so the element stays while
// any source is left. One class; the element is chosen where the id is registered, so other skill ids
// that only carry an element register with it too.
#pragma once
#include <cstdint>
#include <string>

#include "src/battle/skill/SkillAloneBase.h"

enum class EElementType : int32_t;

class SkillAloneElement : public SkillAloneBase {
 public:
  explicit SkillAloneElement(EElementType element) : mElement(element) {}
  EElementType Element() const { return mElement; }

 protected:
  void OnInstall() override;
  void OnUninstall() override;

 private:
  EElementType mElement;
  bool mAdded = false;
};

void RegisterSkillAloneElement(engine::ClassRegistry<SkillAloneBase>& registry, const std::string& name,
                               EElementType element);
