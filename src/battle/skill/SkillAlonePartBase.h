// Lets monsters killed by the owner sometimes leave a part body (an allied entity bound to the owner),
// described by the installing skill's Args: "CallID + id", "Time + ms", "Weight + chance in per cent",
// and attribute strings applied to each part body. The dead call it registers on the owner is removed
// again by its uninstall, so a removed skill makes no more part bodies.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "src/battle/skill/SkillAloneBase.h"
#include "src/tables/models/MapGoods.h"

class SkillAlonePartBase : public SkillAloneBase {
 public:
  static constexpr const char* String_CallID = "CallID";
  static constexpr const char* String_Time = "Time";
  static constexpr const char* String_Weight = "Weight";

  // Reads one argument.
  void Excute(const std::string& str);
  // The dead-call handler: a part body at the dead monster.
  void DeadAction(EntityBase* entity);

  int32_t PartID() const { return partid; }
  float LifeTime() const { return time; }
  int32_t Weight() const { return weight; }

 protected:
  void OnInstall() override;
  void OnUninstall() override;
  virtual void OnDeadAction(EntityBase* deadentity, EntityBase* partbody) {}

  int32_t partid = 0;
  float time = 0;  // seconds; 0 or less: no limit
  int32_t weight = 1;
  std::vector<MapGoods::GoodData> mAttrs;
  bool isHero = false;

 private:
  struct DeadCall;
  bool mRegistered = false;
};
